// The FIND-family operand parser: turns an operand text into the edit's FindParms, checks it,
// resolves its labels, converts its strings for EBCDIC files and remembers the text for repeats.
#include "editcmd/findparms.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/editrec.h"
#include "edit/selection.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/locate.h"
#include "edit/profile.h"
#include "edit/typing.h"

namespace {

// Operand text itself is held to FIND_STR_MAX characters, so the rest of this room is for inserted
// text. InsertFront checks the limit on each insertion.
const int WORK_SIZE = 2048;  // the working copy grows when SELECTION or "*" put text in front

const char kMsgTooLong[] = "Parameter string too long, must be <= 255 characters.";
const char kMsgExpSyntax[] =
    "Expression has incorrect syntax.\nCorrect form is one of the following:\n\nEXP(ANY(...))\nEXP(ALL(...))\n"
    "EXP(ANY(...)  ALL(...))";
const char kMsgBadHex[] = "Bad or unpaired hex digit, valid range 0..F.";
const char kMsgTooManyStrings[] = "Too many strings.";

// Ids start at 1 because KeywordFind returns 0 for a word that is no keyword. Their order matters:
// kConstraint in KeywordApply is indexed by these values, so a keyword added in the middle shifts
// that table too.
enum {
    KW_ALL = 1, KW_ANNOTATION, KW_DUPLINES, KW_EMPTYLINE, KW_EOL, KW_FIRST, KW_LAST, KW_NEXT, KW_NX, KW_PREFIX,
    KW_PREV, KW_QUIET, KW_SELECTION, KW_SUFFIX, KW_WORD, KW_X, KW_STAR
};

struct FindKeyword {
    const char* word;
    int id;
};

// The entry with the empty word ends the table; KeywordFind stops on it, so new keywords go in
// front of it.
const FindKeyword FindKeywordTable[] = {
    {"ALL", KW_ALL},       {"ANNOTATION", KW_ANNOTATION}, {"DUPLINES", KW_DUPLINES}, {"EMPTYLINE", KW_EMPTYLINE},
    {"EOL", KW_EOL},       {"FIRST", KW_FIRST},           {"LAST", KW_LAST},         {"NEXT", KW_NEXT},
    {"NX", KW_NX},         {"PREFIX", KW_PREFIX},         {"PREV", KW_PREV},         {"QUIET", KW_QUIET},
    {"SELECTION", KW_SELECTION}, {"SUFFIX", KW_SUFFIX},   {"WORD", KW_WORD},         {"X", KW_X},
    {"*", KW_STAR},        {"", 0},
};

// The comparison is exact, so the caller passes the whole token already in upper case.
// Abbreviations are not recognised: "PRE" gives 0 and the token is then read as something else.
int KeywordFind(const char* upper) {
    for (const FindKeyword* k = FindKeywordTable; k->word[0]; ++k)
        if (strcmp(k->word, upper) == 0) return k->id;
    return 0;
}

int IsQuote(char c) { return c == '\'' || c == '"'; }

// Both outputs need room for length + 1 characters. The folding works on display characters, so it
// has to run before a string is translated to EBCDIC.
void CaseCopies(const char* text, int length, char* lower, char* upper) {
    for (int i = 0; i < length; ++i) {
        lower[i] = AsciiLower(text[i]);
        upper[i] = AsciiUpper(text[i]);
    }
    lower[length] = upper[length] = 0;
}

// Display text to the EBCDIC of the file, in place.
void ToEbcdic(EditRecord* e, char* text, int length) {
    // Empty strings are common here, for example a null STRING2, and are left alone.
    if (length <= 0) return;
    uint8_t* b = reinterpret_cast<uint8_t*>(text);
    if (e->profile->CharsetDisplay == CHARSET_IBMPC)
        XlateBuf4(e->session, b, b, length);
    else
        XlateBuf2(e->session, b, b, length);
}

// The reverse of ToEbcdic. The display character set must pick the same pair in both: 4 and 3 for
// IBMPC, 2 and 1 otherwise.
void FromEbcdic(EditRecord* e, char* text, int length) {
    if (length <= 0) return;
    uint8_t* b = reinterpret_cast<uint8_t*>(text);
    if (e->profile->CharsetDisplay == CHARSET_IBMPC)
        XlateBuf3(e->session, b, b, length);
    else
        XlateBuf1(e->session, b, b, length);
}

// The two tables the strings of an EBCDIC file go through, to the file's code and back: 0 when
// both are loaded, else -1 after the one that cannot be loaded was named.
static int EbcdicTablesReady(EditRecord* e) {
    // The choice must match ToEbcdic and FromEbcdic. Both directions are required up front,
    // because FindLastStrsSave translates the strings back after the parse has translated them.
    const int ibmpc = e->profile->CharsetDisplay == CHARSET_IBMPC;
    if (XlateTblRequire(e->session, ibmpc ? 4 : 2) != 0) return -1;
    return XlateTblRequire(e->session, ibmpc ? 3 : 1);
}

// Length of the quoted text starting after the opening quote q (to the matching quote or the end);
// *after receives the position after the closing quote.
int QuotedSpan(const char* text, char q, int* after) {
    // With q = ' and the text abc' X, the span is 3 and *after is 4. Without a closing quote the
    // string takes everything that is left, blanks included, and *after lands on the terminating
    // zero.
    const char* end = strchr(text, q);
    if (!end) {
        int n = static_cast<int>(strlen(text));
        *after = n;
        return n;
    }
    *after = static_cast<int>(end - text) + 1;
    return static_cast<int>(end - text);
}

// Walks the whole line list and counts only LINE_DATA lines, so the cost grows with the file.
// ColumnsSettle calls it only for blank-sensitive searches over wide lines.
int DataLineCount(EditRecord* e) {
    int n = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA) ++n;
    return n;
}

