// The CopyL dialog's steps and the COPYL command they build.
#include "tobel/dialogs/copyl_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/import.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

int CopyLCommandBuild(SessionContext* s, const char* file, const char* fromLine, const char* toLine,
                      const char* asNotes, char* out, int size) {
    // A line number is a number: anything else would be read as another operand.
    for (const char* number : {fromLine, toLine}) {
        int64_t digits = 0;
        if (*number && !DialogDigitsParse(number, &digits)) {
            MsgShowTeF(s, "DLGCOPYL10", "Line number must be a whole number:  '%s'", number);
            return -1;
        }
    }
    // Quotes typed around the name are the user's: the name is what they enclose.
    std::string name = file;
    if (name.size() >= 2 && (name[0] == '\'' || name[0] == '"') && name.back() == name[0])
        name = name.substr(1, name.size() - 2);
    if (name.find('"') != std::string::npos) {
        MsgShowTeF(s, "DLGCOPYL10", "A file name holds no double quote:  %s", file);
        return -1;
    }
    char quoted[VYN_PATH_MAX + 3];
    char operands[IMPORT_PARMS_MAX + 1];
    if (PathQuoteForCommand(name.c_str(), quoted, sizeof quoted) != 0 ||
        ImportParmsCompose(quoted, fromLine, toLine, asNotes, operands, sizeof operands) != 0 ||
        snprintf(out, size, "copyl%s", operands) >= size) {
        MsgShowTeF(s, "DLGCOPYL10", "File name too long, nothing copied:\n\n%s", file);
        return -1;
    }
    return 0;
}

void DlgCopyLOpen(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    if (!t || t->kind != TASK_EDIT || !t->edit) {
        MsgShowTe(s, "DLGCOPYL5", "No task active, can not launch COPYL dialog");
        return;
    }
    VarPut(s, "CopyL.FromLineNumber", "");
    VarPut(s, "CopyL.ToLineNumber", "");
    VarPut(s, "CopyL.AsNotes", "FALSE");
    DialogRunTe(s, "copyl");
}

void DlgCopyLCommit(SessionContext* s) {
    const std::string file = VarGet(s, "ZIMPORT.FILESPEC");
    if (file.empty()) return DialogReopenTe(s, "COPYL");
    VarSetPersistent(s, "ZIMPORT.FILESPEC", 1);
    char command[IMPORT_PARMS_MAX + 8];
    if (CopyLCommandBuild(s, file.c_str(), VarGet(s, "CopyL.FromLineNumber"), VarGet(s, "CopyL.ToLineNumber"),
                          VarGet(s, "CopyL.AsNotes"), command, sizeof command) != 0)
        return;
    PanelBack(s);
    CallPcmdExecute(s, command);
}
