// The font dialogs and FONTSET: the fonts of the edition's font contexts (the edit windows, the
// dialogs and the printer), each a specification "face,size,weight,charset" in ZFONT.<context>. FONT1
// (or FONTLIST, from a list) chooses the face among the fixed-pitch faces of the display, FONT2 (or
// FONT) the size, weight and character set for it; all work on the context ZFONTCONTEXT (EDIT,
// DIALOG or PRINT).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/lists.h"

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// One face of the list of fixed-pitch faces (DialogState::fontFaces), sorted byte-wise, each
// name once.
struct FontFaceNode {
    SListNode link;
    char name[32];
};

// Sizes 0..FONT_SIZE_FLAGS-1 that FontSizeChoicesBuild marks.
const int FONT_SIZE_FLAGS = 17;

// A context's font specification split; a missing character set counts as DEFAULT.
struct FontSpecFields {
    char face[64];
    char size[32];
    char weight[32];
    char charset[32];
};
// The value of ZFONT.<context> split into face, size, weight and character set.
void FontSpecOfContext(SessionContext* s, const char* context, FontSpecFields* out);
// "Current:  Face=%s,  Size=%s,  Weight=%s,  Charset=%s" of a specification.
void FontCurrentText(const FontSpecFields& cur, char* out, size_t size);
// The context ZFONTCONTEXT names, upper-cased, into out: 0, or -1 after a message when it names
// none of the edition's font contexts.
int FontContextGet(SessionContext* s, char* out, size_t size);
// The largest size the font dialogs offer, 14 on a screen narrower than 1200 pixels, else 16: kept
// for the size choices and returned.
int FontSizeMaxSet(SessionContext* s);
// The list of fixed-pitch faces, filled from the display when it is still empty.
void FontFacesEnsure(SessionContext* s);

// DIALOG FONT1 and its completion.
void DlgFont1Open(SessionContext* s);
void DlgFont1Commit(SessionContext* s);
// DIALOG FONT2 (also opened by FONT1's completion) and its completion.
void DlgFont2Open(SessionContext* s);
void DlgFont2Commit(SessionContext* s);
// FONTSET context,face,size,weight,charset: stores the context's specification, applies it (the
// edition's first context is the screen's font) and saves the Misc options.
void FontSetCommand(SessionContext* s, const char* operand);
// FONTSET of the context with the face, size, weight and character set of a dialog's fields
// <stem>.Face, <stem>.Size, <stem>.Weight and <stem>.Charset.
void FontSetOfFields(SessionContext* s, const char* context, const char* stem);
// Fills the list of fixed-pitch faces from the display (through the seam).
void FontFacesEnum(SessionContext* s);
// flags[size] = 1 for each point size offered for the face (up to 16), 0 for the others.
void FontSizeChoicesBuild(const char* face, int flags[FONT_SIZE_FLAGS]);
// flags[size] = 1 for each point size offered for one of the known faces (Courier, Courier New,
// Fixedsys, IBM3270, Lucida Console, MS LineDraw, OCR A Extended, OCRB, Terminal), 0 for the
// others; any other face gets no size.
void FontFaceChoicesBuild(SessionContext* s, const char* face, int flags[FONT_SIZE_FLAGS]);
// The start of a font dialog: the context ZFONTCONTEXT names into context (size bytes), the
// dialog's title from the pattern (%s the context) into titleVar and the context's specification
// into cur. 0, or -1 after the message when the context is none of the edition's.
int FontDialogBegin(SessionContext* s, const char* pattern, const char* titleVar, char* context, size_t size,
                    FontSpecFields* cur);
// The sizes offered for the face (flags as FontSizeChoicesBuild leaves them) up to the largest size
// the font dialogs offer, joined by commas ("8,9,10"); without one kept yet, the screen's.
std::string FontSizeChoicesText(SessionContext* s, const char* face, int flags[FONT_SIZE_FLAGS]);
// The start of a dialog that chooses the face: the largest size kept (FontSizeMaxSet),
// FontDialogBegin with the title "<context> Font" into titleVar, the current specification's text
// (FontCurrentText) into currentVar and the list of fixed-pitch faces filled. 0, or -1 after the
// message.
int FontFaceDialogBegin(SessionContext* s, const char* titleVar, const char* currentVar, char* context, size_t size,
                        FontSpecFields* cur);
// Whether the word (upper case) is one of the edition's font contexts.
bool FontContextKnown(const std::string& context);

// ---------------------------------------------------------------------------------------------
// The answers of the FONTLIST and FONT dialogs, which choose a font context's face from a list and
// then its size, weight and character set: the list's rows, the choices proposed for a face, and
// the commit through FONTSET's checks into ZFONT.<context> (the shared font steps, dialogs/fontdlg.h).

// Before FONTLIST is shown: for the font context ZFONTCONTEXT its title (ZFONTLISTTITLE), the
// current specification (FontList.Current) and one row per fixed-pitch face in FontList.List from
// its top (OCRB, a face of printed forms, not for DISPLAY). 0, or -1 after the message when the
// context is none of the edition's.
int FontListFill(SessionContext* s);
// The faces a font context is offered, from the list of fixed-pitch faces in its order: all of
// them but OCRB, a face of printed forms, for DISPLAY.
std::vector<std::string> FontFacesOffered(SessionContext* s, const char* context);
// S beside a face of the list (dialogs/listwalk.h): the face becomes ZFONTFACE and FONT is opened
// for it through the list's dialect.
int FontVerbChoose(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// Before FONT is shown: for the face ZFONTFACE its title, its sizes, weights and character sets
// offered (ZFONTSIZES, ZFONTWEIGHTS, ZFONTCHARSETS) and proposed (Font.Size, .Weight, .Charset): the
// current ones when the face is the context's current face, else the face's defaults. 0, or -1
// after the message when the context is none of the edition's.
int FontFieldsFill(SessionContext* s);
// The character sets offered for a face, by FONT and FONT2 alike: "DEFAULT,OEM" for Terminal,
// else "ANSI,DEFAULT".
const char* FontCharsetChoices(const std::string& face);
// ENTER on FONT: the context's original specification forgotten, then FONTSET of the context with
// the fields Font.Face, .Size, .Weight and .Charset.
void FontFieldsCommit(SessionContext* s);
