// The visible form of a File List: layout, counts, short names, caption, status line, scroll
// positions, entry cells and row texts.
#include "filelist/flistlayout.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/calls.h"
#include "core/colorsel.h"
#include "core/datetime.h"
#include "core/memory.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/paint.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flisttask.h"

// Turns the directories and files of a list into what the File List pane shows: row and cell
// positions, row texts, colours, status line and scroll percentages. The layout step fits
// nameWidth to the shown names and derives rowsPerPage; together with topIndex and hOffset these
// map screen cells to entries and back. FListCounts has to run after the list, its exclusions or
// its shown kinds change, because the status line, the scroll positions and the colour of blank
// cells read the totals it stores. Painting goes from FListPaintCellGet through FListRowText to
// FListColumnsText. List nodes are cast straight to DirEntry, so the link must stay at the start
// of that struct.
static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }
static int StyleM(const FList* fl) { return fl->style[0] == 'M'; }

// Sets nameColWidth, the upper limit that NameWidthFit later applies to nameWidth. A positive
// number in the option wins, capped at 255; a value that does not begin with a digit selects the
// automatic width.
void FListNameWidthSet(SessionContext* s, FList* fl) {
    const char* v = VarGet(s, "ZFLIST.OPTION.MAXNAMELEN");
    if (v[0] >= '0' && v[0] <= '9') {
        long n = strtol(v, nullptr, 10);
        if (n > 0) fl->nameColWidth = n > 255 ? 255 : static_cast<int32_t>(n);
    } else {
        fl->nameColWidth = 0;
    }
    // The automatic width is what the frame leaves beside the fixed parts. With widthChars 100,
    // style S gives 100 - 5 - 5 = 90, and style M without highViz gives 100 - 6 - 5 = 89.
    if (fl->nameColWidth == 0) {
        int w = fl->widthChars;
        if (StyleM(fl)) w -= fl->highViz ? 10 : 6;
        w -= 5;
        if (fl->style[0] == 'S') w -= 5;
        fl->nameColWidth = w;
    }
    // A very narrow frame could make the automatic width tiny or negative, so 12 is the floor for
    // both sources.
    if (fl->nameColWidth < 12) fl->nameColWidth = 12;
}

// Fits nameWidth to the longest shown name, between 14 and nameColWidth. With a limit of 30, a
// longest name of 40 gives 30 and one of 8 gives 14; an empty list also gives 14.
static void NameWidthFit(FList* fl) {
    const FListWidest widest = FListWidestOf(fl);
    fl->longestDirName = widest.dir;
    fl->longestFileName = widest.file;
    int w = fl->longestDirName > fl->longestFileName ? fl->longestDirName : fl->longestFileName;
    if (w > fl->nameColWidth) w = fl->nameColWidth;
    // The floor comes after the limit, so a nameColWidth of 12 or 13 still yields 14. This also
    // keeps FListPitch at 16 or more, and other methods divide by it.
    if (w < 14) w = 14;
    fl->nameWidth = w;
}

void FListNameWidthFit(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (fl) NameWidthFit(fl);
}

// With textHeight 16 a header row takes 24 pixels, so a frame of 600 leaves 600 - 72 - 7 = 521;
// outside style M, with charWidth 8 and no highViz, the scroll bar takes 17 more, leaving 504. A
// small frame can give a negative height, which FListLayoutOf turns into zero rows.
int FListPaneHeight(SessionContext* s, const FList* fl) {
    const int ch = s->textHeight, bh = ch + 8;
    int hL = fl->frameHeight - 3 * bh - 7;
    if (!StyleM(fl)) hL -= (fl->highViz ? 4 : 2) * s->charWidth + 1;  // the horizontal scroll bar
    return hL;
}

void FListLayoutOf(SessionContext* s, FList* fl) {
    NameWidthFit(fl);
    const int rowH = FListRowHeight(s, fl);
    // Partly visible rows are not counted: a pane of 504 pixels with rows of 18 gives 503 / 18 =
    // 27.
    int rows = rowH > 0 ? (FListPaneHeight(s, fl) - 1) / rowH : 0;
    if (rows > 200) rows = 200;
    if (rows < 0) rows = 0;
    fl->rowsPerPage = rows;
}

void FListLayoutCompute(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (fl) FListLayoutOf(s, fl);
}

void FListWindowsLayout(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    UiFListPanePlace(fl);
    FListTitleText(s);
}

