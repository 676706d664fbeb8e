// The editing keys of the edit area. Where this edition's key does what the shared key does, the
// shared key runs with this edition's words; Tab and Backspace are this edition's own.
#include "tobel/edit/editkeys_te.h"

#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "edit/typing.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/session_te.h"

// The deferred repaint and caret of the key.
static void Done(EditRecord* e) { EditFlagsApply(e->session, e); }

// A line on the cursor row, or the message of the key and null.
static LineRecord* CursorLineOr(EditRecord* e, const char* id, const char* text) {
    LineRecord* l = EditCursorLine(e);
    if (!l) MsgShowTe(e->session, id, text);
    return l;
}

// The words of Delete, DELEOL and End: each key names itself off a line.
static const char kBrowse[] = "In BROWSE, no modify allowed";
static const EditKeyWords kDeleteWords = {MsgShowTe,
                                          {"CHAR120", "Cursor must be on data line for DELETE to work."},
                                          {"CHAR115", kBrowse},
                                          {"CHAR110", kBrowse}};
static const EditKeyWords kDelEolWords = {MsgShowTe,
                                          {"CHAR130", "Cursor must be on data line for DELEOL to work."},
                                          {"CHAR125", kBrowse},
                                          {nullptr, nullptr}};
static const EditKeyWords kEndWords = {MsgShowTe,
                                       {"CHAR155", "Cursor must be on data line for END to work."},
                                       {nullptr, nullptr},
                                       {nullptr, nullptr}};

void EditDelCharKeyTe(EditRecord* e) {
    if (!e) return;
    EditDeleteKeyAs(e, kDeleteWords);
    Done(e);
}

void EditDelEolCmdTe(EditRecord* e) {
    if (!e) return;
    EditDelEolAs(e, kDelEolWords);
    Done(e);
}

// The next stop beyond data column d: the profile's tab stops, else the start columns of the
// colorization's fields; 0 when there is none.
static int StopBeyond(EditRecord* e, int d) {
    const int32_t* stops = e->profile ? e->profile->tabStops : nullptr;
    if (!stops || stops[0] < 1) return EditFieldStartBeside(e, d, 1);
    for (int i = 0; i < PROF_TAB_STOPS && stops[i] > 0; ++i)
        if (stops[i] > d) return stops[i];
    return 0;
}

// Down one row to the line-command field.
static void DownToPrefix(EditRecord* e) {
    CursorDown(e, CURSOR_PLAIN);
    if (e->cursorRow >= 1) {
        e->cursorCol = 1;
        e->cursorMoved = 1;
    }
}

void KeyTabTe(EditRecord* e) {
    if (!e) return;
    LineRecord* l = CursorLineOr(e, "CHAR145", "Cursor must be on data line for TAB to work.");
    if (!l) return;
    if (l->type == LINE_BOTTOM) return PcmdFieldFocus(Te()->panel);
    const int p = e->prefixWidth;
    if (l->type != LINE_TOP) {
        if (e->cursorCol <= p) {
            e->cursorCol = p + 1;
            e->cursorMoved = 1;
            return Done(e);
        }
        const int d = e->cursorCol - p + e->horizOffset;
        if (const int stop = StopBeyond(e, d)) {
            // Column by column, so that the view scrolls on when the stop lies beyond it.
            for (int n = stop - d; n > 0; --n) CursorRight(e, CURSOR_PLAIN);
            return Done(e);
        }
    }
    DownToPrefix(e);
    Done(e);
}

void KeyBackTabTe(EditRecord* e) {
    if (!e) return;
    if (!EditCursorLine(e)) {
        EditCursorToLastRow(e, e->prefixWidth + 1);
        return;
    }
    EditBackTabKey(e);
    Done(e);
}

void KeyBackspaceTe(EditRecord* e) {
    if (!e) return;
    if (!CursorLineOr(e, "CHAR150", "Cursor must be on data line for BACKSPACE to work.")) return;
    if (e->selectionActive) return EditDelCharKeyTe(e);
    if (e->cursorCol <= 1) return;
    CursorLeft(e, CURSOR_PLAIN);
    SessionContext* s = e->session;
    if (s->insertMode || !strcmp(VarGet(s, "ZBACKSPACE"), "DESTRUCTIVE")) return EditDelCharKeyTe(e);
    Done(e);
}

void KeyEndTe(EditRecord* e) {
    if (!e) return;
    EditEndKeyAs(e, kEndWords);
    Done(e);
}

void KeyEnterTe(EditRecord* e) {
    if (!e) return;
    EditNewLineKey(e);
    Done(e);
}
