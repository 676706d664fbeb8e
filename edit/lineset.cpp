// DELETE, DATALINE, NOTELINE, IMPORT and COPYL.
#include "edit/lineset.h"

#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/colorize.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/hits.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/profile.h"
#include "edit/typing.h"

// Room for a command's operand text in a local copy, its ending null included; the copies are
// needed because parsing upcases and cuts the text.
static const int LINESET_TEXT_MAX = 1024;
// Also the point where LoneNumber stops taking digits, so it must stay small enough that ten times
// it plus 9 fits a 32-bit long.
static const long IMPORT_END_DEFAULT = 9999999L;

static void BrowseRefuse(EditRecord* e) { MsgShow(e->session, "BROWSE05", "In BROWSE, no modify allowed"); }

// ---------------------------------------------------------------------------------------------
// DELETE

enum { SCOPE_ALL = 0, SCOPE_HIDDEN, SCOPE_SHOWN };

// Reads all operands before it touches a line, so a wrong word or an unknown label ends the
// command with the lines as they were. When both X and NX are given, the later one counts.
int EditDeleteCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    // Only Browse is refused; a View may change its lines in memory.
    if (e->mode == 'B') {
        BrowseRefuse(e);
        return -1;
    }
    const char* t = tail ? tail : "";
    while (*t == ' ') ++t;
    if (!*t) {
        MsgShow(s, "", "DELETE needs a parameter to delete a set of lines:\n\nP1 = ALL | X | NX\n"
                       "P2, P3 = optional labels of the first and last line\n\nNothing was deleted.");
        return -1;
    }
    // Stepped here and once more at the end when lines were deleted, so that the deletions run
    // under a sequence number of their own.
    e->undoSequence++;
    char text[LINESET_TEXT_MAX];
    StrCopyField(text, t);
    // Keywords and labels are compared in capitals, so they may be typed in either case.
    StrUpper(text);
    int scope = SCOPE_ALL;
    LineRecord* labels[2] = {nullptr, nullptr};
    int labelCount = 0;
    char* save = nullptr;
    for (char* word = strtok_r(text, " ", &save); word; word = strtok_r(nullptr, " ", &save)) {
        if (word[0] == '.') {
            if (labelCount == 2) {
                MsgShow(s, "", "DELETE, too many labels.");
                return -1;
            }
            LineRecord* l = LabelLineFind(e, word);
            if (!l) {
                MsgShowF(s, "", "DELETE, label not found:\n\n%s", word);
                return -1;
            }
            labels[labelCount++] = l;
        } else if (strcmp(word, "ALL") == 0) {
            // All lines of the range: the default, which never widens an X or NX given with it.
        } else if (strcmp(word, "X") == 0) {
            scope = SCOPE_HIDDEN;
        } else if (strcmp(word, "NX") == 0) {
            scope = SCOPE_SHOWN;
        } else {
            MsgShowF(s, "", "DELETE, invalid parameter:\n\n%s", word);
            return -1;
        }
    }
    // A file may be read in only as far as it was needed so far. Without the rest, LineLast would
    // give the last line read and the range would end there.
    FileLoadAll(e);
    // A single label starts the range, which then runs to the end of the file; without labels it
    // is the whole list.
    LineRecord* first = labels[0] ? labels[0] : LineFirst(&e->lines);
    LineRecord* last = labels[1] ? labels[1] : LineLast(&e->lines);
    // The labels may be given in either order: the loop below only walks forward and would run
    // past the end of the range if it began at the later line.
    if (EditLinePosition(e, last) < EditLinePosition(e, first)) {
        LineRecord* swap = first;
        first = last;
        last = swap;
    }
    int deleted = 0;
    for (LineRecord* l = first; l;) {
        // Fetched before the delete, after which l can no longer be followed. Null behind the last
        // line of the range ends the loop.
        LineRecord* next = l == last ? nullptr : l->next;
        // Both sides of the inner comparison are 0 or 1. For X the left side is 1, so a line goes
        // when !visible is 1; for NX it is 0, so a line goes when !visible is 0. Top, Bottom, NOTE
        // and marker lines are no data lines and stay.
        if (l->type == LINE_DATA && (scope == SCOPE_ALL || (scope == SCOPE_HIDDEN) == !l->visible)) {
            LineDelete(e, l, 1, 1);
            ++deleted;
        }
        l = next;
    }
    // The loop leaves the markers of excluded groups in the list even when lines they stand for
    // are gone, so they are made anew from what is left.
    ExcludedMarkersRebuild(e);
    CallPcmdExecute(s, "CURSOR");
    if (deleted) e->undoSequence++;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// DATALINE and NOTELINE

