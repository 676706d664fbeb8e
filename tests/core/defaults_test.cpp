/*
 * Checks what a session holds once its start-up defaults have run: variables, palette, aliases,
 * menus, colour pairs, key rows and the file profile list. Tests of the whole start-up write
 * option files into the directories of a DefaultsDirs and only then call Start, which reads them.
 * Tests of a single step, such as ColorPairCheck or PfShowDefaults, set its input on a plain
 * TestSession and call it directly. The globals g_generalCommands and g_steps collect what
 * callbacks saw during the loading, and as they outlive a test they are cleared before each use.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/alias.h"
#include "core/colorsel.h"
#include "core/defaults.h"
#include "core/optgroups.h"
#include "core/pathsearch.h"
#include "core/vars.h"
#include "shell/dispatch.h"
#include "shell/menus.h"
#include "support/ui_script.h"

namespace {

// A session whose user, all-users and installation directories are separate folders, so that a
// test can tell which of them a value or file came from. Files must be written between
// construction and Start.
struct DefaultsDirs {
    TestSession t;
    std::string user, all, inst;
    DefaultsDirs() {
        t.OptionDirsSplit(&user, &all, &inst);
        StrCopyField(t.s->installRoot, "C:\\");
    }
    // The start-up steps of the defaults, as the program takes them.
    void Start() {
        SessionDefaults(t.s);
        SessionMenusBuild(t.s);
    }
    const char* Get(const char* name) { return VarGet(t.s, name); }
    // VarFindOrCreate makes a variable that is not there, so a wrong name gives a new variable's
    // flag and no failure. Check the value as well.
    int Persistent(const char* name) { return (int)VarFindOrCreate(t.s, name)->persistent; }
    // Gives each item as "text|command" in menu order. A menu that is not there gives one marker
    // row, which keeps it apart from a menu without items.
    std::vector<std::string> Items(const char* menu) {
        std::vector<std::string> out;
        SessionMenu* m = SessionMenuFind(t.s, menu);
        if (!m) return {"<no menu>"};
        for (SListNode* n = m->items.head; n; n = n->next) {
            // The list links plain SListNode records, so the cast holds only while the node lies
            // at the very start of SessionMenuItem. The casts to AliasNode and SessionMenu below
            // need the same.
            SessionMenuItem* i = reinterpret_cast<SessionMenuItem*>(n);
            out.push_back(std::string(i->text) + "|" + i->command);
        }
        return out;
    }
};

TEST(SessionDefaults, NoOptionFilesLeaveEveryDefaultInPlace) {
    DefaultsDirs d;
    // The first File List shows the folder the program was started in.
    char was[MAX_PATH];
    GetCurrentDirectoryA(sizeof was, was);
    SetCurrentDirectoryA(d.all.c_str());
    d.Start();
    // The current directory belongs to the whole process, so it is put back at once, before a
    // check can fail and before other tests run. Start has by then taken d.all as ZFLIST.PATH.
    SetCurrentDirectoryA(was);
    std::string profiles = d.user + ";" + d.all + ";" + d.inst + "\\Profiles";
    // A flag of 1 marks values carried from one run to the next. The ZPATH entries have 0 because
    // they are worked out anew at each start; RememberedValuesAndOptionFiles shows a stored
    // ZPATH.TEMP being overruled.
    struct Case {
        const char* var;
        std::string value;
        int persistent;  // -1: not looked at
    } cases[] = {
        {"ZPATH.FILEPROFILES", profiles, 0},
        {"ZPATH.XLATETBLS", profiles, 0},
        {"ZPATH.HELP", d.inst + "\\HELP", 0},
        {"ZPATH.TEMP", d.user, 0},
        {"ZPATH.WINSAVED", d.user, 0},
        {"ZPATH.DIALOGS", "", -1},
        {"ZPATH.MACROS", "", -1},
        {"ZEDIT.ARROWKEYMODE", "VYN", -1},
        {"ZEDIT.SCROLLBARS", "TRUE", -1},
        {"ZFLIST.OPTION.CONFIRMDELETE", "Confirm individual files", -1},
        {"ZMSGSOUND", "Sound1", -1},
        {"ZOFFSCREEN", "AutoRecoverNotify", -1},
        {"ZFONT.EDIT", "Courier,10,Normal,DEFAULT", -1},
        {"ZENTER.KEY.3270", "RightCtrl", -1},
        {"ZFILTERS.1", "All Files                 *.*", -1},
        {"ZPF03.MAP", "End", -1},
        {"ZREGEXT.0", "0", -1},
        {"ZSAVEDELETED", "FALSE", -1},
        {"ZFLIST.MODE", "Edit", 1},
        {"ZFLIST.SHOW", "Dir+File", 1},
        {"ZFLIST.PROF", "", 1},
        {"ZFLIST.PATH", d.all, 1},
        {"ZFLIST.PATH.0", "1", -1},
        {"ZFLIST.PATH.1", d.all, -1},
        {"ZFLIST.TYPE.1", "*.*", -1},
        {"ZFLIST.TYPE.SIZE", "10", 1},
        {"ZFLIST.PATH.SIZE", "10", 1},
        {"ZFLIST.RECURS", "FALSE", -1},
        {"ZMULT.PATH.0", "1", 1},
        {"ZMULT.PATH.1", "C:\\", 1},
        {"ZINSERT", "TRUE", 1},
        {"ZCOMP.MODE", "Quick", 1},
        {"ZCOMP.MAXRECLEN", "255", 1},
        {"ZCOMP.SPEC.NEW", "", 1},
        {"ZCOMPDIR.PATHA", "", 1},
        {"ZCOLOR.PALETTE.00", "0", 1},
        {"ZCOLOR.PALETTE.15", "16711935", 1},
        {"ZCOLOR.EDIT.EDIT", "0,3", -1},
        {"ZCOLOR.TASKBAR.TAB.WAIT", "0,14", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(d.Get(c.var)), c.value) << c.var;
        if (c.persistent >= 0) {
            EXPECT_EQ(d.Persistent(c.var), c.persistent) << c.var;
        }
    }
    // The session's own fields must agree with the variables they are set from: insertMode is 1
    // for ZINSERT "TRUE", arrowKeyMode is 'V' for "VYN", and palette entry 3 is 16777215, that is
    // 0xFFFFFF or white.
    EXPECT_EQ(d.t.s->insertMode, 1u);
    EXPECT_EQ(d.t.s->arrowKeyMode, 'V');
    EXPECT_EQ(d.t.s->backspaceKeyMode, 'D');
    EXPECT_EQ(d.t.s->wideFrame, 0u);
    EXPECT_EQ(d.t.s->pfRowCount, 0u);
    EXPECT_EQ(d.t.s->palette[3], 16777215u);
    // The text after << is evaluated only when the check fails, that is when there is a message,
    // so messages[0] is not reached on an empty list.
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
    // Nothing was written: a missing option file is not made.
    std::vector<std::string> files;
    DirFileNames(d.user.c_str(), "*", &files);
    EXPECT_TRUE(files.empty());
}

TEST(SessionDefaults, BuiltInAliasesAndMenus) {
    DefaultsDirs d;
    d.Start();
    AliasNode* f = AliasFind(&d.t.s->cmdAliases, "F");
    // Stops the test here, since the next line reads through the pointer.
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->actual, "FIND");
    // Every built-in alias stands for a command.
    for (SListNode* n = d.t.s->cmdAliases.head; n; n = n->next) {
        AliasNode* a = reinterpret_cast<AliasNode*>(n);
        // An alias must lead to a real command; one that named another alias or a misspelt command
        // would be caught here with both its names.
        EXPECT_EQ(PcmdIsKnown(a->actual), 1) << a->alias << " stands for " << a->actual;
    }
    EXPECT_EQ(d.t.s->profAliases.head, nullptr);

    std::vector<std::string> names;
    // The comparison below depends on order, so a built-in menu that is added, moved or removed
    // needs the same change in the expected list. The item checks then run over these names and
    // take in a new menu by themselves.
    for (SListNode* n = d.t.s->menuList.head; n; n = n->next) names.push_back(reinterpret_cast<SessionMenu*>(n)->name);
    EXPECT_EQ(names, (std::vector<std::string>{"EZList", "EZOpen", "EZClose", "EZSave", "EZEncrypt", "File", "FileEncrypt", "Edit", "Search", "Utility", "UtilityCnv",
                                               "Window", "MyMenu", "Options", "OptionsAlias", "OptionsColor",
                                               "OptionsFont", "OptionsKeys", "OptionsKeysPF", "OptionsMenu",
                                               "OptionsTranslateTbls", "OptionsRD", "OptionsRDMenu",
                                               "OptionsRDTranslateTbls", "Help", "HelpQuick", "HelpReadme",
                                               "HelpCTAGS"}));
    // Every item has a text and a command (a separator has none); an item that opens a menu names one
    // that is there.
    for (const std::string& menu : names) {
        for (const std::string& item : d.Items(menu.c_str())) {
            std::string text = item.substr(0, item.find('|')), command = item.substr(item.find('|') + 1);
            EXPECT_FALSE(text.empty()) << menu << ": " << item;
            // Comparing the two conditions tests both directions: a separator with a command
            // fails, and so does an ordinary item without one.
            EXPECT_EQ(command.empty(), text == "-----") << menu << ": " << item;
            if (command.compare(0, 5, "MENU ") != 0) continue;
            // Skips any further blanks after "MENU ". The Utility menu has "MENU  UtilityCnv" with
            // two, and cutting at a fixed place would look for a menu whose name starts with a
            // blank.
            std::string target = command.substr(command.find_first_not_of(' ', 5));
            EXPECT_NE(SessionMenuFind(d.t.s, target.c_str()), nullptr) << menu << ": " << item;
        }
    }
    EXPECT_EQ(d.Items("Options")[0], "Alias >|MENU OptionsAlias");
    EXPECT_EQ(d.Items("OptionsFont")[1], "Edit|VARSET ZFONTCONTEXT EDIT;DIALOG FONT1");
    EXPECT_EQ(d.Items("OptionsRDTranslateTbls")[3], "ASCII-IBMPC to EBCDIC|XLATETBLRESTORE 4");
    EXPECT_EQ(d.Items("HelpCTAGS").back(), "Source|HELP CTAGS SOURCE");
    EXPECT_EQ(d.Items("File")[8], "-----|");
    EXPECT_EQ(d.Items("Utility").back(), "Convert File >|MENU  UtilityCnv");
    // Without a menu file MyMenu holds a single filler item; MenuFilesGiveTheirItemsOnly shows a
    // file taking its place.
    EXPECT_EQ(d.Items("MyMenu"), (std::vector<std::string>{"undefined|undefined"}));
    EXPECT_EQ(SessionMenuFind(d.t.s, "ZuzOV"), nullptr);
}

std::vector<std::string> g_generalCommands;
// Takes the place of the handler for general commands and only notes them, so a command issued
// during the start-up is recorded but not carried out.
void RecordGeneral(SessionContext*, const char* verb, const char* params, uint32_t) {
    g_generalCommands.push_back(std::string(verb) + " " + params);
}

TEST(SessionDefaults, EzMenusFromTheDisplayGroup) {
    DefaultsDirs d;
    g_generalCommands.clear();
    // Must be set before Start, because the command it catches is issued while the defaults and
    // menus are being set up.
    g_pcmdSwitches.general = RecordGeneral;
    FileWrite(d.user + "\\vynoptions.display.txt", "MenuEZ TRUE\n");
    d.Start();
    EXPECT_EQ(d.Items("ZuzOV").size(), 7u);
    EXPECT_EQ(d.Items("ZuzOV")[6], "Exit Vyn (prompt for open modified files)|EXIT");
    EXPECT_EQ(d.Items("EZClose")[0], "Close file (save changes)|SAVE;END");
    // The EZ form leaves out the File menu of the usual set, while EZClose is found in both.
    EXPECT_EQ(SessionMenuFind(d.t.s, "File"), nullptr);
    EXPECT_EQ(g_generalCommands, (std::vector<std::string>{"VARSET ZALT.I MENU ZuzOV"}));
    // The switch table is global, so without this later tests would still send their general
    // commands to RecordGeneral.
    PcmdSwitchesReset();
}

// A menu file replaces the built-in items altogether. An item enters the menu when its Cmds line
// is read: "ITEM Lonely" has an empty one and stays with no command, "Item Last" has none and is
// dropped, and "Cmds NOITEM" is ignored because no Item came before it. The keyword is accepted in
// either case, and the // line is skipped.
TEST(SessionDefaults, MenuFilesGiveTheirItemsOnly) {
    DefaultsDirs d;
    FileWrite(d.user + "\\vynoptions.menu.search.txt",
              "// my search menu\nItem Find it\nCmds FIND it\nITEM Lonely\nCmds \nItem Last\n");
    FileWrite(d.user + "\\vynoptions.menu.mymenu.txt", "Cmds NOITEM\nItem Mine\nCmds MINE\n");
    d.Start();
    EXPECT_EQ(d.Items("Search"), (std::vector<std::string>{"Find it|FIND it", "Lonely|"}));
    EXPECT_EQ(d.Items("MyMenu"), (std::vector<std::string>{"Mine|MINE"}));
}

TEST(SessionDefaults, RememberedValuesAndOptionFiles) {
    DefaultsDirs d;
    // Five remembered values with different fates: the sort order, insert mode and palette entry 3
    // are kept, ZFLIST.RECURS goes back to FALSE, and ZPATH.TEMP is set to the user directory
    // again.
    FileWrite(d.user + "\\VynGlobalProfile.txt",
              "ZFLIST.SORT=DATE\nZFLIST.RECURS=TRUE\nZPATH.TEMP=C:\\elsewhere\nZINSERT=FALSE\nZCOLOR.PALETTE.03=255\n");
    FileWrite(d.user + "\\vynoptions.general.txt", "Windows10 TRUE\n");
    FileWrite(d.user + "\\vynoptions.misc.txt", "PFSHOWGLOBAL TRUE\nPFSHOWALT TRUE\n");
    FileWrite(d.user + "\\vynoptions.aliascmds.txt", "F FIND\n");
    d.Start();
    EXPECT_STREQ(d.Get("ZFLIST.SORT"), "DATE");
    EXPECT_STREQ(d.Get("ZFLIST.RECURS"), "FALSE");
    EXPECT_EQ(std::string(d.Get("ZPATH.TEMP")), d.user);
    EXPECT_EQ(d.Persistent("ZPATH.TEMP"), 0);
    EXPECT_STREQ(d.Get("ZINSERT"), "FALSE");
    EXPECT_EQ(d.t.s->insertMode, 0u);
    EXPECT_EQ(d.t.s->palette[3], 255u);
    EXPECT_EQ(d.t.s->wideFrame, 1u);
    // The file turns on the bar and the ALT row only, so the second row counted is one that is on
    // by default.
    EXPECT_EQ(d.t.s->pfRowCount, 2u);
    EXPECT_NE(AliasFind(&d.t.s->cmdAliases, "F"), nullptr);
    // An alias file replaces the built-in aliases as a whole. X is built in, as the next test
    // shows, but this file does not list it.
    EXPECT_EQ(AliasFind(&d.t.s->cmdAliases, "X"), nullptr);
}

// A directory that cannot be read counts as one without option files: the built-in variables,
// aliases and menus are all there and no message appears.
TEST(SessionDefaults, UnreadableOptionDirectoriesKeepTheSessionUsable) {
    DefaultsDirs d;
    StrCopyField(d.t.s->userOptionsDir, (d.user + "\\missing").c_str());
    StrCopyField(d.t.s->allUsersOptionsDir, "");
    d.Start();
    EXPECT_STREQ(d.Get("ZEDIT.NEWEDITS"), "KeepInCurrentSession");
    EXPECT_NE(AliasFind(&d.t.s->cmdAliases, "X"), nullptr);
    EXPECT_NE(SessionMenuFind(d.t.s, "Help"), nullptr);
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(SessionDefaults, RefusedAliasLinesLeaveTheFile) {
    DefaultsDirs d;
    // Only the second line is refused, since FIND is itself a command. The start-up then rewrites
    // the file without that line and without the empty one, and the line feeds become CR LF. F and
    // Q keep their order.
    FileWrite(d.user + "\\vynoptions.aliascmds.txt", "F FIND\nFIND LOCATE\n\nQ QUIT\n");
    d.Start();
    EXPECT_EQ(Ui().messages,
              (std::vector<std::string>{"'FIND' is an existing Vyn primary command, it can not be used as an alias."}));
    EXPECT_EQ(FileRead(d.user + "\\vynoptions.aliascmds.txt"), "F FIND\r\nQ QUIT\r\n");
}

// An edition's own steps of the loading, each noting what it finds of the steps before it.
std::string g_steps;
// Appends "step:value " to g_steps. The blank at the end is part of the strings compared below,
// and a variable not yet set shows as nothing after the colon.
void StepNote(SessionContext* s, const char* step, const char* var) {
    g_steps += std::string(step) + ":" + VarGet(s, var) + " ";
}
void OwnLists(SessionContext* s) {
    // ZPATH.TEMP comes from the shared path lists, so a value here proves that they were set
    // before the edition's own.
    g_steps += *VarGet(s, "ZPATH.TEMP") ? "lists:after-shared " : "lists:before-shared ";
    PathVarSet(s, "ZOWN.LIST", "L");
}
// Reads what OwnLists set and leaves ZOWN.GROUP for OwnFromGroups, so each link shows in g_steps
// only if the steps ran in this order.
void OwnGroup(SessionContext* s) {
    StepNote(s, "group", "ZOWN.LIST");
    VarPut(s, "ZOWN.GROUP", "G");
}
void OwnFromGroups(SessionContext* s) { StepNote(s, "from", "ZOWN.GROUP"); }
void OwnDefaults(SessionContext* s) {
    // ZCOMP.MODE is still empty at this step, hence the bare "own:" that ends each expected
    // string; the test finds it as "Quick" once the loading is over.
    for (const char* v : {"ZFLIST.RECURS", "ZFLIST.TYPE.SIZE", "ZOWN.FIRST", "ZOWN.THEN", "ZCOMP.MODE"})
        StepNote(s, "own", v);
}

TEST(SessionDefaultsAs, AnEditionsStepsRunInTheOneOrder) {
    void (*const groups[])(SessionContext*) = {OwnGroup};
    const VarDefault first[] = {{"ZOWN.FIRST", "first"}}, then[] = {{"ZOWN.THEN", "then"}};
    // Filled by position: each array is followed by its number of entries, which must be changed
    // together with the array.
    const SessionDefaultsForm form = {OwnLists, groups, 1, OwnFromGroups, first, 1, then, 1, OwnDefaults};
    struct Case {
        const char* remembered;  // the persistent variables' file, null for none
        // A result of -1 means only that there was no file of remembered values; every step still
        // runs and the defaults are set. With the file the result is 0, and ZOWN.FIRST shows
        // "kept" because a default does not replace a remembered value.
        int result;
        const char* steps;
    } cases[] = {
        {nullptr, -1, "lists:after-shared group:L from:G own:FALSE own:10 own:first own:then own: "},
        // A recursive File List is never carried over; a remembered value keeps its place.
        {"ZFLIST.RECURS=TRUE\nZOWN.FIRST=kept\n", 0, "lists:after-shared group:L from:G own:FALSE own:10 own:kept own:then own: "},
    };
    for (const Case& c : cases) {
        DefaultsDirs d;
        if (c.remembered) FileWrite(d.user + "\\VynGlobalProfile.txt", c.remembered);
        g_steps.clear();
        EXPECT_EQ(SessionDefaultsAs(d.t.s, form), c.result);
        EXPECT_EQ(g_steps, c.steps);
        // The compare options' defaults come last, the edition's own search list stays out of the
        // persistent variables.
        EXPECT_STREQ(d.Get("ZCOMP.MODE"), "Quick");
        EXPECT_EQ(d.Persistent("ZOWN.LIST"), 0);
        EXPECT_EQ(d.Persistent("ZOWN.THEN"), 1);
    }
}

// A part that is missing or not a number counts as 0 and a third number is ignored: "4" gives 4,0
// and "x,9" gives 0,9. Equal colours are replaced by 0,3 with a message, which is also why the
// empty text, read as 0,0, brings one.
TEST(ColorPairCheck, PairsFromOptionValues) {
    struct Case {
        const char* text;
        int fg, bg;
        bool message;
    } cases[] = {
        {"7,7", 0, 3, true}, {"  2 , 5", 2, 5, false}, {"4", 4, 0, false},
        {"", 0, 3, true},    {"x,9", 0, 9, false},     {"1,2,3", 1, 2, false},
    };
    for (const Case& c : cases) {
        TestSession t;
        ColorPairCheck(t.s, 1, c.text);
        // No valid pair contains -1, so a ColorSelectorPair that set nothing would show.
        int fg = -1, bg = -1;
        ColorSelectorPair(t.s, &fg, &bg, 1);
        EXPECT_EQ(fg, c.fg) << c.text;
        EXPECT_EQ(bg, c.bg) << c.text;
        EXPECT_EQ(Ui().messages.size(), c.message ? 1u : 0u) << c.text;
    }
    TestSession t;
    ColorPairCheck(t.s, 1, "7,7");
    EXPECT_EQ(Ui().messages[0],
              "For color selector 1, FG = 7, BG = 7\n\nNot allowed to set 'Foreground' color equal to 'Background' "
              "color.\n\nDefault color set:  FG = 0(Black), BG = 3(White)");
    Ui().messages.clear();
    // 16 is one past the last colour. This message gives the selector's name, 'VIEW TEXT', where
    // the one for equal colours gives its number.
    ColorPairCheck(t.s, 2, "16,0");
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"'VIEW TEXT' foreground color must be between 0 and 15."}));
}

// Each of the four rows counts when its value is exactly "TRUE": base and alt give 2 in the second
// case, while "true" counts for nothing. With the global switch at anything but "TRUE" the result
// is 0, whatever the rows say.
TEST(PfShowDefaults, RowsCountedOnlyWhenTheBarIsOn) {
    struct Case {
        const char *global, *base, *shift, *ctrl, *alt;
        uint32_t rows;
    } cases[] = {
        {"FALSE", "TRUE", "TRUE", "TRUE", "TRUE", 0}, {"TRUE", "TRUE", "FALSE", "FALSE", "TRUE", 2},
        {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", 4},  {"true", "TRUE", "TRUE", "TRUE", "TRUE", 0},
        {"TRUE", "true", "", "FALSE", "FALSE", 0},
    };
    for (const Case& c : cases) {
        TestSession t;
        VarPut(t.s, "ZPFSHOW.GLOBAL", c.global);
        VarPut(t.s, "ZPFSHOW.BASE", c.base);
        VarPut(t.s, "ZPFSHOW.SHIFT", c.shift);
        VarPut(t.s, "ZPFSHOW.CTRL", c.ctrl);
        VarPut(t.s, "ZPFSHOW.ALT", c.alt);
        PfShowDefaults(t.s);
        EXPECT_EQ(t.s->pfRowCount, c.rows);
    }
}

TEST(FileProfListBuild, ProfilesListedOnceUnderTheirFirstLocation) {
    DefaultsDirs d;
    // Names are compared without case and shown in capitals: this cobol hides the COBOL of the
    // installation directory, so the Default section lists JCL alone. The file notaprofile.txt
    // lacks the VynFileProf prefix and is passed over.
    FileWrite(d.user + "\\VynFileProf.cobol.txt", "");
    FileWrite(d.all + "\\VynFileProf.ASM.txt", "");
    FileWrite(d.inst + "\\Profiles\\VynFileProf.COBOL.txt", "");
    FileWrite(d.inst + "\\Profiles\\VynFileProf.JCL.txt", "");
    FileWrite(d.inst + "\\Profiles\\notaprofile.txt", "");
    d.Start();
    FileProfListBuild(d.t.s);
    std::vector<std::string> list;
    for (int i = 1; i <= 6; i++) list.push_back(d.Get(("FPType.List." + std::to_string(i)).c_str()));
    // The count takes in the header rows: three headers and three profiles make 6.
    EXPECT_STREQ(d.Get("FPType.List.0"), "6");
    EXPECT_EQ(list, (std::vector<std::string>{"<File Profiles for: User>", "COBOL", "<File Profiles for: AllUser>",
                                              "ASM", "<File Profiles for: Default>", "JCL"}));
    // Locations are numbered from 1 in path order, and each is stored with a backslash at its end.
    EXPECT_EQ(std::string(d.Get("FPType.Path2")), d.all + "\\");
    EXPECT_EQ(std::string(d.Get("FPType.Path3")), d.inst + "\\Profiles\\");
}

TEST(FileProfListBuild, OneDirectoryEmptyOrMissing) {
    DefaultsDirs d;
    FileWrite(d.user + "\\VynFileProf.b.txt", "");
    FileWrite(d.user + "\\VynFileProf.A.txt", "");
    VarPut(d.t.s, "ZPATH.FILEPROFILES", d.user.c_str());
    FileProfListBuild(d.t.s);
    // With a single folder on the path there are no headers and Path1 stays empty. The names come
    // out sorted, though b was written first.
    EXPECT_STREQ(d.Get("FPType.List.0"), "2");
    EXPECT_STREQ(d.Get("FPType.List.1"), "A");
    EXPECT_STREQ(d.Get("FPType.List.2"), "B");
    EXPECT_STREQ(d.Get("FPType.Path1"), "");

    VarPut(d.t.s, "ZPATH.FILEPROFILES", "");
    FileProfListBuild(d.t.s);
    EXPECT_STREQ(d.Get("FPType.List.0"), "0");

    // A directory that cannot be listed gets no header and takes no location number.
    VarPut(d.t.s, "ZPATH.FILEPROFILES", (d.user + "\\missing;" + d.user).c_str());
    FileProfListBuild(d.t.s);
    // Header, A and B make 3. The same folder had no header when it stood alone on the path; with
    // a second folder named, even one that cannot be listed, it gets one.
    EXPECT_STREQ(d.Get("FPType.List.0"), "3");
    EXPECT_STREQ(d.Get("FPType.List.1"), "<File Profiles for: User>");
}

// A folder the path names twice (the user's and all users' being one folder, in any case, with or
// without its backslash) is read once: its profiles and its marker row appear once.
TEST(FileProfListBuild, AFolderNamedTwiceIsListedOnce) {
    DefaultsDirs d;
    FileWrite(d.user + "\\VynFileProf.A.txt", "");
    FileWrite(d.all + "\\VynFileProf.B.txt", "");
    const std::string upper = StrUpperCopy(d.user.c_str());
    const struct {
        std::string path;
        std::vector<std::string> rows;
    } cases[] = {
        {d.user + ";" + upper + "\\", {"A"}},
        {d.user + ";" + d.all + ";" + d.user + "\\",
         {"<File Profiles for: User>", "A", "<File Profiles for: AllUser>", "B"}},
    };
    for (const auto& c : cases) {
        VarPut(d.t.s, "ZPATH.FILEPROFILES", c.path.c_str());
        FileProfListBuild(d.t.s);
        std::vector<std::string> rows;
        for (int i = 1; i <= VarGetInt(d.t.s, "FPType.List.0"); i++)
            rows.push_back(d.Get(("FPType.List." + std::to_string(i)).c_str()));
        EXPECT_EQ(rows, c.rows) << c.path;
    }
}

TEST(ProductBanner, NameEditionAndVersion) {
    TestSession t;
    char banner[64];
    ProductBanner(t.s, banner, sizeof banner);
    // Finding the text at place 0 means that the banner starts with it. The version is checked
    // only for being there, so a new version number needs no change here.
    EXPECT_EQ(std::string(banner).rfind("Vyn KalverEdition ", 0), 0u);
    EXPECT_GT(strlen(banner), strlen("Vyn KalverEdition "));
}

}  // namespace
