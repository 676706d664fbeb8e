// TobelEdition's font dialogs: FONTLIST lists the fixed-pitch faces for the font context
// ZFONTCONTEXT (DISPLAY or PRINT), S beside one opens FONT for its size, weight and character set,
// and FONT's ENTER sets ZFONT.<context> through FONTSET's checks.
#pragma once

struct SessionContext;

// DIALOG FONTLIST: the current specification and one row per face (OCRB not for DISPLAY).
void DlgFontListOpen(SessionContext* s);
// ENTER on FONTLIST: S beside a row opens FONT for its face; another command is refused.
void DlgFontListCommit(SessionContext* s);
// DIALOG FONT: the choices for the face ZFONTFACE; the current size, weight and character set
// stay when the face is the current one, else the face's defaults are proposed.
void DlgFontOpen(SessionContext* s);
// ENTER on FONT: FONTSET of the context and the fields, then the previous panel.
void DlgFontCommit(SessionContext* s);