// Steps through the shown entries; a null e asks for the first one. An excluded e is a valid
// start, since the step only follows its links, and Exclude in the line-command code relies on
// that.
DirEntry* FListShownNext(FList* fl, DirEntry* e) {
    if (!fl->dirList) return nullptr;
    DListNode* n = e ? e->link.next : nullptr;
    int inDirs = e ? e->isDir : 1;
    // With directories switched off n stays null, so the loop below finds nothing in its first
    // pass and moves on to the files.
    if (!e) n = fl->showDirs ? fl->dirList->dirs.head : nullptr;
    for (;;) {
        for (; n; n = n->next)
            if (!EntryOf(n)->excluded) return EntryOf(n);
        // Leaving the directory chain continues at the head of the file chain once; clearing
        // inDirs makes the end of the files the end of the walk.
        if (!inDirs || !fl->showFiles) return nullptr;
        inDirs = 0;
        n = fl->dirList->files.head;
    }
}

// The mirror of FListShownNext, except that a null e gives null instead of the last entry. From
// the first shown file it crosses to the last shown directory.
DirEntry* FListShownPrev(FList* fl, DirEntry* e) {
    if (!fl->dirList || !e) return nullptr;
    for (DListNode* n = e->link.prev; n; n = n->prev)
        if (!EntryOf(n)->excluded) return EntryOf(n);
    if (e->isDir || !fl->showDirs) return nullptr;
    for (DListNode* n = fl->dirList->dirs.tail; n; n = n->prev)
        if (!EntryOf(n)->excluded) return EntryOf(n);
    return nullptr;
}

// Walks from the first entry on each call, so the cost grows with the index; an index past the end
// gives null, unlike FListEntryAtRow, which falls back to the last entry.
DirEntry* FListShownAt(FList* fl, int index) {
    if (index < 0) return nullptr;
    DirEntry* e = FListShownNext(fl, nullptr);
    for (int i = 0; e && i < index; ++i) e = FListShownNext(fl, e);
    return e;
}

DirEntry* FListEntryOfPath(SessionContext* s, FList* fl, const char* path) {
    if (!fl || !path) return nullptr;
    const size_t length = strlen(path);
    for (DirEntry* e = FListShownNext(fl, nullptr); e; e = FListShownNext(fl, e)) {
        const size_t dir = e->path ? strlen(e->path) : 0;
        if (dir + strlen(e->name) == length && _strnicmp(path, e->path, dir) == 0 && _stricmp(path + dir, e->name) == 0)
            return e;
    }
    return nullptr;
}

DirEntry* FListEntryMark(SessionContext* s, FList* fl, const char* path, int action) {
    DirEntry* e = FListEntryOfPath(s, fl, path);
    if (!e) return nullptr;
    e->action = action;
    fl->actionRefresh = 1;
    return e;
}

int FListEntryRow(SessionContext* s, DirEntry* entry) {
    FList* fl = FListCurrent(s);
    if (!fl || !entry) return 0;
    int index = 0;
    for (DirEntry* e = FListShownNext(fl, nullptr); e; e = FListShownNext(fl, e), ++index)
        if (e == entry) return index;
    return 0;
}

// An entry that already has a short name keeps it here, so after nameWidth changes the old ones
// must go through FListShortNamesDrop before this makes new ones.
int FListRowsRefresh(SessionContext* s, FList* fl, int repaint) {
    if (!fl || !fl->dirList) return 0;
    int visited = 0;
    DirEntry* e = FListShownAt(fl, fl->topIndex);
    for (; e && visited < fl->rowsPerPage; e = FListShownNext(fl, e), ++visited) {
        DirEntryShortNameSet(e, fl->nameWidth);
    }
    if (repaint && fl == FListCurrent(s)) UiFListRepaint(fl);
    return visited;
}

void FListRepaintAll(SessionContext* s) { UiFListRepaint(FListCurrent(s)); }

