// Text flow: the lines of a paragraph (same left margin, no blank line, no pending line command)
// are taken out of the file, their words between the margin and the right bound collected, and
// the words laid out again, as many on each line as end at or before the end column.
#include "editcmd/textflow.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/lists.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/profile.h"

static const int WORD_SHOWN_MAX = 32;  // characters of an over-long word shown in its message

// One word of the paragraph.
struct FlowWord {
    SListNode link;
    int32_t length;
    char text[TEXTFLOW_WORD_MAX];
};

// The paragraph's lines, taken out of the file, in order.
struct FlowLine {
    SListNode link;
    LineRecord* line;
};

struct FlowState {
    EditRecord* e;
    int left, right;   // bounds, 1-based columns
    int margin;        // 0-based index where the paragraph's text starts
    int end;           // end column W
    uint8_t pad;
    int fullStop;      // two blanks after a sentence end
    SList words;
    SList lines;
};

// A sentence ends with '.', '?' or '!' (in the file's own character set).
static int SentenceEnd(const FlowState* f, const FlowWord* w) {
    if (w->length < 1) return 0;
    const uint8_t c = static_cast<uint8_t>(w->text[w->length - 1]);
    if (f->pad == 0x40) return c == 0x4B || c == 0x6F || c == 0x5A;  // IBM-1047 '.', '?', '!'
    return c == '.' || c == '?' || c == '!';
}

// Index of the first non-pad character in [from, to), or -1.
static int FirstNonPad(const LineRecord* l, int from, int to, uint8_t pad) {
    for (int i = from; i < to; ++i)
        if (l->Text()[i] != pad) return i;
    return -1;
}

// Whether the line belongs to the paragraph; shows the message of a line that ends it with one.
static int LineJoinsParagraph(FlowState* f, LineRecord* l) {
    EditRecord* e = f->e;
    SessionContext* s = e->session;
    if (LineHasLineCmd(e, l)) {
        MsgShow(s, "TEXTFLOW30", "TF ended by line with pending line command.");
        return 0;
    }
    const int len = l->textLength;
    if (len <= f->margin) return 0;
    const int limit = len < f->right ? len : f->right;
    if (FirstNonPad(l, f->left - 1, limit, f->pad) != f->margin) return 0;
    const int widest = f->right - f->margin < TEXTFLOW_WORD_MAX ? f->right - f->margin : TEXTFLOW_WORD_MAX;
    for (int i = f->margin; i < limit;) {
        if (l->Text()[i] == f->pad) {
            ++i;
            continue;
        }
        int j = i;
        while (j < limit && l->Text()[j] != f->pad) ++j;
        if (j - i > widest) {
            char shown[WORD_SHOWN_MAX + 4];
            const int n = j - i < WORD_SHOWN_MAX ? j - i : WORD_SHOWN_MAX;
            memcpy(shown, l->Text() + i, static_cast<size_t>(n));
            memcpy(shown + n, "...", 4);
            MsgShowF(s, "TEXTFLOW35", "TF ended on word that exceeds max width allowed %d:\n\n%s", widest, shown);
            return 0;
        }
        i = j;
    }
    // A word across the right bound cannot be moved whole.
    if (len > f->right && l->Text()[f->right - 1] != f->pad && l->Text()[f->right] != f->pad) {
        int from = f->right - 1;
        while (from > f->margin && l->Text()[from - 1] != f->pad) --from;
        int to = f->right;
        while (to < len && l->Text()[to] != f->pad) ++to;
        char word[512];
        int n = to - from < static_cast<int>(sizeof word) - 1 ? to - from : static_cast<int>(sizeof word) - 1;
        memcpy(word, l->Text() + from, static_cast<size_t>(n));
        word[n] = 0;
        MsgShowF(s, "TEXTFLOW34", "TF ended on word that spans right BOUND:  %s", word);
        return 0;
    }
    return 1;
}

// Takes the paragraph's lines out of the file (journalled); returns the line that follows it.
static LineRecord* ParagraphCollect(FlowState* f, LineRecord* first) {
    LineRecord* l = first;
    while (l && l->type == LINE_DATA && LineJoinsParagraph(f, l)) {
        LineRecord* next = l->next;
        FlowLine* node = MemNew<FlowLine>();
        node->line = LineClone(f->e, l);
        SListAppend(&f->lines, &node->link);
        LineDelete(f->e, l, 1, 1);
        l = next;
    }
    return l;
}

// Moves the words of each collected line into the word list and blanks the flowed columns.
static void ParagraphBreakUp(FlowState* f) {
    for (SListNode* n = f->lines.head; n; n = n->next) {
        LineRecord* l = reinterpret_cast<FlowLine*>(n)->line;
        LineTrimPad(f->e, l);
        const int oldLength = l->textLength;
        const int rc = LinePad(f->e, l, f->right);
        assert(rc == 0);  // granted before the paragraph was collected
        (void)rc;
        const int limit = oldLength < f->right ? oldLength : f->right;
        for (int i = f->margin; i < limit;) {
            if (l->Text()[i] == f->pad) {
                ++i;
                continue;
            }
            FlowWord* w = MemNew<FlowWord>();
            while (i < limit && l->Text()[i] != f->pad && w->length < TEXTFLOW_WORD_MAX) w->text[w->length++] = static_cast<char>(l->Text()[i++]);
            SListAppend(&f->words, &w->link);
        }
        memset(l->Text() + f->margin, f->pad, static_cast<size_t>(f->right - f->margin));
    }
}

