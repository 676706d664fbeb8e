// Typing, the editing keys, cursor movement and edge scrolling of the edit area.
#include "edit/typing.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/clrspec.h"
#include "edit/colorize.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/selection.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/fieldtext.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/undo.h"

// Turns keys and editing commands into changes of the line under the cursor and into cursor
// movement. A typed key enters at EditCharIn, which translates it for an EBCDIC file, and
// EditCharType then sends it to the prefix field, a hex row, word wrap, or the insert or overtype
// routine. The line edits do their own checks, journal the line and only then move characters.
// Cursor row and column, horizontal offset and cursorMoved in EditRecord are the shared state; a
// data column is the screen column minus prefixWidth plus horizOffset.
static int Rows(EditRecord* e) {
    int r = e->session->textRows;
    return r > EDIT_FRAME_ROWS ? EDIT_FRAME_ROWS : r;
}
static int TakesText(LineRecord* l) {
    return l->type == LINE_DATA || l->type == LINE_BOUNDS || l->type == LINE_MASK || l->type == LINE_TABS;
}
// Data and mask lines hold text in the file's own code, so they are padded with the profile's pad
// character. Bounds and tabs lines are padded with a plain blank, and EditCharIn likewise does not
// translate what is typed on them.
static uint8_t Pad(EditRecord* e, LineRecord* l) {
    return (l->type == LINE_DATA || l->type == LINE_MASK) ? EditPadChar(e) : ' ';
}
// A row below 1 means that no row of the area is concerned, and nothing is invalidated.
static void RowInvalidate(EditRecord* e, int row, int count) {
    if (row >= 1) EditRowsInvalidate(e, row, row + count - 1, 0);
}

// Annotations take their width from the text columns. With 100 columns and a width of 30, 70
// remain; a width of 120 does not fit, so 16 columns are taken instead and 84 remain.
int EditUsableColumns(EditRecord* e) {
    int x = e->session->textColumns;
    if (e->annotationsShown && e->hasAnnotations && e->profile && e->profile->AnnotationWidth > 0)
        x -= e->profile->AnnotationWidth < x ? e->profile->AnnotationWidth : 16;
    return x;
}

// focusPlace records where the focus belongs: 2 is the command field, 3 the edit area. It has to
// agree with the target passed to UiFocus.
void EditCmdFieldFocusGive(EditRecord* e) {
    e->focusPlace = 2;
    UiFocus(e->session, e, UI_FOCUS_CMDFIELD);
}

void EditAreaFocusGive(EditRecord* e) {
    e->focusPlace = 3;
    UiFocus(e->session, e, UI_FOCUS_EDITAREA);
}

// Stores the position as given, without clamping or scrolling, so callers work out a column inside
// the view first. Code here that writes cursorRow or cursorCol directly does not get cursorMoved
// set along with it.
static void CursorSet(EditRecord* e, int row, int col) {
    e->cursorRow = row;
    e->cursorCol = col;
    e->cursorMoved = 1;
}

// ---------------------------------------------------------------------------------------------
// Line edits

void TabsAutoRepeatMsg(SessionContext* s, FileProfile* prof) {
    MsgShowF(s, "",
             "TABS line contains auto-repeat TABs, not allowed to modify in Edit.\n\nTo change auto-repeat TABs,\n"
             "invoke OPTIONS, item FILE PROFILES,\nedit File Profile  %s,\nsee field  'TabKeyStopsAt'\n\n"
             "Press F1 for in-context HELP",
             prof ? prof->profileName : "");
}

// Marks typed special lines for post-input processing; -1 when an auto-repeat TABS line refuses.
static int SpecialLineTyped(EditRecord* e, LineRecord* l) {
    // The line is only remembered here; its new content is evaluated after the input. The line
    // edits call this before they change text, so a refused TABS line stays as it was, and the
    // message has already been shown when -1 comes back.
    if (l->type == LINE_BOUNDS) {
        e->editedBoundsLine = l;
        e->boundsEdited = 1;
    } else if (l->type == LINE_MASK) {
        e->editedMaskLine = l;
        e->maskEdited = 1;
    } else if (l->type == LINE_TABS) {
        if (e->profile && e->profile->tabStopsRepeated) {
            TabsAutoRepeatMsg(e->session, e->profile);
            return -1;
        }
        e->editedTabsLine = l;
        e->tabsEdited = 1;
    }
    return 0;
}

// A data line is journalled once per interaction; post-input processing clears the mark and closes
// the interaction, so that one UNDO takes back the typing up to one Enter.
void LineChangeJournal(EditRecord* e, LineRecord* l) {
    // The line edits call this after their last refusal and before they shift or overwrite
    // characters. The mark turns further calls for the same line into no-ops until it is cleared,
    // so typing twenty characters on one line logs one change and counts one line.
    if (l->type != LINE_DATA || l->journalled || !UndoJournalling(e)) return;
    UndoLogChange(e, l);
    l->journalled = 1;
    e->linesChangedInInteraction++;
}

// Works over the whole line, not just the typed columns: one keystroke with caps in effect also
// raises lower-case text that was already there.
static void CapsApply(EditRecord* e, LineRecord* l) {
    if (!e->profile || !e->profile->capsInEffect || l->type != LINE_DATA) return;
    const int ebcdic = FileProfIsEbcdic(e->profile);
    for (int i = 0; i < l->textLength; ++i) {
        uint8_t c = l->Text()[i];
        // The letters lie in three separate ranges, and the codes between them are left alone. For
        // example 0x81 becomes 0xC1, while 0x8A stays.
        if (ebcdic) {
            // EBCDIC lower-case letters a-i, j-r, s-z sit 0x40 below their capitals.
            if ((c >= 0x81 && c <= 0x89) || (c >= 0x91 && c <= 0x99) || (c >= 0xA2 && c <= 0xA9)) l->Text()[i] = c + 0x40;
        } else {
            l->Text()[i] = AsciiUpper(c);
        }
    }
}

// Bounds, mask and tabs lines are not file text and so leave the modified flag alone. A line still
// marked insertedUntyped counts as a modification but is not coloured yet.
static void DataLineChanged(EditRecord* e, LineRecord* l) {
    if (l->type != LINE_DATA) return;
    e->modified = 1;
    if (!l->insertedUntyped) LineColorize(e, l);
}

