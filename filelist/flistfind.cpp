// Multi-file FIND, SEARCH, CHANGE and EXCLUDE, and SETEOR, over the shown files of a File List.
#include "filelist/flistfind.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/boundseor.h"
#include "edit/editrec.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/undo.h"
#include "editcmd/change.h"
#include "editcmd/find.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/flisttask.h"
#include "filelist/readahead.h"

namespace {

DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }

// The deepest result level: FList::lockedAt has one slot per level.
const int kLevelMax = 31;
// FIND strings, result texts and the operand a run is given hold at most this many characters.
const int kTextMax = 255;

int Shown(const FList* fl, const DirEntry* e) { return fl->showFiles && !e->excluded; }

void FullPath(const DirEntry* e, char* out, size_t size) { snprintf(out, size, "%s%s", e->path, e->name); }

// A background edit of the file: the two quiet-open flags are set around EditStart and cleared
// by QuietEnd once the edit has ended.
EditRecord* QuietStart(SessionContext* s, const char* path, char mode) {
    s->quietLoad = 1;
    s->noDsnUpdate = 1;
    return EditStart(s, path, mode);
}

// Ends the background edit (a save it needs is made without the "File saved" message); 0 when
// it ended, -1 when it had to be dropped because its save failed (the save said why).
int QuietEnd(SessionContext* s, EditRecord* e) {
    int rc = 0;
    if (e) {
        e->quietSave = 1;
        if (!EditEnd(e, EDIT_END_SAVE)) {
            // Not saved: what is on disk stays as it was, and the edit must not outlive the run.
            rc = -1;
            e->modified = 0;
            e->encryptOnEnd = 0;
            const int ended = EditEnd(e, EDIT_END_SAVE);
            assert(ended);
            (void)ended;
        }
    }
    s->quietLoad = 0;
    s->noDsnUpdate = 0;
    return rc;
}

// A file that is gone since the list was read is not made anew by an Edit-mode open.
int GoneReport(SessionContext* s, const char* path) {
    if (FileExists(path) && !PathIsDirectory(path)) return 0;
    MsgShowF(s, "", "File not found:\n\n%s", path);
    return 1;
}

// Frame of a run: macros suppressed, the message log and the progress window open.
void RunBegin(SessionContext* s, const char* logName, const char* progress) {
    VarPut(s, "ZSUPPRESSIANDX", "TRUE");
    FileProfRunBegin();
    MsgLogOpen(s, logName);
    ProgressShow(s, progress);
}

void RunEnd(SessionContext* s) {
    FileProfRunEnd();
    VarPut(s, "ZSUPPRESSIANDX", "FALSE");
    ProgressHide(s);
    MsgLogClose(s);
}

// A new result level; 0 (after a message) when the File List holds the deepest level already.
int LevelRaise(SessionContext* s, FList* fl, const char* word) {
    if (fl->level >= kLevelMax) {
        MsgShowF(s, "", "File List %s not run: the list already holds %d result levels.\n\nEND takes the last one back.",
                 word, kLevelMax);
        return 0;
    }
    fl->level++;
    fl->lockedAt[fl->level] = fl->locked;
    fl->levelText[0] = 0;
    UiFocus(s, nullptr, UI_FOCUS_MAIN);
    // The shown directories leave with the level; every file starts without hits.
    for (DListNode* n = fl->dirList->dirs.head; n; n = n->next)
        if (!EntryOf(n)->excluded) EntryOf(n)->excluded = 1, EntryOf(n)->level = fl->level;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) EntryOf(n)->hits = 0;
    FListCounts(fl);
    return 1;
}

// After a cancelled or failed run the files not reached (and the one the run failed on) are not
// part of the result either.
void UnvisitedDrop(FList* fl, DListNode* from) {
    for (DListNode* n = from; n; n = n->next)
        if (Shown(fl, EntryOf(n))) EntryOf(n)->excluded = 1, EntryOf(n)->level = fl->level;
}

// The list shows a new result: counts, the top, scroll bar, rows and status line, focus to the
// command field.
void ResultShow(SessionContext* s, FList* fl) {
    FListCounts(fl);
    fl->topIndex = 0;
    FListVScrollSync(s);
    FListRowsRefresh(s, fl, 1);
    FListStatusLine(s, fl);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

// The operand without leading and trailing blanks into out; -1 (after a message) when it is
// longer than a run takes.
int OperandOf(SessionContext* s, const char* operand, const char* word, char (&out)[kTextMax + 1]) {
    const char* op = operand ? operand : "";
    while (*op == ' ') ++op;
    size_t n = strlen(op);
    while (n > 0 && op[n - 1] == ' ') --n;
    if (n > static_cast<size_t>(kTextMax)) {
        MsgShowF(s, "", "File List %s: the operand is longer than %d characters:\n\n%.60s...", word, kTextMax, op);
        return -1;
    }
    StrCopyFieldN(out, sizeof out, op, n);
    return 0;
}

void Cancelled(SessionContext* s, const char* word, const char* msgId) {
    MsgShowF(s, msgId, "File List %s cancelled via ESC key", word);
}

}  // namespace

