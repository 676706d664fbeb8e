// TAGFIND: the word under the cursor looked up in a CTAGS index file (ZCTAGSFILE); the line that
// defines it is found in this edit, or in a new instance of the program opened on its source.
#pragma once

struct EditRecord;
struct SessionContext;

// TAGFIND selector: the selector is the tag kind letter of the index lines to use.
void TagFind(EditRecord* e, const char* tail);
// Starts the program (ZVYNEXE, quoted) with the argument text as a new process and waits as wait
// (UI_WAIT_*) says. 0, or -1 when it could not be started (nothing said).
int TagSourceStart(SessionContext* s, const char* arguments, int wait);
// The new process started, waited for until it is ready for input, and the current task made
// active again. 0, or -1 after a message. An edition may launch in its own way
// (EditionRecord::tagSourceLaunch), which TagFind then calls in its place.
int TagSourceLaunch(SessionContext* s, const char* arguments);
