// TobelEdition's own forms of two shared operations: the launch of a new instance on the source
// file that TAGFIND found, and DATALINE (the line goes after the cursor line, an ASCII file's text
// as typed).
#pragma once

struct EditRecord;
struct SessionContext;

// TagFind's launch (EditionRecord::tagSourceLaunch): the program started on the arguments TagFind
// made, without waiting for it, while a ("task", "tagfind") panel entry stands on top; going back
// over that entry shows the current panel as before. 0, or -1 after TAGFIND70.
int TagfindLaunchTe(SessionContext* s, const char* arguments);
// DATALINE text (EditionRecord::dataLineCmd): the line after the cursor line, TASK45 without text.
int DatalineCmdTe(EditRecord* e, const char* operand);
