// The drive list dialog (the drives with their sizes; a File List on the chosen one) and the
// network drive dialogs (the network path used in place of an absent drive letter).
#include "dialogs/drivedlg.h"

#include <cinttypes>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/history.h"
#include "core/listrows.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

// Builds the rows of two list dialogs and acts on their answers. The drives that can be read are
// kept in s->driveList until driveListStale is set, and become rows whose first character is the
// drive letter; the answer takes the letter back from there and starts the File List command. The
// network list shows the letters that cannot be read, each with its ZMAPNETWORKDRIVE variable.
// Editing one passes drive and path to a second dialog through the DriveToURL2 variables, and that
// dialog's commit stores the mapping.
static const int FS_WIDTH_MIN = 4;  // narrowest file system column
static const char kNotMapped[] = "not mapped";
const char kDriveNoneChosen[] = "You must select a drive before clicking on OPEN or pressing ENTER.";
const char kDriveSelectOne[] = "Select one entry, then apply action.";

// The total alone picks the unit and all three numbers are divided alike, fractions dropped. 9999
// K stays in K, while 10000 K becomes 9 M. A drive of 500107862016 bytes with 107374182400 free
// goes from 488386584 K over 476940 M to 465 G, and shows 465G, 365G and 100G.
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
    // Taken after the scaling, so that allocated and free add up to the total shown. The numbers
    // are unsigned: a free count above the total would wrap to a huge value, and gives 0 here
    // instead.
    uint64_t allocated = total >= free ? total - free : 0;
    snprintf(out, size, "%5" PRIu64 "%c  %5" PRIu64 "%c  %5" PRIu64 "%c", total, unit, allocated, unit, free, unit);
}

void DriveListFree(SessionContext* s) {
    while (s->driveList.head) {
        SListNode* n = s->driveList.head;
        // Unlinked before it is freed, because the loop reads the head again. The link is the
        // first member of DriveInfo, so the node's address is also that of the whole block.
        SListRemove(&s->driveList, n);
        MemFree(n);
    }
    s->driveListStale = 1;
}

static void DriveListRead(SessionContext* s, int withSizes) {
    DriveListFree(s);
    // Must follow DriveListFree, which sets the mark to 1.
    s->driveListStale = 0;
    for (char letter = 'C'; letter <= 'Z'; letter++) {
        char root[4] = {letter, ':', '\\', '\0'};
        DriveInfo d = {};
        if (UiDriveVolume(root, d.fileSystemName, sizeof d.fileSystemName, d.volumeName, sizeof d.volumeName) != 0)
            continue;
        memcpy(d.root, root, sizeof root);
        if (withSizes) UiDriveSpace(root, &d.totalBytes, &d.freeBytes);
        DriveInfo* kept = MemNew<DriveInfo>();
        // Out of memory ends the scan: the drives read so far stand as the list, already marked as
        // not stale.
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
    std::vector<std::string> rows = {"A:   (Use Windows Explorer for info on this drive.)",
                                     "B:   (Use Windows Explorer for info on this drive.)"};
    size_t fsWidth = FS_WIDTH_MIN;
    for (SListNode* n = s->driveList.head; n; n = n->next) {
        size_t w = strlen(reinterpret_cast<DriveInfo*>(n)->fileSystemName);
        if (w > fsWidth) fsWidth = w;
    }
    for (SListNode* n = s->driveList.head; n; n = n->next) {
        DriveInfo* d = reinterpret_cast<DriveInfo*>(n);
        char sizes[64], row[400];
        if (withSizes) {
            // The two blanks bring the numbers under the header: the unit letter of a total lands
            // below the last letter of "Total", and likewise for Alloc and Free.
            sizes[0] = sizes[1] = ' ';
            DriveSizesText(d->totalBytes, d->freeBytes, sizes + 2, sizeof sizes - 2);
        } else {
            snprintf(sizes, sizeof sizes, "drive allocation information not available");
        }
        int n2 = snprintf(row, sizeof row, "%c:%s  %-*s", d->root[0], sizes, (int)fsWidth, d->fileSystemName);
        // snprintf returns the length it wanted, so the volume name is appended only when that
        // length lies within the row.
        if (d->volumeName[0] && n2 > 0 && (size_t)n2 < sizeof row)
            snprintf(row + n2, sizeof row - n2, "  %s", d->volumeName);
        rows.push_back(row);
    }
    ListRowsPut(s, "DriveList.List", rows);
    VarPut(s, "DriveList.Popup.Reply", "");
}

void DlgDriveListOpen(SessionContext* s) {
    DriveListRowsFill(s);
    DialogOpenWith(s, "DRIVELIST", DlgDriveListAnswer);
}

// A failure pops the task only when this dialog's own task is on top; otherwise the pop would take
// down a task that is not its own.
int DlgDriveListAnswer(SessionContext* s, const char* name, int result) {
    if (result == DLGRUN_OK) {
        DlgDriveListCommit(s);
    } else if (result == DLGRUN_CANCEL || (result == DLGRUN_FAILED && DialogTaskOnTop(s, name))) {
        s->driveListStale = 1;
        TaskPop(s);
    }
    return 0;
}

// Nothing is done per row; DriveListAnswer opens the drive once the walk is over.
int DriveListVerbSelect(SessionContext*, const DialogAnswerRow&, const ListForm&) { return LIST_NEXT; }

void DriveListAnswer(SessionContext* s, const DialogAnswer& a, const ListForm& f) {
    VarPut(s, "ZFLIST.RECURS", "FALSE");
    // The last chosen row counts: with C and D chosen, D is opened. No rows, or an empty row text,
    // end here before text[0] is read.
    if (ListWalk(s, a, f) == LIST_STOP || a.rows.empty() || a.rows.back().text.empty()) return;
    const char drive = AsciiUpper(a.rows.back().text[0]);
    ListShowAgain(s, f, DLG_AGAIN_DROP);
    DriveFListOpenAs(s, drive, *static_cast<const DriveFListForm*>(f.context));
}

// The drive reaches the File List through the variables, so they are set before the command
// starts. For drive D, the form in DlgDriveListCommit puts D's root into ZLAST.COD.PATH and
// ZFLIST.PATH, adds both histories and runs the command at once; its null show keeps the
// "Dir+File" set by DriveListRowsFill.
void DriveFListOpenAs(SessionContext* s, char drive, const DriveFListForm& form) {
    const char root[4] = {drive, ':', '\\', '\0'};
    if (form.show) VarPut(s, "ZFLIST.SHOW", form.show);
    for (const char* var : form.pathVars)
        if (var) VarPut(s, var, root);
    for (const char* var : form.typeVars)
        if (var) VarPut(s, var, "*.*");
    if (form.history) {
        HistoryAdd(s, HISTORY_PATHS, root);
        HistoryAdd(s, HISTORY_TYPES, "*.*");
    }
    if (form.posted) UiCommandPost(s, form.command);
    else CallPcmdExecute(s, form.command);
}

void DlgDriveListCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'S', DriveListVerbSelect, kDriveNoneChosen, DLG_AGAIN_POSTED},
        {},
    };
    // KalverEdition's File List of a drive: its root and every file, remembered for the File List
    // fields.
    static const DriveFListForm kOpener = {{"ZLAST.COD.PATH", "ZFLIST.PATH"}, {"ZLAST.COD.NAME", "ZFLIST.TYPE"},
        nullptr, 1, "FILELIST NEW", 0};
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "DRIVELIST", .verbs = kVerbs,
        .firstRowOnly = 1, .context = &kOpener};
    // Whatever button or choice ended it, the drive selected is opened.
    DialogAnswer a = DialogAnswerOfReplies(s, "DriveList", "DriveList.List");
    a.verb = "S";
    for (DialogAnswerRow& row : a.rows) row.lcmd = a.verb;
    DriveListAnswer(s, a, kForm);
}