void FListCounts(FList* fl) {
    fl->bytesOverflow = 0;
    fl->shownDirs = fl->shownFiles = 0;
    uint32_t total = 0;
    if (fl->dirList) {
        if (fl->showDirs)
            for (DListNode* n = fl->dirList->dirs.head; n; n = n->next)
                if (!EntryOf(n)->excluded) fl->shownDirs++;
        if (fl->showFiles)
            for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
                DirEntry* e = EntryOf(n);
                if (e->excluded) continue;
                fl->shownFiles++;
                // The sum is formed in 64 bits because 2,000,000,000 + 3,000,000,000 would wrap in
                // 32. A file that would pass the limit is left out of the total while later,
                // smaller ones may still be added, so shownBytes is no real sum once bytesOverflow
                // is set.
                if (static_cast<uint64_t>(total) + e->size > 2147000000u) fl->bytesOverflow = 1;
                else total += e->size;
            }
    }
    fl->shownBytes = total;
    // An empty list and a list of one entry both give 0, so lastIndex alone can't tell whether
    // anything is shown.
    fl->lastIndex = fl->shownDirs + fl->shownFiles > 0 ? fl->shownDirs + fl->shownFiles - 1 : 0;
}

// Adds one formatted piece at the end of out and cuts it to the space left; out must already be a
// terminated string.
static void Append(char* out, int size, const char* format, const char* text) {
    size_t n = strlen(out);
    if (n + 1 < static_cast<size_t>(size)) snprintf(out + n, static_cast<size_t>(size) - n, format, text);
}

// Reads the totals of FListCounts without refreshing them. Text that does not fit in size is cut
// at the end.
void FListStatusText(SessionContext* s, FList* fl, char* out, int size) {
    out[0] = 0;
    Append(out, size, "%s", " ");
    char num[32];
    if (fl->style[0] == 'S' && fl->shownFiles > 0) {
        // Before the cursor has a row, row 1 stands in. With 3 directories, topIndex 0 and the
        // cursor on row 5, the entry has index 4 and the text reads AtFile 2, because the loop
        // counts shown files only.
        DirEntry* e = FListEntryAtRow(fl, fl->cursorRow > 0 ? fl->cursorRow : 1, 1);
        if (e && !e->isDir) {
            int k = 0;
            for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
                if (!EntryOf(n)->excluded) ++k;
                if (EntryOf(n) == e) break;
            }
            snprintf(num, sizeof num, "AtFile %d", k);
            Append(out, size, "%s  ", num);
        }
    }
    if (fl->shownDirs == 0 && fl->shownFiles == 0) {
        Append(out, size, "%s", "0 matching ");
        Append(out, size, "%s  ", fl->showDirs && fl->showFiles ? "dirs+files" : fl->showDirs ? "dirs" : fl->showFiles ? "files" : "");
    } else {
        if (fl->shownDirs > 0) {
            NumFormatThousands(num, static_cast<uint32_t>(fl->shownDirs));
            Append(out, size, "Dirs(%s)  ", num);
        }
        if (fl->shownFiles > 0) {
            NumFormatThousands(num, static_cast<uint32_t>(fl->shownFiles));
            Append(out, size, "Files(%s)  ", num);
            if (fl->shownBytes != 0) {
                if (fl->bytesOverflow) StrCopyField(num, "Overflow");
                else NumFormatThousands(num, fl->shownBytes);
                Append(out, size, "Bytes(%s)  ", num);
            }
        }
    }
    if (fl->locked) Append(out, size, "%s  ", "Lock(ON)");
    if (strcmp(fl->recurs, "TRUE") == 0) Append(out, size, "%s  ", "Recurs(ON)");
    if (VarIsTrue(s, "ZSCROLLBTN") && fl->style[0] == 'S') Append(out, size, "Scroll(%s)  ", VarGet(s, "ZFLIST.OPTION.VSCROLL"));
    snprintf(num, sizeof num, "ID(%d)", fl->number);
    Append(out, size, "%s  ", num);
}

void FListStatusLine(SessionContext* s, FList* fl) {
    if (!fl) return;
    char text[512];
    FListStatusText(s, fl, text, sizeof text);
    // While noTaskActivation is set, the status bar keeps its present text.
    if (s->noTaskActivation) return;
    UiStatusTextSet(s, text);
}

// The position is a percentage: topIndex 50 with lastIndex 200 gives 25. The first two and the
// last two indexes snap to 0 and 100, and those two tests also keep a lastIndex of zero away from
// the division.
void FListVScrollSync(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl || fl->style[0] == 'M') return;
    int pos;
    if (fl->topIndex < 2) pos = 0;
    else if (fl->topIndex >= fl->lastIndex - 1) pos = 100;
    else pos = fl->topIndex * 100 / fl->lastIndex;
    UiFListPositionShow(fl, pos, -1);
}

