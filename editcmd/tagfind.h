// TAGFIND: the word under the cursor looked up in a CTAGS index file (ZCTAGSFILE); the line that
// defines it is found in this edit, or in a new instance of the program opened on its source.
#pragma once

struct EditRecord;
struct SessionContext;

// TAGFIND selector: the selector is the tag kind letter of the index lines to use.
void TagFind(EditRecord* e, const char* tail);
// Starts the program (ZVYNEXE, quoted) with the argument text as a new process, waits until it is
// ready for input and makes the current task active again. 0, or -1 after a message.
int TagSourceLaunch(SessionContext* s, const char* arguments);
