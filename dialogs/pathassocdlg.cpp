// PATHASSOCIATE and PATHASSOCIATENEW over the ZPATH.ASSOCIATE.PATH<n> / PROF<n> pairs.
#include "dialogs/pathassocdlg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

// Keeps the pairs of path element and profile in numbered variables, where the first empty path
// marks the end, so every change has to leave the numbers without a gap. The list dialog turns the
// pairs into text rows, and its verbs take the element back out of the chosen row. Edit and New
// pass their work to the second dialog through its field variables and kReplacesVar, and the pair
// changes only when that dialog's commit has accepted the answer. Both a deletion and a commit end
// by writing the option group.
std::string PathVar(int n) { return "ZPATH.ASSOCIATE.PATH" + std::to_string(n); }
std::string ProfVar(int n) { return "ZPATH.ASSOCIATE.PROF" + std::to_string(n); }

// The element an Edit is replacing; it is taken out only when the edit is committed, so a
// cancelled edit leaves the association as it was.
const char kReplacesVar[] = "PathAssociateNew.Replaces";

// The path element of a list row (its first word).
std::string RowElement(const std::string& row) { return row.substr(0, row.find(' ')); }

}  // namespace

int PathAssociateCount(SessionContext* s) {
    int n = 0;
    while (*VarGet(s, PathVar(n + 1).c_str())) n++;
    return n;
}

// Case is ignored here, so "ccc" counts as a duplicate of a stored "CCC"; PathAssociateDelete
// compares exactly instead.
int PathAssociateExists(SessionContext* s, const char* element) {
    for (int n = 1; n <= PathAssociateCount(s); n++)
        if (_stricmp(VarGet(s, PathVar(n).c_str()), element) == 0) return 1;
    return 0;
}

void PathAssociateDelete(SessionContext* s, const char* element) {
    const int count = PathAssociateCount(s);
    int n = 1;
    while (n <= count && strcmp(VarGet(s, PathVar(n).c_str()), element) != 0) n++;
    if (n > count) return;
    // Closes the gap by moving each later pair down one. With three pairs and the first deleted,
    // pair 2 goes to 1 and pair 3 to 2; when the last pair is the one deleted, the loop does not
    // run.
    for (; n < count; n++) {
        std::string path = VarGet(s, PathVar(n + 1).c_str()), prof = VarGet(s, ProfVar(n + 1).c_str());
        VarPut(s, PathVar(n).c_str(), path.c_str());
        VarPut(s, ProfVar(n).c_str(), prof.c_str());
    }
    // The old last slot must be emptied, or PathAssociateCount would still count it and the last
    // pair would stand twice.
    VarPut(s, PathVar(count).c_str(), "");
    VarPut(s, ProfVar(count).c_str(), "");
}

// A blank is refused also because a list row's element is read back as the text before its first
// blank.
int PathExtIsValid(const char* element) { return strpbrk(element, ":\\ ") == nullptr; }

void DlgPathAssociateOpen(SessionContext* s) {
    // The complete pairs: a path without its profile ends the list.
    std::vector<std::string> rows;
    for (int n = 1;; n++) {
        std::string path = VarGet(s, PathVar(n).c_str()), prof = VarGet(s, ProfVar(n).c_str());
        if (path.empty() || prof.empty()) break;
        // Lines up the profiles: "CCC" gets 13 blanks and then the three of the separator, so its
        // profile starts at offset 19. A longer element is not cut, its profile just starts
        // further right.
        if (path.size() < 16) path.append(16 - path.size(), ' ');
        rows.push_back(path + "   " + prof);
    }
    ListRowsPut(s, "PathAssociate.List", rows);
    VarPut(s, "PathAssociate.Popup.Reply", "");
    DialogOpen(s, "PathAssociate", DlgPathAssociateCommit);
}

int PathAssociateVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    PathAssociateDelete(s, RowElement(row.text).c_str());
    OptPathAssociateWrite(s);
    return LIST_AGAIN;
}

int PathAssociateVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    const std::string element = RowElement(row.text);
    std::string prof;
    // Skips the padding after the element; the profile is the next word. When no blank follows it,
    // find gives npos and substr runs to the end of the row.
    size_t at = row.text.find_first_not_of(' ', element.size());
    if (at != std::string::npos) prof = row.text.substr(at, row.text.find(' ', at) - at);
    VarPut(s, "PathAssociateNew.Path", element.c_str());
    VarPut(s, "PathAssociateNew.Prof", prof.c_str());
    // Tells DlgPathAssociateNewCommit which pair to take out once the new values are accepted.
    VarPut(s, kReplacesVar, element.c_str());
    CallPcmdExecute(s, "DIALOG PATHASSOCIATENEW");
    return LIST_DONE;
}

int PathAssociateVerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    VarPut(s, "PathAssociateNew.Path", "");
    VarPut(s, "PathAssociateNew.Prof", "");
    // Emptied so that an element left from an earlier Edit is not deleted when this new pair is
    // committed.
    VarPut(s, kReplacesVar, "");
    CallPcmdExecute(s, "DIALOG PATHASSOCIATENEW");
    return LIST_DONE;
}

void DlgPathAssociateCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'D', PathAssociateVerbDelete, "Must select entry to delete.", DLG_AGAIN_REOPEN},
        {'E', PathAssociateVerbEdit, "Must select entry to Edit.", DLG_AGAIN_REOPEN},
        {'N', PathAssociateVerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {},
    };
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "PATHASSOCIATE", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .againWay = DLG_AGAIN_REOPEN, .firstRowOnly = 1};
    ListWalk(s, DialogAnswerOfReplies(s, "PathAssociate", "PathAssociate.List"), kForm);
}

// An empty path is no error: nothing is added or taken out, and the dialog ends. Otherwise the
// element's form, a duplicate and a missing profile are checked in that order, and only the first
// failure is told.
void DlgPathAssociateNewCommit(SessionContext* s) {
    std::string path = VarGet(s, "PathAssociateNew.Path"), prof = VarGet(s, "PathAssociateNew.Prof");
    std::string replaces = VarGet(s, kReplacesVar);
    int error = 0;
    if (!path.empty()) {
        // An edit may keep its own element, for instance to change only the profile of CCC;
        // without this the pair being edited would be refused as its own duplicate.
        const int ownElement = !replaces.empty() && _stricmp(replaces.c_str(), path.c_str()) == 0;
        error = 1;
        if (!PathExtIsValid(path.c_str()))
            MsgShowF(s, "",
                     "PathExtension is the last element of a path specification.\n\nFor example, for path  "
                     "C:\\AAA\\BBB\\CCC  the PathExtension is  CCC\n\nIt can not contain colon(:), back-slash(\\), or "
                     "blank( ):\n\nError:  %s",
                     path.c_str());
        else if (!ownElement && PathAssociateExists(s, path.c_str()))
            MsgShowF(s, "", "Duplicate path extension ignored:\n\n%s", path.c_str());
        else if (prof.empty())
            MsgShowF(s, "", "Profile not specified for path extension:\n\n%s", path.c_str());
        else
            error = 0;
        if (!error) {
            // Taken out before the count below, so the new pair lands right after the last one
            // left. An edited pair therefore moves to the end of the list.
            if (!replaces.empty()) PathAssociateDelete(s, replaces.c_str());
            VarPut(s, kReplacesVar, "");
            path = StrUpperCopy(path.c_str());
            prof = StrUpperCopy(prof.c_str());
            const int n = PathAssociateCount(s) + 1;
            VarPut(s, PathVar(n).c_str(), path.c_str());
            VarPut(s, ProfVar(n).c_str(), prof.c_str());
            s->pathAssociationSet = 1;
        }
    }
    OptPathAssociateWrite(s);
    if (!error) {
        TaskPop(s);
        return;
    }
    TaskFreeTop(s);
    // The field variables and kReplacesVar are untouched after a refusal, so the dialog returns
    // with the values as typed and still knows which pair it edits.
    CallPcmdExecute(s, "DIALOG PATHASSOCIATENEW");
}
