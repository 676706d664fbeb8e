// Renaming many File List files at once: ALLLOWER, ALLUPPER, RENANYWHERE, RENEXT, RENPREFIX and
// RENSUFFIX. Each asks before it renames, renames through the file system (an existing file of the
// new name is never overwritten) and brings the rows up to date.
#include "filelist/flistrename.h"

#include <windows.h>

#include <cctype>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "filelist/dirlist.h"
#include "filelist/flistbatch.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"

static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }

// One operand word from *p: leading blanks skipped; a word opened by a quote runs to the matching
// quote (both dropped) and may hold blanks; any other runs to the next blank. Case is kept.
static std::string WordTake(const char** p, bool* quoted = nullptr) {
    const char* c = *p;
    while (*c == ' ') ++c;
    std::string w;
    bool q = *c == '"' || *c == '\'';
    if (q) {
        char close = *c++;
        while (*c && *c != close) w += *c++;
        if (*c) ++c;
    } else {
        while (*c && *c != ' ') w += *c++;
    }
    *p = c;
    if (quoted) *quoted = q;
    return w;
}

// The next shown file entry after n (from the head when n is null), or null.
static DirEntry* ShownFile(FList* fl, DirEntry* after) {
    if (!fl->dirList || !fl->showFiles) return nullptr;
    DListNode* n = after ? after->link.next : fl->dirList->files.head;
    for (; n; n = n->next)
        if (!EntryOf(n)->excluded) return EntryOf(n);
    return nullptr;
}

// Renames folder\old to folder\new; fails when a file of the new name exists.
// Renames the entry's file; false after a message naming the file and the new name.
static bool RenameOnDisk(SessionContext* s, const DirEntry* e, const std::string& newName) {
    std::string from = std::string(e->path) + e->name;
    std::string to = std::string(e->path) + newName;
    const int rc = newName.empty() || to.size() >= MAX_PATH ? -1 : FileRenameTo(from.c_str(), to.c_str());
    if (rc != 0) FileRenameFailedMsg(s, from.c_str(), to.c_str(), rc);
    return rc == 0;
}

// After renames: the name width follows the longest file name (of the shown files, or of all
// files), then the scroll bar, the rows and the focus.
static void RowsFollow(SessionContext* s, FList* fl, bool shownOnly) {
    int32_t longest = 0;
    if (fl->dirList)
        for (DListNode* n = fl->dirList->files.head; n; n = n->next)
            if ((!shownOnly || !EntryOf(n)->excluded) && EntryOf(n)->nameLen > longest) longest = EntryOf(n)->nameLen;
    if (longest != fl->longestFileName) {
        fl->longestFileName = longest;
        FListNameWidthApply(s);
    }
    FListVScrollSync(s);
    FListRowsRefresh(s, fl, 1);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    FListCaretPlace(s);
}

// The question every per-file rename asks; UI_ANSWER_YES, UI_ANSWER_NO or UI_ANSWER_CANCEL (no answer counts as Cancel).
static int AskRename(SessionContext* s, const char* format, const std::string& from, const std::string& to) {
    char text[MSG_TEXT_MAX + 1];
    snprintf(text, sizeof text, format, from.c_str(), to.c_str());
    int r = MsgAskYesNoCancel(s, text);
    return r == UI_ANSWER_YES || r == UI_ANSWER_NO ? r : UI_ANSWER_CANCEL;
}

int FListRenameAllCase(SessionContext* s, const char* mode) {
    FList* fl = FListCurrent(s);
    if (!fl) return 0;
    bool upper = strcmp(mode, "UPCASE") == 0;
    char question[80];
    snprintf(question, sizeof question, "Rename ALL files in current list to %s",
             upper ? "ALL uppercase?" : "ALL lowercase?");
    if (UiMessageBox(s, question, "VYN Message", UI_BOX_OKCANCEL | UI_BOX_QUESTION) != UI_ANSWER_OK) return 0;
    int renamed = 0;
    if (!fl->dirList) return 0;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = EntryOf(n);
        if (e->excluded) continue;
        std::string to = e->name;
        for (char& c : to) c = static_cast<char>(upper ? toupper(static_cast<unsigned char>(c)) : tolower(static_cast<unsigned char>(c)));
        if (to == e->name) continue;
        if (RenameOnDisk(s, e, to)) ++renamed;
    }
    return renamed;
}

static void AllCase(SessionContext* s, const char* mode) {
    FList* fl = FListCurrent(s);
    if (!fl || FListRenameAllCase(s, mode) == 0) return;
    if (fl->locked) MsgShow(s, "PCMDFLIST5", "File List is locked, new names are not displayed.");
    else CallPcmdExecute(s, "REFRESH");
}

void FListAllLower(SessionContext* s) { AllCase(s, "LOWCASE"); }
void FListAllUpper(SessionContext* s) { AllCase(s, "UPCASE"); }

