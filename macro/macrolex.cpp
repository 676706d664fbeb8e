// Macro source loading (with #include) and the lexer that turns the source lines into tokens.
#include "macro/macrolex.h"

#include <cctype>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "macro/macrorun.h"

// ---------------------------------------------------------------------------------------------
// Loading

static void LineAppend(MacroRecord* r, const char* name, int lineNo, const char* text) {
    // Each line carries its own file name and number, so lines of several files can stand in one
    // list and still be reported at their own place. curLine is left on the newest line, so it has
    // to be set back to the first one before MacroLex runs.
    MacroSourceLine* l = MemNew<MacroSourceLine>();
    l->lineNo = lineNo;
    snprintf(l->fileName, sizeof l->fileName, "%s", name);
    snprintf(l->text, sizeof l->text, "%s", text);
    if (r->lineLast)
        r->lineLast->link = l;
    else
        r->lineFirst = l;
    r->lineLast = l;
    r->curLine = l;
}

// A file is known only by the name on its lines, and the compare is case-sensitive: it relies on
// MacroLoad turning #include names to upper case before it asks.
static int IncludeSeen(MacroRecord* r, const char* name) {
    for (MacroSourceLine* l = r->lineFirst; l; l = l->link)
        if (strcmp(l->fileName, name) == 0) return 1;
    return 0;
}

