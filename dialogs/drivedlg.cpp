// The drive list dialog (the drives with their sizes; a File List on the chosen one) and the
// network drive dialogs (the network path used in place of an absent drive letter).
#include "dialogs/drivedlg.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

static const int FS_WIDTH_MIN = 4;  // narrowest file system column
static const char kNotMapped[] = "not mapped";

void DriveSizesText(uint64_t totalBytes, uint64_t freeBytes, char* out, unsigned size) {
    uint64_t total = totalBytes / 1024, free = freeBytes / 1024;
    char unit = 'K';
    if (total > 9999) {
        total /= 1024;
        free /= 1024;
        unit = 'M';
        if (total >= 9999) {
            total /= 1024;
            free /= 1024;
            unit = 'G';
        }
    }
    uint64_t allocated = total >= free ? total - free : 0;
    snprintf(out, size, "%5" PRIu64 "%c  %5" PRIu64 "%c  %5" PRIu64 "%c", total, unit, allocated, unit, free, unit);
}

void DriveListFree(SessionContext* s) {
    while (s->driveList.head) {
        SListNode* n = s->driveList.head;
        SListRemove(&s->driveList, n);
        MemFree(n);
    }
    s->driveListStale = 1;
}

static void DriveListRead(SessionContext* s, int withSizes) {
    DriveListFree(s);
    s->driveListStale = 0;
    for (char letter = 'C'; letter <= 'Z'; letter++) {
        char root[4] = {letter, ':', '\\', '\0'};
        DriveInfo d = {};
        if (UiDriveVolume(root, d.fileSystemName, sizeof d.fileSystemName, d.volumeName, sizeof d.volumeName) != 0)
            continue;
        memcpy(d.root, root, sizeof root);
        if (withSizes) UiDriveSpace(root, &d.totalBytes, &d.freeBytes);
        DriveInfo* kept = MemNew<DriveInfo>();
        if (!kept) break;
        *kept = d;
        kept->link.next = nullptr;
        SListAppend(&s->driveList, &kept->link);
    }
}

void DriveListRowsFill(SessionContext* s) {
    VarPut(s, "ZFLIST.SHOW", "Dir+File");
    int withSizes = UiDriveSpaceBind();
    if (!withSizes) MsgShow(s, "", "Use Windows Explorer for drive allocation information.");
    if (s->driveListStale) DriveListRead(s, withSizes);

    VarPut(s, "DriveList.Header", withSizes ? "Drv  Total   Alloc    Free  Type" : "Drv  Type");
    VarPut(s, "DriveList.List.1", "A:   (Use Windows Explorer for info on this drive.)");
    VarPut(s, "DriveList.List.2", "B:   (Use Windows Explorer for info on this drive.)");
    size_t fsWidth = FS_WIDTH_MIN;
    for (SListNode* n = s->driveList.head; n; n = n->next) {
        size_t w = strlen(reinterpret_cast<DriveInfo*>(n)->fileSystemName);
        if (w > fsWidth) fsWidth = w;
    }
    int rows = 2;
    for (SListNode* n = s->driveList.head; n; n = n->next) {
        DriveInfo* d = reinterpret_cast<DriveInfo*>(n);
        char sizes[64], row[400], var[40];
        if (withSizes) {
            sizes[0] = sizes[1] = ' ';
            DriveSizesText(d->totalBytes, d->freeBytes, sizes + 2, sizeof sizes - 2);
        } else {
            snprintf(sizes, sizeof sizes, "drive allocation information not available");
        }
        int n2 = snprintf(row, sizeof row, "%c:%s  %-*s", d->root[0], sizes, (int)fsWidth, d->fileSystemName);
        if (d->volumeName[0] && n2 > 0 && (size_t)n2 < sizeof row)
            snprintf(row + n2, sizeof row - n2, "  %s", d->volumeName);
        snprintf(var, sizeof var, "DriveList.List.%d", ++rows);
        VarPut(s, var, row);
    }
    VarPutInt(s, "DriveList.List.0", rows);
    VarPut(s, "DriveList.Popup.Reply", "");
}

void DlgDriveListOpen(SessionContext* s) {
    DriveListRowsFill(s);
    DialogOpenWith(s, "DRIVELIST", DlgDriveListAnswer);
}

int DlgDriveListAnswer(SessionContext* s, const char* name, int result) {
    if (result == DLGRUN_OK) {
        DlgDriveListCommit(s);
    } else if (result == DLGRUN_CANCEL || (result == DLGRUN_FAILED && DialogTaskOnTop(s, name))) {
        s->driveListStale = 1;
        TaskPop(s);
    }
    return 0;
}

