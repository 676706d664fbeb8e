// Session menus: the named lists of items, their pop-ups, and building them at start from their
// option files and the built-in menus.
#include "shell/menus.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/itemlist.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "filelist/flistroot.h"
#include "shell/dispatch.h"

// The count is right only for an array whose size is known where the macro is used. A pointer
// would divide the pointer's own size by the element's, which is why functions that take a table
// by pointer also take its count.
#define MENU_COUNT(t) ((int)(sizeof(t) / sizeof((t)[0])))

// SessionMenuFind returns the first menu of a name, so a second one appended under that name could
// not be reached by name. OptMenuBuiltinAdd therefore looks for the menu before it calls this.
SessionMenu* SessionMenuNew(SessionContext* s, const char* name) {
    SessionMenu* m = MemNew<SessionMenu>();
    if (!m) return nullptr;
    StrCopyField(m->name, name);
    // This start value lasts until MenuEnableByContext runs, and that function changes it only for
    // Edit, Search and MyMenu.
    m->available = 1;
    SListAppend(&s->menuList, &m->link);
    return m;
}

SessionMenu* SessionMenuFind(SessionContext* s, const char* name) {
    for (SListNode* n = s->menuList.head; n; n = n->next) {
        // The cast from node to menu holds only while link is the first member of SessionMenu.
        // SessionMenuItem depends on the same layout where its lists are walked.
        SessionMenu* m = reinterpret_cast<SessionMenu*>(n);
        if (strcmp(m->name, name) == 0) return m;
    }
    return nullptr;
}

// The menu and both lengths are checked before memory is taken, so a refused item leaves the menu
// as it was. A failed allocation also gives -1.
int SessionMenuItemNew(SessionContext* s, const char* menu, const char* text, const char* command) {
    SessionMenu* m = SessionMenuFind(s, menu);
    if (!m) {
        MsgShowF(s, "", "SessionMenuItemNew: menu not found:  %s", menu);
        return -1;
    }
    // A longer text or command would be cut, and a cut command line could run as another command:
    // the item is refused whole.
    const size_t fieldMax = sizeof(SessionMenuItem::text) - 1;
    // The fields hold 64 bytes with the terminator, so 63 characters are accepted and 64 are
    // refused.
    if (strlen(text) > fieldMax || strlen(command) > fieldMax) {
        // When both strings are too long, the message names and shows the text, not the command.
        MsgShowF(s, "",
                 "Menu  %s:  item not added, its %s is longer than %d characters:\n\n%s",
                 menu, strlen(text) > fieldMax ? "text" : "command", static_cast<int>(fieldMax),
                 strlen(text) > fieldMax ? text : command);
        return -1;
    }
    SessionMenuItem* item = MemNew<SessionMenuItem>();
    if (!item) return -1;
    StrCopyField(item->text, text);
    StrCopyField(item->command, command);
    SListAppend(&m->items, &item->link);
    return 0;
}

// The built-in menu names in the order MENU tests them, each with the menu of the menu bar it
// belongs to and whether MENU needs the menu to be available.
struct BuiltinMenuName {
    const char* name;
    const char* bar;
    int needsAvailable;
};
// A row whose two names are equal is a menu of the bar itself; the others are pop-ups reached from
// one, such as FileEncrypt under File. An item that runs "MENU X" needs a row for X here, or
// MenuApply reports the menu as not found. The rows marked 1 (Edit, Search, MyMenu) are the three
// menus whose available flag MenuEnableByContext sets.
static const BuiltinMenuName kBuiltinNames[] = {
    {"ZuzOV", "ZuzOV", 0},          {"EZList", "ZuzOV", 0},          {"EZOpen", "ZuzOV", 0},
    {"EZClose", "ZuzOV", 0},        {"EZSave", "ZuzOV", 0},          {"EZEncrypt", "ZuzOV", 0},
    {"File", "File", 0},            {"Edit", "Edit", 1},             {"Search", "Search", 1},
    {"FileEncrypt", "File", 0},     {"Utility", "Utility", 0},       {"UtilityCnv", "Utility", 0},
    {"Window", "Window", 0},        {"MyMenu", "MyMenu", 1},         {"Options", "Options", 0},
    {"OptionsAlias", "Options", 0}, {"OptionsColor", "Options", 0},  {"OptionsFont", "Options", 0},
    {"OptionsKeys", "Options", 0},  {"OptionsKeysPF", "Options", 0}, {"OptionsMenu", "Options", 0},
    {"OptionsTranslateTbls", "Options", 0}, {"OptionsRD", "Options", 0}, {"OptionsRDMenu", "Options", 0},
    {"OptionsRDTranslateTbls", "Options", 0}, {"Help", "Help", 0},   {"HelpQuick", "Help", 0},
    {"HelpReadme", "Help", 0},      {"HelpCTAGS", "Help", 0},
};