// Reads the file line by line and calls itself at an #include, so the included lines land where
// the directive stood. The directive itself is not appended but still counts in lineNo, which
// keeps later line numbers true to the file. Failures are shown as messages here and do not set
// errorCode.
int MacroLoad(MacroRecord* r, const char* name) {
    SessionContext* s = r->root->session;
    if (strlen(name) > 31) {
        MsgShowF(s, "", "Macro source file name too long, %s", name);
        return -1;
    }
    FILE* f = nullptr;
    char path[600];
    size_t n = strlen(r->dir);
    snprintf(path, sizeof path, "%s%s%s", r->dir, n && r->dir[n - 1] == '\\' ? "" : "\\", name);
    if (r->dir[0]) f = fopen(path, "r");
    // The record's own directory wins; the path variable is searched when there is no directory or
    // the file does not open there.
    if (!f) f = FileOpenByPath(s, "ZPATH.MACROS", name, "r");
    if (!f) {
        MsgShowF(s, "", "Unable to read macro %s", name);
        return -1;
    }
    char text[256];
    int lineNo = 0;
    while (fgets(text, 255, f)) {
        lineNo++;
        const char* p = text;
        while (*p == ' ') p++;
        // The blank after the word is part of the match. Other lines starting with # go into the
        // source unchanged, and the lexer refuses a # that stands outside comments and literals.
        if (strncmp(p, "#include ", 9) != 0) {
            LineAppend(r, name, lineNo, text);
            continue;
        }
        p += 9;
        while (*p == ' ') p++;
        char close = *p == '"' ? '"' : *p == '<' ? '>' : 0;
        const char* error = nullptr;
        if (!close) error = "#include name must be enclosed in double quotes or <>";
        const char* end = close ? strchr(p + 1, close) : nullptr;
        if (close && !end) error = "#include name missing end quote or >";
        if (error) {
            MsgShow(s, "", error);
            fclose(f);
            return -1;
        }
        char inc[256];
        // With p on the opening quote of "A.C", end is p + 4 and n is 3. fgets stores at most 254
        // characters, so the name and its zero fit in inc.
        size_t n = (size_t)(end - p - 1);
        memcpy(inc, p + 1, n);
        inc[n] = '\0';
        for (char* c = inc; *c; c++) *c = AsciiUpper(*c);
        if (IncludeSeen(r, inc))
            MsgShowF(s, "", "Already processed #include for %s", inc);
        else
            MacroLoad(r, inc);
    }
    fclose(f);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Lexer

struct ReservedWord {
    const char* word;
    uint32_t code;
};
// In byte order; the search stops at the first word whose first character is greater.
static const ReservedWord kReserved[] = {
    {"BOOL", MRW_BOOL}, {"BYTE", MRW_BYTE}, {"FALSE", MRW_LITERAL}, {"NULL", MRW_LITERAL},
    {"TRUE", MRW_LITERAL}, {"bool", MRW_BOOL}, {"break", MRW_BREAK}, {"case", MRW_CASE},
    {"char", MRW_BYTE}, {"const", MRW_CONST}, {"default", MRW_DEFAULT}, {"do", MRW_DO},
    {"else", MRW_ELSE}, {"for", MRW_FOR}, {"if", MRW_IF}, {"int", MRW_INT},
    {"return", MRW_RETURN}, {"switch", MRW_SWITCH}, {"void", MRW_VOID}, {"while", MRW_WHILE},
    {"", 0},
};

// Words that share a first letter are all compared; the early stop looks at the first byte only.
// For "apple" the capitals are passed and the search ends at "bool", since 'b' is greater than
// 'a'. The compare is case-sensitive: "BOOL" and "bool" are separate rows, and "Bool" is not
// reserved.
uint32_t MacroReservedCode(const char* word) {
    for (const ReservedWord* w = kReserved; w->word[0]; w++) {
        if ((unsigned char)w->word[0] > (unsigned char)word[0]) break;
        if (strcmp(w->word, word) == 0) return w->code;
    }
    return 0;
}

// Position comes from curLine and column as they stand at the call, so a caller that has already
// read past its text must put them back first, as StringLiteral and Word do. With length 0 no text
// buffer is allocated, so callers must not copy into it.
MacroToken* MacroTokenNew(MacroRecord* r, uint32_t cls, uint32_t code, uint32_t length) {
    MacroToken* t = MemNew<MacroToken>();
    t->cls = cls;
    t->code = code;
    t->length = length;
    if (length) t->text = static_cast<char*>(MemAllocBytes(length + 1));
    if (r->curLine) {
        snprintf(t->fileName, sizeof t->fileName, "%s", r->curLine->fileName);
        t->line = r->curLine->lineNo;
    }
    t->column = r->column;
    t->prev = r->tokLast;
    if (r->tokLast)
        r->tokLast->next = t;
    else
        r->tokFirst = t;
    r->tokLast = t;
    r->tokCount++;
    return t;
}

static void LexError(MacroRecord* r, const char* text) {
    if (r->curLine)
        MacroError(r, r->curLine->fileName, r->curLine->lineNo, r->column, text);
    else if (r->lineLast)
        MacroError(r, r->lineLast->fileName, r->lineLast->lineNo, r->column, text);
    else
        MacroError(r, r->name, 0, r->column, text);
}

// On reaching a line's terminating zero it moves straight on to the next line's text, so one step
// can change curLine. Code that must stay on one line therefore compares curLine after stepping.
// The column is left alone: each caller keeps it.
void MacroBufPtrNext(MacroRecord* r) {
    if (!r->bufPtr) {
        LexError(r, "Internal error, can not increment null BufPtr.");
        return;
    }
    r->bufPtr++;
    if (*r->bufPtr) return;
    r->curLine = r->curLine->link;
    r->bufPtr = r->curLine ? r->curLine->text : nullptr;
}

// The character after the current one on the same line (0 at the line's end).
static char Peek(MacroRecord* r) { return r->bufPtr && r->bufPtr[0] ? r->bufPtr[1] : 0; }

// The parameter is unsigned because isalpha must not be given a negative char value. A dot counts
// as a name character, so a.b is a single word.
static int IsIdentStart(unsigned char c) { return isalpha(c) || c == '$' || c == '.' || c == '_' || c == '@'; }
static int IsIdentMore(unsigned char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
static int IsAlnum(unsigned char c) { return c < 128 && isalnum(c); }

// The token is made before stepping, so it gets the column of the operator's first character. The
// bufPtr test in the loop lets an operator be the very last character of the source without
// raising the null pointer error.
static void Operator(MacroRecord* r, uint32_t code, int width) {
    MacroTokenNew(r, MTOK_OPERATOR, code, 0);
    for (int i = 0; i < width && r->bufPtr; i++) MacroBufPtrNext(r);
    r->column += width;
}

static void LineEnd(MacroRecord* r) {
    // The steps below do not touch the column, so it is reset here for the line to come. For
    // "\r\n" the first step passes the '\r' and the second the '\n', making the pair one line end.
    r->column = 1;
    if (*r->bufPtr == '\r' && Peek(r)) MacroBufPtrNext(r);
    MacroBufPtrNext(r);
}

// A comment opened by "/*": nested comments each need their own "*/".
static void BlockComment(MacroRecord* r) {
    int depth = 0;
    while (r->bufPtr) {
        char c = *r->bufPtr;
        if (c == '/' && Peek(r) == '*') {
            depth++;
            MacroBufPtrNext(r);
            MacroBufPtrNext(r);
            r->column += 2;
        } else if (c == '*' && Peek(r) == '/') {
            MacroBufPtrNext(r);
            MacroBufPtrNext(r);
            r->column += 2;
            if (--depth == 0) return;
        } else if (c == '\n' || c == '\r') {
            LineEnd(r);
        } else if (c == 26) {
            break;
        } else {
            MacroBufPtrNext(r);
            r->column++;
        }
    }
    // Reached only when the source, or the part before a byte 26, ends with a comment still open.
    LexError(r, "unexpected end of file");
}

// Stops on the line end without passing it, so that MacroLex handles it through LineEnd and the
// column is reset. The curLine test ends the comment also when its line has no line end character.
static void LineComment(MacroRecord* r) {
    MacroSourceLine* line = r->curLine;
    while (r->bufPtr && r->curLine == line && *r->bufPtr != '\n' && *r->bufPtr != '\r') {
        MacroBufPtrNext(r);
        r->column++;
    }
    if (!r->bufPtr) LexError(r, "unexpected end of file");
}

// Gives 0 to 15 for either letter case. The 0 that Peek returns at a line's end also gives -1, so
// a cut-off escape is refused like a wrong digit.
static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = (char)AsciiUpper(c);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One quoted part after its opening quote, appended to text; 0 or -1 after an error.
static int QuotedPart(MacroRecord* r, char quote, char* text, size_t* n) {
    // A part has to close on the line it began on; longer text is written as several quoted parts,
    // which StringLiteral joins. n runs on across those parts, so the length limit holds for the
    // whole literal.
    MacroSourceLine* line = r->curLine;
    for (;;) {
        if (!r->bufPtr || r->curLine != line || *r->bufPtr == '\r' || *r->bufPtr == '\n') {
            LexError(r, "unexpected end of line parsing literal.");
            return -1;
        }
        char c = *r->bufPtr;
        // Only a bare quote closes the part: an escaped one is decoded further down and appended
        // within the same pass.
        if (c == quote) {
            MacroBufPtrNext(r);
            r->column++;
            return 0;
        }
        if (c == '\\') {
            MacroBufPtrNext(r);
            r->column++;
            // If the step over the backslash left the line, a '\n' stands in for the missing
            // character, so the switch reports an unexpected end of line.
            char e = r->bufPtr && r->curLine == line ? *r->bufPtr : '\n';
            switch (e) {
            case '"': case '\'': case '?': case '\\': c = e; break;
            case 'a': c = 7; break;
            case 'b': c = 8; break;
            case 'f': c = 12; break;
            case 'n': c = 10; break;
            case 'r': c = 13; break;
            case 't': c = 9; break;
            case 'v': c = 11; break;
            case 'x': {
                // bufPtr is on the 'x', so each digit is peeked at before it is stepped onto. For
                // \x41, hi is 4 and lo is 1, giving 4 * 16 + 1 = 65, 'A'. bufPtr then rests on the
                // second digit, which the common step at the end of the loop passes.
                int hi = HexValue(Peek(r));
                MacroBufPtrNext(r);
                r->column++;
                int lo = hi < 0 ? -1 : HexValue(Peek(r));
                if (hi < 0 || lo < 0) {
                    LexError(r, "hex digit must be in set 0-9 or A-F.");
                    return -1;
                }
                MacroBufPtrNext(r);
                r->column++;
                c = (char)(hi * 16 + lo);
                if (c == 0) {
                    LexError(r, "character x'00' not allowed in string");
                    return -1;
                }
                break;
            }
            default:
                if (e >= '0' && e <= '9')
                    LexError(r, "octal form of escape sequence in string is not currently supported.");
                else if (e == '\r' || e == '\n')
                    LexError(r, "unexpected end of line parsing literal.");
                else
                    LexError(r, "unknown form of escape sequence in string.");
                return -1;
            }
        }
        // Tested before storing, so n is at most MACRO_LITERAL_MAX and the caller's buffer, one
        // byte larger, still has room for the zero.
        if (*n >= (size_t)MACRO_LITERAL_MAX) {
            LexError(r, "quoted string length exceeds max internal buffer size");
            return -1;
        }
        text[(*n)++] = c;
        MacroBufPtrNext(r);
        r->column++;
    }
}

// Joins neighbouring parts with the same quote: "ab" "cd" becomes one literal abcd of length 4,
// even across lines. A part in the other kind of quote is left for MacroLex to read as a new
// token. After an error no token is made.
static void StringLiteral(MacroRecord* r) {
    char quote = *r->bufPtr;
    MacroBufPtrNext(r);
    r->column++;
    int column = r->column;
    char text[MACRO_LITERAL_MAX + 1];
    size_t n = 0;
    for (;;) {
        if (QuotedPart(r, quote, text, &n) != 0) return;
        int endLine = r->curLine ? r->curLine->lineNo : 0;
        MacroSourceLine* endSource = r->curLine;
        int endColumn = r->column;
        // Blanks and line ends up to the next character: the same quote continues the literal.
        while (r->bufPtr && (*r->bufPtr == ' ' || *r->bufPtr == '\t' || *r->bufPtr == '\r' || *r->bufPtr == '\n')) {
            if (*r->bufPtr == ' ' || *r->bufPtr == '\t') {
                MacroBufPtrNext(r);
                r->column++;
            } else {
                LineEnd(r);
            }
        }
        // A literal cannot be the last thing in the source, since the search for a continuation
        // needs some character to stop on.
        if (!r->bufPtr || *r->bufPtr == 26) {
            LexError(r, "unexpected end of file");
            return;
        }
        if (*r->bufPtr == quote) {
            MacroBufPtrNext(r);
            r->column++;
            continue;
        }
        // Blanks and line ends have been skipped by now, so a word or number is refused even when
        // it is set apart from the closing quote.
        if (IsAlnum((unsigned char)*r->bufPtr)) {
            LexError(r, "unexpected alphanumeric following quoted string.");
            return;
        }
        text[n] = '\0';
        MacroSourceLine* here = r->curLine;
        int hereColumn = r->column;
        // The look-ahead may have moved to a later line, so the position is put back for the new
        // token: the line where the last part ended and the column just after the first opening
        // quote. The reading position is restored afterwards.
        r->curLine = endSource;
        r->column = column;
        MacroToken* t = MacroTokenNew(r, MTOK_LITERAL, 0, (uint32_t)n);
        t->line = endLine;
        // An empty literal has length 0 and so no text buffer to copy into.
        if (n) memcpy(t->text, text, n);
        r->curLine = here;
        r->column = hereColumn;
        (void)endColumn;
        return;
    }
}

// A number or an identifier: characters while more() holds on the current line.
static void Word(MacroRecord* r, int number) {
    // A number is digits only, without sign, point or hex prefix: 12ab gives the literal 12 and
    // then the identifier ab. Words are cut to 255 characters, while total counts them all so that
    // the column stays right.
    MacroSourceLine* line = r->curLine;
    char word[256];
    size_t n = 0, total = 0;
    int startColumn = r->column;
    while (r->bufPtr && r->curLine == line &&
           (number ? (*r->bufPtr >= '0' && *r->bufPtr <= '9') : IsIdentMore((unsigned char)*r->bufPtr))) {
        if (n < 255) word[n++] = *r->bufPtr;
        total++;
        MacroBufPtrNext(r);
    }
    word[n] = '\0';
    if (!r->bufPtr) {
        LexError(r, "unexpected end of file");
        return;
    }
    MacroSourceLine* here = r->curLine;
    // Reading the last character may have stepped to the next line; the token belongs to the line
    // the word started on.
    r->curLine = line;
    if (number) {
        r->column = startColumn;
        MacroToken* t = MacroTokenNew(r, MTOK_LITERAL, 0, (uint32_t)n);
        memcpy(t->text, word, n);
        r->column += (int)total;
    } else {
        // Names and reserved words are stamped with the column after the word, numbers with the
        // column where they start: at column 5, abc gets 8 and 123 gets 5.
        r->column += (int)total;
        uint32_t code = MacroReservedCode(word);
        // TRUE, FALSE and NULL are in the reserved table but become literals that keep their
        // spelling as text. Other reserved words carry only their code.
        if (code == MRW_LITERAL || code == 0) {
            MacroToken* t = MacroTokenNew(r, code ? MTOK_LITERAL : MTOK_IDENT, 0, (uint32_t)n);
            memcpy(t->text, word, n);
        } else {
            MacroTokenNew(r, MTOK_RESERVED, code, 0);
        }
    }
    if (here != line) r->column = 1;
    r->curLine = here;
}

// Starts at curLine, which the caller must have set to the first line, and picks a reader by the
// current character. Each reader leaves bufPtr on the first character it did not use, or null at
// the end. Two-character operators are tried before single ones, so a+++b gives ++ and then +.
void MacroLex(MacroRecord* r) {
    r->bufPtr = r->curLine ? r->curLine->text : nullptr;
    r->column = 1;
    while (r->errorCode == 0 && r->bufPtr) {
        unsigned char c = (unsigned char)*r->bufPtr;
        char next = Peek(r);
        switch (c) {
        case ' ': case '\t':
            MacroBufPtrNext(r);
            r->column++;
            break;
        case '\n': case '\r': LineEnd(r); break;
        // Byte 26 ends the source without an error; later lines in the list are not read,
        // whichever file they came from.
        case 26: r->bufPtr = nullptr; break;
        case '{': Operator(r, MOP_LBRACE, 1); break;
        case '}': Operator(r, MOP_RBRACE, 1); break;
        case '[': Operator(r, MOP_LBRACKET, 1); break;
        case ']': Operator(r, MOP_RBRACKET, 1); break;
        case ':': Operator(r, MOP_COLON, 1); break;
        case ',': Operator(r, MOP_COMMA, 1); break;
        case '(': Operator(r, MOP_LPAREN, 1); break;
        case ')': Operator(r, MOP_RPAREN, 1); break;
        case ';': Operator(r, MOP_SEMI, 1); break;
        case '+':
            if (next == '+') Operator(r, MOP_INC, 2);
            else if (next == '=') Operator(r, MOP_ADDEQ, 2);
            else Operator(r, MOP_PLUS, 1);
            break;
        case '-':
            if (next == '-') Operator(r, MOP_DEC, 2);
            else if (next == '=') Operator(r, MOP_SUBEQ, 2);
            else Operator(r, MOP_MINUS, 1);
            break;
        case '=':
            if (next == '=') Operator(r, MOP_EQ, 2);
            else if (next == '>') Operator(r, MOP_GE, 2);
            else Operator(r, MOP_ASSIGN, 1);
            break;
        case '>': if (next == '=') Operator(r, MOP_GE, 2); else Operator(r, MOP_GT, 1); break;
        case '<': if (next == '=') Operator(r, MOP_LE, 2); else Operator(r, MOP_LT, 1); break;
        case '!': if (next == '=') Operator(r, MOP_NE, 2); else Operator(r, MOP_NOT, 1); break;
        case '%': if (next == '=') Operator(r, MOP_MODEQ, 2); else Operator(r, MOP_PERCENT, 1); break;
        case '*': if (next == '=') Operator(r, MOP_MULEQ, 2); else Operator(r, MOP_STAR, 1); break;
        case '&': if (next == '&') Operator(r, MOP_AND, 2); else Operator(r, MOP_AMP, 1); break;
        case '|':
            if (next == '|') Operator(r, MOP_OR, 2);
            else LexError(r, "unary VERTICAL-BAR operator (bitwise OR) not supported in this implementation.");
            break;
        case '/':
            if (next == '/') LineComment(r);
            else if (next == '*') BlockComment(r);
            else if (next == '=') Operator(r, MOP_DIVEQ, 2);
            else Operator(r, MOP_SLASH, 1);
            break;
        case '"': case '\'': StringLiteral(r); break;
        case '`': LexError(r, "APOSTROPHE not allowed outside literal."); break;
        case '\\': LexError(r, "BACKSLASH not allowed outside literal."); break;
        case '^': LexError(r, "CARET operator (bitwise XOR) not supported in this implementation."); break;
        case '#': LexError(r, "HASHMARK operator (preprocessor escape) not supported in this implementation."); break;
        case '?': LexError(r, "QUESTION-MARK operator (trinary 'if' EXP2) not supported in this implementation."); break;
        case '~': LexError(r, "TILDE operator (one's complement) not supported in this implementation."); break;
        default:
            if (c >= '0' && c <= '9')
                Word(r, 1);
            else if (IsIdentStart(c))
                Word(r, 0);
            else
                MacroBufPtrNext(r);  // other control characters and bytes 127 to 255
            break;
        }
    }
}
