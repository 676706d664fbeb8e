// The File List's view commands, END for a File List, its scroll operations and FILELIST.
#include "filelist/flistcmds.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <initializer_list>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/dirsort.h"
#include "filelist/flist.h"
#include "filelist/flistbar.h"
#include "filelist/flistlcmd.h"
#include "filelist/flistlayout.h"
#include "filelist/flisttask.h"
#include "filelist/fileserv.h"
#include "filelist/flistview.h"
#include "filelist/flistword.h"
#include "filelist/pathopen.h"

// Moves, sorts, filters and rebuilds what the current File List shows. Commands change state in
// the FList, mainly topIndex, hOffset, the show flags and the flags of its entries, and then bring
// the screen in step: ViewSync after a move, Relayout after a change of columns or entries.
// FListViewFormOf supplies settings and hooks that replace single steps; when its redraw is set,
// EditionDrew takes over the drawing and the shared steps are left out. FListRefresh builds, sorts
// and lays out in that order, then runs a LOCATE left waiting in a variable.
static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }
static int StyleM(const FList* fl) { return fl->style[0] == 'M'; }

// Returns 1, after a message, when a file has a line command waiting, and the caller must then
// stop. Only the file chain is looked at, and a first character that is blank counts as no
// command. Without a list there is nothing to protect and the result is 0.
int FListPcmdGuard(SessionContext* s, FList* fl, const char* word) {
    if (!fl || !fl->dirList) return 0;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        const char* p = EntryOf(n)->pending;
        if (p[0] && p[0] != ' ') {
            MsgShowF(s, "", "Can not execute primary command  '%s'  when line commands are pending.", word);
            return 1;
        }
    }
    return 0;
}

void FListNameWidthApply(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (fl->nameWidth < 12) fl->nameWidth = 12;
    // The column limit is applied last and wins over the minimum: with a column of 10, a width of
    // 8 becomes 12 and then 10.
    if (fl->nameWidth > fl->nameColWidth) fl->nameWidth = fl->nameColWidth;
    FListLayoutCompute(s);
    FListWindowsLayout(s);
}

void FListClose(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    // At level 0 the File List itself ends. Its task is popped before the memory goes, and fl must
    // not be used after that. Above level 0 the list stays and goes back by one level.
    if (fl->level <= 0) {
        TaskPop(s);
        FListDestroy(s, fl);
        return;
    }
    fl->levelText[0] = 0;
    if (fl->dirList) {
        for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
            for (DListNode* n = chain->head; n; n = n->next) {
                DirEntry* e = EntryOf(n);
                // Only entries hidden at the level being left come back. When level 2 ends, those
                // hidden at level 1 stay hidden.
                if (e->excluded && e->level == fl->level) e->excluded = 0, e->level = 0;
            }
    }
    FListCounts(fl);
    // Read with the level being left, so this has to come before the decrement. From level 32 on
    // there is no stored lock and the present one is kept.
    fl->locked = fl->level < 32 ? fl->lockedAt[fl->level] : fl->locked;
    fl->level--;
    FListNameWidthApply(s);
    FListRowsRefresh(s, fl, 1);
    FListStatusLine(s, fl);
}

// The view moved: short names, scroll bar and the windows (the column arrows) follow.
static void ViewSync(SessionContext* s, FList* fl) {
    FListRowsRefresh(s, fl, 1);
    FListVScrollSync(s);
    UiFListPanePlace(fl);
}

static void FocusCmdCaret(SessionContext* s) {
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    FListCaretPlace(s);
}

// The edition draws the list itself (FLV_*): 1 when it has, 0 when the shared steps keep its
// windows in step.
static int EditionDrew(SessionContext* s, FList* fl, int how) {
    if (!FListViewFormOf().redraw) return 0;
    FListViewRedraw(s, fl, how);
    return 1;
}

// Starts from the FList's own last index, page size and cursor row, which the hook may overwrite.
// Scroll code should take these values from the result and not from fl, or it would miss the
// edition's count.
static FListPageView PageOf(SessionContext* s, FList* fl) {
    FListPageView v = {fl->lastIndex, fl->rowsPerPage, fl->cursorRow};
    const FListViewForm& f = FListViewFormOf();
    if (f.pageOf) f.pageOf(s, fl, &v);
    return v;
}

static int ColumnsStyle(const FList* fl) { return FListViewFormOf().multiColumn && StyleM(fl); }

