// The print device: the seam through which the print engine reaches a printer. KalverEdition fills
// it with the printer chosen in the print setup dialog (filelist/win32/printgdi.h); the tests, and
// a run whose pages are to be kept in a file, fill it with the recording device below, which keeps
// every page as text runs and lines with their positions and colours.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SessionContext;

// The print font as ZFONT.PRINT gives it.
struct PrintFontSpec {
    char face[64];
    int size;      // points
    int bold;      // weight 700, else 400
    int oem;       // the OEM character set, else the default one
};

// What the engine lays pages out by, in device pixels.
struct PrintMetrics {
    int pageWidth, pageHeight;  // the drawing area
    int rowHeight;              // the font's height plus its external leading
    int charWidth;              // the font's average character width
};

struct PrintDevice {
    // Takes up the printer chosen in the printer dialog (the session's printer): 1 when it can be
    // printed on (copies receives how many), 0 when it cannot (after a message saying why).
    int (*choose)(SessionContext* s, int* copies);
    // Creates the print font for the chosen printer (or reuses the one kept), selects it and gives
    // the metrics; 0, or -1 after a message.
    int (*fontSelect)(SessionContext* s, const PrintFontSpec* font, PrintMetrics* metrics);
    // Document and pages: 0, or -1 when the printer refused.
    int (*docStart)(SessionContext* s);
    int (*pageStart)(SessionContext* s);
    int (*pageEnd)(SessionContext* s);
    void (*docEnd)(SessionContext* s);
    // Draws count characters at (x, y) in the colours given (RGB, 0x00BBGGRR), background opaque.
    void (*textOut)(SessionContext* s, int x, int y, const char* text, int count, uint32_t fg, uint32_t bg);
    // Draws a horizontal one-pixel line with the black pen from x1 to x2 (exclusive) at y.
    void (*lineDraw)(SessionContext* s, int x1, int x2, int y);
    // Drops the kept print font, so that the next print makes it from ZFONT.PRINT again.
    void (*fontDrop)();
    // Gives the chosen printer up when a print ends before its document was started.
    void (*release)(SessionContext* s);
};

// The device in force. Unset hooks answer as a machine without a printer: choose says so.
extern PrintDevice g_printDevice;

// Shows the printer dialog, the last choice preset, and takes up the printer chosen: 1 (copies
// receives how many), or 0 when the dialog was cancelled or the printer cannot be used.
int PrintDeviceChoose(SessionContext* s, int* copies);
void PrintDeviceRelease(SessionContext* s);
void PrintDeviceFontDrop();

// ---- The recording device ------------------------------------------------------------------

struct PrintRun {
    int x, y;
    std::string text;
    uint32_t fg, bg;
};
struct PrintRule {
    int x1, x2, y;
};
struct PrintPage {
    std::vector<PrintRun> runs;
    std::vector<PrintRule> rules;
};

// What the recording device answers and what it has recorded.
struct PrintRecorder {
    // Answers (set by the tests; the defaults are a page of 85 columns and 66 rows).
    int copies = 1;
    int pageWidth = 850, pageHeight = 1320, rowHeight = 20, charWidth = 10;
    int failDocStart = 0, failPageStart = 0, failPageEnd = 0;
    std::string file;               // each ended document is appended here as text (none: "")
    // Records.
    int chooseCount = 0;            // printers taken up (the dialog was confirmed)
    int releases = 0;               // prints given up before their document started
    int fontsMade = 0;              // fonts made (a kept font is reused)
    PrintFontSpec font{};           // the last font selected
    int docsStarted = 0, docsEnded = 0;
    int pagesStarted = 0, pagesEnded = 0;
    std::vector<PrintPage> pages;   // every page started, in order
};

// The recorder in force; PrintRecorderInstall resets it and makes it the device.
PrintRecorder& PrintRecorderGet();
void PrintRecorderInstall(const char* file);
// A page as text: each run and each underscore rule put in its character cell (x / charWidth, y /
// rowHeight), rows without their trailing blanks, the empty rows at the end left out.
std::vector<std::string> PrintPageText(const PrintPage& page);
