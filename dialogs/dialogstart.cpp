// The starting values of the fields of the dialogs that open empty, with one choice made, or with
// a line that names a setting.
#include "dialogs/dialogstart.h"

#include <cstdio>
#include <cstring>

#include "core/vars.h"

namespace {

const struct {
    const char* dialog;  // upper case
    const char* var;
    const char* value;
    const char* unless = nullptr;  // put only while this variable is empty (null: always)
    const char* of = nullptr;      // the value is a format of this variable's value (null: as it stands)
} kFieldsAtStart[] = {
    {"AEDITCMD", "AEditCmd.Alias", ""},
    {"AEDITCMD", "AEditCmd.Actual", ""},
    {"AEDITPRF", "AEditPrf.Alias", ""},
    {"AEDITPRF", "AEditPrf.Actual", ""},
    {"FPNEW", "FPNew.Type", ""},
    {"FPNEW", "FPNew.Recfm", "VARIABLE"},
    {"SAVEDELETEDNEW", "SaveDeletedNew.FileType", ""},
    {"CLRWORDNEW", "ClrWordNew.Words", ""},
    {"FILEOPEN", "FileOpen.OpenWith", "Edit"},
    // The file service result before any request has run says so.
    {"FSRESULT", "FsResult.Result", "No file service request has run in this session.", "FsResult.Verb"},
    {"PRIMEOPTMENUBAR", "PrimeOptMenuBar.MsgLine", "Menu style is '%.150s'.", nullptr, "ZMENUSTYLE"},
};

}  // namespace

void DialogFieldsStartPut(SessionContext* s, const char* name) {
    for (const auto& f : kFieldsAtStart) {
        if (strcmp(f.dialog, name) != 0 || (f.unless && *VarGet(s, f.unless))) continue;
        char value[200];
        if (f.of) snprintf(value, sizeof value, f.value, VarGet(s, f.of));
        VarPut(s, f.var, f.of ? value : f.value);
    }
}
