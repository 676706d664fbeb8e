// The About dialog: fills the product and location fields anew at each opening; its CopyToFile
// button writes the location details to a file and opens that file in Browse.
#include "dialogs/about.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/version.h"
#include "dialogs/dialogdef.h"

void DlgAboutOpen(SessionContext* s) {
    char banner[256];
    ProductBanner(s, banner, sizeof banner);
    // Emptied so that a button pushed in an earlier opening is not acted on by DlgAboutCommit.
    VarPut(s, "About.BtnPushed", "");
    VarPut(s, "About.CopyrightYears", VYN_COPYRIGHT_YEARS);
    VarPut(s, "About.Certified", "Win-10, Win-8, Win-7, Win-Vista");
    VarPut(s, "About.Product", banner);
    VarPut(s, "About.OptionsUser", s->userOptionsDir);
    VarPut(s, "About.OptionsAllUser", s->allUsersOptionsDir);
    VarPut(s, "About.OptionsDefault", s->installDir);
    VarPut(s, "About.ExeFile", VarGet(s, "ZVYNEXE"));
    VarPut(s, "About.Author", VYN_AUTHOR);
    VarPut(s, "About.EmailSupport", VYN_EMAIL_SUPPORT);
    VarPut(s, "About.EmailSales", VYN_EMAIL_SALES);
    VarPut(s, "About.Web", VYN_WEB);
    DialogOpen(s, "about", DlgAboutCommit);
}

void DlgAboutCommit(SessionContext* s) {
    // The dialog leaves the task list before the copy, so that the Browse command does not run
    // with About still on it.
    TaskPop(s);
    if (strcmp(VarGet(s, "About.BtnPushed"), "CopyToFile") != 0) return;
    AboutInfoCopy(s);
}

void AboutInfoCopy(SessionContext* s) {
    // The extra 32 bytes hold the separator, the 16-character file name and the terminator.
    char path[VYN_PATH_MAX + 32];
    const char* dir = s->userOptionsDir;
    size_t n = strlen(dir);
    snprintf(path, sizeof path, "%s%s%s", dir, (n && dir[n - 1] == '\\') ? "" : "\\", ABOUT_INFO_FILE);
    FILE* f = fopen(path, "w");
    if (!f) {
        MsgShowF(s, "", "Unable to open for WRITE:\n\n%s", path);
        return;
    }
    static const struct {
        const char* label;
        const char* var;
    } kLines[] = {
        {"Product", "About.Product"},         {"OptionsUser", "About.OptionsUser"},
        {"OptionsAllUser", "About.OptionsAllUser"}, {"OptionsDefault", "About.OptionsDefault"},
        {"ExeFile", "About.ExeFile"},
    };
    fputs("\n", f);
    // Values come from the About variables, not from the session, so DlgAboutOpen must have filled
    // them before.
    for (const auto& l : kLines) fprintf(f, "%16s: %s\n", l.label, VarGet(s, l.var));
    fputs("\n", f);
    // Buffered text may reach the disk only at the close, so a full disk can show up here first;
    // Browse is then not started.
    if (fclose(f) != 0) {
        MsgShowF(s, "", "Unable to write:\n\n%s", path);
        return;
    }
    // The name goes in double quotes, so that a quote or ';' in the directory stays part of it.
    char quoted[sizeof path + 2], cmd[sizeof quoted + 4];
    // When the path cannot be quoted, the file stays written but is not opened, and no message
    // appears.
    if (PathQuoteForCommand(path, quoted, sizeof quoted) != 0) return;
    snprintf(cmd, sizeof cmd, "B %s", quoted);
    CallPcmdExecute(s, cmd);
}
