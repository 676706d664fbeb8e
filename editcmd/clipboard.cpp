// COPY, CUT and PASTE over the selection and the Windows clipboard's text in the editor's layout.
#include "editcmd/clipboard.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/clipboard.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/xlate.h"
#include "edit/colorize.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/selection.h"
#include "edit/seqnum.h"
#include "edit/typing.h"
#include "editcmd/colscmd.h"
#include "editcmd/lcmdrange.h"

// Moves editor text to and from the clipboard as one block whose lines end in x'0D0A', or in
// x'0D25' behind a banner when the file is EBCDIC. Copying estimates the size, fills a ClipText
// through Put and hands it to Place, which frees it. Pasting first cuts an existing selection,
// then fetches the text, settles on stream or line mode and a destination, and inserts into one
// line or lets PasteLines build new ones. Text is scanned in its own character set and translated
// just before it enters a line, so those steps can't be swapped.
const char CLIP_EBCDIC_PREFIX[] = "***EBCDIC data, do not paste into ASCII field or file***";
// Three digits, a closing parenthesis and the annotation text follow this header. It is written
// and compared as the same untranslated bytes, also inside EBCDIC text.
const char CLIP_ANNOT_HEADER[] = "(VYN-LINE-ANNOTATION LENGTH=";
static const int PREFIX_LEN = 56;
static const int HEADER_LEN = 28;
static_assert(sizeof CLIP_EBCDIC_PREFIX == PREFIX_LEN + 1, "the EBCDIC banner is 56 characters");
static_assert(sizeof CLIP_ANNOT_HEADER == HEADER_LEN + 1, "the annotation header is 28 characters");

static const char kNoSelection[] = "No selection.";
static const char kClipboardFailed[] =
    "The text could not be placed on the clipboard (another program may hold it), nothing was copied.";

// Line end, pad and zero digit of the copied file's (or the pasted text's) character set.
struct ClipChars {
    uint8_t lineFeed;  // second byte of the line end after x'0D'
    uint8_t pad;
    uint8_t zero;
    uint8_t tab;
};
// The flag describes the text at hand, which on paste can differ from the file's own character
// set.
static ClipChars CharsOf(int ebcdic) {
    return ebcdic ? ClipChars{0x25, 0x40, 0xF0, 0x05} : ClipChars{0x0A, 0x20, 0x30, 0x09};
}

// True when the whole file is to be renumbered after a change; NUMAUTO_INCR is not covered here,
// PasteLines numbers its new lines for that setting.
static int NumberedAuto(EditRecord* e) {
    return e->profile && e->profile->NumberType != NUMTYPE_NONE && e->profile->NumberAuto == NUMAUTO_FULL;
}

// Callers use this to keep columns 1 to 6, the COBOL number field, apart from the text that starts
// in column 7.
static int IsCobol(EditRecord* e) {
    return e->profile && (e->profile->NumberType == NUMTYPE_COBOL || e->profile->NumberType == NUMTYPE_COBSTD);
}

// Leaves an existing selection alone. When the cursor is not on a data line nothing gets selected,
// so callers must test SelectionExists again afterwards.
void SelectionFromCursor(EditRecord* e) {
    if (SelectionExists(e)) return;
    LineRecord* l = EditCursorLine(e);
    if (!l || l->type != LINE_DATA) return;
    SelectionStore(e, SEL_WHOLELINE, l, 1, l, SEL_TO_END);
    e->slots[SLOT_ZZ].first = e->slots[SLOT_ZZ].last = l;
}

// A stream from column 1 to beyond the text of its last line is a whole-line selection.
static void StreamToWholeLine(EditRecord* e) {
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(e, &first, &last, &c1, &c2);
    // The end column must lie past the text: on a last line of 10 characters, 11 makes it a
    // whole-line selection while 10 leaves it a stream.
    if (e->selMode == SEL_STREAM && first && c1 == 1 && c2 > last->textLength) {
        e->selMode = SEL_WHOLELINE;
        SelectionSet(e);
    }
}

// Null, an empty operand and one of blanks alone all count as empty.
static int TailEmpty(const char* tail) {
    if (!tail) return 1;
    while (*tail == ' ') ++tail;
    return *tail == 0;
}

// ---------------------------------------------------------------------------------------------
// Writers