LineRecord* InsertTargetAdjust(EditRecord* e) {
    LineRecord* line = EditCursorLine(e);
    if (!line) return nullptr;
    // Nothing may go in front of the Top of File line, so the target is the line below it.
    if (line->type == LINE_TOP) {
        CursorDown(e, CURSOR_PLAIN);
        line = EditCursorLine(e);
        if (!line || line->type == LINE_TOP) {
            // The cursor could not move down (the Top of File line on the last row): the line after
            // it takes the new lines all the same.
            line = LineFirst(&e->lines)->next;
            while (line && LineIsHexRow(line)) line = line->next;
        }
        return line;
    }
    // Hex rows follow the line they belong to, so going up leads to that line. The cursor itself
    // moves along, and callers that build the frame afterwards rely on its new place.
    for (int i = 0; i < 3 && line && LineIsHexRow(line); ++i) {
        CursorUp(e, CURSOR_PLAIN);
        line = EditCursorLine(e);
    }
    return line;
}

// Works in place and needs a null at text[*length]. The quotes need not match: "AB' loses both.
// With "AB" the length goes 4, 3 (last quote cut), 2 (first one moved over).
int DataLineTextForFile(EditRecord* e, char* text, int* length) {
    if (!EditIsEbcdic(e)) return 0;
    int n = *length;
    const int from = (n > 0 && (text[0] == '"' || text[0] == '\'')) ? 1 : 0;
    // The test against from keeps a text that is one lone quote from being cut twice: n is 1 and
    // from is 1, so only the leading quote goes and the text becomes empty.
    if (n > from && (text[n - 1] == '"' || text[n - 1] == '\'')) text[--n] = 0;
    // The 1 added moves the ending null along with the text.
    memmove(text, text + from, static_cast<size_t>(n - from + 1));
    n -= from;
    *length = n;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(text);
    // Stays 0 for a display character set other than the two below, whose text is taken without
    // translation.
    int rc = 0;
    if (e->profile->CharsetDisplay == CHARSET_ISO8859) rc = XlateBuf2(e->session, bytes, bytes, n);
    else if (e->profile->CharsetDisplay == CHARSET_IBMPC) rc = XlateBuf4(e->session, bytes, bytes, n);
    return rc != 0 ? -1 : 0;
}

