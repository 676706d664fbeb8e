// The command and profile alias lists and their edit dialogs.
#include "dialogs/aliasdlg.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/alias.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/dialogstart.h"
#include "dialogs/listwalk.h"

// The last value selects the session list, the options group written and the commit functions, and
// decides whether CommandAliasRefusal is applied.
const AliasKind kAliasCmdKind = {"AliasCmd", "AEditCmd", "DIALOG ALIASCMD", 1};
const AliasKind kAliasPrfKind = {"AliasPrf", "AEditPrf", "DIALOG ALIASPRF", 0};

namespace {

const AliasKind& kCmd = kAliasCmdKind;
const AliasKind& kPrf = kAliasPrfKind;

// Points at the session's own list, so an add or delete through it takes effect at once;
// GroupWrite then stores it.
SList* ListOf(SessionContext* s, const AliasKind& k) { return k.command ? &s->cmdAliases : &s->profAliases; }

void GroupWrite(SessionContext* s, const AliasKind& k) {
    if (k.command) OptAliasCmdsWrite(s, &s->cmdAliases);
    else OptAliasProfsWrite(s, &s->profAliases);
}

// Builds a dialog variable's name: "AEditCmd" and "Alias" give "AEditCmd.Alias".
std::string Var(const char* prefix, const char* field) { return std::string(prefix) + "." + field; }

void EditRun(SessionContext* s, const AliasKind& k);

void ListOpen(SessionContext* s, const AliasKind& k) {
    std::vector<std::string> rows;
    for (SListNode* node = ListOf(s, k)->head; node; node = node->next) {
        // The cast relies on the list node standing at the very start of AliasNode.
        const AliasNode* a = reinterpret_cast<AliasNode*>(node);
        char row[64];
        // RowSplit and AliasRowDelete take the row apart again at its blanks. The two fixed blanks
        // keep the words separate even when an alias fills or exceeds the 14 columns.
        snprintf(row, sizeof row, "%-14s  %s", a->alias, a->actual);
        rows.push_back(row);
    }
    ListRowsPut(s, Var(k.list, "List").c_str(), rows);
    // Cleared so that a pop-up reply from an earlier showing is not carried into this one.
    VarPut(s, Var(k.list, "Popup.Reply").c_str(), "");
    DialogOpen(s, k.list, k.command ? DlgAliasCmdListCommit : DlgAliasPrfListCommit);
}

// Valid only for forms whose context is an AliasKind, as ListFormOf sets it.
const AliasKind& KindOf(const ListForm& f) { return *static_cast<const AliasKind*>(f.context); }

// The alias and its actual command of a list row ("alias  actual").
void RowSplit(const std::string& row, std::string* alias, std::string* actual) {
    *alias = row.substr(0, row.find(' '));
    actual->clear();
    size_t at = row.find_first_not_of(' ', alias->size());
    // Without a blank after the command, find gives npos and the length is still larger than what
    // is left, so substr takes the rest. A row holding only an alias leaves actual empty.
    if (at != std::string::npos) *actual = row.substr(at, row.find(' ', at) - at);
}

// KalverEdition's lists: Delete, Edit and New from the pop-up or the buttons, on the row selected.
const ListVerb kListVerbs[] = {
    {'D', AliasVerbDelete, "Must select entry to delete.", DLG_AGAIN_POSTED},
    {'E', AliasVerbEdit, "Must select entry to Edit.", DLG_AGAIN_POSTED},
    {'N', AliasVerbNew, nullptr, DLG_AGAIN_NONE, 1},
    {},
};
// The form keeps the address of k, so k must outlive it; the two kinds are globals.
ListForm ListFormOf(const AliasKind& k) {
    return ListForm{.dialect = &kDialectShared, .name = k.command ? "ALIASCMD" : "ALIASPRF", .verbs = kListVerbs,
        .unknownStep = LIST_DONE, .againWay = DLG_AGAIN_POSTED, .context = &k};
}

void ListCommit(SessionContext* s, const AliasKind& k) {
    ListWalk(s, DialogAnswerOfReplies(s, k.list, Var(k.list, "List").c_str()), ListFormOf(k));
}

// Shows whatever the edit variables hold at the moment, so a caller that wants other content sets
// them first, as AliasVerbEdit does.
void EditRun(SessionContext* s, const AliasKind& k) {
    DialogOpen(s, k.edit, k.command ? DlgAEditCmdCommit : DlgAEditPrfCommit);
}

// The checks of a command alias; null when it passes, else the message (in buffer).
const char* CommandAliasRefusal(const std::string& alias, const std::string& actual, char* buffer, size_t size) {
    // Expects both words in upper case, as EditCommit passes them; the comparisons with the fixed
    // letters and commands below depend on it.
    for (char c : alias)
        if (!isalnum(static_cast<unsigned char>(c))) return "Alias must be verb from set  A..Z, 0..9  characters only.";
    static const struct {
        char letter;
        const char* command;
    } kFixed[] = {{'B', "BROWSE"}, {'E', "EDIT"}, {'S', "SELECT"}, {'V', "VIEW"}};
    // Only these four single letters are bound: "B" passes with "BROWSE" and is refused with any
    // other command, while "X" may stand for any command.
    if (alias.size() == 1) {
        for (const auto& f : kFixed) {
            if (alias[0] == f.letter && actual != f.command) {
                snprintf(buffer, size, "Alias  '%c'  can only map to command  '%s'", f.letter, f.command);
                return buffer;
            }
        }
    }
    if (actual.find(' ') != std::string::npos) return "'Actual' field may contain only primary command name, no parms allowed";
    return nullptr;
}

void EditCommit(SessionContext* s, const AliasKind& k) {
    std::string aliasVar = Var(k.edit, "Alias"), actualVar = Var(k.edit, "Actual");
    std::string alias = StrUpperCopy(VarGet(s, aliasVar.c_str())), actual = StrUpperCopy(VarGet(s, actualVar.c_str()));
    // The upper-case words go back into the variables, where they remain even when the alias is
    // refused below.
    VarPut(s, aliasVar.c_str(), alias.c_str());
    VarPut(s, actualVar.c_str(), actual.c_str());
    char buffer[128];
    const char* refusal = nullptr;
    if (alias.empty() || actual.empty()) refusal = "Alias / Actual must both be specified, ignored.";
    else if (k.command) refusal = CommandAliasRefusal(alias, actual, buffer, sizeof buffer);
    if (!refusal && (alias.size() > (size_t)ALIAS_WORD_MAX || actual.size() > (size_t)ALIAS_ACTUAL_MAX)) {
        // Cut, the words would name another alias or another command or profile.
        snprintf(buffer, sizeof buffer, "Alias may hold at most %d characters and Actual at most %d, ignored.",
                 ALIAS_WORD_MAX, ALIAS_ACTUAL_MAX);
        refusal = buffer;
    }
    // A refusal closes the dialog as well; the list and its options group stay untouched.
    if (refusal) {
        MsgShow(s, "", refusal);
        TaskPop(s);
        return;
    }
    // The new alias is added first: when it is refused, the old one of that name stays.
    SList* list = ListOf(s, k);
    // Looked up before the add, because afterwards a search by name could find the new node and
    // the wrong one would be deleted.
    AliasNode* old = AliasFind(list, alias.c_str());
    if (AliasAdd(s, list, (alias + " " + actual).c_str(), k.command) == 0) {
        // Old and new share the list for a moment; the group is written only once the old one is
        // gone, so the stored list does not hold both.
        if (old) AliasDelete(list, old);
        GroupWrite(s, k);
    }
    TaskPop(s);
}

}  // namespace

