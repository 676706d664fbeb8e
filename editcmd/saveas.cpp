// SAVEAS: the edit of the top task continues under a new file name of the same file type. The new
// file may not exist yet; the edit is saved there at once and is in Edit mode afterwards.
#include "editcmd/saveas.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/history.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/ui.h"
#include "edit/editrec.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/save.h"

namespace {

// What a save under the new name changes of the edit, kept to put back when the save fails.
struct EditNameState {
    char fullName[EDIT_TEXT_FIELD];
    char mode;
    int32_t prefixWidth;
    int32_t encryptOnEnd;
    char modTime[sizeof(LoadBuffer::modTime)];
    DiskState disk;
};

void NameStateKeep(const EditRecord* e, EditNameState* k) {
    StrCopyField(k->fullName, e->fullName);
    k->mode = e->mode;
    k->prefixWidth = e->prefixWidth;
    k->encryptOnEnd = e->encryptOnEnd;
    k->modTime[0] = 0;
    k->disk = DiskState{};
    if (e->loadBuffer) {
        StrCopyField(k->modTime, e->loadBuffer->modTime);
        k->disk = e->loadBuffer->disk;
    }
}

// The edit and its task under a file name.
void EditRename(SessionContext* s, EditRecord* e, const char* fullName) {
    EditNameSplit(e, fullName);
    if (TaskNode* t = EditTaskOf(s, e)) StrCopyField(t->name, e->fileName);
}

void NameStateRestore(SessionContext* s, EditRecord* e, const EditNameState& k) {
    EditRename(s, e, k.fullName);
    e->mode = k.mode;
    e->prefixWidth = k.prefixWidth;
    e->encryptOnEnd = k.encryptOnEnd;
    if (e->loadBuffer) {
        StrCopyField(e->loadBuffer->modTime, k.modTime);
        e->loadBuffer->disk = k.disk;
    }
}

}  // namespace

int EditSaveAsTarget(SessionContext* s, const EditRecord* e, const char* name, char* out, size_t size) {
    out[0] = 0;
    if (PathIsFullyQualified(name)) {
        if (StrCopyField(out, size, name) != 0) out[0] = 0;
    } else {
        const char* dir = VarGet(s, "ZDSNPATH");
        if (!dir || !dir[0]) dir = e->directory;
        if (PathJoin(out, size, dir, name) != 0) out[0] = 0;
    }
    if (!out[0] || strlen(out) >= static_cast<size_t>(EDIT_TEXT_FIELD)) {
        out[0] = 0;
        MsgShowF(s, "", "Drive+Path+Filename too long:\n%s", name);
        return -1;
    }
    return 0;
}

int EditSaveAsTo(SessionContext* s, EditRecord* e, const char* target, const char* otherType) {
    const DWORD attrs = GetFileAttributesA(target);
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) {
        MsgShow(s, "", "SAVEAS filename specified is an existing directory.\nProvide different file name.");
        return -1;
    }
    if (attrs != INVALID_FILE_ATTRIBUTES) {
        MsgShowF(s, "", "SAVEAS filename specified already exists:\n\n%s", target);
        return -1;
    }
    char profName[PROF_NAME_MAX + 1];
    FileProfChoose(s, target, profName);
    if (_stricmp(profName, e->profile->profileName) != 0) {
        MsgShow(s, "", otherType);
        return -1;
    }
    if (e->encryptOnEnd) {
        // The text was decrypted for this edit (and read whole, its clear copy shredded): the new
        // file would hold it in the clear.
        char question[MSG_TEXT_MAX + 1];
        snprintf(question, sizeof question,
                 "This edit holds the decrypted text of an encrypted file.\n\n"
                 "SAVEAS writes it unencrypted (in clear text) to:\n\n%s\n\nWrite it?",
                 target);
        if (MsgAskYesNo(s, question) != UI_ANSWER_YES) return -1;
    } else {
        FileLoadAll(e);
        FileLoadClose(e);
    }
    EditNameState kept;
    NameStateKeep(e, &kept);
    e->encryptOnEnd = 0;
    EditRename(s, e, target);
    if (e->loadBuffer) {
        e->loadBuffer->modTime[0] = 0;
        e->loadBuffer->disk.known = 0;  // another file: what the old one looked like says nothing
    }
    e->mode = 'E';
    e->prefixWidth = static_cast<int32_t>(VarGetInt(s, "ZEDIT.LCMDCOLS.EDIT"));
    if (e->profile->NumberType == NUMTYPE_HEXOFFSET) e->prefixWidth = 9;
    e->cursorMoved = 1;
    e->repaintAll = 1;
    if (FileSave(e, 0) != 0) {
        // FileSave said why; the edit is still the old file's, and nothing says otherwise.
        NameStateRestore(s, e, kept);
        return -1;
    }
    CallTaskBarUpdate(s);
    FileHistoryRecord(s, e->fullName);
    CallMainTitleUpdate(s, nullptr);
    DsnVarsSet(s, e->fullName);
    CallFListEntryRefresh(s, e->fullName);
    return 0;
}

void EditSaveAsCmd(SessionContext* s, const char* tail) {
    char typed[VYN_PATH_MAX * 2];
    StrCopyField(typed, tail ? tail : "");
    char name[VYN_PATH_MAX];
    StrUnquote(typed, name, sizeof name);
    EditRecord* e = EditOfTopTask(s);
    if (!e) return;
    if (!name[0]) {
        // No name typed: the user picks one in the Open dialog, in the file's folder, shown the
        // files of its type.
        const char* dir = VarGet(s, "ZDSNPATH");
        if (!dir || !dir[0]) dir = s->installDir;
        const char* ext = VarGet(s, "ZDSNEXT");
        char mask[VYN_PATH_MAX];
        snprintf(mask, sizeof mask, "*.%s", ext && ext[0] ? ext : "*");
        CallFileBrowseDialog(s, name, sizeof name, dir, mask);
        if (!name[0]) return;
        VarPut(s, "ZCOMP.SPEC.OLD", name);
    }
    char target[VYN_PATH_MAX];
    if (EditSaveAsTarget(s, e, name, target, sizeof target) != 0) return;
    EditSaveAsTo(s, e, target, "SAVEAS not allowed to change file type, use rename.");
}
