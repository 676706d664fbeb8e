// List dialogs' answers: the neutral answer record, the shared dialect and the walk of a list's
// table of verbs.
#include "dialogs/listwalk.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"

// Turns a list dialog's answer into actions. DialogAnswerOfReplies builds the record from session
// variables; ListWalk then finds each row's letter in the form's verb table, and the step the
// verb's action returns decides whether the walk goes on. Messages and the showing again go
// through the form's dialect, so the walk itself handles no tasks. kDialectShared is one such
// dialect, built on tasks and the DIALOG command; its take is null, so it leaves line commands
// alone.
const char kLcmdNotSupported[] = "'%s' line command not supported in this list";
const char kLcmdMissing[] = "Specify line command before commiting dialog.";
const char kLcmdOnMarker[] = "Not allowed to apply operation to path entry: <...>";
const char kLcmdUnknownLetter[] = "Unknown line command:  %s";

DialogAnswer DialogAnswerOfReplies(SessionContext* s, const char* prefix, const char* list) {
    DialogAnswer a;
    std::string var = std::string(prefix) + ".Popup.Reply";
    a.verb = VarGet(s, var.c_str());
    if (a.verb.empty()) a.verb = VarGet(s, (std::string(prefix) + ".BtnPushed").c_str());
    a.verb = StrUpperCopy(a.verb.c_str());
    const std::string replies = std::string(list) + ".Reply.";
    const long count = VarGetInt(s, (replies + "0").c_str());
    // The verb is copied into each row as its line command, so ListWalk treats a button over
    // selected rows like typed commands. The replies give a row's text but not its place, hence n
    // 0.
    for (long i = 1; i <= count; i++) a.rows.push_back({0, VarGet(s, (replies + std::to_string(i)).c_str()), a.verb});
    return a;
}

static void SayShared(SessionContext* s, const char* msgId, const char* text) { MsgShow(s, msgId, text); }

void ListAgainCommand(const ListForm& f, char* out, int size) {
    if (f.command) snprintf(out, size, "%s", f.command);
    else snprintf(out, size, "DIALOG %s", f.name);
}

static void AgainShared(SessionContext* s, int way, const ListForm& f, int) {
    char command[96];
    ListAgainCommand(f, command, sizeof command);
    // Only the dialog's own task goes: a task of another beneath it stays.
    const bool own = DialogTaskOnTop(s, f.name) != 0;
    switch (way) {
    case DLG_AGAIN_REOPEN:
        // Freed before the command runs: the command may put a new task on top, and TaskFreeTop
        // would then take that one.
        if (own) TaskFreeTop(s);
        CallPcmdExecute(s, command);
        break;
    case DLG_AGAIN_POSTED:
        // A copy is posted: the text outlives this call.
        if (own) TaskFreeTop(s);
        PostedCommandSend(s, command);
        break;
    case DLG_AGAIN_BACK:
        if (own) TaskPop(s);
        break;
    case DLG_AGAIN_DROP:
        if (own) TaskFreeTop(s);
        break;
    case DLG_AGAIN_RUN: CallPcmdExecute(s, command); break;
    case DLG_AGAIN_PANEL:
        // A placeholder over the dialog's task, gone at once: the task beneath comes on top again.
        TaskNew(s, "dialog", "dummy");
        TaskPop(s);
        break;
    default:
        // The ways of a definition laid out again and of a list row belong to an edition that
        // draws its dialogs on a panel.
        assert(way == DLG_AGAIN_NONE);
        break;
    }
}

static void OpenShared(SessionContext* s, const char* name) {
    char command[64];
    snprintf(command, sizeof command, "DIALOG %s", name);
    CallPcmdExecute(s, command);
}

const DialogDialect kDialectShared = {SayShared, AgainShared, nullptr, OpenShared};

void DialectSayF(const DialogDialect& d, SessionContext* s, const char* msgId, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    MsgSayV(s, d.say, msgId, format, ap);
    va_end(ap);
}

void ListShowAgain(SessionContext* s, const ListForm& f, int way, int row) {
    if (way != DLG_AGAIN_NONE) f.dialect->again(s, way, f, row);
}

void DialogShowAgain(SessionContext* s, const DialogDialect& d, int way, const char* name) {
    // The rest of the form is zero, so command is null and ListAgainCommand falls back to DIALOG
    // and the name.
    ListForm f = {};
    f.dialect = &d;
    f.name = name;
    ListShowAgain(s, f, way);
}

