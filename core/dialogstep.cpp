// Two-step dialogs: the answer step of a shown dialog is kept on its task record until the answer
// comes, or run at once when the dialog runner waited for the answer.
#include "core/dialogstep.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"

void DialogResultDispatch(SessionContext* s, const char* name, int result, DialogCommitFn commit) {
    if (result == DLGRUN_OK) {
        if (commit) commit(s);
    } else if (result == DLGRUN_CANCEL || (result == DLGRUN_FAILED && DialogTaskOnTop(s, name))) {
        TaskPop(s);
    }
}

// Keeps the answer step with the dialog's task; the runner pushed it on top. Returns 0, or -1 when
// no task of the dialog is on top (a runner that broke its word: the answer could never come).
static int AnswerKeep(SessionContext* s, const char* name, DialogAnswerFn answer, DialogCommitFn commit) {
    TaskNode* t = TaskTop(s);
    if (!t || t->kind != TASK_DIALOG || _stricmp(t->name, name) != 0) {
        // A plain box: a pop-up is itself a dialog and could fail the same way.
        char text[400];
        snprintf(text, sizeof text, "Dialog %.255s was shown without its task; its answer cannot be taken.", name);
        UiMessageBox(s, text, "VYN Message", UI_BOX_OK);
        return -1;
    }
    t->dialogAnswer = answer;
    t->dialogCommit = commit;
    return 0;
}

static int Open(SessionContext* s, const char* name, DialogAnswerFn answer, DialogCommitFn commit, int* answered) {
    assert(name && (answer || commit));
    if (answered) *answered = 0;
    const int result = UiDialogRun(s, name);
    if (result == DLGRUN_SHOWN) {
        if (AnswerKeep(s, name, answer, commit) != 0) {
            if (answered) *answered = -1;
            return DLGRUN_FAILED;
        }
        return result;
    }
    const int outcome = answer ? answer(s, name, result) : (DialogResultDispatch(s, name, result, commit), 0);
    if (answered) *answered = outcome;
    return result;
}

int DialogOpen(SessionContext* s, const char* name, DialogCommitFn commit) {
    return Open(s, name, nullptr, commit, nullptr);
}

int DialogOpenWith(SessionContext* s, const char* name, DialogAnswerFn answer, int* answered) {
    return Open(s, name, answer, nullptr, answered);
}

int DialogAnswerPending(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t && t->kind == TASK_DIALOG && (t->dialogAnswer || t->dialogCommit) ? 1 : 0;
}

int DialogAnswered(SessionContext* s, int result) {
    if (!DialogAnswerPending(s)) return -1;
    assert(result != DLGRUN_SHOWN);
    TaskNode* t = TaskTop(s);
    DialogAnswerFn answer = t->dialogAnswer;
    DialogCommitFn commit = t->dialogCommit;
    char name[sizeof t->name];
    memcpy(name, t->name, sizeof name);
    t->dialogAnswer = nullptr;
    t->dialogCommit = nullptr;
    if (answer) answer(s, name, result);
    else DialogResultDispatch(s, name, result, commit);
    return 0;
}