void FListTop(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    *FListTopIndex(fl) = 0;
    // An edition that draws for itself ends the command here, without the scroll bar and focus
    // steps below.
    if (EditionDrew(s, fl, FLV_MOVED)) return;
    ViewSync(s, fl);
    FListHScrollSync(s);
    FocusCmdCaret(s);
}

void FListBottom(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const FListViewForm& f = FListViewFormOf();
    const FListPageView v = PageOf(s, fl);
    const int lines = v.last + f.bottomRowsPast;
    int* top = FListTopIndex(fl);
    // The view moves only when the lines do not fit on one page. Indexes start at 0, so a last
    // index of 10 with 10 rows already needs a move.
    if (v.rows > 0 && lines >= v.rows) {
        // A multi-column page starts at a column; one column ends with the last line at the bottom.
        const int columns = ColumnsStyle(fl);
        // With a last index of 25, 10 rows and no extra lines, one column starts at 25 - 10 + 1 =
        // 16 and ends with entry 25. Several columns start at (25 / 10) * 10 = 20.
        const int to = columns ? (v.last / v.rows) * v.rows : lines - v.rows + 1;
        // A single column does not move back from a position already past that line unless
        // bottomMovesBack is set.
        if (columns || to > *top || f.bottomMovesBack) {
            *top = to;
            if (!EditionDrew(s, fl, FLV_MOVED)) ViewSync(s, fl);
        }
    }
    if (!f.redraw) FocusCmdCaret(s);
}

// A count of 0 or less means one row, and the count is cut to what lies above the view, so
// topIndex stops at 0.
void FListScrollUpRows(SessionContext* s, int rows) {
    FList* fl = FListCurrent(s);
    if (!fl || fl->topIndex <= 0) return;
    int k = rows <= 0 ? 1 : rows;
    if (k > fl->topIndex) k = fl->topIndex;
    fl->topIndex -= k;
    ViewSync(s, fl);
    if (fl->cursorRow > 0) {
        // The cursor row moves against the scroll so that the cursor stays on its entry: 3 rows up
        // turn row 4 into row 7. At the edge of the page it stops. Row 0 means the cursor is not
        // in the list.
        fl->cursorRow += k;
        if (fl->cursorRow > fl->rowsPerPage) fl->cursorRow = fl->rowsPerPage;
        UiFListPaneFocus(fl);
    }
}

void FListScrollDownRows(SessionContext* s, int rows) {
    FList* fl = FListCurrent(s);
    if (!fl || fl->topIndex >= fl->lastIndex) return;
    int k = rows <= 0 ? 1 : rows;
    // The last entry may become the top row but not pass it: from 20 with a last index of 22, a
    // scroll of 5 moves 2.
    if (fl->topIndex + k > fl->lastIndex) k = fl->lastIndex - fl->topIndex;
    fl->topIndex += k;
    ViewSync(s, fl);
    if (fl->cursorRow > 0) {
        fl->cursorRow -= k;
        if (fl->cursorRow < 1) fl->cursorRow = 1;
        UiFListPaneFocus(fl);
    }
}