// Enables or greys the items of a menu whose texts are listed; an item is known by its index among
// the menu's items (from 0, separators included).
static void MenuItemsEnable(SessionContext* s, const char* menu, const char* const* texts, int enable) {
    SessionMenu* m = SessionMenuFind(s, menu);
    // A missing menu is normal here: with no option files, ZMENU.EZ decides whether File or ZuzOV
    // exists, yet MenuEnableByContext asks for both.
    if (!m) return;
    int index = 0;
    // The index advances for unlisted items too, because it is the item's position in the pop-up.
    // In the built-in File menu Save has index 9, counting the separator before it; MenuItemChoose
    // counts from 1 and knows the same item as id 10.
    for (SListNode* n = m->items.head; n; n = n->next, ++index) {
        const SessionMenuItem* item = reinterpret_cast<const SessionMenuItem*>(n);
        // Items are matched by their text, so a listed text that the menu does not have is passed
        // over, and an item renamed in an option file is no longer greyed or enabled.
        if (WordListed(texts, item->text)) UiMenuItemEnable(s, menu, index, enable);
    }
}

// MenuNeedsEdit and MenuEnableByContext both read this list, so the menus said to need an edit are
// the same ones switched off without it.
static const char* const kEditMenus[] = {"Edit", "Search"};

// The name goes straight to strcmp and must not be null, unlike the one given to MenuBarMenuOf.
int MenuNeedsEdit(const char* name) {
    for (const char* m : kEditMenus)
        if (!strcmp(m, name)) return 1;
    return 0;
}

void MenuCommandRun(SessionContext* s, const char* command) {
    const std::string line = command ? command : "";
    // Separators carry an empty command, so choosing one ends here.
    if (!line.empty()) CallPcmdExecute(s, line.c_str());
}

// Each flag and item state is worked out afresh in both directions, so the function can be called
// again after the top task or MyMenu has changed, with no earlier state to undo.
void MenuEnableByContext(SessionContext* s) {
    if (SessionMenu* my = SessionMenuFind(s, "MyMenu")) {
        const SessionMenuItem* first = reinterpret_cast<const SessionMenuItem*>(my->items.head);
        // Only the first item is looked at. An empty MyMenu and one that still starts with the
        // built-in "undefined" item are both unavailable; a real first item makes the menu
        // available.
        my->available = (first && strcmp(first->text, "undefined") != 0) ? 1 : 0;
    }
    const int edit = EditOfTopTask(s) ? 1 : 0;
    for (const char* name : kEditMenus)
        if (SessionMenu* m = SessionMenuFind(s, name)) m->available = static_cast<uint32_t>(edit);
    static const char* const kZuzOVItems[] = {"End current Edit (Prompt if Modified)", "Save current Edit and continue",
                                             "Save current Edit under new name and continue", "Print current Edit",
                                             nullptr};
    static const char* const kFileItems[] = {"Save", "SaveAs", "Print", "PrintSetup", "Cancel", "EditCheckpoint",
                                            nullptr};
    static const char* const kRestart[] = {"EditRestart", nullptr};
    MenuItemsEnable(s, "ZuzOV", kZuzOVItems, edit);
    MenuItemsEnable(s, "File", kFileItems, edit);
    // EditRestart goes the opposite way to the other edit items: it is enabled while no edit is on
    // top.
    MenuItemsEnable(s, "File", kRestart, !edit);
    // This comes after the flags are set, so that whatever answers the change reads the new
    // values.
    UiLayoutChanged(s, UI_PART_MENUS);
}

// The result points into the static table, so the caller must not free it and may keep it.
const char* MenuBarMenuOf(const char* name) {
    for (const BuiltinMenuName& row : kBuiltinNames)
        if (name && strcmp(row.name, name) == 0) return row.bar;
    return nullptr;
}

// Opens the menu of a table row.
static void MenuOpen(SessionContext* s, const BuiltinMenuName& row) {
    // MenuItemChoose receives only an item number and finds the menu through this variable, so it
    // is set before the pop-up can deliver a choice.
    VarPut(s, "ZMENU.ACTIVE", row.name);
    UiMenuOpen(s, row.name);
}

