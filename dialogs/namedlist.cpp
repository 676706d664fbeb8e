// Named lists: the list files, the DynListOpen list of both options directories (or of the one
// folder ZPATH.DYNLIST) with its operations, the DynListNew fields of one list, and the File List a
// list starts.
#include "dialogs/namedlist.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/history.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"
#include "dialogs/copyobj.h"
#include "dialogs/listwalk.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"

namespace {

// Keeps each named list as a text file of key=value lines and moves it through two groups of
// variables. Reading a file fills DYNLIST.READ.*; from there the values go either to DynListNew.*,
// to be edited and written back, or to the ZFLIST settings that a File List starts with. Building
// the list's rows reads each file too and so overwrites DYNLIST.READ.*, which is why edit and
// launch read their own list afresh. A DynListForm supplies keys, texts and settings, and a
// DynListOpenWays the directory of a row, so that the same verbs serve different dialogs.
const char kBase[] = "VynNamedLst";

// The keys of a list file, in the order they are written.
const DynListKey kKeys[] = {
    {"Description", ""}, {"Path", "C:\\"}, {"Style", "Single"}, {"Type", "*.*"},    {"Scope", ""},
    {"QueueCmd", ""},    {"Sort", "Name"}, {"SortAD", "A"},     {"Profile", ""},    {"Imacro", ""},
    {"Xmacro", ""},      {"Mode", "Edit"}, {"Show", "Dir+File"},
};
// Counted from the table, so a key added there is read, edited, checked and written without
// further change.
const int kKeyCount = sizeof kKeys / sizeof kKeys[0];

// The File List settings a list starts with.
const DynListSetting kSettings[] = {
    {"ZFLIST.MODE", "MODE"},     {"ZFLIST.SHOW", "SHOW"},   {"ZFLIST.STYLE", "STYLE"},
    {"ZFLIST.SORT", "SORT"},     {"ZFLIST.SORTAD", "SORTAD"}, {"ZFLIST.PROF", "PROFILE"},
    {"ZFLIST.PATH", "PATH"},     {"ZFLIST.TYPE", "TYPE"},   {"ZFLIST.OPTION.IMACRO", "IMACRO"},
    {"ZFLIST.OPTION.XMACRO", "XMACRO"},
};

// Shortest width of the name column of a row.
const int kNameColumn = 22;

// The key is spelled as in the table, "Description", while other code asks for
// DYNLIST.READ.DESCRIPTION; both must reach the same variable, so names have to match whatever
// their case.
std::string ReadVar(const char* key) { return std::string("DYNLIST.READ.") + key; }
std::string NewVar(const char* key) { return std::string("DynListNew.") + key; }

// The options directory of a scope, without surrounding blanks: the user's for "User", else the
// one for all users.
std::string ScopeDir(SessionContext* s, const char* scope) {
    char dir[VYN_PATH_MAX];
    // Only the exact word "User" picks the user's directory; any other scope, an empty one
    // included, means all users.
    StrCopyField(dir, strcmp(scope, "User") == 0 ? s->userOptionsDir : s->allUsersOptionsDir);
    StrTrimBlanks(dir);
    return dir;
}

void NewAgain(SessionContext* s) {
    // The fields stay in the DynListNew variables, so the dialog that is posted can show what was
    // typed.
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG DYNLISTNEW");
}

}  // namespace

// The values are positional and must follow the member order of DynListForm.
const DynListForm kDynListFormShared = {
    kKeys,
    kKeyCount,
    0,
    "no description available for this entry",
    "Create New Named List",
    "Edit Named List",
    "Unable to open list definition file for read:\n\n%s",
    "",
    "Name required.",
    "",
    "",
    "OK to overwrite existing list '%s'?",
    kSettings,
    static_cast<int>(sizeof kSettings / sizeof kSettings[0]),
    1,
    1,
    nullptr,
};

