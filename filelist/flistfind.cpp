// File List FIND and SEARCH over the shown files, one quiet background edit at a time.
#include "filelist/flistfind.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/load.h"
#include "editcmd/find.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"

namespace {

const int FIND_STRINGS = 4;
const int FIND_STRING_MAX = 255;  // longest search string
const int LEVELS_MAX = 31;        // result levels a File List can hold (lockedAt has 32 slots)

DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }

// The text without its leading and trailing blanks.
std::string Trimmed(const char* text) {
    std::string t = text ? text : "";
    size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

}  // namespace

int FListFileFind(SessionContext* s, const char* path, const char* text) {
    s->quietLoad = 1;
    s->noDsnUpdate = 1;
    EditRecord* e = EditStart(s, path, 'B');
    int result = -1;
    if (e) {
        if (FileLoadAll(e) >= 0) {
            std::string operands = std::string(text) + " quiet";
            if (FindExecute(e, operands.c_str()) == 0) result = e->hitCount > 0 ? e->hitCount : 0;
        }
        EditEnd(e, EDIT_END_PROMPT);
    }
    s->noDsnUpdate = 0;
    s->quietLoad = 0;
    return result;
}

int FListFind(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl || FListPcmdGuard(s, fl, "FIND")) return 0;
    std::string strings[FIND_STRINGS];
    std::string op = Trimmed(operand);
    const int fromVars = op.empty();
    if (!fromVars) {
        strings[0] = op;
    } else {
        for (int i = 0; i < FIND_STRINGS; i++) {
            char name[32];
            snprintf(name, sizeof name, "ZFLIST.FIND.%d", i + 1);
            strings[i] = VarGet(s, name);
            VarPut(s, name, "");
        }
    }
    if (strings[0].empty()) {
        MsgShow(s, "", "FIND requires at least one parameter:\n\nP1 = ...string...");
        return 0;
    }
    for (std::string& str : strings) {
        if (static_cast<int>(str.size()) > FIND_STRING_MAX) {
            MsgShowF(s, "", "FIND string longer than %d characters:\n\n%.60s...", FIND_STRING_MAX, str.c_str());
            return 0;
        }
    }
    if (fl->level >= LEVELS_MAX) {
        MsgShowF(s, "", "File List holds %d FIND and CHANGE results: use END to take one back first.", LEVELS_MAX);
        return 0;
    }

    // A new result level; the shown directories leave it, every hit count starts again.
    fl->level++;
    fl->lockedAt[fl->level] = fl->locked;
    fl->levelText[0] = 0;
    UiFocus(s, nullptr, UI_FOCUS_MAIN);
    if (fl->dirList) {
        for (DListNode* n = fl->dirList->dirs.head; n; n = n->next) {
            DirEntry* d = EntryOf(n);
            if (!d->excluded) d->excluded = 1, d->level = fl->level;
        }
        for (DListNode* n = fl->dirList->files.head; n; n = n->next) EntryOf(n)->hits = 0;
    }
    FListCounts(fl);

    VarPut(s, "ZSUPPRESSIANDX", "TRUE");
    MsgLogOpen(s, "File List FIND");
    ProgressShow(s, "File List FIND");
    int found = 0, failed = 0, cancelled = 0;
    for (DListNode* n = fl->dirList && fl->showFiles ? fl->dirList->files.head : nullptr; n; n = n->next) {
        DirEntry* e = EntryOf(n);
        if (e->excluded) continue;
        char text[600];
        snprintf(text, sizeof text, "Files found %d.  Press ESC to cancel FIND.  %s", found, e->name);
        ProgressText(s, text);
        char path[2 * 256 + 1];
        snprintf(path, sizeof path, "%s%s", e->path ? e->path : "", e->name);
        int r = 0;
        for (int i = 0; i < FIND_STRINGS && r == 0; i++) {
            if (strings[i].empty()) continue;
            VarPut(s, "ZFIND.SAVE", "TRUE");
            r = FListFileFind(s, path, strings[i].c_str());
        }
        if (r < 0) {
            MsgShow(s, "", "File List FIND terminated due to error, correct error and try again.");
            failed = 1;
            break;
        }
        if (r > 0) {
            e->hits = r;
            e->action = DIRACT_FIND;
            found++;
        } else {
            e->excluded = 1;
            e->level = fl->level;
        }
        if (UiMainEscapeTaken(s)) {
            MsgShow(s, "", "File List FIND cancelled via ESC key");
            cancelled = 1;
            break;
        }
    }
    VarPut(s, "ZSUPPRESSIANDX", "FALSE");
    ProgressHide(s);
    MsgLogClose(s);

    if (found == 0) {
        if (!cancelled && !failed) {
            std::string text = "Target string not found in any files:\n\n" + strings[0];
            for (int i = 1; i < FIND_STRINGS; i++)
                if (!strings[i].empty()) text += "\n" + strings[i];
            MsgShow(s, "PCMDFLIST33", text.c_str());
        }
        // The new level goes again: the list looks as before.
        FListClose(s);
    } else {
        std::string result = "FIND";
        for (const std::string& str : strings)
            if (!str.empty()) result += "  " + str;
        snprintf(fl->levelText, sizeof fl->levelText, "%s", result.c_str());
        FListCounts(fl);
        int longest = 0;
        for (DListNode* n = fl->dirList->files.head; n; n = n->next)
            if (!EntryOf(n)->excluded && EntryOf(n)->nameLen > longest) longest = EntryOf(n)->nameLen;
        if (longest != fl->nameWidth) {
            fl->nameWidth = longest;
            FListNameWidthApply(s);
        }
        fl->locked = 1;
        fl->topIndex = 0;
        FListVScrollSync(s);
        FListRowsRefresh(s, fl, 1);
        FListStatusLine(s, fl);
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        if (fromVars) fl->level = 0;
    }
    MsgLogOffer(s, failed ? 0 : 1);
    return failed ? -1 : found;
}