// The name is looked up in kBuiltinNames rather than in the session's list, so a session menu
// without a row there cannot be opened by this command.
void MenuApply(SessionContext* s, const char* params) {
    char name[64];
    if (!MenuNameTake(s, "MENUAPPLY", params, name, sizeof name, nullptr)) return;
    for (const BuiltinMenuName& row : kBuiltinNames) {
        if (strcmp(row.name, name) != 0) continue;
        if (row.needsAvailable) {
            SessionMenu* m = SessionMenuFind(s, row.name);
            // An unavailable menu is passed over and the loop runs out, so MENU Edit with no edit
            // on top ends in the same "menu not found" message as an unknown name.
            if (!m || !m->available) continue;
        }
        MenuOpen(s, row);
        return;
    }
    VarPut(s, "ZMENU.ACTIVE", "");
    MsgShowF(s, "", "MenuApply:  menu not found:  %s", name);
}

// Both names of the row must match: "File" opens its pop-up, while "FileEncrypt", whose bar menu
// is File, does nothing. No message is shown for a name that does not match.
void MenuBarButtonOpen(SessionContext* s, const char* name) {
    for (const BuiltinMenuName& row : kBuiltinNames)
        if (strcmp(row.name, name) == 0 && strcmp(row.bar, name) == 0) {
            MenuOpen(s, row);
            return;
        }
}

void MenuItemChoose(SessionContext* s, int id) {
    char active[64];
    StrCopyField(active, VarGet(s, "ZMENU.ACTIVE"));
    SessionMenu* m = SessionMenuFind(s, active);
    if (!m || id < 1) return;
    const SessionMenuItem* item = nullptr;
    int n = 0;
    // n counts the nodes passed and item trails on the last of them. In the built-in File menu id
    // 3 stops with n = 3 on FileList.
    for (SListNode* node = m->items.head; node && n < id; node = node->next, ++n)
        item = reinterpret_cast<const SessionMenuItem*>(node);
    // A list that ends early leaves n below id: id 19 in the 18-item built-in File menu stops at n
    // = 18 and nothing runs.
    if (n < id || !item) return;
    // This is an extra step ahead of the item's command, not a replacement: the command still runs
    // below. It depends on the menu name and the item's text, whatever command the item holds.
    if (strcmp(active, "File") == 0 && strcmp(item->text, "FileList") == 0)
        FListStartRootAsked(s, kFListRootShared);
    MenuCommandRun(s, item->command);
}

// ---- Menu.name ----

struct OptMenuItemDefault {
    // SessionMenuItemNew refuses a text or command above 63 characters, so the strings in these
    // tables must stay within that length.
    const char* text;
    // One line may hold several commands parted by semicolons. In "VARSET ZFLIST.MODE Edit;DIALOG
    // COD" the variable is set ahead of the dialog that follows it.
    const char* command;
};

// The items argument must be the array itself, since its length is taken with MENU_COUNT before
// the row keeps it as a plain pointer.
#define OPT_MENU(name, items) {name, items, MENU_COUNT(items)}

