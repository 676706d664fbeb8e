// The answers of the colour scheme dialogs that change the scheme a screen is painted in: a new
// scheme saved under its name, a listed scheme taken into editing (E) or made the current one (S),
// and the palette edited through the colour chooser. The list itself and its other verbs are
// dialogs/clrschemelist.h; the scheme files are core/clrscheme.h.
#pragma once

struct ColorSchemeForm;
struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;

// What a screen hands these steps (for the list's verbs, as its ListForm's context).
struct SchemeScreenForm {
    const DialogDialect* dialect;
    const ColorSchemeForm* scheme;            // the screen's scheme files
    void (*coloursTaken)(SessionContext* s);  // the screen painted anew in the scheme's colours
    void (*rebuilt)(SessionContext* s);       // every object of the screen made again in them
    void (*end)(SessionContext* s);           // the program ends
};

// ENTER on NEWSCHEME: a name of letters and digits becomes the current scheme, written at once
// with the Misc group, and COLORS is shown in the dialog's place; any other name is refused and
// the dialog shown again.
void SchemeNewAnswer(SessionContext* s, const SchemeScreenForm& f);
// E: the scheme becomes the current one, the screen made again in it and COLORS shown; a scheme
// that cannot be read stops the walk (its reader has said why).
int SchemeVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// S: asked first, as the program ends on it; only this question's Yes goes on (else back to the
// panel before): the tasks end, the scheme becomes the current one and the program ends.
int SchemeVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// DIALOG CLRPALETTE: the palette edited through the colour chooser, the scheme written, the screen
// painted anew and shown again.
void SchemePaletteAnswer(SessionContext* s, const SchemeScreenForm& f);
