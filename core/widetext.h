// Names that come from the system in wide characters (the command line, dropped files, the Open
// dialog), taken into the ANSI code page without a character the code page cannot hold ever
// becoming a '?' that would act as a wildcard.
#pragma once
#include <string>

struct SessionContext;

// Stands in a converted text in place of each character the ANSI code page cannot hold. A name
// holding it is refused with a message.
const char CMDLINE_UNHELD = '\x01';
// A text of the system's wide characters in the ANSI code page, CMDLINE_UNHELD for each character
// the code page cannot hold ("" for none or an empty text).
std::string TextFromWide(const wchar_t* wide);
// A name holding CMDLINE_UNHELD is refused, never taken as another name or a mask: 0, or -1 after
// the message (CMDLINE10) naming it, such characters shown as '?'.
int CmdTextHeld(SessionContext* s, const char* text);
// The names an Open dialog hands back in wide characters (one name, or a directory and then names,
// each ended by a 0 character, then a final 0) into `out` in the code page, in the same form.
// 0; -1 after the message naming the first name the code page cannot hold, or saying that the
// names do not fit (out is then empty).
int WideNamesTake(SessionContext* s, const wchar_t* names, char* out, int size);