// Work of one parse.
struct ParseState {
    EditRecord* e;
    FindParms* fp;
    // Text still to be parsed. It is rewritten by InsertFront, so pointers into it do not survive
    // a SELECTION or "*" keyword.
    char work[WORK_SIZE];
    // The operands as they were typed, kept for repeats; only RememberedSelectionMark changes
    // them.
    char remembered[FIND_STR_MAX + 1];
    // Index in work of the next unread character. Each branch of TokenParse that does not fail
    // must advance it or put new text in front, or the parse loop would not end.
    int pos;
    // Kept apart from the lengths: an expression sets str1Set without any STRING1 text, and
    // str2Set may go with an empty STRING2.
    int str1Set, str2Set;
    int colsGiven;
    int labels;
    int warned;       // the FIND100 column warning was shown
    // Number of strings the command needs; ColumnApply uses it to tell whether a bare number may
    // have been meant as a string.
    int required;
};

// Setting Error is what stops the parse: the token loop and the later steps of FindParmsParse test
// it. The caller still has to return by itself.
void Fail(ParseState* ps, const char* text) {
    ps->fp->Error = 1;
    MsgShow(ps->e->session, "", text);
}

// Puts text (and a blank) in front of the rest of the working copy at the current position.
int InsertFront(ParseState* ps, const char* text, int length) {
    int rest = static_cast<int>(strlen(ps->work + ps->pos));
    // The two extra characters are the separating blank and the terminating zero.
    if (length + 1 + rest + 1 > WORK_SIZE) {
        Fail(ps, kMsgTooLong);
        return -1;
    }
    // The rest must move before the text is copied, since the text lands on the same bytes.
    // Whatever stood before pos is dropped. With "* abc", pos 1 and the text 'old', the result is
    // 'old' followed by two blanks and abc, read again from position 0.
    memmove(ps->work + length + 1, ps->work + ps->pos, static_cast<size_t>(rest) + 1);
    memcpy(ps->work, text, static_cast<size_t>(length));
    ps->work[length] = ' ';
    ps->pos = 0;
    return 0;
}

// Replaces the first whole word SELECTION (either case) of the remembered copy by "*" and blanks.
void RememberedSelectionMark(char* text) {
    // The replacement is nine characters like the word itself, so the copy keeps its length. A
    // repeat cannot use the selection again because SelectionText clears it; the "*" fetches the
    // saved string instead.
    for (char* p = text; *p; ++p) {
        if (_strnicmp(p, "SELECTION", 9) != 0) continue;
        if (p != text && p[-1] != ' ') continue;
        if (p[9] && p[9] != ' ') continue;
        memcpy(p, "*        ", 9);
        return;
    }
}

// Kinds of strings, for the STRING1/STRING2 assignment.
enum { STR_EXACT, STR_HEX, STR_PICTURE, STR_QUOTED, STR_BARE };

// Hands strings out in the order they come: the first non-empty one becomes STRING1, the next
// STRING2, and a third fails. Bytes are stored as given; StringForms and the translation in
// FindParmsParse work on them later.
void StringAssign(ParseState* ps, int kind, const char* bytes, int length) {
    FindParms* fp = ps->fp;
    if (length > FIND_STR_MAX) length = FIND_STR_MAX;
    if (!ps->str1Set) {
        if (length == 0) return;  // an empty first string sets nothing
        ps->str1Set = 1;
        memcpy(fp->Str1, bytes, static_cast<size_t>(length));
        fp->Str1[length] = 0;
        fp->Str1Len = length;
        // Hex counts as exact because its bytes are matched as they are; StringForms makes lower
        // and upper case copies only for strings that are not exact.
        fp->Str1Exact = kind == STR_EXACT || kind == STR_HEX;
        fp->Str1Hex = kind == STR_HEX;
        fp->Str1Picture = kind == STR_PICTURE;
        return;
    }
    // Unlike STRING1, an empty STRING2 is accepted, so 'abc' '' sets both. Str2Given marks the
    // quoted and C forms, which lets FindParmsParse tell a deliberate null string from a missing
    // one.
    if (!ps->str2Set) {
        ps->str2Set = 1;
        memcpy(fp->Str2, bytes, static_cast<size_t>(length));
        fp->Str2[length] = 0;
        fp->Str2Len = length;
        fp->Str2Exact = kind == STR_EXACT;
        fp->Str2Hex = kind == STR_HEX;
        fp->Str2Picture = kind == STR_PICTURE;
        fp->Str2Given = kind == STR_EXACT || kind == STR_QUOTED;
        return;
    }
    Fail(ps, kMsgTooManyStrings);
}

// The text of a one-line stream selection, or -1 after the refusal.
int SelectionText(ParseState* ps, char* out) {
    EditRecord* e = ps->e;
    LineRecord* l = e->selAnchorLine;
    // An end line that is null counts as the anchor line. Equal columns mean that nothing is
    // selected.
    if (e->selMode != 2 || !l || e->selAnchorCol == e->selEndCol || (e->selEndLine && e->selEndLine != l)) {
        Fail(ps, "Text selection must be single line (or subset), command ignored.");
        return -1;
    }
    // The selection may have been dragged either way. Anchor 8 and end 3 give from 3 and to 8,
    // which is the five characters in columns 3 to 7.
    int from = e->selAnchorCol < e->selEndCol ? e->selAnchorCol : e->selEndCol;
    int to = e->selAnchorCol < e->selEndCol ? e->selEndCol : e->selAnchorCol;  // excluded
    if (from < 1) from = 1;
    // Columns count from 1, so textLength + 1 is the first column after the text. A selection
    // wholly beyond it makes n negative, which becomes an empty string below.
    if (to > l->textLength + 1) to = l->textLength + 1;
    int n = to - from;
    if (n < 0) n = 0;
    if (n > FIND_STR_MAX) n = FIND_STR_MAX;
    // Operand strings are handled in the display character set until the end of the parse, so the
    // displayed form is preferred; the raw text serves when there is none.
    const uint8_t* shown = LineDisplayText(e, l);
    if (n > 0) memcpy(out, shown ? shown + from - 1 : l->Text() + from - 1, static_cast<size_t>(n));
    out[n] = 0;
    SelectionClear(e);  // the selection is used up
    return n;
}

