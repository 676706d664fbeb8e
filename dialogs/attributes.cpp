// The Attributes dialog: file attributes set on the files of a File List and its attribute filter.
#include "dialogs/attributes.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"

namespace {

// Each check box with the attribute bit it stands for and the filter setting it drives.
const struct {
    const char* box;
    DWORD bit;
    const char* filter;
} kAttrs[] = {
    {"Attributes.Attr.Archive", FILE_ATTRIBUTE_ARCHIVE, "ZFLIST.OPTION.ATTR.ARCHIVE"},
    {"Attributes.Attr.ReadOnly", FILE_ATTRIBUTE_READONLY, "ZFLIST.OPTION.ATTR.READONLY"},
    {"Attributes.Attr.System", FILE_ATTRIBUTE_SYSTEM, "ZFLIST.OPTION.ATTR.SYSTEM"},
    {"Attributes.Attr.Hidden", FILE_ATTRIBUTE_HIDDEN, "ZFLIST.OPTION.ATTR.HIDDEN"},
};

int Checked(SessionContext* s, const char* box) { return strcmp(VarGet(s, box), "TRUE") == 0; }

void Reopen(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG ATTRIBUTES");
}

}  // namespace

uint32_t AttributesChecked(SessionContext* s) {
    uint32_t bits = 0;
    for (const auto& a : kAttrs)
        if (Checked(s, a.box)) bits |= a.bit;
    return bits;
}

void AttributesFilterSet(SessionContext* s, uint32_t bits) {
    for (const auto& a : kAttrs) VarPut(s, a.filter, (bits & a.bit) ? "MustBeOn" : "Ignore");
}

void DlgAttributesOpen(SessionContext* s) {
    DialogOpen(s, "Attributes", DlgAttributesCommit);
}

void DlgAttributesCommit(SessionContext* s) {
    // The File List is the task the dialog was opened over: the one directly below the dialog's.
    DListNode* below = s->taskList.head ? s->taskList.head->next : nullptr;
    TaskNode* t = reinterpret_cast<TaskNode*>(below);
    FList* fl = t && t->kind == TASK_FLIST ? t->flist : nullptr;
    if (!fl) {
        TaskPop(s);
        return;
    }
    const DWORD bits = AttributesChecked(s);
    if (!bits) {
        MsgShow(s, "", "Must check at least one attribute.");
        Reopen(s);
        return;
    }
    int changed = 0, failed = 0;
    for (DListNode* n = fl->dirList ? fl->dirList->files.head : nullptr; n; n = n->next) {
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        if (e->excluded) continue;
        // Both parts are at most 255 characters: the full name always fits.
        char path[2 * 256 + 1];
        snprintf(path, sizeof path, "%s%s", e->path ? e->path : "", e->name ? e->name : "");
        if (SetFileAttributesA(path, bits)) {
            changed++;
        } else {
            MsgShowF(s, "", "Error setting file attributes for:\n\n%s", path);
            failed = 1;
        }
    }
    if (changed) {
        AttributesFilterSet(s, bits);
        fl->refreshNeeded = 1;
    }
    if (failed) Reopen(s);
    else TaskPop(s);
}
