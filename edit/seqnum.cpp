// Sequence numbers of numbered files: full renumbering, numbers for new or moved lines, UNNUMBER;
// and the TOP and BOTTOM commands.
#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "edit/seqnum.h"
#include "edit/typing.h"

// Keeps decimal numbers in a fixed column field of the data lines, and moves the view to either
// end of the file. EditRenumber rewrites the field from top to bottom. LineNumberAssign numbers
// one line from its data neighbours through LineNumberChoose, goes on down while the order is
// broken, and gives way to EditRenumber when no number fits. Columns, start and increments come
// from the edit's profile, which EditRenumber may itself change. Work that concerns the whole file
// calls FileLoadAll first.
static const int NUMBER_WIDTH_MIN = 4;
static const int NUMBER_WIDTH_MAX = 8;
// Indexed by field width: a number fits when it is below kPow10[width], so width 4 takes 9999 and
// refuses 10000. The table ends at NUMBER_WIDTH_MAX, so callers must check the width before they
// call NumberFormat.
static const long long kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};



// The number as width digits (EBCDIC zoned digits in EBCDIC files) into out; -1 when it does not fit.
static int NumberFormat(FileProfile* p, long long n, int width, char* out) {
    // Refused before anything is written: out keeps what it held, which LineNumberChoose relies on
    // when it tries a second number.
    if (n < 0 || n >= kPow10[width]) return -1;
    for (int i = width - 1; i >= 0; i--, n /= 10) {
        int d = static_cast<int>(n % 10);
        out[i] = static_cast<char>(FileProfIsEbcdic(p) ? 0xF0 + d : '0' + d);
    }
    out[width] = 0;
    return 0;
}

// The number in a line's field, or -1 when the field is incomplete or holds anything but digits.
static long long FieldNumber(FileProfile* p, LineRecord* line, int first0, int width) {
    if (!line || line->textLength < first0 + width) return -1;
    long long n = 0;
    for (int i = 0; i < width; i++) {
        int c = line->Text()[first0 + i];
        int d = FileProfIsEbcdic(p) ? c - 0xF0 : c - '0';
        if (d < 0 || d > 9) return -1;
        n = n * 10 + d;
    }
    return n;
}

// A neighbour's number when it counts; a line found valid keeps its number-checked flag.
static long long NeighbourNumber(FileProfile* p, LineRecord* line, int first0, int width) {
    long long n = FieldNumber(p, line, first0, width);
    if (n >= 0) line->numberChecked = 1;
    return n;
}

// One pass over the data lines: 0, or 1 when the numbers overflowed the field.
static int RenumberPass(EditRecord* edit) {
    FileProfile* p = edit->profile;
    const int first0 = p->NumberColStart - 1;
    const int width = p->NumberColEnd - p->NumberColStart + 1;
    long long n = p->NumberStart;
    char text[NUMBER_WIDTH_MAX + 1];
    for (LineRecord* line = LineFirst(&edit->lines); line; line = line->next) {
        if (line->type != LINE_DATA) continue;
        // Noted before LinePad changes the length; only lines that grew are coloured again here.
        int padded = line->textLength < p->NumberColEnd;
        const int rc = LinePad(edit, line, p->NumberColEnd);
        assert(rc == 0);  // asked before the first pass
        (void)rc;
        if (width >= NUMBER_WIDTH_MIN && width <= NUMBER_WIDTH_MAX && first0 >= 0) {
            // An overflow leaves the lines above already renumbered. That does no harm when
            // another pass follows, because each pass starts again at the first line with
            // NumberStart.
            if (NumberFormat(p, n, width, text) != 0) return 1;
            memcpy(line->Text() + first0, text, static_cast<size_t>(width));
            line->numberChecked = 1;
        }
        if (padded) LineColorize(edit, line);
        n += p->NumberIncrement;
    }
    return 0;
}

int EditRenumber(EditRecord* edit) {
    if (FileLoadAll(edit) == -1) return -1;
    FileProfile* p = edit->profile;
    if (!p || p->NumberType == NUMTYPE_NONE || p->NumberColEnd < 1) return 0;
    // Every record is padded to the number field: a room refused is refused before any is numbered.
    if (TextBufLengthRefused(edit, p->NumberColEnd)) return -1;
    SessionContext* s = edit->session;
    int adjusted = 0;
    // Each overflow makes the increment finer and starts over. With a 6-digit field, 2000 records
    // and start and increment 1000, the pass overflows at the 1000th record; at 100 the last
    // number is 200000, which fits. The loop ends because the steps lead to 1 and 1, where a
    // further overflow returns -1.
    while (RenumberPass(edit)) {
        if (p->NumberStart == 1 && p->NumberIncrement == 1) {
            // Even the finest settings cannot number every record: the renumbering stops here.
            edit->modified = 1;
            EditAreaRepaint(edit);
            MsgShowF(s, "",
                     "Number of records in file exceeds line numbers available even with NumberStart=1 and "
                     "NumberIncrement=1.\n\nRenumbering stopped, records beyond the last number keep their "
                     "columns %d to %d.\n\nFile Profile '%s'.",
                     p->NumberColStart, p->NumberColEnd, p->profileName);
            return -1;
        }
        int inc = p->NumberIncrement;
        // The steps are 1000, 100, 10, 5, 2, 1. Any other value drops straight to 1, so 500
        // becomes 1 and not 100.
        inc = inc == 1000 ? 100 : inc > 100 ? 1 : inc == 100 ? 10 : inc == 10 ? 5 : inc == 5 ? 2 : 1;
        p->NumberIncrement = inc;
        p->NumberStart = inc;
        // The finer settings are stored in the profile itself, so numbers chosen later for single
        // lines use them too.
        FileProfWrite(s, p, 1);
        adjusted = 1;
    }
    edit->modified = 1;
    EditAreaRepaint(edit);
    if (adjusted)
        MsgShowF(s, "",
                 "Number of records in file exceeds line numbers available under current number settings.\n\nNew "
                 "settings:  NumberStart=%d,  NumberIncrement=%d,  File Profile '%s'.",
                 p->NumberStart, p->NumberIncrement, p->profileName);
    return 0;
}