// A finished line goes into the file before the line that followed the paragraph.
static void FlowLinePut(FlowState* f, LineRecord* l, LineRecord* following) {
    LineTrimPad(f->e, l);
    LineColorize(f->e, l);
    f->e->modified = 1;
    LineInsertBefore(f->e, following, l);
}

int TextFlow(EditRecord* e, LineRecord* first, int endCol) {
    SessionContext* s = e->session;
    FlowState f = {};
    f.e = e;
    EditBounds(e, &f.left, &f.right);
    f.pad = EditPadChar(e);
    f.fullStop = VarIsTrue(s, "ZEDIT.CHECKFULLSTOP");
    int w = endCol;
    if (w <= 0) {
        w = s->textColumns - e->prefixWidth - 1;
        if (w > f.right) w = f.right;
    }
    const int maxRecLen = EditMaxRecLen(e);
    if (w > maxRecLen) {
        MsgShowF(s, "", "Requested width exceeds max allowed record length for this file type, using %d.", maxRecLen);
        w = maxRecLen < f.right ? maxRecLen : f.right;
    }
    if (w < f.left) {
        MsgShowF(s, "", "TF ignored, end col %d is left of left BOUND %d.", w, f.left);
        return -1;
    }
    if (w > f.right) {
        MsgShowF(s, "", "TF ignored, end col %d is right of right BOUND %d.", w, f.right);
        return -1;
    }
    f.end = w;
    const int scanTo = first->textLength < w ? first->textLength : w;
    int margin = FirstNonPad(first, f.left - 1, scanTo, f.pad);
    f.margin = margin < 0 ? (scanTo > f.left - 1 ? scanTo : f.left - 1) : margin;
    if (f.margin >= w) {
        e->cursorCol = 1;
        MsgShow(s, "TEXTFLOW15", "TF ignored, left margin matches or exceeds end col.");
        return -1;
    }
    // The flowed lines are padded to the right bound: a room refused is refused here, before any
    // line is taken out.
    if (TextBufLengthRefused(e, f.right)) return -1;
    FileLoadAll(e);
    e->horizOffset = 0;
    e->cursorCol = 1;

    LineRecord* following = ParagraphCollect(&f, first);
    if (!f.lines.head) return 0;
    ParagraphBreakUp(&f);

    // Refill: the collected lines in order, then new lines, while words remain.
    LineRecord* firstFilled = nullptr;
    SListNode* reuse = f.lines.head;
    SListNode* word = f.words.head;
    while (word) {
        LineRecord* l;
        if (reuse) {
            l = reinterpret_cast<FlowLine*>(reuse)->line;
            reinterpret_cast<FlowLine*>(reuse)->line = nullptr;
            reuse = reuse->next;
        } else {
            l = LineNew(e, nullptr, 0);
            l->type = LINE_DATA;
            l->ebcdicText = EditIsEbcdic(e) ? 1 : 0;
            const int rc = LinePad(e, l, f.right);
            assert(rc == 0);  // granted before the paragraph was collected
            (void)rc;
        }
        int at = f.margin;
        const FlowWord* prev = nullptr;
        while (word) {
            const FlowWord* wd = reinterpret_cast<FlowWord*>(word);
            int gap = prev ? (f.fullStop && SentenceEnd(&f, prev) ? 2 : 1) : 0;
            if (prev && at + gap + wd->length > f.end) break;
            at += gap;
            memcpy(l->Text() + at, wd->text, static_cast<size_t>(wd->length));
            at += wd->length;
            prev = wd;
            word = word->next;
        }
        FlowLinePut(&f, l, following);
        if (!firstFilled) firstFilled = l;
    }
    // Collected lines the words no longer reach stay only for text outside the flowed columns.
    for (; reuse; reuse = reuse->next) {
        LineRecord* l = reinterpret_cast<FlowLine*>(reuse)->line;
        reinterpret_cast<FlowLine*>(reuse)->line = nullptr;
        if (FirstNonPad(l, 0, l->textLength, f.pad) >= 0) {
            FlowLinePut(&f, l, following);
        } else {
            LineFree(e, l);
        }
    }
    for (SListNode* n = f.words.head; n;) {
        SListNode* next = n->next;
        MemFree(n);
        n = next;
    }
    for (SListNode* n = f.lines.head; n;) {
        SListNode* next = n->next;
        MemFree(n);
        n = next;
    }
    EditFrameBuild(e);
    e->repaintAll = 1;
    if (firstFilled) {
        if (!EditLineInFrame(e, firstFilled)) {
            e->frame[0] = firstFilled;
            EditFrameBuild(e);
        }
        EditCursorToLine(e, firstFilled);
    }
    e->undoSequence++;
    return 0;
}
