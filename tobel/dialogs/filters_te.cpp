// TobelEdition's filter, history, user line command and File List option dialogs.
#include "tobel/dialogs/filters_te.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/history.h"
#include "core/listrows.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/filters.h"
#include "dialogs/flistdlgs.h"
#include "dialogs/listwalk.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/core/options_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

namespace {

std::string Indexed(const char* prefix, int n) { return std::string(prefix) + "." + std::to_string(n); }
std::string Get(SessionContext* s, const std::string& name) { return VarGet(s, name.c_str()); }
void Put(SessionContext* s, const std::string& name, const std::string& value) { VarPut(s, name.c_str(), value.c_str()); }

// The two histories of the File List panel's fields.
struct HistoryDialog {
    const char* definition;  // and the prefix of its variables
    const char* what;        // for the message of an empty history
    int store;               // HISTORY_PATHS or HISTORY_TYPES
    bool path;               // a path (else a file type)
};
const HistoryDialog kPathHistory = {"FlistHistoryPath", "Path", HISTORY_PATHS, true};
const HistoryDialog kTypeHistory = {"FlistHistoryExt", "Ext", HISTORY_TYPES, false};

void HistoryOpen(SessionContext* s, const HistoryDialog& d) {
    int count = 0;
    char* const* entries = HistorySlots(s, d.store, &count);
    std::vector<std::string> rows;
    for (int k = 0; k < count && entries[k][0]; k++) rows.push_back(entries[k]);
    if (rows.empty()) {
        MsgShowTeF(s, "", "No history yet for %s.", d.what);
        return;
    }
    const std::string list = std::string(d.definition) + ".List";
    ListRowsPut(s, list.c_str(), rows);
    Put(s, list + ".Top", "0");
    DialogRunTe(s, d.definition);
}

// S: the entry chosen starts the File List of its path, or of its type in the list beneath.
int HistoryChoose(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const HistoryDialog& d = *static_cast<const HistoryDialog*>(f.context);
    PanelBack(s);
    if (d.path) {
        VarPut(s, "ZFLISTPXBPATH", row.text.c_str());
        CallPcmdExecute(s, "end;filelist newstandard");
        return LIST_DONE;
    }
    VarPut(s, "ZFLISTPXBEXT", row.text.c_str());
    VarPut(s, "ZMULTILIST", VarIsTrue(s, "ZMULTOPEN") ? "TRUE" : "FALSE");
    CallPcmdExecute(s, "end");
    FListLaunchTe(s);
    return LIST_DONE;
}

void HistoryCommit(SessionContext* s, const HistoryDialog& d) {
    static const ListVerb kVerbs[] = {{'S', HistoryChoose}, {}};
    const ListForm form = {.dialect = &kDialectTe, .name = d.definition, .verbs = kVerbs,
        .unknown = {"", "Unknown line command."}, .unknownStep = LIST_NEXT, .firstRowOnly = 1, .context = &d};
    if (ListWalk(s, DialogAnswerTe(s, (std::string(d.definition) + ".List").c_str()), form) == LIST_DONE) return;
    MsgShowTe(s, "", "Double click on desired entry.");
    PanelReshow(s);
}

// The digits that follow the blanks at the front of text; text moves past them.
std::string DigitsTaken(const char*& text) {
    while (*text == ' ') text++;
    const char* from = text;
    while (isdigit(static_cast<unsigned char>(*text))) text++;
    return std::string(from, text - from);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Filters

void DlgFiltersOpenTe(SessionContext* s) {
    for (int n = 1; n <= FILTERS_TE_MAX; n++) {
        Put(s, Indexed("Filters.Filetype", n), Get(s, Indexed("ZFILTERS.FILETYPE", n)));
        Put(s, Indexed("Filters.Annotate", n), Get(s, Indexed("ZFILTERS.ANNOTATE", n)));
    }
    DialogRunTe(s, "filters");
}

void DlgFiltersCommitTe(SessionContext* s) {
    std::vector<FilterEntry> entries;
    for (int n = 1; n <= FILTERS_TE_MAX; n++) {
        const std::string type = Get(s, Indexed("Filters.Filetype", n));
        if (type.empty()) continue;
        std::string annotation = Get(s, Indexed("Filters.Annotate", n));
        for (char& c : annotation)
            if (c == '/') c = ' ';
        // The chooser needs a description: a filter without one is listed under its file type.
        if (annotation.find_first_not_of(' ') == std::string::npos) annotation = type;
        entries.push_back({annotation, type});
    }
    FiltersPlace(s, kFiltersFormTe, entries);
    PanelBack(s);
}

void FiltersResetCmd(SessionContext* s) {
    FiltersReset(s, kFiltersFormTe);
    // From the Filters dialog's button the dialog goes; typed elsewhere, the panel stays (going
    // back from the primary panel would end the program).
    const PanelStackEntry* top = PanelStackTop();
    if (top && !strcmp(top->kind, "dialog") && !strcmp(top->name, "FILTERS")) PanelBack(s);
}

// ---------------------------------------------------------------------------------------------
// Histories

void DlgFlistHistoryPathOpen(SessionContext* s) { HistoryOpen(s, kPathHistory); }
void DlgFlistHistoryPathCommit(SessionContext* s) { HistoryCommit(s, kPathHistory); }
void DlgFlistHistoryExtOpen(SessionContext* s) { HistoryOpen(s, kTypeHistory); }
void DlgFlistHistoryExtCommit(SessionContext* s) { HistoryCommit(s, kTypeHistory); }

// ---------------------------------------------------------------------------------------------
// User line commands

void DlgFlistLcmdListOpen(SessionContext* s) {
    // The user line commands are the Flist group's rows after the find bounds, LCMD.AA to LCMD.A9.
    std::vector<std::string> rows;
    for (int i = 1; i < kFlistRowCountTe; i++) {
        const OptKeyword& row = kFlistRowsTe[i];
        rows.push_back(std::string(row.keyword + strlen("LCMD.")) + "   " + VarGet(s, row.var));
    }
    ListRowsPut(s, "FlistLcmdList.List", rows);
    DialogRunTe(s, "FLISTLCMDLIST");
}

namespace {

// S: the row's user line command in the edit dialog, over the list.
int LcmdChoose(SessionContext* s, const DialogAnswerRow& r, const ListForm&) {
    const std::string& row = r.text;
    const size_t blank = row.find(' ');
    const size_t rest = blank == std::string::npos ? std::string::npos : row.find_first_not_of(' ', blank);
    Put(s, "FlistLcmdEdit.Name", row.substr(0, blank));
    Put(s, "FlistLcmdEdit.Command", rest == std::string::npos ? "" : row.substr(rest));
    CallPcmdExecute(s, "DIALOG FLISTLCMDEDIT");
    return LIST_NEXT;
}

}  // namespace

void DlgFlistLcmdListCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'S', LcmdChoose}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "FLISTLCMDLIST", .verbs = kVerbs,
        .unknown = {"", "'%s'  line command not supported in this list"}, .unknownLetter = 1,
        .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN};
    ListWalk(s, DialogAnswerTe(s, "FlistLcmdList.List"), kForm);
}

