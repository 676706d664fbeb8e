// The operands of PFSHOW, KEY, OPTIONSRESTORE, MENUSTYLE and FONTLIST: checked, and what each
// names set or written.
#include "shell/cmdoperands.h"

#include <cstring>
#include <string>

#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/fontdlg.h"

// Checks the operands of five general commands and applies them to session variables, the insert
// mode or the saved option groups. PFSHOW, MENUSTYLE and FONTLIST set their variable through
// VarPut, KEY flips a flag in the session itself, and OPTIONSRESTORE passes its word on to
// OptRestoreIn. PFSHOW and KEY report a bad operand through the caller's show and return 0 with
// nothing changed, while an unknown font context is dropped without a message.
int PfShowOperandPut(SessionContext* s, const char* operand, MsgSay show) {
    const std::string p = StrUpperCopy(operand);
    if (p == "ON") VarPut(s, "ZPFSHOW.GLOBAL", "TRUE");
    else if (p == "OFF") VarPut(s, "ZPFSHOW.GLOBAL", "FALSE");
    else if (p.empty()) VarPut(s, "ZPFSHOW.GLOBAL", VarIsTrue(s, "ZPFSHOW.GLOBAL") ? "FALSE" : "TRUE");
    else {
        MsgFormShow(s, show, {"PCMDGEN15", "PFSHOW: '%s' is not a valid parameter."}, operand);
        return 0;
    }
    return 1;
}

int KeyInsertToggle(SessionContext* s, const char* operand, MsgSay show) {
    // A missing operand is sorted out first: it would also fail the comparison with INSERT below
    // and get the message meant for a wrong word.
    if (StrFirstWordUpper(operand).empty()) {
        show(s, "", "KEY requires one parameter:\n\nP1 = INSERT");
        return 0;
    }
    if (StrUpperCopy(operand) != "INSERT") {
        MsgFormShow(s, show, {"", "KEY: '%s' is not a valid parameter."}, operand);
        return 0;
    }
    s->insertMode = !s->insertMode;
    return 1;
}

void OptionsRestoreRun(SessionContext* s, const char* operand, void (*palette)(SessionContext* s)) {
    static const OptRestoreWord kGroups[] = {
        {"ALIASCMD", "AliasCmds"}, {"ALIASPROF", "AliasProfs"},   {"BACKUPPATHS", "BackupPaths"},
        {"EDITOR", "Editor"},      {"FILELIST", "Flist"},         {"FILTERS", "Filters"},
        {"GENERAL", "General"},    {"KEYSFUNCTION", "PFKeys"},    {"KEYSALT", "AltKeys"},
        {"KEYSCTRL", "CtrlKeys"},  {"REGEXT", "RegExt"},          {"SAVEDELETEDTYPES", "SaveDeletedTypes"},
        {nullptr, nullptr},
    };
    // COLORSPALETTE has no row in kGroups because it runs the caller's palette step instead. The
    // null row ends the table, so a new group goes above it.
    const OptRestoreForm form = {kGroups, "COLORSPALETTE", palette, 0};
    OptRestoreIn(s, StrUpperCopy(operand).c_str(), form);
}

int MenuStyleWrite(SessionContext* s, const char* operand) {
    const bool bar = !strcmp(operand, "MENUBAR");
    VarPut(s, "ZMENUSTYLE", bar ? "MenuBar" : "Legacy");
    // Comes after VarPut, so that the new style is already in force when the options are written.
    OptDisplayWrite(s);
    return bar ? 1 : 0;
}

void FontContextPut(SessionContext* s, const char* operand) {
    const std::string context = StrUpperCopy(operand);
    if (FontContextKnown(context)) VarPut(s, "ZFONTCONTEXT", context.c_str());
}
