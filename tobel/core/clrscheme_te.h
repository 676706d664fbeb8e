// This edition's colour scheme files (core/clrscheme.h): the session's 16 palette colours and the
// 28 screen elements' palette pairs; ZCOLORSCHEME names the current one.
#pragma once

struct ColorSchemeForm;
struct SessionContext;

// Lines of a scheme file as the writer makes them: the name, 16 palette lines, 28 element lines.
const int CLRSCHEME_LINES = 45;

// This edition's scheme files: its elements, their orders, its messages.
extern const ColorSchemeForm kSchemeFormTe;
// The shared scheme steps over this edition's elements: ColorSchemeRead (0, or -1 after
// DLGCLRLIST45), ColorSchemeWrite (0, or -1 after DLGCLRLIST50) and ColorSchemePairsFix.
int ClrSchemeRead(SessionContext* s, const char* name);
int ClrSchemeWrite(SessionContext* s);
void ClrSchemePairsFix(SessionContext* s);
// The scheme at start (ColorSchemeStart): ZCOLORSCHEME, else 3270BLUE, else the built-in scheme
// written as 3270BLUE.
void ClrSchemeStart(SessionContext* s);