// A text being built into one block sized by the estimate.
struct ClipText {
    char* buf;
    // Invariant: used never exceeds size. The block is allocated one byte larger than size.
    size_t size, used;
};
// Does not grow the block, so the estimate made before TextAlloc has to cover every byte put here,
// line ends and banner included.
static void Put(ClipText* t, const void* bytes, size_t n) {
    assert(t->used + n <= t->size);
    memcpy(t->buf + t->used, bytes, n);
    t->used += n;
}
// A count of zero or less writes nothing, which lets callers pass a computed gap.
static void PutFill(ClipText* t, uint8_t c, int n) {
    for (int i = 0; i < n; ++i) Put(t, &c, 1);
}

// An ASCII file of the IBM PC character set: its accented letters differ from the system's, in
// which the clipboard holds text.
static int FileIbmpc(EditRecord* e) {
    return !EditIsEbcdic(e) && e->profile && e->profile->CharsetFile == CHARSET_IBMPC;
}

// Takes over the buffer and frees it whether or not the clipboard accepted the text; callers must
// not touch it afterwards. Returns the result of ClipboardTextPut, 0 for success.
static int Place(EditRecord* e, ClipText* t) {
    // The clipboard holds the text in the system's characters (table 5 is the identity on ASCII).
    if (FileIbmpc(e)) {
        uint8_t* b = reinterpret_cast<uint8_t*>(t->buf);
        XlateBuf5(e->session, b, b, static_cast<int32_t>(t->used));
    }
    // This is a warning and the copy still goes ahead. PasteLines and the stream paste both stop
    // at the first zero byte, so what follows it would not come back.
    if (memchr(t->buf, 0, t->used))
        MsgShow(e->session, "",
                "CUT/COPY of data with x'00' will result in premature end at paste time, use MM or CC.");
    const int rc = ClipboardTextPut(e->session, t->buf, t->used);
    MemFree(t->buf);
    if (rc != 0) MsgShow(e->session, "", kClipboardFailed);
    return rc;
}

// On -1 the message has been shown and there is no buffer to free.
static int TextAlloc(EditRecord* e, ClipText* t, size_t estimate) {
    t->used = 0;
    t->size = estimate;
    // The limit is tested before the size is narrowed to 32 bits, so an oversized estimate can't
    // wrap round into a small allocation.
    t->buf = estimate > CLIP_SIZE_MAX ? nullptr : static_cast<char*>(MemAlloc(static_cast<uint32_t>(estimate + 1)));
    if (!t->buf) {
        MsgShow(e->session, "", "Selection size exceeds available clipboard memory, can not copy.");
        return -1;
    }
    return 0;
}