// Carries out one keyword found by TokenParse. A later occurrence or filter word replaces an
// earlier one, so ALL NEXT ends as NEXT, while a second constraint is refused, even the same one
// again.
void KeywordApply(ParseState* ps, int id, int tokenLength) {
    FindParms* fp = ps->fp;
    EditRecord* e = ps->e;
    // The keyword must be passed before the switch: InsertFront keeps only what follows pos, so
    // otherwise the SELECTION or "*" would stay in the text and be read again.
    ps->pos += tokenLength;
    switch (id) {
    case KW_ALL: fp->Occurrence = OCC_ALL; break;
    case KW_FIRST: fp->Occurrence = OCC_FIRST; break;
    case KW_LAST: fp->Occurrence = OCC_LAST; break;
    case KW_NEXT: fp->Occurrence = OCC_NEXT; break;
    case KW_PREV: fp->Occurrence = OCC_PREV; break;
    case KW_X: fp->LineFilter = FILTER_X; break;
    case KW_NX: fp->LineFilter = FILTER_NX; break;
    case KW_EMPTYLINE: fp->EmptyLine = 1; break;
    case KW_QUIET: fp->Quiet = 1; break;
    case KW_ANNOTATION:
    case KW_DUPLINES:
    case KW_EOL:
    case KW_PREFIX:
    case KW_SUFFIX:
    case KW_WORD: {
        // Indexed by KW_ id, so PREFIX is entry 10 and WORD, the last, is entry 15. The zeros
        // belong to keywords that do not reach this case.
        static const int kConstraint[] = {0, 0, CONSTR_ANNOTATION, CONSTR_DUPLINES, 0, CONSTR_EOL, 0, 0, 0, 0,
                                          CONSTR_PREFIX, 0, 0, 0, CONSTR_SUFFIX, CONSTR_WORD};
        if (fp->Constraint) {
            Fail(ps, "Too many constraints specified.");
            break;
        }
        fp->Constraint = kConstraint[id];
        break;
    }
    case KW_SELECTION: {
        if (ps->str1Set) {
            Fail(ps, "STRING1 already set, can not set to current text selection.");
            break;
        }
        char text[FIND_STR_MAX + 1];
        int n = SelectionText(ps, text);
        // The refusal was already shown and Error set, so the remembered copy stays unmarked.
        if (n < 0) break;
        RememberedSelectionMark(ps->remembered);
        InsertFront(ps, text, n);
        break;
    }
    case KW_STAR: {
        if (ps->str2Set) {
            MsgShow(e->session, "", "Too many '*' specified.");
            break;
        }
        // A "*" stands for the previous string of the slot to be filled next. The saved text
        // carries its quotes and any prefix letter, so a previous string that was itself a star
        // comes back as '*' and is not taken for the keyword again. With nothing saved, the "*"
        // adds no string.
        const char* prev = ps->str1Set ? e->findStr2 : e->findStr1;
        if (prev[0]) InsertFront(ps, prev, static_cast<int>(strlen(prev)));
        break;
    }
    }
}

// EXP( ANY(...) ALL(...) ): the position stands on "EXP(".
void ExpressionParse(ParseState* ps) {
    // Reads the groups one after another into AnyTerms and AllTerms; a group may be repeated and
    // then adds to its list. Blanks inside the parentheses are allowed, because this works from
    // pos and not from the blank-delimited token length.
    FindParms* fp = ps->fp;
    if (ps->str1Set) {
        Fail(ps, kMsgTooManyStrings);
        return;
    }
    int p = ps->pos + 4;
    int closed = 0;
    for (;;) {
        while (ps->work[p] == ' ') ++p;
        if (ps->work[p] == ')') {
            ++p;
            closed = 1;
            break;
        }
        DList* list = nullptr;
        if (strncmp(ps->work + p, "ANY(", 4) == 0 || strncmp(ps->work + p, "any(", 4) == 0)
            list = &fp->AnyTerms;
        else if (strncmp(ps->work + p, "ALL(", 4) == 0 || strncmp(ps->work + p, "all(", 4) == 0)
            list = &fp->AllTerms;
        if (!list) break;
        // FindTermsParse counts from the character after "ANY(". For EXP(ANY(a b)) p is 4, the
        // terms start at 8 and r is 4, so p becomes 12, the outer closing parenthesis. A result of
        // 0 means the group never closed and ends in the syntax message; -1 was already reported.
        int r = FindTermsParse(ps->e, list, ps->work + p + 4);
        if (r == -1) {
            fp->Error = 1;
            return;
        }
        if (r < 1) break;
        p += 4 + r;
    }
    if (!closed) {
        Fail(ps, kMsgExpSyntax);
        return;
    }
    fp->Expression = 1;
    // An expression takes the place of STRING1, so it counts towards the required strings and a
    // second EXP is refused.
    ps->str1Set = 1;
    ps->pos = p;
}

// An empty token is not a number.
int IsAllDigits(const char* token, int length) {
    if (length < 1) return 0;
    for (int i = 0; i < length; ++i)
        if (token[i] < '0' || token[i] > '9') return 0;
    return 1;
}

