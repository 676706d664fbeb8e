// BOUNDS and SETEOR.
#include "edit/boundseor.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"

// Two edit commands take their operands apart with NextWord, check them all, and only then change
// the edit. One works out a left and a right column, stores them in the profile and redraws the
// markers on the edit's LINE_BOUNDS lines. The other puts a record terminator into the edit's load
// buffer and marks the edit modified. A refused command shows a message, returns -1 and leaves the
// edit and its profile as they were.
static const int BOUNDS_TEXT_MAX = 1024;
// WordNumber takes in no more digits once its value has reached this, so a result stays below ten
// million and fits an int: "123456789" gives 1234567.
static const long BOUNDS_VALUE_CAP = 1000000L;

// The next blank-delimited word of *p into word (BOUNDS_TEXT_MAX bytes); *p moves past it and its
// trailing blanks.
static void NextWord(const char** p, char* word) {
    const char* q = *p;
    while (*q == ' ') ++q;
    int n = 0;
    // A word too long for the buffer is cut, and its rest comes back as the next word. At the end
    // of the text the word is empty, which ends the loop in EditSetEorOperands.
    while (q[n] && q[n] != ' ' && n < BOUNDS_TEXT_MAX - 1) {
        word[n] = q[n];
        ++n;
    }
    word[n] = 0;
    q += n;
    while (*q == ' ') ++q;
    *p = q;
}

// A word of digits only, as its value (capped); -1 for anything else.
static long WordNumber(const char* word) {
    if (!*word) return -1;
    long v = 0;
    for (const char* c = word; *c; ++c) {
        // Digits past the cap are still checked here, so a long number with a letter at its end is
        // refused and not cut short.
        if (!isdigit(static_cast<unsigned char>(*c))) return -1;
        if (v < BOUNDS_VALUE_CAP) v = v * 10 + (*c - '0');
    }
    return v;
}

// The bounds that the profile's numbering leaves free.
static void BoundsFromNumbering(const FileProfile* p, int* left, int* right) {
    // The text gets the side the numbers leave over: numbers starting in column 73 give bounds 1
    // to 72, while numbers in columns 1 to 8 give 9 to MaxRecLen. Without a profile the bounds are
    // 1 to 128.
    if (!p) {
        *left = 1, *right = 128;
    } else if (p->NumberType == NUMTYPE_COBSTD) {
        *left = 7, *right = 72;
    } else if (p->NumberType == NUMTYPE_NONE || p->NumberType == NUMTYPE_HEXOFFSET) {
        *left = 1, *right = p->MaxRecLen;
    } else if (p->NumberColStart != 1) {
        *left = 1, *right = p->NumberColStart - 1;
    } else {
        *left = p->NumberColEnd + 1, *right = p->MaxRecLen;
    }
}

int EditBoundsCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    FileProfile* p = e->profile;
    int left = 0, right = 0;
    const char* t = tail ? tail : "";
    while (*t == ' ') ++t;
    if (!*t) {
        BoundsFromNumbering(p, &left, &right);
    } else {
        char word[BOUNDS_TEXT_MAX];
        NextWord(&t, word);
        // An asterisk keeps the bound the profile holds now, so "* 72" moves only the right one.
        if (strcmp(word, "*") == 0) {
            left = p ? p->boundsLeft : 1;
        } else {
            const long n = WordNumber(word);
            if (n < 0) {
                MsgShow(s, "", "BOUNDS: parm one must be number or asterisk.");
                return -1;
            }
            if (n == 0) {
                MsgShow(s, "", "BOUNDS: left bound may not be 0");
                return -1;
            }
            left = static_cast<int>(n);
        }
        NextWord(&t, word);
        if (strcmp(word, "*") == 0) {
            right = p ? p->boundsRight : 255;
        } else {
            const long n = WordNumber(word);
            if (n < 0) {
                MsgShow(s, "", "BOUNDS: parm two must be number or asterisk.");
                return -1;
            }
            // Only the right bound is held to the record length. The left one needs no limit of
            // its own, because the test of left against right below catches it, as it does a right
            // bound of 0.
            if (n > (p ? p->MaxRecLen : 128)) {
                MsgShow(s, "", "BOUNDS: right bound may not exceed max record length.");
                return -1;
            }
            right = static_cast<int>(n);
        }
    }
    if (left > right) {
        MsgShow(s, "", "BOUNDS: right bound must greater or equal to left bound");
        return -1;
    }
    assert(left >= 1 && left <= right);
    // Without a profile the new bounds are not stored; they show only in the marker lines.
    if (p) {
        p->boundsLeft = left;
        p->boundsRight = right;
        FileProfWrite(s, p, 1);
    }
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_BOUNDS) continue;
        if (LinePad(e, l, right) != 0) continue;  // refused the room: it keeps its old markers
        // LinePad has to succeed first, since the fill below writes as many bytes as the right
        // bound says.
        l->textLength = right;
        memset(l->Text(), ' ', static_cast<size_t>(right));
        l->Text()[left - 1] = '<';
        // Written last, so with equal bounds this marker replaces the other: bounds 5 and 5 show a
        // single '>' in column 5.
        l->Text()[right - 1] = '>';
        e->repaintAll = 1;
    }
    CallStatusLineUpdate(s);
    return 0;
}