// Lower case is refused, so a name must be upper-cased first: "DEV-1" passes, "dev" and "A.B" do
// not. Keeping '.' out matters because the row builder ends a name at the next dot. An empty name
// passes, so callers test for it themselves.
int DynListNameValid(const char* name) {
    for (const char* p = name; *p; p++)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '-')) return 0;
    return 1;
}

// Builds, for example, "C:\Opt\VynNamedLst.DEV.txt" from "C:\Opt" and "DEV". snprintf returns the
// length it needed, so a result of at least the buffer size means the text was cut; out is then
// emptied and -1 returned, so that no cut path is ever opened.
int DynListFileName(const char* dir, const char* name, char* out, size_t size) {
    char file[VYN_PATH_MAX];
    if (snprintf(file, sizeof file, "%s.%s.txt", kBase, name) >= static_cast<int>(sizeof file)) {
        if (size) out[0] = 0;
        return -1;
    }
    if (snprintf(out, size, "%s\\%s", dir, file) >= static_cast<int>(size)) {
        if (size) out[0] = 0;
        return -1;
    }
    return 0;
}

int DynListReadForm(SessionContext* s, const DynListForm& form, const char* dir, const char* name) {
    // Every key goes back to its default first, so nothing of the list read before shows through
    // where this file lacks a line, or when it cannot be opened.
    for (int i = 0; i < form.keyCount; i++) VarPut(s, ReadVar(form.keys[i].key).c_str(), form.keys[i].dflt);
    char path[VYN_PATH_MAX];
    FILE* f = DynListFileName(dir, name, path, sizeof path) == 0 ? fopen(path, "rb") : nullptr;
    if (!f) {
        // path is empty only when the name did not fit, and then the message shows the name
        // instead.
        MsgShowF(s, form.readFailedId, form.readFailed, path[0] ? path : name);
        return -1;
    }
    std::string line;
    // Reads byte by byte, so a line may have any length. End of file also closes a line, which
    // lets a last line without a newline count.
    for (int c = 0;; ) {
        c = fgetc(f);
        if (c != EOF && c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        // The file is opened in binary mode, so lines ending in CR LF keep their CR until here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A key counts only as a whole key at the start of the line, '=' right behind it; the
        // value is the rest of the line, taken as it stands.
        for (int i = 0; i < form.keyCount; i++) {
            const DynListKey& k = form.keys[i];
            size_t n = strlen(k.key);
            // For "SortAD=D" the key "Sort" matches the first four characters, but 'A' follows
            // instead of '=', so the search goes on to "SortAD". The size test keeps line[n]
            // within the text. When a key occurs twice, the later line wins.
            if (line.compare(0, n, k.key) == 0 && line.size() > n && line[n] == '=') {
                std::string value = line.substr(n + 1);
                if (value.size() > static_cast<size_t>(DYNLIST_LINE_MAX)) value.resize(DYNLIST_LINE_MAX);
                VarPut(s, ReadVar(k.key).c_str(), value.c_str());
                break;
            }
        }
        line.clear();
        if (c == EOF) break;
    }
    fclose(f);
    return 0;
}

// The rows of the files of the list, read from dir, in the form (the list freed).
static std::vector<std::string> DynListRowsForm(SessionContext* s, const DynListForm& form, DirList* list,
                                                const char* dir, const char* scope) {
    std::vector<std::string> rows;
    if (!list) return rows;
    int width = kNameColumn;
    for (DListNode* n = list->files.head; n; n = n->next) {
        const DirEntry* e = reinterpret_cast<const DirEntry*>(n);
        // The scan also matches the short forms of long names: only the long form is a list.
        const size_t length = strlen(e->name), base = strlen(kBase);
        // The shortest list file is the base, a dot, one character and ".txt", hence base + 6:
        // "VynNamedLst.A.txt" has 11 + 6 = 17 characters. This length test comes first because the
        // others index into the name.
        if (length < base + 6 || _strnicmp(e->name, kBase, base) != 0 || e->name[base] != '.' ||
            _stricmp(e->name + length - 4, ".txt") != 0)
            continue;
        // The name is what stands between the first dot and the next: "VynNamedLst.dev.txt" gives
        // "dev", shown as "DEV".
        const char* after = e->name + base + 1;
        std::string name(after, strcspn(after, "."));
        char upper[256];
        StrCopyField(upper, name.c_str());
        StrUpper(upper);
        // The column grows with the longest name met so far and is never narrower than
        // kNameColumn.
        if (static_cast<int>(strlen(upper)) > width) width = static_cast<int>(strlen(upper));
        const char* description = form.noDescription;
        if (DynListReadForm(s, form, dir, upper) == 0 && *VarGet(s, "DYNLIST.READ.DESCRIPTION"))
            description = VarGet(s, "DYNLIST.READ.DESCRIPTION");
        // Longer rows are cut by snprintf. The name comes first and the scope second because the
        // verbs take them back out of the row by position.
        char row[DYNLIST_LINE_MAX + 1];
        if (scope) snprintf(row, sizeof row, "%-*s  %s - %s", width, upper, scope, description);
        else snprintf(row, sizeof row, "%-*s  %s", width, upper, description);
        rows.push_back(row);
    }
    // Freed only here, as each entry used in the loop belongs to the list.
    DirListFree(list);
    return rows;
}

std::vector<std::string> DynListDirRows(SessionContext* s, const DynListForm& form, const char* dir, const char* scope) {
    // Without a directory there is nothing to scan, so an unset options directory simply adds no
    // rows.
    if (!*dir) return {};
    char mask[64];
    snprintf(mask, sizeof mask, "%s.*.txt", kBase);
    DirList* list = DirListBuild(s, nullptr, dir, mask, "", 0, 1, 0);
    return DynListRowsForm(s, form, list, dir, scope);
}

void DlgDynListOpenOpen(SessionContext* s) {
    const std::string user = ScopeDir(s, "User"), all = ScopeDir(s, "AllUser");
    std::vector<std::string> rows = DynListDirRows(s, kDynListFormShared, user.c_str(), "User");
    // One directory serving both scopes is listed once, as the user's.
    if (user.empty() || !PathsSame(user.c_str(), all.c_str())) {
        const std::vector<std::string> more = DynListDirRows(s, kDynListFormShared, all.c_str(), "AllUser");
        rows.insert(rows.end(), more.begin(), more.end());
    }
    ListRowsPut(s, "DynListOpen.List", rows);
    // Comes after ListRowsPut, because it reads the row count to decide whether to say that there
    // are no lists.
    DynListOpenFromTop(s, kDialectShared, {"", "No lists found, use 'New' button to create."});
    DialogOpen(s, "DynListOpen", DlgDynListOpenCommit);
}

// Each form walked with these verbs must carry a DynListOpenWays as its context.
static const DynListOpenWays& WaysOf(const ListForm& f) { return *static_cast<const DynListOpenWays*>(f.context); }

// The list a row names (its first word), and the directory of it for the operation: 0, or -1.
static int RowList(SessionContext* s, const DialogAnswerRow& row, const ListForm& f, char op, std::string* name,
                   std::string* dir) {
    *name = row.text.substr(0, row.text.find(' '));
    // The directory comes first because finding it may put a question to the user; a refusal ends
    // the operation before anything is marked or touched.
    if (WaysOf(f).dir(s, row, op, dir) != 0) return -1;
    // Copy, delete and rename change what the directory holds, so the rows must be built again.
    // Edit clears the mark itself, once its file has been read.
    if (WaysOf(f).changedVar && (op == 'C' || op == 'D' || op == 'R')) VarPut(s, WaysOf(f).changedVar, "FALSE");
    return 0;
}

int DynListVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string name, dir;
    // The directory is not used here, but the call still matters: for the shared dialog it sets
    // ZPATH.DYNLIST and can stop the verb.
    if (RowList(s, row, f, 'C', &name, &dir) != 0) return LIST_STOP;
    CopyObjDialogPost(s, "Copy Named List", name.c_str());
    return LIST_NEXT;
}

int DynListVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string name, dir;
    if (RowList(s, row, f, 'D', &name, &dir) != 0) return LIST_STOP;
    char path[VYN_PATH_MAX];
    // A name too long for a path deletes nothing; the list is asked for again either way.
    if (DynListFileName(dir.c_str(), name.c_str(), path, sizeof path) == 0) FileDelete(s, path);
    return LIST_AGAIN;
}

int DynListVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string name, dir;
    const DynListForm& form = *WaysOf(f).form;
    // RowList must succeed before the read, since it supplies dir. The read fills DYNLIST.READ.*,
    // DynListEditStart copies that to the dialog's fields, and only then may the edit callback
    // open the dialog.
    if (RowList(s, row, f, 'E', &name, &dir) != 0 || DynListReadForm(s, form, dir.c_str(), name.c_str()) != 0)
        return LIST_STOP;
    if (WaysOf(f).changedVar) VarPut(s, WaysOf(f).changedVar, "FALSE");
    DynListEditStart(s, form, name.c_str());
    WaysOf(f).edit(s, name, row);
    return LIST_NEXT;
}

int DynListVerbOpen(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string name, dir;
    // Shared by the verbs O and S, which both pass 'O' as the operation, so neither asks about the
    // all-users directory.
    if (RowList(s, row, f, 'O', &name, &dir) != 0 || DynListLaunch(s, *WaysOf(f).form, dir.c_str(), name.c_str()) != 0)
        return LIST_STOP;
    return LIST_NEXT;
}

int DynListVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string name, dir;
    if (RowList(s, row, f, 'R', &name, &dir) != 0) return LIST_STOP;
    RenameObjDialogPost(s, WaysOf(f).renameTitle, name.c_str());
    return LIST_NEXT;
}

// The scope a row names after its list; a list of the all-users directory is changed only when the
// user agrees. ZPATH.DYNLIST names the directory from then on.
static int ScopeRowDir(SessionContext* s, const DialogAnswerRow& row, char op, std::string* dir) {
    // In "DEV      User - nightly" this skips "DEV" and the blanks and takes "User".
    const char* p = row.text.c_str() + strcspn(row.text.c_str(), " ");
    while (*p == ' ') p++;
    const std::string scope(p, strcspn(p, " "));
    // Copying and opening leave the list itself alone, so only delete, edit and rename ask.
    if (scope != "User" && (op == 'D' || op == 'E' || op == 'R')) {
        if (MsgAskYesNo(s, "Altering a list in path 'AllUser' will affect every user on this PC.\n\n"
                           "Do you want to proceed with this request?") != UI_ANSWER_YES)
            return -1;
    }
    *dir = ScopeDir(s, scope == "User" ? "User" : "AllUser");
    VarPut(s, "ZPATH.DYNLIST", dir->c_str());
    return 0;
}

// E: the list's scope, the word after its name in the row.
static void EditShared(SessionContext* s, const std::string& name, const DialogAnswerRow& row) {
    // The name is the row's first word, so its length leads straight to the blanks before the
    // scope.
    const char* p = row.text.c_str() + name.size();
    while (*p == ' ') p++;
    const std::string scope(p, strcspn(p, " "));
    // Set after the file's values were copied, so the scope shown in the row overrides any Scope
    // line in the file. The commit picks its directory from DynListNew.Scope, so the list goes
    // back where it was read unless the user changes the scope.
    VarPut(s, "DYNLIST.READ.SCOPE", scope.c_str());
    VarPut(s, "DynListNew.Scope", scope.c_str());
    DlgDynListNewOpen(s);
}

void DynListNewStart(SessionContext* s, const DynListForm& form) {
    // Clears out the values of an earlier edit, which would otherwise appear in the new list.
    for (int i = 0; i < form.keyCount; i++) VarPut(s, NewVar(form.keys[i].key).c_str(), form.keys[i].dflt);
    VarPut(s, "DynListNew.Name", "");
    // This word later selects the title and turns on the question before an existing file is
    // overwritten.
    VarPut(s, "DynListNew.DialogType", "New");
}