// Works in two passes over the same lines: the first sizes the block and counts data lines, the
// second writes the selected part of each data line. Returns 0, or nonzero after a message.
int ClipboardPutSelection(EditRecord* e, LineRecord* first, LineRecord* last) {
    if (!first || !last) {
        MsgShow(e->session, "SELECT250", kNoSelection);
        return -1;
    }
    const int ebcdic = EditIsEbcdic(e);
    const ClipChars cc = CharsOf(ebcdic);
    // The starting 64 leaves room for the 56-byte EBCDIC banner.
    size_t estimate = 64;
    int dataLines = 0;
    LineRecord* onlyLine = nullptr;
    for (LineRecord* l = first; l; l = l->next) {
        if (l->type == LINE_DATA) {
            estimate += static_cast<size_t>(l->textLength) + 2;
            const char* annotation = LineExtrasOf(l)->annotation;
            // 34 is the 28-character header, three digits, the parenthesis and a two-byte line
            // end.
            if (annotation && annotation[0]) estimate += strlen(annotation) + 34;
            ++dataLines;
            // Holds the last data line seen, so it means "the only one" just when dataLines is 1,
            // and the test below checks both.
            onlyLine = l;
        }
        if (l == last) break;
        // Stops counting early, since TextAlloc refuses a size above the limit anyway. The
        // incomplete dataLines is then never used.
        if (estimate > CLIP_SIZE_MAX) break;
    }
    ClipText t;
    if (TextAlloc(e, &t, estimate) != 0) return -1;
    if (ebcdic) Put(&t, CLIP_EBCDIC_PREFIX, PREFIX_LEN);
    // Cleared by the first partly selected line and never set again, so annotations are left out
    // from that line on.
    int annotOk = 1;
    int firstData = 1;
    for (LineRecord* l = first; l; l = l->next) {
        if (l->type == LINE_DATA && l->SelFrom() > 0) {
            const int len = l->textLength;
            const int from = l->SelFrom();
            // Columns are 1-based and inclusive, cut to the text: a selection of 3 to 80 on a
            // 10-character line gives 3 to 10, thus 8 characters.
            const int to = l->SelTo() < len ? l->SelTo() : len;
            // An empty line selected from column 1 counts as whole and contributes just its line
            // end.
            const int whole = from <= 1 && l->SelTo() >= len;
            if (!whole) annotOk = 0;
            if (whole) {
                Put(&t, l->Text(), static_cast<size_t>(len));
            } else {
                // Just the first data line of a range of several is filled in front; a part of a
                // single line goes out bare, ready for a stream paste.
                if (firstData && dataLines > 1 && e->profile && e->profile->NumberType != NUMTYPE_NONE) {
                    // Keep the part at its column: the number field and pads in front.
                    const FileProfile* p = e->profile;
                    if (p->NumberColStart == 1 && p->NumberColEnd >= 1) {
                        const int width = p->NumberColEnd;
                        if (from > width) {
                            // With the number field in columns 1 to 6 and a part from column 10,
                            // six zeros and three pads (10 - 6 - 1) go out, so the text lands in
                            // column 10 again. Field widths outside 4 to 8 are filled with pads
                            // instead of zeros.
                            PutFill(&t, width >= 4 && width <= 8 ? cc.zero : cc.pad, width);
                            PutFill(&t, cc.pad, from - width - 1);
                        }
                    } else {
                        PutFill(&t, cc.pad, from - 1);
                    }
                }
                if (to >= from) Put(&t, l->Text() + from - 1, static_cast<size_t>(to - from + 1));
            }
            // A part of a single line gets no line end. EditPasteCmd looks for one to choose its
            // mode, so such a part is pasted back into a line instead of becoming a new one.
            if (whole || !(dataLines == 1 && l == onlyLine)) Put(&t, ebcdic ? "\r\x25" : "\r\n", 2);
            const char* annotation = LineExtrasOf(l)->annotation;
            // The annotation follows the line end of its own line, where PasteLines looks for it.
            if (whole && annotOk && annotation && annotation[0]) {
                char head[40];
                const int n = static_cast<int>(strnlen(annotation, LINE_ANNOT_CAPACITY - 1));
                // A note of 5 characters gives LENGTH=005) and then the note. The count has to
                // match the bytes put next, because the reader skips exactly that many.
                snprintf(head, sizeof head, "%s%03d)", CLIP_ANNOT_HEADER, n);
                Put(&t, head, strlen(head));
                Put(&t, annotation, static_cast<size_t>(n));
                Put(&t, ebcdic ? "\r\x25" : "\r\n", 2);
            }
        }
        if (l->type == LINE_DATA) firstData = 0;
        if (l == last) break;
    }
    return Place(e, &t);
}

// Filter 1 takes the lines that are not shown, 2 those that are, and other values take every line.
static int PassesFilter(EditRecord* e, LineRecord* l, int filter) {
    if (filter == 1) return !LineIsShown(e, l);
    if (filter == 2) return LineIsShown(e, l);
    return 1;
}

// Copies columns c1 to c2, both inclusive, as one line of text per data line that passes the
// filter. An empty or reversed column range is refused.
int ClipboardPutColumns(EditRecord* e, LineRecord* first, LineRecord* last, int c1, int c2, int filter) {
    if (!first || !last || c1 < 1 || c2 < c1) {
        MsgShow(e->session, "SELECT265", kNoSelection);
        return -1;
    }
    const int ebcdic = EditIsEbcdic(e);
    size_t estimate = 64;
    for (LineRecord* l = first; l; l = l->next) {
        // Column width plus line end: columns 5 to 10 need 6 + 2 = 8 bytes, which is 10 - 5 + 3.
        if (l->type == LINE_DATA && PassesFilter(e, l, filter)) estimate += static_cast<size_t>(c2 - c1 + 3);
        if (l == last || estimate > CLIP_SIZE_MAX) break;
    }
    ClipText t;
    if (TextAlloc(e, &t, estimate) != 0) return -1;
    if (ebcdic) Put(&t, CLIP_EBCDIC_PREFIX, PREFIX_LEN);
    for (LineRecord* l = first; l; l = l->next) {
        if (l->type == LINE_DATA && PassesFilter(e, l, filter)) {
            // The line in the edit itself is padded to c2, so the copy below has all its columns
            // to read. Copying can therefore change the file's lines.
            if (l->textLength < c2) {
                // A line refused the room for the columns: nothing goes to the clipboard.
                if (LinePad(e, l, c2) != 0) {
                    // Place is not reached on this path, so the buffer has to be freed here.
                    MemFree(t.buf);
                    return -1;
                }
                LineColorize(e, l);
            }
            Put(&t, l->Text() + c1 - 1, static_cast<size_t>(c2 - c1 + 1));
            Put(&t, ebcdic ? "\r\x25" : "\r\n", 2);
        }
        if (l == last) break;
    }
    return Place(e, &t);
}