void FListPageUp(SessionContext* s) {
    FList* fl = FListCurrent(s);
    // Lists of style M do not page this way; FListScrollLeft and FListScrollRight move them by
    // whole columns.
    if (!fl || StyleM(fl)) return;
    fl->topIndex -= fl->rowsPerPage;
    if (fl->topIndex < 0) fl->topIndex = 0;
    ViewSync(s, fl);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

void FListPageDown(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl || StyleM(fl)) return;
    // The page turns only if the next one has an entry. With a last index of 24 and 10 rows the
    // top goes 0, 10, 20 and stays there.
    if (fl->topIndex + fl->rowsPerPage <= fl->lastIndex) fl->topIndex += fl->rowsPerPage;
    ViewSync(s, fl);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

namespace {
enum ScrollAmount { AMOUNT_ROWS, AMOUNT_CSR, AMOUNT_HALF, AMOUNT_DATA, AMOUNT_PAGE, AMOUNT_MAX, AMOUNT_BAD };
}  // namespace

// The amount of DOWN or UP (upper case): a number of rows (into rows) or one of the words, by its
// first letter or whole (a one-letter word stands for its word).
static ScrollAmount AmountOf(const char* word, int byLetter, int* rows) {
    static const struct {
        const char* word;
        ScrollAmount amount;
    } kWords[] = {{"CSR", AMOUNT_CSR},   {"HALF", AMOUNT_HALF}, {"DATA", AMOUNT_DATA},
                  {"PAGE", AMOUNT_PAGE}, {"MAX", AMOUNT_MAX}};
    if (word[0] >= '0' && word[0] <= '9') {
        // By letter the first digit decides and "12X" scrolls 12 rows; otherwise one character
        // that is not a digit refuses the amount.
        if (!byLetter && strspn(word, "0123456789") != strlen(word)) return AMOUNT_BAD;
        // strtol stops at its limit on overflow, and the cap of 1000000 keeps later sums with
        // topIndex within an int.
        const long n = strtol(word, nullptr, 10);
        *rows = n > 1000000 ? 1000000 : static_cast<int>(n);
        return AMOUNT_ROWS;
    }
    // By letter "HELLO" counts as HALF. Otherwise just "H" or "HALF" is taken, and "HA" is
    // refused.
    for (const auto& w : kWords)
        if (word[0] == w.word[0] && (byLetter || !word[1] || !strcmp(word, w.word))) return w.amount;
    return AMOUNT_BAD;
}

// DOWN and UP: amounts CSR, HALF, DATA, PAGE, MAX or a number of rows.
static void VerticalScroll(SessionContext* s, const char* operand, int down) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const FListViewForm& f = FListViewFormOf();
    const FListPageView v = PageOf(s, fl);
    const int top = *FListTopIndex(fl);
    // Tested before the amount is read, so at the edge even an invalid amount gives the sound and
    // no message.
    if (f.edgeSounds && ((down && top == v.last) || (!down && top == 0))) {
        MsgSound(s);
        return;
    }
    // The amount as a refusal names it, and upper-cased.
    char amount[64] = "";
    // An empty operand falls back to the scroll option, and in the form with trimmed words an
    // empty option falls back to PAGE.
    const char* op = operand ? operand : "";
    if (f.amountByLetter) {
        StrCopyField(amount, *op ? op : VarGet(s, "ZFLIST.OPTION.VSCROLL"));
    } else {
        while (*op == ' ') ++op;
        char word[64];
        StrCopyField(word, op);
        for (char* e = word + strlen(word); e > word && e[-1] == ' ';) *--e = 0;
        // The sizes cut the text on purpose of the comparison: a number keeps 7 characters, a word
        // keeps 4, so "PAGEUP" is read as "PAGE".
        if (word[0] >= '0' && word[0] <= '9') snprintf(amount, 8, "%s", word);
        else if (word[0]) snprintf(amount, 5, "%s", word);
        else snprintf(amount, 8, "%s", *VarGet(s, "ZFLIST.OPTION.VSCROLL") ? VarGet(s, "ZFLIST.OPTION.VSCROLL") : "PAGE");
        StrUpper(amount);
    }
    char upper[64];
    StrCopyField(upper, amount);
    StrUpper(upper);
    auto scrollRows = [&](int n) {
        if (f.scrollRows) f.scrollRows(s, n, down);
        else if (down) FListScrollDownRows(s, n);
        else FListScrollUpRows(s, n);
    };
    auto page = [&]() {
        if (f.page) f.page(s, down);
        else if (down) FListPageDown(s);
        else FListPageUp(s);
    };
    int rows = 0, byCursor = 0;
    switch (AmountOf(upper, f.amountByLetter, &rows)) {
    case AMOUNT_BAD: FListViewSay(s, down ? f.downInvalid : f.upInvalid, amount); return;
    case AMOUNT_MAX:
        // Top and bottom do their own drawing and focus, so this case returns and skips the steps
        // after the switch.
        if (down) FListBottom(s);
        else FListTop(s);
        return;
    case AMOUNT_CSR:
        // The cursor's line becomes the first (DOWN) or last (UP) row; without one, a page.
        if (v.cursorRow <= (down && f.csrPagesOnFirst ? 1 : 0)) {
            page();
        } else {
            // With 20 rows and the cursor on row 5, DOWN scrolls 4 to bring that line to row 1 and
            // UP scrolls 15 to bring it to row 20.
            scrollRows(down ? v.cursorRow - 1 : v.rows - v.cursorRow);
            byCursor = 1;
        }
        break;
    case AMOUNT_HALF: scrollRows(v.rows / 2); break;
    // One row less than a page, so one line of the old view stays visible.
    case AMOUNT_DATA: scrollRows(v.rows - 1); break;
    case AMOUNT_PAGE: page(); break;
    case AMOUNT_ROWS: scrollRows(rows); break;
    }
    // The shared form needs its caret put back after any scroll. A self-drawing edition is told
    // only about a scroll by the cursor.
    if (!f.redraw) FListCaretPlace(s);
    else if (byCursor) FListViewRedraw(s, fl, FLV_CSR);
}