void FListHScrollSync(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl || fl->style[0] == 'M' || !fl->dirList) return;
    int pos;
    if (fl->hOffset == 0) pos = 0;
    else {
        // The range is the scrollable width in characters: widthChars 100 and nameWidth 30 leave
        // 61, so hOffset 20 gives 32 percent. A frame too narrow for any range shows 100 as soon
        // as hOffset is not zero.
        int range = fl->widthChars - fl->nameWidth - 9;
        pos = (range > 0 && fl->hOffset < range) ? fl->hOffset * 100 / range : 100;
    }
    UiFListPositionShow(fl, -1, pos);
}

// ---------------------------------------------------------------------------------------------
// Screen cells

int FListPitch(const FList* fl) { return fl->nameWidth + 2; }

int FListRowHeight(SessionContext* s, const FList* fl) {
    return fl->highViz ? 2 * s->textHeight : s->textHeight + fl->rowGap;
}

int FListTopMargin(SessionContext* s, const FList* fl) {
    return fl->highViz ? FListRowHeight(s, fl) / 2 : fl->rowGap;
}

// Gives the last shown entry when the cell lies past the end, and null only when nothing is shown.
// Callers that need to know whether a cell is really filled should not rely on it.
DirEntry* FListEntryAtRow(FList* fl, int row, int column) {
    int index;
    if (!StyleM(fl)) index = fl->topIndex + row - 1;
    else index = row - 1 + ((fl->hOffset + column) / FListPitch(fl)) * fl->rowsPerPage;
    DirEntry* last = nullptr;
    int i = 0;
    for (DirEntry* e = FListShownNext(fl, nullptr); e; e = FListShownNext(fl, e), ++i) {
        if (i == index) return e;
        last = e;
    }
    return last;
}

// Gives the cell of an entry by counting from the one at row 1, column 1. Both results stay 0 when
// the pane has no rows or the entry is hidden or lies before that first cell.
void FListEntryCursor(FList* fl, DirEntry* entry, int* row, int* column) {
    *row = *column = 0;
    DirEntry* e = FListEntryAtRow(fl, 1, 1);
    if (!e || fl->rowsPerPage <= 0) return;
    // The count is 1-based, so a multiple of rowsPerPage means the bottom row. With 20 rows and a
    // pitch of 16, entry 45 lands on row 5, column 33, and entry 40 on row 20, column 17.
    int n = 1;
    for (; e && e != entry; e = FListShownNext(fl, e)) ++n;
    if (!e) return;
    *row = n % fl->rowsPerPage ? n % fl->rowsPerPage : fl->rowsPerPage;
    *column = ((n + fl->rowsPerPage - 1) / fl->rowsPerPage - 1) * FListPitch(fl) + 1;
}

DirEntry* FListFirstSelected(FList* fl) {
    for (DirEntry* e = FListShownNext(fl, nullptr); e; e = FListShownNext(fl, e))
        if (e->selected) return e;
    return nullptr;
}

int FListColumnsShown(const FList* fl) {
    // widthChars 100 without highViz leaves 93 places, which at a pitch of 16 hold 5 whole
    // columns.
    int c = (fl->widthChars - (fl->highViz ? 10 : 6) - 1) / FListPitch(fl);
    return c < 1 ? 1 : c;
}

// True only on the bottom row as well as in the last column, thus at the last cell of the page.
// With 5 columns of 16 the last one starts at 4 * 16 + 1 = 65.
int FListCursorAtLastColumn(const FList* fl) {
    if (fl->cursorRow < fl->rowsPerPage) return 0;
    return fl->cursorCol >= (FListColumnsShown(fl) - 1) * FListPitch(fl) + 1;
}

