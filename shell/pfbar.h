// The function-key label bar's buttons: a click does what pressing that key does.
#pragma once

struct SessionContext;

// A click on the button of key 1..48: runs the key's mapping value (ZPFnn.MAP) under the label
// "PFKey nn", then gives the focus back to the task on top.
void PfButtonClick(SessionContext* s, int key);
