// The font dialogs and FONTSET: the fonts of the edit windows, the dialogs and the printer, each a
// specification "face,size,weight,charset" in ZFONT.EDIT, ZFONT.DIALOG or ZFONT.PRINT. FONT1
// chooses the face among the fixed-pitch faces of the display, FONT2 the size, weight and
// character set for it; both work on the context ZFONTCONTEXT (EDIT, DIALOG or PRINT).
#pragma once

#include "core/lists.h"

struct SessionContext;

// One face of the list of fixed-pitch faces (DialogState::fontFaces), sorted byte-wise, each
// name once.
struct FontFaceNode {
    SListNode link;
    char name[32];
};

// Sizes 0..FONT_SIZE_FLAGS-1 that FontSizeChoicesBuild marks.
const int FONT_SIZE_FLAGS = 17;

// DIALOG FONT1 and its completion.
void DlgFont1Open(SessionContext* s);
void DlgFont1Commit(SessionContext* s);
// DIALOG FONT2 (also opened by FONT1's completion) and its completion.
void DlgFont2Open(SessionContext* s);
void DlgFont2Commit(SessionContext* s);
// FONTSET context,face,size,weight,charset: stores the context's specification, applies it and
// saves the Misc options.
void FontSetCommand(SessionContext* s, const char* operand);
// Fills the list of fixed-pitch faces from the display (through the seam).
void FontFacesEnum(SessionContext* s);
// flags[size] = 1 for each point size offered for the face (up to 16), 0 for the others.
void FontSizeChoicesBuild(const char* face, int flags[FONT_SIZE_FLAGS]);
// flags[size] = 1 for each point size offered for one of the known faces (Courier, Courier New,
// Fixedsys, IBM3270, Lucida Console, MS LineDraw, OCR A Extended, OCRB, Terminal), 0 for the
// others; any other face gets no size.
void FontFaceChoicesBuild(SessionContext* s, const char* face, int flags[FONT_SIZE_FLAGS]);
