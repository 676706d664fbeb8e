// The line colorizer: a field colorization colours fixed column ranges; a word colorization
// judges the line's tokens against comments, literals, integers and word sets in one
// left-to-right pass.
#include "edit/colorize.h"

#include <cstring>

#include "core/colorsel.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "edit/clrspec.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/paint.h"

// The upper-cased working copy of a line of a colorization without case sense: one buffer for
// the whole run, only ever enlarged.
static uint8_t* s_upper;
static int32_t s_upperCapacity;

static int IsHexDigit(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

static const uint8_t* UpperCopy(const uint8_t* text, int32_t n) {
    if (n > s_upperCapacity) {
        if (s_upper) MemFree(s_upper);
        s_upper = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(n)));
        s_upperCapacity = n;
    }
    for (int32_t i = 0; i < n; ++i) s_upper[i] = AsciiUpper(text[i]);
    return s_upper;
}

// A colour buffer from the tracked allocator that holds at least `capacity` bytes.
static int ColourBufFits(const uint8_t* buf, int32_t capacity) {
    return MemBlockCapacity(buf) >= static_cast<uint32_t>(capacity);
}

// Both colour buffers, sized for the line's text capacity (kept when they already are): the
// line's extras, which hold them.
static LineExtras* ColourBufsEnsure(EditRecord* e, LineRecord* l) {
    const int32_t cap = l->TextCapacity();
    LineExtras* has = l->hasExtras ? LineExtrasMake(l) : nullptr;
    if (has && has->colour1 && has->colour2 && ColourBufFits(has->colour1, cap) && ColourBufFits(has->colour2, cap))
        return has;
    return LineColorBufsNew(e, l, cap);
}

// The first data line of its edit: no comment can be open before it.
static int FirstDataLine(EditRecord* e, LineRecord* l) {
    LineRecord* p = l;
    while (p->prev && p->prev->type != LINE_DATA) p = p->prev;
    return !p->prev && p == LineFirst(&e->lines);
}

namespace {

// One colorizing pass over a line of a word colorization.
struct WordPass {
    EditRecord* e;
    LineRecord* line;
    const ClrSpec* spec;
    const uint8_t* t;   // the working text
    int32_t n;          // its length
    uint8_t* fg;
    uint8_t* bg;
    int textFg, textBg;
    int literals, integers;  // literal / integer colours are set
    uint8_t separator[256];
    // The four comment texts as the working text is compared with them (upper-cased when the
    // colorization has no case sense, as the working text is).
    uint8_t begin[CLR_COMMENT_MAX + 1], end[CLR_COMMENT_MAX + 1];
    uint8_t toEnd[CLR_COMMENT_MAX + 1], colToEnd[CLR_COMMENT_MAX + 1];