// Common body of DATALINE and NOTELINE. The text is made ready first, then the target line is
// found, and the new line is built completely before it is put into the list; each failure up to
// there returns with no line inserted.
static int LineTextCmd(EditRecord* e, const char* tail, int type) {
    SessionContext* s = e->session;
    const char* kind = type == LINE_DATA ? "DATA" : "NOTE";
    if (!tail || !*tail) {
        MsgShowF(s, "TASK42", "%sLINE reqires one parameter: P1 = line text", kind);
        return -1;
    }
    char text[LINESET_TEXT_MAX];
    StrCopyField(text, tail);
    int length = static_cast<int>(strlen(text));
    const int wasModified = e->modified;
    // Untranslated text would stand in the EBCDIC file as other characters: nothing is inserted.
    if (type == LINE_DATA && DataLineTextForFile(e, text, &length) != 0) return -1;
    if (!EditCursorLine(e)) {
        MsgShowF(s, "TASK44", "%sLINE must be in data area, command ignored.", kind);
        return -1;
    }
    LineRecord* before = InsertTargetAdjust(e);
    if (!before) {
        MsgShowF(s, "TASK44", "%sLINE must be in data area, command ignored.", kind);
        return -1;
    }
    const char* body = text;
    int size = length;
    // Unlike DataLineTextForFile, this ends the text at the first quote that matches the opening
    // one and drops what follows: 'AB' CD gives AB. Without a closing quote the rest is taken: 'AB
    // has length 3 and gives size 2.
    if (length > 0 && (text[0] == '"' || text[0] == '\'')) {
        const char* close = static_cast<const char*>(memchr(text + 1, text[0], static_cast<size_t>(length - 1)));
        body = text + 1;
        size = close ? static_cast<int>(close - body) : length - 1;
    }
    LineRecord* line = LineNew(e, body, size);
    if (!line) return -1;
    // The type must be set before LineInsertBefore, which journals a new line only when it is a
    // data line.
    line->type = static_cast<uint8_t>(type);
    line->ebcdicText = (type == LINE_DATA && EditIsEbcdic(e)) ? 1 : 0;
    if (type == LINE_DATA) LineColorize(e, line);
    LineInsertBefore(e, before, line);
    e->cursorCol = 1;
    EditFrameBuild(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
    // The hex rows are lines of the list too, so the frame is built again once they are in. They
    // are asked for by the line behind the new one, which must therefore be in place already.
    if (e->hexMode) {
        EditHexRowsAdd(e, before, 1);
        EditFrameBuild(e);
    }
    // LineInsertBefore marks the edit modified for a note as well; the flag saved at the start is
    // put back.
    if (type == LINE_NOTE) e->modified = wasModified;
    return 0;
}

// Finds the line behind the cursor line and inserts in front of that, since LineInsertBefore is
// the one way in. Then it scrolls until the new line has a row, because the cursor can only be put
// on a line the frame shows.
int EditLineInsertAfterCursor(EditRecord* e, const char* text, const char* kind, int type) {
    assert(type == LINE_DATA || type == LINE_NOTE);
    SessionContext* s = e->session;
    LineRecord* cursor = EditCursorLine(e);
    if (!cursor) {
        MsgShowF(s, "TASK44", "%sLINE must be in data area, command ignored.", kind ? kind : "");
        return -1;
    }
    // The cursor line's hex rows stay with it; nothing goes after the Bottom of File line.
    LineRecord* before = cursor->next;
    while (before && LineIsHexRow(before)) before = before->next;
    // The cursor is on the last line of the list, so the new line goes in front of it instead of
    // behind.
    if (!before) before = cursor;
    const int wasModified = e->modified;
    LineRecord* line = LineNew(e, text ? text : "", text ? static_cast<int>(strlen(text)) : 0);
    if (!line) return -1;
    line->type = static_cast<uint8_t>(type);
    line->ebcdicText = (type == LINE_DATA && EditIsEbcdic(e)) ? 1 : 0;
    if (type == LINE_DATA) LineColorize(e, line);
    LineInsertBefore(e, before, line);
    if (e->hexMode) EditHexRowsAdd(e, before, 1);
    EditFrameBuild(e);
    // Onto the new line: on its row, the frame moved down a line at a time until it shows it.
    for (int i = 0; i < 4 && !(EditLineInFrame(e, line) && EditLineRow(e, line) > 0); ++i) EditScrollDownLine(e, 1);
    // If the line still has no row after the scrolling, the cursor keeps its row; the line is
    // inserted all the same and the result is 0.
    if (EditLineInFrame(e, line) && EditLineRow(e, line) > 0) EditCursorToLine(e, line);
    e->cursorCol = 1;
    e->cursorMoved = 1;
    e->repaintAll = 1;
    if (type == LINE_NOTE) e->modified = wasModified;
    return 0;
}

int EditDataLineAfterCmd(EditRecord* e, const char* operand, const MsgForm& missing, MsgSay say) {
    if (!operand || !*operand) {
        MsgFormShow(e->session, say ? say : MsgShow, missing);
        return -1;
    }
    // A string of the operand's own size, so this way in is not bound by LINESET_TEXT_MAX. The
    // text can only get shorter, so it is changed in the string's buffer and the string is cut to
    // the new length afterwards.
    std::string text = operand;
    int length = static_cast<int>(text.size());
    if (DataLineTextForFile(e, &text[0], &length) != 0) return -1;
    text.resize(static_cast<size_t>(length));
    return EditLineInsertAfterCursor(e, text.c_str(), "DATA", LINE_DATA);
}

int EditDataLineCmd(EditRecord* e, const char* tail) { return LineTextCmd(e, tail, LINE_DATA); }
int EditNoteLineCmd(EditRecord* e, const char* tail) { return LineTextCmd(e, tail, LINE_NOTE); }

// ---------------------------------------------------------------------------------------------
// IMPORT and COPYL

// Only the Top and Bottom of File lines.
static int EditIsEmpty(EditRecord* e) {
    // Only data lines count: an edit that holds nothing but NOTE lines is empty here too.
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA) return 0;
    return 1;
}