// ---------------------------------------------------------------------------------------------
// Network drives.

void DriveToURLRowsFill(SessionContext* s) {
    std::vector<std::string> rows;
    for (char letter = 'D'; letter <= 'Z'; letter++) {
        char root[4] = {letter, ':', '\\', '\0'}, fs[128], vol[128];
        // The reverse of the test in DriveListRead: a letter whose volume can be read is in use
        // and left out.
        if (UiDriveVolume(root, fs, sizeof fs, vol, sizeof vol) == 0) continue;
        char name[32], row[400];
        snprintf(name, sizeof name, "ZMAPNETWORKDRIVE.%c", letter);
        const char* url = VarGet(s, name);
        snprintf(row, sizeof row, "%c:  %s", letter, *url ? url : kNotMapped);
        rows.push_back(row);
    }
    ListRowsPut(s, "DriveToURL.List", rows);
    VarPut(s, "DriveToURL.Popup.Reply", "");
    VarPut(s, "DriveToURL.BtnPushed", "");
}

void DlgDriveToURLOpen(SessionContext* s) {
    DriveToURLRowsFill(s);
    DialogOpen(s, "DRIVETOURL", DlgDriveToURLCommit);
}

int DriveToURLVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    const char letter = row.text.empty() ? '\0' : AsciiUpper(row.text[0]);
    if (letter < 'D' || letter > 'Z') return LIST_NEXT;
    const char drive[3] = {letter, ':', '\0'};
    // The search starts behind letter and colon and skips the blanks, so the path of a row from
    // DriveToURLRowsFill is found at offset 4. An unmapped row hands over the words "not mapped".
    const size_t url = row.text.find_first_not_of(' ', std::min<size_t>(row.text.size(), 3));
    VarPut(s, "DriveToURL2.Drive", drive);
    VarPut(s, "DriveToURL2.URL", url == std::string::npos ? "" : row.text.c_str() + url);
    UiCommandPost(s, "DIALOG DriveToURL2");
    return LIST_NEXT;
}

void DlgDriveToURLCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'E', DriveToURLVerbEdit, kDriveSelectOne, DLG_AGAIN_POSTED},
        {'O', DriveToURLVerbEdit, kDriveSelectOne, DLG_AGAIN_POSTED},
        {},
    };
    // Any other verb shows the list again.
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "DriveToURL", .verbs = kVerbs,
        .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_POSTED};
    const DialogAnswer a = DialogAnswerOfReplies(s, "DriveToURL", "DriveToURL.List");
    const char verb = a.verb.empty() ? 0 : a.verb[0];
    // Refused before the walk, since the DriveToURL2 variables hold one drive: a second row would
    // overwrite the first one's values.
    if ((verb == 'E' || verb == 'O') && a.rows.size() > 1) {
        MsgShow(s, "", kDriveSelectOne);
        ListShowAgain(s, kForm, DLG_AGAIN_POSTED);
        return;
    }
    ListWalk(s, a, kForm);
}

void DlgDriveToURL2Commit(SessionContext* s) {
    const char* url = VarGet(s, "DriveToURL2.URL");
    while (*url == ' ') url++;
    char mapping[1024];
    snprintf(mapping, sizeof mapping, "%s", url);
    // An empty field fails on its first character, so it too becomes "not mapped". Leading blanks
    // are already skipped and do no harm.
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