void FListRenAnywhere(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const char* p = operand ? operand : "";
    std::string from = WordTake(&p), to = WordTake(&p);
    if (from.empty()) {
        MsgShow(s, "", "RENANYWHERE command accepts two parameters:\n\nP1 = required, ...old-name-segment...\n"
                       "P2 = optional, ...new-name-segment...");
        return;
    }
    // First pass: keep the files whose name outside its extension holds the segment.
    bool any = FListSegmentKeep(fl, from.c_str(), 0) > 0;
    if (!any) {
        CallPcmdExecute(s, "REFRESH");
        MsgShowF(s, "", "No files found with '%s' anywhere in the file name.", from.c_str());
        return;
    }
    FListCounts(fl);
    for (DirEntry* e = ShownFile(fl, nullptr); e; e = ShownFile(fl, e)) {
        std::string name = e->name;
        std::string renamed = name.substr(0, static_cast<size_t>(e->segPos)) + to +
                              name.substr(static_cast<size_t>(e->segPos) + from.size());
        if (renamed.empty() || renamed[0] == '.') {
            MsgShowF(s, "", "RENANYWHERE not allowed to rename  '%s'  to  %s", name.c_str(),
                     renamed.empty() ? "NULL" : ("'" + renamed + "'").c_str());
            continue;
        }
        int r = AskRename(s, "OK to rename file?\n\n    Old name:  '%s'\n\n    New name:  '%s'", name, renamed);
        if (r == UI_ANSWER_CANCEL) break;
        if (r == UI_ANSWER_NO) continue;
        if (!RenameOnDisk(s, e, renamed)) break;
        DirEntryNameSet(e, renamed.c_str());
    }
    RowsFollow(s, fl, true);
}

// A renamed entry: the count grows and, on the first rename with the reposition option, the
// view starts at the entry.
static void RenamedNote(FList* fl, DirEntry* e, const std::string& name, int index, int* count) {
    if (++*count == 1 && fl->reposList) {
        fl->topIndex = fl->shownDirs + index;
        if (fl->topIndex > fl->lastIndex) fl->topIndex = fl->lastIndex;
    }
    DirEntryNameSet(e, name.c_str());
}

void FListRenExt(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const char* p = operand ? operand : "";
    std::string from = WordTake(&p), to = WordTake(&p);
    if (from.find('.') != std::string::npos) {
        MsgShow(s, "", "RENEXT parameter  'old-ext'  can not contain dot(.) character.");
        return;
    }
    if (to.find('.') != std::string::npos) {
        MsgShow(s, "", "RENEXT parameter  'new-ext'  can not contain dot(.) character.");
        return;
    }
    if (from.empty() || to.empty()) {
        MsgShow(s, "", "RENEXT requires two parameters:\n\nP1 = old-ext\nP2 = new-ext");
        return;
    }
    if (FileNameElemCheck(s, from.c_str()) || FileNameElemCheck(s, to.c_str())) return;
    int count = 0, index = 0;
    bool failed = false;
    for (DirEntry* e = ShownFile(fl, nullptr); e; e = ShownFile(fl, e), ++index) {
        if (!(from == e->ext || (from == "NONE" && !e->ext[0]))) continue;
        std::string name = e->name;
        size_t dot = name.rfind('.');
        std::string renamed = dot == std::string::npos ? name : name.substr(0, dot);
        if (to != "NONE") renamed += "." + to;
        int r = AskRename(s, "OK to rename file?\n\n    Old name:  '%s'\n\n    New name:  '%s'", name, renamed);
        if (r == UI_ANSWER_CANCEL) break;
        if (r == UI_ANSWER_NO) continue;
        if (!RenameOnDisk(s, e, renamed)) {
            failed = true;
            break;
        }
        RenamedNote(fl, e, renamed, index, &count);
    }
    if (count == 0) {
        if (!failed) MsgShow(s, "PCMDFLIST215", "No files renamed.");
        return;
    }
    RowsFollow(s, fl, false);
}

// RENPREFIX (prefix 1) and RENSUFFIX (prefix 0).
static void RenEnd(SessionContext* s, const char* operand, bool prefix) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const char* p = operand ? operand : "";
    bool quoted = false;
    std::string from = WordTake(&p, &quoted), to = WordTake(&p);
    if (!quoted && (from.compare(0, 4, "NONE") == 0 || from.compare(0, 4, "none") == 0)) from.clear();
    if (from.empty() && to.empty()) {
        MsgShow(s, "", prefix ? "RENPREFIX command supports two parameters:\n\nP1 = old-prefix\n[P2 = new-prefix]"
                              : "RENSUFFIX command supports two parameters:\n\nP1 = old-suffix\n[P2 = new-suffix]");
        return;
    }
    if (FileNameElemCheck(s, from.c_str()) || FileNameElemCheck(s, to.c_str())) return;
    int count = 0, index = 0;
    bool failed = false;
    for (DirEntry* e = ShownFile(fl, nullptr); e; e = ShownFile(fl, e), ++index) {
        std::string name = e->name;
        size_t dot = name.rfind('.');
        std::string base = dot == std::string::npos ? name : name.substr(0, dot);
        std::string oldBase = base;
        if (!from.empty()) {
            if (base.size() < from.size()) continue;
            if (prefix ? base.compare(0, from.size(), from) != 0
                       : base.compare(base.size() - from.size(), from.size(), from) != 0)
                continue;
            base = prefix ? base.substr(from.size()) : base.substr(0, base.size() - from.size());
        }
        base = prefix ? to + base : base + to;
        std::string renamed = dot == std::string::npos ? base : base + name.substr(dot);
        int r = AskRename(s, "OK to rename file?\n\nOld name:  %s\n\nNew name:  %s", name, renamed);
        if (r == UI_ANSWER_CANCEL) break;
        if (r == UI_ANSWER_NO) continue;
        if (!RenameOnDisk(s, e, renamed)) {
            failed = true;
            break;
        }
        RenamedNote(fl, e, renamed, index, &count);
    }
    if (count == 0) {
        if (!failed) MsgShow(s, prefix ? "PCMDFLIST150" : "PCMDFLIST175", "No files renamed.");
        return;
    }
    RowsFollow(s, fl, true);
}

void FListRenPrefix(SessionContext* s, const char* operand) { RenEnd(s, operand, true); }
void FListRenSuffix(SessionContext* s, const char* operand) { RenEnd(s, operand, false); }