// The range [lo, hi] an insert or delete at column d is kept within on a numbered or fixed-length
// data line; 0 when the line has no such range.
static int FixedRange(EditRecord* e, LineRecord* l, int d, int forDelete, int* lo, int* hi) {
    // The range keeps text and number field from shifting into each other. With numbers in columns
    // 73 to 80 and a record length of 80, an insert at column 10 gets 1 to 72. At column 75 it
    // gets 73 to 80 without NUMAUTO; with NUMAUTO it gets 1 to 72, which does not contain 75, and
    // the caller refuses. The callers depend on that: a range without d is the sign for refusal.
    FileProfile* p = e->profile;
    if (!p || l->type != LINE_DATA) return 0;
    const int maxRec = p->MaxRecLen;
    const int s = p->NumberColStart, en = p->NumberColEnd;
    switch (p->NumberType) {
    case NUMTYPE_COBOL:
    case NUMTYPE_STANDARD:
    case NUMTYPE_OTHER:
        if (d >= s && d <= en && p->NumberAuto == NUMAUTO_NONE) {
            *lo = s;
            *hi = en;
        } else if (forDelete ? s != 1 : en >= maxRec) {
            *lo = 1;
            *hi = s - 1;
        } else {
            *lo = en + 1;
            *hi = maxRec < 1000 ? maxRec : 1000;
        }
        return 1;
    case NUMTYPE_COBSTD:
        // Here the record has three parts with fixed borders. With NUMAUTO on, a column from 1 to
        // 6 falls through to the range 7 to 72, lies outside it and is therefore refused by the
        // caller.
        if (d <= 6 && p->NumberAuto == NUMAUTO_NONE) {
            *lo = 1;
            *hi = 6;
        } else if (d < 73) {
            *lo = 7;
            *hi = 72;
        } else {
            *lo = 73;
            *hi = 80;
        }
        return 1;
    default:
        // A fixed-length record without numbers is one single range. Inserts then use up pad
        // characters at its end, and deletes fill up there, so the record keeps its length.
        if (p->Recfm == 'F') {
            *lo = 1;
            *hi = maxRec;
            return 1;
        }
        return 0;
    }
}

// A fixed-length record is typed into at its whole length: -1 when its room is refused.
static int PadFixed(EditRecord* e, LineRecord* l) {
    if (e->profile && e->profile->Recfm == 'F' && l->type == LINE_DATA && l->textLength < e->profile->MaxRecLen)
        return LinePadToMaxRecLen(e, l);
    return 0;
}

int LineOvertypeChars(EditRecord* e, LineRecord* l, const char* text, int d, int count) {
    SessionContext* s = e->session;
    if (!TakesText(l)) {
        MsgShow(s, "", "Current line is not modifiable.");
        return 0;
    }
    if (SpecialLineTyped(e, l) != 0) return -1;
    if (PadFixed(e, l) != 0) return -1;
    FileProfile* p = e->profile;
    // With NUMAUTO on, the number field of a data line cannot be typed over; without it the field
    // takes typing like other text.
    if (p && p->NumberType != NUMTYPE_NONE && p->NumberAuto != NUMAUTO_NONE && d >= p->NumberColStart &&
        d <= p->NumberColEnd && l->type == LINE_DATA) {
        MsgShow(s, "", "Not allowed to overtype line number field when NUMAUTO is on.");
        return -1;
    }
    // The last column written is d + count - 1. With a limit of 80, two characters at column 79
    // end at 80 and are taken; three would end at 81 and are refused.
    if (d < 1 || d + count - 1 > EditMaxRecLen(e)) {
        MsgShow(s, "", "Overtype string would exceed maximum record length.");
        return -1;
    }
    // The room is obtained before the line is journalled, so that a refused increase leaves no
    // journal entry for a change that did not happen.
    if (LineIncreaseLength(e, l, d + count - 1) != 0) return -1;
    LineChangeJournal(e, l);
    // Typing beyond the end must not leave undefined bytes between the old text and the new. With
    // five characters of text and d at 10, columns 6 to 9 are padded before column 10 is written.
    if (l->textLength < d - 1) LinePad(e, l, d - 1);
    memcpy(l->Text() + d - 1, text, static_cast<size_t>(count));
    if (l->textLength < d + count - 1) l->textLength = d + count - 1;
    CapsApply(e, l);
    DataLineChanged(e, l);
    return 0;
}