// Some texts here are also keys in code: MenuEnableByContext greys or enables Save, SaveAs, Print,
// Cancel, EditCheckpoint and EditRestart by exact text, and MenuItemChoose looks for FileList. A
// text changed here must be changed there too.
static const OptMenuItemDefault kMenuFile[] = {
    {"Recent", "DIALOG RECENT"},   {"Favorites", "DIALOG FAVORITES"},
    {"FileList", "LISTFILE"},      {"MultiList", "LISTMULTI"},
    {"NamedList", "LISTDYNAMIC"},  {"DriveList", "LISTDRIVE"},
    {"New", "VARSET ZFLIST.MODE Edit;DIALOG COD"}, {"Open", "DIALOG COD"},
    {"-----", ""},                 {"Save", "SAVE"},
    {"SaveAs", "SAVEAS"},          {"Print", "PRINT"},
    {"Cancel", "CANCEL"},          {"Exit", "EXIT"},
    {"-----", ""},                 {"EditCheckpoint", "CHECKPOINT"},
    {"EditRestart", "RESTART"},    {"Encrypt >", "MENU FileEncrypt"},
};
// The " >" is simply part of the text; what opens a further menu is the MENU command beside it.
static const OptMenuItemDefault kMenuZuzOV[] = {
    {"List Files >", "MENU EZList"},   {"Open File >", "MENU EZOpen"},          {"Close File >", "MENU EZClose"},
    {"Save File >", "MENU EZSave"},    {"Print File", "PRINT"},                 {"Encrypt/Decrypt >", "MENU EZEncrypt"},
    {"Exit Vyn (prompt for open modified files)", "EXIT"},
};
// The first five items set ZFLIST.MODE to Edit before opening their list; the last runs its
// command without touching the mode.
static const OptMenuItemDefault kMenuEZList[] = {
    {"Recent", "VARSET ZFLIST.MODE Edit;DIALOG RECENT"},
    {"Favorite", "VARSET ZFLIST.MODE Edit;DIALOG FAVORITES"},
    {"Single Path", "VARSET ZFLIST.MODE Edit;LISTFILE"},
    {"Multi Path", "VARSET ZFLIST.MODE Edit;LISTMULTI"},
    {"By Drive", "VARSET ZFLIST.MODE Edit;LISTDRIVE"},
    {"By Named Group", "LISTDYNAMIC"},
};
// The choices differ by the ZFLIST.MODE value set before the same dialog opens: Edit, View or
// Browse. The first two items run the same command line.
static const OptMenuItemDefault kMenuEZOpen[] = {
    {"Edit new", "VARSET ZFLIST.MODE Edit;DIALOG COD"},
    {"Edit existing (changes allowed)", "VARSET ZFLIST.MODE Edit;DIALOG COD"},
    {"View existing (changes allowed - SAVE not allowed)", "VARSET ZFLIST.MODE View;DIALOG COD"},
    {"Browse existing (changes not allowed)", "VARSET ZFLIST.MODE Browse;DIALOG COD"},
};
static const OptMenuItemDefault kMenuEZClose[] = {
    {"Close file (save changes)", "SAVE;END"},
    {"Close file (discard changes)", "CANCEL"},
};
static const OptMenuItemDefault kMenuEZSave[] = {
    {"Save Edit changes and continue", "SAVE"},
    {"Save Edit file under new name", "SAVEAS"},
};
static const OptMenuItemDefault kMenuEZEncrypt[] = {
    {"Encrypt File", "DIALOG ENCRYPT"},
    {"Decrypt File", "DIALOG DECRYPT"},
};
// The first two commands are those of kMenuEZEncrypt under other texts; the path items are found
// only in this menu.
static const OptMenuItemDefault kMenuFileEncrypt[] = {
    {"EncryptFile", "DIALOG ENCRYPT"},
    {"DecryptFile", "DIALOG DECRYPT"},
    {"EncryptPathRegister", "DIALOG ENCRYPTPATHON"},
    {"EncryptPathDeregister", "DIALOG ENCRYPTPATHOFF"},
    {"EncryptPathsShow", "DIALOG ENCRYPTPATHSSHOW"},
};
static const OptMenuItemDefault kMenuEdit[] = {
    {"Undo", "UNDO"},         {"ColsPaste", "COLSPASTE"}, {"SelectAll", "SELECT ALL"},
    {"Import", "IMPORT"},     {"Export", "EXPORT"},       {"Reset", "RESET"},
};
static const OptMenuItemDefault kMenuSearch[] = {
    {"Find", "FIND"},     {"RepeatFind", "RFIND"}, {"Change", "CHANGE"}, {"RepeatChange", "RCHANGE"},
    {"Locate", "LOCATE"}, {"Match", "MATCH"},      {"Top", "TOP"},       {"Bottom", "BOTTOM"},
};
// The second blank in "MENU  UtilityCnv" does not become part of the name, because MenuNameTake
// cuts blanks before the lookup.
static const OptMenuItemDefault kMenuUtility[] = {
    {"Compare File to File", "COMPARE"}, {"Compare Dir to Dir", "COMPAREDIR"},
    {"Merge Error Lines", "DIALOG MERGELINES"}, {"Dialog Test", "DIALOGTEST"},
    {"Edit Vars", "DIALOG VARS"},        {"Scan File", "FILESCAN"},
    {"User Commands", "USERCMD"},        {"Convert File >", "MENU  UtilityCnv"},
};
static const OptMenuItemDefault kMenuUtilityCnv[] = {
    {"Recfm=V To Recfm=F", "CONVERT VTOF"},
    {"Recfm=F To Recfm=V", "CONVERT FTOV"},
    {"Recfm=F RecLength", "CONVERT FIXED_LRECL"},
    {"Recfm=V CR+LF to LF", "CONVERT CRLFTOLF"},
    {"Recfm=V LF to CR+LF", "CONVERT LFTOCRLF"},
    {"Recfm=V CR+LF to CR", "CONVERT CRLFTOCR"},
    {"Recfm=V CR to CR+LF", "CONVERT CRTOCRLF"},
    {"Recfm=V LF to CR", "CONVERT LFTOCR"},
    {"Recfm=V CR to LF", "CONVERT CRTOLF"},
    {"EBCDIC to ASCII-ISO8859", "CONVERT CS_EBC_TO_ASCII"},
    {"EBCDIC to ASCII-IBMPC", "CONVERT CS_EBC_TO_ASCII2"},
    {"ASCII-ISO8859 to EBCDIC", "CONVERT CS_ASCII_TO_EBCDIC"},
    {"ASCII-IBMPC to EBCDIC", "CONVERT CS_ASCII2_TO_EBCDIC"},
};
static const OptMenuItemDefault kMenuWindow[] = {
    {"SavedWindows", "DIALOG WINSAVED"},   {"QuickPosition", "DIALOG WINQUICKPOS"},
    {"QuickPosAndSize", "DIALOG WINQUICKSIZE"}, {"SplitOverUnder", "SPLIT V"},
    {"SplitSideBySide", "SPLIT H"},        {"ShowPosAndSize", "POSSIZESHOW"},
};
// This placeholder gives the menu a first item that MenuEnableByContext recognises by its text and
// takes to mean that MyMenu is unavailable. The two spellings must stay the same.
static const OptMenuItemDefault kMenuMyMenu[] = {
    {"undefined", "undefined"},
};