void FListDown(SessionContext* s, const char* operand) { VerticalScroll(s, operand, 1); }
void FListUp(SessionContext* s, const char* operand) { VerticalScroll(s, operand, 0); }

void FListScrollLeft(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (StyleM(fl)) {
        FListSelectClear(fl);
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        const int pitch = FListPitch(fl);
        if (fl->hOffset > 0) {
            fl->hOffset -= pitch;
            if (fl->hOffset < 0) fl->hOffset = 0;
            // The top entry is derived from the offset: at 300 with a pitch of 100 and 20 rows,
            // the offset becomes 200 and the top (200 / 100) * 20 = 40.
            fl->topIndex = (fl->hOffset / pitch) * fl->rowsPerPage;
        } else if (fl->topIndex > 0) {
            fl->topIndex -= fl->rowsPerPage;
            if (fl->topIndex < 0) fl->topIndex = 0;
        }
    } else {
        fl->hOffset -= 8;
        if (fl->hOffset < 0) fl->hOffset = 0;
    }
    ViewSync(s, fl);
    FListHScrollSync(s);
}

void FListScrollRight(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (StyleM(fl)) {
        FListSelectClear(fl);
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        const int pitch = FListPitch(fl);
        int offset = fl->hOffset + pitch;
        int top = (offset / pitch) * fl->rowsPerPage;
        // A column is entered only if it holds an entry. With 20 rows and a last index of 45, the
        // third column starts at 40 and is reached; a fourth would start at 60 and the view stays.
        if (top <= fl->lastIndex) {
            fl->hOffset = offset;
            fl->topIndex = top;
        }
    } else {
        fl->hOffset += 8;
    }
    ViewSync(s, fl);
    FListHScrollSync(s);
}

static void HorizontalScroll(SessionContext* s, const char* operand, int right) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    long n = operand ? strtol(operand, nullptr, 10) : 0;
    // No operand, a word that is not a number, 0 and negative numbers all become the single step
    // of the plain scroll.
    if (n < 1) {
        if (right) FListScrollRight(s);
        else FListScrollLeft(s);
        return;
    }
    // The cap is applied before the cast, so a very large number cannot turn into a wrong int.
    if (right) fl->hOffset += static_cast<int>(n > 100000 ? 100000 : n);
    else fl->hOffset = fl->hOffset - n < 0 ? 0 : fl->hOffset - static_cast<int>(n);
    FListRowsRefresh(s, fl, 1);
    FListHScrollSync(s);
}

void FListLeft(SessionContext* s, const char* operand) { HorizontalScroll(s, operand, 0); }
void FListRight(SessionContext* s, const char* operand) { HorizontalScroll(s, operand, 1); }

void FListSelectClear(FList* fl) {
    if (!fl || !fl->dirList) return;
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next) EntryOf(n)->selected = 0;
}

// ---------------------------------------------------------------------------------------------
// LOCATE

namespace {
// The two results are kept apart so that FListLocate can prefer a prefix hit among the files to a
// merely close directory.
struct LocateResult {
    DirEntry* entry = nullptr;         // found by prefix
    DirEntry* closestEntry = nullptr;  // the closest entry
};
}  // namespace

// The first shown entry whose key begins with target ends the search; until then the closest one
// is tracked. The target must come in upper case and not empty, as an empty one would match the
// first entry.
static LocateResult LocateIn(DList* chain, const char* target, int byExt) {
    LocateResult r;
    int best = 0;
    for (DListNode* n = chain->head; n; n = n->next) {
        DirEntry* e = EntryOf(n);
        if (e->excluded) continue;
        char key[256];
        StrCopyField(key, byExt ? e->ext : e->name);
        StrUpper(key);
        size_t p = 0;
        while (target[p] && key[p] == target[p]) ++p;
        if (!target[p]) {
            r.entry = e;
            return r;
        }
        // An entry competes only if it shares at least the first character. For "REPS", "README"
        // gets best 2 because 'A' is not above 'P'; "REPORT" then wins with 3 because 'O' is not
        // above 'S'; "RESULT" shares two characters and no longer counts.
        for (size_t m = 1; m <= p; ++m) {
            unsigned char next = static_cast<unsigned char>(key[m]);
            if (!r.closestEntry || (static_cast<int>(m) >= best && next <= static_cast<unsigned char>(target[m]))) {
                r.closestEntry = e;
                best = static_cast<int>(m);
            }
        }
    }
    return r;
}