static int s_nearMaxShown;  // the "near max" message was shown in this run

// Lets the "near max" message show once more; until then LineNumberChoose adopts the increment of
// 2 silently after the first time.
void SeqNumOnceMessagesReset() { s_nearMaxShown = 0; }

// Leaves the chosen digits in out, or an empty string when the width or column is unusable or when
// the whole file was handed to EditRenumber. The caller must then write nothing, since the line
// may already have its new number.
void LineNumberChoose(EditRecord* edit, LineRecord* above, LineRecord* below, char* out, int firstColumn0,
                      int width) {
    FileProfile* p = edit->profile;
    out[0] = 0;
    if (!p || width < NUMBER_WIDTH_MIN || width > NUMBER_WIDTH_MAX || firstColumn0 < 0) return;
    long long pa = above ? NeighbourNumber(p, above, firstColumn0, width) : -1;
    long long n;
    if (pa >= 0) {
        long long q = below ? NeighbourNumber(p, below, firstColumn0, width) : -1;
        // Between two valid numbers the largest step that stays below the lower one is taken:
        // after 100 and before 200 the gap is 100, so without a step-down increment the result is
        // 110. A gap of 1 leaves no room, so n repeats the number below and LineNumberAssign moves
        // that line on. When the number below is missing or not higher, the normal increment
        // applies.
        if (q > pa) {
            long long gap = q - pa;
            if (p->NumberStepdownIncrement > 0 && gap > p->NumberStepdownIncrement) n = pa + p->NumberStepdownIncrement;
            else if (gap > 100) n = pa + 100;
            else if (gap > 10) n = pa + 10;
            else if (gap > 1) n = pa + 1;
            else n = q;
        } else {
            n = pa + p->NumberIncrement;
        }
    } else {
        n = p->NumberStart;
    }
    if (NumberFormat(p, n, width, out) == 0) return;
    // The number did not fit, so the one above plus 2 is tried, provided the first choice was at
    // least 3 higher. In a 4-digit field with increment 100, 9990 gives 10090, which fails, and
    // 9992 is written to out by this very test. After 9998 even 10000 fails, and the file is
    // renumbered.
    if (pa < 0 || n < pa + 3 || NumberFormat(p, pa + 2, width, out) != 0) {
        out[0] = 0;
        MsgShow(edit->session, "",
                "Number of records exceeds available line numbers using current number settings, full file renumber "
                "required.");
        EditRenumber(edit);
        return;
    }
    if (!s_nearMaxShown) {
        s_nearMaxShown = 1;
        MsgShowF(edit->session, "",
                 "Number of records in file is near max for current number settings.\n\nTemporarily adopting number "
                 "increment of '2' to continue operation.\n\nSee menu OPTIONS, item FILE PROFILE, profile '%s', fields "
                 "'Number*'.",
                 p->profileName);
    }
}

// Lines of other types in between are stepped over; null when no data line is left in that
// direction.
static LineRecord* DataLineAbove(LineRecord* line) {
    for (line = line->prev; line && line->type != LINE_DATA; line = line->prev) {}
    return line;
}
static LineRecord* DataLineBelow(LineRecord* line) {
    for (line = line->next; line && line->type != LINE_DATA; line = line->next) {}
    return line;
}

