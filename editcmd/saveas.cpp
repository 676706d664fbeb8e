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
#include "edit/editrec.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/save.h"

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
    if (!strchr(name, '\\')) {
        const char* dir = VarGet(s, "ZDSNPATH");
        if (!dir || !dir[0]) dir = e->directory;
        if (PathJoin(target, sizeof target, dir, name) != 0) target[0] = 0;
    } else {
        StrCopyField(target, name);
    }
    if (!target[0] || strlen(target) >= static_cast<size_t>(EDIT_TEXT_FIELD)) {
        MsgShowF(s, "", "Drive+Path+Filename too long:\n%s", name);
        return;
    }
    const DWORD attrs = GetFileAttributesA(target);
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) {
        MsgShow(s, "", "SAVEAS filename specified is an existing directory.\nProvide different file name.");
        return;
    }
    if (attrs != INVALID_FILE_ATTRIBUTES) {
        MsgShowF(s, "", "SAVEAS filename specified already exists:\n\n%s", target);
        return;
    }
    char profName[PROF_NAME_MAX + 1];
    FileProfChoose(s, target, profName);
    if (_stricmp(profName, e->profile->profileName) != 0) {
        MsgShow(s, "", "SAVEAS not allowed to change file type, use rename.");
        return;
    }
    if (e->encryptOnEnd) {
        // The text was decrypted for this edit: the new file would hold it in the clear.
        char question[MSG_TEXT_MAX + 1];
        snprintf(question, sizeof question,
                 "This edit holds the decrypted text of an encrypted file.\n\n"
                 "SAVEAS writes it unencrypted (in clear text) to:\n\n%s\n\nWrite it?",
                 target);
        if (MsgAskYesNo(s, question) != IDYES) return;
    } else {
        FileLoadAll(e);
        FileLoadClose(e);
    }
    e->encryptOnEnd = 0;
    EditNameSplit(e, target);
    TaskNode* t = EditTaskOf(s, e);
    if (t) StrCopyField(t->name, e->fileName);
    if (e->loadBuffer) {
        e->loadBuffer->modTime[0] = 0;
        e->loadBuffer->disk.known = 0;  // another file: what the old one looked like says nothing
    }
    e->mode = 'E';
    e->prefixWidth = static_cast<int32_t>(VarGetInt(s, "ZEDIT.LCMDCOLS.EDIT"));
    if (e->profile->NumberType == NUMTYPE_HEXOFFSET) e->prefixWidth = 9;
    FileSave(e, 0);
    e->cursorMoved = 1;
    e->repaintAll = 1;
    CallTaskBarUpdate(s);
    FileHistoryRecord(s, e->fullName);
    CallMainTitleUpdate(s, nullptr);
    DsnVarsSet(s, e->fullName);
}