struct OptMenuDefault {
    const char* name;
    const OptMenuItemDefault* items;
    // The count is kept beside the pointer because the array's size is lost once items points to
    // it.
    int count;
};

// Menus that receive built-in items when they have no file (File and ZuzOV are handled apart).
static const OptMenuDefault kMenuDefaults[] = {
    OPT_MENU("EZList", kMenuEZList),           OPT_MENU("EZOpen", kMenuEZOpen),
    OPT_MENU("EZClose", kMenuEZClose),         OPT_MENU("EZSave", kMenuEZSave),
    OPT_MENU("EZEncrypt", kMenuEZEncrypt),     OPT_MENU("FileEncrypt", kMenuFileEncrypt),
    OPT_MENU("Edit", kMenuEdit),               OPT_MENU("Search", kMenuSearch),
    OPT_MENU("Utility", kMenuUtility),         OPT_MENU("UtilityCnv", kMenuUtilityCnv),
    OPT_MENU("Window", kMenuWindow),           OPT_MENU("MyMenu", kMenuMyMenu),
};

// An existing menu stops the whole addition, so built-in items are never mixed with those of an
// option file. The menu must be created before its items, as SessionMenuItemNew finds it by name.
static void OptMenuBuiltinAdd(SessionContext* s, const char* name, const OptMenuItemDefault* items, int count) {
    if (SessionMenuFind(s, name)) return;
    SessionMenuNew(s, name);
    for (int i = 0; i < count; i++) SessionMenuItemNew(s, name, items[i].text, items[i].command);
}

// The option file is tried first, and the built-in tables fill in only when no menu of that name
// exists afterwards. OptMenuBuiltinAdd makes that test, so the calls below need no flag telling
// whether a file was read.
void OptMenuRead(SessionContext* s, const char* name) {
    char group[VYN_PATH_MAX];
    snprintf(group, sizeof group, "Menu.%s", name);
    OptReader r;
    if (OptReaderOpen(s, group, &r) == 0) {
        // The menu is created as soon as the file opens, before a line is read. A file without
        // usable items therefore gives an empty menu, and the built-in items stay out.
        SessionMenuNew(s, name);
        char line[OPT_LINE_MAX + 1], keyword[OPT_WORD_MAX + 1], value[OPT_WORD_MAX + 1];
        char itemText[OPT_WORD_MAX + 1] = "";
        bool haveText = false;
        while (OptLineRead(&r, line, sizeof line)) {
            // Lines that begin with two slashes in the first column are comments in the option
            // file.
            if (strncmp(line, "//", 2) == 0) continue;
            // A line that cannot be split is skipped and reading goes on, so one bad line does not
            // lose the items after it.
            if (OptLineSplit(line, keyword, value) != 0) continue;
            // OptMenuWrite writes these keywords as "Item" and "Cmds", so matching them in
            // capitals relies on OptLineSplit to return the keyword in upper case.
            if (strcmp(keyword, "ITEM") == 0) {
                // The text is only remembered here; the item is made when its CMDS line arrives.
                // Of two ITEM lines in a row, the second replaces the first.
                StrCopyField(itemText, value);
                haveText = true;
            } else if (strcmp(keyword, "CMDS") == 0 && haveText) {
                // A CMDS line with no ITEM line before it has no text to show: it adds nothing.
                SessionMenuItemNew(s, name, itemText, value);
            }
        }
        OptReaderClose(&r);
    }
    // The mode picks which leading menu gets built-in items: File without it, ZuzOV with it. A
    // menu read from its own file exists in either mode.
    bool ez = VarIsTrue(s, "ZMENU.EZ");
    if (!ez && strcmp(name, "File") == 0) OptMenuBuiltinAdd(s, name, kMenuFile, MENU_COUNT(kMenuFile));
    // The key is set before OptMenuBuiltinAdd tests for an existing menu, so it is also set when
    // the ZuzOV items came from a file. The command line built is "VARSET ZALT.I MENU ZuzOV".
    if (ez && strcmp(name, "ZuzOV") == 0) {
        char cmd[VYN_PATH_MAX];
        // Alt+I opens the EZ menu.
        snprintf(cmd, sizeof cmd, "VARSET ZALT.%c MENU %s", 'I', name);
        CallPcmdExecute(s, cmd);
        OptMenuBuiltinAdd(s, name, kMenuZuzOV, MENU_COUNT(kMenuZuzOV));
    }
    // File and ZuzOV have no row here, so for them this loop adds nothing.
    for (const OptMenuDefault& m : kMenuDefaults)
        if (strcmp(name, m.name) == 0) OptMenuBuiltinAdd(s, name, m.items, m.count);
}

