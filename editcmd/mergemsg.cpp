// MERGEMSG: reads a compiler's message file and puts each message for the edited source as a NOTE
// line above the line it names. Notes are no change of the file: the Modified flag is kept.
#include "editcmd/mergemsg.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/seqnum.h"

static const int MSG_LINE_MAX = 255;  // a longer line of the message file is read in pieces
static const int MSG_DIGITS_MAX = 15; // digits of a line or column number
static const int NAME_MAX = 256;
static const int NOTE_MAX = MSG_LINE_MAX + 32;

// Reads one line of at most MSG_LINE_MAX bytes; a line ends at CR, LF or CR+LF. 0 at the end of
// the file.
static int MsgLineRead(FILE* f, char* out) {
    int n = 0;
    int c = EOF;
    while (n < MSG_LINE_MAX && (c = fgetc(f)) != EOF) {
        if (c == '\r') {
            int next = fgetc(f);
            if (next != '\n' && next != EOF) ungetc(next, f);
            break;
        }
        if (c == '\n') break;
        out[n++] = static_cast<char>(c);
    }
    out[n] = 0;
    return n > 0 || c != EOF;
}

// The part of text[0..len) after its last '\\' or ':', cut at its first '.', upper-cased.
static void NameKey(const char* text, size_t len, char* out) {
    size_t from = 0;
    for (size_t i = 0; i < len; ++i)
        if (text[i] == '\\' || text[i] == ':') from = i + 1;
    size_t n = 0;
    for (size_t i = from; i < len && text[i] != '.' && n < static_cast<size_t>(NAME_MAX - 1); ++i)
        out[n++] = AsciiUpper(text[i]);
    out[n] = 0;
}

// The fixed-column form: a digit at column 66, a blank at 76, a digit at 77 and ':' at 80.
static int FixedColumnForm(const char* line) {
    return strlen(line) >= 80 && isdigit(static_cast<unsigned char>(line[65])) && line[75] == ' ' &&
           isdigit(static_cast<unsigned char>(line[76])) && line[79] == ':';
}

// The source name the file(line) form gives in its first line.
static void FirstLineSourceName(const char* line, char* out) {
    const char* p = line;
    while (*p == ' ') ++p;
    if (isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' && p[2] == '\\') {
        NameKey(p, strlen(p), out);
        return;
    }
    // Without a drive the first line names the source as it is.
    size_t n = 0;
    for (; p[n] && p[n] != '.' && n < static_cast<size_t>(NAME_MAX - 1); ++n) out[n] = AsciiUpper(p[n]);
    out[n] = 0;
}

// Reads the digits at p (at most MSG_DIGITS_MAX) into out; returns the position after them, or
// null when there are more digits than that.
static const char* DigitsRead(const char* p, char* out) {
    int n = 0;
    while (isdigit(static_cast<unsigned char>(*p))) {
        if (n == MSG_DIGITS_MAX) return nullptr;
        out[n++] = *p++;
    }
    out[n] = 0;
    return p;
}

enum { LINE_PASS = 0, LINE_NOTE_MADE = 1, LINE_STOP = 2 };

// One message line: LINE_PASS when it concerns another source, LINE_STOP after a format message,
// else the line number in digits and the note's text.
static int FixedColumnLine(SessionContext* s, const char* line, const char* source, char* digits, char* note) {
    const char* blank = strchr(line, ' ');
    if (!blank) return LINE_PASS;
    char name[NAME_MAX];
    NameKey(line, static_cast<size_t>(blank - line), name);
    if (strcmp(name, source) != 0) return LINE_PASS;
    if (strlen(line) < 80 || !isdigit(static_cast<unsigned char>(line[65])) || line[79] != ':' ||
        !DigitsRead(line + 65, digits)) {
        MsgShow(s, "MERGEMSG10", "Message file not in correct format.");
        return LINE_STOP;
    }
    const char* text = line + 80;
    while (*text == ' ') ++text;
    snprintf(note, NOTE_MAX, "      %s", text);
    return LINE_NOTE_MADE;
}