static int VerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    DynListNewStart(s, kDynListFormShared);
    DlgDynListNewOpen(s);
    return LIST_DONE;
}

void DlgDynListOpenCommit(SessionContext* s) {
    static const char kSelect[] = "You must select a list entry before applying an operation.";
    static const ListVerb kVerbs[] = {
        {'N', VerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {'C', DynListVerbCopy, kSelect, DLG_AGAIN_POSTED},
        {'R', DynListVerbRename, kSelect, DLG_AGAIN_POSTED},
        {'D', DynListVerbDelete, kSelect, DLG_AGAIN_POSTED},
        {'E', DynListVerbEdit, kSelect, DLG_AGAIN_POSTED},
        {'O', DynListVerbOpen, kSelect, DLG_AGAIN_POSTED},
        {'S', DynListVerbOpen, kSelect, DLG_AGAIN_POSTED},
        {},
    };
    // With no changedVar there is no mark to clear: this dialog builds its rows anew on every
    // opening.
    static const DynListOpenWays kWays = {ScopeRowDir, nullptr, "Rename Named List", EditShared, &kDynListFormShared};
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "DYNLISTOPEN", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .stopWay = DLG_AGAIN_POSTED, .againWay = DLG_AGAIN_POSTED, .firstRowOnly = 1,
        .context = &kWays};
    const DialogAnswer a = DialogAnswerOfReplies(s, "DynListOpen", "DynListOpen.List");
    // With no row selected only N can go on; an empty verb gets the message too.
    if (a.rows.empty() && (a.verb.empty() || a.verb[0] != 'N')) {
        MsgShow(s, "", kSelect);
        ListShowAgain(s, kForm, DLG_AGAIN_POSTED);
        return;
    }
    ListWalk(s, a, kForm);
}

void DlgDynListNewOpen(SessionContext* s) {
    // A new list starts as Single on each opening, while an edited one keeps the style read from
    // its file.
    if (strcmp(VarGet(s, "DynListNew.DialogType"), "New") == 0) VarPut(s, "DynListNew.Style", "Single");
    DynListNewShow(s, kDynListFormShared, DlgDynListNewCommit);
}

void DynListNewShow(SessionContext* s, const DynListForm& form, DialogCommitFn commit) {
    // The commit function is the caller's, so other forms can show the same dialog and handle its
    // answer their own way.
    const bool fresh = strcmp(VarGet(s, "DynListNew.DialogType"), "New") == 0;
    VarPut(s, "ZDYNLISTTITLE", fresh ? form.titleNew : form.titleEdit);
    DialogOpen(s, "DynListNew", commit);
}

void DlgDynListNewCommit(SessionContext* s) {
    const std::string dir = ScopeDir(s, strcmp(VarGet(s, "DynListNew.Scope"), "User") == 0 ? "User" : "AllUser");
    DlgDynListNewCommitForm(s, kDynListFormShared, dir.c_str());
}