// ---------------------------------------------------------------------------------------------
// COPY and CUT

int SelectionCopy(EditRecord* e, const char* tail) {
    // With no selection, the cursor line is copied as a whole line.
    SelectionFromCursor(e);
    if (!SelectionExists(e)) {
        MsgShow(e->session, "", kNoSelection);
        return 1;
    }
    // Done before the mode tests, so that a stream covering complete lines is treated as lines and
    // isn't refused for its operands.
    StreamToWholeLine(e);
    if (e->selMode == SEL_RECTANGLE) {
        if (!TailEmpty(tail)) {
            MsgShow(e->session, "", "COPY: no parameters allowed on copy of rectangle.");
            return 1;
        }
        // Reduces the column command's result to this function's 0 for success and 1 for failure.
        return EditColsCopyCmd(e, nullptr) == 0 ? 0 : 1;
    }
    if (e->selMode == SEL_STREAM && !TailEmpty(tail)) {
        MsgShow(e->session, "", "COPY: no parameters allowed on copy of text stream.");
        return 1;
    }
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(e, &first, &last, &c1, &c2);
    LineCmdFieldSet(e, first, "");
    LineCmdFieldSet(e, last, "");
    e->repaintAll = 1;
    return ClipboardPutSelection(e, first, last) == 0 ? 0 : 1;
}

// The cursor on the line (column col), bringing it to the first row when it left the screen.
static void CursorOnLine(EditRecord* e, LineRecord* l, int screenCol) {
    if (!l) return;
    if (!EditLineInFrame(e, l)) {
        e->frame[0] = l;
        EditFrameBuild(e);
    }
    EditCursorToLine(e, l);
    e->cursorCol = screenCol;
    e->cursorMoved = 1;
}

