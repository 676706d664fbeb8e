// The HELPIX dialog: a File List FIND over the installation's help files.
#include "dialogs/helpix.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistfind.h"

namespace {

// The help files that hold the command quick references in raw markup, with the names shown.
const struct {
    // Compared by strcmp with an upper-cased file name, so an entry with a small letter would
    // never match.
    const char* file;  // upper case
    // Ends in a newline, so that the names found can simply be strung together, one to a line.
    const char* shown;
} kQuickRefs[] = {
    {"VYNHELP.PCMDEDIT.TXT", "PcmdEdit\n"}, {"VYNHELP.PCMDFLIST.TXT", "PcmdFlist\n"},
    {"VYNHELP.PCMDGEN.TXT", "PcmdGen\n"},   {"VYNHELP.LCMDEDIT.TXT", "LcmdEdit\n"},
    {"VYNHELP.LCMDFLIST.TXT", "LcmdFlist\n"},
};

}  // namespace

// For example, say "hi" with exact set becomes c'say "hi"', while plain text without exact becomes
// "plain text".
void HelpIxSearchString(const char* text, int exact, char* out, unsigned size) {
    const char* c = exact ? "c" : "";
    if (text[0] == '"' || text[0] == '\'') snprintf(out, size, "%s%s", c, text);
    else if (strchr(text, '"') && !strchr(text, '\'')) snprintf(out, size, "%s'%s'", c, text);
    else snprintf(out, size, "%s\"%s\"", c, text);
}

// Checks the text first, then sets the ZFLIST variables, starts the File List and runs FIND in it;
// the closing messages appear only when FIND reports at least one file.
void DlgHelpIxCommit(SessionContext* s) {
    const char* typed = VarGet(s, "HelpIx.Text");
    // An empty text just closes the dialog, with no search and no message.
    if (!typed[0]) {
        TaskPop(s);
        return;
    }
    char text[HELPIX_TEXT_MAX + 1];
    if (StrCopyField(text, typed) != 0) {
        MsgShowF(s, "", "Search text longer than %d characters:\n\n%.60s...", HELPIX_TEXT_MAX, typed);
        // The dialog's task goes before the command that opens it anew is posted.
        TaskFreeTop(s);
        UiCommandPost(s, "DIALOG HELPIX");
        return;
    }
    // Room to spare: 250 characters, the c, two quotes and the terminator make 254.
    char search[300];
    HelpIxSearchString(text, VarIsTrue(s, "HelpIx.Exact"), search, sizeof search);

    char dir[VYN_PATH_MAX + 8];
    snprintf(dir, sizeof dir, "%s\\help", s->installDir);
    VarPut(s, "ZFLIST.PATH", dir);
    VarPut(s, "ZFLIST.TYPE", "VynHelp.*.txt");
    VarPushValue(s, "ZFLIST.TYPE", "*.txt");
    if (VarGet(s, "ZFLIST.OPTION.MAXRECLEN")[0]) VarPut(s, "ZFLIST.OPTION.MAXRECLEN", "");
    if (VarGet(s, "ZFLIST.OPTION.BOUNDS")[0]) VarPut(s, "ZFLIST.OPTION.BOUNDS", "");
    char prof[64];
    StrCopyField(prof, VarGet(s, "ZFLIST.PROF"));
    StrUpper(prof);
    // Empty, [AUTO] and TXT are kept in upper or lower case; another profile, say cpp, gives way
    // to [Auto].
    if (prof[0] && strcmp(prof, "[AUTO]") != 0 && strcmp(prof, "TXT") != 0) VarPut(s, "ZFLIST.PROF", "[Auto]");
    VarPut(s, "ZFLIST.MODE", "Browse");
    VarPut(s, "ZFLIST.SHOW", "FileOnly");
    VarPut(s, "ZFLIST.RECURS", "FALSE");

    FListStart(s, dir, "VynHelp.*.txt");
    FList* fl = FListCurrent(s);
    if (!fl) return;
    const int found = FListFind(s, search);
    if (FListCurrent(s) != fl) return;  // a failed run browses its log on top
    fl->level = 0;
    // Zero gets the message and END, which is run on the list just started; a negative result
    // returns without a word and leaves the list as it is.
    if (found <= 0) {
        if (found == 0) {
            MsgShow(s, "", "No files found with target text.");
            CallPcmdExecute(s, "END");
        }
        return;
    }
    std::string names;
    for (DListNode* n = fl->dirList ? fl->dirList->files.head : nullptr; n; n = n->next) {
        // The cast holds only while the list node sits at the very start of DirEntry.
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        // Excluded entries are passed over, so a quick reference is named only if it is still
        // shown in the list.
        if (e->excluded) continue;
        char upper[256];
        StrCopyField(upper, e->name);
        StrUpper(upper);
        for (const auto& q : kQuickRefs)
            if (strcmp(upper, q.file) == 0) names += q.shown;
    }
    if (!names.empty()) {
        std::string msg = "HELP files for primary and line commands contain raw GML markup.\nInvoke HELP, item "
                          "QUICKREF, to see individual command descriptions.\n\n" + names;
        MsgShow(s, "", msg.c_str());
    }
    // Reached only after a successful search; the earlier returns leave the flag untouched.
    fl->helpList = 1;
    if (VarIsTrue(s, "ZHELPUSENOTEPAD"))
        MsgShow(s, "", "In list, use 'S' line command to view HELP file in Windows Notepad.\n\nUse F3 to exit File List.\n");
    else
        MsgShow(s, "",
                "In list, use 'B' line command to browse HELP file.\n\nIn Browse, use F5 to position to found text.\n\n"
                "Use F3 to exit Browse or File List.\n");
}