static int FileLineLine(SessionContext* s, const char* line, const char* source, char* digits, char* note) {
    static const char kForm[] = "Message file not in format: file-name(line-number) : ...msg...";
    const char* open = strchr(line, '(');
    char name[NAME_MAX];
    NameKey(line, open ? static_cast<size_t>(open - line) : strlen(line), name);
    if (strcmp(name, source) != 0) return LINE_PASS;
    if (!open) {
        MsgShow(s, "MERGEMSG20", kForm);
        return LINE_STOP;
    }
    const char* p = open + 1;
    char column[MSG_DIGITS_MAX + 1] = "";
    if (isdigit(static_cast<unsigned char>(*p))) p = DigitsRead(p, digits);
    else p = nullptr;
    if (p && *p == ',') p = DigitsRead(p + 1, column);
    const char* close = p ? strchr(p, ')') : nullptr;
    if (!close) {
        MsgShow(s, "MERGEMSG15", kForm);
        return LINE_STOP;
    }
    const char* text = close + 1;
    while (*text == ' ' || *text == ':') ++text;
    if (column[0]) snprintf(note, NOTE_MAX, "(Col %s) %s", column, text);
    else snprintf(note, NOTE_MAX, "%s", text);
    return LINE_NOTE_MADE;
}

// Puts the note above the data line of that number; 0, or -1 after MERGEMSG25.
static int NoteInsert(EditRecord* e, const char* digits, const char* note) {
    LineRecord* target = nullptr;
    if (LocateCmd(e, digits) == 0) {
        EditCursorRowSet(e, 1);
        e->cursorCol = 1;
        target = EditCursorLine(e);
    }
    // A number past the last line brings the Bottom of File line: no line to put the note on.
    if (!target || target->type != LINE_DATA) {
        MsgShow(e->session, "MERGEMSG25", "Unable to locate error line.");
        return -1;
    }
    LineRecord* noteLine = LineNew(e, note, static_cast<int>(strlen(note)));
    if (!noteLine) return -1;
    noteLine->type = LINE_NOTE;
    LineInsertBefore(e, target, noteLine);
    return 0;
}

void EditMergeMsgCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    FileLoadAll(e);
    char name[VYN_PATH_MAX] = "";
    if (tail) {
        char work[VYN_PATH_MAX * 4];
        StrCopyField(work, tail);
        StrUnquote(work, name, sizeof name);
    }
    if (!name[0]) {
        MsgShow(s, "", "Command requires file name.");
        return;
    }
    const int wasModified = e->modified;
    char path[VYN_PATH_MAX * 2];
    if (strchr(name, '\\')) StrCopyField(path, name);
    else if (PathJoin(path, sizeof path, VarGet(s, "ZDSNPATH"), name) != 0) path[0] = 0;
    FILE* f = path[0] ? fopen(path, "rb") : nullptr;
    if (!path[0]) StrCopyField(path, name);
    if (!f) {
        MsgShowF(s, "", "Unable to open for READ:\n%s", path);
        return;
    }
    char line[MSG_LINE_MAX + 1];
    char source[NAME_MAX] = "";
    int fixed = 0;
    int more = MsgLineRead(f, line);
    if (more) {
        fixed = FixedColumnForm(line);
        if (fixed) NameKey(e->fullName, strlen(e->fullName), source);
        else FirstLineSourceName(line, source);
    }
    if (more && !fixed) {
        more = MsgLineRead(f, line);
        if (!more) MsgShow(s, "MERGEMSG5", "No error messages.");
    }
    int merged = 0;
    // An empty source name merges nothing.
    while (more && source[0]) {
        char digits[MSG_DIGITS_MAX + 1] = "";
        char note[NOTE_MAX];
        int rc = fixed ? FixedColumnLine(s, line, source, digits, note) : FileLineLine(s, line, source, digits, note);
        if (rc == LINE_STOP) break;
        if (rc == LINE_NOTE_MADE) {
            if (strspn(digits, "0") == strlen(digits)) {
                MsgShow(s, "MERGEMSG30", "Line number must be greater than 0.");
                break;
            }
            if (NoteInsert(e, digits, note) != 0) break;
            ++merged;
        }
        more = MsgLineRead(f, line);
    }
    fclose(f);
    if (merged == 0) {
        MsgShowF(s, "",
                 "No error message lines qualified for merge.\n\n"
                 "Make sure file is in Micro Focus or Microsoft error message format.\n\n%s",
                 path);
        return;
    }
    EditTopCmd(e);
    LocateCmd(e, "SPECIAL");
    e->modified = wasModified;
}