// Inserts in one of two ways. Within a fixed range the characters from d on shift right and push
// pad characters off the range's end, so that what follows the range stays in its columns. On
// other lines the text grows, giving up trailing pad characters only when the record length would
// be exceeded.
int LineInsertChars(EditRecord* e, LineRecord* l, const char* text, int d, int count) {
    SessionContext* s = e->session;
    if (!TakesText(l)) {
        MsgShow(s, "", "Current line is not modifiable.");
        return -1;
    }
    if (SpecialLineTyped(e, l) != 0) return -1;
    if (PadFixed(e, l) != 0) return -1;
    const uint8_t pad = Pad(e, l);
    int lo, hi;
    if (FixedRange(e, l, d, 0, &lo, &hi)) {
        if (d < lo || d > hi) {
            MsgShow(s, "", "Not allowed to insert chars in line number field, use overtype.");
            return -1;
        }
        // Room: as many pad characters at the end of the range as characters to insert.
        if (LineIncreaseLength(e, l, hi) != 0) return -1;
        int room = 0;  // pad characters at the end of the range (columns past the text count as pads)
        // Counts back from the range's end and stops at the first character that is not a pad.
        // With hi at 72 and text that ends in column 70 without a pad, the room is 2: two
        // characters can go in, a third would lose text.
        for (int c = hi; c >= d && (c > l->textLength || l->Text()[c - 1] == pad); --c) ++room;
        if (room < count) {
            MsgShow(s, "", "Insert would exceed maximum record length or overrun line number field.");
            return -1;
        }
        LineChangeJournal(e, l);
        // The shift below moves bytes up to column hi, so these must exist and belong to the text
        // first.
        if (l->textLength < hi) LinePad(e, l, hi);
        // One character at a time: columns d to hi - 1 move one to the right, over the last
        // column, and column d takes the new one. With d 70 and hi 72, two bytes move and the pad
        // in column 72 disappears.
        for (int i = 0; i < count; ++i, ++d) {
            memmove(l->Text() + d, l->Text() + d - 1, static_cast<size_t>(hi - d));
            l->Text()[d - 1] = static_cast<uint8_t>(text[i]);
        }
    } else {
        // There is nothing to shift beyond the end, so inserting is the same as overtyping, which
        // also pads the gap. Column textLength + 1 counts as beyond the end.
        if (d > l->textLength) return LineOvertypeChars(e, l, text, d, count);
        const int maxRec = EditMaxRecLen(e);
        // What the insert drops of the trailing pad characters to stay within the record length.
        int need = 0;
        // With a length of 78, a limit of 80 and four characters to insert, need is 2: two
        // trailing pad characters must give way. With fewer of them the insert is refused before
        // anything has changed.
        if (l->textLength + count > maxRec) {
            int trailing = 0;
            for (int c = l->textLength; c >= 1 && l->Text()[c - 1] == pad; --c) ++trailing;
            need = l->textLength + count - maxRec;
            if (l->textLength == 0 || trailing < need) {
                MsgShow(s, "", "Insert would exceed maximum record length.");
                return -1;
            }
        }
        if (LineIncreaseLength(e, l, l->textLength - need + count) != 0) return -1;
        LineChangeJournal(e, l);
        l->textLength -= need;
        memmove(l->Text() + d - 1 + count, l->Text() + d - 1, static_cast<size_t>(l->textLength - d + 1));
        memcpy(l->Text() + d - 1, text, static_cast<size_t>(count));
        l->textLength += count;
    }
    CapsApply(e, l);
    DataLineChanged(e, l);
    return 0;
}