void DlgDynListNewCommitForm(SessionContext* s, const DynListForm& form, const char* dir) {
    // Browse is answered before any check, since the other fields may still be unfinished. Every
    // check after it runs before the file is opened, so a refused answer leaves an existing list
    // as it was.
    if (strcmp(VarGet(s, "DynListNew.BtnPushed"), "Browse") == 0) {
        // A folder for the list; a cancel keeps the one named.
        BrowseButtonRun(s, {BROWSE_FOLDER, "DynListNew.Path"}, {nullptr, NewAgain, true});
        return;
    }
    char name[256];
    StrCopyField(name, VarGet(s, "DynListNew.Name"));
    if (!name[0]) {
        MsgShow(s, form.nameRequiredId, form.nameRequired);
        NewAgain(s);
        return;
    }
    // Upper-cased before the check, which accepts capitals only, and put back so that the dialog
    // shows the name in the form it is stored.
    StrUpper(name);
    VarPut(s, "DynListNew.Name", name);
    if (!DynListNameValid(name)) {
        MsgShow(s, form.nameInvalidId, "list name must be from set:  A to Z,  0 to 9,  -");
        NewAgain(s);
        return;
    }
    char path[VYN_PATH_MAX];
    if (DynListFileName(dir, name, path, sizeof path) != 0) {
        MsgShowF(s, "", "List name too long:  %s", name);
        NewAgain(s);
        return;
    }
    // Each line holds at most DYNLIST_LINE_MAX characters: a longer value is refused, never cut.
    for (int i = 0; i < form.keyCount; i++) {
        const DynListKey& k = form.keys[i];
        // The line is the key, '=' and the value, so "Path" leaves DYNLIST_LINE_MAX - 5 characters
        // and "Description" DYNLIST_LINE_MAX - 12.
        const size_t room = DYNLIST_LINE_MAX - strlen(k.key) - 1;
        if (strlen(VarGet(s, NewVar(k.key).c_str())) > room) {
            MsgShowF(s, "", "%s is longer than %d characters.", k.key, static_cast<int>(room));
            NewAgain(s);
            return;
        }
    }
    if (strcmp(VarGet(s, "DynListNew.DialogType"), "New") == 0 && FileExists(path)) {
        char ask[320];
        snprintf(ask, sizeof ask, form.overwriteAsk, name);
        // Any answer but OK returns to the dialog with the old file untouched.
        if (UiMessageBox(s, ask, "VYN Message", UI_BOX_OKCANCEL | UI_BOX_QUESTION) != UI_ANSWER_OK) {
            NewAgain(s);
            return;
        }
    }
    char first[VYN_PATH_MAX];
    StrCopyField(first, VarGet(s, "DynListNew.Path"));
    // Gives a drive letter its usual capital: "c:\work" is stored as "C:\work".
    first[0] = AsciiUpper(first[0]);
    VarPut(s, "DynListNew.Path", first);
    // Opening for write empties an existing file at once, so nothing may be refused after this
    // point.
    FILE* f = fopen(path, "wb");
    if (!f) {
        MsgShowF(s, "", "Unable to open list definition file for write:\n\n%s", path);
    } else {
        for (int i = 0; i < form.keyCount; i++) {
            const char* key = form.keys[i].key;
            const char* value = VarGet(s, NewVar(key).c_str());
            // A key left out is read back as its default, not as empty: unless the form writes
            // empty values, a cleared Type returns as "*.*".
            if (*value || form.writeEmpty) fprintf(f, "%s=%s\n", key, value);
        }
        // Buffered text may reach the disk only on closing, so a full disk can first show up here.
        if (fclose(f) != 0) MsgShowF(s, "", "Unable to write list definition file:\n\n%s", path);
    }
    TaskPop(s);
}

int DynListLaunch(SessionContext* s, const DynListForm& form, const char* dir, const char* name) {
    // A list that cannot be read stops here, before any File List setting has been changed.
    if (DynListReadForm(s, form, dir, name) != 0) return -1;
    DynListSettingsPut(s, form);
    if (form.historyAdd) {
        HistoryAdd(s, HISTORY_PATHS, VarGet(s, "DYNLIST.READ.PATH"));
        HistoryAdd(s, HISTORY_TYPES, VarGet(s, "DYNLIST.READ.TYPE"));
    }
    // Anyone may write the all-users directory: the command such a list queues runs only when
    // the user agrees to it.
    std::string queued = VarGet(s, "DYNLIST.READ.QUEUECMD");
    // Asks only about a directory that is the all-users one and not also the user's own; when both
    // scopes share one directory, the command is taken as the user's.
    if (form.askAllUsers && !queued.empty() && PathsSame(dir, ScopeDir(s, "AllUser").c_str()) &&
        !PathsSame(dir, ScopeDir(s, "User").c_str())) {
        std::string ask = std::string("The named list '") + name +
                          "' of all users runs this command once its File List is built:\n\n" + queued +
                          "\n\nRun the command?";
        // Refusing drops the command alone; the File List still starts.
        if (MsgAskYesNo(s, ask.c_str()) != UI_ANSWER_YES) queued.clear();
    }
    // A form with a start command runs the queued command directly behind it; the others hand it
    // to the File List through ZFLIST.QUEUECMD.
    if (form.startCommand) {
        CallPcmdExecute(s, form.startCommand);
        if (!queued.empty()) CallPcmdExecute(s, queued.c_str());
        return 0;
    }
    // Put even when empty, so that a command left by an earlier list is not run with this one.
    VarPut(s, "ZFLIST.QUEUECMD", queued.c_str());
    TaskNode* top = TaskTop(s);
    // Only a dialog is taken away; any other kind of task on top stays.
    if (top && top->kind == TASK_DIALOG) TaskFreeTop(s);
    FListLaunch(s);
    return 0;
}