namespace {

void Say(SessionContext* s, const ListForm& f, const MsgForm& m) {
    if (m.text) f.dialect->say(s, m.id ? m.id : "", m.text);
}

const ListVerb* VerbOf(const ListForm& f, char letter) {
    // One replacement at most: with "SE", S is looked up as E, and the result is not run through
    // the pairs again. An odd letter left at the end is ignored.
    for (const char* a = f.aliases; a && a[0] && a[1]; a += 2)
        if (a[0] == letter) {
            letter = a[1];
            break;
        }
    // The first entry that fits wins, so verbs placed after a '*' entry are not reached. '*' also
    // takes the letter 0 of a row without a line command.
    for (const ListVerb* v = f.verbs; v && v->letter; v++)
        if (v->letter == letter || v->letter == '*') return v;
    return nullptr;
}

// A line command no verb takes: said, and the step the form gives it.
int Unknown(SessionContext* s, const ListForm& f, const DialogAnswerRow& row) {
    if (f.unknown.text) {
        const std::string shown = f.unknownLetter ? row.lcmd.substr(0, 1) : row.lcmd;
        DialectSayF(*f.dialect, s, f.unknown.id ? f.unknown.id : "", f.unknown.text, shown.c_str());
    }
    return f.unknownStep;
}

}  // namespace

int ListWalk(SessionContext* s, const DialogAnswer& a, const ListForm& f) {
    assert(f.dialect && f.name);
    const ListVerb* rowless = a.verb.empty() ? nullptr : VerbOf(f, a.verb[0]);
    if (rowless && rowless->rowless) {
        const int step = rowless->act(s, DialogAnswerRow{0, "", a.verb}, f);
        if (step == LIST_STOP) ListShowAgain(s, f, f.stopWay);
        else if (step == LIST_AGAIN) ListShowAgain(s, f, f.againWay);
        return step;
    }
    if (a.rows.empty()) {
        if (a.verb.empty()) {
            Say(s, f, f.none);
            ListShowAgain(s, f, f.noneWay);
            return LIST_NEXT;
        }
        const DialogAnswerRow empty = {0, "", a.verb};
        const ListVerb* v = VerbOf(f, a.verb[0]);
        int step = LIST_NEXT;
        if (!v) step = Unknown(s, f, empty);
        else if (v->noRow) {
            // The refusal shows the list again by its own way, so LIST_DONE is returned and
            // neither stopWay nor againWay is applied on top.
            f.dialect->say(s, "", v->noRow);
            ListShowAgain(s, f, v->noRowWay);
            return LIST_DONE;
        } else step = v->act(s, empty, f);
        if (step == LIST_STOP) ListShowAgain(s, f, f.stopWay);
        else if (step == LIST_AGAIN) ListShowAgain(s, f, f.againWay);
        return step;
    }
    bool again = false;
    int step = LIST_NEXT;
    for (const DialogAnswerRow& row : a.rows) {
        // Taken before the verb is looked up, so a refused row's command is taken as well; the
        // action still reads it from the record.
        if (f.dialect->take) f.dialect->take(s, row);
        const ListVerb* v = VerbOf(f, row.lcmd.empty() ? '\0' : row.lcmd[0]);
        // The order of these cases decides which refusal a marker row gets. For row "<..." with a
        // letter that has no verb, markerAfterVerb 1 gives the unknown step, 0 the marker's
        // refusal. With a known verb the marker is refused either way, as long as the form has a
        // marker text.
        if (!v && f.markerAfterVerb) step = Unknown(s, f, row);
        else if (f.marker.text && (f.markerRow ? row.text == f.markerRow : row.text[0] == '<')) {
            DialectSayF(*f.dialect, s, f.marker.id ? f.marker.id : "", f.marker.text, row.text.c_str());
            step = LIST_STOP;
        } else if (!v) step = Unknown(s, f, row);
        else step = v->act(s, row, f);
        // Remembered, since later rows overwrite step: AGAIN then NEXT still shows the list once
        // and returns LIST_AGAIN. AGAIN then DONE returns at once without showing it, and AGAIN
        // then STOP uses stopWay alone.
        if (step == LIST_AGAIN) again = true;
        if (step == LIST_STOP) {
            ListShowAgain(s, f, f.stopWay, row.n);
            return step;
        }
        if (step == LIST_DONE) return step;
        // Leaves the loop rather than returning, so a LIST_AGAIN from this one row still shows the
        // list below.
        if (f.firstRowOnly) break;
    }
    if (again) ListShowAgain(s, f, f.againWay);
    return again ? LIST_AGAIN : step;
}

// ---------------------------------------------------------------------------------------------
// A dialog over the edit on top refused without one.

EditRecord* DialogEditNeeded(SessionContext* s, const DialogDialect& d, const char* msgId, const char* name) {
    EditRecord* e = EditOfTopTask(s);
    // The message is already said here, so a caller that gets null has only to return.
    if (!e) DialectSayF(d, s, msgId, "No task active, can not launch %s dialog", name);
    return e;
}