// Does nothing for other line types or when the profile has numbering off. Otherwise the change
// spreads downwards only as far as needed: a new line between 100 and 101, with 102 and 200 after
// them, gets 101; the next lines become 102 and, without a step-down increment, 112, and 200
// stays.
void LineNumberAssign(EditRecord* edit, LineRecord* line) {
    FileProfile* p = edit->profile;
    if (!p || p->NumberType == NUMTYPE_NONE || !line || line->type != LINE_DATA) return;
    const int first0 = p->NumberColStart - 1;
    const int width = p->NumberColEnd - p->NumberColStart + 1;
    char text[NUMBER_WIDTH_MAX + 1];
    while (line) {
        LineRecord* below = DataLineBelow(line);
        LineNumberChoose(edit, DataLineAbove(line), below, text, first0, width);
        // Either no number could be placed or EditRenumber has already run, so going on could
        // spoil its numbers.
        if (!text[0]) return;
        if (LinePad(edit, line, p->NumberColEnd) != 0) return;
        memcpy(line->Text() + first0, text, static_cast<size_t>(width));
        line->numberChecked = 1;
        LineColorize(edit, line);
        if (!below) return;
        long long mine = FieldNumber(p, line, first0, width);
        long long theirs = FieldNumber(p, below, first0, width);
        // A missing or invalid number below reads as -1, so that line is numbered next, with the
        // line just done as its upper neighbour.
        if (below->textLength >= p->NumberColEnd && theirs > mine) return;
        line = below;
    }
}

void UnnumberCmd(EditRecord* edit, const char* parms) {
    if (FileLoadAll(edit) == -1) return;
    FileProfile* p = edit->profile;
    SessionContext* s = edit->session;
    if (!p) return;
    char words[EDIT_TEXT_FIELD];
    StrCopyField(words, parms ? parms : "");
    // A type word only allows the command to run while the profile has numbering off; whichever is
    // given, the columns cleared are the profile's.
    int typeGiven = 0, quiet = 0;
    for (char* w = strtok(words, " "); w; w = strtok(nullptr, " ")) {
        StrUpper(w);
        if (!strcmp(w, "COB") || !strcmp(w, "COBOL") || !strcmp(w, "STD") || !strcmp(w, "STANDARD") ||
            !strcmp(w, "COB+STD") || !strcmp(w, "OTHER"))
            typeGiven = 1;
        else if (!strcmp(w, "QUIET"))
            quiet = 1;
    }
    if (!typeGiven && p->NumberType == NUMTYPE_NONE) {
        MsgShowF(s, "",
                 "Line numbering currently off, specify line number type or set line numbering on in File Profile %s",
                 p->profileName);
        return;
    }
    const int first = p->NumberColStart, last = p->NumberColEnd;
    if (first < 1 || last < first) return;
    const uint8_t pad = EditPadChar(edit);
    for (LineRecord* line = LineFirst(&edit->lines); line; line = line->next) {
        // A line that ends inside the field is left whole, even if it holds some of the digits.
        if (line->type != LINE_DATA || line->textLength < last) continue;
        memset(line->Text() + first - 1, pad, static_cast<size_t>(last - first + 1));
        line->numberChecked = 0;
        edit->modified = 1;
    }
    EditAreaRepaint(edit);
    if (!quiet)
        MsgShowF(s, "", "Columns %d to %d cleared, line numbers now OFF for file type %s.", first, last,
                 p->profileName);
    CallPcmdExecute(s, "number off");
}

// ---------------------------------------------------------------------------------------------
// TOP and BOTTOM

static void ViewSettle(EditRecord* edit) {
    EditCmdFieldFocusGive(edit);
    EditAreaRepaint(edit);
    EditHexRowsTrim(edit);
}

// Starts from the first line already in the list, so unlike EditBottomCmd it loads nothing.
void EditTopCmd(EditRecord* edit) {
    LineRecord* top = LineFirst(&edit->lines);
    if (!top) return;
    edit->frame[0] = top;
    EditFrameBuild(edit);
    EditFrameBuild(edit);
    ViewSettle(edit);
}

void EditBottomCmd(EditRecord* edit, int backOnlyAtEdge) {
    if (FileLoadAll(edit) == -1) return;
    LineRecord* line = LineLast(&edit->lines);
    while (line && line->type != LINE_BOTTOM) line = line->prev;
    if (!line) return;
    // The last screenful: Bottom of File on the last row, the cursor on the first.
    int rows = edit->session->textRows;
    if (rows > EDIT_FRAME_ROWS) rows = EDIT_FRAME_ROWS;
    // In hex mode each line also takes its hex rows: 30 rows with 2 hex rows per line hold 10
    // lines. The test keeps a value of -1 from dividing by zero.
    if (edit->hexMode && edit->hexRowsPerLine + 1 > 0) rows /= edit->hexRowsPerLine + 1;
    // A view that does not scroll at its edge is not taken back: Bottom of File stays on top.
    if (backOnlyAtEdge && !edit->scrollVAtEdge) rows = 1;
    // Goes back rows - 1 shown lines, so 20 rows take 19 steps; hex rows and hidden lines are
    // passed without being counted.
    for (int up = rows - 1; up > 0;) {
        LineRecord* prev = line->prev;
        while (prev && (LineIsHexRow(prev) || !LineIsShown(edit, prev))) prev = prev->prev;
        // The file is shorter than the screen: the earliest shown line reached becomes the top
        // row.
        if (!prev) break;
        line = prev;
        up--;
    }
    edit->frame[0] = line;
    EditFrameBuild(edit);
    edit->cursorRow = 1;
    ViewSettle(edit);
}