// Takes a bare number as a column: the first is the start, the second the end, a third fails. The
// token must hold digits only.
void ColumnApply(ParseState* ps, const char* token, int length) {
    FindParms* fp = ps->fp;
    long long v = 0;
    // Stopping at a thousand million keeps v far from overflow however long the token is.
    // 99999999999 stops after ten digits and is cut to 1000000000 before the cast to int.
    for (int i = 0; i < length && v < 1000000000LL; ++i) v = v * 10 + (token[i] - '0');
    if (v > 1000000000LL) v = 1000000000LL;
    int value = static_cast<int>(v);
    // Zero has to be refused because ColumnsSettle reads a zero ColStart or ColEnd as "not given".
    if (value == 0) {
        Fail(ps, "Can't specify column 0.");
        return;
    }
    if (ps->colsGiven == 0)
        fp->ColStart = value;
    else if (ps->colsGiven == 1)
        fp->ColEnd = value;
    else {
        Fail(ps, "Too many COLs specified.");
        return;
    }
    ++ps->colsGiven;
    // The warning depends on what has been read so far: with one string required, "5 abc" warns at
    // the 5 although a string follows. It does not set Error, so parsing goes on with 5 as the
    // column.
    if ((ps->required >= 1 && !ps->str1Set) || (ps->required >= 2 && !ps->str2Set)) {
        MsgShowF(ps->e->session, "FIND100", "If  %d  is a string, enclose in quotes.", value);
        ps->warned = 1;
    }
}

// One token at the current position (blanks skipped already).
void TokenParse(ParseState* ps) {
    // The order of the tests decides the meaning: keyword, expression, label, prefixed string,
    // quoted string, number, and last a bare string. A string that looks like an earlier kind must
    // be quoted, for example 'ALL' or '123'.
    FindParms* fp = ps->fp;
    char* t = ps->work + ps->pos;
    int length = 0;
    while (t[length] && t[length] != ' ') ++length;

    if (!IsQuote(t[0])) {
        // Long enough for the longest keyword, ANNOTATION with 10 letters; a token of 16 or more
        // characters cannot be one and skips the lookup.
        char upper[16];
        if (length < static_cast<int>(sizeof upper)) {
            for (int i = 0; i < length; ++i) upper[i] = AsciiUpper(t[i]);
            upper[length] = 0;
            int id = KeywordFind(upper);
            if (id) {
                KeywordApply(ps, id, length);
                return;
            }
        }
    }
    if (strncmp(t, "EXP(", 4) == 0 || strncmp(t, "exp(", 4) == 0) {
        ExpressionParse(ps);
        return;
    }
    // A single "." is an ordinary string; a label needs at least one character after the dot. The
    // dot is stored with the name, and FindParmsParse folds it to upper case before the lookup.
    if (t[0] == '.' && t[1] && t[1] != ' ') {
        ps->pos += length;
        if (length > FIND_LABEL_FIELD - 1) {
            Fail(ps, "Label too long.");
            return;
        }
        char* field = ps->labels == 0 ? fp->Label1 : ps->labels == 1 ? fp->Label2 : nullptr;
        if (!field) {
            Fail(ps, "Too many labels.");
            return;
        }
        memcpy(field, t, static_cast<size_t>(length));
        field[length] = 0;
        ++ps->labels;
        return;
    }
    char c = AsciiUpper(t[0]);
    // The quote must follow the letter directly. X alone was already taken as the keyword, and
    // Xabc falls through to a bare string.
    if ((c == 'C' || c == 'X' || c == 'P') && IsQuote(t[1])) {
        int after = 0;
        int n = QuotedSpan(t + 2, t[1], &after);
        const char* body = t + 2;
        // The 2 covers the letter and the opening quote, and after covers the body and closing
        // quote. C'ab' has after = 3, so pos moves 5. Blanks inside the quotes do not end the
        // string.
        ps->pos += 2 + after;
        if (c == 'C') {
            StringAssign(ps, STR_EXACT, body, n);
        } else if (c == 'X') {
            char digits[2 * FIND_STR_MAX + 2];
            uint8_t bytes[FIND_STR_MAX + 1];
            int32_t count = 0;
            // Two digits make one byte, so this limit guards both digits and bytes and must come
            // before the copy.
            if (n > 2 * FIND_STR_MAX) {
                Fail(ps, kMsgTooLong);
                return;
            }
            memcpy(digits, body, static_cast<size_t>(n));
            digits[n] = 0;
            if (HexToBytes(digits, bytes, &count) != 0) {
                Fail(ps, kMsgBadHex);
                return;
            }
            StringAssign(ps, STR_HEX, reinterpret_cast<const char*>(bytes), count);
        } else {
            if (fp->Expression) {
                Fail(ps, kMsgExpSyntax);
                return;
            }
            StringAssign(ps, STR_PICTURE, body, n);
        }
        return;
    }
    if (IsQuote(t[0])) {
        if (fp->Expression) {
            Fail(ps, kMsgExpSyntax);
            return;
        }
        int after = 0;
        int n = QuotedSpan(t + 1, t[0], &after);
        ps->pos += 1 + after;
        StringAssign(ps, STR_QUOTED, t + 1, n);
        return;
    }
    // A bare token ends at the next blank, so a string with blanks needs quotes.
    ps->pos += length;
    if (IsAllDigits(t, length)) {
        ColumnApply(ps, t, length);
        return;
    }
    if (fp->Expression) {
        Fail(ps, kMsgExpSyntax);
        return;
    }
    StringAssign(ps, STR_BARE, t, length);
}

// An empty string gives 0, so a null string never counts as all blank.
int AllBytes(const char* text, int length, char b) {
    if (length < 1) return 0;
    for (int i = 0; i < length; ++i)
        if (text[i] != b) return 0;
    return 1;
}

