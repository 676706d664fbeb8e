// The command that opens a file in a mode named by its first letter: Browse, View or Edit.
#pragma once

struct SessionContext;

// "BROWSE" for B, "VIEW" for V, "EDIT" for E, the letter in either case; other for any other
// letter (null where such a mode is refused, "EDIT" where editing is the default).
const char* OpenModeVerb(char mode, const char* other);
// The command that opens a file in the mode ZFLIST.MODE names; null, with a message naming the
// command (what) and the mode, when that is none of Browse, Edit and View.
const char* OpenModeVerbOfList(SessionContext* s, const char* what);
