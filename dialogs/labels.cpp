// The Labels dialog: the labels of the edit on top, each with its line number and the start of its
// line; the chosen one is located.
#include "dialogs/labels.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "edit/lineprim.h"
#include "edit/editrec.h"
#include "edit/line.h"

static const int LABELS_ROW_TEXT = 71;  // characters of the line's text shown in a row

void LabelsRowMake(const LineRecord* line, char* out, unsigned size) {
    const uint8_t* shown = LineExtrasOf(line)->displayCopy;
    const uint8_t* text = shown ? shown : line->Text();
    int n = line->textLength < LABELS_ROW_TEXT ? line->textLength : LABELS_ROW_TEXT;
    if (n < 0 || !text) n = 0;
    snprintf(out, size, "%.8s%08d  %.*s", line->Label() + 1, (int)line->lineNumber, n, (const char*)text);
}

void LabelsLocateCommand(const char* row, char* out, unsigned size) {
    const char* name = row[0] == '.' ? row + 1 : row;
    // The name is at most the eight characters before the line number, which follows a
    // full-length name without a blank.
    int n = (int)strcspn(name, " ");
    if (n > LINE_FIELD_WIDTH - 1) n = LINE_FIELD_WIDTH - 1;
    snprintf(out, size, "LOCATE .%.*s", n, name);
}

void DlgLabelsOpen(SessionContext* s) { DlgLabelsOpenWith(s, ""); }

void DlgLabelsOpenWith(SessionContext* s, const char* noneId) {
    TaskNode* top = TaskTop(s);
    EditRecord* e = top && top->kind == TASK_EDIT ? top->edit : nullptr;
    std::vector<std::string> rows;
    if (e) DataLinesNumber(e, nullptr);  // the rows show the record numbers
    for (DListNode* d = e ? e->lines.head : nullptr; d; d = d->next) {
        LineRecord* l = reinterpret_cast<LineRecord*>(d);
        if (l->type != LINE_DATA || l->Label()[0] != '.') continue;
        char row[128];
        LabelsRowMake(l, row, sizeof row);
        rows.push_back(row);
    }
    if (rows.empty()) {
        MsgShow(s, noneId, "No labels in this file.");
        return;
    }
    char title[EDIT_TEXT_FIELD + 16];
    snprintf(title, sizeof title, "Labels for %s", e->fileName);
    VarPut(s, "Labels.Title", title);
    ListRowsPut(s, "Labels.List", rows);
    VarPut(s, "Labels.Popup.Reply", "");
    VarPut(s, "Labels.List.Reply.0", "");
    DialogOpen(s, "Labels", DlgLabelsCommit);
}

int LabelsVerbLocate(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    char command[32];
    LabelsLocateCommand(row.text.c_str(), command, sizeof command);
    ListShowAgain(s, f, DLG_AGAIN_BACK);
    CallPcmdExecute(s, command);
    return LIST_DONE;
}

void DlgLabelsCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'L', LabelsVerbLocate, "You must select an entry before applying an action.", DLG_AGAIN_POSTED},
        {},
    };
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "LABELS", .verbs = kVerbs,
        .unknown = {"", "Unknown action."}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_POSTED, .firstRowOnly = 1};
    DialogAnswer a = DialogAnswerOfReplies(s, "Labels", "Labels.List");
    // A row without text is no label chosen; and the verb is taken as the definition spells it.
    if (!a.rows.empty() && a.rows[0].text.empty()) a.rows.clear();
    const char* popup = VarGet(s, "Labels.Popup.Reply");
    a.verb = std::string(1, *popup ? popup[0] : VarGet(s, "Labels.BtnPushed")[0]);
    if (a.verb[0] == '\0') a.verb.clear();
    for (DialogAnswerRow& r : a.rows) r.lcmd = a.verb;
    // Without a row, a verb other than L is not said to be unknown: only that nothing is chosen.
    if (a.rows.empty()) a.verb = "L";
    ListWalk(s, a, kForm);
}