int FListFileFind(SessionContext* s, const char* path, const char* text) {
    char operands[2 * kTextMax + 16];
    snprintf(operands, sizeof operands, "%s quiet", text ? text : "");
    EditRecord* e = QuietStart(s, path, 'B');
    if (!e) {
        QuietEnd(s, nullptr);
        return -1;
    }
    int rc = -1;
    if (FileLoadAll(e) != -1 && FindExecute(e, operands, 1) == 0) rc = e->hitLines >= 1 ? e->hitCount : 0;
    QuietEnd(s, e);
    return rc;
}

int FListFileChange(SessionContext* s, const char* path, const char* text) {
    if (GoneReport(s, path)) return -1;
    char operands[2 * kTextMax + 16];
    snprintf(operands, sizeof operands, "%s all quiet", text ? text : "");
    EditRecord* e = QuietStart(s, path, 'E');
    if (!e) {
        QuietEnd(s, nullptr);
        return -1;
    }
    int rc = 0;
    if (e->mode == 'E') {
        // A change that would pass the allocator's limit is taken back whole: the file stays as it is.
        UndoCommandBegin(e);
        if (FileLoadAll(e) == -1 || ChangeExecute(e, operands, 1) != 0) rc = -1;
        else rc = e->hitLines >= 1 ? e->hitCount : 0;
        if (UndoCommandEnd(e, "CHANGE")) {
            e->modified = 0;
            rc = -1;
        }
    }
    if (QuietEnd(s, e) != 0) rc = -1;
    return rc;
}

int FListFind(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dirList || FListPcmdGuard(s, fl, "FIND")) return 0;
    char op[kTextMax + 1];
    if (OperandOf(s, operand, "FIND", op) != 0) return 0;
    char strs[4][kTextMax + 1] = {};
    int fromVars = 0;
    if (op[0]) {
        StrCopyField(strs[0], op);
    } else {
        static const char* const kVars[4] = {"ZFLIST.FIND.1", "ZFLIST.FIND.2", "ZFLIST.FIND.3", "ZFLIST.FIND.4"};
        for (int i = 0; i < 4; ++i) {
            if (strlen(VarGet(s, kVars[i])) > static_cast<size_t>(kTextMax)) {
                MsgShowF(s, "", "File List FIND: string %d is longer than %d characters.", i + 1, kTextMax);
                return 0;
            }
            StrCopyField(strs[i], VarGet(s, kVars[i]));
            VarPut(s, kVars[i], "");
        }
        fromVars = 1;
    }
    if (!strs[0][0]) {
        MsgShow(s, "", "FIND requires at least one parameter:\n\nP1 = ...string...");
        return 0;
    }
    if (!LevelRaise(s, fl, "FIND")) return 0;

    RunBegin(s, "File List FIND", "File List FIND");
    // Helper threads open and read the files ahead of the search, in the list's order; the search
    // takes each file's bytes as it comes to it.
    std::vector<std::string> paths;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        if (!Shown(fl, EntryOf(n))) continue;
        char path[2 * VYN_PATH_MAX + 2];
        FullPath(EntryOf(n), path, sizeof path);
        paths.push_back(path);
    }
    std::vector<const char*> names;
    for (const std::string& p : paths) names.push_back(p.c_str());
    ReadAhead* ahead = ReadAheadStart(names.data(), static_cast<int>(names.size()), ReadAheadThreads());
    int index = 0;
    int found = 0, failed = 0, cancelled = 0;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = EntryOf(n);
        if (!Shown(fl, e)) continue;
        char path[2 * VYN_PATH_MAX + 2], text[2 * VYN_PATH_MAX + 64];
        snprintf(text, sizeof text, "Files found %d.  Press ESC to cancel FIND.  %s", found, e->name);
        ProgressText(s, text);
        FullPath(e, path, sizeof path);
        uint32_t size = 0;
        const uint8_t* bytes = ReadAheadTake(ahead, index++, &size);
        int r = 0;
        for (int i = 0; i < 4 && r == 0; ++i) {
            if (!strs[i][0]) continue;
            LoadPrereadOffer(path, bytes, size);
            r = FListFileFind(s, path, strs[i]);
        }
        LoadPrereadOffer(nullptr, nullptr, 0);
        if (r < 0) {
            failed = 1;
            UnvisitedDrop(fl, n);
            break;
        }
        if (r > 0) {
            e->hits = r;
            e->action = DIRACT_FIND;
            ++found;
        } else {
            e->excluded = 1;
            e->level = fl->level;
        }
        if (UiMainEscapeTaken(s)) {
            cancelled = 1;
            UnvisitedDrop(fl, n->next);
            break;
        }
    }
    ReadAheadEnd(ahead);
    // Said while the log is open: they are in the log with what the engine said.
    if (cancelled) Cancelled(s, "FIND", "");
    if (failed) MsgShow(s, "", "File List FIND terminated due to error, correct error and try again.");
    RunEnd(s);

    if (found == 0) {
        if (!cancelled && !failed) {
            char text[MSG_TEXT_MAX + 1];
            int n = snprintf(text, sizeof text, "Target string not found in any files:\n\n%s", strs[0]);
            for (int i = 1; i < 4; ++i)
                if (strs[i][0] && n > 0 && n < static_cast<int>(sizeof text))
                    n += snprintf(text + n, sizeof text - static_cast<size_t>(n), "\n%s", strs[i]);
            MsgShow(s, "PCMDFLIST33", text);
        }
        FListClose(s);
    } else {
        char text[4 * (kTextMax + 2) + 8];
        int n = snprintf(text, sizeof text, "FIND  %s", strs[0]);
        for (int i = 1; i < 4; ++i)
            if (strs[i][0]) n += snprintf(text + n, sizeof text - static_cast<size_t>(n), "  %s", strs[i]);
        StrCopyField(fl->levelText, text);
        FListCounts(fl);
        const int width = fl->nameWidth;
        FListNameWidthFit(s);
        fl->nameWidth = fl->longestFileName;
        if (fl->nameWidth != width) FListNameWidthApply(s);
        fl->locked = 1;
        ResultShow(s, fl);
        // Strings handed over by the Multopen dialog make a list that the first END closes.
        if (fromVars) fl->level = 0;
    }
    MsgLogOffer(s, !failed);
    return failed ? -1 : found;
}