int LineDeleteChars(EditRecord* e, LineRecord* l, int d, int count) {
    SessionContext* s = e->session;
    // Tested before the general refusal because this message tells the user where the deletion can
    // be made.
    if (LineIsHexRow(l)) {
        MsgShow(s, "", "Not allowed to delete character on hex data line.\nDelete the character on the text line.");
        return -1;
    }
    if (!TakesText(l)) {
        MsgShow(s, "", "Current line is not modifiable.");
        return -1;
    }
    if (SpecialLineTyped(e, l) != 0) return -1;
    if (PadFixed(e, l) != 0) return -1;
    int lo, hi;
    if (FixedRange(e, l, d, 1, &lo, &hi)) {
        if (d < lo || d > hi) {
            MsgShow(s, "", "Not allowed to delete chars in the line number field, use overtype.");
            return -1;
        }
        // A deletion ends at the range's border. With hi at 72 and d at 70, a count of 5 becomes
        // 3, which lets callers ask for everything up to the end of the line without touching a
        // number field behind it.
        if (count > hi - d + 1) count = hi - d + 1;
        if (LineIncreaseLength(e, l, hi) != 0) return -1;
        LineChangeJournal(e, l);
        if (l->textLength < hi) LinePad(e, l, hi);
        memmove(l->Text() + d - 1, l->Text() + d - 1 + count, static_cast<size_t>(hi - d + 1 - count));
        // The columns freed at the right end of the range are padded, so the text after hi keeps
        // its place and the line its length.
        memset(l->Text() + hi - count, Pad(e, l), static_cast<size_t>(count));
    } else {
        // Deleting beyond the text succeeds without doing anything, and no change is journalled
        // for it.
        if (d > l->textLength || count < 1) return 0;
        LineChangeJournal(e, l);
        // Text behind the deleted part closes up. When the deletion reaches the end the line is
        // just cut: with a length of 10, d 8 and a count of 5, the length becomes 7.
        if (d + count - 1 < l->textLength) {
            memmove(l->Text() + d - 1, l->Text() + d - 1 + count, static_cast<size_t>(l->textLength - (d - 1 + count)));
            l->textLength -= count;
        } else {
            l->textLength = d - 1;
        }
    }
    DataLineChanged(e, l);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Typing

// Blanks the prefix field from column c (1-based) to its end; the label too. The line leaves the
// prefix entries when the field is then blank.
static void PrefixClearFrom(EditRecord* e, LineRecord* l, int c) {
    LineLabelClear(e, l);
    // A line without extras has no command text to blank, and LineExtrasMake is not called just to
    // find that out. Column c is 1-based, the field routines count from 0.
    if (l->hasExtras) {
        char* cmd = LineExtrasMake(l)->lineCmd;
        FieldTextClearFrom(cmd, LINE_FIELD_WIDTH, c - 1);
        LineExtrasTrim(l);
    }
    if (!LineHasLineCmd(e, l)) EditLineRefsForget(e, l);
}

static int PrefixType(EditRecord* e, LineRecord* l, int ch) {
    const int c = e->cursorCol;
    SelectionClear(e);
    if (LineIsHexRow(l) || LineIsHxRow(l)) {
        MsgShow(e->session, "CHARIN05", "Protected");
        return -1;
    }
    // A blank in the first column empties the whole field and its label, and the cursor stays
    // there. Further right a blank replaces only the character under the cursor.
    if (ch == ' ' && c == 1) {
        PrefixClearFrom(e, l, 1);
        RowInvalidate(e, e->cursorRow, 1);
        return 0;
    }
    // The field holds nine characters; columns beyond it take nothing.
    if (c > LINE_FIELD_WIDTH) return -1;
    char* cmd = LineExtrasMake(l)->lineCmd;
    cmd[c - 1] = static_cast<char>(ch);
    int k = 0;
    if (ch == ' ') {
        LineExtrasTrim(l);  // a field left blank needs no extras
        if (!LineHasLineCmd(e, l))
            EditLineRefsForget(e, l);
        else
            CallLcmdLineRegister(e, l);
    } else {
        // A command typed in the middle of an empty field is moved to its start, and the cursor
        // goes with it. Typing D in column 4 needs three deletions, so k is 3 and the cursor ends
        // in column 2, right behind the D.
        while (cmd[0] == ' ' && k < LINE_FIELD_WIDTH) {
            FieldTextDelete(cmd, LINE_FIELD_WIDTH, 0);
            ++k;
        }
        CallLcmdLineRegister(e, l);
    }
    RowInvalidate(e, e->cursorRow, 1);
    int col = c - k + 1;
    CursorSet(e, e->cursorRow, col < 1 ? 1 : col);
    return 0;
}

static int HexDigitValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Typing on a hex row: the digit pair is typed on the data line above as HEXIN does.
static int HexRowType(EditRecord* e, LineRecord* l, int ch) {
    // The hex rows hold digit characters, one per data column, so the partner digit is found in
    // the same column of the other row. Beyond the text it counts as '0'. Over the byte 0x41,
    // typing 5 on the high row gives the pair "51".
    const int d = e->cursorCol - e->prefixWidth + e->horizOffset;
    const int high = l->type == LINE_HEX_HIGH || l->hexRowHigh;
    const int low = l->type == LINE_HEX_LOW || l->hexRowLow;
    if (!high && !low) {
        MsgShow(e->session, "CHARIN05", "Protected");
        return -1;
    }
    LineRecord* other = high ? l->next : l->prev;
    int otherDigit = (other && d <= other->textLength && other->Text()) ? other->Text()[d - 1] : '0';
    int hi = high ? ch : otherDigit, lo = high ? otherDigit : ch;
    if (HexDigitValue(hi) < 0 || HexDigitValue(lo) < 0) {
        MsgShow(e->session, "", "HEXIN digit must be in range 0..9  A..F");
        return -1;
    }
    const int up = high ? 1 : 2;
    if (e->cursorRow - up < 1) return -1;
    // EditHexInCmd types at the cursor, so the cursor is put on the data line for the call and
    // brought back to its hex row afterwards. The high row lies one row below the data line, the
    // low row two. The move to the right made by the typing is kept.
    e->cursorRow -= up;
    char pair[3] = {static_cast<char>(hi), static_cast<char>(lo), 0};
    int rc = EditHexInCmd(e, pair);
    e->cursorRow += up;
    e->cursorMoved = 1;
    return rc;
}

// Word wrap at column W: the words beyond the last blank before W go to a new line, followed by
// the typed character. Nothing of the line is lost: all text after that blank is carried over.
static int WordWrap(EditRecord* e, LineRecord* l, int ch, int d) {
    const int w = e->wordWrapColumn;
    const uint8_t pad = EditPadChar(e);
    int from = w < l->textLength ? w : l->textLength;
    // pos is the column of the last pad character at or before the wrap column, or 0 when there is
    // none. With a wrap column of 10, the text "aaaa bbbbb" and c typed in column 11, pos is 5;
    // the line is cut to "aaaa" and "bbbbbc" is typed on the next one.
    int pos = from;
    while (pos >= 1 && l->Text()[pos - 1] != pad) --pos;
    if (ch != pad && pos < 1) {
        MsgShow(e->session, "", "Current line full, has no blanks, can not wrap word.");
        return -1;
    }
    // Carried: the characters after the blank to the end of the line, the typed one in its place.
    int restLen = pos >= 1 ? l->textLength - pos : 0;
    char* carry = static_cast<char*>(MemAlloc(static_cast<uint32_t>(restLen + 2)));
    int n = 0;
    const int at = d - (pos + 1);  // index of the typed character within the carried text
    for (int i = 0; i < restLen; ++i) {
        if (i == at && ch != pad) carry[n++] = static_cast<char>(ch);
        carry[n++] = static_cast<char>(l->Text()[pos + i]);
    }
    // A typed character before or behind the carried text was not placed by the loop and is added
    // at its end. A typed pad character is dropped, since the line break takes its place.
    if ((at < 0 || at >= restLen) && ch != pad) carry[n++] = static_cast<char>(ch);
    if (pos >= 1) {
        LineChangeJournal(e, l);
        // The blank at pos goes too; it would otherwise remain as a trailing pad character.
        l->textLength = pos - 1;
        DataLineChanged(e, l);
    }
    if (!e->profile || (e->profile->NumberType != NUMTYPE_COBOL && e->profile->NumberType != NUMTYPE_COBSTD))
        e->horizOffset = 0;
    RowInvalidate(e, e->cursorRow, 1);
    // The line before the post-input processing is kept for comparison: only a result of 1
    // together with a different cursor line shows that a new line is ready for the carried text.
    LineRecord* before = EditCursorLine(e);
    if (EditPostInput(e) != 1 || EditCursorLine(e) == before) {
        // No text-entry line was opened: open one below the line.
        LineInsert(e, l, 1);
        e->cursorCol = e->prefixWidth + 1;
    }
    int rc = 0;
    // The carried bytes are already in the file's code, so they go to EditCharType; EditCharIn
    // would translate them a second time. Each one passes the usual checks, and the first refusal
    // ends the loop.
    for (int i = 0; i < n && rc == 0; ++i) rc = EditCharType(e, static_cast<uint8_t>(carry[i]));
    MemFree(carry);
    e->repaintAll = 1;
    return rc;
}

// Expects ch in the code of the file. The order of the tests matters: the prefix field comes
// before the BROWSE test, so line commands can be typed in BROWSE, and hex rows come before the
// selection, so typing on one does not cut it.
int EditCharType(EditRecord* e, int ch) {
    SessionContext* s = e->session;
    LineRecord* l = EditCursorLine(e);
    if (!l) return -1;
    const int p = e->prefixWidth;
    if (e->cursorCol <= p) return PrefixType(e, l, ch);
    if (e->mode == 'B') {
        MsgShow(s, "BROWSE05", "In BROWSE, no modify allowed");
        return -1;
    }
    if (LineIsHexRow(l) || LineIsHxRow(l)) return HexRowType(e, l, ch);
    // Typing replaces the selection. The cut can move the cursor or take lines away, so column and
    // line are fetched anew before they are used.
    if (e->selectionActive) {
        CallSelectionCut(e, nullptr);
        if (e->cursorCol < p + 1) e->cursorCol = p + 1;
        l = EditCursorLine(e);
        if (!l) return -1;
    }
    const int d = e->cursorCol - p + e->horizOffset;
    if (e->wordWrapColumn >= 1 && d > e->wordWrapColumn && l->type == LINE_DATA) return WordWrap(e, l, ch, d);
    char c = static_cast<char>(ch);
    int rc = s->insertMode ? LineInsertChars(e, l, &c, d, 1) : LineOvertypeChars(e, l, &c, d, 1);
    if (rc != 0) return rc;
    // A data line shown in hex fills three rows, the text and its two digit rows, and all three
    // show the changed byte.
    RowInvalidate(e, e->cursorRow, (e->hexMode || (l->next && (l->next->hexRowHigh))) ? 3 : 1);
    CursorRight(e, CURSOR_PLAIN);
    // Keystrokes are counted only while a limit is set. With a limit of 100 the message comes with
    // keystroke 101, and counting starts again at 0.
    if (e->profile && e->profile->PromptKeystrokeLimit != 0 &&
        ++e->typingCount > e->profile->PromptKeystrokeLimit) {
        MsgShowF(s, "",
                 "You requested to be prompted for a possible SAVE after %d keystrokes were entered.\nThe "
                 "keystroke counter is reset to 0 at this time.\nThe precise time you enter the SAVE command is "
                 "left up to you.\n",
                 e->profile->PromptKeystrokeLimit);
        e->typingCount = 0;
    }
    return 0;
}

// Entry for characters in the workstation's code; bytes already in the file's code, as from HEXIN,
// go straight to EditCharType. The prefix field is left out of the translation because line
// commands are not file text. With a display character set other than the two tested, the
// character is stored as it came.
int EditCharIn(EditRecord* e, int ch) {
    LineRecord* l = EditCursorLine(e);
    if (EditIsEbcdic(e) && l &&
        (l->type == LINE_DATA || l->type == LINE_MASK) && e->cursorCol > e->prefixWidth) {
        uint8_t in = static_cast<uint8_t>(ch), out = in;
        const int table = e->profile->CharsetDisplay == CHARSET_ISO8859 ? 2
                          : e->profile->CharsetDisplay == CHARSET_IBMPC ? 4
                                                                        : 0;
        // Without its table the key cannot become the file's code: it is refused, nothing stored.
        if (table && XlateTblRequire(e->session, table) != 0) return -1;
        if (table == 2)
            XlateBuf2(e->session, &in, &out, 1);
        else if (table == 4)
            XlateBuf4(e->session, &in, &out, 1);
        ch = out;
    }
    return EditCharType(e, ch);
}

// ---------------------------------------------------------------------------------------------
// Editing keys and commands

static const char kBrowseNoModify[] = "In BROWSE, no modify allowed";
// The shared words of Delete and End: nothing said off a line.
static const EditKeyWords kSharedWords = {MsgShow, {nullptr, nullptr}, {"BROWSE05", kBrowseNoModify},
                                          {"BROWSE05", kBrowseNoModify}};

// Returns 1 when a message was shown and 0 when the form has no text. Some callers go on after a
// 0, so they must still be prepared for a cursor that is on no line.
int EditKeyRefuse(EditRecord* e, const EditKeyWords& w, const MsgForm& m) {
    if (!m.text) return 0;
    MsgFormShow(e->session, w.show, m);
    return 1;
}

void EditDeleteKey(EditRecord* e) { EditDeleteKeyAs(e, kSharedWords); }

void EditDeleteKeyAs(EditRecord* e, const EditKeyWords& w) {
    if (e->selectionActive) {
        if (e->mode != 'B') CallSelectionCut(e, nullptr);
        else EditKeyRefuse(e, w, w.browseSelection);
        return;
    }
    LineRecord* l = EditCursorLine(e);
    if (!l) {
        EditKeyRefuse(e, w, w.offLine);
        return;
    }
    const int p = e->prefixWidth, c = e->cursorCol;
    // The prefix field can be edited in BROWSE as well. Any deletion here drops the label and the
    // line's registration; the line is registered again only if a command is left. Columns beyond
    // the nine of the field change nothing.
    if (c <= p) {
        if (c <= LINE_FIELD_WIDTH) {
            LineLabelClear(e, l);
            EditLineRefsForget(e, l);
            const int width = p < LINE_FIELD_WIDTH ? p : LINE_FIELD_WIDTH;
            if (l->hasExtras) {
                char* cmd = LineExtrasMake(l)->lineCmd;
                FieldTextDelete(cmd, width, c - 1);
                LineExtrasTrim(l);
            }
            if (LineHasLineCmd(e, l)) CallLcmdLineRegister(e, l);
        }
    } else {
        if (e->mode == 'B') {
            EditKeyRefuse(e, w, w.browse);
            return;
        }
        LineDeleteChars(e, l, c - p + e->horizOffset, 1);
    }
    RowInvalidate(e, e->cursorRow, (e->hexMode || (l->next && l->next->hexRowHigh)) ? 3 : 1);
}

void EditBackspaceKey(EditRecord* e) {
    static const EditBackspaceForm kForm = {
        kSharedWords, &kSharedWords, [](SessionContext* s) { return s->backspaceKeyMode == 'D' ? 1 : 0; }, 0};
    EditBackspaceKeyAs(e, kForm);
}

// Moves left first and then, in insert mode or when the form asks for it, deletes at the new
// position: from column 12 the character in column 11 goes. From the first data column this leads
// into the prefix field, and column 1 is the end. Without stepwise the view does not scroll.
void EditBackspaceKeyAs(EditRecord* e, const EditBackspaceForm& f) {
    if (!EditCursorLine(e) && EditKeyRefuse(e, f.words, f.words.offLine)) return;
    if (e->selectionActive) {
        EditDeleteKeyAs(e, *f.deleteWords);
        return;
    }
    if (e->cursorCol <= 1) return;
    if (f.stepwise) CursorLeft(e, CURSOR_PLAIN);
    else CursorSet(e, e->cursorRow, e->cursorCol - 1);
    if (e->session->insertMode || f.destructive(e->session)) EditDeleteKeyAs(e, *f.deleteWords);
}

void EditDelEolCmd(EditRecord* e) {
    static const EditKeyWords kWords = {MsgShow, {"", "The cursor must be on a data line to do DELEOL."},
                                        {"BROWSE05", kBrowseNoModify}, {nullptr, nullptr}};
    EditDelEolAs(e, kWords);
}

void EditDelEolAs(EditRecord* e, const EditKeyWords& w) {
    LineRecord* l = EditCursorLine(e);
    if (!l) {
        EditKeyRefuse(e, w, w.offLine);
        return;
    }
    const int p = e->prefixWidth, c = e->cursorCol;
    if (c <= p) {
        PrefixClearFrom(e, l, c);
    } else {
        if (e->mode == 'B') {
            EditKeyRefuse(e, w, w.browse);
            return;
        }
        const int d = c - p + e->horizOffset;
        // Asks for everything to the end of the text; LineDeleteChars shortens that to the
        // column's range. With 80 characters, d at 60 and numbers from 73, 21 are asked for and 13
        // deleted.
        if (d <= l->textLength) LineDeleteChars(e, l, d, l->textLength - d + 1);
    }
    RowInvalidate(e, e->cursorRow, 1);
}

void EditDelWordCmd(EditRecord* e) {
    SessionContext* s = e->session;
    if (e->selectionActive) {
        if (e->mode == 'B')
            MsgShow(s, "BROWSE05", "In BROWSE, no modify allowed");
        else
            CallPcmdExecute(s, "DELETE");
        return;
    }
    LineRecord* l = EditCursorLine(e);
    const int p = e->prefixWidth;
    if (!l || e->cursorCol <= p) {
        MsgShow(s, "", "Cursor must be in data area, command ignored.");
        return;
    }
    const uint8_t pad = EditPadChar(e);
    int d = e->cursorCol - p + e->horizOffset;
    if (d > l->textLength || l->Text()[d - 1] == pad) {
        MsgShow(s, "", "Cursor must be on non-blank, command ignored.");
        return;
    }
    if (e->mode == 'B') {
        MsgShow(s, "BROWSE05", "In BROWSE, no modify allowed");
        return;
    }
    int left, right;
    EditBounds(e, &left, &right);
    // The word and the blanks after it are followed only up to the right bound. In "one two six"
    // with the cursor on the w, d goes back to 5 and last runs to 9, so four characters go and
    // "one six" remains.
    int end = l->textLength < right ? l->textLength : right;
    while (d > 1 && l->Text()[d - 2] != pad) --d;
    int last = d;
    while (last <= end && l->Text()[last - 1] != pad) ++last;
    while (last <= end && l->Text()[last - 1] == pad) ++last;
    // When the word begins left of the scrolled view its column cannot be shown, and the cursor
    // stays where it is.
    if (d - e->horizOffset + p >= p + 1) CursorSet(e, e->cursorRow, d - e->horizOffset + p);
    LineDeleteChars(e, l, d, last - d);
    RowInvalidate(e, e->cursorRow, 1);
}

void EditDataCmd(EditRecord* e, const char* parm) {
    SessionContext* s = e->session;
    if (e->cursorCol <= e->prefixWidth || !EditCursorLine(e)) {
        MsgShow(s, "", "DATA command only valid in data area, command ignored.");
        return;
    }
    if (!parm || !*parm) {
        MsgShow(s, "", "DATA command requires one parameter:\n\nP1 = data");
        return;
    }
    while (*parm == ' ') ++parm;
    char quote = 0;
    // With an opening quote the data ends at the next quote of the same kind, and what follows is
    // ignored. Without one, quote is 0 and the data runs to the end of the parameter. Typing stops
    // at the first refused character, and those before it stay.
    if (*parm == '"' || *parm == '\'') quote = *parm++;
    for (; *parm && *parm != quote; ++parm)
        if (EditCharIn(e, static_cast<uint8_t>(*parm)) != 0) break;
}

int EditHexInCmd(EditRecord* e, const char* parm) {
    SessionContext* s = e->session;
    if (!parm || !*parm) {
        CallPcmdExecute(s, "DIALOG HEXIN");
        return 0;
    }
    LineRecord* l = EditCursorLine(e);
    if (!l || e->cursorCol <= e->prefixWidth) {
        MsgShow(s, "", "HEXIN cursor must in data portion of text line.");
        return -1;
    }
    if (l->type != LINE_DATA) {
        MsgShow(s, "", "HEXIN cursor must on text line.");
        return -1;
    }
    while (*parm == ' ') ++parm;
    // Pairs are checked and typed one after the other, with blanks allowed between them but not
    // inside. An error therefore leaves the earlier pairs in the text: "C1 C" stores one byte and
    // then reports the half pair.
    while (*parm) {
        if (!parm[1] || parm[1] == ' ') {
            MsgShow(s, "", "HEXIN input must be in pairs.");
            return -1;
        }
        int hi = HexDigitValue(AsciiUpper(static_cast<uint8_t>(parm[0])));
        int lo = HexDigitValue(AsciiUpper(static_cast<uint8_t>(parm[1])));
        if (hi < 0 || lo < 0 || islower(static_cast<uint8_t>(parm[0])) || islower(static_cast<uint8_t>(parm[1]))) {
            MsgShow(s, "", "HEXIN digit must be in range 0..9  A..F");
            return -1;
        }
        if (EditCharType(e, hi * 16 + lo) != 0) return -1;
        parm += 2;
        while (*parm == ' ') ++parm;
    }
    return 0;
}

// Column of the file profile's tab stops; count of stops in *n.
static const int32_t* TabStops(EditRecord* e, int* n) {
    *n = 0;
    // The list ends at the first entry that is not positive. Without a profile the count is 0, and
    // callers must look at it before they use the pointer.
    if (!e->profile) return nullptr;
    while (*n < PROF_TAB_STOPS && e->profile->tabStops[*n] > 0) ++*n;
    return e->profile->tabStops;
}

// Finds the nearest field start strictly beyond d in the given direction, or 0. With fields
// starting at 1, 10 and 20 and d at 10, the result is 20 forward and 1 backward. The fields need
// not be in order; those without a start or named "Undefined" are passed over.
int EditFieldStartBeside(EditRecord* e, int d, int dir) {
    const ClrSpec* spec = EditClrSpec(e);
    if (!spec) return 0;
    int best = 0;
    for (int i = 0; i < spec->fieldCount && i < CLR_FIELDS; ++i) {
        const ClrField& f = spec->fields[i];
        if (f.from < 1 || strcmp(f.name, "Undefined") == 0) continue;
        if (dir > 0 ? (f.from > d && (!best || f.from < best)) : (f.from < d && f.from > best)) best = f.from;
    }
    return best;
}

void EditTabKey(EditRecord* e) {
    static const EditTabForm kForm = {kSharedWords, nullptr, 0, 1, 0, 0};
    EditTabKeyAs(e, kForm);
}

void EditTabKeyAs(EditRecord* e, const EditTabForm& f) {
    LineRecord* l = EditCursorLine(e);
    if (!l && EditKeyRefuse(e, f.words, f.words.offLine)) return;
    if (l && l->type == LINE_BOTTOM && f.onBottom) return f.onBottom(e);
    const int p = e->prefixWidth, c = e->cursorCol;
    const int d = c - p + e->horizOffset;
    if (!(f.topGoesDown && l && l->type == LINE_TOP)) {
        if (c <= p) {
            CursorSet(e, e->cursorRow, p + 1);
            return;
        }
        int n;
        const int32_t* stops = TabStops(e, &n);
        if (f.firstStopBack && n == 1 && stops[0] == 1 && c != p + 1) {
            CursorSet(e, e->cursorRow, p + 1);
            return;
        }
        // The first tab stop beyond the cursor's data column; without stops, the next field's start.
        int stop = n > 0 ? 0 : EditFieldStartBeside(e, d, 1);
        // The first larger entry is taken, so the profile's stops have to be in ascending order.
        for (int i = 0; i < n && !stop; ++i)
            if (stops[i] > d) stop = stops[i];
        if (stop > 0) {
            // Column by column, the view scrolls on when the stop lies beyond it.
            if (f.stepwise)
                for (int k = stop - d; k > 0; --k) CursorRight(e, CURSOR_PLAIN);
            else
                CursorSet(e, e->cursorRow, stop - e->horizOffset + p);
            return;
        }
    }
    // Reached when no stop or field start is left on the line, or straight from the top line when
    // the form wants that: the tab goes on to the line below.
    CursorDown(e, CURSOR_PLAIN);
    if (!f.downToPrefix) CursorSet(e, e->cursorRow, p + 1);
    else if (e->cursorRow >= 1) CursorSet(e, e->cursorRow, 1);
}

void EditBackTabKey(EditRecord* e) {
    LineRecord* l = EditCursorLine(e);
    if (l && l->type == LINE_TOP) {
        EditCmdFieldFocusGive(e);
        return;
    }
    const int p = e->prefixWidth, c = e->cursorCol;
    const int d = c - p + e->horizOffset;
    int n;
    const int32_t* stops = TabStops(e, &n);
    if (n > 0) {
        // From column 1 the search goes on at the right edge of the line above by calling this
        // method again. If that line is the top line, the call gives the focus to the command
        // field.
        if (c == 1) {
            CursorUp(e, CURSOR_PLAIN);
            CursorSet(e, e->cursorRow, EditUsableColumns(e));
            EditBackTabKey(e);
            return;
        }
        if (c <= p + 1) {
            CursorSet(e, e->cursorRow, 1);
            return;
        }
        // The last match wins, which with ascending stops is the nearest one to the left. Stops
        // scrolled out of view do not count. With a prefix width of 7, no offset, stops 1, 10 and
        // 20 and the cursor in column 22, d is 15 and the target column 17.
        int target = p + 1;
        for (int i = 0; i < n; ++i)
            if (stops[i] < d && stops[i] - e->horizOffset + p > p) target = stops[i] - e->horizOffset + p;
        CursorSet(e, e->cursorRow, target);
        return;
    }
    if (c > p) {
        const int start = EditFieldStartBeside(e, d, -1);
        if (start > 0 && start - e->horizOffset > 0) {
            CursorSet(e, e->cursorRow, start - e->horizOffset + p);
            return;
        }
    }
    // Without stops or a field start in view the key goes back in stages: to the first data
    // column, then to column 1, then to the first data column of the line above.
    if (c > p)
        CursorSet(e, e->cursorRow, c == p + 1 ? 1 : p + 1);
    else if (c > 1)
        CursorSet(e, e->cursorRow, 1);
    else {
        CursorUp(e, CURSOR_PLAIN);
        CursorSet(e, e->cursorRow, p + 1);
    }
}

// A scrolled view returns to the profile's Offset, which need not be 0.
void EditHomeKey(EditRecord* e) {
    if (e->horizOffset > 0) {
        e->horizOffset = e->profile ? e->profile->Offset : 0;
        e->repaintAll = 1;
    }
    CursorSet(e, e->cursorRow, e->prefixWidth + 1);
}

void EditEndKey(EditRecord* e) { EditEndKeyAs(e, kSharedWords); }

void EditEndKeyAs(EditRecord* e, const EditKeyWords& w) {
    if (!EditCursorLine(e) && EditKeyRefuse(e, w, w.offLine)) return;
    const int p = e->prefixWidth;
    if (e->cursorCol < p) {
        CursorSet(e, e->cursorRow, p);
        return;
    }
    LineRecord* l = EditCursorLine(e);
    if (!l) return;
    int n = l->textLength;
    FileProfile* prof = e->profile;
    // Number columns at the end of the record do not count as text, or the cursor would land
    // behind the number instead of behind the text.
    if (prof && (prof->NumberType == NUMTYPE_STANDARD || prof->NumberType == NUMTYPE_COBSTD) && n > 72) n = 72;
    if (prof && prof->NumberType == NUMTYPE_OTHER && prof->NumberColStart > 1 && n > prof->NumberColStart - 1)
        n = prof->NumberColStart - 1;
    const int h = e->horizOffset;
    if (n == 0 && h > 0) {
        e->horizOffset = prof ? prof->Offset : 0;
        e->repaintAll = 1;
        CursorSet(e, e->cursorRow, p + 1);
        return;
    }
    if (n > h) {
        const uint8_t pad = Pad(e, l);
        int last = 0;
        for (int c = h + 1; c <= n; ++c)
            if (l->Text()[c - 1] != pad) last = c;
        // The cursor goes to the column after the last non-pad character. With a prefix width of
        // 8, no offset and text to column 20 that is column 29. If only 25 columns are usable, the
        // view scrolls by 4 and the cursor stands in column 25.
        int col = last ? last - h + p + 1 : p + 1;
        const int x = EditUsableColumns(e);
        if (col > x) {
            // Beyond the view: scroll so that the column after the text shows.
            e->horizOffset += col - x;
            e->repaintAll = 1;
            col = x;
        }
        CursorSet(e, e->cursorRow, col);
        return;
    }
    // The text ends left of the scrolled view. Home brings the view back, and the search is
    // repeated only when text then lies beyond the offset; that second call takes the branch
    // above, so the recursion ends there.
    EditHomeKey(e);
    if (n > e->horizOffset) EditEndKeyAs(e, w);
}

void EditNewLineKey(EditRecord* e) {
    if (e->cursorRow < Rows(e)) {
        CursorSet(e, e->cursorRow + 1, 1);
        return;
    }
    // On the last row a variable decides: "FALSE" sends the cursor to the command field, and any
    // other value scrolls the text by one line.
    const char* v = VarGet(e->session, "ZEDIT.SCROLL.V.WHENENTERATBOT");
    if (strcmp(v, "FALSE") == 0) {
        EditCmdFieldFocusGive(e);
        return;
    }
    e->cursorCol = 1;
    EditScrollDownLine(e, 1);
}

void EditEnterKey(EditRecord* e) {
    // Any result but 0 means that the post-input processing has dealt with the key, for example by
    // opening a new line, and the cursor must not be moved again.
    if (EditPostInput(e) != 0 || e->cursorRow < 1) return;
    const int p = e->prefixWidth, h = e->horizOffset;
    if (e->cursorCol > p) {
        int row = e->cursorRow;
        // From the data area the cursor goes to the next data line or the bottom line and passes
        // over special and hex rows. With the cursor in the prefix field the row stays, and only
        // the column is placed below.
        do {
            ++row;
        } while (row <= Rows(e) && e->frame[row - 1] && e->frame[row - 1]->type != LINE_DATA &&
                 e->frame[row - 1]->type != LINE_BOTTOM);
        // Not beyond the last row that shows a line.
        while (row > 1 && (row > Rows(e) || !e->frame[row - 1])) --row;
        e->cursorRow = row;
    }
    LineRecord* l = EditCursorLine(e);
    if (l && l->type == LINE_DATA && l->textLength > h) {
        const uint8_t pad = Pad(e, l);
        // Looks for the first non-pad character within the scrolled view. When there is none,
        // LineInsertCursorPlace chooses the column, as it does for an empty line.
        int c = h + 1;
        while (c <= l->textLength && l->Text()[c - 1] == pad) ++c;
        if (c <= l->textLength) {
            CursorSet(e, e->cursorRow, c - h + p);
            return;
        }
        LineInsertCursorPlace(e);
        e->cursorMoved = 1;
        return;
    }
    if (l && l->type == LINE_DATA && l->textLength == 0) {
        LineInsertCursorPlace(e);
        e->cursorMoved = 1;
        return;
    }
    CursorSet(e, e->cursorRow, p + 1);
}

// Takes a direction or target and a count, in either order. The whole parameter is read before
// anything moves, so an unknown word leaves the cursor alone. A second keyword counts as unknown,
// and a count without a keyword does nothing.
void CursorMoveCmd(EditRecord* e, const char* parm) {
    SessionContext* s = e->session;
    if (!parm || !*parm) {
        MsgShow(s, "CURSOR5", "CURSORMOVE command requires parameter");
        return;
    }
    char buf[256];
    StrCopyField(buf, parm);
    StrUpper(buf);
    int count = 1;
    char word[8] = "";
    const char* keyword = nullptr;
    char* q = buf;
    while (*q) {
        while (*q == ' ') ++q;
        if (!*q) break;
        char* start = q;
        while (*q && *q != ' ') ++q;
        // The word is closed with a terminator for the comparisons, and the saved character is put
        // back so that the scan can go on.
        char save = *q;
        *q = 0;
        if (isdigit(static_cast<uint8_t>(*start))) {
            // The count is kept within 1 to 99: 0 becomes 1 and 500 becomes 99. It applies to the
            // four directions only.
            count = atoi(start);
            if (count < 1) count = 1;
            if (count > 99) count = 99;
        } else if (!keyword && (!strcmp(start, "UP") || !strcmp(start, "DOWN") || !strcmp(start, "LEFT") ||
                                !strcmp(start, "RIGHT") || !strcmp(start, "EOL") || !strcmp(start, "SOL") ||
                                !strcmp(start, "LCMD"))) {
            StrCopyField(word, start);
            keyword = word;
        } else {
            *q = save;
            MsgShowF(s, "CURSOR5", "CURSORMOVE unknown parameter: %s", start);
            return;
        }
        *q = save;
    }
    if (!keyword) return;
    if (!strcmp(keyword, "EOL")) {
        EditEndKey(e);
    } else if (!strcmp(keyword, "SOL")) {
        EditHomeKey(e);
    } else if (!strcmp(keyword, "LCMD")) {
        CursorSet(e, e->cursorRow, 1);
    } else {
        for (int i = 0; i < count; ++i) {
            if (!strcmp(keyword, "UP")) CursorUp(e, CURSOR_PLAIN);
            else if (!strcmp(keyword, "DOWN")) CursorDown(e, CURSOR_PLAIN);
            else if (!strcmp(keyword, "LEFT")) CursorLeft(e, CURSOR_PLAIN);
            else CursorRight(e, CURSOR_PLAIN);
        }
    }
}
