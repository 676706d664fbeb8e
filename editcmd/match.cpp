// MATCH: finds the partner of the opening or closing text at the cursor, counting nested pairs,
// and highlights the stretch from one to the other in the found-text colours.
#include "editcmd/match.h"

#include <cstring>

#include "core/msg.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/profile.h"
#include "edit/typing.h"
#include "editcmd/find.h"
#include "editcmd/findparms.h"

namespace {

const char kNotMatchable[] =
    "MATCH: cursor not on text line or data at current cursor position is non-matchable.";

struct MatchPair {
    const char* open;
    const char* close;
    int forward;    // the cursor is on the opening text
    int wholeWord;  // begin / end: only whole words count
};

int TextAt(const LineRecord* l, int index, const char* text) {
    const int n = static_cast<int>(strlen(text));
    return index >= 0 && index + n <= l->textLength && memcmp(l->Text() + index, text, static_cast<size_t>(n)) == 0;
}

// A begin or end word counts only with a blank or the line's edge on both sides.
int WholeWordAt(const LineRecord* l, int index, const char* text) {
    const int end = index + static_cast<int>(strlen(text));
    return TextAt(l, index, text) && (index == 0 || l->Text()[index - 1] == ' ') &&
           (end == l->textLength || l->Text()[end] == ' ');
}

int OccursAt(const LineRecord* l, int index, const char* text, int wholeWord) {
    return wholeWord ? WholeWordAt(l, index, text) : TextAt(l, index, text);
}

// The pair whose opening or closing text stands at the index; 0 when none does.
int PairAt(const LineRecord* l, int i, MatchPair* pair) {
    static const char* const kBegin[] = {"begin", "Begin", "BEGIN"};
    static const char* const kEnd[] = {"end", "End", "END"};
    for (int c = 0; c < 3; ++c) {
        if (TextAt(l, i, kBegin[c])) return *pair = {kBegin[c], kEnd[c], 1, 1}, 1;
        if (TextAt(l, i, kEnd[c])) return *pair = {kBegin[c], kEnd[c], 0, 1}, 1;
    }
    static const MatchPair kPairs[] = {
        {"(", ")", 1, 0}, {"[", "]", 1, 0}, {"{", "}", 1, 0}, {"<", ">", 1, 0},
    };
    if (TextAt(l, i, "/*")) return *pair = {"/*", "*/", 1, 0}, 1;
    if (TextAt(l, i, "*/")) return *pair = {"/*", "*/", 0, 0}, 1;
    for (const MatchPair& p : kPairs) {
        if (l->Text()[i] == p.open[0]) return *pair = p, 1;
        if (l->Text()[i] == p.close[0]) return *pair = {p.open, p.close, 0, 0}, 1;
    }
    return 0;
}

// Searches from (line, index) in the pair's direction over data lines; on success the partner's
// line and index.
int PartnerFind(LineRecord* line, int index, const MatchPair& pair, LineRecord** foundLine, int* foundIndex) {
    const char* target = pair.forward ? pair.close : pair.open;
    const char* nested = pair.forward ? pair.open : pair.close;
    int depth = 0;
    for (LineRecord* l = line; l; l = pair.forward ? l->next : l->prev) {
        if (l->type != LINE_DATA) continue;
        int i = l == line ? index : (pair.forward ? 0 : l->textLength - 1);
        while (i >= 0 && i < l->textLength) {
            if (OccursAt(l, i, target, pair.wholeWord)) {
                if (depth == 0) {
                    *foundLine = l;
                    *foundIndex = i;
                    return 1;
                }
                --depth;
            } else if (OccursAt(l, i, nested, pair.wholeWord)) {
                ++depth;
            }
            i += pair.forward ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace

int EditMatchCmd(EditRecord* e) {
    SessionContext* s = e->session;
    if (EditIsEbcdic(e)) {
        MsgShow(s, "", "MATCH command is not supported in EBCDIC files");
        return -1;
    }
    if (e->cursorRow == 0) {
        // The cursor is in the command field: back to where it left the text.
        LineRecord* back = e->rememberedRecord > 0 ? DataLineNumbered(e, e->rememberedRecord) : nullptr;
        const int row = back ? EditLineRow(e, back) : 0;
        if (!row) {
            MsgShow(s, "", kNotMatchable);
            return -1;
        }
        e->cursorRow = row;
        e->cursorCol = e->rememberedCol + e->prefixWidth - e->horizOffset;
        EditAreaFocusGive(e);
    }
    LineRecord* line = EditCursorLine(e);
    const int column = e->cursorCol - e->prefixWidth + e->horizOffset;
    MatchPair pair;
    if (!line || line->type != LINE_DATA || column < 1 || column > line->textLength ||
        !PairAt(line, column - 1, &pair)) {
        MsgShow(s, "", kNotMatchable);
        return -1;
    }
    EditResetCmd(e, "FIND");
    const int index = column - 1;
    const int start = pair.forward ? index + static_cast<int>(strlen(pair.open)) : index - 1;
    LineRecord* partner = nullptr;
    int partnerIndex = 0;
    if (!PartnerFind(line, start, pair, &partner, &partnerIndex)) {
        MsgShowF(s, "TASK30", "Matching '%s' not found", pair.forward ? pair.close : pair.open);
        return -1;
    }
    // From the first character of the opening text to the last of the closing text.
    LineRecord* firstLine = pair.forward ? line : partner;
    LineRecord* lastLine = pair.forward ? partner : line;
    const int firstCol = (pair.forward ? index : partnerIndex) + 1;
    const int lastCol = (pair.forward ? partnerIndex : index) + static_cast<int>(strlen(pair.close));
    // Hits of a FIND with an expression are painted term by term: MATCH paints its stretch.
    FindParms* fp = e->findParms;
    const int expression = fp ? fp->Expression : 0;
    if (fp) fp->Expression = 0;
    int shown = 0;
    for (LineRecord* l = firstLine; l; l = l->next) {
        if (l->type == LINE_DATA) {
            if (!l->visible) l->visible = 1, shown = 1;
            const int from = l == firstLine ? firstCol : 1;
            const int to = l == lastLine ? lastCol : l->textLength;
            if (to >= from) FindHitsHighlight(e, l, from, to - from + 1);
        }
        if (l == lastLine) break;
    }
    if (fp) fp->Expression = expression;
    if (shown) {
        // The markers go: the cursor stays on its line.
        ExcludedMarkersRebuild(e);
        const int row = EditLineRow(e, line);
        if (row) e->cursorRow = row;
    }
    EditFrameBuild(e);
    e->repaintAll = 1;
    return 0;
}