int FListChange(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dirList || FListPcmdGuard(s, fl, "CHANGE")) return 0;
    char op[kTextMax + 1];
    if (OperandOf(s, operand, "CHANGE", op) != 0) return 0;
    int selectedMode = 0;
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next) selectedMode |= EntryOf(n)->selected;
    if (!op[0]) {
        MsgShow(s, "", "CHANGE requires at least two parameters:\n\nP1 = ...find-string...\nP2 = ...replace-string...");
        return 0;
    }
    if (MsgAskYesNo(s, selectedMode ? "FileList: change ALL occurences in selected files only?"
                                     : "FileList: change ALL occurences in ALL files?") != UI_ANSWER_YES)
        return 0;
    if (!LevelRaise(s, fl, "CHANGE")) return 0;

    char promptOnExit[16], undo[16];
    StrCopyField(promptOnExit, VarGet(s, "ZEDIT.PROMPTONEXIT"));
    StrCopyField(undo, VarGet(s, "ZEDIT.UNDO"));
    VarPut(s, "ZEDIT.PROMPTONEXIT", "FALSE");
    VarPut(s, "ZEDIT.UNDO", "FALSE");
    RunBegin(s, "File List CHANGE", "File List Change");
    int changed = 0, failed = 0, cancelled = 0;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = EntryOf(n);
        if ((selectedMode && !e->selected) || !Shown(fl, e) || e->hits != 0) continue;
        char path[2 * VYN_PATH_MAX + 2];
        FullPath(e, path, sizeof path);
        ProgressText(s, path);
        const int r = FListFileChange(s, path, op);
        if (r < 0) {
            failed = 1;
            if (!selectedMode) UnvisitedDrop(fl, n);
            break;
        }
        if (r == 0) {
            e->excluded = 1;
            e->level = fl->level;
        } else {
            ++changed;
            e->hits = r;
            e->action = DIRACT_CHANGE;
        }
        if (UiMainEscapeTaken(s)) {
            cancelled = 1;
            if (!selectedMode) UnvisitedDrop(fl, n->next);
            break;
        }
    }
    if (selectedMode) FListSelectClear(fl);
    if (cancelled) Cancelled(s, "CHANGE", "PCMDFLIST25");
    RunEnd(s);
    VarPut(s, "ZEDIT.PROMPTONEXIT", promptOnExit);
    VarPut(s, "ZEDIT.UNDO", undo);

    if (changed == 0) {
        if (!cancelled && !failed) MsgShowF(s, "PCMDFLIST30", "Target string not found in any files:\n\n%s", op);
        FListClose(s);
    } else {
        snprintf(fl->levelText, sizeof fl->levelText, "CHANGE  %s", op);
        fl->locked = 1;
        ResultShow(s, fl);
        // Selected files: the whole list again, the changed files marked with their counts.
        if (selectedMode) FListClose(s);
    }
    MsgLogOffer(s, !failed);
    return changed;
}