void DlgDriveListCommit(SessionContext* s) {
    VarPut(s, "ZFLIST.RECURS", "FALSE");
    if (VarGetInt(s, "DriveList.List.Reply.0") <= 0) {
        MsgShow(s, "", "You must select a drive before clicking on OPEN or pressing ENTER.");
        TaskFreeTop(s);
        UiCommandPost(s, "DIALOG DRIVELIST");
        return;
    }
    char path[4] = {AsciiUpper(VarGet(s, "DriveList.List.Reply.1")[0]), ':', '\\', '\0'};
    VarPut(s, "ZLAST.COD.PATH", path);
    VarPut(s, "ZFLIST.PATH", path);
    VarPut(s, "ZLAST.COD.NAME", "*.*");
    VarPut(s, "ZFLIST.TYPE", "*.*");
    VarPushValue(s, "ZFLIST.PATH", path);
    VarPushValue(s, "ZFLIST.TYPE", "*.*");
    TaskFreeTop(s);
    CallPcmdExecute(s, "FILELIST NEW");
}

// ---------------------------------------------------------------------------------------------
// Network drives.

void DriveToURLRowsFill(SessionContext* s) {
    int rows = 0;
    for (char letter = 'D'; letter <= 'Z'; letter++) {
        char root[4] = {letter, ':', '\\', '\0'}, fs[128], vol[128];
        if (UiDriveVolume(root, fs, sizeof fs, vol, sizeof vol) == 0) continue;
        char name[32], var[40], row[400];
        snprintf(name, sizeof name, "ZMAPNETWORKDRIVE.%c", letter);
        const char* url = VarGet(s, name);
        snprintf(row, sizeof row, "%c:  %s", letter, *url ? url : kNotMapped);
        snprintf(var, sizeof var, "DriveToURL.List.%d", ++rows);
        VarPut(s, var, row);
    }
    VarPutInt(s, "DriveToURL.List.0", rows);
    VarPut(s, "DriveToURL.Popup.Reply", "");
    VarPut(s, "DriveToURL.BtnPushed", "");
}

void DlgDriveToURLOpen(SessionContext* s) {
    DriveToURLRowsFill(s);
    DialogOpen(s, "DRIVETOURL", DlgDriveToURLCommit);
}

static void DriveToURLAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG DriveToURL");
}

void DlgDriveToURLCommit(SessionContext* s) {
    const char* reply = VarGet(s, "DriveToURL.Popup.Reply");
    if (!*reply) reply = VarGet(s, "DriveToURL.BtnPushed");
    char op = AsciiUpper(reply[0]);
    if (op != 'E' && op != 'O') return DriveToURLAgain(s);
    if (VarGetInt(s, "DriveToURL.List.Reply.0") != 1) {
        MsgShow(s, "", "Select one entry, then apply action.");
        return DriveToURLAgain(s);
    }
    const char* row = VarGet(s, "DriveToURL.List.Reply.1");
    char letter = AsciiUpper(row[0]);
    if (letter < 'D' || letter > 'Z') return;
    char drive[3] = {letter, ':', '\0'};
    const char* url = strlen(row) > 3 ? row + 3 : "";
    while (*url == ' ') url++;
    VarPut(s, "DriveToURL2.Drive", drive);
    VarPut(s, "DriveToURL2.URL", url);
    UiCommandPost(s, "DIALOG DriveToURL2");
}

void DlgDriveToURL2Commit(SessionContext* s) {
    const char* url = VarGet(s, "DriveToURL2.URL");
    while (*url == ' ') url++;
    char mapping[1024];
    snprintf(mapping, sizeof mapping, "%s", url);
    if (mapping[0] != '\\' || mapping[1] != '\\') {
        snprintf(mapping, sizeof mapping, "%s", kNotMapped);
        MsgShowF(s, "", "Server not in form:  \\\\server-name\n\nServer reset to '%s'", mapping);
    }
    char letter = AsciiUpper(VarGet(s, "DriveToURL2.Drive")[0]);
    if (letter >= 'D' && letter <= 'Z') {
        char name[32];
        snprintf(name, sizeof name, "ZMAPNETWORKDRIVE.%c", letter);
        VarPut(s, name, mapping);
        VarSetPersistent(s, name, 1);
        PersistentVarsWrite(s);
    } else {
        MsgShowF(s, "", "Drive '%s' is not one of D: to Z:; nothing mapped.", VarGet(s, "DriveToURL2.Drive"));
    }
    TaskPop(s);
}
