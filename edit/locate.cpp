// LOCATE and the scroll bar's jump to a shown line.
#include "edit/locate.h"

#include <windows.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/typing.h"

// Turns a LOCATE operand into one line record and makes that record the top line of the edit
// window. LocateCmd opens the dialog when no operand is given; typed operands and the dialog's
// answer both end in LocateExec, which tells keywords, labels and numbers apart. A file may be
// only partly loaded, so the keyword and literal number searches first load all of it, while a
// plain line number loads just as far as it needs. Hits go through LocateShow, which may have to
// un-exclude the line before the frame is rebuilt. The scroll bar's jump builds the frame by
// itself.
static const int LOCATE_DIGITS_MAX = 23;

// Kinds of line the keyword searches look for.
enum { SEEK_CHANGED = 1, SEEK_COMMAND, SEEK_LABEL, SEEK_NOT_EXCLUDED, SEEK_SPECIAL, SEEK_MARKER };

static int LineIsOfKind(EditRecord* e, LineRecord* l, int kind) {
    // Hex rows are records in the same list as the lines, and no kind may match them.
    if (LineIsHexRow(l)) return 0;
    switch (kind) {
    case SEEK_CHANGED: return l->changed != 0;
    case SEEK_COMMAND: return LineHasLineCmd(e, l);
    case SEEK_LABEL: return l->Label()[0] != ' ' && l->Label()[0] != 0;
    case SEEK_NOT_EXCLUDED: return l->type == LINE_DATA && l->visible;
    case SEEK_SPECIAL: return l->type != LINE_DATA;
    case SEEK_MARKER: return l->type == LINE_EXCLUDED;
    default: return 0;
    }
}

// The next line of the kind after the cursor line (or after the frame's top line), no wrapping.
static LineRecord* NextOfKind(EditRecord* e, int kind) {
    FileLoadAll(e);
    // The search starts behind this line, so the starting line itself is never the hit.
    LineRecord* from = EditCursorLine(e);
    if (!from) from = e->frame[0];
    if (!from) from = LineFirst(&e->lines);
    for (LineRecord* l = from ? from->next : nullptr; l; l = l->next)
        if (LineIsOfKind(e, l, kind)) return l;
    return nullptr;
}

// The first line whose number columns read as the number (the whole file is loaded first).
static LineRecord* LiteralNumberLine(EditRecord* e, long long n) {
    FileLoadAll(e);
    FileProfile* p = e->profile;
    int c1 = p->NumberColStart, c2 = p->NumberColEnd;
    // The columns count from 1 and include both ends; an unset or reversed range finds nothing.
    if (c1 < 1 || c2 < c1) return nullptr;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        // Skipping lines shorter than c2 lets the scans below run up to c2 without testing for the
        // line's end.
        if (LineIsHexRow(l) || l->textLength < c2) continue;
        const uint8_t* text = LineDisplayText(e, l);
        int i = c1 - 1;
        while (i < c2 && text[i] == ' ') ++i;
        if (i == c2) continue;
        long long v = 0;
        int digits = 1;
        for (; i < c2; ++i) {
            // The limit is tested before the multiplication, so v stays below 10^12 and cannot
            // overflow. A non-digit after the leading blanks, even a trailing blank, disqualifies
            // the line: "  0120" reads as 120, "012 " as no number.
            if (!isdigit(text[i]) || v > 99999999999LL) {
                digits = 0;
                break;
            }
            v = v * 10 + (text[i] - '0');
        }
        if (digits && v == n) return l;
    }
    return nullptr;
}

// Puts the target at the top of the window; with a column (col >= 0) the cursor goes there too.
static void LocateShow(EditRecord* e, LineRecord* target, int col) {
    // An excluded target must become visible first, and the markers are rebuilt because its
    // excluded block has changed.
    if (!LineIsShown(e, target)) {
        target->visible = 1;
        ExcludedMarkersRebuild(e);
    }
    e->frame[0] = target;
    EditFrameBuild(e);
    e->repaintAll = 1;
    if (col < 0) {
        EditCmdFieldFocusGive(e);
        return;
    }
    int offset = e->profile ? e->profile->Offset : 0;
    e->horizOffset = offset;
    // The view is scrolled to offset, so the cursor column is reduced by it: prefix width 8,
    // Offset 5 and column 10 give 13.
    e->cursorCol = e->prefixWidth - offset + col;
    e->cursorMoved = 1;
    EditAreaFocusGive(e);
    EditCursorRowSet(e, 1);
}

