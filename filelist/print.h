// The print engine: a run of line records put on the print device page by page under a print
// style (VynPrntStyle.<name>.txt): margins, header and footer, rulers, folding, form feeds,
// colours, line numbers and copies; and the print of a file that is not open.
#pragma once
#include <cstddef>
#include <cstdint>

struct SessionContext;
struct FileProfile;
struct LineRecord;

// The 20 keywords of a print style file, in the order its lines are written, each with the row
// of the style's property sheet that shows it, that row's type, the value a new style starts with
// and the longest value the row keeps.
enum { PRINT_STYLE_KEYWORDS = 20 };
struct PrintStyleKey {
    const char* keyword;   // in the file (matched exactly)
    const char* property;  // the property sheet's row
    const char* spec;      // the row's type: "string", "BOOL", "number,min,max" or "choice,..."
    const char* dflt;      // the value of a new style, and of a keyword its file lacks
    int max;               // characters of the longest value
};
extern const PrintStyleKey kPrintStyleKeys[PRINT_STYLE_KEYWORDS];

// A print style with every keyword's value (the defaults where the file has no line for it). The
// on/off keywords are on only when the file says exactly TRUE: one the file lacks prints as off.
struct PrintStyle {
    int topMarg, botMarg, leftMarg, rightMarg;
    int hdrShow, ftrShow;
    int hdrSpace, ftrSpace;
    char hdrAlign[200], ftrAlign[200];
    char hdrText[200], ftrText[200];
    int fold, foldAtColumn;
    int formFeed, color;
    int rulerInHdr, rulerInFtr;
    int lineNumbers;
};

// The defaults of every keyword (from kPrintStyleKeys; the on/off ones off).
void PrintStyleDefaults(PrintStyle* st);
// Reads the style of that name along ZPATH.PRINTSTYLES over the defaults: 0, or -1 after a message
// (missing file, a key or value too long). A number that is not one keeps its default, with a
// message naming it.
int PrintStyleRead(SessionContext* s, const char* name, PrintStyle* st);

// Prints the lines first..last (inclusive) chosen by the selector (PRINT_* of core/calls.h) under
// the style ZPRNSTYLE in the font ZFONT.PRINT; name is what &f prints.
void PrintFileLines(SessionContext* s, FileProfile* profile, LineRecord* first, LineRecord* last, const char* name,
                    int selector);
// Prints a file without opening it, under its file profile: 0, or -1 after a message.
int FilePrintByName(SessionContext* s, const char* path, const char* printName);

// Building blocks, kept apart for their tests.
// Expands &f, &n, &d and &t (either case) of a header or footer text into out; &p stays for the
// row's page number.
void PrintHdrExpand(const char* text, char* out, size_t size, const char* date, const char* time,
                    const char* name);
// The running number of a line in its width: "%03d" .. "%06d".
void PrintLineNumberText(char* out, size_t size, int width, int number);
