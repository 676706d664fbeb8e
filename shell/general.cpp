// The general switch: the commands of GeneralCmdTable, which mean the same in every context.
#include <cstdlib>
#include <cstring>

#include "core/msg.h"
#include "core/options.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "dialogs/dialogdef.h"
#include "edit/editrec.h"
#include "filelist/pathopen.h"
#include "shell/cmdarea.h"
#include "shell/dispatch.h"

static void GeneralEnd(SessionContext* s) {
    TaskNode* task = TaskTop(s);
    if (!task) {
        SessionExit(s);
        return;
    }
    if (task->kind == TASK_EDIT && task->edit) EditEnd(task->edit);
    // Closing a File List comes with the File List subsystem; a dialog task ends nothing.
}

// CANCEL: ends the head edit without saving, after the question ZEDIT.PROMPTONCANCEL asks for. The
// modified flag is cleared first so that the END that follows does not offer to save.
static void GeneralCancel(SessionContext* s) {
    TaskNode* task = TaskTop(s);
    if (!task || task->kind != TASK_EDIT || !task->edit) return;  // File Lists close with their own subsystem
    EditRecord* e = task->edit;
    if (e->modified && e->mode != 'V' && strcmp(VarGet(s, "ZEDIT.PROMPTONCANCEL"), "TRUE") == 0) {
        MsgAskYesNo(s, "Do you really want to exit without saving changes?");
        if (strcmp(VarGet(s, "ZYESNOANSWER"), "YES") != 0) return;
    }
    e->modified = 0;
    PcmdExecute(s, "end");
}

void GeneralPcmdSwitch(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (!s || code < 115 || code > 183) return;
    if (!params) params = "";
    switch (code) {
    case 138:  // END
        GeneralEnd(s);
        break;
    case 118:  // BROWSE
    case 134:  // EDIT
    case 179: {  // VIEW
        char operand[1024];
        StrCopyField(operand, params);
        PathOpen(s, operand, code == 118 ? 'B' : code == 179 ? 'V' : 'E');
        break;
    }
    case 119:  // CANCEL
        GeneralCancel(s);
        break;
    case 140:  // EXIT
        SessionExit(s);
        break;
    case 182:  // XLATETBLEDIT
        XlateTblEditCmd(s, (int)strtol(params, nullptr, 10));
        break;
    case 146:  // FUNCTION
    case 156:  // NOP
        break;
    case 173:  // SWAP
        TaskSwap(s);
        break;
    case 174:  // SWAPBACK
        TaskSwapBack(s);
        break;
    case 132:  // DIALOG
        DialogCommand(s, params);
        break;
    case 139: {  // 3270ENTER
        char text[400] = "";
        UiCmdFieldGet(s, text, sizeof text);
        PcmdCarriageReturn(s, text, 1, 0);
        break;
    }
    case 115:  // ALIASCMD
    case 116:  // ALIASPRF
    case 117:  // BACKUP
    case 120:  // CHECKPOINT
    case 121:  // CMDHISTORYRESTORE
    case 122:  // CMDHISTORYSAVE
    case 123:  // COMPARE
    case 124:  // COMPAREDIR
    case 125:  // CONVERT
    case 126:  // CURSOR
    case 127:  // DECRYPT2
    case 128:  // DECRYPT3
    case 129:  // DECRYPT4
    case 130:  // DECRYPTSTRING
    case 131:  // DIAGNOSE
    case 133:  // DIALOGTEST
    case 135:  // ENCRYPT
    case 136:  // ENCRYPT4
    case 137:  // ENCRYPTSTRING
    case 141:  // FILEHEAD
    case 142:  // FILELIST
    case 143:  // FILEPARTITION
    case 144:  // FILESCAN
    case 145:  // FONTSET
    case 147:  // HELP
    case 148:  // KEY
    case 149:  // KEYS
    case 150:  // LISTFILE
    case 151:  // LISTMULTI
    case 152:  // LISTDRIVE
    case 153:  // LISTDYNAMIC
    case 154:  // MAPNETWORKDRIVE
    case 155:  // MENU
    case 157:  // OPEN
    case 158:  // PCMDEDIT
    case 159:  // PCMDFILELIST
    case 160:  // PFSHOW
    case 161:  // POSSIZESHOW
    case 162:  // PROFILES
    case 163:  // REDIT
    case 164:  // REGEXT
    case 165:  // RESTART
    case 167:  // RETRIEVE
    case 168:  // RETURN
    case 169:  // RPCMD
    case 170:  // SETNAME
    case 171:  // SPLIT
    case 172:  // SPLITF, SPLITH, SPLITV
    case 175:  // SYSTEM
    case 176:  // TASKLIST
    case 177:  // USERCMD
    case 178:  // VARSET
    case 180:  // WINDOW
    case 181:  // WINDOWSAVE
        // These commands come with their own parts of the system.
        PcmdNotAvailable(s, verb);
        break;
    case 166:  // RESTORE
        OptRestoreCommand(s, params);
        break;
    case 183:  // XLATETBLRESTORE
        XlateTblRestore(s, (int)strtol(params, nullptr, 10));
        break;
    default:
        break;
    }
}
