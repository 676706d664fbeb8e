// The Backup list and the BackupNew dialog over the session's backup path pairs.
#include "dialogs/backupdlg.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

// DlgBackupOpen writes this mark between the two paths of a row and BackupPairSplit looks for it,
// so both have to use this one constant.
const char kArrow[] = " --> ";
const int kPathMax = 255;  // characters of a path of a pair

// Before: a pair of source * goes after every other; the rest in byte order of their source.
bool SortsBefore(const BackupPathPair* a, const BackupPathPair* b) {
    // The star needs its own test, since by bytes it would sort ahead of the letters of a drive.
    // Two star pairs compare equal and neither goes before the other.
    const bool anyA = strcmp(a->sourcePath, "*") == 0, anyB = strcmp(b->sourcePath, "*") == 0;
    if (anyA != anyB) return anyB;
    return strcmp(a->sourcePath, b->sourcePath) < 0;
}

void NewRun(SessionContext* s) {
    // DlgBackupNewCommit looks at this variable first, so a button left from the last showing
    // would open its chooser again. From and To are left alone: callers set them beforehand, or
    // keep what was typed.
    VarPut(s, "BackupNew.BtnPushed", "");
    DialogOpen(s, "BackupNew", DlgBackupNewCommit);
}

// After a browse, chosen or not: the dialog again in place of its task.
void NewAgain(SessionContext* s) {
    TaskFreeTop(s);
    NewRun(s);
}

}  // namespace

void BackupPairSplit(const char* row, char* source, char* backup, size_t size) {
    // Both outputs are emptied first, so a row without the arrow leaves two valid empty strings.
    source[0] = backup[0] = '\0';
    const char* arrow = row ? strstr(row, kArrow) : nullptr;
    if (!arrow) return;
    snprintf(backup, size, "%s", arrow + strlen(kArrow));
    // The row "C:\src   --> D:\bak" has the arrow at offset 8, its own leading blank being the
    // last of the three. The two padding blanks before it are then dropped, n goes from 8 to 6,
    // and "C:\src" remains.
    size_t n = static_cast<size_t>(arrow - row);
    while (n > 0 && row[n - 1] == ' ') n--;
    snprintf(source, size, "%.*s", (int)n, row);
}

void BackupPairDelete(SessionContext* s, const char* row) {
    (void)s;
    char source[512], backup[512];
    BackupPairSplit(row, source, backup, sizeof source);
    // The walk holds the address of the link leading to each pair, not the pair itself, so
    // removing the first one updates the list head without a special case.
    for (BackupPathPair** at = OptBackupPathsHead(); *at; at = &(*at)->next) {
        if (strcmp((*at)->sourcePath, source) != 0) continue;
        BackupPathPair* gone = *at;
        *at = gone->next;
        MemFree(gone);
        OptBackupPathsWrite();
        return;
    }
}

// Both directories are checked before the list is touched, so a refusal leaves it as it was. The
// source * stands for no single directory and skips the check. Only the list in memory changes
// here; the caller writes the option group.
int BackupPairAdd(SessionContext* s, const char* source, const char* backup) {
    const char* bad = strcmp(source, "*") != 0 && !PathIsDirectory(source) ? source : !PathIsDirectory(backup) ? backup : nullptr;
    if (bad) {
        MsgShowF(s, "", "'%s' is not a directory", bad);
        return -1;
    }
    BackupPathPair** head = OptBackupPathsHead();
    // The pair of that source, when there is one, gives way to the new one.
    BackupPathPair** last = nullptr;
    for (BackupPathPair** at = head; *at; at = &(*at)->next)
        if (strcmp((*at)->sourcePath, source) == 0) last = at;
    if (last) {
        BackupPathPair* gone = *last;
        *last = gone->next;
        MemFree(gone);
    }
    BackupPathPair* pair = MemNew<BackupPathPair>();
    StrCopyField(pair->sourcePath, source);
    StrCopyField(pair->backupPath, backup);
    // The new pair goes in front of the first one it sorts before. With C:\a, C:\c and * in the
    // list, C:\b stops at C:\c, while a * sorts before nothing and runs to the end.
    BackupPathPair** at = head;
    while (*at && !SortsBefore(pair, *at)) at = &(*at)->next;
    pair->next = *at;
    *at = pair;
    return 0;
}