// The form handed to the verb tells which kind of list the row belongs to, so one function serves
// both.
int AliasVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    AliasRowDelete(s, KindOf(f).command, row.text.c_str());
    return LIST_AGAIN;
}

int AliasVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const AliasKind& k = KindOf(f);
    std::string alias, actual;
    // The edit fields are filled from the row's text, not from the alias list, so they show what
    // the user saw when choosing.
    RowSplit(row.text, &alias, &actual);
    VarPut(s, Var(k.edit, "Alias").c_str(), alias.c_str());
    VarPut(s, Var(k.edit, "Actual").c_str(), actual.c_str());
    EditRun(s, k);
    return LIST_DONE;
}

int AliasVerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm& f) {
    const AliasKind& k = KindOf(f);
    DialogFieldsStartPut(s, StrUpperCopy(k.edit).c_str());
    EditRun(s, k);
    return LIST_DONE;
}

void AliasRowDelete(SessionContext* s, int command, const char* row) {
    const AliasKind& k = command ? kCmd : kPrf;
    const std::string text = row ? row : "";
    // A null or empty row gives an empty alias. The group is rewritten only when the search finds
    // a node to delete.
    const std::string alias = text.substr(0, text.find(' '));
    if (AliasNode* a = AliasFind(ListOf(s, k), alias.c_str())) {
        AliasDelete(ListOf(s, k), a);
        GroupWrite(s, k);
    }
}

// DialogOpen is given a commit function that takes only the session, so the kind cannot be passed
// along; each of these functions fixes it for its dialog.
void DlgAliasCmdOpen(SessionContext* s) { ListOpen(s, kCmd); }
void DlgAliasPrfOpen(SessionContext* s) { ListOpen(s, kPrf); }
void DlgAliasCmdListCommit(SessionContext* s) { ListCommit(s, kCmd); }
void DlgAliasPrfListCommit(SessionContext* s) { ListCommit(s, kPrf); }
void DlgAEditCmdOpen(SessionContext* s) { EditRun(s, kCmd); }
void DlgAEditPrfOpen(SessionContext* s) { EditRun(s, kPrf); }
void DlgAEditCmdCommit(SessionContext* s) { EditCommit(s, kCmd); }
void DlgAEditPrfCommit(SessionContext* s) { EditCommit(s, kPrf); }
