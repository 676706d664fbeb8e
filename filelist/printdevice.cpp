// The print device seam with its cautious default, and the recording device.
#include "filelist/printdevice.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"

// Passes print requests to a table of device hooks, and supplies one set of hooks that records
// pages in memory instead of printing them. PrintDeviceChoose runs the setup dialog and then the
// choose hook; the release and font wrappers do nothing while their hooks are unset.
// PrintRecorderInstall resets the shared recorder and fills the table. After that a page start
// appends a page, drawing goes to the last one, and the document's end writes them out through
// PrintPageText if a file was named.
PrintDevice g_printDevice;

int PrintDeviceChoose(SessionContext* s, int* copies) {
    *copies = 1;
    // One printer choice for the session: the one PRNSETUP keeps, shown again here.
    CallDlgPrnSetupOpen(s);
    // No printer after the dialog ends the print quietly; the message below is for a printer
    // chosen while no choose hook is set.
    if (!s->printer) return 0;
    if (!g_printDevice.choose) {
        MsgShow(s, "", "No printer can be used, can not print.");
        return 0;
    }
    return g_printDevice.choose(s, copies);
}

void PrintDeviceRelease(SessionContext* s) {
    if (g_printDevice.release) g_printDevice.release(s);
}

void PrintDeviceFontDrop() {
    if (g_printDevice.fontDrop) g_printDevice.fontDrop();
}

// ---- The recording device ------------------------------------------------------------------

static PrintRecorder s_rec;
// Set by a font selection and cleared by a drop or an install, so fontsMade leaves out selections
// that reuse the kept font.
static int s_fontKept = 0;

PrintRecorder& PrintRecorderGet() { return s_rec; }

static int RecChoose(SessionContext*, int* copies) {
    s_rec.chooseCount++;
    *copies = s_rec.copies;
    return 1;
}

static int RecFontSelect(SessionContext*, const PrintFontSpec* font, PrintMetrics* m) {
    if (!s_fontKept) s_rec.fontsMade++;
    s_fontKept = 1;
    s_rec.font = *font;
    m->pageWidth = s_rec.pageWidth;
    m->pageHeight = s_rec.pageHeight;
    m->rowHeight = s_rec.rowHeight;
    m->charWidth = s_rec.charWidth;
    return 0;
}

static int RecDocStart(SessionContext*) {
    if (s_rec.failDocStart) return -1;
    s_rec.docsStarted++;
    return 0;
}

static int RecPageStart(SessionContext*) {
    if (s_rec.failPageStart) return -1;
    s_rec.pagesStarted++;
    s_rec.pages.emplace_back();
    return 0;
}

static int RecPageEnd(SessionContext*) {
    if (s_rec.failPageEnd) return -1;
    s_rec.pagesEnded++;
    return 0;
}

// The pages of the document just ended, appended to the record file.
static void RecFileWrite() {
    FILE* f = fopen(s_rec.file.c_str(), "ab");
    if (!f) return;
    fprintf(f, "document font %s,%d,%s,%s\n", s_rec.font.face, s_rec.font.size, s_rec.font.bold ? "Bold" : "Normal",
            s_rec.font.oem ? "OEM" : "DEFAULT");
    int n = 0;
    for (const PrintPage& page : s_rec.pages) {
        fprintf(f, "page %d\n", ++n);
        for (const std::string& row : PrintPageText(page)) fprintf(f, "%s\n", row.c_str());
    }
    fprintf(f, "end\n");
    fclose(f);
}

static void RecDocEnd(SessionContext*) {
    s_rec.docsEnded++;
    if (!s_rec.file.empty()) {
        RecFileWrite();
        // Written pages are dropped so that the next document does not repeat them; without a file
        // they stay in the recorder to be looked at.
        s_rec.pages.clear();
    }
}

static void RecTextOut(SessionContext*, int x, int y, const char* text, int count, uint32_t fg, uint32_t bg) {
    if (s_rec.pages.empty()) s_rec.pages.emplace_back();  // drawn outside a page: kept where it can be seen
    s_rec.pages.back().runs.push_back({x, y, std::string(text, static_cast<size_t>(count)), fg, bg});
}

static void RecLineDraw(SessionContext*, int x1, int x2, int y) {
    if (s_rec.pages.empty()) s_rec.pages.emplace_back();
    s_rec.pages.back().rules.push_back({x1, x2, y});
}

static void RecFontDrop() { s_fontKept = 0; }

static void RecRelease(SessionContext*) { s_rec.releases++; }

void PrintRecorderInstall(const char* file) {
    s_rec = PrintRecorder();
    s_rec.file = file ? file : "";
    s_fontKept = 0;
    g_printDevice = PrintDevice{RecChoose, RecFontSelect, RecDocStart, RecPageStart, RecPageEnd,
                                RecDocEnd, RecTextOut, RecLineDraw, RecFontDrop, RecRelease};
}

static void CellPut(std::vector<std::string>& rows, int row, int col, char c) {
    if (row < 0 || col < 0) return;
    if (rows.size() <= static_cast<size_t>(row)) rows.resize(static_cast<size_t>(row) + 1);
    std::string& r = rows[static_cast<size_t>(row)];
    if (r.size() <= static_cast<size_t>(col)) r.resize(static_cast<size_t>(col) + 1, ' ');
    r[static_cast<size_t>(col)] = c;
}

std::vector<std::string> PrintPageText(const PrintPage& page) {
    // A metric of zero or less becomes 1, since both are divisors below. With the defaults 10 and
    // 20, a run at x 35, y 45 starts in row 2, column 3.
    const int cw = s_rec.charWidth > 0 ? s_rec.charWidth : 1;
    const int rh = s_rec.rowHeight > 0 ? s_rec.rowHeight : 1;
    std::vector<std::string> rows;
    for (const PrintRun& r : page.runs)
        for (size_t i = 0; i < r.text.size(); ++i) CellPut(rows, r.y / rh, r.x / cw + static_cast<int>(i), r.text[i]);
    // A rule leaves one underscore at its left end, whatever its length; placed after the runs, it
    // replaces a character already in that cell.
    for (const PrintRule& l : page.rules) CellPut(rows, l.y / rh, l.x1 / cw, '_');
    // In an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    for (std::string& r : rows) r.erase(r.find_last_not_of(' ') + 1);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}
