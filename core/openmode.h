// The command that opens a file in a mode named by its first letter: Browse, View or Edit.
#pragma once

// "BROWSE" for B, "VIEW" for V, "EDIT" for E, the letter in either case; other for any other
// letter (null where such a mode is refused, "EDIT" where editing is the default).
const char* OpenModeVerb(char mode, const char* other);
