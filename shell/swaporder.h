// The edits in the order they were opened, as SWAP and SWAPBACK go round them.
#pragma once

struct EditRecord;
struct SessionContext;

// The edit of the task list opened nearest after `here` in the direction asked (forward: opened
// later), going round from the last opened to the first (backward: from the first to the last);
// `here` itself when it is the only edit, null when the list holds none. *edits: how many edits
// the task list holds.
EditRecord* EditNextOpened(SessionContext* s, const EditRecord* here, int forward, int* edits);