// Takes one name and optional switches in any order. The old selection is dropped first, so it is
// lost even when the operand is then refused.
void FListLocate(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    FListSelectClear(fl);
    const char* op = operand ? operand : "";
    while (*op == ' ') ++op;
    if (!*op) {
        MsgShow(s, "", "LOCATE requires at least one parameter:\n\nP1 = file-name (or prefix)");
        return;
    }
    int dirsShown = 0, filesShown = 0;
    if (fl->dirList) {
        if (fl->showDirs)
            for (DListNode* n = fl->dirList->dirs.head; n; n = n->next) dirsShown += !EntryOf(n)->excluded;
        if (fl->showFiles)
            for (DListNode* n = fl->dirList->files.head; n; n = n->next) filesShown += !EntryOf(n)->excluded;
    }
    // A kind takes part only if it is shown and has an entry not excluded. The switches can take a
    // kind out but not bring a hidden one in.
    int searchDirs = dirsShown > 0, searchFiles = filesShown > 0, byExt = 0;
    char up[1024];
    StrCopyField(up, op);
    StrUpper(up);
    char target[256] = "";
    int words = 0;
    for (char* p = up; *p;) {
        while (*p == ' ') ++p;
        if (!*p) break;
        char word[256];
        size_t n;
        // Quotes keep a name with blanks as one word. When the closing quote is missing, the rest
        // of the operand is the word.
        if (*p == '"' || *p == '\'') {
            char q = *p++;
            char* end = strchr(p, q);
            n = end ? static_cast<size_t>(end - p) : strlen(p);
            snprintf(word, sizeof word, "%.*s", static_cast<int>(n), p);
            p += n + (end ? 1 : 0);
        } else {
            n = strcspn(p, " ");
            snprintf(word, sizeof word, "%.*s", static_cast<int>(n), p);
            p += n;
        }
        // Only the letter after the slash counts, so /D and /DIR are the same, and an unknown
        // switch is ignored.
        if (word[0] == '/') {
            if (word[1] == 'D') searchFiles = 0;
            else if (word[1] == 'F') searchDirs = 0;
            else if (word[1] == 'E') byExt = 1;
            continue;
        }
        if (++words > 1) {
            MsgShow(s, "", "LOCATE only allowed to specify one filename.\n\nIf filename has blanks, put in quotes.");
            return;
        }
        StrCopyField(target, word);
    }
    LocateResult d, f;
    if (searchDirs && fl->dirList) {
        // Switches without a name, such as /FILE alone, go to the first shown entry of the kind.
        if (!target[0]) {
            for (DListNode* n = fl->dirList->dirs.head; n && !d.entry; n = n->next)
                if (!EntryOf(n)->excluded) d.entry = EntryOf(n);
        } else {
            d = LocateIn(&fl->dirList->dirs, target, byExt);
        }
    }
    // Files are searched only when no directory began with the name; a close directory does not
    // stop the search.
    if (searchFiles && fl->dirList && !d.entry) {
        if (!target[0]) {
            for (DListNode* n = fl->dirList->files.head; n && !f.entry; n = n->next)
                if (!EntryOf(n)->excluded) f.entry = EntryOf(n);
        } else {
            f = LocateIn(&fl->dirList->files, target, byExt);
        }
    }
    // Order of preference: a directory by prefix, a file by prefix, the closest directory, the
    // closest file.
    DirEntry* hit = d.entry ? d.entry : f.entry ? f.entry : d.closestEntry ? d.closestEntry : f.closestEntry;
    if (!hit) {
        MsgShowF(s, "PCMDFLIST36", "Target name starting with '%s' not found.", target);
        return;
    }
    if (!d.entry && !f.entry) MsgShowF(s, "PCMDFLIST35", "Target not found, positioned to closest entry:  %s", hit->name);
    const int columns = ColumnsStyle(fl);
    if (columns) hit->selected = 1;
    if (columns && fl->rowsPerPage > 0) {
        // A multi-column page starts at a column boundary.
        fl->topIndex = 0;
        // In columns the position lies in hOffset: shown index 47 with 20 rows and a pitch of 100
        // gives (47 / 20) * 100 = 200.
        fl->hOffset = (FListShownIndex(fl, hit) / fl->rowsPerPage) * FListPitch(fl);
    } else {
        FListTopSet(fl, hit);  // the first row shown, in the edition's count
    }
    ViewSync(s, fl);
    if (!columns) {
        FocusCmdCaret(s);
    } else {
        // The selection was cleared at the start, so the first selected entry is the one just
        // found.
        DirEntry* sel = FListFirstSelected(fl);
        if (sel) FListEntryCursor(fl, sel, &fl->cursorRow, &fl->cursorCol);
        UiFListPaneFocus(fl);
    }
}

