// Building the File List panel: header objects, scroll bar, line-command fields and entry lines,
// and the column layout those lines follow.
#include "tobel/filelist/flistpanel_te.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"
#include "filelist/flistshown.h"
#include "tobel/core/colours_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/session_te.h"

static bool ScrollBarShown(SessionContext* s) { return VarIsTrue(s, "ZSCROLLBAR.V") != 0; }

int FListNameLimitTe(SessionContext* s, TextPanel* p) {
    int limit = (p ? p->cols : 80) - 6;
    if (ScrollBarShown(s)) limit -= 3;
    const char* max = VarGet(s, "ZFLIST.OPTION.MAXNAMELEN");
    if (max[0] >= '0' && max[0] <= '9') limit = std::min(limit, atoi(max));
    return std::max(limit, 12);
}

void FListNameRowSplit(int cols, int* a, int* b) {
    const int t = cols - 5;
    if (t < 39) *a = 20, *b = 19;
    else if (t >= 78) *a = t - 39, *b = 39;
    else *a = t - t / 2, *b = t / 2;
}

int FListColumnsWidthTe(int size, int date, int attr, int action, int usaDate) {
    const int w = (size ? 15 : 6) + (date ? 2 + (usaDate ? 22 : 20) : 0) + (attr ? 6 : 0) + (action ? 10 : 0);
    return (w + 8) / 8 * 8;
}

// A date and time (year, month, day, hour, minute, second) in the date form ("USA", "EUR", "ISO",
// "JIS"), as the File List column writes it: 0, or -1 with the x pattern for an unknown form.
static int FListDateTextTe(const char* format, const int v[6], char* out, size_t size) {
    const int y = v[0], mo = v[1], d = v[2], h = v[3], mi = v[4], se = v[5];
    if (!strcmp(format, "USA")) {
        // The column pads month and hour with blanks and the year to four digits.
        snprintf(out, size, "%2d/%02d/%04d  %2d:%02d:%02d%s", mo, d, y, h % 12 == 0 ? 12 : h % 12, mi, se,
                 h < 12 ? "am" : "pm");
    } else if (!strcmp(format, "EUR")) {
        snprintf(out, size, "%2d.%02d.%04d  %2d.%02d.%02d", d, mo, y, h, mi, se);
    } else if (!strcmp(format, "ISO")) {
        snprintf(out, size, "%04d-%02d-%02d  %02d.%02d.%02d", y, mo, d, h, mi, se);
    } else if (!strcmp(format, "JIS")) {
        snprintf(out, size, "%04d-%02d-%02d  %02d:%02d:%02d", y, mo, d, h, mi, se);
    } else {
        snprintf(out, size, "xx-xx-xxxx  xx:xx:xx");
        return -1;
    }
    return 0;
}

// The action words a File List line shows for an entry's last action ("" for none).
static DirActionWords kActionWordsTe = {
    "",       "Browsed", "|%dChg|%dChg", "Copied", "Created", "",       "Edited",  "",       "",
    "|FindHit|%dFnd", "Info", "",     "Open",   "Printed", "Renamed", "",       "SrchHit", "SetEOR",
    "",       "Touch",   "UserCmd",      "Viewed", "",        "",       "",        "",       "UserLcmd"};

// The list's own date form, the column's padding.
static void DateOfEntryTe(SessionContext*, FList* fl, const DirEntry* e, char* out, size_t size) {
    const FListTe* ft = FListTeOf(fl);
    assert(ft);
    const int v[6] = {e->year, e->month, e->day, e->hour, e->minute, e->second};
    FListDateTextTe(ft ? ft->dateFormat : "", v, out, size);
}

static const FListColumnsForm kFListColumnsTe = {"  ", "", 1, DateOfEntryTe, &kActionWordsTe, 8, 1, 0};

std::string FListEntryColumnsText(const FListTe* ft, const DirEntry* e) {
    return FListColumnsText(nullptr, ft->fl, e, &kFListColumnsTe);
}

std::string FListMarkerText(const char* label, int width) {
    std::string text = std::string(" ") + label + " of List ";
    const int len = static_cast<int>(text.size());
    if (width - len < 2) return text;
    const int side = (width - len) / 2;
    std::string out = std::string(side, '*') + text + std::string(side, '*');
    if ((width - len) % 2) out += '*';
    assert(static_cast<int>(out.size()) == width);
    return out;
}