// Reads a line number and an optional column, parted by blanks or commas. The column is checked
// before any line is looked up, so a bad one leaves the window as it was. The separator may be
// absent: "12abc" is refused for its column "abc".
static int LocateNumber(EditRecord* e, const char* p) {
    SessionContext* s = e->session;
    char digits[LOCATE_DIGITS_MAX + 1];
    int nd = 0;
    long long n = 0;
    for (; isdigit(static_cast<unsigned char>(*p)); ++p) {
        if (nd < LOCATE_DIGITS_MAX) digits[nd++] = *p;
        if (n < 1000000000LL) n = n * 10 + (*p - '0');
    }
    digits[nd] = 0;
    int col = -1;
    while (*p == ' ' || *p == ',') ++p;
    if (*p) {
        const char* q = p;
        long long c = 0;
        while (*q && *q != ' ' && *q != ',') {
            if (!isdigit(static_cast<unsigned char>(*q))) {
                MsgShow(s, "", "Invalid col number.");
                return -1;
            }
            // c stops growing once it passes LOAD_MAX_RECLEN, so a long digit string cannot
            // overflow, yet its remaining characters are still checked.
            if (c <= LOAD_MAX_RECLEN) c = c * 10 + (*q - '0');
            ++q;
        }
        if (c > EditMaxRecLen(e)) {
            MsgShow(s, "", "Col number greater than maximum record length.");
            return -1;
        }
        col = static_cast<int>(c);
    }
    LineRecord* target = nullptr;
    FileProfile* prof = e->profile;
    // In literal mode the number must stand in the line's number columns, and a miss is an error;
    // otherwise lines are counted and a number past the end goes to the last line.
    if (prof && prof->NumberAuto != NUMAUTO_NONE && VarIsTrue(s, "ZEDIT.LOCATELITERAL")) {
        target = LiteralNumberLine(e, n);
        if (!target) {
            MsgShowF(s, "LINE130", "Literal line number '%s' not found in cols  %d  through  %d", digits,
                     prof->NumberColStart, prof->NumberColEnd);
            return -1;
        }
    } else if (n == 0) {
        target = LineFirst(&e->lines);
    } else {
        // No file holds more lines than an int counts: a larger number means the last line.
        if (n > INT_MAX - 100) n = INT_MAX - 100;
        // LOCATE 5000 loads chunks until the list holds 5100 lines or the file ends. The clamp
        // above keeps n + 100 within an int, and a chunk that does not return 1 ends the loop.
        while (e->loadBuffer && !e->loadBuffer->endOfFile && e->lines.count < static_cast<uint32_t>(n + 100))
            if (FileLoadChunk(e) != 1) break;
        target = DataLineNumbered(e, static_cast<int32_t>(n));
        if (!target) target = LineLast(&e->lines);
    }
    if (!target) return -1;
    LocateShow(e, target, col);
    return 0;
}

int LocateExec(EditRecord* e, const char* parms) {
    if (!e) return -1;
    SessionContext* s = e->session;
    const char* p = parms ? parms : "";
    while (*p == ' ') ++p;
    if (!*p) {
        MsgShow(s, "", "LOCATE requires one parameter.");
        return -1;
    }
    char word[1024];
    size_t n = 0;
    while (p[n] && p[n] != ' ' && n < sizeof word - 1) {
        word[n] = AsciiUpper(p[n]);
        ++n;
    }
    word[n] = 0;

    int kind = 0;
    const char* missing = nullptr;
    const char* missingId = "";
    // CHANGE and COMMAND share their first letter, so their forms are compared as whole words; a
    // bare "C" is invalid. The keywords below go by first letter alone, so "LAB" and "LABEL" are
    // the same.
    if (!strcmp(word, "CH") || !strcmp(word, "CHA") || !strcmp(word, "CHG") || !strcmp(word, "CHANGE")) {
        kind = SEEK_CHANGED, missing = "CHANGE line not found.", missingId = "LINE115";
    } else if (!strcmp(word, "CO") || !strcmp(word, "COM") || !strcmp(word, "CMD") || !strcmp(word, "COMMAND")) {
        kind = SEEK_COMMAND, missing = "Line with unprocessed Line Command not found.", missingId = "LINE116";
    } else {
        switch (word[0]) {
        case 'F':
            if (!e->lastFindHit) {
                MsgShow(s, "LINE117", "FIND line not found.");
                return -1;
            }
            LocateShow(e, e->lastFindHit, -1);
            return 0;
        case 'L': kind = SEEK_LABEL, missing = "LABEL line not found.", missingId = "LINE120"; break;
        case 'N': kind = SEEK_NOT_EXCLUDED, missing = "Non-excluded line not found.", missingId = "LINE120"; break;
        case 'S': kind = SEEK_SPECIAL, missing = "SPECIAL line not found.", missingId = "LINE122"; break;
        case 'X': kind = SEEK_MARKER, missing = "XCLUDE line not found.", missingId = "LINE125"; break;
        case '.': {
            char label[1024];
            size_t k = 0;
            // The label is cut out again because word runs on past a comma: ".A,5" looks for ".A".
            // It is upper-cased since LabelLineFind compares case-sensitively.
            while (p[k] && p[k] != ' ' && p[k] != ',' && k < sizeof label - 1) {
                label[k] = AsciiUpper(p[k]);
                ++k;
            }
            label[k] = 0;
            LineRecord* target = LabelLineFind(e, label);
            if (!target) {
                MsgShowF(s, "LINE127", "Label not found:  %s", label);
                return -1;
            }
            LocateShow(e, target, -1);
            return 0;
        }
        default:
            // p is passed rather than word, which ends at the first blank and would lose the
            // column.
            if (isdigit(static_cast<unsigned char>(word[0]))) return LocateNumber(e, p);
            MsgShowF(s, "", "LOCATE invalid parameter:  %s", p);
            return -1;
        }
    }
    LineRecord* target = NextOfKind(e, kind);
    if (!target) {
        MsgShow(s, missingId, missing);
        return -1;
    }
    LocateShow(e, target, -1);
    return 0;
}