// ---------------------------------------------------------------------------------------------
// SELECT, SHOW, RESET, REFRESH, PARENT, HELP, ATTRIBUTES

void FListSelect(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const FListViewForm& f = FListViewFormOf();
    const char* op = operand ? operand : "";
    while (*op == ' ') ++op;
    if (*op) {
        char cmd[1100];
        // With an operand this becomes a primary command made of the list's mode word and the
        // operand, and no entry is touched.
        snprintf(cmd, sizeof cmd, "%s %s", FListModeWord(fl), op);
        CallPcmdExecute(s, cmd);
        return;
    }
    DirEntry* first = f.selectFromListTop ? FListShownNext(fl, nullptr) : FListEntryAtRow(fl, 1, 1);
    DirEntry* e = nullptr;
    if (ColumnsStyle(fl))
        for (DirEntry* x = first; x && !e; x = FListShownNext(fl, x))
            if (x->selected) e = x;
    // The selection is used up, so a repeated SELECT goes on to the next selected entry.
    if (e) e->selected = 0;
    else e = first;
    if (!e) return;
    if (f.lcmdEnter) return f.lcmdEnter(s, fl, e, "S");
    // Without the hook, S is entered as if typed on the entry's line: first the text, then the
    // note that it is pending, then the run that carries it out.
    StrCopyField(e->pending, "S");
    FListLcmdPendingSet(fl, e);
    FListLcmdsRun(s);
}

// For changes to the columns or to the set of entries. Widths, layout and counts are worked out
// first, and the windows, rows and scroll bar are then fitted to them.
static void Relayout(SessionContext* s, FList* fl) {
    FListNameWidthSet(s, fl);
    FListLayoutCompute(s);
    FListCounts(fl);
    FListWindowsLayout(s);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    FListRowsRefresh(s, fl, 1);
    FListVScrollSync(s);
    FListStatusLine(s, fl);
}

// The caller must have checked that dirList exists. Showing a kind again clears excluded on all
// its entries, so files hidden by EXTYPE come back as well.
static void ShowChain(FList* fl, int dirs) {
    int* flag = dirs ? &fl->showDirs : &fl->showFiles;
    *flag = !*flag;
    fl->topIndex = 0;
    DList* chain = dirs ? &fl->dirList->dirs : &fl->dirList->files;
    for (DListNode* n = chain->head; n; n = n->next) EntryOf(n)->excluded = !*flag;
}

void FListShow(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    char word[16] = "";
    const char* op = operand ? operand : "";
    while (*op == ' ') ++op;
    snprintf(word, sizeof word, "%.15s", op);
    for (char* e = word + strlen(word); e > word && e[-1] == ' ';) *--e = 0;
    StrUpper(word);
    if (!word[0]) {
        MsgShow(s, "", "SHOW, requires one parameter:\n\nP1 = [ FILES | DIRS | SIZE | DATE | ATTR | ACTION ]");
        return;
    }
    if (!strcmp(word, "DIRS") || !strcmp(word, "FILES")) {
        const int dirs = word[0] == 'D';
        const DList* chain = !fl->dirList ? nullptr : dirs ? &fl->dirList->dirs : &fl->dirList->files;
        if (!chain || !chain->head) {
            MsgShow(s, "PCMDFLIST272", dirs ? "No DIRS in this File List." : "No FILES in this File List.");
            return;
        }
        // One kind stays shown.
        if (dirs ? (fl->showDirs && !fl->showFiles) : (fl->showFiles && !fl->showDirs)) {
            MsgShow(s, "", dirs ? "SHOW:  Not allowed to dismiss DIRS when FILES are not showing."
                                : "Not allowed to dismiss FILES when DIRS are not showing.");
            return;
        }
        ShowChain(fl, dirs);
    } else if (!strcmp(word, "SIZE")) {
        fl->showSize = !fl->showSize;
    } else if (!strcmp(word, "DATE")) {
        fl->showDate = !fl->showDate;
    } else if (!strcmp(word, "ATTR")) {
        fl->showAttr = !fl->showAttr;
    } else if (!strcmp(word, "ACTION")) {
        fl->showAction = !fl->showAction;
    } else {
        MsgShowF(s, "", "SHOW, invalid parameter:\n\n%s", op);
        return;
    }
    Relayout(s, fl);
}