// Removes the selection without a clipboard call of its own. EditPasteCmd depends on that, as it
// calls this before it fetches the clipboard text. Rectangles go to the column command, whole
// lines are deleted as a range, and a stream is cut line by line.
void SelectionCut(EditRecord* e, const char* filter) {
    SessionContext* s = e->session;
    SelectionFromCursor(e);
    if (!SelectionExists(e)) {
        MsgShow(s, "", kNoSelection);
        return;
    }
    if (e->mode == 'B') {
        // An edition can supply its own message id for this refusal; without one the usual id is
        // used.
        const char* id = Edition().cutBrowseId;
        MsgShow(s, id ? id : "BROWSE05", "In BROWSE, no modify allowed");
        return;
    }
    if (e->selMode == SEL_RECTANGLE) {
        EditColsDeleteCmd(e, nullptr);
        return;
    }
    StreamToWholeLine(e);
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(e, &first, &last, &c1, &c2);
    // A stream with a column left of the record ends nowhere: nothing is cut.
    if (e->selMode == SEL_STREAM && (c1 < 1 || c2 < 1)) return;
    if (e->selMode == SEL_WHOLELINE) {
        while (last->next && LineIsHexRow(last->next)) last = last->next;
        // Keeps up to three characters of the first word in upper case, so " excl" becomes "EXC".
        // The initializer zeroes all four bytes, which terminates the word.
        char f[4] = "";
        if (filter) {
            while (*filter == ' ') ++filter;
            for (int i = 0; i < 3 && filter[i] && filter[i] != ' '; ++i) f[i] = static_cast<char>(toupper(filter[i]));
        }
        const int row = e->cursorRow;
        // The bounds are already in local variables, so the selection can be dropped before the
        // lines it refers to are deleted.
        SelectionClear(e);
        LinesDeleteRange(e, first, last, f[0] ? f : nullptr);
        e->repaintAll = 1;
        if (NumberedAuto(e)) EditRenumber(e);
        e->cursorRow = row;
        e->cursorCol = 1;
        e->cursorMoved = 1;
        // Closed after the renumbering, so that the new numbers fall into the same undo
        // interaction as the deletion.
        UndoInteractionClose(e);
        e->undoSequence++;
        return;
    }
    // STREAM: the remainders of the first and last line stay two lines.
    const int protectedCol = IsCobol(e) ? 7 : 1;
    const int maxLen = EditMaxRecLen(e);
    SelectionClear(e);
    LineRecord* firstKept = nullptr;
    LineRecord* lastSeen = nullptr;
    // Taken before the loop, because the last line may itself be deleted and its next pointer
    // could no longer be read.
    LineRecord* after = last->next;
    for (LineRecord* l = first; l && l != after;) {
        // Fetched first for the same reason: LineDelete below may remove this line.
        LineRecord* next = l->next;
        if (l->type != LINE_DATA) {
            l = next;
            continue;
        }
        const int start = l == first ? c1 : protectedCol;
        // The end is exclusive: on one line, c1 = 3 and c2 = 6 delete columns 3 to 5. Lines before
        // the last run to the end of their text, which maxLen + 1 stands for.
        const int end = l == last ? c2 : maxLen + 1;
        // Later lines start at column 7 in a COBOL file, so this can stop the loop at the first
        // line alone, before anything has been deleted.
        if (IsCobol(e) && start <= 6) {
            MsgShow(s, "", "Not allowed to delete part of COBOL line number field.");
            break;
        }
        lastSeen = l;
        // The first line survives when the cut starts after column 1, even if nothing is left of
        // the start but blanks, or the start lies past the text and no character goes.
        if (l == first && start > 1) {
            // Clips the exclusive end to the text: from column 4 of a 10-character line, 11 - 4 =
            // 7 characters are deleted.
            if (start <= l->textLength) LineDeleteChars(e, l, start, (end < l->textLength + 1 ? end : l->textLength + 1) - start);
            firstKept = l;
        } else if (l == last && end - 1 < l->textLength) {
            // An end at or before the start deletes nothing, but the line stays, since it has text
            // to the right of the cut.
            if (end > start) LineDeleteChars(e, l, start, end - start);
        } else {
            LineDelete(e, l, 1, 1);
            // The line is gone, so the cursor candidate moves on to its successor. That may be
            // null or no data line, which is why both are tested before the cursor is placed.
            if (lastSeen == l) lastSeen = next;
        }
        l = next;
    }
    // The frame can still refer to deleted lines, so it is rebuilt before CursorOnLine asks
    // whether a line is in it.
    EditFrameBuild(e);
    e->repaintAll = 1;
    if (NumberedAuto(e)) EditRenumber(e);
    if (firstKept)
        CursorOnLine(e, firstKept, c1 - e->horizOffset + e->prefixWidth);
    else if (lastSeen && lastSeen->type == LINE_DATA)
        CursorOnLine(e, lastSeen, e->prefixWidth + 1);
    UndoInteractionClose(e);
    e->undoSequence++;
}

// ---------------------------------------------------------------------------------------------
// PASTE

void ClipboardTranslate(EditRecord* e, char* text, int length, int textIsEbcdic) {
    // Translates in place and keeps the length. Text and file both in EBCDIC need no change and
    // match none of the branches.
    if (length <= 0) return;
    const int fileEbcdic = EditIsEbcdic(e);
    // The display character set chooses the table for a change between EBCDIC and ASCII; the
    // file's character set matters just in the last branch, which mirrors table 5 in Place.
    const int ibmpc = e->profile && e->profile->CharsetDisplay == CHARSET_IBMPC;
    uint8_t* b = reinterpret_cast<uint8_t*>(text);
    if (!fileEbcdic && textIsEbcdic) {
        if (ibmpc)
            XlateBuf3(e->session, b, b, length);
        else
            XlateBuf1(e->session, b, b, length);
    } else if (fileEbcdic && !textIsEbcdic) {
        if (ibmpc)
            XlateBuf4(e->session, b, b, length);
        else
            XlateBuf2(e->session, b, b, length);
    } else if (!textIsEbcdic && FileIbmpc(e)) {
        // The system's characters into the file's code, as typed ones go.
        XlateBuf6(e->session, b, b, length);
    }
}

