// Command-line options: file names to open, modes, start-up macros, position and start-up command.
#pragma once

struct SessionContext;

// Applies the program's command line: 0, or -1 after a failure that stopped it (message shown).
int CmdLineParse(SessionContext* s, const char* commandLine);