void FListReset(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const char* op = operand ? operand : "";
    while (*op == ' ') ++op;
    int cleared = 0;
    if (fl->dirList) {
        for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
            for (DListNode* n = chain->head; n; n = n->next) {
                DirEntry* e = EntryOf(n);
                // X has to be a word of its own: the end of the text or a blank may follow, but
                // "XY" is a plain RESET.
                if ((op[0] == 'X' || op[0] == 'x') && op[1] <= ' ' && e->excluded) {
                    // Entries of a hidden kind stay hidden.
                    if ((e->isDir && fl->showDirs) || (!e->isDir && fl->showFiles)) e->excluded = 0, cleared = 1;
                }
                e->pending[0] = 0;
            }
    }
    FListPendingClear(fl);
    FListSelectClear(fl);
    FListRowsRefresh(s, fl, 1);
    // Entries that came back change the count and the positions, so the view restarts at the top
    // and the rows are drawn again.
    if (cleared) {
        FListCounts(fl);
        fl->topIndex = 0;
        FListVScrollSync(s);
        FListRowsRefresh(s, fl, 1);
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    }
    FListStatusLine(s, fl);
}

void FListSortByFields(SessionContext* s, FList* fl) {
    if (!fl->dirList) return;
    char text[40];
    snprintf(text, sizeof text, "%s %s", fl->sort, fl->sortAd);
    // If the stored key and direction are refused, the list is sorted with an empty operand
    // instead.
    if (DirListSort(s, fl->dirList, text) != 0) DirListSort(s, fl->dirList, "");
}

void FListSort(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    // Refused while line commands are pending.
    if (!fl || FListPcmdGuard(s, fl, "SORT")) return;
    if (!operand) operand = "";
    const FListViewForm& f = FListViewFormOf();
    // A refused sort leaves the order and the view as they were.
    const int sorted = (f.sort ? f.sort : DirListSort)(s, fl->dirList, operand) == 0;
    if (sorted && f.sortHeader && operand[0]) {
        // The header shows the key in its own form; the last key word given counts.
        static const char* const kForms[] = {"Name", "Ext", "Size", "Date", "Attr", "Action", "Path"};
        const char* form = nullptr;
        for (const char* p = operand; *p;) {
            while (*p == ' ') ++p;
            const char* w = p;
            while (*p && *p != ' ') ++p;
            for (const char* k : kForms) {
                size_t n = strlen(k);
                // A word counts when it begins with one of the forms, without case, so "EXTENSION"
                // gives "Ext".
                if (static_cast<size_t>(p - w) >= n && _strnicmp(w, k, n) == 0) form = k;
            }
        }
        if (form) {
            VarPut(s, "ZFLIST.SORT", form);
            StrCopyField(fl->sort, form);
        }
        // The direction shown beside it follows the sort just made.
        if (fl->dirList) StrCopyField(fl->sortAd, fl->dirList->sortDir);
        FListComboFill(s, fl, "Sort", fl->sort);
        FListComboFill(s, fl, "SortAD", fl->sortAd);
    }
    if (sorted) *FListTopIndex(fl) = 0;
    if (!EditionDrew(s, fl, FLV_RESORTED)) Relayout(s, fl);
}

void FListRefresh(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    // After a failed build refreshNeeded and the pending locate are left as they are, so a later
    // refresh still finds both.
    if (FListBuild(s) != 0) return;
    fl->popupWord[0] = 0;
    fl->frameRepaint = 0;
    fl->topIndex = 0;
    fl->refreshNeeded = 0;
    // The order must be final before the layout and the locate, because the locate turns an entry
    // into a position.
    FListSortByFields(s, fl);
    Relayout(s, fl);
    char pend[300];
    StrCopyField(pend, VarGet(s, "ZFLIST.PEND.LOCATE"));
    if (pend[0]) {
        // Emptied before the locate runs, so the request is used once and a later refresh does not
        // repeat it.
        VarPut(s, "ZFLIST.PEND.LOCATE", "");
        FListLocate(s, pend);
    }
}