static std::string Fit(std::string text, int width) {
    if (width < 0) width = 0;
    text.resize(static_cast<size_t>(width), ' ');
    return text;
}

std::string FListRowTextTe(const FListTe* ft, int row, int width) {
    if (row < 0 || row >= FLISTTE_ROWS) return Fit("", width);
    const FList* fl = ft->fl;
    const int nameWidth = fl->nameColWidth;
    switch (ft->rowKind[row]) {
    case FROW_TOP: return Fit(FListMarkerText("Top", ft->columnsWidth + nameWidth - 2), width);
    case FROW_BOTTOM: return Fit(FListMarkerText("Bottom", ft->columnsWidth + nameWidth - 2), width);
    case FROW_ENTRY: break;
    default: return Fit("", width);
    }
    const DirEntry* e = ft->rowEntry[row];
    std::string line;
    if (e->shortName) {
        line = e->shortName;
    } else if (ft->extSeparate && !e->isDir && e->name[0] != '.' && strrchr(e->name, '.')) {
        // Extensions line up in one column after the widest base name.
        const char* dot = strrchr(e->name, '.');
        line.assign(e->name, static_cast<size_t>(dot - e->name));
        line.resize(static_cast<size_t>(std::max(ft->widestBase, static_cast<int>(line.size()))), ' ');
        line += "  ";
        line += dot + 1;
    } else {
        line = e->name;
    }
    if (static_cast<int>(line.size()) < nameWidth) line.resize(static_cast<size_t>(nameWidth), ' ');
    line += FListEntryColumnsText(ft, e);
    if (fl->dirList && fl->dirList->mixedPaths && e->path && e->path[0]) {
        std::string path = e->path;
        if (path.size() > 3 && path.back() == '\\') path.pop_back();
        else if (path.size() > 1 && path.back() == '\\' && path[path.size() - 2] != ':') path.pop_back();
        if (ft->pathOffset > 0) path = ft->pathOffset >= static_cast<int>(path.size()) ? "<<<" : path.substr(ft->pathOffset);
        line += "  " + path;
    }
    return Fit(line, width);
}

void FListLayoutComputeTe(SessionContext* s, FListTe* ft) {
    FList* fl = ft->fl;
    const FListWidest widest = FListWidestOf(fl);
    ft->widestBase = widest.base;
    ft->extSeparate = VarIsTrue(s, "ZFLIST.OPTION.EXTSEPARATE");
    int width = ft->extSeparate ? std::max(widest.dir, widest.base + 2 + widest.ext) : std::max(widest.dir, widest.file);
    const int limit = std::max(ft->nameLimit, 12);
    fl->nameColWidth = std::min(std::max(width, 12), limit);
    fl->nameWidth = fl->nameColWidth;
    ft->columnsWidth = FListColumnsWidthTe(fl->showSize, fl->showDate, fl->showAttr, fl->showAction,
                                           strcmp(ft->dateFormat, "USA") == 0);
    // Short names follow the name column: drop those made for an older width.
    FListShortNamesDrop(fl, fl->nameColWidth);
}

// Fills the row table from the top index: Top marker, the shown entries, Bottom marker.
static void RowsFill(FListTe* ft) {
    FList* fl = ft->fl;
    memset(ft->rowKind, 0, sizeof ft->rowKind);
    memset(ft->rowEntry, 0, sizeof ft->rowEntry);
    const int shown = fl->shownDirs + fl->shownFiles;
    if (shown == 0) return;
    const int lines = shown + 2;  // with the two markers
    DirEntry* e = FListShownAt(fl, ft->topIndex > 0 ? ft->topIndex - 1 : 0);
    int row = 0;
    for (int line = ft->topIndex; line < lines && row < ft->listRowCount && row < FLISTTE_ROWS; ++line, ++row) {
        if (line == 0) {
            ft->rowKind[row] = FROW_TOP;
        } else if (line == lines - 1) {
            ft->rowKind[row] = FROW_BOTTOM;
        } else {
            if (!e) break;
            ft->rowKind[row] = FROW_ENTRY;
            ft->rowEntry[row] = e;
            DirEntryShortNameSet(e, fl->nameColWidth);
            e = FListShownNext(fl, e);
        }
    }
}

