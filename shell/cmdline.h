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