// PASTE_AUTO inserts new lines when the text contains a line end and otherwise pastes a stream.
// The other two modes force the choice.
enum { PASTE_AUTO = 0, PASTE_STREAM = 1, PASTE_LINE = 2 };

// Reads a decimal number of at most 3 digits after the header; -1 when there is none.
static int AnnotLength(const char* p, const char* end, int* digits) {
    // "005)" gives 5 with digits set to 3, which tells the caller where the parenthesis must be. A
    // fourth digit is not read.
    int n = 0, k = 0;
    while (p + k < end && k < 3 && isdigit(static_cast<unsigned char>(p[k]))) n = n * 10 + (p[k++] - '0');
    *digits = k;
    return k ? n : -1;
}

static const char kNoDestination[] =
    "You must identify the PASTE destination by one of the following actions:\n\n1) Place the cursor on a line, "
    "or\n\n2) Specify an A or B line command.";

// The lines of the text go before dest, each cut at maxLen. Returns the number of lines made.
static int PasteLines(EditRecord* e, const char* text, size_t length, int ebcdic, LineRecord* dest,
                      LineRecord** firstMade) {
    SessionContext* s = e->session;
    // These belong to the clipboard text, because line ends and digits are looked for before
    // translation.
    const ClipChars cc = CharsOf(ebcdic);
    const int maxLen = EditMaxRecLen(e);
    const int cobol = IsCobol(e);
    char* buf = static_cast<char*>(MemAlloc(static_cast<uint32_t>(maxLen + 8)));
    // Reported as no lines made.
    if (!buf) return 0;
    const char* p = text;
    const char* end = text + length;
    int made = 0, foldShown = 0, folding = 0;
    LineRecord* lastMade = nullptr;
    while (p < end && *p) {
        int n = 0, room = maxLen;
        // A line that does not start with six digits gets six zeros in front: "MOVE A" becomes
        // "000000MOVE A", while "000100 MOVE" stays as it is. The continuation of a folded line is
        // exempt.
        if (cobol && !folding) {
            int digits = 0;
            while (digits < 6 && p + digits < end) {
                const uint8_t b = static_cast<uint8_t>(p[digits]);
                if (ebcdic ? (b < 0xF0 || b > 0xF9) : (b < '0' || b > '9')) break;
                ++digits;
            }
            if (digits < 6 && room >= 6) {
                memset(buf, cc.zero, 6);
                n = 6;
            }
        }
        folding = 0;
        // Only the complete two-byte line end stops a line; a lone carriage return or line feed
        // stays in the text. A zero byte ends the whole paste.
        while (p < end && *p && !(p[0] == '\r' && p + 1 < end && static_cast<uint8_t>(p[1]) == cc.lineFeed)) {
            // Tested before storing, so a line that fits exactly is not folded. With a maximum of
            // 80, 200 characters become lines of 80, 80 and 40.
            if (n >= room) {
                folding = 1;
                break;
            }
            buf[n++] = *p++;
        }
        if (folding && !foldShown) {
            MsgShow(s, "",
                    "Clipboard contains lines longer than max rec length for receiving file, they will be folded.");
            foldShown = 1;
        }
        // Each piece is translated after it has been split off, so the scan never sees a mixture
        // of character sets.
        ClipboardTranslate(e, buf, n, ebcdic);
        LineRecord* l = LineNew(e, n ? buf : nullptr, n);
        // The lines made so far stay in the file and are counted in the result.
        if (!l) break;
        l->type = LINE_DATA;
        l->visible = 1;
        if (EditIsEbcdic(e)) l->ebcdicText = 1;
        LineColorize(e, l);
        // The destination stays fixed, so inserting each line before it keeps the lines in
        // clipboard order.
        LineInsertBefore(e, dest, l);
        if (e->profile && e->profile->NumberType != NUMTYPE_NONE && e->profile->NumberAuto == NUMAUTO_INCR)
            LineNumberAssign(e, l);
        if (e->hexMode) EditHexRowsAdd(e, dest, 1);
        if (!*firstMade) *firstMade = l;
        lastMade = l;
        ++made;
        // The rest of the line is still to come, so there is no line end to skip and no annotation
        // to look for yet.
        if (folding) continue;
        // The inner loop stops at a carriage return just when the second byte matched, so skipping
        // two bytes stays within the text.
        if (p < end && p[0] == '\r') p += 2;  // the line end
        // The annotation is attached to the line just made, or to the last piece of a folded one.
        if (static_cast<size_t>(end - p) >= static_cast<size_t>(HEADER_LEN) && !memcmp(p, CLIP_ANNOT_HEADER, HEADER_LEN)) {
            int digits = 0;
            const int a = AnnotLength(p + HEADER_LEN, end, &digits);
            const char* body = p + HEADER_LEN + digits + 1;
            // The length is believed only as far as the text really holds it.
            if (a > 0 && body <= end && p[HEADER_LEN + digits] == ')' && static_cast<size_t>(end - body) >= static_cast<size_t>(a)) {
                char note[LINE_ANNOT_CAPACITY];
                // A longer note is cut to the capacity, but all of its characters are skipped in
                // the text below, so the rest does not turn into lines.
                const int keep = a < LINE_ANNOT_CAPACITY - 1 ? a : LINE_ANNOT_CAPACITY - 1;
                memcpy(note, body, static_cast<size_t>(keep));
                note[keep] = 0;
                LineAnnotSet(e, lastMade, note);
                p = body + a;
                if (end - p >= 2 && p[0] == '\r' && static_cast<uint8_t>(p[1]) == cc.lineFeed) p += 2;
            } else {
                // When the length or parenthesis doesn't fit, just the header is skipped and what
                // follows is pasted as ordinary text.
                p += HEADER_LEN;
            }
        }
    }
    MemFree(buf);
    return made;
}