// Derives the search and change forms from the strings as typed: picture cells, case copies, the
// blank flags and final lengths. It must run before ColumnsSettle, which uses these lengths and
// flags, and before the translation to EBCDIC.
void StringForms(ParseState* ps) {
    FindParms* fp = ps->fp;
    EditRecord* e = ps->e;
    // Plain and picture strings are still in the display character set here.
    if (fp->Str1Len > 0 && !fp->Str1Hex) {
        // For a picture, Str1Len becomes the number of cells, which is less than the text length
        // when a backslash is used: P'a\#' has three characters but two cells.
        if (fp->Str1Picture)
            fp->Str1Len = PictureCellsBuild(fp->Str1, fp->Str1Cells, PICTURE_SEARCH, 0, &fp->Str1EndsBlank);
        else
            fp->Str1Len = static_cast<int>(strlen(fp->Str1));
        if (!fp->Str1Exact && !fp->Str1Picture) CaseCopies(fp->Str1, fp->Str1Len, fp->Str1Lower, fp->Str1Upper);
    }
    if (ps->str2Set && !fp->Str2Hex) {
        if (fp->Str2Picture)
            fp->Str2Len = PictureCellsBuild(fp->Str2, fp->Str2Cells, PICTURE_CHANGE, 0, nullptr);
        else
            fp->Str2Len = static_cast<int>(strlen(fp->Str2));
        // With caps in effect the replacement text is folded to upper case; hex bytes are left as
        // given.
        if (e->profile && e->profile->capsInEffect)
            for (char* p = fp->Str2; *p; ++p) *p = AsciiUpper(*p);
    }
    // This length counts characters of Str1, not cells, since the tests below index the text. Hex
    // strings may contain zero bytes, so strlen cannot measure them.
    int raw1 = fp->Str1Hex ? fp->Str1Len : static_cast<int>(strlen(fp->Str1));
    // Hex strings are already in the file's own bytes and are compared with the edit's pad
    // character; other strings are still display text and are compared with a blank.
    char blank1 = fp->Str1Hex ? static_cast<char>(EditPadChar(e)) : ' ';
    if (raw1 > 0) {
        if (AllBytes(fp->Str1, raw1, blank1)) {
            fp->Str1AllBlank = 1;
            fp->Str1EndsBlank = 1;
        } else if (fp->Str1[raw1 - 1] == blank1) {
            fp->Str1EndsBlank = 1;
        } else if (fp->Str1Picture && fp->Str1Len > 0) {
            // Str1AnyPicture is set only when each cell is the picture character "=", as in
            // P'==='. An escaped \= is a 'D' cell and clears it.
            int all = 1;
            for (int i = 0; i < fp->Str1Len; ++i)
                if (fp->Str1Cells[i].cls != 'P' || fp->Str1Cells[i].ch != '=') all = 0;
            fp->Str1AnyPicture = all;
        }
    }
    char blank2 = fp->Str2Hex ? static_cast<char>(EditPadChar(e)) : ' ';
    int raw2 = fp->Str2Hex ? fp->Str2Len : static_cast<int>(strlen(fp->Str2));
    if (AllBytes(fp->Str2, raw2, blank2)) fp->Str2AllBlank = 1;
    // Both lengths are cell counts here, so escapes do not disturb the comparison.
    if (fp->Str1Picture && fp->Str2Picture && fp->Str1Len != fp->Str2Len)
        Fail(ps, "Picture STRING2 must be same length as picture STRING1.");
}

// Fills in the column window the user left open, then checks it. No column given means the edit's
// bounds, one column fixes where the string stands, and two are taken as they are.
void ColumnsSettle(ParseState* ps) {
    FindParms* fp = ps->fp;
    EditRecord* e = ps->e;
    int maxRec = EditMaxRecLen(e);
    if (!fp->ColStart) {
        int left = 1, right = 255;
        EditBounds(e, &left, &right);
        fp->ColStart = left;
        fp->ColEnd = right;
        // These searches can match the blanks after the end of a line, so short lines are padded
        // for the scan and memory grows with ColEnd times the number of lines.
        if ((fp->Str1AllBlank || fp->Str1EndsBlank || fp->Str1AnyPicture) && fp->ColEnd >= 2000) {
            long long lines = DataLineCount(e);
            int lowered = 0;
            // With 100000 lines and ColEnd 32000 the estimate is about 3.2 thousand million, so
            // ColEnd drops in steps of 1000 to 9000, where 9096 * 100000 is below the limit. The
            // loop never takes ColEnd below 1000. The long long constant keeps the product from
            // overflowing int.
            while ((fp->ColEnd + 96LL) * lines > 1000000000LL && fp->ColEnd >= 2000) {
                fp->ColEnd -= 1000;
                lowered = 1;
            }
            // A left bound beyond the lowered end would otherwise turn the window round and be
            // refused below.
            if (fp->ColEnd < fp->ColStart) fp->ColEnd = fp->ColStart;
            if (lowered)
                MsgShowF(e->session, "",
                         "To prevent  'Out of RAM'  condition, FIND scan limited to %d characters per line.\n\n"
                         "This scan may take multiple seconds ...",
                         fp->ColEnd);
        }
    } else if (!fp->ColEnd) {
        // A string must begin in that column; without a string length the window runs to the bound.
        if (fp->Str1Len > 0) {
            // With start column 10 and a string of 3, the window is 10 to 12, so just a hit
            // beginning in column 10 fits.
            fp->ColEnd = fp->ColStart + fp->Str1Len - 1;
        } else {
            int left = 1, right = 255;
            EditBounds(e, &left, &right);
            // If the start lies past the right bound, the window is that single column.
            fp->ColEnd = right > fp->ColStart ? right : fp->ColStart;
        }
    }
    if (fp->ColStart > maxRec || fp->ColEnd > maxRec) {
        fp->Error = 1;
        MsgShowF(e->session, "",
                 "COL range for FIND/CHANGE, start %d, end %d, exceeds max rec length.\n\n"
                 "Invoke PROF command to see active File Profile, see field 'MaxRecordLength'",
                 fp->ColStart, fp->ColEnd);
        // Returning here avoids a second message when the same columns are also reversed.
        return;
    }
    // Reversed columns are refused, not exchanged, unlike reversed labels in LabelsResolve.
    if (fp->ColEnd < fp->ColStart) {
        fp->Error = 1;
        MsgShowF(e->session, "", "COL start value  %d  is greater than COL end value  %d", fp->ColStart, fp->ColEnd);
    }
}

