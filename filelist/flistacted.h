// The files of a File List that its last actions changed on disk, read again for their lines.
#pragma once

struct SessionContext;
struct FList;

// When fl shows its action field and an entry got a new action since its rows were drawn: the
// size and time of every file shown that was edited or touched are read again (the directories
// are not, nor is anything while ZFLIST.SHOW lists directories only).
void FListActedRefresh(SessionContext* s, FList* fl);
