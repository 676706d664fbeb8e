// The last file service request and its outcome, kept for the File Services result dialog.
#include "filelist/fsresult.h"

#include <cstdio>
#include <cstring>

#include "core/vars.h"
#include "filelist/flistlcmd.h"

const char* FileServVerbWord(const char* verb, char* word) {
    if (!verb[0] || verb[1] || strchr("S/", verb[0]) || FListLcmdWord(verb, word) != 0) return verb;
    if (char* dots = strstr(word, "...")) *dots = 0;
    return word;
}

void FileServResultKeep(SessionContext* s, const char* path, const char* word, int rc) {
    VarPut(s, "FsResult.Verb", word);
    VarPut(s, "FsResult.Path", path ? path : "");
    char result[64];
    static const char* const asking[] = {"RENAME", "INFO", "ENCRYPT", "USERCMD"};  // go on in a dialog
    bool asks = false;
    for (const char* w : asking) asks = asks || !strcmp(word, w);
    if (rc == 0) snprintf(result, sizeof result, asks ? "its dialog was shown" : "completed");
    else snprintf(result, sizeof result, "failed (result %d)", rc);
    VarPut(s, "FsResult.Result", result);
}