int OptMenuWrite(SessionContext* s, const char* name) {
    SessionMenu* menu = SessionMenuFind(s, name);
    assert(menu);
    if (!menu) return -1;
    char group[VYN_PATH_MAX];
    // The group name must be formed as in OptMenuRead, or the written file would not be found at
    // the next start.
    snprintf(group, sizeof group, "Menu.%s", name);
    PathWriteFile w;
    if (OptFileWriteOpen(s, group, &w) != 0) return -1;
    // The whole menu is written in list order, which is the order OptMenuRead appends items, so
    // positions survive a write and a read.
    for (SListNode* n = menu->items.head; n; n = n->next) {
        const SessionMenuItem* item = reinterpret_cast<SessionMenuItem*>(n);
        // The Item line must come before its Cmds line: OptMenuRead joins a command to the text it
        // read last.
        OptLineWrite(w.stream, "Item", item->text);
        OptLineWrite(w.stream, "Cmds", item->command);
    }
    // The result of the close is the result of the write, so the caller learns of a failure that
    // shows up only at this point.
    return OptFileWriteClose(s, group, &w);
}

// ---- Built-in menus ----

struct DefMenuItem {
    const char* menu;  // set on the first item of each menu
    const char* text;
    const char* command;
};

// A row with a menu name starts that menu, and the rows with a null name after it belong to it:
// BackupPaths goes into Options, while the FileProfiles row after Commands goes into OptionsAlias.
// Moving a row can therefore move its item to another menu, and the first row must carry a name.
// Unlike the menus in kMenuDefaults, these are not looked up in option files.
static const DefMenuItem kBuiltinMenus[] = {
    {"Options", "Alias >", "MENU OptionsAlias"},
    {nullptr, "BackupPaths", "DIALOG BACKUP"},
    {nullptr, "Color >", "MENU OptionsColor"},
    {nullptr, "Display", "DIALOG DISPLAY"},
    {nullptr, "Editor", "DIALOG EDOPTGEN"},
    {nullptr, "FileList", "DIALOG FLISTOPTIONS"},
    {nullptr, "FileProfiles", "PROFILES"},
    {nullptr, "Filters", "DIALOG FILTERS"},
    {nullptr, "Font >", "MENU OptionsFont"},
    {nullptr, "General", "DIALOG GENOPTIONS"},
    {nullptr, "Keys >", "MENU OptionsKeys"},
    {nullptr, "MapNetworkDrv", "MAPNETWORKDRIVE"},
    {nullptr, "Menu >", "MENU OptionsMenu"},
    {nullptr, "Messages", "DIALOG MESSAGES"},
    {nullptr, "Paths", "DIALOG PATHS"},
    {nullptr, "PathAssociate", "DIALOG PATHASSOCIATE"},
    {nullptr, "PrintStyle", "DIALOG PRNSTYLE"},
    {nullptr, "RegisterExt", "DIALOG REGEXT"},
    {nullptr, "SaveDeleted", "DIALOG SAVEDELETEDTYPES"},
    {nullptr, "TranslateTbls >", "MENU OptionsTranslateTbls"},
    {nullptr, "RestoreDefaults >", "MENU OptionsRD"},
    {"OptionsAlias", "Commands", "ALIASCMD"},
    {nullptr, "FileProfiles", "ALIASPRF"},
    {"OptionsColor", "Display", "DIALOG COLORSDISPLAY"},
    {nullptr, "Program", "DIALOG CLRTYPE"},
    {nullptr, "Palette", "DIALOG CLRPALETTE"},
    {"OptionsFont", "Dialog", "VARSET ZFONTCONTEXT DIALOG;DIALOG FONT1"},
    {nullptr, "Edit", "VARSET ZFONTCONTEXT EDIT;DIALOG FONT1"},
    {nullptr, "Print", "VARSET ZFONTCONTEXT PRINT;DIALOG FONT1"},
    {"OptionsKeys", "ALT+char", "DIALOG KEYSALT"},
    {nullptr, "CTRL+char", "DIALOG KEYSCTRL"},
    {nullptr, "ESC+char", "DIALOG KEYSESC"},
    {nullptr, "PFKeys >", "MENU OptionsKeysPF"},
    {nullptr, "Enter", "DIALOG KEYSENTER"},
    {"OptionsKeysPF", "Show", "DIALOG PFSHOW"},
    {nullptr, "PF01..PF12", "DIALOG KEYVYNBASE"},
    {nullptr, "PF13..PF24", "DIALOG KEYVYNSHIFT"},
    {nullptr, "PF25..PF36", "DIALOG KEYVYNCTRL"},
    {nullptr, "PF37..PF48", "DIALOG KEYVYNALT"},
    {"OptionsMenu", "File", "VARSET ZMENU.NAME File;DIALOG MENU"},
    {nullptr, "Edit", "VARSET ZMENU.NAME Edit;DIALOG MENU"},
    {nullptr, "Search", "VARSET ZMENU.NAME Search;DIALOG MENU"},
    {nullptr, "FileEncrypt", "VARSET ZMENU.NAME FileEncrypt;DIALOG MENU"},
    {nullptr, "Utility", "VARSET ZMENU.NAME Utility;DIALOG MENU"},
    {nullptr, "UtilityCnv", "VARSET ZMENU.NAME UtilityCnv;DIALOG MENU"},
    {nullptr, "Window", "VARSET ZMENU.NAME Window;DIALOG MENU"},
    {nullptr, "MyMenu", "VARSET ZMENU.NAME MyMenu;DIALOG MENU"},
    {"OptionsTranslateTbls", "EBCDIC to ASCII-ISO8859", "XLATETBLEDIT 1"},
    {nullptr, "ASCII-ISO8859 to EBCDIC", "XLATETBLEDIT 2"},
    {nullptr, "EBCDIC to ASCII-IBMPC", "XLATETBLEDIT 3"},
    {nullptr, "ASCII-IBMPC to EBCDIC", "XLATETBLEDIT 4"},
    {"OptionsRD", "AliasCmd", "RESTORE ALIASCMD"},
    {nullptr, "AliasProf", "RESTORE ALIASFILEPROF"},
    {nullptr, "BackupPaths", "RESTORE BACKUP"},
    {nullptr, "ColorsDisplay", "RESTORE COLORDISPLAY"},
    {nullptr, "ColorPalette", "RESTORE COLORPALETTE"},
    {nullptr, "Display", "RESTORE DISPLAY"},
    {nullptr, "Editor", "RESTORE EDITOR"},
    {nullptr, "FileList", "RESTORE FILELIST"},
    {nullptr, "Filters", "RESTORE FILTERS"},
    {nullptr, "General", "RESTORE GENERAL"},
    {nullptr, "Keys", "RESTORE KEYS"},
    {nullptr, "Menu >", "MENU OptionsRDMenu"},
    {nullptr, "Messages", "RESTORE MESSAGES"},
    {nullptr, "PathAssociate", "RESTORE PATHASSOCIATE"},
    {nullptr, "RegisterExt", "RESTORE REGISTEREXT"},
    {nullptr, "SaveDeleted", "RESTORE SAVEDELETED"},
    {nullptr, "TranslateTbls >", "MENU OptionsRDTranslateTbls"},
    {"OptionsRDMenu", "File", "RESTORE MENU File"},
    {nullptr, "Edit", "RESTORE MENU Edit"},
    {nullptr, "Search", "RESTORE MENU Search"},
    {nullptr, "FileEncrypt", "RESTORE MENU FileEncrypt"},
    {nullptr, "Utility", "RESTORE MENU Utility"},
    {nullptr, "UtilityCnv", "RESTORE MENU UtilityCnv"},
    {nullptr, "Window", "RESTORE MENU Window"},
    {nullptr, "MyMenu", "RESTORE MENU MyMenu"},
    {"OptionsRDTranslateTbls", "EBCDIC to ASCII-ISO8859", "XLATETBLRESTORE 1"},
    {nullptr, "ASCII-ISO8859 to EBCDIC", "XLATETBLRESTORE 2"},
    {nullptr, "EBCDIC to ASCII-IBMPC", "XLATETBLRESTORE 3"},
    {nullptr, "ASCII-IBMPC to EBCDIC", "XLATETBLRESTORE 4"},
    {"Help", "QuickRef >", "MENU HelpQuick"},
    {nullptr, "Contents", "HELP DIALOG HELPTOC"},
    {nullptr, "Search", "HELP SEARCH"},
    {nullptr, "FAQ", "HELP FAQ"},
    {nullptr, "GetLatestBuild", "HELP GETLATESTBUILD"},
    {nullptr, "ReportProblem", "HELP REPORTPROBLEM"},
    {nullptr, "Readme >", "MENU HelpReadme"},
    {nullptr, "License", "HELP LICENSE"},
    {nullptr, "CTAGS >", "MENU HelpCTAGS"},
    {nullptr, "About", "HELP ABOUT"},
    {nullptr, "Uninstall", "HELP UNINSTALL"},
    {"HelpQuick", "EditPrimaryCommands", "HELP DIALOG QRFEPCMD"},
    {nullptr, "EditLineCommands", "HELP DIALOG QRFELCMD"},
    {nullptr, "FileListPrimaryCommands", "HELP DIALOG QRFFPCMD"},
    {nullptr, "FileListLineCommands", "HELP DIALOG QRFFLCMD"},
    {nullptr, "GeneralPrimaryCommands", "HELP DIALOG QRFGPCMD"},
    {"HelpReadme", "Changes", "HELP README CHANGES"},
    {nullptr, "General", "HELP README GENERAL"},
    {nullptr, "Network", "HELP README NETWORK"},
    {nullptr, "Custom", "HELP README CUSTOM"},
    {nullptr, "MicroFocus", "HELP README MICROFOCUS"},
    {nullptr, "OpenWith", "HELP README OPENWITH"},
    {nullptr, "Redirect", "HELP README REDIRECT"},
    {nullptr, "Win8Tablet", "HELP README WIN8TABLET"},
    {nullptr, "Encryption", "HELP README ENCRYPT"},
    {"HelpCTAGS", "Readme", "HELP CTAGS README"},
    {nullptr, "GNU License", "HELP CTAGS GNULICENSE"},
    {nullptr, "CmdOptions", "HELP CTAGS CMDOPTIONS"},
    {nullptr, "Source", "HELP CTAGS SOURCE"},
};

