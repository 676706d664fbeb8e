// Command-line options: file names to open, modes, start-up macros, position and start-up command.
#pragma once

struct SessionContext;

// Applies the program's command line: 0, or -1 after a failure that stopped it (message shown).
int CmdLineParse(SessionContext* s, const char* commandLine);

// Start-up, after the main window is up: runs the start-up macro VYNINIT.C when there is one.
// Nothing runs once the options were recovered: the program is ending.
void StartupMacroRun(SessionContext* s);
// Start-up, last step before the message loop: applies the command line, or opens the automatic
// File List when there is none and ZFLIST.OPTION.AUTOSTART says so. Nothing runs once the
// options were recovered: the program is ending.
void StartupCommandLineRun(SessionContext* s, const char* commandLine);