// Returns -1 when the paste is refused or the clipboard is empty. Otherwise the result is 0 for
// lines and that of LineInsertChars for a stream.
int EditPasteCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (e->mode == 'B') {
        MsgShow(s, "BROWSE05", "In BROWSE, no modify allowed");
        return -1;
    }
    FileLoadAll(e);
    int mode = PASTE_AUTO;
    char word[16] = "";
    if (tail) {
        while (*tail == ' ') ++tail;
        int i = 0;
        while (tail[i] && tail[i] != ' ' && i < 15) word[i] = static_cast<char>(toupper(tail[i])), ++i;
        word[i] = 0;
    }
    if (!strcmp(word, "STREAM"))
        mode = PASTE_STREAM;
    else if (!strcmp(word, "LINE"))
        mode = PASTE_LINE;
    else if (word[0])
        MsgShow(s, "", "Unknown PASTE mode, paste will be done  'as is'.");
    // Cut before the destination is determined, because the cut places the cursor, which may be
    // the destination.
    if (SelectionExists(e)) SelectionCut(e, nullptr);
    const int savedOffset = e->horizOffset;
    size_t length = 0;
    char* copy = ClipboardTextGet(s, &length);
    if (!copy || length == 0) {
        if (copy) MemFree(copy);
        MsgShow(s, "SELECT155", "Clipboard is empty.");
        return -1;
    }
    // This pointer may move past the banner, while copy keeps the address that must be freed on
    // every way out.
    char* text = copy;
    int ebcdic = 0;
    if (length >= static_cast<size_t>(PREFIX_LEN) && !memcmp(text, CLIP_EBCDIC_PREFIX, PREFIX_LEN)) {
        text += PREFIX_LEN;
        length -= PREFIX_LEN;
        ebcdic = 1;
    }
    // The tab and pad codes depend on the banner found above. With TabsIn set, a tab becomes one
    // pad and is not expanded to a tab stop.
    const ClipChars cc = CharsOf(ebcdic);
    if (e->profile && e->profile->TabsIn > 0)
        for (size_t i = 0; i < length; ++i)
            if (static_cast<uint8_t>(text[i]) == cc.tab) text[i] = static_cast<char>(cc.pad);
    int lines = 0;
    if (mode == PASTE_LINE) {
        lines = 1;
    } else if (mode == PASTE_STREAM) {
        // Both bytes of a line end become pads, so AB and CD on two lines turn into AB, two blanks
        // and CD. Pads at the end are then dropped, including those from a final line end.
        for (size_t i = 0; i < length; ++i)
            if (text[i] == '\r' || static_cast<uint8_t>(text[i]) == cc.lineFeed) text[i] = static_cast<char>(cc.pad);
        while (length > 0 && static_cast<uint8_t>(text[length - 1]) == cc.pad) --length;
    } else {
        for (size_t i = 0; i + 1 < length; ++i)
            if (text[i] == '\r' && static_cast<uint8_t>(text[i + 1]) == cc.lineFeed) lines = 1;
    }
    int rc = 0;
    LineRecord* dest = nullptr;
    LineRecord* cursorLine = EditCursorLine(e);
    // A pending A command wins over B, and both win over the cursor. The line command is cleared
    // once it is used, so that it does not act again.
    if (e->slots[SLOT_AB].first) {
        if (!lines) {
            MsgShow(s, "", "Not allowed to paste stream after 'A' line.");
            MemFree(copy);
            return -1;
        }
        LineRecord* a = e->slots[SLOT_AB].first;
        LineCmdFieldSet(e, a, "");
        EditLineRefsForget(e, a);
        e->slots[SLOT_AB].first = nullptr;
        // Insertion goes before a line, so "after" means before the next data line or the bottom
        // line; rows of other types in between are passed over.
        dest = a->next;
        while (dest && dest->type != LINE_DATA && dest->type != LINE_BOTTOM) dest = dest->next;
    } else if (e->slots[SLOT_AB].last) {
        if (!lines) {
            MsgShow(s, "", "Not allowed to paste stream before 'B' line.");
            MemFree(copy);
            return -1;
        }
        dest = e->slots[SLOT_AB].last;
        LineCmdFieldSet(e, dest, "");
        EditLineRefsForget(e, dest);
        e->slots[SLOT_AB].last = nullptr;
    } else if (cursorLine) {
        dest = cursorLine;
    } else if (LineFirst(&e->lines) && LineFirst(&e->lines)->next &&
               LineFirst(&e->lines)->next->type == LINE_BOTTOM) {
        // A file without lines has no text line to take a stream, so even text without a line end
        // is pasted as a new line.
        dest = LineFirst(&e->lines)->next;
        lines = 1;
    } else {
        MsgShow(s, "", kNoDestination);
        MemFree(copy);
        return -1;
    }
    int pastedRows = 0;
    if (!lines) {
        if (dest->type != LINE_DATA) {
            MsgShow(s, "", "Not allowed to paste stream into non-text line.");
            MemFree(copy);
            return -1;
        }
        // Turns the screen column into a text column: cursor 12 with a prefix of 8 and an offset
        // of 10 gives column 14. A cursor within the prefix means column 1.
        int col = e->cursorCol - e->prefixWidth + e->horizOffset;
        if (e->cursorCol <= e->prefixWidth || col < 1) col = 1;
        // Counts up to the first zero byte; translation, insertion and the cursor steps all use
        // this count.
        const int n = static_cast<int>(strnlen(text, length));
        ClipboardTranslate(e, text, n, ebcdic);
        if (EditRecfm(e) == 'F') {
            MsgShow(s, "", "Not allowed to paste stream into RECFM=F file.");
            MemFree(copy);
            return -1;
        }
        rc = LineInsertChars(e, dest, text, col, n);
        if (rc == 0)
            for (int i = 0; i < n; ++i) CursorRight(e, CURSOR_PLAIN);
    } else {
        // Nothing may go before the top line, so the destination becomes the line after it.
        if (dest->type == LINE_TOP && dest->next) {
            dest = dest->next;
        }
        while (LineIsHexRow(dest) && dest->prev) dest = dest->prev;
        // The lines go before the destination (a hex row belongs to the line above it: after it).
        e->horizOffset = 0;
        e->cursorCol = e->prefixWidth + 1;
        LineRecord* firstMade = nullptr;
        const int made = PasteLines(e, text, length, ebcdic, dest, &firstMade);
        EditFrameBuild(e);
        if (firstMade) EditCursorToLine(e, firstMade);
        if (NumberedAuto(e)) EditRenumber(e);
        e->horizOffset = savedOffset;
        // In hex mode a pasted line takes up four screen rows, so three pasted lines move the
        // cursor down 12 times.
        pastedRows = made * (e->hexMode ? 4 : 1);
    }
    e->cursorMoved = 1;
    e->repaintAll = 1;
    EditAreaFocusGive(e);
    // Steps from the first pasted line past the last, so that a following paste continues below
    // this one.
    for (int i = 0; i < pastedRows; ++i) CursorDown(e, CURSOR_PLAIN);
    UndoInteractionClose(e);
    e->undoSequence++;
    MemFree(copy);
    return rc;
}