// SessionMenuNew does not test for an existing menu, so this is for a list that has none of these
// names yet. A second run would append empty twins that cannot be found, and add the items again
// to the first menus.
static void BuiltinMenusCreate(SessionContext* s) {
    // The current menu is carried from row to row. It is null only until the first row, which
    // names Options, so no item is added under a null name.
    const char* menu = nullptr;
    for (const DefMenuItem& item : kBuiltinMenus) {
        if (item.menu) {
            menu = item.menu;
            SessionMenuNew(s, menu);
        }
        SessionMenuItemNew(s, menu, item.text, item.command);
    }
}

void SessionMenusBuild(SessionContext* s) {
    // The user-definable menus from their files, then the built-in ones.
    static const char* const kUserMenus[] = {"ZuzOV",       "EZList", "EZOpen", "EZClose", "EZSave",
                                             "EZEncrypt",   "File",   "FileEncrypt", "Edit", "Search",
                                             "Utility",     "UtilityCnv", "Window", "MyMenu"};
    // Menus join the session's list in this order, and each name here is read whether or not its
    // file exists.
    for (const char* m : kUserMenus) OptMenuRead(s, m);
    BuiltinMenusCreate(s);
    // This runs last because it looks the menus up by name: MyMenu, Edit and Search must already
    // exist for their flags to be set.
    MenuEnableByContext(s);
}