// Checks that each given label exists and puts the two in file order. The lines found serve only
// this check; FindParms keeps just the names.
void LabelsResolve(ParseState* ps) {
    FindParms* fp = ps->fp;
    LineRecord* lines[2] = {nullptr, nullptr};
    char* names[2] = {fp->Label1, fp->Label2};
    for (int i = 0; i < 2; ++i) {
        if (!names[i][0]) continue;
        lines[i] = LabelLineFind(ps->e, names[i]);
        if (!lines[i]) {
            fp->Error = 1;
            MsgShowF(ps->e->session, "", "Label not found:  %s", names[i]);
            return;
        }
    }
    // If the second line is not at or after the first, the labels were given backwards, so .B .A
    // becomes .A .B when .A stands higher. The same label twice counts as in order.
    if (lines[0] && lines[1] && !ListHasNode(LineNode(lines[0]), LineNode(lines[1]))) {
        char keep[FIND_LABEL_FIELD];
        StrCopyField(keep, fp->Label1);
        StrCopyField(fp->Label1, fp->Label2);
        StrCopyField(fp->Label2, keep);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

FindParms* FindParmsOf(EditRecord* e) {
    // Created on first use and owned by the edit until FindParmsFree. Each parse reuses the same
    // block, so its contents last only until the next one.
    if (!e->findParms) e->findParms = MemNew<FindParms>();
    return e->findParms;
}

// The term lists have to go first because their heads live inside the block being freed. Clearing
// the pointer makes a second call harmless and lets FindParmsOf create a new block.
void FindParmsFree(EditRecord* e) {
    if (!e || !e->findParms) return;
    FindTermsFree(&e->findParms->AnyTerms);
    FindTermsFree(&e->findParms->AllTerms);
    MemFree(e->findParms);
    e->findParms = nullptr;
}

// Terms are linked through a cast of the FindTerm pointer itself, so the node address is also the
// block address and MemFree(n) releases the whole term.
void FindTermsFree(DList* list) {
    while (list->head) {
        DListNode* n = list->head;
        DListRemove(list, n);
        MemFree(n);
    }
}

// The search runs forward only and includes first itself, which makes it an "at or after" test for
// lines. A null first gives 0.
int ListHasNode(DListNode* first, DListNode* node) {
    for (DListNode* n = first; n; n = n->next)
        if (n == node) return 1;
    return 0;
}

// Turns picture text into cells, class 'P' for a picture character and 'D' for a literal one, and
// returns their number. A\## gives D 'A', D '#', P '#', so 3. It stops at endChar, the end of the
// text or FIND_STR_MAX cells; cells needs one entry more for the zero cell that ends it.
int PictureCellsBuild(const char* text, PictureCell* cells, int form, char endChar, int32_t* endsBlank) {
    // A change picture knows fewer special characters, so "$" or "@" is a literal there although
    // it is a picture character in a search.
    const char* picture = form == PICTURE_SEARCH ? "#$-.<=>@^" : "#<=>";
    int n = 0;
    const char* p = text;
    while (*p && *p != endChar && n < FIND_STR_MAX) {
        char c = *p++;
        // A backslash makes the next character literal. One that stands last, or right before
        // endChar, has nothing to escape and is itself a literal.
        if (c == '\\' && *p && *p != endChar) {
            cells[n].cls = 'D';
            cells[n++].ch = *p++;
        } else {
            cells[n].cls = strchr(picture, c) ? 'P' : 'D';
            cells[n++].ch = c;
        }
    }
    cells[n].cls = 0;
    cells[n].ch = 0;
    // *endsBlank is only ever set, never cleared, so the caller must start it at zero.
    if (endsBlank && n > 0 && cells[n - 1].cls == 'D' && cells[n - 1].ch == ' ') *endsBlank = 1;
    return n;
}

// Reads the terms of one group up to its closing parenthesis and appends them to list. Returns the
// characters used, including the parenthesis and following blanks; 0 when the text ends first; -1
// after a bad hex string was reported. Terms appended before a failure stay in the list and are
// freed by the next parse or FindParmsFree.
int FindTermsParse(EditRecord* e, DList* list, const char* text) {
    int i = 0;
    for (;;) {
        while (text[i] == ' ') ++i;
        if (!text[i]) return 0;
        if (text[i] == ')') {
            ++i;
            while (text[i] == ' ') ++i;
            return i;
        }
        // From here the term must be either appended or freed on each way out of the loop body.
        FindTerm* term = MemNew<FindTerm>();
        char c = AsciiUpper(text[i]);
        const char* body;
        int n;
        if ((c == 'C' || c == 'P' || c == 'X') && IsQuote(text[i + 1])) {
            int after = 0;
            body = text + i + 2;
            n = QuotedSpan(body, text[i + 1], &after);
            i += 2 + after;
            term->exact = c == 'C';
            term->picture = c == 'P';
            term->hex = c == 'X';
        } else if (IsQuote(text[i])) {
            int after = 0;
            body = text + i + 1;
            n = QuotedSpan(body, text[i], &after);
            i += 1 + after;
        } else {
            body = text + i;
            // A bare term ends at a blank or a closing parenthesis; one that contains either must
            // be quoted.
            n = 0;
            while (body[n] && body[n] != ' ' && body[n] != ')') ++n;
            i += n;
        }
        if (n > FIND_STR_MAX) n = FIND_STR_MAX;
        if (term->hex) {
            char digits[FIND_STR_MAX + 1];
            memcpy(digits, body, static_cast<size_t>(n));
            digits[n] = 0;
            int32_t count = 0;
            // Hex terms are the file's bytes already, so they get no case copies and no
            // translation.
            if (HexToBytes(digits, reinterpret_cast<uint8_t*>(term->text), &count) != 0) {
                MemFree(term);
                MsgShow(e->session, "", kMsgBadHex);
                return -1;
            }
            term->length = count;
        } else if (term->picture) {
            char raw[FIND_STR_MAX + 1];
            memcpy(raw, body, static_cast<size_t>(n));
            raw[n] = 0;
            memcpy(term->text, raw, static_cast<size_t>(n) + 1);
            // The length counts cells, as for STRING1. The picture text stays in display
            // characters.
            term->length = PictureCellsBuild(raw, term->cells, PICTURE_SEARCH, 0, nullptr);
        } else {
            memcpy(term->text, body, static_cast<size_t>(n));
            term->text[n] = 0;
            term->length = n;
            // Case folding comes before the translation because it works on display characters;
            // each of the three copies is then translated by itself.
            CaseCopies(term->text, n, term->lower, term->upper);
            if (EditIsEbcdic(e)) {
                ToEbcdic(e, term->text, n);
                ToEbcdic(e, term->lower, n);
                ToEbcdic(e, term->upper, n);
            }
        }
        if (term->length == 0) {
            MemFree(term);  // an empty term would match everywhere
            continue;
        }
        DListAppend(list, reinterpret_cast<DListNode*>(term));
    }
}

// Resets the edit's FindParms and fills it from text. The order is fixed: read the tokens, check
// the string count, build the string forms, settle the columns, resolve the labels, and only then
// translate and remember. A failure at any step sets Error and skips the rest. required and
// allowed are the smallest and largest number of strings; allowed also tells FIND (1) from CHANGE
// (2) when remembering.
void FindParmsParse(EditRecord* e, const char* text, int required, int allowed, int str1Required, int remember) {
    SessionContext* s = e->session;
    FindParms* fp = FindParmsOf(e);
    // The lists must be emptied before the memset below, which would wipe their heads and leak the
    // terms.
    FindTermsFree(&fp->AnyTerms);
    FindTermsFree(&fp->AllTerms);
    memset(fp, 0, sizeof *fp);
    if (!text) text = "";

    ParseState* ps = static_cast<ParseState*>(MemAlloc(sizeof(ParseState)));
    ps->e = e;
    ps->fp = fp;
    ps->required = required;
    if (strlen(text) > static_cast<size_t>(FIND_STR_MAX)) {
        Fail(ps, kMsgTooLong);
    } else if (EditIsEbcdic(e) && EbcdicTablesReady(e) != 0) {
        fp->Error = 1;  // nothing is searched for in bytes that cannot be translated
    } else if (text[0]) {
        // NEXT is the default, and an occurrence keyword read later replaces it. Empty operand
        // text never gets here and leaves Occurrence at zero.
        fp->Occurrence = OCC_NEXT;
        StrCopyField(ps->remembered, text);
        StrCopyField(ps->work, text);
        while (!fp->Error) {
            while (ps->work[ps->pos] == ' ') ++ps->pos;
            if (!ps->work[ps->pos]) break;
            TokenParse(ps);
        }
    }

    // EMPTYLINE and DUPLINES search without a string.
    int stringless = fp->EmptyLine || fp->Constraint == CONSTR_DUPLINES;
    // str1Set and str2Set are added as counts. A command with required = 2 and the operand abc
    // reports 2 expected and 1 given. An expression counts as one string and is exempt from the
    // upper limit.
    if (!fp->Error && !stringless) {
        int given = ps->str1Set + ps->str2Set;
        if (given < required) {
            fp->Error = 1;
            MsgShowF(s, "", "Expected %d string parameters, got %d string parameters.", required, given);
        } else if (!fp->Expression && given > allowed) {
            Fail(ps, kMsgTooManyStrings);
        }
    }
    if (!fp->Error && fp->Constraint == CONSTR_EOL && ps->colsGiven)
        Fail(ps, "Not allowed to specify  EOL  parameter and explicit column range.");
    if (!fp->Error && !fp->Expression) StringForms(ps);
    if (!fp->Error) ColumnsSettle(ps);
    if (!fp->Error) {
        // Labels are folded here so that .a and .A name the same line in LabelsResolve.
        for (char* p = fp->Label1; *p; ++p) *p = AsciiUpper(*p);
        for (char* p = fp->Label2; *p; ++p) *p = AsciiUpper(*p);
        // After the FIND100 warning these messages are left out, as the user has already been told
        // about the number.
        if (!fp->Expression && !stringless && !ps->warned) {
            if (str1Required && fp->Str1Len == 0)
                Fail(ps, "Required parameter STRING1 missing.");
            else if (required == 2 && !fp->Str2Given && fp->Str2Len == 0)
                Fail(ps, "Required parameter STRING2 missing.\n\n"
                         "Use QUOTE/QUOTE to indicate null string, CHANGE ignored.");
        }
    }
    // Labels are resolved before anything is remembered, so a failed parse leaves the remembered
    // texts of earlier commands as they were.
    if (!fp->Error) LabelsResolve(ps);
    if (!fp->Error) {
        if (EditIsEbcdic(e)) {
            if (fp->Expression) {
                // Terms were translated as they were parsed.
            } else {
                // Hex strings are already file bytes, and picture strings stay in display
                // characters, so neither is translated. Doing this earlier would break the case
                // copies and blank tests of StringForms.
                if (!fp->Str1Hex && !fp->Str1Picture) {
                    ToEbcdic(e, fp->Str1, fp->Str1Len);
                    ToEbcdic(e, fp->Str1Lower, fp->Str1Len);
                    ToEbcdic(e, fp->Str1Upper, fp->Str1Len);
                }
                if (!fp->Str2Hex && !fp->Str2Picture) ToEbcdic(e, fp->Str2, fp->Str2Len);
            }
        }
        if (!fp->Expression) {
            // Saving needs the strings in their translated form, because FindLastStrsSave
            // translates them back for an EBCDIC file.
            if (ps->str1Set) FindLastStrsSave(e, 1);
            // STRING2 is saved only for commands that accept two strings, so a FIND leaves the
            // previous STRING2 in place.
            if (allowed >= 2 && ps->str2Set) FindLastStrsSave(e, 2);
        }
        if (remember) {
            // Saving one text empties the other, so just the latest of FIND and CHANGE has
            // remembered operands.
            if (allowed == 1) {
                FindLastFindParmsSave(e, ps->remembered);
                FindLastChangeParmsSave(e, "");
            } else if (allowed == 2) {
                FindLastChangeParmsSave(e, ps->remembered);
                FindLastFindParmsSave(e, "");
            }
        }
        const char* shift = VarGet(s, "ZEDIT.DATASHIFTINCHANGE");
        if (shift && strcmp(shift, "TRUE") == 0 && EditMaxRecLen(e) <= 255) fp->DataShift = 1;
        // A picture made only of "=" with an empty STRING2 turns data shifting off again, whatever
        // the variable says.
        if (fp->Str1Picture && fp->Str2Len == 0) {
            int allAny = 1;
            for (int i = 0; i < fp->Str1Len; ++i)
                if (fp->Str1Cells[i].cls != 'P' || fp->Str1Cells[i].ch != '=') allAny = 0;
            if (allAny) fp->DataShift = 0;
        }
        // An annotation search that starts on the line of the last hit first steps one line off
        // it: down for FIRST and NEXT, up for the other occurrences. This is skipped while
        // rfindOperands is set.
        if (!fp->Expression && fp->Constraint == CONSTR_ANNOTATION && !e->rfindOperands && e->lastFindHit &&
            EditCursorLine(e) == e->lastFindHit)
            CursorMoveCmd(e, (fp->Occurrence == OCC_FIRST || fp->Occurrence == OCC_NEXT) ? "DOWN 1" : "UP 1");
    }
    MemFree(ps);
}

// ---------------------------------------------------------------------------------------------
// Previous strings and remembered operands

void FindTextFromEbcdic(EditRecord* e, char* text, int length) { FromEbcdic(e, text, length); }

// Writes a string back as an operand that "*" can put in front of a later command and TokenParse
// can read again: prefix letter, quote, body, quote. The bytes 41 42 become X'4142'. which is 1
// for STRING1; any other value means STRING2.
void FindLastStrsSave(EditRecord* e, int which) {
    FindParms* fp = FindParmsOf(e);
    const char* str = which == 1 ? fp->Str1 : fp->Str2;
    int length = which == 1 ? fp->Str1Len : fp->Str2Len;
    int hex = which == 1 ? fp->Str1Hex : fp->Str2Hex;
    int picture = which == 1 ? fp->Str1Picture : fp->Str2Picture;
    int exact = which == 1 ? fp->Str1Exact : fp->Str2Exact;
    char* field = which == 1 ? e->findStr1 : e->findStr2;

    char body[2 * FIND_STR_MAX + 2];
    if (hex) {
        int n = length > FIND_STR_MAX ? FIND_STR_MAX : length;
        for (int i = 0; i < n; ++i) ByteToHex(body + 2 * i, static_cast<uint8_t>(str[i]));
        body[2 * n] = 0;
    } else {
        int n = static_cast<int>(strlen(str));
        memcpy(body, str, static_cast<size_t>(n) + 1);
        // At this point the string is in the file's code and must go back to display characters.
        // Pictures were never translated, so translating them here would garble them.
        if (!picture && EditIsEbcdic(e)) FromEbcdic(e, body, n);
    }
    const char* prefix = hex ? "X" : picture ? "P" : exact ? "C" : "";
    // A body with an apostrophe is put in double quotes, so it's is saved as "it's" and QuotedSpan
    // does not end it early.
    char q = strchr(body, '\'') ? '"' : '\'';
    char quoted[2 * FIND_STR_MAX + 8];
    snprintf(quoted, sizeof quoted, "%s%c%s%c", prefix, q, body, q);
    StrCopyField(field, EDIT_TEXT_FIELD, quoted);
    // With this variable set, the saved string is also published to the session, beyond this edit.
    if (VarIsTrue(e->session, "ZEDIT.FIND.GLOBAL"))
        VarPut(e->session, which == 1 ? "ZFIND.LAST.STR1" : "ZFIND.LAST.STR2", field);
}

// A null text clears the remembered operands. The variable is set from the field, so both hold the
// same text even if the copy was cut to the field size.
void FindLastFindParmsSave(EditRecord* e, const char* text) {
    StrCopyField(e->lastFindParms, text ? text : "");
    VarPut(e->session, "ZFIND.LAST.FIND.PARMS", e->lastFindParms);
}

// The CHANGE counterpart of FindLastFindParmsSave; FindParmsParse calls the two as a pair, one
// with the operands and the other with an empty text.
void FindLastChangeParmsSave(EditRecord* e, const char* text) {
    StrCopyField(e->lastChangeParms, text ? text : "");
    VarPut(e->session, "ZFIND.LAST.CHANGE.PARMS", e->lastChangeParms);
}
