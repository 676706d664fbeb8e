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
#include "dialogs/listwalk.h"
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

// The File List the dialog was opened over: the task directly below the dialog's.
FList* FListBeneath(SessionContext* s) {
    DListNode* below = s->taskList.head ? s->taskList.head->next : nullptr;
    TaskNode* t = reinterpret_cast<TaskNode*>(below);
    return t && t->kind == TASK_FLIST ? t->flist : nullptr;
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

const AttributesForm kAttributesShared = {&kDialectShared, FListBeneath, "", DLG_AGAIN_POSTED, 1};

void DlgAttributesCommit(SessionContext* s) { AttributesAnswer(s, kAttributesShared); }

void AttributesAnswer(SessionContext* s, const AttributesForm& f) {
    FList* fl = f.flist(s);
    if (!fl) {
        DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, "ATTRIBUTES");
        return;
    }
    const DWORD bits = AttributesChecked(s);
    if (!bits) {
        f.dialect->say(s, f.noneId, "Must check at least one attribute.");
        DialogShowAgain(s, *f.dialect, f.noneWay, "ATTRIBUTES");
        return;
    }
    int changed = !f.filesSet, failed = 0;
    for (DListNode* n = f.filesSet && fl->dirList ? fl->dirList->files.head : nullptr; n; n = n->next) {
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        if (e->excluded) continue;
        // Both parts are at most 255 characters: the full name always fits.
        char path[2 * 256 + 1];
        snprintf(path, sizeof path, "%s%s", e->path ? e->path : "", e->name ? e->name : "");
        if (SetFileAttributesA(path, bits)) {
            changed++;
        } else {
            DialectSayF(*f.dialect, s, "", "Error setting file attributes for:\n\n%s", path);
            failed = 1;
        }
    }
    if (changed) {
        AttributesFilterSet(s, bits);
        fl->refreshNeeded = 1;
    }
    DialogShowAgain(s, *f.dialect, failed ? DLG_AGAIN_POSTED : DLG_AGAIN_BACK, "ATTRIBUTES");
}