void DlgBackupOpen(SessionContext* s) {
    BackupPathPair* head = *OptBackupPathsHead();
    // A first pass finds the longest source so that the second can pad the others and line up the
    // arrows: beside "C:\long" (7 characters), "C:\a" gets 3 blanks.
    size_t width = 0;
    for (BackupPathPair* p = head; p; p = p->next) width = std::max(width, strlen(p->sourcePath));
    std::vector<std::string> rows;
    for (BackupPathPair* p = head; p; p = p->next) {
        std::string row = p->sourcePath;
        row.append(width - row.size(), ' ');
        row += kArrow;
        row += p->backupPath;
        rows.push_back(row);
    }
    ListRowsPut(s, "Backup.List", rows);
    // The last reply and button are emptied before the list is shown, so that the commit does not
    // meet an old answer.
    VarPut(s, "Backup.Popup.Reply", "");
    VarPut(s, "Backup.BtnPushed", "");
    DialogOpen(s, "backup", DlgBackupListCommit);
}

// Only fills the fields from the row's text. The stored pair stays as it is until the commit,
// where BackupPairAdd replaces the pair of the same source.
int BackupVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    char source[512], backup[512];
    BackupPairSplit(row.text.c_str(), source, backup, sizeof source);
    VarPut(s, "BackupNew.From", source);
    VarPut(s, "BackupNew.To", backup);
    NewRun(s);
    return LIST_NEXT;
}

int BackupVerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    VarPut(s, "BackupNew.From", "");
    VarPut(s, "BackupNew.To", "");
    NewRun(s);
    return LIST_DONE;
}

int BackupVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    BackupPairDelete(s, row.text.c_str());
    // The rows in Backup.List were built before the deletion, so the list has to be made anew to
    // lose this one.
    return LIST_AGAIN;
}

void DlgBackupListCommit(SessionContext* s) {
    // The form gets a pointer to this table and no count, so the empty last entry must stay.
    static const ListVerb kVerbs[] = {
        {'E', BackupVerbEdit},
        {'N', BackupVerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {'D', BackupVerbDelete},
        {},
    };
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "BACKUP", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .againWay = DLG_AGAIN_REOPEN};
    ListWalk(s, DialogAnswerOfReplies(s, "Backup", "Backup.List"), kForm);
}

void DlgBackupNewOpen(SessionContext* s) { NewRun(s); }

void DlgBackupNewCommit(SessionContext* s) {
    const char button = AsciiUpper(VarGet(s, "BackupNew.BtnPushed")[0]);
    if (button == 'F' || button == 'T') {
        const BrowseButton b = {BROWSE_FOLDER, button == 'F' ? "BackupNew.From" : "BackupNew.To"};
        // Leaves cancelEmpties unset and asks for the dialog after a cancel too, so a cancelled
        // chooser keeps the typed path and still brings BackupNew back.
        BrowseButtonRun(s, b, {nullptr, NewAgain, true});
        return;
    }
    std::string from = VarGet(s, "BackupNew.From"), to = VarGet(s, "BackupNew.To");
    char message[600];
    const char* refusal = nullptr;
    auto trim = [](std::string& t) { t = StrBlanksCut(t); };
    // The first failing check sets the refusal and the later ones are skipped. From comes before
    // To because a To of * is built from the checked and trimmed From.
    if (from.empty()) {
        refusal = "FROM path required.";
    } else if (from == "*" && to == "*") {
        refusal = "'From' path can not be same as 'To' path.";
    } else if (from != "*" && (trim(from), !PathIsDirectory(from.c_str()))) {
        snprintf(message, sizeof message, "'%s' is not a valid path", from.c_str());
        refusal = message;
    } else if (to.empty()) {
        refusal = "TO path required.";
    } else {
        // C:\src with a To of * gives C:\src\.VynBackupFiles. From cannot be * here, as that pair
        // was refused above.
        if (to == "*") to = from + "\\.VynBackupFiles";
        trim(to);
        if (to.size() > (size_t)kPathMax || from.size() > (size_t)kPathMax) {
            snprintf(message, sizeof message, "Path longer than %d characters:\n\n%s", kPathMax,
                     (to.size() > (size_t)kPathMax ? to : from).c_str());
            refusal = message;
        } else if (!PathIsDirectory(to.c_str()) && (CreateDirectoryA(to.c_str(), nullptr), !PathIsDirectory(to.c_str()))) {
            // Reached when the directory is still missing after the attempt to create it.
            // CreateDirectoryA makes only the last level of a path, so a missing parent ends here.
            snprintf(message, sizeof message, "Unable to create path:\n\n%s", to.c_str());
            refusal = message;
        }
    }
    if (refusal) {
        MsgShow(s, "", refusal);
        // The typed paths are still in BackupNew.From and BackupNew.To, so the dialog returns with
        // them for correction.
        TaskFreeTop(s);
        NewRun(s);
        return;
    }
    VarPut(s, "ZBACKUP.NEW.FROM", from.c_str());
    VarPut(s, "ZBACKUP.NEW.TO", to.c_str());
    BackupPairAdd(s, from.c_str(), to.c_str());
    OptBackupPathsWrite();
    TaskPop(s);
}
