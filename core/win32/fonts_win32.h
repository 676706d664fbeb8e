// GDI font making and measuring for both editions: fonts made from a specification "face, size,
// weight, charset", their metrics, and the font an edition draws its text with, made from an
// option with the system fixed font as the fallback.
#pragma once
#include <windows.h>

struct SessionContext;

// Makes a font from a specification "face, size, weight, charset" (height rounded as MulDiv
// does); null when none can be made.
HFONT FontFromSpec(const char* spec, int* sizeOut);
// Average character width and character height plus external leading of a font.
void FontMeasure(HFONT font, int* charWidth, int* cellHeight);

// What differs between the editions when their text font is made: the option it is read from,
// the message when it cannot be made, and what is done with the font made.
struct TextFontForm {
    const char* option;  // the font specification's variable ("ZFONT.EDIT")
    // Shown (empty message id) when the font cannot be made; its four %s are the face, the size as
    // written, the weight and the character set (a form may leave the last ones out).
    const char* failMessage;
    // Takes the font made (the system fixed font on failure), its face and its measured average
    // character width and character height plus external leading.
    void (*apply)(SessionContext* s, HFONT font, const char* face, int charWidth, int cellHeight);
};

// Makes the text font from the form's option: the face "Fixedsys" takes the system fixed font, any
// other a fixed-pitch font of height size x the screen's pixels per inch / 72, weight "Bold" bold,
// charset "OEM" the OEM character set. When made, the display-code map of the face is read and
// used when any entry is set (cleared and unused otherwise); when not, the form's message is shown
// and the system fixed font is taken, the map left as it is. Then the form applies the font.
// Returns 1 when the font asked for was made, 0 when the fallback was taken.
int TextFontSet(SessionContext* s, const TextFontForm& form);