    void Colour(int32_t from, int32_t count, int f, int b) {
        memset(fg + from, f, static_cast<size_t>(count));
        memset(bg + from, b, static_cast<size_t>(count));
    }
    int At(int32_t p, const uint8_t* s, int32_t len) const {
        return len > 0 && p + len <= n && memcmp(t + p, s, static_cast<size_t>(len)) == 0;
    }
    int ColumnCommentAt(int32_t p) const {
        return p + 1 == spec->colToEndColumn && At(p, colToEnd, spec->colToEndLength);
    }
    // The set that holds the character as a one-character word, under the letter rule; -1 when none.
    int OneCharSet(uint8_t c) const {
        if (spec->oneLetterWords && ClrCharIsLetter(c)) return -1;
        return ClrOneCharWordSet(spec, c);
    }
    int TokenEnds(int32_t q) const {
        const uint8_t c = t[q];
        return separator[c] || (literals && (c == '"' || c == '\'')) || At(q, begin, spec->beginLength) ||
               At(q, toEnd, spec->toEndLength) || ColumnCommentAt(q) || OneCharSet(c) >= 0;
    }
    void Run();
    int32_t CommentRest(int32_t p);
    int32_t Literal(int32_t p);
    void Token(int32_t p, int32_t q);
};

static void CommentTextFor(const ClrSpec* spec, const char* text, uint8_t* out) {
    for (int i = 0; i <= CLR_COMMENT_MAX; ++i) {
        const uint8_t c = static_cast<uint8_t>(text[i]);
        out[i] = spec->caseSense ? c : AsciiUpper(c);
    }
}

// Inside an open comment: colours up to and including its end text and closes it, or colours the
// rest of the line. The position after the coloured columns.
int32_t WordPass::CommentRest(int32_t p) {
    int32_t close = -1;
    const int32_t len = spec->endLength;
    for (int32_t q = p; len > 0 && q + len <= n && close < 0; ++q)
        if (At(q, end, len)) close = q;
    if (close < 0) {
        Colour(p, n - p, e->clrCommentFg, e->clrCommentBg);
        return n;
    }
    Colour(p, close + len - p, e->clrCommentFg, e->clrCommentBg);
    e->clrCommentOpen = 0;
    e->clrCommentLine = nullptr;
    return close + len;
}

// A quoted literal from the quote at p to the same quote or the end of the line; a hexadecimal
// literal (x or X before the quote, only 0-9 and A-F inside) takes the integer colours.
int32_t WordPass::Literal(int32_t p) {
    const uint8_t quote = t[p];
    int32_t q = p + 1;
    while (q < n && t[q] != quote) ++q;
    const int32_t last = q < n ? q : n - 1;
    int hex = integers && p > 0 && (t[p - 1] == 'x' || t[p - 1] == 'X') && q > p + 1;
    for (int32_t i = p + 1; hex && i < q; ++i)
        if (!IsHexDigit(t[i])) hex = 0;
    if (hex)
        Colour(p, last - p + 1, spec->integersFg, spec->integersBg);
    else
        Colour(p, last - p + 1, spec->literalsFg, spec->literalsBg);
    return last + 1;
}

// Judges the token p..q-1: an integer, a word of a set, or text.
void WordPass::Token(int32_t p, int32_t q) {
    const int32_t len = q - p;
    if (len > CLR_WORD_MAX) {
        Colour(p, len, textFg, textBg);
        return;
    }
    if (integers) {
        int32_t d = p;
        if (len >= 2 && t[p] == '0' && (t[p + 1] == 'x' || t[p + 1] == 'X')) d = p + 2;
        int digits = d < q;
        for (int32_t i = d; digits && i < q; ++i)
            if (!IsHexDigit(t[i])) digits = 0;
        if (digits) {
            Colour(p, len, spec->integersFg, spec->integersBg);
            return;
        }
    }
    for (const ClrWordSet& set : spec->wordSets) {
        if (!set.hasWords) continue;
        for (const DListNode* node = set.buckets[t[p]].head; node; node = node->next) {
            const ClrWord* w = reinterpret_cast<const ClrWord*>(node);
            if (w->length > static_cast<uint32_t>(len)) break;
            if (w->length == static_cast<uint32_t>(len) && memcmp(w->text, t + p, static_cast<size_t>(len)) == 0) {
                Colour(p, len, set.fg, set.bg);
                return;
            }
        }
    }
    Colour(p, len, textFg, textBg);
}

// Every step consumes at least one column, so the pass ends at the end of the line.
void WordPass::Run() {
    int32_t p = 0;
    while (p < n) {
        if (e->clrCommentOpen) {
            p = CommentRest(p);
            continue;
        }
        while (p < n && separator[t[p]]) Colour(p++, 1, textFg, textBg);
        if (p >= n) break;
        if (At(p, begin, spec->beginLength)) {
            e->clrCommentOpen = 1;
            e->clrCommentLine = line;
            e->clrCommentFg = spec->begEndFg;
            e->clrCommentBg = spec->begEndBg;
            Colour(p, spec->beginLength, spec->begEndFg, spec->begEndBg);
            p += spec->beginLength;
            continue;
        }
        if (ColumnCommentAt(p)) {
            Colour(p, n - p, spec->colToEndFg, spec->colToEndBg);
            break;
        }
        if (At(p, toEnd, spec->toEndLength)) {
            Colour(p, n - p, spec->toEndFg, spec->toEndBg);
            break;
        }
        if (literals && (t[p] == '"' || t[p] == '\'')) {
            p = Literal(p);
            continue;
        }
        const int set = OneCharSet(t[p]);
        if (set >= 0) {
            Colour(p++, 1, spec->wordSets[set].fg, spec->wordSets[set].bg);
            continue;
        }
        int32_t q = p + 1;
        while (q < n && !TokenEnds(q)) ++q;
        Token(p, q);
        p = q;
    }
}

}  // namespace

