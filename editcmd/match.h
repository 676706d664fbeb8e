// MATCH: the partner of the bracket, comment delimiter or begin/end word at the cursor, with
// everything between the two highlighted.
#pragma once

struct EditRecord;

// 0 when the partner was found and highlighted, -1 after a message.
int EditMatchCmd(EditRecord* e);
