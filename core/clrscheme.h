// Colour scheme files: VynClrScheme.<name>.txt (the name lower-cased) found along
// ZPATH.COLORIZATION and written into its first directory. A scheme is the session's 16 palette
// colours and the palette pairs of a screen's elements; ZCOLORSCHEME names the current one.
#pragma once

#include "core/colorsel.h"
#include "core/msg.h"

struct SessionContext;

// The names one element goes by: its keyword in a scheme file ("EditText"), the middle word of
// its colour dialog's variables ("Edit"), and the name the element's repair reports ("Edit Text");
// the colour checks name it by its check name (the form's element set).
struct SchemeElementNames {
    const char* fileKeyword;
    const char* dialogWord;
    const char* repairName;
};

// A screen's elements as its scheme files hold them.
struct ColorSchemeForm {
    ColorSelectorSet (*elements)();              // the elements' check names, pairs and the one
                                                 // whose colours may be equal
    const SchemeElementNames& (*names)(int e);   // the names of element e
    const int* writeOrder;                       // every element, in the order its lines are written
    const int* repairOrder;                      // the elements the repair looks at, in its order
    int repairCount;
    // How the screen shows a message with its id (printf-style).
    MsgShowFormatted show;
    void (*elementsDefault)();  // gives every element the built-in scheme's pair
};

// Makes the named scheme current: ZCOLORSCHEME takes the name (the Misc options are written), the
// file's palette and element lines replace what they name (the rest stays), pairs checked, then
// repaired (ColorSchemePairsFix). 0, or -1 after DLGCLRLIST45 when the file cannot be opened
// (nothing changes). A palette line whose red, green or blue lies outside 0..255 is refused: the
// entry keeps its colour and one message names the scheme and the entries refused.
int ColorSchemeRead(SessionContext* s, const ColorSchemeForm& form, const char* name);
// 1 when a file of the named scheme is found along ZPATH.COLORIZATION.
int ColorSchemeExists(SessionContext* s, const char* name);
// Writes the current scheme under the name in ZCOLORSCHEME: the name, the 16 palette lines and a
// line for each element in the writer's order, each ended by a line feed, replacing a file of that
// name in the first directory of the colorization path (the earlier file stays when the new one
// cannot be completed). 0, or -1 after DLGCLRLIST50.
int ColorSchemeWrite(SessionContext* s, const ColorSchemeForm& form);
// Repairs the elements of the repair order whose foreground equals their background: each gets
// 0,3; one message names the scheme and the last element repaired.
void ColorSchemePairsFix(SessionContext* s, const ColorSchemeForm& form);
// The palette back to the built-in scheme's 16 colours (kPaletteBuiltIn).
void ColorSchemePaletteBuiltIn(SessionContext* s);
// The scheme at start: the one ZCOLORSCHEME names (the built-in one when empty) read over the
// built-in palette and pairs, else the built-in scheme's file; when neither can be read the
// built-in scheme stands and is written under its name, so that the next start finds it. The
// built-in scheme's file is only looked for: at the first start there is none yet, and nothing
// needs saying.
void ColorSchemeStart(SessionContext* s, const ColorSchemeForm& form, const char* builtInName);
