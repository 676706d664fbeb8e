// The file chosen in the system's Open dialog, opened in a mode, and the chooser's folder kept.
#include "dialogs/openchosen.h"

#include <string>

#include "core/calls.h"
#include "core/openmode.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/fileopen.h"

void FileOpenChosen(SessionContext* s, const char* verb, const char* nameVar) {
    // A folder on drive A: is never where the chooser starts.
    const bool onA = AsciiUpper(VarGet(s, "ZLASTFILEOPENPATH")[0]) == 'A';
    int chosenFilter = 0;
    const std::string file =
        FileChosenRemembered(s, "File Open", "ZLASTFILEOPENPATH", onA, "ZLASTFILEOPENFILTERINDEX", &chosenFilter);
    if (file.empty()) return;
    if (nameVar) VarPut(s, nameVar, file.c_str());
    if (CallPcmdWithName(s, verb, file.c_str()) != 0) return;
    VarPut(s, "ZLASTFILEOPENPATH", VarGet(s, "ZDSNPATH"));
    VarPutInt(s, "ZLASTFILEOPENFILTERINDEX", chosenFilter);
}

void DlgFileOpenOpen(SessionContext* s) {
    const char* verb = OpenModeVerbOfList(s, "DIALOG FILEOPEN");
    if (verb) FileOpenChosen(s, verb, nullptr);
}
