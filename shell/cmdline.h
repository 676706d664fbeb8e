// Command-line options: file names to open, modes, start-up macros, position and start-up command.
#pragma once
#include <string>

struct SessionContext;

// Applies the program's command line: 0, or -1 after a failure that stopped it (message shown).
int CmdLineParse(SessionContext* s, const char* commandLine);

// A character of the command line that the ANSI code page cannot hold: it stands in the text given
// to CmdLineParse in its place, never a '?' (which would act as a wildcard). A name holding it is
// refused with a message.
const char CMDLINE_UNHELD = '\x01';
// The program's command line after the program's own name, from the system's wide text, in the
// ANSI code page with CMDLINE_UNHELD for each character the code page cannot hold.
std::string CmdLineFromWide(const wchar_t* wide);
// A text of the system's wide characters in the ANSI code page, CMDLINE_UNHELD for each character
// the code page cannot hold ("" for none or an empty text).
std::string TextFromWide(const wchar_t* wide);
// A name holding CMDLINE_UNHELD is refused, never taken as another name or a mask: 0, or -1 after
// the message naming it (such characters shown as '?').
int CmdTextHeld(SessionContext* s, const char* text);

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
