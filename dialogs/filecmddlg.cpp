// The dialogs whose answer names a file that a command of the edit on top acts on, and COPYL's start.
#include "dialogs/filecmddlg.h"

#include <cstdio>
#include <string>

#include "core/calls.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/import.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "editcmd/saveas.h"

void FileCommandAnswer(SessionContext* s, const DialogDialect& d, const char* var, const char* dialog,
                       const char* verb, bool trim, const char* tooLong) {
    const std::string name = trim ? StrBlanksCut(VarGet(s, var)) : std::string(VarGet(s, var));
    if (name.empty()) return DialogShowAgain(s, d, DLG_AGAIN_REOPEN, dialog);
    // The name in double quotes, which no file name holds: it stays one operand.
    char quoted[VYN_PATH_MAX + 2];
    if (PathQuoteForCommand(name.c_str(), quoted, sizeof quoted) != 0) {
        DialectSayF(d, s, "", tooLong, name.c_str());
        return DialogShowAgain(s, d, DLG_AGAIN_REOPEN, dialog);
    }
    // The command is one of the edit: it runs from the edit's panel.
    DialogShowAgain(s, d, DLG_AGAIN_BACK, dialog);
    CallPcmdExecute(s, (std::string(verb) + " " + quoted).c_str());
}

int CopyLCommandBuild(SessionContext* s, const DialogDialect& d, const char* file, const char* fromLine,
                      const char* toLine, const char* asNotes, char* out, int size) {
    // A line number is a number: anything else would be read as another operand.
    for (const char* number : {fromLine, toLine}) {
        int64_t digits = 0;
        if (*number && !DialogDigitsParse(number, &digits)) {
            DialectSayF(d, s, "DLGCOPYL10", "Line number must be a whole number:  '%s'", number);
            return -1;
        }
    }
    // Quotes typed around the name are the user's: the name is what they enclose.
    const std::string name = StrQuotePairCut(file);
    if (name.find('"') != std::string::npos) {
        DialectSayF(d, s, "DLGCOPYL10", "A file name holds no double quote:  %s", file);
        return -1;
    }
    char quoted[VYN_PATH_MAX + 3];
    char operands[IMPORT_PARMS_MAX + 1];
    if (PathQuoteForCommand(name.c_str(), quoted, sizeof quoted) != 0 ||
        ImportParmsCompose(quoted, fromLine, toLine, asNotes, operands, sizeof operands) != 0 ||
        snprintf(out, size, "copyl%s", operands) >= size) {
        DialectSayF(d, s, "DLGCOPYL10", "File name too long, nothing copied:\n\n%s", file);
        return -1;
    }
    return 0;
}

void CopyLAnswer(SessionContext* s, const DialogDialect& d) {
    const std::string file = VarGet(s, "ZIMPORT.FILESPEC");
    if (file.empty()) return DialogShowAgain(s, d, DLG_AGAIN_REOPEN, "COPYL");
    VarSetPersistent(s, "ZIMPORT.FILESPEC", 1);
    char command[IMPORT_PARMS_MAX + 8];
    if (CopyLCommandBuild(s, d, file.c_str(), VarGet(s, "CopyL.FromLineNumber"), VarGet(s, "CopyL.ToLineNumber"),
                          VarGet(s, "CopyL.AsNotes"), command, sizeof command) != 0)
        return;
    DialogShowAgain(s, d, DLG_AGAIN_BACK, "COPYL");
    CallPcmdExecute(s, command);
}

int SaveAsAnswer(SessionContext* s, const DialogDialect& d) {
    char name[VYN_PATH_MAX];
    if (StrCopyField(name, VarGet(s, "SaveAs.Filename")) != 0) {
        DialectSayF(d, s, "", "Drive+Path+Filename too long:\n%.200s...", name);
        return -1;
    }
    StrTrimBlanks(name);
    if (!name[0]) {
        d.say(s, "", "SAVEAS file name required");
        return -1;
    }
    EditRecord* e = EditOfTopTask(s);
    if (!e) {
        d.say(s, "", "SAVEAS no edit/browse active, command ignored");
        return -1;
    }
    char target[VYN_PATH_MAX];
    if (EditSaveAsTarget(s, e, name, target, sizeof target) != 0) return -1;
    return EditSaveAsTo(s, e, target, "SAVEAS not allowed to change file type, use rename");
}

// ---------------------------------------------------------------------------------------------
// The start of the CopyL dialog: only over an edit, its line numbers and note flag made new.

int CopyLStart(SessionContext* s, const DialogDialect& d) {
    if (!DialogEditNeeded(s, d, "DLGCOPYL5", "COPYL")) return -1;
    VarPut(s, "CopyL.FromLineNumber", "");
    VarPut(s, "CopyL.ToLineNumber", "");
    VarPut(s, "CopyL.AsNotes", "FALSE");
    return 0;
}