const char* MenuMnemonicPad(char mnemonic) {
    if (mnemonic == 'I' || mnemonic == 'J') return "    ";
    return mnemonic == 'M' || mnemonic == 'W' ? "  " : "   ";
}

// For example, 'I' with "Import" gives "I    Import", and 'W' with "Window" and opensMenu set
// gives "W  Window >". A line that does not fit is cut to size - 1 characters and still
// terminated.
void MenuPopupLineText(char mnemonic, const char* legend, int opensMenu, char* out, size_t size) {
    snprintf(out, size, "%c%s%s%s", mnemonic, MenuMnemonicPad(mnemonic), legend, opensMenu ? " >" : "");
}

// The verb serves only the refusal message; it does not affect how the name is read.
int MenuNameTake(SessionContext* s, const char* verb, const char* params, char* out, size_t size,
                 void (*say)(SessionContext* s, const char* id, const char* text)) {
    // A null params counts as empty and is refused like blanks. out is written before the test, so
    // after a refusal it holds an empty name and not what the caller had there.
    StrCopyField(out, size, StrBlanksCut(params ? params : "").c_str());
    if (out[0]) return 1;
    char text[96];
    snprintf(text, sizeof text, "%s requires one parameter:\n\nP1 = menu-name", verb);
    (say ? say : MsgShow)(s, "", text);
    return 0;
}