int EditSetEorOperands(SessionContext* s, const char* tail, const char** terminatorOut, int* mixOkOut) {
    static const char kForm[] = "Correct form: SETEOR  CR | LF | CR+LF  [MIXEXTOK]";
    char text[BOUNDS_TEXT_MAX];
    StrCopyField(text, tail ? tail : "");
    StrUpper(text);
    const char* terminator = nullptr;
    int mixOk = 0;
    const char* t = text;
    char word[BOUNDS_TEXT_MAX];
    for (NextWord(&t, word); word[0]; NextWord(&t, word)) {
        // The words are compared by their beginning, so CR+LF has to be tried before CR, which
        // would match it too. When several terminators are given, the last one counts.
        if (strncmp(word, "CR+LF", 5) == 0)
            terminator = "CR+LF";
        else if (strncmp(word, "LF", 2) == 0)
            terminator = "LF";
        else if (strncmp(word, "CR", 2) == 0)
            terminator = "CR";
        else if (strncmp(word, "MIXEXTOK", 8) == 0)
            mixOk = 1;
        else
            terminator = nullptr, mixOk = -1;
        if (mixOk < 0) break;
    }
    // MIXEXTOK alone is not enough: a terminator must have been named. The caller's two variables
    // are written only on success.
    if (!terminator || mixOk < 0) {
        MsgShow(s, "", kForm);
        return -1;
    }
    *terminatorOut = terminator;
    *mixOkOut = mixOk;
    return 0;
}

int EditSetEorCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    const char* terminator = nullptr;
    int mixOk = 0;
    if (EditSetEorOperands(s, tail, &terminator, &mixOk) != 0) return -1;
    const FileProfile* p = e->profile;
    char why[512];
    why[0] = 0;
    char ext[EDIT_TEXT_FIELD];
    StrCopyField(ext, e->extension);
    StrUpper(ext);
    // The first condition that applies gives the reason, and a filled text below means refusal.
    // MIXEXTOK lifts only this first test; the record format, load buffer and EBCDIC tests still
    // hold.
    if (!mixOk && p && strcmp(p->profileName, ext) != 0)
        snprintf(why, sizeof why,
                 "Active File Profile '%s' does not match file extension '%s', use parameter MIXEXTOK to override.",
                 p->profileName, ext);
    else if (EditRecfm(e) == 'F')
        snprintf(why, sizeof why, "RECFM=F files do not have an EOR");
    else if (EditRecfm(e) == 'R')
        snprintf(why, sizeof why, "RECFM=RDP files do not have an EOR");
    else if (!e->loadBuffer)
        snprintf(why, sizeof why, "File not active");
    else if (EditIsEbcdic(e))
        // The writer ends EBCDIC records with the profile's EBCDIC terminator, never with these.
        snprintf(why, sizeof why, "EBCDIC files end their records as their file profile says (EbcdicRecordTerminator)");
    if (why[0]) {
        MsgShowF(s, "", "%s\n\nEOR type not changed for file:\n\n      %s", why, e->fullName);
        return -1;
    }
    LoadBuffer* lb = e->loadBuffer;
    // What the writer would end records with now: the file's own terminator, else the profile's.
    const char* current = lb->recordTerminator[0] || !p ? lb->recordTerminator : p->AsciiRecordTerminator;
    // A terminator already in force leaves the edit unmodified, and one that came from the profile
    // is not copied into the load buffer.
    if (strcmp(current, terminator) != 0) {
        StrCopyField(lb->recordTerminator, terminator);
        e->modified = 1;
        CallStatusLineUpdate(s);
    }
    return 0;
}