void DynListEditStart(SessionContext* s, const DynListForm& form, const char* name) {
    for (int i = 0; i < form.keyCount; i++) {
        const DynListKey& k = form.keys[i];
        const char* value = VarGet(s, ReadVar(k.key).c_str());
        // An empty value is replaced by the key's editEmpty where it has one; otherwise the field
        // stays empty.
        VarPut(s, NewVar(k.key).c_str(), !*value && k.editEmpty ? k.editEmpty : value);
    }
    VarPut(s, "DynListNew.Name", name);
    VarPut(s, "DynListNew.DialogType", "Edit");
}

void DynListSettingsPut(SessionContext* s, const DynListForm& form) {
    for (int i = 0; i < form.settingCount; i++) {
        const DynListSetting& d = form.settings[i];
        const std::string value = VarGet(s, ReadVar(d.key).c_str());
        // Works like editEmpty for the dialog: a setting may name a substitute for an empty value.
        VarPut(s, d.var, value.empty() && d.empty ? d.empty : value.c_str());
    }
    // List files have no keys for these four, so they are reset here; otherwise values from an
    // earlier File List would carry over.
    VarPut(s, "ZFLIST.OPTION.DIRMASK", "*");
    VarPut(s, "ZFLIST.RECURS", "FALSE");
    VarPut(s, "ZFLIST.OPTION.MAXRECLEN", "");
    VarPut(s, "ZFLIST.OPTION.BOUNDS", "");
}

void DynListOpenFromTop(SessionContext* s, const DialogDialect& d, const MsgForm& none) {
    // The ".0" variable holds the number of rows, so the rows must be put before this call.
    if (VarGetInt(s, "DynListOpen.List.0") < 1) d.say(s, none.id, none.text);
    VarPut(s, "DynListOpen.List.Top", "0");
    VarPut(s, "DynListOpen.List.Reply.0", "0");
    VarPut(s, "DynListOpen.Popup.Reply", "");
}

// ---------------------------------------------------------------------------------------------
// Named lists kept in the one folder ZPATH.DYNLIST: the folder, the folder of every row of
// DynListOpen, and its rows, built again only after a change.

std::string DynListPathDir(SessionContext* s) {
    char dir[VYN_PATH_MAX];
    StrCopyField(dir, VarGet(s, "ZPATH.DYNLIST"));
    StrTrimBlanks(dir);
    return dir;
}

// Every row lives in the same folder, so row and operation are ignored and no question is asked.
int DynListPathRowDir(SessionContext* s, const DialogAnswerRow&, char, std::string* dir) {
    *dir = DynListPathDir(s);
    return 0;
}

void DynListPathRowsPut(SessionContext* s, const DynListForm& form, const char* builtVar) {
    // The mark spares reading every file again on each opening. It works only if builtVar is the
    // same variable as the changedVar of the dialog's DynListOpenWays, which the verbs set to
    // "FALSE".
    if (VarIsTrue(s, builtVar)) return;
    // The null scope leaves the scope word out, so these rows hold just the name and the
    // description.
    ListRowsPut(s, "DynListOpen.List", DynListDirRows(s, form, DynListPathDir(s).c_str(), nullptr));
    VarPut(s, builtVar, "TRUE");
}
