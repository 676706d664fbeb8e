// The session variables dialogs: the list of every variable holding a value (VARS), one variable's
// name, value and persistent flag (VARS2) and the search for a name (VARFIND).
#include "dialogs/varsdlg.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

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

// Each of these rows is only blanks, so RowName reads an empty name from it, and delete and edit
// stop there.
static const int VARS_BLANK_ROWS = 26;       // empty rows after the variables
static const char kKeyMask[] = "********";   // shown instead of a key, whatever its length

// The dialogs' own variables are not listed.
static bool OwnVariable(const char* name) {
    // The dot is part of each prefix, so a variable named VARSX is still listed, and VARS2. needs
    // a test of its own because VARS. does not match it.
    return strncmp(name, "VARS.", 5) == 0 || strncmp(name, "VARS2.", 6) == 0 || strncmp(name, "VARFIND.", 8) == 0;
}

static int NameWidth(SessionContext* s) { return s->varTable ? (int)s->varTable->longestName : 0; }

// Fills the list, its header and a cleared reply before the dialog opens, and names DlgVarsCommit
// as the handler of its answer. Variables without a value are skipped.
void DlgVarsOpen(SessionContext* s) {
    int width = NameWidth(s);
    std::vector<std::string> rows;
    if (s->varTable) {
        for (int b = 0; b < 26; b++) {
            for (DListNode* n = s->varTable->buckets[b].head; n; n = n->next) {
                // The cast holds only while the list node is the first member of SessionVar.
                const SessionVar* v = reinterpret_cast<const SessionVar*>(n);
                if (OwnVariable(v->name) || !v->value || !v->value[0]) continue;
                std::string row = v->name;
                // Pads and never cuts: with a width of 12, ZPATH gets 7 blanks. Both flag texts
                // below are 11 characters long, so the values then line up at offset 23.
                // VarEditFieldsSet reads the name and the flag back from this layout.
                row.resize(width > (int)row.size() ? (size_t)width : row.size(), ' ');
                row += v->persistent ? "    YES    " : "    NO     ";
                row += VarHoldsKey(v->name) ? kKeyMask : v->value;
                rows.push_back(row);
            }
        }
    }
    rows.insert(rows.end(), VARS_BLANK_ROWS, "        ");
    ListRowsPut(s, "Vars.List", rows);
    std::string header = "      Name";
    // The heading is already 10 characters long, so a smaller width would cut it.
    if (width > 10) header.resize((size_t)width, ' ');
    header += "  Persist        Value";
    VarPut(s, "Vars.Header", header.c_str());
    VarPut(s, "Vars.Popup.Reply", "");
    DialogOpen(s, "vars", DlgVarsCommit);
}

// Drops the list's task and shows the list anew.
static void ListAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG VARS");
}

// The search works on the rows in Vars.List, so the list must have been built before. The form's
// backFirst decides whether the way back comes before the message or the found call, or after
// them.
void DlgVarFindAnswer(SessionContext* s, const VarFindForm& f) {
    std::string text = StrUpperCopy(VarGet(s, f.field));
    // Cut here as well as in VarsListFind, so that the refusal names the text that was really
    // searched for.
    if (text.size() > VAR_NAME_MAX) text.resize(VAR_NAME_MAX);
    if (f.backFirst) DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, f.name);
    // Must be tested before the search, since an empty text would match the first row.
    if (text.empty()) f.dialect->say(s, f.empty.id, f.empty.text);
    else if (!VarsListFind(s, text.c_str())) DialectSayF(*f.dialect, s, f.notFound.id, f.notFound.text, text.c_str());
    else if (f.found) f.found(s);
    if (!f.backFirst) DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, f.name);
}

const char kVarFindNameNeeded[] = "FIND requires variable name.";

void DlgVarFindCommit(SessionContext* s) {
    static const VarFindForm kForm = {&kDialectShared, "VarFind.Find", "varfind", 0,
        {"", kVarFindNameNeeded}, {"", "Variable not found:\n%s"}, nullptr};
    DlgVarFindAnswer(s, kForm);
}

// Finds the first row that begins with the text in any case and makes it the top row, counted from
// 0. For example, "zp" becomes "ZP" and stops at the first row starting with ZP. Returns 1 when
// found, or 0 with the top left as it was.
int VarsListFind(SessionContext* s, const char* name) {
    std::string text = StrUpperCopy(name);
    if (text.size() > VAR_NAME_MAX) text.resize(VAR_NAME_MAX);
    const std::vector<std::string> rows = ListRowsGet(s, "Vars.List");
    for (size_t i = 0; i < rows.size(); i++) {
        const std::string& row = rows[i];
        size_t k = 0;
        while (k < text.size() && k < row.size() && AsciiUpper(row[k]) == text[k]) k++;
        // Reached only when the whole text matched; a row shorter than the text ends the loop
        // early and fails here.
        if (k == text.size()) {
            VarPutInt(s, "Vars.List.Top", static_cast<long>(i));
            return 1;
        }
    }
    return 0;
}

// Every form that uses the delete or edit verb must have its context point to a VarsListWords.
static const VarsListWords& WordsOf(const ListForm& f) { return *static_cast<const VarsListWords*>(f.context); }

// The variable a list row names (its first word); "" after the form's refusal for a blank row.
static std::string RowName(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    // A row that begins with a blank gives an empty name; a row without blanks is taken whole.
    const std::string name = row.text.substr(0, row.text.find(' '));
    if (name.empty() && WordsOf(f).noName.text) f.dialect->say(s, WordsOf(f).noName.id, WordsOf(f).noName.text);
    return name;
}

int VarsVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const std::string name = RowName(s, row, f);
    if (name.empty()) return LIST_STOP;
    VarDelete(s, name.c_str());
    if (WordsOf(f).topReset) VarPut(s, "Vars.List.Top", "0");
    return LIST_AGAIN;
}

int VarsVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const VarsListWords& w = WordsOf(f);
    // The name is tested first, so a blank row never reaches the field setup; a variable holding a
    // key is refused there and also stops the walk.
    if (RowName(s, row, f).empty() || VarEditFieldsSet(s, w.editStem, row.text.c_str()) != 0) return LIST_STOP;
    if (w.editTitle) VarPut(s, (std::string(w.editStem) + ".Title").c_str(), w.editTitle);
    if (w.topReset) VarPut(s, "Vars.List.Top", "0");
    if (w.editPosted) UiCommandPost(s, w.editCommand);
    else CallPcmdExecute(s, w.editCommand);
    return LIST_DONE;
}

static int VerbFind(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    DialogOpen(s, "varfind", DlgVarFindCommit);
    return LIST_DONE;
}

// Sets the title too, because an edit leaves its own title in the same variable.
static int VerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    VarPut(s, "Vars2.Title", "New Variable");
    VarEditFieldsNew(s, "Vars2");
    UiCommandPost(s, "DIALOG VARS2");
    return LIST_DONE;
}

void DlgVarsCommit(SessionContext* s) {
    static const char kNone[] = "No selection.";
    static const ListVerb kVerbs[] = {
        {'F', VerbFind, nullptr, DLG_AGAIN_NONE, 1},
        {'N', VerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {'D', VarsVerbDelete, kNone, DLG_AGAIN_POSTED},
        {'E', VarsVerbEdit, kNone, DLG_AGAIN_POSTED},
        {},
    };
    // The null refusal text makes a blank row stop the walk without a message from RowName.
    static const VarsListWords kWords = {"Vars2", "DIALOG VARS2", "Edit Variable", 1, 1, {nullptr, nullptr}};
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "VARS", .verbs = kVerbs,
        .unknown = {"", "Unknown action."}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_POSTED,
        .againWay = DLG_AGAIN_POSTED, .context = &kWords};
    const DialogAnswer a = DialogAnswerOfReplies(s, "Vars", "Vars.List");
    const char verb = a.verb.empty() ? 0 : a.verb[0];
    // Checked before the walk starts, so that with several rows chosen not even the first is
    // deleted.
    if ((verb == 'D' || verb == 'E') && a.rows.size() > 1) {
        MsgShow(s, "", "Only one selection allowed.");
        ListShowAgain(s, kForm, DLG_AGAIN_POSTED);
        return;
    }
    ListWalk(s, a, kForm);
}

// The edit dialog's field <stem>.<field>.
static std::string StemVar(const char* stem, const char* field) { return std::string(stem) + "." + field; }

int VarEditFieldsSet(SessionContext* s, const char* stem, const char* row) {
    const std::string name(row, strcspn(row, " "));
    // Must come before any field is put: the value below is read from the pool, so the real key,
    // not the mask, would land in the dialog.
    if (VarHoldsKey(name.c_str())) {
        MsgShowF(s, "", "'%s' holds an encryption key: it is not shown or edited here.", name.c_str());
        return -1;
    }
    VarPut(s, StemVar(stem, "Name").c_str(), name.c_str());
    const char* word = row + name.size();
    while (*word == ' ') word++;
    // Anything but YES after the name counts as not persistent, including a row that ends there.
    VarPut(s, StemVar(stem, "Persist").c_str(), strncmp(word, "YES", 3) == 0 ? "TRUE" : "FALSE");
    // The value comes from the pool, not from the row, so that its leading blanks stay and a row
    // cut to its list's width never shortens it.
    VarPut(s, StemVar(stem, "Value").c_str(), VarGet(s, name.c_str()));
    return 0;
}

// Returns -1 only for an empty name. A name or value the pool refuses still gives 0, with the flag
// left alone.
int VarEditStore(SessionContext* s, const char* stem, const char* msgId) {
    std::string name = VarGet(s, StemVar(stem, "Name").c_str());
    if (name.empty()) {
        MsgShow(s, msgId, "VAR name must be specified.");
        return -1;
    }
    // An invalid name is refused by the pool with its message and stands for its null variable,
    // which must not take the value or the flag.
    const SessionVar* v = VarFindOrCreate(s, name.c_str());
    // Getting ZNULLVAR back for another name means the name was refused; typing ZNULLVAR itself,
    // in any case, is accepted.
    bool valid = v && (strcmp(v->name, "ZNULLVAR") != 0 || _stricmp(name.c_str(), "ZNULLVAR") == 0);
    if (valid && VarPut(s, name.c_str(), VarGet(s, StemVar(stem, "Value").c_str())) == 0) {
        bool persist = strcmp(VarGet(s, StemVar(stem, "Persist").c_str()), "TRUE") == 0;
        // A key's value is still stored; only its flag is forced off.
        if (persist && VarHoldsKey(name.c_str())) {
            MsgShowF(s, "", "'%s' holds an encryption key: it is never saved.", name.c_str());
            persist = false;
        }
        VarSetPersistent(s, name.c_str(), persist ? 1 : 0);
    }
    return 0;
}

void DlgVars2Commit(SessionContext* s) {
    if (VarEditStore(s, "Vars2", "") != 0) ListAgain(s);
    else TaskPop(s);
}

// Clears what an earlier edit left in the fields. The title is left to the caller.
void VarEditFieldsNew(SessionContext* s, const char* stem) {
    VarPut(s, StemVar(stem, "Name").c_str(), "");
    VarPut(s, StemVar(stem, "Value").c_str(), "");
    VarPut(s, StemVar(stem, "Persist").c_str(), "FALSE");
}
