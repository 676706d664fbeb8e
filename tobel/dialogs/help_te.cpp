// TobelEdition's help panels: the table of contents, its find, and ENTER on the contents and on a
// help member list.
#include "tobel/dialogs/help_te.h"

#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "shell/help.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// The contents of this edition are the shared titles but those about native windows.
void HelpTocShowTe(SessionContext* s) {
    HelpTocRowsSet(s, false);
    TobelSession* t = Te();
    if (!t->tocKeepTop) VarPut(s, "HelpTOC.List.Top", "0");
    t->tocKeepTop = 0;
    DialogRunTe(s, "helptoc");
}

void HelpTocSelectTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'S', HelpTocVerbShow}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "HELPTOC", .verbs = kVerbs,
        .unknown = {"HELP15", kLcmdNotSupported}, .unknownStep = LIST_NEXT, .firstRowOnly = 1, .context = "HELP12"};
    // Opened by the shared HELP command, the contents' answer is awaited by no one here.
    if (!HelpTocAnswerWalk(s, DialogAnswerTe(s, "HelpTOC.List"), kForm)) return;
    // The contents again, from the row they were shown from.
    Te()->tocKeepTop = 1;
    PanelReshow(s);
}

void HelpTocFindOpen(SessionContext* s) {
    Te()->tocFindNext = 0;
    DialogRunTe(s, "tocfind");
}

void HelpTocFind(SessionContext* s, int repeat) {
    TobelSession* t = Te();
    const std::string text = repeat ? std::string(t->tocFindText) : StrUpperCopy(VarGet(s, "TocFind.Find"));
    if (!text.empty()) StrCopyField(t->tocFindText, text.c_str());
    t->tocFindNext = HelpTocTitleFind(s, kDialectTe, text, repeat, t->tocFindNext);
    // Back to the contents, shown from HelpTOC.List.Top.
    t->tocKeepTop = 1;
    if (!repeat) return PanelBack(s);
    // The contents (or the panel RFIND was given on) make way; an edit or File List stays.
    PanelStackEntry* top = PanelStackTop();
    if (top && !top->edit && !top->flist) TaskFreeTopTe(s);
    DialogLaunch(s, "HELPTOC");
}

void HelpMemberListSelect(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'*', HelpMemberVerbShow}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "HELPMEMBERLIST", .verbs = kVerbs};
    ListWalk(s, DialogAnswerTe(s, "HelpMemberList.List"), kForm);
}
