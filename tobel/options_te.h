// TobelEdition's options at start-up: the persistent variables, the search lists, every option
// group in its order, the defaults of the option variables still empty and the colour scheme.
#pragma once

struct SessionContext;

// The start-up step between the options directories and the main window. Returns what reading
// the persistent variables returned (0, or -1 when there was no file).
int OptionsLoadTe(SessionContext* s);
// A list of up to 10 recent values NAME.1 .. NAME.10 (1 the most recent) with its capacity
// NAME.SIZE and count NAME.0, all persistent: an empty list gets the first value.
void ListVarInit(SessionContext* s, const char* name, const char* firstValue);
// The palette back to the built-in scheme's 16 colours.
void PaletteDefaultsTe(SessionContext* s);