void DlgFlistLcmdEditCommit(SessionContext* s) {
    const std::string name = Get(s, "FlistLcmdEdit.Name");
    Put(s, "ZFLIST.OPTION.LCMD." + name, Get(s, "FlistLcmdEdit.Command"));
    OptFlistWrite(s);
    PanelBack(s);
}

// ---------------------------------------------------------------------------------------------
// File List options

void DlgFlistOptionsOpenTe(SessionContext* s) {
    const std::string bounds = VarGet(s, "ZFLIST.OPTION.BOUNDS");
    const char* text = bounds.c_str();
    Put(s, "FlistOptions.BoundLeft", DigitsTaken(text));
    Put(s, "FlistOptions.BoundRight", DigitsTaken(text));
    DialogRunTe(s, "flistoptions");
}

namespace {

// The default find bounds of File Lists, from the two fields (numbers, as the dialog checked):
// a right bound left of the left one is refused by name.
int BoundsStore(SessionContext* s) {
    const std::string left = Get(s, "FlistOptions.BoundLeft"), right = Get(s, "FlistOptions.BoundRight");
    if (!left.empty() && !right.empty() && atol(right.c_str()) < atol(left.c_str())) {
        MsgShowTeF(s, "", "Field 'BoundRight', invalid value '%s', must not be less than the left bound %s.",
                   right.c_str(), left.c_str());
        return -1;
    }
    VarPut(s, "ZFLIST.OPTION.BOUNDS", left.empty() ? "" : right.empty() ? left.c_str() : (left + " " + right).c_str());
    return 0;
}

}  // namespace

void DlgFlistOptionsCommitTe(SessionContext* s) {
    static const FlistOptionsForm kForm = {&kDialectTe, BoundsStore};
    FlistOptionsAnswer(s, kForm);
}
