// The colour scheme dialogs: NEWSCHEME (the current colours saved under a new name), COLORLIST
// (the schemes along the colorization path: copy, delete, edit, rename, select), CLRPALETTE (the
// 16 palette colours through the colour chooser) and COLORS (each screen element's pair).
#pragma once

struct SessionContext;

// ENTER on NEWSCHEME: a name of letters and digits becomes the current scheme, written at once,
// and COLORS is shown; any other name is refused and the dialog shown again.
void DlgNewSchemeCommit(SessionContext* s);
// DIALOG COLORLIST: the schemes listed (ColorList.List), the current one in ColorList.Scheme.
void DlgColorListOpen(SessionContext* s);
// ENTER on COLORLIST: the line command of each row in turn (C, D, E, R, S).
void DlgColorListCommit(SessionContext* s);
// DIALOG CLRPALETTE: the palette edited through the colour chooser, the scheme written and the
// panel beneath shown again.
void DlgClrPaletteOpen(SessionContext* s);
// DIALOG COLORS: the current scheme's element pairs in the dialog's variables.
void DlgColorsOpen(SessionContext* s);
// ENTER on COLORS: the 28 pairs checked and stored in order until one is refused, the scheme
// written, the chrome rows made anew in the new colours and the dialog shown again.
void DlgColorsCommit(SessionContext* s);