void LocateDialogRun(SessionContext* s) { DialogOpen(s, "locate", LocateDialogCommit); }

void LocateDialogCommit(SessionContext* s) {
    // The dialog's task has to go first, so that EditOfTopTask sees the task beneath it.
    if (DialogTaskOnTop(s, "locate")) TaskPop(s);
    const char* number = VarGet(s, "Locate.LineNumber");
    EditRecord* e = EditOfTopTask(s);
    // Calling LocateExec rather than LocateCmd means an answer of blanks gets a message instead of
    // opening the dialog again.
    if (number && *number && e) LocateExec(e, number);
}

int LocateCmd(EditRecord* e, const char* parms) {
    if (!e) return -1;
    const char* p = parms ? parms : "";
    while (*p == ' ') ++p;
    if (!*p) {
        LocateDialogRun(e->session);
        return 0;
    }
    return LocateExec(e, p);
}

void EditTopToShownLine(EditRecord* e, int n) {
    if (!e) return;
    FileLoadAll(e);
    LineRecord* target = LineFirst(&e->lines);
    if (n > 0) {
        int count = 0;
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
            if (LineIsHexRow(l) || !LineIsShown(e, l)) continue;
            // target follows each shown line, so when n exceeds their number the last shown one is
            // used.
            target = l;
            if (++count == n) break;
        }
    }
    if (!target) return;
    e->cursorRow = 1;
    e->cursorMoved = 1;
    e->frame[0] = target;
    EditFrameBuild(e);
    e->repaintAll = 1;
}

// Ignores case, unlike LabelLineFind, which needs the name in capitals; null gives 0.
int LabelIsZLast(const char* name) {
    return name && (_stricmp(name, ".ZLAST") == 0 || _stricmp(name, ".ZL") == 0) ? 1 : 0;
}

LineRecord* LabelLineFind(EditRecord* e, const char* name) {
    if (!name || name[0] != '.') return nullptr;
    // Every name starting with .Z is settled in this block and never compared with the lines' own
    // labels.
    if (name[1] == 'Z') {
        // Reserved names: the first and last data line and the cursor line; other .Z names are none.
        if (strcmp(name, ".ZF") == 0 || strcmp(name, ".ZFIRST") == 0) {
            for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
                if (l->type == LINE_DATA) return l;
            return nullptr;
        }
        if (strcmp(name, ".ZL") == 0 || strcmp(name, ".ZLAST") == 0) {
            for (LineRecord* l = LineLast(&e->lines); l; l = l->prev)
                if (l->type == LINE_DATA) return l;
            return nullptr;
        }
        if (strcmp(name, ".ZC") == 0 || strcmp(name, ".ZCSR") == 0) {
            LineRecord* l = EditCursorLine(e);
            return l ? l : e->frame[0];
        }
        return nullptr;
    }
    size_t n = strlen(name);
    if (n > static_cast<size_t>(LINE_FIELD_WIDTH)) return nullptr;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (strncmp(l->Label(), name, n) != 0) continue;
        // The label must end where the name does, or ".A" would also find ".AB". A name of full
        // field width has no character behind it to test.
        if (n == static_cast<size_t>(LINE_FIELD_WIDTH) || l->Label()[n] == ' ' || l->Label()[n] == 0) return l;
    }
    return nullptr;
}
