// Opening a file by path in Browse, Edit or View, and the BROWSE, EDIT and VIEW commands.
#pragma once
#include <cstddef>

struct SessionContext;

// Opens the file (relative paths against the active task's folder) in mode 'B', 'E' or 'V':
// 0 opened, -1 failed (the reason has been shown).
int FileOpenForEdit(SessionContext* s, const char* path, char mode);
// Starts another instance of the program on the file, laid out by ZEDIT.NEWEDITS: 0, or -1 after
// the message.
int InstanceStartNew(SessionContext* s, const char* path, char mode);
// A file opened from a File List that stays in front (ZFLIST.OPTION.KEEPVISIBLE): in a new instance
// cascaded from this one, the window's place saved first for it.
int InstanceStartBeside(SessionContext* s, const char* path, char mode);
// BROWSE, EDIT and VIEW with their operand: a file opens in an edit; a directory or a name with
// '*' or '?' asks for a File List. The operand may be trimmed in place.
void PathOpen(SessionContext* s, char* operand, char mode);