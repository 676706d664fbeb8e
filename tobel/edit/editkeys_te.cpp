// The editing keys of the edit area: the shared keys with this edition's words and ways.
#include "tobel/edit/editkeys_te.h"

#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/typing.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/session_te.h"

// A key run by its shared step in this edition's form, then its deferred repaint and caret
// (EditFlagsApply, after every key here); nothing without an edit.
template <typename Form>
static void KeyAs(EditRecord* e, void (*key)(EditRecord*, const Form&), const Form& form) {
    if (!e) return;
    key(e, form);
    EditFlagsApply(e->session, e);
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

void EditDelCharKeyTe(EditRecord* e) { KeyAs(e, EditDeleteKeyAs, kDeleteWords); }

void EditDelEolCmdTe(EditRecord* e) { KeyAs(e, EditDelEolAs, kDelEolWords); }

// Tab: off a line it names itself, on Bottom of Data the command field takes it, on Top of Data
// it goes down; to a stop it walks so that the view scrolls on, and down to the next row's prefix.
static const EditTabForm kTabForm = {
    {MsgShowTe,
     {"CHAR145", "Cursor must be on data line for TAB to work."},
     {nullptr, nullptr},
     {nullptr, nullptr}},
    [](EditRecord*) { PcmdFieldFocus(Te()->panel); },
    1,
    0,
    1,
    1};

void KeyTabTe(EditRecord* e) { KeyAs(e, EditTabKeyAs, kTabForm); }

void KeyBackTabTe(EditRecord* e) {
    if (!e) return;
    if (!EditCursorLine(e)) {
        EditCursorToLastRow(e, e->prefixWidth + 1);
        return;
    }
    EditBackTabKey(e);
    EditFlagsApply(e->session, e);
}

// Backspace: off a line it names itself; it steps left as the Left key does, and deletes in
// insert mode or with ZBACKSPACE "DESTRUCTIVE".
static const EditBackspaceForm kBackspaceForm = {
    {MsgShowTe,
     {"CHAR150", "Cursor must be on data line for BACKSPACE to work."},
     {nullptr, nullptr},
     {nullptr, nullptr}},
    &kDeleteWords,
    BackspaceDestructive,
    1};

void KeyBackspaceTe(EditRecord* e) { KeyAs(e, EditBackspaceKeyAs, kBackspaceForm); }

void KeyEndTe(EditRecord* e) { KeyAs(e, EditEndKeyAs, kEndWords); }

void KeyEnterTe(EditRecord* e) {
    if (!e) return;
    EditNewLineKey(e);
    EditFlagsApply(e->session, e);
}