// A word of digits standing alone at *p: its value (capped), *p moved past it and its blanks.
// -1 when *p holds no such word.
static long LoneNumber(const char** p) {
    // Works on a copy of the pointer, so that *p stays put when the word turns out to be no
    // number: 2024.TXT stops at the point, gives -1 and can still be read as a file name.
    const char* q = *p;
    if (!isdigit(static_cast<unsigned char>(*q))) return -1;
    long v = 0;
    while (isdigit(static_cast<unsigned char>(*q))) {
        // Digits past the cap are skipped but not added. The largest value is reached from 9999999
        // with one more 9, 99999999, so a long row of digits can not overflow.
        if (v <= IMPORT_END_DEFAULT) v = v * 10 + (*q - '0');
        ++q;
    }
    if (*q && *q != ' ') return -1;
    while (*q == ' ') ++q;
    *p = q;
    return v;
}

// IMPORT's operands. start and end are record numbers counted from 1 over the file's data lines,
// both inclusive.
struct ImportParms {
    long start, end;
    int asNotes;
    char name[VYN_PATH_MAX + 1];
};

// Takes the operands strictly in order: numbers, ASNOTES, file name. "5 A.TXT" gives 5 to 9999999,
// "5 9 A.TXT" gives 5 to 9. A name made of digits only has to be quoted, or it is read as a
// number. An end below the start is left for the caller to refuse.
static void ImportParmsRead(const char* text, ImportParms* ip) {
    const char* p = text;
    while (*p == ' ') ++p;
    ip->start = 1;
    ip->end = IMPORT_END_DEFAULT;
    ip->asNotes = 0;
    long n = LoneNumber(&p);
    if (n >= 0) {
        ip->start = n < 1 ? 1 : n;
        n = LoneNumber(&p);
        if (n >= 0) ip->end = n;
    }
    // The character behind the word is checked so that a file called ASNOTES.TXT is still taken as
    // a name.
    if (_strnicmp(p, "ASNOTES", 7) == 0 && (p[7] == ' ' || p[7] == 0)) {
        ip->asNotes = 1;
        p += 7;
        while (*p == ' ') ++p;
    }
    char name[LINESET_TEXT_MAX];
    StrCopyField(name, p);
    size_t len = strlen(name);
    while (len > 0 && name[len - 1] == ' ') name[--len] = 0;
    const char* body = name;
    // A quoted name ends at the matching quote, and blanks inside the quotes are kept.
    if (name[0] == '"' || name[0] == '\'') {
        char* close = strchr(name + 1, name[0]);
        if (close) *close = 0;
        body = name + 1;
    }
    StrCopyField(ip->name, body);
}