int FListPanelBuild(SessionContext* s, FListTe* ft) {
    TextPanel* p = Te()->panel;
    FList* fl = ft->fl;
    const int r = p ? p->firstEditRow : 1;
    ft->firstListRow = r + 3;
    ft->listRowCount = std::min(std::max((p ? p->editRowCount : 20) - 3, 0), FLISTTE_ROWS);
    if (ft->topIndex > ft->lastLine) ft->topIndex = std::max(ft->lastLine, 0);
    RowsFill(ft);
    if (!p) return 0;
    const int c = p->cols;
    const bool bar = ScrollBarShown(s);
    DLMEditBandClear(p);
    PcmdLabelSetFor(p->s, 'C');
    // Each object's colours are those of its kind's screen element.
    const int lab = ELEM_DIALOGLABEL, inp = ELEM_DIALOGINPUT, btn = ELEM_DIALOGBUTTON;
    int rc = 0;
    // The three header rows: R the path row, R + 1 the name row, R + 2 the option row.
    const int pw = std::min(c - 19, 255);
    int a = 0, b = 0;
    FListNameRowSplit(c, &a, &b);
    static const char* const modes[] = {"Browse", "Edit", "View"};
    const char* mode = ft->modeChar == 'E' ? modes[1] : ft->modeChar == 'V' ? modes[2] : modes[0];
    const bool optionsButton = strcmp(VarGet(s, "ZMENUSTYLE"), "MenuBar") != 0;
    struct Obj {
        const char* name;
        const char* text;
        const char* cmd;
        uint32_t type;
        int row, col, width, kind;
        int content = 0;  // 0: as wide as shown
        const char* checkVar = nullptr;
        bool shown = true;
    } const header[] = {
        {"FLISTPATHLBL", "Path", nullptr, POBJ_STATIC, 0, 2, 4, lab},
        {"FLISTPARENTBTN", " < ", "PARENT", POBJ_BUTTON, 0, 7, 3, btn},
        {"FLISTPXBPATH", FListPathTe(ft), nullptr, POBJ_INPUT, 0, 11, pw, inp, 255},
        {"FLISTHISTORYPATH", "  ", "DIALOG FLISTHISTORYPATH", POBJ_BUTTON, 0, 11 + pw, 2, btn},
        {"FLISTPXBBROWSE", " New ", "CODFLISTPXBPATH", POBJ_BUTTON, 0, 14 + pw, 5, btn},
        {"FLISTTYPELBL", "Name", nullptr, POBJ_STATIC, 1, 2, 4, lab},
        {"FLISTPXBEXT", fl->type, nullptr, POBJ_INPUT, 1, 7, a - 7, inp, 255},
        {"FLISTHISTORYEXT", "  ", "DIALOG FLISTHISTORYEXT", POBJ_BUTTON, 1, a, 2, btn},
        {"FLISTDIRMASKLBL", "Dirmask", nullptr, POBJ_STATIC, 1, a + 5, 7, lab},
        {"FLISTDIRMASK", fl->dirMask, nullptr, POBJ_INPUT, 1, a + 13, b - 8, inp, 31},
        {"FLISTSHOWLBL", "Show", nullptr, POBJ_STATIC, 2, 2, 4, lab},
        {"FLISTSHOW", VarGet(s, "ZFLIST.SHOW"), nullptr, POBJ_INPUT, 2, 7, 9, inp},
        {"FLISTSHOWBTN", "  ", "FLISTCOMBOSHOW", POBJ_BUTTON, 2, 16, 2, btn},
        {"FLISTMODELBL", "Mode", nullptr, POBJ_STATIC, 2, 21, 4, lab},
        {"FLISTMODE", mode, nullptr, POBJ_INPUT, 2, 26, 7, inp},
        {"FLISTMODEBTN", "  ", "FLISTCOMBOMODE", POBJ_BUTTON, 2, 33, 2, btn},
        {"FLISTSORTLBL", "Sort", nullptr, POBJ_STATIC, 2, 38, 4, lab},
        {"FLISTSORT", VarGet(s, "ZFLIST.LASTSORT.FIELD"), nullptr, POBJ_INPUT, 2, 43, 7, inp},
        {"FLISTSORTBTN", "  ", "FLISTCOMBOSORT", POBJ_BUTTON, 2, 50, 2, btn},
        {"FLISTSORTDIRECTION", VarGet(s, "ZFLIST.LASTSORT.DIRECTION"), nullptr, POBJ_INPUT, 2, 53, 2, inp},
        {"FLISTSORTDIRECTIONBTN", "  ", "FLISTCOMBOSORTDIRECTION", POBJ_BUTTON, 2, 55, 2, btn},
        {"FLISTPROFLBL", "Prof", nullptr, POBJ_STATIC, 2, 60, 4, lab},
        {"FLISTPROF", VarGet(s, "ZFLIST.PROF"), nullptr, POBJ_INPUT, 2, 65, 12, inp},
        {"FLISTPROFBTN", "  ", "FLISTCOMBOPROF", POBJ_BUTTON, 2, 77, 2, btn},
        {"FLISTRECURS", VarIsTrue(s, "ZFLIST.RECURS") ? "ON " : "OFF", "RECURSTOGGLE", POBJ_INPUT_CHECKBOX, 2, 82, 3, inp,
         0, "ZFLIST.RECURS"},
        {"FLISTRECURSLBL", "Recurs", nullptr, POBJ_STATIC, 2, 86, 6, lab},
        {"FLISTPXBOPTIONS", " Options ", "DIALOG FLISTOPTIONS", POBJ_BUTTON, 2, 94, 9, btn, 0, nullptr, optionsButton},
    };
    // The option row is as wide as its last button: on a narrower panel the objects that do not
    // fit are left out rather than failing the whole panel. The first object that cannot be added
    // fails the panel, and nothing is added after it.
    auto fits = [c](int col, int width) { return col + width - 1 <= c; };
    for (const Obj& o : header)
        if (!rc && o.shown && (o.row < 2 || fits(o.col, o.width)))
            rc = DLMAddObj(p, o.name, o.text, o.cmd, o.type, r + o.row, o.col, o.width, o.content ? o.content : o.width,
                           ElemFg(o.kind), ElemBg(o.kind), o.checkVar);
    if (!rc && bar) rc = DLMAddObj(p, "FLISTSCROLLV", "", nullptr, POBJ_SCROLLV, r + 3, c - 1, 1, ft->listRowCount, 0, 0);
    // The list rows.
    const int w = bar ? c - 8 : c - 5;
    for (int i = 0; !rc && i < ft->listRowCount; ++i) {
        if (ft->rowKind[i] == FROW_NONE) break;
        const int row = ft->firstListRow + i;
        const DirEntry* e = ft->rowEntry[i];
        if (ft->rowKind[i] == FROW_ENTRY) {
            char name[32], cmd[3];
            snprintf(name, sizeof name, "FLISTLCMD.%d", i);
            snprintf(cmd, sizeof cmd, "%-2.2s", e->pending);
            rc = DLMAddObjIn(p, name, cmd, nullptr, POBJ_INPUT, row, 2, 2, 2, inp);
            if (rc) break;
        }
        const int el = e && e->selected ? ELEM_FILELISTSELECT : e && e->isDir ? ELEM_FILELISTDIR : ELEM_FILELISTFILE;
        rc = DLMAddObjIn(p, "FLISTENTRY", FListRowTextTe(ft, i, w).c_str(), nullptr, POBJ_STATIC, row, 5, w, w, el);
    }
    // The status names the first file shown (AtFile): the list's top is the panel's.
    fl->topIndex = ft->topIndex > 0 ? ft->topIndex - 1 : 0;
    fl->cursorRow = 1;
    FListStatusLine(s, fl);
    if (!rc) {
        DLMPanelInvalidate(p);
        if (VarIsTrue(s, "ZFLIST.OPTION.STICKYCURSOR") && ft->stickyIndex && ft->rowKind[0] != FROW_NONE)
            DLMCaretSet(p, ft->firstListRow + ft->stickyIndex - ft->topIndex, 2);
    }
    ft->stickyIndex = 0;
    return rc;
}

void FListActionWordsRefresh(SessionContext* s) {
    // The words are made with each line; an edit or a touch changed the file, so its size and
    // time are read again first.
    if (FListTe* ft = FListTeCurrent()) FListActedRefresh(s, ft->fl);
}
