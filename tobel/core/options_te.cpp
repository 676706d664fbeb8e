// TobelEdition's options at start-up, in their fixed order: a group read later may rely on what an
// earlier one set, and the defaults below see every group's values.
#include "tobel/core/options_te.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/actionkeys.h"
#include "core/clrscheme.h"
#include "core/datetime.h"
#include "core/defaults.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"
#include "tobel/core/clrscheme_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/core/paint_te.h"
#include "tobel/core/startup_te.h"
#include "tobel/core/session_te.h"

const OptKeyword kDisplayRowsTe[] = {
    {"MENUSTYLE", "ZMENUSTYLE", "Legacy", "Legacy|MenuBar"},
    {"FIELDEFFECT", "ZFIELDEFFECT", "OpenOutline", "3Dimensional|OpenOutline|TightOutline|None"},
    {"OUTLINECOLOR", "ZOUTLINECOLOR", "Gray", "Gray|Red|Green|Blue|White|Black"},
    {"PCMDLBLCOMMAND", "ZPCMDLBLCOMMAND", "COMMAND ===>", nullptr},
    {"PCMDLBLOPTION", "ZPCMDLBLOPTION", "OPTION ===>", nullptr},
    {"HISTORYBTN", "ZHISTORYBTN", "TRUE", "TRUE|FALSE"},
    {"CLOSEBTN", "ZCLOSEBTN", "TRUE", "TRUE|FALSE"},
    // Only the first character counts: 1 below the command row, 2 at the bottom.
    {"MSGROW", "ZMSGROW", "2 Bottom of window", nullptr},
    {"SCROLLBARV", "ZSCROLLBAR.V", "TRUE", "TRUE|FALSE"},
    {"CURSORINSERT", "ZCURSOR.INSERT", "VerticalBar", "VerticalBar|HorizBar|Block"},
    {"CURSOROVERTYPE", "ZCURSOR.OVERTYPE", "HorizBar", "VerticalBar|HorizBar|Block"},
};
const int kDisplayRowCountTe = sizeof kDisplayRowsTe / sizeof kDisplayRowsTe[0];

const OptKeyword kMiscRowsTe[] = {
    {"ACTIONKEY.ENTER", "ZACTIONKEY.Enter", "3270Enter", nullptr},
    {"ACTIONKEY.RIGHTCTRL", "ZACTIONKEY.RightCTRL", "3270Enter", nullptr},
    {"ACTIONKEY.CTRLENTER", "ZACTIONKEY.CTRLEnter", "CarriageReturn", nullptr},
    {"ACTIONKEY.NUMKEYPADENTER", "ZACTIONKEY.NumKeypadEnter", "3270Enter", nullptr},
    {"ACTIONKEY.NUMKEYPADPLUS", "ZACTIONKEY.NumKeypadPlus", "Plus", nullptr},
    {"COLORSCHEME", "ZCOLORSCHEME", "3270BLUE", nullptr},
    // The panel's font (its default is the display options' own).
    {"FONTDISPLAY", "ZFONT.DISPLAY", nullptr, "@font"},
    // What Backspace does in overtype mode: DESTRUCTIVE deletes the character.
    {"BACKSPACE", "ZBACKSPACE", nullptr, "DESTRUCTIVE|NONDESTRUCTIVE"},
};
const int kMiscRowCountTe = sizeof kMiscRowsTe / sizeof kMiscRowsTe[0];

namespace {

// The letters of the user line commands AA to AZ and A0 to A9.
const char kUserLcmdLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const int USER_LCMD_ROWS = sizeof kUserLcmdLetters - 1;

// The default column bounds of File List finds ("left right", "left" or empty), then the commands
// of the user line commands, a row each made from its letter.
struct FlistRowsTe {
    char keywords[USER_LCMD_ROWS][sizeof "LCMD.AA"];
    char vars[USER_LCMD_ROWS][sizeof "ZFLIST.OPTION.LCMD.AA"];
    OptKeyword rows[1 + USER_LCMD_ROWS];
    FlistRowsTe() {
        rows[0] = {"BOUNDS", "ZFLIST.OPTION.BOUNDS", nullptr, nullptr};
        for (int i = 0; i < USER_LCMD_ROWS; i++) {
            snprintf(keywords[i], sizeof keywords[i], "LCMD.A%c", kUserLcmdLetters[i]);
            snprintf(vars[i], sizeof vars[i], "ZFLIST.OPTION.%s", keywords[i]);
            rows[1 + i] = {keywords[i], vars[i], nullptr, nullptr};
        }
    }
};
const FlistRowsTe kFlistRows;

}  // namespace

const OptKeyword* const kFlistRowsTe = kFlistRows.rows;
const int kFlistRowCountTe = 1 + USER_LCMD_ROWS;

// Unset, each is in force as it always was: no scroll delay, overtype at start, insert mode ended
// by a function key, no legend, the history's own order.
const OptKeyword kGeneralRowsTe[] = {
    {"VscrollSpeed", "ZVSCROLLSPEED", nullptr, "0..9999"},
    {"InsertLaunch", "ZINSERT.LAUNCH", nullptr, "TRUE|FALSE"},
    {"InsertPersist", "ZINSERT.PERSIST", nullptr, "TRUE|FALSE"},
    {"ListLcmdShow", "ZLISTLCMDSHOW", nullptr, "TRUE|FALSE"},
    {"RecentSortByName", "ZRECENT.SORTBYNAME", nullptr, "TRUE|FALSE"},
};
const int kGeneralRowCountTe = sizeof kGeneralRowsTe / sizeof kGeneralRowsTe[0];

