// The starting values of the fields of the dialogs that open empty, or with one choice made.
#include "dialogs/dialogstart.h"

#include <cstring>

#include "core/vars.h"

namespace {

const struct {
    const char* dialog;  // upper case
    const char* var;
    const char* value;
    const char* unless;  // put only while this variable is empty (null: always)
} kFieldsAtStart[] = {
    {"AEDITCMD", "AEditCmd.Alias", "", nullptr},
    {"AEDITCMD", "AEditCmd.Actual", "", nullptr},
    {"AEDITPRF", "AEditPrf.Alias", "", nullptr},
    {"AEDITPRF", "AEditPrf.Actual", "", nullptr},
    {"FPNEW", "FPNew.Type", "", nullptr},
    {"FPNEW", "FPNew.Recfm", "VARIABLE", nullptr},
    {"SAVEDELETEDNEW", "SaveDeletedNew.FileType", "", nullptr},
    {"CLRWORDNEW", "ClrWordNew.Words", "", nullptr},
    {"FILEOPEN", "FileOpen.OpenWith", "Edit", nullptr},
    // The file service result before any request has run says so.
    {"FSRESULT", "FsResult.Result", "No file service request has run in this session.", "FsResult.Verb"},
};

}  // namespace

void DialogFieldsStartPut(SessionContext* s, const char* name) {
    for (const auto& f : kFieldsAtStart)
        if (!strcmp(f.dialog, name) && !(f.unless && *VarGet(s, f.unless))) VarPut(s, f.var, f.value);
}
