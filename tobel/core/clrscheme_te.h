// This edition's colour scheme files (core/clrscheme.h): the session's 16 palette colours and the
// 28 screen elements' palette pairs; ZCOLORSCHEME names the current one.
#pragma once

struct ColorSchemeForm;

// Lines of a scheme file as the writer makes them: the name, 16 palette lines, 28 element lines.
const int CLRSCHEME_LINES = 45;

// This edition's scheme files for the shared scheme steps: its elements, the order of their lines
// and of the repair, and its messages (ColorSchemeRead: -1 after DLGCLRLIST45, ColorSchemeWrite:
// -1 after DLGCLRLIST50). At start ColorSchemeStart takes ZCOLORSCHEME, else 3270BLUE, else the
// built-in scheme written as 3270BLUE.
extern const ColorSchemeForm kSchemeFormTe;