// An empty result tells the caller that there is no parent and that the message was already shown.
// The result buffer must hold VYN_PATH_MAX characters.
void FListParentPath(SessionContext* s, const char* path, char* result) {
    char p[VYN_PATH_MAX];
    StrCopyField(p, path);
    size_t n = strlen(p);
    result[0] = 0;
    if (!n || PathIsRoot(p, p + n - 1)) {
        MsgShow(s, "PCMDFLIST280", "Already at root directory.");
        return;
    }
    // Of two backslashes at the end just one is removed, so "C:\a\\" gives "C:\a\" and not the
    // folder above it.
    if (n >= 2 && p[n - 1] == '\\' && p[n - 2] == '\\') {
        p[n - 1] = 0;
        StrCopyField(result, VYN_PATH_MAX, p);
        return;
    }
    if (p[n - 1] == '\\') p[--n] = 0;
    char* cut = strrchr(p, '\\');
    if (!cut) {
        MsgShow(s, "PCMDFLIST280", "Already at root directory.");
        return;
    }
    // The cut keeps the backslash: "C:\a\b\" gives "C:\a\", and "C:\a" gives the root "C:\".
    cut[1] = 0;
    StrCopyField(result, VYN_PATH_MAX, p);
}

void FListParent(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const FListViewForm& f = FListViewFormOf();
    FListViewRedraw(s, fl, FLV_LEAVING);
    if (f.parentGuarded && FListPcmdGuard(s, fl, "PARENT")) return;
    if (f.parentRecursive.text && strcmp(fl->recurs, "TRUE") == 0) return FListViewSay(s, f.parentRecursive);
    if (f.parentMultiPath.text && fl->paths.head && fl->paths.head->next) return FListViewSay(s, f.parentMultiPath);
    // A list without a single path of its own starts from the first folder of its path list.
    const char* from = fl->path[0] ? fl->path : (fl->paths.head ? fl->paths.head->path : "");
    char parent[VYN_PATH_MAX];
    FListParentPath(s, from, parent);
    if (!parent[0]) return;
    if (!f.parentSlashKept) {
        // A parent two levels below a root loses its trailing backslash; a root keeps it.
        size_t n = strlen(parent);
        int slashes = 0;
        for (const char* c = parent; *c; ++c) slashes += *c == '\\';
        // "C:\a\" has two backslashes and becomes "C:\a". "C:\" has one and keeps it, because "C:"
        // alone means the current directory of that drive.
        if (slashes > 1 && parent[n - 1] == '\\') parent[n - 1] = 0;
    }
    if (f.parentOpen) f.parentOpen(s, fl, parent);
    else FListReplace(s, fl, parent);
}

void FListHelp(SessionContext* s, const char* operand) {
    const char* op = operand ? operand : "";
    while (*op == ' ') ++op;
    const FListViewForm& f = FListViewFormOf();
    if (*op) CallHelpCmd(s, op);
    else if (f.help) f.help(s);
    else CallPcmdExecute(s, "DIALOG FLISTHELP");
}

void FListAttributes(SessionContext* s) {
    FList* fl = FListCurrent(s);
    // The dialog is not opened while line commands are pending.
    if (!fl || FListPcmdGuard(s, fl, "ATTRIBUTES")) return;
    CallPcmdExecute(s, "DIALOG ATTRIBUTES");
}

void FListShowAll(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    *FListTopIndex(fl) = 0;
    // Only directories are made visible here; excluded files keep their flag.
    if (fl->dirList)
        for (DListNode* n = fl->dirList->dirs.head; n; n = n->next) EntryOf(n)->excluded = 0;
    if (EditionDrew(s, fl, FLV_CHANGED)) return;
    FListCounts(fl);
    FListRowsRefresh(s, fl, 1);
    FListWindowsLayout(s);
    FListVScrollSync(s);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

// FILELIST RESIZE: the list laid out again for the window as it is now.
static void FListResize(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    FListLayoutCompute(s);
    FListRowsRefresh(s, fl, 1);
    FListWindowsLayout(s);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    FListRepaintAll(s);
}

void FListGeneralCmd(SessionContext* s, const char* operand) {
    // Handlers take just the session. The null pair marks the end of the table, so a new word goes
    // before it.
    static const FListWord kWords[] = {
        {"NEW", FListLaunch}, {"OPEN", FListLcmdsRun}, {"SHOW", FListShowAll}, {"RESIZE", FListResize}, {nullptr, nullptr},
    };
    FListWordRun(s, operand, kWords, MsgShow);
}
