// The IMPORT dialog: the file, an optional line range and the notes choice, composed into the
// operand text of the IMPORT command.
#include "dialogs/import.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"

int ImportParmsCompose(const char* file, const char* fromLine, const char* toLine, const char* asNotes, char* out,
                       size_t size) {
    std::string text;
    if (fromLine[0]) {
        text += " ";
        text += fromLine;
        text += " ";
        text += toLine[0] ? toLine : fromLine;
    }
    if (strcmp(asNotes, "TRUE") == 0) text += " ASNOTES";
    text += " ";
    if (file[0] == '\'' || file[0] == '"') {
        text += file;
    } else if (strchr(file, '\'')) {
        // An apostrophe would end the name early: double quotes, which no file name holds.
        text += "\"";
        text += file;
        text += "\"";
    } else {
        text += "'";
        text += file;
        text += "'";
    }
    if (text.size() >= size) {
        if (size) out[0] = '\0';
        return -1;
    }
    memcpy(out, text.c_str(), text.size() + 1);
    return 0;
}

// The dialog again at once, nested: the operand text comes from the inner run.
static void ImportReshow(SessionContext* s) {
    TaskFreeTop(s);
    CallPcmdExecute(s, "DIALOG IMPORT");
}

// The file chooser starts in the folder of the file named so far with a mask for its extension,
// else in the current file's folder (the installation folder without one) with its type's mask;
// the dialog is shown again after it.
static void ImportBrowse(SessionContext* s) {
    std::string dir, mask;
    const std::string spec = VarGet(s, "ZIMPORT.FILESPEC");
    if (!spec.empty()) {
        const size_t slash = spec.find_last_of("\\/");
        const std::string name = slash == std::string::npos ? spec : spec.substr(slash + 1);
        if (slash != std::string::npos) dir = spec.substr(0, slash);
        const size_t dot = name.find_last_of('.');
        mask = dot == std::string::npos ? "*.*" : "*" + name.substr(dot);
    } else {
        dir = VarGet(s, "ZDSNPATH");
        if (dir.empty()) dir = s->installDir;
        mask = VarGet(s, "ZDSNTYPE");
        if (mask.empty()) mask = "*.*";
    }
    // A cancelled chooser keeps the file named so far.
    const std::string start = "=" + dir;
    BrowseButtonRun(s, {BROWSE_FILE, "ZIMPORT.FILESPEC", nullptr, nullptr, start.c_str(), false, mask.c_str()},
                    {nullptr, ImportReshow, true});
}

static void ImportComplete(SessionContext* s) {
    if (strcmp(VarGet(s, "Import.BtnPushed"), "Browse") == 0) return ImportBrowse(s);
    const char* file = VarGet(s, "ZIMPORT.FILESPEC");
    if (!file[0]) {
        ImportReshow(s);
        return;
    }
    VarSetPersistent(s, "ZIMPORT.FILESPEC", 1);
    char text[IMPORT_PARMS_MAX + 1];
    if (ImportParmsCompose(file, VarGet(s, "Import.FromLineNumber"), VarGet(s, "Import.ToLineNumber"),
                           VarGet(s, "Import.AsNotes"), text, sizeof text) != 0) {
        MsgShowF(s, "", "IMPORT: file name too long, nothing imported:\n\n%s", file);
        TaskPop(s);
        return;
    }
    TaskPop(s);
    VarPut(s, "ZIMPORTPARMS", text);
}

void DlgImportOpen(SessionContext* s) {
    VarPut(s, "ZIMPORTPARMS", "");
    VarPut(s, "Import.FromLineNumber", "");
    VarPut(s, "Import.ToLineNumber", "");
    VarPut(s, "Import.AsNotes", "FALSE");
    VarPut(s, "Import.BtnPushed", "");
    DialogOpen(s, "import", ImportComplete);
}