// The lines of a background edit of the file, start..end, in front of the destination. The number
// of lines inserted, or -1 when the file could not be opened (after a message).
static int ImportLines(EditRecord* e, LineRecord* dest, const char* path, const ImportParms* ip, int* dataLines) {
    SessionContext* s = e->session;
    assert(EditLinePosition(e, dest) >= 0);
    // Both flags belong to the session, not to this edit: they quiet the load's reports and its
    // progress title, and every way out of this function must reset them.
    s->quietLoad = 1;
    s->noDsnUpdate = 1;
    EditRecord* from = EditStart(s, path, 'B');
    if (!from) {
        s->quietLoad = 0;
        s->noDsnUpdate = 0;
        MsgShowF(s, "", "Unable to load file:\n\n%s", path);
        return -1;
    }
    FileLoadAll(from);
    int number = 0, inserted = 0;
    LineRecord* firstNew = nullptr;
    for (LineRecord* l = LineFirst(&from->lines); l;) {
        // Read before the line is moved, because its links are then those of the other list.
        LineRecord* next = l->next;
        if (l->type == LINE_DATA) {
            // Lines outside the range are counted too: the caller compares the total with the
            // start number.
            ++number;
            if (number >= ip->start && number <= ip->end) {
                // The record itself is moved, not copied. It leaves the source list first, and
                // everything it carries from that edit (colours, selection, hits, marks, number,
                // prefix field, label) is cleared before it joins the new one.
                DListRemove(&from->lines, LineNode(l));
                LineColorBufsFree(from, l);
                l->prev = l->next = nullptr;
                l->visible = 1;
                LineSelSet(l, 0, 0);
                LineHitsDrop(from, l);
                l->changed = l->error = l->journalled = l->xstacked = 0;
                l->lineNumber = 0;
                LineCmdFieldSet(nullptr, l, "");
                LineLabelClear(nullptr, l);
                // Set before the insert, so that a note is not journaled as a new data line.
                if (ip->asNotes) l->type = LINE_NOTE;
                if (!firstNew) firstNew = l;
                LineInsertBefore(e, dest, l);
                if (e->hexMode) EditHexRowsAdd(e, dest, 1);
                ++inserted;
            }
        }
        l = next;
    }
    *dataLines = number;
    // The moved lines are no longer in this edit's list, so they outlast it.
    EditEnd(from, EDIT_END_PROMPT);
    s->noDsnUpdate = 0;
    s->quietLoad = 0;
    // Coloured once the quiet load is over (a quiet load colours nothing).
    for (LineRecord* l = firstNew; l && l != dest; l = l->next)
        if (l->type == LINE_DATA) LineColorize(e, l);
    return inserted;
}

