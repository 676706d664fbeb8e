// Command-line options: file names to open, modes, start-up macros, position and start-up command.
#pragma once
#include <string>

#include "core/widetext.h"

struct SessionContext;

// Applies the program's command line: 0, or -1 after a failure that stopped it (message shown).
// modeOut, when given, receives the mode letter the options chose ('E', or 'B' / 'V' after /B, /V).
int CmdLineParse(SessionContext* s, const char* commandLine, char* modeOut = nullptr);

// The program's command line after the program's own name, from the system's wide text, in the
// ANSI code page with CMDLINE_UNHELD (core/widetext.h) for each character the code page cannot hold.
std::string CmdLineFromWide(const wchar_t* wide);

// The command that runs the start-up macro at path: a path with a blank or a ';' goes between
// double quotes, so that it is taken whole and adds no command.
void StartupMacroCommand(const char* path, char* out, int size);
// Start-up, after the main window is up: runs the start-up macro VYNINIT.C when there is one.
// Nothing runs once the options were recovered: the program is ending.
void StartupMacroRun(SessionContext* s);
// Start-up, last step before the message loop: applies the command line, or opens the automatic
// File List when there is none and ZFLIST.OPTION.AUTOSTART says so. Nothing runs once the
// options were recovered: the program is ending.
void StartupCommandLineRun(SessionContext* s, const char* commandLine);