void FListCaretPlace(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    // The status line comes first and is refreshed even without a caret position, since its AtFile
    // number follows the cursor row.
    FListStatusLine(s, fl);
    if (fl->cursorRow > 0 && fl->cursorCol > 0) {
        // The caret stands before the cursor's character; in style M, on it.
        UiFListCaretPlace(fl, fl->cursorRow, StyleM(fl) ? fl->cursorCol : fl->cursorCol + 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Rows

static int CellShown(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/'; }

const FListColumnsForm kFListColumnsShared = {"", "  ", 0, nullptr, nullptr, 9, 0, 1};

std::string FListColumnsText(SessionContext* s, FList* fl, const DirEntry* e, const FListColumnsForm* form) {
    std::string out = form->lead;
    const char* gap = "";
    // The gap is empty for the first field and two blanks from then on, so columns that are
    // switched off leave no stray blanks.
    auto field = [&](const std::string& text) {
        out += gap;
        out += text;
        gap = "  ";
    };
    char word[300];
    if (fl->showSize) {
        if (e->isDir) StrCopyField(word, "Directory");
        else if (e->sizeOverflow) StrCopyField(word, "OVERFLOW");
        else NumFormatThousands(word, e->size);
        char sized[320];
        snprintf(sized, sizeof sized, form->sizeCut ? "%13.13s" : "%13s", word);
        field(sized);
    } else {
        field(e->isDir ? "Dir " : "File");
    }
    if (fl->showDate) {
        if (form->date) form->date(s, fl, e, word, sizeof word);
        else DateTimeFormat(s, word, sizeof word, e->year, e->month, e->day, e->hour, e->minute, e->second);
        field(word);
    }
    if (fl->showAttr) {
        const char a[5] = {e->archive ? 'A' : '.', e->hidden ? 'H' : '.', e->readOnly ? 'R' : '.', e->system ? 'S' : '.', 0};
        field(a);
    }
    if (fl->showAction) {
        DirActionRowWord(e->action, e->hits, word, sizeof word, form->words);
        // The word is cut before it is padded; otherwise a word longer than actionWidth would make
        // the unsigned subtraction below wrap to a huge fill.
        std::string w = std::string(word).substr(0, static_cast<size_t>(form->actionWidth));
        const char fill = w.empty() && form->actionDots ? '.' : ' ';
        field(w + std::string(static_cast<size_t>(form->actionWidth) - w.size(), fill));
    }
    if (form->pathShown && fl->dirList && fl->dirList->mixedPaths) {
        StrCopyField(word, e->path);
        size_t k = strlen(word);
        if (k > 1 && word[k - 1] == '\\' && !PathIsRoot(word, word + k - 1)) word[k - 1] = 0;
        field(word);
    }
    out += form->tail;
    return out;
}

// Outside style M a row is a blank, two command cells, a blank, the name and three blanks, then
// the columns: with nameWidth 20 they start at offset 27. Widths and column choices come from the
// current File List, so the entry has to belong to it. Without a current list or an entry, out is
// left untouched.
void FListRowText(SessionContext* s, DirEntry* e, char* out) {
    FList* fl = FListCurrent(s);
    if (!fl || !e) return;
    char* p = out;
    if (!StyleM(fl)) {
        *p++ = ' ';
        // The second character is read only when the first is not the terminator, because what
        // lies behind it may be left over from an earlier command.
        char c1 = e->pending[0], c2 = c1 ? e->pending[1] : 0;
        if (!CellShown(c1) && !CellShown(c2)) {
            *p++ = '_';
            *p++ = '_';
        } else {
            *p++ = CellShown(c1) ? c1 : ' ';
            *p++ = CellShown(c2) ? c2 : ' ';
        }
        *p++ = ' ';
    }
    const char* name = e->shortName ? e->shortName : e->name;
    // The name is both padded and cut to nameWidth, so the columns line up even for an entry whose
    // short name has not been made yet.
    int n = snprintf(p, static_cast<size_t>(FLIST_ROW_MAX - (p - out)), "%-*.*s", fl->nameWidth, fl->nameWidth, name);
    p += n;
    if (StyleM(fl)) {
        strcpy(p, "  ");
        return;
    }
    strcpy(p, "   ");
    p += 3;
    char cols[256];
    // the columns part holds at most 255 characters
    snprintf(cols, sizeof cols, "%s", FListColumnsText(s, fl, e, &kFListColumnsShared).c_str());
    int len = static_cast<int>(strlen(cols));
    // Horizontal scrolling moves only the columns; the command cells and the name stay in place.
    // An hOffset past the end of the columns leaves that part empty.
    if (fl->hOffset < len) {
        size_t room = static_cast<size_t>(FLIST_ROW_MAX - (p - out));
        snprintf(p, room, "%s", cols + fl->hOffset);
    } else {
        *p = 0;
    }
}

static void PairOf(SessionContext* s, int selector, uint8_t* fg, uint8_t* bg) { ColorSelectorIndexes(s, selector, fg, bg); }

// Colour class 1..8 of a file's extension.
static int ExtClass(SessionContext* s, const DirEntry* e) {
    char up[64];
    StrCopyField(up, e->ext);
    StrUpper(up);
    for (SListNode* n = s->extColorList.head; n; n = n->next) {
        const FlistExtColor* c = reinterpret_cast<const FlistExtColor*>(n);
        // Only the entry's extension is put in upper case, so an entry of the colour list must be
        // in upper case to match. The first match wins, and an extension without one gets class 1.
        if (strcmp(c->extension, up) == 0) return static_cast<int>(c->colorClass);
    }
    return 1;
}

int FListPaintCellGet(SessionContext* s, FList* fl, int column, int row, FListPaintCell* out) {
    const int columns = StyleM(fl) ? FListColumnsShown(fl) : 1;
    if (column < 1 || column > columns || row < 1 || row > fl->rowsPerPage) return -1;
    // Cells run down a column before going to the next: with topIndex 0 and 20 rows, column 3, row
    // 2 is index 41. Past the end the entry is null and the cell is painted blank.
    int index = fl->topIndex + (column - 1) * fl->rowsPerPage + row - 1;
    DirEntry* e = FListShownAt(fl, index);
    out->entry = e;
    const int width = StyleM(fl) ? FListPitch(fl) : fl->widthChars;
    uint8_t fg = 0, bg = 0;
    if (e) {
        // Selection takes precedence over the kind of entry. Classes 1 to 8 map to selectors 23 to
        // 30, so a file of class 1 shares 23 with the blank rows below the files.
        if (e->selected) PairOf(s, 22, &fg, &bg);
        else if (e->isDir) PairOf(s, 21, &fg, &bg);
        else PairOf(s, 22 + ExtClass(s, e), &fg, &bg);
        FListRowText(s, e, out->text);
    } else {
        out->text[0] = 0;
        // Past the last entry: the file background, or the directory one when only directories show.
        int filesShown = fl->shownFiles > 0, dirsShown = fl->shownDirs > 0;
        PairOf(s, (!dirsShown || filesShown) ? 23 : 21, &fg, &bg);
    }
    int n = static_cast<int>(strlen(out->text));
    // Padding paints the background over the full cell; longer text is not cut here. The limit
    // leaves room for the terminator, as the buffer is one larger than FLIST_ROW_MAX.
    if (width > n && width <= FLIST_ROW_MAX) {
        memset(out->text + n, ' ', static_cast<size_t>(width - n));
        out->text[width] = 0;
    }
    out->fg = fg;
    out->bg = bg;
    return 0;
}

void DirEntryShortNameSet(DirEntry* e, int width) {
    if (e->nameLen <= width || e->shortName || width <= 3) return;
    char* sn = static_cast<char*>(MemAlloc(static_cast<uint32_t>(width + 1)));
    memcpy(sn, e->name, static_cast<size_t>(width - 3));
    // Four bytes are copied so that the terminator comes along: for width 20, 17 characters of the
    // name, three dots and the zero fill the 21 bytes allocated. The entry owns this memory until
    // FListShortNamesDrop frees it.
    memcpy(sn + width - 3, "...", 4);
    e->shortName = sn;
}

void FListShortNamesDrop(FList* fl, int width) {
    if (!fl->dirList) return;
    // Both chains are walked in full, including excluded entries and kinds not shown, because
    // those may still hold a short name from when they were visible.
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next) {
            DirEntry* e = EntryOf(n);
            if (e->shortName && static_cast<int>(strlen(e->shortName)) != width) {
                MemFree(e->shortName);
                e->shortName = nullptr;
            }
        }
}

FListWidest FListWidestOf(const FList* fl) {
    FListWidest w = {0, 0, 0, 0};
    auto widen = [](int32_t* at, int32_t n) { *at = n > *at ? n : *at; };
    if (!fl->dirList) return w;
    if (fl->showDirs)
        for (DListNode* n = fl->dirList->dirs.head; n; n = n->next)
            if (!EntryOf(n)->excluded) widen(&w.dir, EntryOf(n)->nameLen);
    if (fl->showFiles)
        for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
            const DirEntry* e = EntryOf(n);
            if (e->excluded) continue;
            const char* dot = strrchr(e->name, '.');
            widen(&w.file, e->nameLen);
            // The base ends at the last dot: a.tar.gz counts 5, README its full 6, and .profile,
            // whose only dot comes first, counts 0.
            widen(&w.base, (!dot || dot == e->name) ? (e->name[0] == '.' ? 0 : e->nameLen)
                                                     : static_cast<int32_t>(dot - e->name));
            widen(&w.ext, e->extLen);
        }
    return w;
}