void LineColorize(EditRecord* e, LineRecord* line) {
    SessionContext* s = e->session;
    const ClrSpec* spec = EditClrSpec(e);
    if (s->quietLoad || !spec || line->textLength < 1 || !line->Text()) {
        if (LineExtrasOf(line)->colour1 || LineExtrasOf(line)->colour2) LineColorBufsFree(e, line);
        return;
    }
    // The text is never padded or changed: the columns that exist are coloured, and the painter
    // shows a short line's fields beyond its text (LineFieldColourBeyondText).
    if (e->clrCommentOpen && (line == e->clrCommentLine || FirstDataLine(e, line))) {
        e->clrCommentOpen = 0;
        e->clrCommentLine = nullptr;
    }
    const LineExtras* colours = ColourBufsEnsure(e, line);
    uint8_t* const fg = colours->colour1;
    uint8_t* const bg = colours->colour2;
    const int32_t n = line->textLength, cap = line->TextCapacity();
    const uint8_t* t = LineDisplayText(e, line);
    if (!spec->caseSense) t = UpperCopy(t, n);

    int textFg = 0, textBg = 0;
    ColorSelectorPair(s, &textFg, &textBg, e->mode == 'B' ? CLR_BROWSE : e->mode == 'V' ? CLR_VIEW : CLR_EDIT);
    memset(fg, textFg, static_cast<size_t>(cap));
    memset(bg, textBg, static_cast<size_t>(cap));

    if (memchr(t, 0, static_cast<size_t>(n))) {
        MsgShowOnce(s, &e->clrNulMsgShown, "LINECLR5", "Lines with x'00' character will not be colorized.");
        if (spec->fieldCount < 1) return;
    }

    if (spec->fieldCount > 0) {
        // Each field colours the part of its range that the line holds, later fields over earlier ones.
        for (int i = 0; i < spec->fieldCount && i < CLR_FIELDS; ++i) {
            const ClrField& f = spec->fields[i];
            if (strcmp(f.name, "Undefined") == 0) continue;
            const int32_t from = f.from < 1 ? 1 : f.from, to = f.to > cap ? cap : f.to;
            if (from > to) continue;
            memset(fg + from - 1, f.fg, static_cast<size_t>(to - from + 1));
            memset(bg + from - 1, f.bg, static_cast<size_t>(to - from + 1));
        }
        return;
    }

    WordPass pass;
    pass.e = e;
    pass.line = line;
    pass.spec = spec;
    pass.t = t;
    pass.n = n;
    pass.fg = fg;
    pass.bg = bg;
    pass.textFg = textFg;
    pass.textBg = textBg;
    pass.literals = spec->literalsFg != spec->literalsBg;
    pass.integers = spec->integersFg != spec->integersBg;
    memset(pass.separator, 0, sizeof pass.separator);
    if (spec->blankIsDelimiter) pass.separator[' '] = 1;
    for (const char* d = spec->delimiters; *d; ++d) pass.separator[static_cast<uint8_t>(*d)] = 1;
    CommentTextFor(spec, spec->beginText, pass.begin);
    CommentTextFor(spec, spec->endText, pass.end);
    CommentTextFor(spec, spec->toEndText, pass.toEnd);
    CommentTextFor(spec, spec->colToEndText, pass.colToEnd);
    pass.Run();
}

int LineFieldColourBeyondText(EditRecord* e, LineRecord* line, int column, int* fg, int* bg) {
    const ClrSpec* spec = EditClrSpec(e);
    if (!spec || spec->fieldCount < 1 || !line || line->type != LINE_DATA || !LineExtrasOf(line)->colour1 ||
        !LineExtrasOf(line)->colour2 || column <= line->textLength)
        return 0;
    int found = 0;
    for (int i = 0; i < spec->fieldCount && i < CLR_FIELDS; ++i) {
        const ClrField& f = spec->fields[i];
        if (strcmp(f.name, "Undefined") == 0 || column < f.from || column > f.to) continue;
        *fg = f.fg;
        *bg = f.bg;
        found = 1;
    }
    return found;
}