char* ActionKeySlot(int i) {
    TobelSession* t = Te();
    char* const actions[] = {t->enterAction, t->rightCtrlAction, t->ctrlEnterAction, t->numEnterAction,
                             t->numPlusAction};
    static_assert(sizeof actions / sizeof actions[0] == ACTION_KEYS, "one Misc row per action key");
    assert(i >= 0 && i < ACTION_KEYS);
    return actions[i];
}

const ActionKeyStore kActionKeysTe = {kMiscRowsTe, ACTION_KEYS, ActionKeySlot, TE_ACTION_NAME};

void PaletteDefaultsTe(SessionContext* s) { ColorSchemePaletteBuiltIn(s); }

namespace {

// The Display group, with the defaults of the display options only this edition reads; the row
// spacing follows the field effect from the start.
void DisplayRead(SessionContext* s) {
    OptDisplayRead(s);
    TeDisplayDefaults(s);
    FieldEffectApply(s);
}
// The Misc group, then the action keys from it.
void MiscRead(SessionContext* s) {
    OptMiscRead(s);
    ActionKeysLoadAs(s, kActionKeysTe);
}

// The Editor group, its pop-up command list split into the numbered commands.
void EditorRead(SessionContext* s) {
    OptEditorRead(s);
    const std::string popup = VarGet(s, "ZEDIT.POPUP");
    PopupCmdsSet(s, popup.c_str());
}

// The option groups after the alias groups, in the order they are read.
void (*const kGroupReaders[])(SessionContext*) = {
    MiscRead,        DisplayRead,      EditorRead,            FiltersOptRead,    OptFlistRead,
    OptGeneralRead,  MenuBarOptRead,   OptMessagesRead,       OptPathAssociateRead, KeyMapGroupsReadTe,
    SessionRegExtRead, OptSaveDeletedTypesRead,
};

// The dynamic lists' search list, worked out afresh at every start.
void DynListPathSet(SessionContext* s) { PathVarSet(s, "ZPATH.DYNLIST", s->userOptionsDir); }

// The command row's label from the groups.
void PcmdLabelFromGroups(SessionContext* s) {
    const std::string label = VarGet(s, "ZPCMDLBLCOMMAND");
    VarPut(s, "ZPCMDLBLCURRENT", label.c_str());
}

// The defaults only this edition has: the date form, its lists and the colour scheme.
void OwnDefaults(SessionContext* s) {
    // File List dates in the order of the system's short date, unless a form was chosen.
    if (!*VarGet(s, "ZDATEFORMAT")) VarPut(s, "ZDATEFORMAT", DateFormatOfSystem());

    // Lists, and the File List panel's path and type.
    ListVarInit(s, "ZMULT.TYPE", "*.*");
    ListVarInit(s, "ZMULT.PATH", s->installRoot);
    for (const char* v : {"ZMULT.TEXT.1", "ZMULT.TEXT.2", "ZMULT.TEXT.3", "ZMULT.TEXT.4"})
        VarPersistentDefault(s, v, nullptr);
    VarPersistentDefault(s, "ZFLISTPXBPATH", s->installRoot);
    VarPersistentDefault(s, "ZFLISTPXBEXT", "*.*");
    for (const char* v : {"ZCONVERT.CHARSET.OLD", "ZCONVERT.CHARSET.NEW", "ZCONVERT.FILE.OLD", "ZCONVERT.FILE.NEW",
                          "ZCONVERT.LRECL", "ZCONVERT.LRECL.OLD", "ZCONVERT.LRECL.NEW", "ZCONVERT.TERMINATOR.OLD",
                          "ZCONVERT.TERMINATOR.NEW"})
        VarPersistentDefault(s, v, nullptr);

    // The colour scheme over the built-in one.
    ColorSchemeStart(s, kSchemeFormTe, "3270BLUE");
}

}  // namespace

int OptionsLoadTe(SessionContext* s) {
    const VarDefault kFirst[] = {
        {"ZFLIST.MODE", "Edit"},        {"ZFLIST.SHOW", "Dir+File"},        {"ZFLIST.LASTSORT.FIELD", "Name"},
        {"ZFLIST.LASTSORT.DIRECTION", "A"}, {"ZFLIST.PROF", "[Auto]"},
    }, kThen[] = {
        {"ZFLIST.PXBPATH", s->installRoot}, {"ZFLIST.PXBTYPE", "*.*"},     {"ZFLIST.DIRMASK", "*"},
        {"ZCOPY.OVERWRITE", "PROMPT"},
        {"ZEDIT.FIND.PUNCTUATION", nullptr},  // the Editor group gives its default
    };
    const SessionDefaultsForm form = {DynListPathSet, kGroupReaders, sizeof kGroupReaders / sizeof *kGroupReaders,
                                      PcmdLabelFromGroups, kFirst, sizeof kFirst / sizeof *kFirst, kThen,
                                      sizeof kThen / sizeof *kThen, OwnDefaults};
    return SessionDefaultsAs(s, form);
}
