// The answers of the FONTLIST and FONT dialogs, which choose a font context's face from a list and
// then its size, weight and character set: the list's rows, the choices proposed for a face, and
// the commit through FONTSET's checks into ZFONT.<context> (the shared font steps, dialogs/fontdlg.h).
#pragma once

#include <string>
#include <vector>

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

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