void FListExclude(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dirList || FListPcmdGuard(s, fl, "EXCLUDE")) return;
    char op[kTextMax + 1];
    if (OperandOf(s, operand, "EXCLUDE", op) != 0) return;
    if (!op[0]) {
        MsgShow(s, "", "EXCLUDE requires at least one parameter:\n\nP1 = ...string...");
        return;
    }
    fl->levelText[0] = 0;
    UiFocus(s, nullptr, UI_FOCUS_MAIN);
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) EntryOf(n)->hits = 0;

    RunBegin(s, "File List EXCLUDE", "File List EXCLUDE");
    int excluded = 0, failed = 0, cancelled = 0;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = EntryOf(n);
        if (!Shown(fl, e)) continue;
        char path[2 * VYN_PATH_MAX + 2];
        FullPath(e, path, sizeof path);
        ProgressText(s, path);
        const int r = FListFileFind(s, path, op);
        if (r < 0) {
            failed = 1;
            break;
        }
        if (r > 0) {
            e->excluded = 1;
            ++excluded;
        }
        if (UiMainEscapeTaken(s)) {
            cancelled = 1;
            break;
        }
    }
    if (cancelled) Cancelled(s, "EXCLUDE", "");
    if (failed) MsgShow(s, "", "File List EXCLUDE terminated due to error, correct error and try again.");
    RunEnd(s);
    if (excluded == 0) {
        if (!cancelled && !failed) MsgShowF(s, "PCMDFLIST31", "Target string not found in any files:\n\n%s", op);
    } else {
        snprintf(fl->levelText, sizeof fl->levelText, "EXCLUDE  %s", op);
        ResultShow(s, fl);
    }
    MsgLogOffer(s, !failed);
}

// The terminator of a SETEOR operand given to one file opened quietly, and saved: 1 when the file
// changed, 0 when it had that terminator already, -1 when it could not be opened, set or saved.
static int SetEorQuiet(SessionContext* s, const char* path, const char* operand) {
    // A file gone since the list was read is left alone, not made anew.
    if (!FileExists(path) || PathIsDirectory(path)) return -1;
    EditRecord* edit = QuietStart(s, path, 'E');
    int ok = edit && edit->mode == 'E' && FileLoadAll(edit) != -1;
    int changed = 0;
    if (ok) {
        edit->modified = 0;
        ok = EditSetEorCmd(edit, operand) == 0;
        changed = ok && edit->modified;
    }
    if (edit && !changed) edit->modified = 0;
    if (QuietEnd(s, edit) != 0) ok = 0;
    return ok ? changed : -1;
}

// The batch of quiet edits: no I and X steps of the profile, the profiles read once.
static void QuietRunBegin(SessionContext* s) {
    VarPut(s, "ZSUPPRESSIANDX", "TRUE");
    FileProfRunBegin();
}

static void QuietRunEnd(SessionContext* s) {
    FileProfRunEnd();
    VarPut(s, "ZSUPPRESSIANDX", "FALSE");
}

void FListSetEor(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dirList) return;
    // An operand of the wrong form is said once, not for every file.
    const char* terminator = nullptr;
    int mixOk = 0;
    if (EditSetEorOperands(s, operand, &terminator, &mixOk) != 0) return;
    if (MsgAskYesNo(s, "OK to change 'EndOfRecord' type for ALL files in this File List?") != UI_ANSWER_YES) return;
    UiFocus(s, nullptr, UI_FOCUS_MAIN);
    QuietRunBegin(s);
    int changed = 0, progress = 0;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = EntryOf(n);
        if (!Shown(fl, e)) continue;
        char path[2 * VYN_PATH_MAX + 2];
        FullPath(e, path, sizeof path);
        // Changed: the terminator was set and differs from the one the file had (a file that has
        // it already is left as it is and not counted).
        if (SetEorQuiet(s, path, operand) == 1) {
            ++changed;
            e->action = DIRACT_SETEOR;
            if (!progress) progress = 1, ProgressShow(s, "File List SETEOR");
            ProgressText(s, path);
        }
        if (UiMainEscapeTaken(s)) {
            MsgShow(s, "PCMDFLIST260", "File List SETEOR cancelled via ESC key");
            break;
        }
    }
    QuietRunEnd(s);
    if (progress) ProgressHide(s);
    if (changed == 0) {
        MsgShow(s, "PCMDFLIST265", "No files in this list qualified for change by SETEOR.");
        return;
    }
    MsgShow(s, "PCMDFLIST270", "Files changed by SETEOR are indicated by 'SetEOR' in 'Action' field.");
    fl->topIndex = 0;
    FListVScrollSync(s);
    FListScrollSync(s);
    FListRowsRefresh(s, fl, 1);
}
