// The answers of the dialogs of the screen's colour schemes, the files "VynClrScheme.<name>.txt"
// along the colorization path (ZPATH.COLORIZATION), the current one named by ZCOLORSCHEME: a new
// scheme's name checked and the scheme saved under it, the list of schemes filled with its copy,
// delete, rename, edit (E) and select (S) verbs, and the palette edited through the colour chooser.
// Reading and writing a scheme is the screen's own (core/clrscheme.h).
#pragma once
#include <string>

struct ColorSchemeForm;
struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;

// The name typed for a new scheme, upper-cased into *name: 0, or -1 after the dialect's refusal of
// an empty name or one not all letters and digits.
int SchemeNameTake(SessionContext* s, const DialogDialect& d, const char* typed, std::string* name);
// Before COLORLIST is shown: the current scheme in ColorList.Scheme and the schemes of every
// directory of the path in ColorList.List from its top, each directory's after a row "<In: DIR>"
// when the path names several.
void SchemeListFill(SessionContext* s);
// The verbs of the list (dialogs/listwalk.h) on the scheme its row names: C and R hand it at once
// to the copy and rename dialogs (COPYOBJ, RENAMEOBJ), D deletes its file and shows the list again.
// The current scheme is neither deleted nor renamed: the walk stops at it after the refusal.
int SchemeVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int SchemeVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int SchemeVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);

// ---------------------------------------------------------------------------------------------
// The answers of the colour scheme dialogs that change the scheme a screen is painted in: a new
// scheme saved under its name, a listed scheme taken into editing (E) or made the current one (S),
// and the palette edited through the colour chooser. The list itself and its other verbs are
// above; the scheme files are core/clrscheme.h.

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