// Settles the operands and the file before any line is moved; the display and the A and B commands
// are dealt with only after a successful import.
int EditImportCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (e->mode == 'B') {
        BrowseRefuse(e);
        return -1;
    }
    // The Bottom of File line is added only when the load ends, so LineLast below gives that line
    // only after a full load.
    FileLoadAll(e);
    LineRecord* dest = EditCursorLine(e);
    if (!dest && EditIsEmpty(e)) {
        dest = LineLast(&e->lines);
    } else if (!dest) {
        MsgShow(s, "", "Put cursor on data line where lines are to be inserted.");
        return -1;
    }
    char text[LINESET_TEXT_MAX];
    StrCopyField(text, tail ? tail : "");
    const char* t = text;
    while (*t == ' ') ++t;
    if (!*t) {
        // Emptied first, so that a dialog left without an answer does not bring back the operands
        // of an earlier one.
        VarPut(s, "ZIMPORTPARMS", "");
        CallPcmdExecute(s, "DIALOG IMPORT");
        StrCopyField(text, VarGet(s, "ZIMPORTPARMS"));
        t = text;
        while (*t == ' ') ++t;
        if (!*t) return -1;
    }
    // Asked again because the dialog may have run since. Only now is the cursor moved off a Top
    // line or hex row, when there are operands to work with.
    if (EditCursorLine(e)) {
        dest = InsertTargetAdjust(e);
        if (!dest) dest = LineLast(&e->lines);
    }
    ImportParms ip;
    ImportParmsRead(t, &ip);
    if (ip.end < ip.start) {
        MsgShowF(s, "", "IMPORT: end line number %ld is before start line number %ld, nothing imported.", ip.end,
                 ip.start);
        return -1;
    }
    char path[VYN_PATH_MAX + 1];
    if (!ip.name[0] || PathResolve(e->directory, ip.name, path, sizeof path) != 0) {
        MsgShowF(s, "", "File does not exist or is not accessible:\n\n%s", ip.name);
        return -1;
    }
    WIN32_FILE_ATTRIBUTE_DATA fa;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &fa)) {
        // Fetched at once, as a later system call could overwrite it.
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND || err == ERROR_INVALID_NAME)
            MsgShowF(s, "", "File does not exist or is not accessible:\n\n%s", path);
        else
            MsgShowF(s, "", "Unable to get status for:\n%s", path);
        return -1;
    }
    if (fa.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        MsgShow(s, "", "Not allowed to specify directory only.");
        return -1;
    }
    // Noted before the import, since each insert can change the frame's top line.
    const int destWasTop = e->frame[0] == dest;
    int dataLines = 0;
    const int inserted = ImportLines(e, dest, path, &ip, &dataLines);
    if (inserted < 0) return -1;
    // With a start of 10 and 8 data lines no line reached the range, so nothing was inserted. A
    // file without data lines ends here too, as 0 is below the smallest start, 1.
    if (dataLines < ip.start) {
        MsgShow(s, "", "Start line number is not in file.");
        return -1;
    }
    if (destWasTop && inserted > 0) {
        LineRecord* firstNew = dest;
        // Walks back from the destination one imported line at a time. Hex rows are stepped over
        // without being counted, so the walk ends on the first imported line, which becomes the
        // top one.
        for (int i = 0; i < inserted; ++i) {
            firstNew = firstNew->prev;
            while (firstNew && LineIsHexRow(firstNew)) firstNew = firstNew->prev;
        }
        if (firstNew) e->frame[0] = firstNew;
    }
    EditFrameBuild(e);
    e->repaintAll = 1;
    EditCmdFieldFocusGive(e);
    // The A and B destinations are used up: their prefix fields are blanked and forgotten.
    EditLineSlot* ab = &e->slots[SLOT_AB];
    LineRecord* used[2] = {ab->first, ab->last};
    for (LineRecord* l : used) {
        if (!l) continue;
        LineCmdFieldSet(e, l, "");
        EditLineRefsForget(e, l);
    }
    ab->first = ab->last = nullptr;
    e->repeatCounts[REPEAT_A] = e->repeatCounts[REPEAT_B] = 0;
    return 0;
}

// Turns the A or B destination into a cursor position, because EditImportCmd inserts at the cursor
// line. A wins when both are set; with neither, only an empty edit has a destination.
int EditCopylCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    LineRecord* a = e->slots[SLOT_AB].first;
    LineRecord* b = e->slots[SLOT_AB].last;
    LineRecord* dest = nullptr;
    if (a) {
        // A marker stands for the hidden lines behind it, so "after" means in front of the next
        // line shown, past the whole group.
        if (a->type == LINE_EXCLUDED) {
            dest = a->next;
            while (dest && !LineIsShown(e, dest)) dest = dest->next;
        } else {
            dest = a->next;
            while (dest && LineIsHexRow(dest)) dest = dest->next;
        }
    } else if (b) {
        dest = b;
    } else if (EditIsEmpty(e)) {
        dest = LineLast(&e->lines);
    }
    if (!dest) {
        MsgShow(s, "", "A or B line command is required to set destination for COPYL.");
        return -1;
    }
    EditFrameBuild(e);
    const int row = EditLineRow(e, dest);
    // A destination outside the frame has no row for the cursor, so it is made the top line and
    // the frame is built again.
    if (row > 0) {
        e->cursorRow = row;
    } else {
        e->frame[0] = dest;
        e->cursorRow = 1;
        EditFrameBuild(e);
    }
    return EditImportCmd(e, tail);
}
