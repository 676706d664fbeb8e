// Colour schemes: scheme files read and written byte for byte (bad lines refused by name), the
// built-in scheme written at the first start and read at the next, the four scheme dialogs'
// open and ENTER steps with the files they leave, and the panel taking the scheme's colours.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/clrscheme.h"
#include "core/defaults.h"
#include "core/ossvc.h"
#include "core/startup.h"
#include "core/ui.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/clrdlg_te.h"
#include "tobel/core/clrscheme_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/core/options_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

namespace {

// The built-in scheme as the writer makes it.
const char kBuiltInFile[] =
    "Scheme=3270BLUE\nColor0=0,0,0\nColor1=128,128,128\nColor2=192,192,192\nColor3=255,255,255\nColor4=0,128,0\n"
    "Color5=128,128,0\nColor6=0,255,0\nColor7=255,255,0\nColor8=0,0,128\nColor9=64,128,128\nColor10=0,0,255\n"
    "Color11=0,255,255\nColor12=128,0,0\nColor13=128,0,128\nColor14=255,0,0\nColor15=255,0,255\nEditText=0,3\n"
    "BrowseText=0,3\nSelectedText=3,0\nFoundText=0,14\nLineNumbers=3,2\nLineCommands=0,2\nLineLabels=7,10\n"
    "BoundsLine=0,2\nColsLine=0,2\nExcludeLine=0,2\nFieldbarLine=0,2\nHexLine=0,2\nInsertLine=0,2\nMaskLine=0,2\n"
    "NoteLine=0,2\nRulerLine=0,2\nTabsLine=0,2\nTOFBOFLine=0,3\nCursorLine=0,11\nDialogLabel=11,0\n"
    "DialogInput=0,3\nDialogButton=0,2\nFileListDir=3,0\nFileListFile=11,0\nFileListSelect=0,3\nStatusLine=7,10\n"
    "MessageLine=11,0\nVoidArea=0,0\n";

// The file with the line of the same keyword (up to '=') replaced by each line given.
std::string Replaced(std::string file, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const std::string key = line.substr(0, line.find('=') + 1);
        const size_t at = file.find("\n" + key);
        if (at == std::string::npos && file.compare(0, key.size(), key) == 0) {
            file.replace(0, file.find('\n'), line);
            continue;
        }
        if (at != std::string::npos) file.replace(at + 1, file.find('\n', at + 1) - at - 1, line);
    }
    return file;
}
std::string BuiltInWith(const std::vector<std::string>& lines) { return Replaced(kBuiltInFile, lines); }

// A session of TobelEdition with user, all-users and install directories apart, its search lists
// set, every message recorded as a box ("<id>: <text>").
struct Schemes : TobelTest {
    std::string user, all, inst;
    void SetUp() override {
        TobelTest::SetUp();
        StrCopyField(s->installRoot, "C:\\");
        EditionInstall(TobelEditionRecord());
        t.OptionDirsSplit(&user, &all, &inst);
        SessionPathVarsSet(s);
        Ui().onDialog = [](SessionContext*, const char* name) { return strcmp(name, "PopupMsg") ? 3 : 4; };
        Ui().answers.assign(200, UI_ANSWER_YES);
        PaletteDefaultsTe(s);
        VarPut(s, "ZCOLORSCHEME", "3270BLUE");
    }
    // A file's text, its line ends as a line feed alone.
    std::string File(const std::string& dir, const std::string& name) {
        std::string text = FileRead(dir + "\\" + name);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }
    std::string Messages() { return UiMessagesJoined(); }
    // The scheme file written now for the name.
    std::string Written(const char* name) {
        VarPut(s, "ZCOLORSCHEME", name);
        EXPECT_EQ(ColorSchemeWrite(s, kSchemeFormTe), 0);
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        return File(user, "vynclrscheme." + lower + ".txt");
    }
    // A panel with its chrome rows, the session's.
    TextPanel* ChromePanel() {
        VarPut(s, "ZPCMDLBLCOMMAND", "COMMAND ===>");
        VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
        VarPut(s, "ZMSGROW", "1 Top of window");
        TextPanel* p = Panel(30, 80);
        DLMChromeRedraw(p);
        return p;
    }
};

// ---- The scheme file ------------------------------------------------------------------------

TEST_F(Schemes, TheWriterMakesFortyFiveLinesInItsOrder) {
    EXPECT_EQ(Written("3270BLUE"), kBuiltInFile);
    EXPECT_EQ(BuiltInWith({"Scheme=3270BLUE"}), kBuiltInFile);
    // A scheme read in any order and from any subset comes back in the writer's lines, and a file
    // written after reading it reads back to the same bytes.
    FileWrite(user + "\\vynclrscheme.mixed.txt",
              "VoidArea=4,4\r\nColor15=1,2,3\r\nMessageLine=12,13\r\nScheme=ANYTHING\r\nEditText=1,14\r\n");
    ASSERT_EQ(ColorSchemeRead(s, kSchemeFormTe, "MIXED"), 0);
    const std::string first = Written("MIXED");
    EXPECT_EQ(first, BuiltInWith({"Scheme=MIXED", "Color15=1,2,3", "EditText=1,14", "MessageLine=12,13", "VoidArea=4,4"}));
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), CLRSCHEME_LINES);
    EXPECT_EQ(first.find('\r'), std::string::npos);
    ASSERT_EQ(ColorSchemeRead(s, kSchemeFormTe, "MIXED"), 0);
    EXPECT_EQ(Written("MIXED"), first);
    EXPECT_EQ(Messages(), "");
}

// A damaged scheme gives a few messages: the first bad lines each, then one naming the file and
// how many; a scheme file that holds NUL bytes is named once and leaves the colours as they were.
TEST_F(Schemes, ADamagedSchemeGivesAFewMessages) {
    std::string bad;
    for (int i = 0; i < 12; i++) bad += "EditText=99,-" + std::to_string(i) + "\n";
    FileWrite(user + "\\vynclrscheme.x.txt", bad + "HexLine=6,7\n");
    Ui().messages.clear();
    ASSERT_EQ(ColorSchemeRead(s, kSchemeFormTe, "X"), 0);
    const std::string said = Messages();
    size_t shown = 0;
    for (size_t at = 0; (at = said.find("the value of EditText is not allowed", at)) != std::string::npos; at++) shown++;
    EXPECT_EQ(shown, 3u) << said;
    EXPECT_NE(said.find("vynclrscheme.x.txt:\n12 bad lines in all were left out; only the first 3 were shown."),
              std::string::npos)
        << said;
    EXPECT_EQ(ElemFg(ELEM_HEXLINE), 6);

    TeReset(s);
    PaletteDefaultsTe(s);
    const int builtIn = ElemFg(ELEM_HEXLINE);
    FileWrite(user + "\\vynclrscheme.x.txt", std::string("HexLine=9,10\n\0\x01\x02 garbage\n", 25));
    Ui().messages.clear();
    ASSERT_EQ(ColorSchemeRead(s, kSchemeFormTe, "X"), 0);
    EXPECT_EQ(Messages(), "OPTIONS96: vynclrscheme.x.txt:\nthe file is not text (it holds NUL bytes): none of it is read, and "
                          "the defaults are used.");
    EXPECT_EQ(ElemFg(ELEM_HEXLINE), builtIn);
}

TEST_F(Schemes, LinesAreReadOrPassedOverOneByOne) {
    struct Case {
        const char* file;                  // the scheme file's text
        std::vector<std::string> changed;  // the lines of the written file that differ from the built-in
        const char* message;               // "" none
    } cases[] = {
        {"Scheme=X\n", {}, ""},
        {"Color3=10\n", {"Color3=10,0,0"}, ""},
        {"VoidArea=5,5\n", {"VoidArea=5,5"}, ""},
        {"edittext=1,2\n EditText=1,2\nEditTextX=1,2\n", {}, ""},
        {"StatusLine= 4 , 12\n", {"StatusLine=4,12"}, ""},
        // A refused value is named with the file, the keyword and the value as written.
        {"EditText=5,5\n", {"EditText=0,3"},
         "DLGCLRLIST55: vynclrscheme.x.txt:\nthe value of EditText is not allowed:\n'5,5'\n\nNot allowed to have "
         "'Foreground' color equal to 'Background' color.\n\nAssigned default colors:  FG = 0 (Black),  BG = 3 (White)"},
        {"EditText=999,-1\n", {},
         "DLGCLRLIST55: vynclrscheme.x.txt:\nthe value of EditText is not allowed:\n'999,-1'\n\nForeground and "
         "background must each be between 0 and 15; 'EDIT TEXT' keeps its colors."},
        {"BrowseText=99999999999,2\n", {},
         "DLGCLRLIST55: vynclrscheme.x.txt:\nthe value of BrowseText is not allowed:\n'99999999999,2'\n\nForeground "
         "and background must each be between 0 and 15; 'BROWSE TEXT' keeps its colors."},
        {"FoundText=1,2,3\n", {},
         "DLGCLRLIST55: vynclrscheme.x.txt:\nthe value of FoundText is not allowed:\n'1,2,3'\n\nForeground and "
         "background must each be between 0 and 15; 'FOUND TEXT' keeps its colors."},
        {"Color2=abc\n", {},
         "DLGCLRLIST55: vynclrscheme.x.txt:\nthe value of Color2 is not allowed:\n'abc'\n\nRed, green and blue must "
         "each be between 0 and 255; the palette color keeps the value it had."},
        {"Color7=1,2,99999999999\nColor8=1,2,3\n", {"Color8=1,2,3"},
         "DLGCLRLIST55: vynclrscheme.x.txt:\nthe value of Color7 is not allowed:\n'1,2,99999999999'\n\nRed, green and "
         "blue must each be between 0 and 255; the palette color keeps the value it had."},
        {"Color16=1,2,3\n", {},
         "DLGCLRLIST55: vynclrscheme.x.txt:\nthe value of Color16 is not allowed:\n'1,2,3'\n\nThe palette has colors "
         "Color0 to Color15; the line is left out."},
        {"Color+3=1,2,3\n", {},
         "DLGCLRLIST55: vynclrscheme.x.txt:\nthe value of Color+3 is not allowed:\n'1,2,3'\n\nThe palette has colors "
         "Color0 to Color15; the line is left out."},
        {"Color003=1,2,3\n", {"Color3=1,2,3"}, ""},
        // A line holding a carriage return is left out as one holding any other control character.
        {"Color2=1,2,3\rEditText=1,2\r\nBrowseText=4,5\r\nHexLine=6,7", {"BrowseText=4,5", "HexLine=6,7"},
         "OPTIONS96: vynclrscheme.x.txt, line 1:\nthe line holds a control character (x'0D') and is left out."},
    };
    for (const Case& c : cases) {
        TeReset(s);
        PaletteDefaultsTe(s);
        Ui().messages.clear();
        FileWrite(user + "\\vynclrscheme.x.txt", c.file);
        ASSERT_EQ(ColorSchemeRead(s, kSchemeFormTe, "X"), 0) << c.file;
        EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "X");
        std::vector<std::string> changed = {"Scheme=X"};
        changed.insert(changed.end(), c.changed.begin(), c.changed.end());
        EXPECT_EQ(Written("X"), BuiltInWith(changed)) << c.file;
        EXPECT_EQ(Messages(), c.message) << c.file;
    }
    // A long line: only its first 255 characters are read, the rest is no line of its own.
    TeReset(s);
    PaletteDefaultsTe(s);
    Ui().messages.clear();
    FileWrite(user + "\\vynclrscheme.x.txt", "Scheme=" + std::string(260, 'y') + "EditText=1,2\nHexLine=1,2\n");
    ASSERT_EQ(ColorSchemeRead(s, kSchemeFormTe, "X"), 0);
    EXPECT_EQ(ElemFg(ELEM_EDITTEXT), 0);
    EXPECT_EQ(ElemFg(ELEM_HEXLINE), 1);
}

TEST_F(Schemes, ReadingKeepsWhatTheFileLeavesOutAndMakesTheSchemeCurrent) {
    // Only a Scheme= line: every colour stays, the name becomes current and the Misc options say so.
    s->palette[4] = RGB(1, 2, 3);
    ColorSelectorCheck(s, SchemeElementSet(), ELEM_EDITTEXT, 4, 5);
    FileWrite(all + "\\vynclrscheme.only.txt", "Scheme=ONLY\n");
    ASSERT_EQ(ColorSchemeRead(s, kSchemeFormTe, "ONLY"), 0);
    EXPECT_EQ(s->palette[4], static_cast<uint32_t>(RGB(1, 2, 3)));
    EXPECT_EQ(ElemFg(ELEM_EDITTEXT), 4);
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "ONLY");
    EXPECT_NE(File(user, "vynoptions.misc.txt").find("COLORSCHEME ONLY\n"), std::string::npos);
    // A scheme found nowhere changes nothing and says so.
    Ui().messages.clear();
    EXPECT_EQ(ColorSchemeRead(s, kSchemeFormTe, "GONE"), -1);
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "ONLY");
    EXPECT_EQ(Messages(), "DLGCLRLIST45: Unable to open color scheme 'GONE'");
    // A file that cannot be written is reported, and the earlier file stays.
    Ui().messages.clear();
    VarPut(s, "ZPATH.COLORIZATION", (user + "\\missing;" + user).c_str());
    VarPut(s, "ZCOLORSCHEME", "ONLY");
    EXPECT_EQ(ColorSchemeWrite(s, kSchemeFormTe), -1);
    EXPECT_EQ(Messages(), "DLGCLRLIST50: Unable to open color scheme 'ONLY' for write");
}

TEST_F(Schemes, PairsEqualAfterReadingAreRepairedWithOneMessage) {
    Te()->elements[ELEM_STATUSLINE][0] = Te()->elements[ELEM_STATUSLINE][1] = 5;
    Te()->elements[ELEM_HEXLINE][0] = Te()->elements[ELEM_HEXLINE][1] = 6;
    Te()->elements[ELEM_VOIDAREA][0] = Te()->elements[ELEM_VOIDAREA][1] = 7;
    VarPut(s, "ZCOLORSCHEME", "ODD");
    ColorSchemePairsFix(s, kSchemeFormTe);
    EXPECT_EQ(ElemFg(ELEM_STATUSLINE), 0);
    EXPECT_EQ(ElemBg(ELEM_STATUSLINE), 3);
    EXPECT_EQ(ElemBg(ELEM_HEXLINE), 3);
    EXPECT_EQ(ElemBg(ELEM_VOIDAREA), 7);
    EXPECT_EQ(Messages(), "Color scheme  'ODD'    Field  'Status Line'\n\nNot allowed to have 'Foreground' color equal "
                          "to 'Background' color.\n\nAssigned default colors:  FG = 0 (Black),  BG = 3 (White)");
}

// ---- Start-up --------------------------------------------------------------------------------

TEST_F(Schemes, TheFirstStartWritesTheBuiltInSchemeAndTheNextReadsIt) {
    OptionsLoadTe(s);
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "3270BLUE");
    EXPECT_EQ(File(user, "vynclrscheme.3270blue.txt"), kBuiltInFile);
    EXPECT_EQ(Messages(), "");
    // The next start reads the file: a colour changed in it is the one used.
    FileWrite(user + "\\vynclrscheme.3270blue.txt", BuiltInWith({"MessageLine=14,1"}));
    TeReset(s);
    OptionsLoadTe(s);
    EXPECT_EQ(ElemFg(ELEM_MESSAGELINE), 14);
    EXPECT_EQ(ElemBg(ELEM_MESSAGELINE), 1);
    // A scheme of its own named in the Misc options is read; one gone falls back to 3270BLUE.
    FileWrite(all + "\\vynclrscheme.sea.txt", "Color1=9,8,7\n");
    FileWrite(user + "\\vynoptions.misc.txt", "COLORSCHEME SEA\n");
    TeReset(s);
    OptionsLoadTe(s);
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "SEA");
    EXPECT_EQ(s->palette[1], static_cast<uint32_t>(RGB(9, 8, 7)));
    EXPECT_EQ(ElemFg(ELEM_MESSAGELINE), 11);  // the built-in pair: the file leaves it out
    DeleteFileA((all + "\\vynclrscheme.sea.txt").c_str());
    TeReset(s);
    Ui().messages.clear();
    OptionsLoadTe(s);
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "3270BLUE");
    EXPECT_EQ(ElemFg(ELEM_MESSAGELINE), 14);
    EXPECT_NE(Messages().find("DLGCLRLIST45: Unable to open color scheme 'SEA'"), std::string::npos) << Messages();
}

TEST_F(Schemes, ThePanelTakesTheSchemesColours) {
    FileWrite(user + "\\vynclrscheme.sea.txt", "MessageLine=14,1\nDialogButton=3,12\nDialogInput=15,8\n");
    ASSERT_EQ(ColorSchemeRead(s, kSchemeFormTe, "SEA"), 0);
    TextPanel* p = ChromePanel();
    const PanelObj* msg = DLMObjFind(p, "MSGROW");
    const PanelObj* field = DLMObjFind(p, "PCMDINFIELD");
    ASSERT_TRUE(msg && field);
    EXPECT_EQ(msg->fg, 14);
    EXPECT_EQ(msg->bg, 1);
    EXPECT_EQ(field->fg, 15);
    EXPECT_EQ(field->bg, 8);
    EXPECT_EQ(PaletteRgb(s, field->bg), RGB(0, 0, 128));
}

// ---- The dialogs ------------------------------------------------------------------------------

struct SchemeDialogs : Schemes {
    TextPanel* p = nullptr;
    void SetUp() override {
        Schemes::SetUp();
        VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
        p = ChromePanel();
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    }
};

TEST_F(SchemeDialogs, NewSchemeSavesTheColoursUnderItsName) {
    struct Case {
        const char* name;
        const char* message;
        const char* command;
    } cases[] = {
        {"", "DLGCLRLIST10: Scheme name required", "DIALOG NEWSCHEME"},
        {"my-scheme", "DLGCLRLIST5: Scheme name must be all alphanumeric (A-Z, 0-9)", "DIALOG NEWSCHEME"},
        {"blue2", "", "DIALOG COLORS"},
    };
    ColorSelectorCheck(s, SchemeElementSet(), ELEM_EDITTEXT, 1, 14);
    for (const Case& c : cases) {
        CommandsRecorded commands;
        Ui().messages.clear();
        ASSERT_EQ(DialogLaunch(s, "NewScheme"), 0);
        ASSERT_STREQ(PanelStackTop()->name, "NEWSCHEME");
        VarPut(s, "NewScheme.Name", c.name);
        ASSERT_EQ(DialogCommitDispatch(s, "NEWSCHEME"), 0);
        EXPECT_EQ(Messages(), c.message) << c.name;
        EXPECT_EQ(commands.Last(), c.command) << c.name;
        EXPECT_STREQ(PanelStackTop()->name, "PRIMEOPTLEGACY");  // the dialog's entry is gone
    }
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "BLUE2");
    const std::string written = File(user, "vynclrscheme.blue2.txt");
    EXPECT_EQ(written.substr(0, 13), "Scheme=BLUE2\n");
    EXPECT_NE(written.find("\nEditText=1,14\n"), std::string::npos);
    EXPECT_NE(File(user, "vynoptions.misc.txt").find("COLORSCHEME BLUE2\n"), std::string::npos);
}

TEST_F(SchemeDialogs, ColorListShowsTheSchemesOfEachDirectory) {
    FileWrite(user + "\\vynclrscheme.3270blue.txt", kBuiltInFile);
    FileWrite(user + "\\vynclrscheme.sea.txt", "");
    FileWrite(all + "\\vynclrscheme.sea.txt", "");
    FileWrite(all + "\\vynclrscheme.dusk.txt", "");
    FileWrite(inst + "\\Profiles\\VynClrScheme.Shipped.txt", "");
    ASSERT_EQ(DialogLaunch(s, "colorlist"), 0);
    EXPECT_STREQ(PanelStackTop()->name, "COLORLIST");
    std::string upper = user + "\\";
    for (char& c : upper) c = AsciiUpper(c);
    std::vector<std::string> rows;
    for (int i = 1; i <= VarGetInt(s, "ColorList.List.0"); i++)
        rows.push_back(VarGet(s, ("ColorList.List." + std::to_string(i)).c_str()));
    std::string allUpper = all + "\\", instUpper = inst + "\\Profiles\\";
    for (std::string* d : {&allUpper, &instUpper})
        for (char& c : *d) c = AsciiUpper(c);
    const std::vector<std::string> expect = {"<In: " + upper + ">", "3270BLUE", "SEA",     "<In: " + allUpper + ">",
                                             "DUSK",                "<In: " + instUpper + ">", "SHIPPED"};
    EXPECT_EQ(rows, expect);
    EXPECT_STREQ(VarGet(s, "ColorList.Scheme"), "3270BLUE");
    EXPECT_EQ(Messages(), "");
}

TEST_F(SchemeDialogs, ColorListLineCommands) {
    FileWrite(user + "\\vynclrscheme.3270blue.txt", kBuiltInFile);
    FileWrite(user + "\\vynclrscheme.sea.txt", "MessageLine=14,1\n");
    FileWrite(user + "\\vynclrscheme.dusk.txt", "");
    // Rows: 1 marker, 2 3270BLUE, 3 DUSK, 4 SEA, 5 and 6 the markers of the other directories.
    struct Case {
        std::vector<std::pair<int, const char*>> commands;  // row, line command
        std::vector<std::string> run;                       // commands run, in order
        const char* message;
    } cases[] = {
        {{}, {}, "DLGCLRLIST40: Specify line command before commiting dialog."},
        {{{2, "d"}}, {"DIALOG COLORLIST"}, "DLGCLRLIST20: Not allowed to delete active color scheme."},
        {{{2, "r"}}, {"DIALOG COLORLIST"}, "DLGCLRLIST30: Not allowed to rename active color scheme."},
        {{{3, "x"}}, {"DIALOG COLORLIST"}, "DLGCLRLIST35: 'X' line command not supported in this list"},
        {{{1, "e"}}, {"DIALOG COLORLIST"}, "DLGCLRLIST15: Not allowed to select PATH marker."},
        {{{3, "c"}, {4, "R"}}, {"DIALOG COPYOBJ", "DIALOG RENAMEOBJ"}, ""},
        {{{3, "delete"}}, {"DIALOG COLORLIST"}, ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(DialogLaunch(s, "COLORLIST"), 0);
        ASSERT_EQ(VarGetInt(s, "ColorList.List.0"), 6);
        CommandsRecorded commands;
        Ui().messages.clear();
        for (const auto& lc : c.commands) VarPut(s, ("ZLISTLCMD." + std::to_string(lc.first)).c_str(), lc.second);
        DlgColorListCommit(s);
        EXPECT_EQ(CommandsRecorded::Lines(), c.run) << c.message;
        EXPECT_EQ(Messages(), c.message);
        for (int i = 1; i <= 6; i++) EXPECT_STREQ(VarGet(s, ("ZLISTLCMD." + std::to_string(i)).c_str()), "");
        while (PanelStackTop() && strcmp(PanelStackTop()->name, "PRIMEOPTLEGACY")) TaskFreeTopTe(s);
    }
    EXPECT_STREQ(VarGet(s, "COPYOBJ.FROM"), "DUSK");
    EXPECT_STREQ(VarGet(s, "ZCOPYOBJ.TITLE"), "Copy Color Scheme");
    EXPECT_STREQ(VarGet(s, "RENAMEOBJ.FROM"), "SEA");
    EXPECT_STREQ(VarGet(s, "ZRENAMEOBJ.TITLE"), "Rename Color Scheme");
    EXPECT_EQ(GetFileAttributesA((user + "\\vynclrscheme.dusk.txt").c_str()), INVALID_FILE_ATTRIBUTES);

    // E: the scheme becomes the current one, its colours edited next.
    ASSERT_EQ(DialogLaunch(s, "COLORLIST"), 0);
    {
        CommandsRecorded commands;
        VarPut(s, "ZLISTLCMD.3", "E");  // SEA (DUSK is gone)
        DlgColorListCommit(s);
        EXPECT_EQ(commands.Last(), "DIALOG COLORS");
    }
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "SEA");
    EXPECT_EQ(ElemFg(ELEM_MESSAGELINE), 14);
    EXPECT_EQ(DLMObjFind(Te()->panel, "MSGROW")->bg, 1);  // the panel made anew in its colours

    // S: answered No, or a box that gave no answer after an earlier question's Yes, back to the
    // panel before; Yes ends the run with the scheme saved as current.
    ASSERT_EQ(DialogLaunch(s, "COLORLIST"), 0);
    for (int answer : {UI_ANSWER_NO, 0, UI_ANSWER_YES}) {
        CommandsRecorded commands;
        Ui().answers.assign(1, answer);
        VarPut(s, "ZYESNOANSWER", "YES");
        VarPut(s, "ZLISTLCMD.2", "s");  // 3270BLUE
        DlgColorListCommit(s);
        if (answer != UI_ANSWER_YES) {
            EXPECT_TRUE(CommandsRecorded::Lines().empty() || commands.Last() != "END");
            EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "SEA");
        } else {
            EXPECT_EQ(CommandsRecorded::Lines(), (std::vector<std::string>{"RETURN"}));
            EXPECT_EQ(Ui().closeRequests, 1);  // the program ends
            EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "3270BLUE");
        }
        ASSERT_EQ(DialogLaunch(s, "COLORLIST"), 0);
    }
    EXPECT_NE(File(user, "vynoptions.misc.txt").find("COLORSCHEME 3270BLUE\n"), std::string::npos);
}

// C and R beside a scheme lead through COPYOBJ and RENAMEOBJ to the scheme file copied or renamed
// beside the old one under its lower-case name, the list shown again with the rows after; a name
// taken already or with a bad character changes no file.
TEST_F(SchemeDialogs, ColorListCopyAndRenameLeaveTheSchemeFiles) {
    FileWrite(user + "\\vynclrscheme.3270blue.txt", kBuiltInFile);
    FileWrite(user + "\\vynclrscheme.dusk.txt", "MessageLine=14,1\n");
    FileWrite(user + "\\vynclrscheme.sea.txt", "EditText=1,2\n");
    VarPut(s, "ZPATH.COLORIZATION", user.c_str());
    // The copy and rename dialogs shown as the edition shows them; a list shown again by its DIALOG
    // command.
    g_ui.dialogRun = DialogRunShownTe;
    g_calls.pcmdExecute = [](SessionContext* s, const char* line) {
        return _strnicmp(line, "DIALOG ", 7) ? 0 : DialogLaunch(s, line + 7);
    };
    // The scheme files in the directory by their names on disk, and the list's rows.
    auto files = [&] {
        std::vector<std::string> names;
        WIN32_FIND_DATAA d;
        HANDLE h = FindFirstFileA((user + "\\vynclrscheme.*").c_str(), &d);
        for (bool more = h != INVALID_HANDLE_VALUE; more; more = FindNextFileA(h, &d)) names.push_back(d.cFileName);
        if (h != INVALID_HANDLE_VALUE) FindClose(h);
        std::sort(names.begin(), names.end());
        return names;
    };
    auto rows = [&] {
        std::string text;
        for (int i = 1; i <= VarGetInt(s, "ColorList.List.0"); i++)
            text += std::string(VarGet(s, ("ColorList.List." + std::to_string(i)).c_str())) + " ";
        return text;
    };
    struct Case {
        int row;             // in the list 3270BLUE DUSK SEA
        const char* lcmd;
        const char* dialog;  // the dialog that asks for the new name
        const char* name;    // typed as the new name
        const char* said;
        std::vector<std::string> files;
        const char* rows;    // the list shown again after
    } cases[] = {
        {2, "c", "COPYOBJ", "blue3", "",
         {"vynclrscheme.3270blue.txt", "vynclrscheme.blue3.txt", "vynclrscheme.dusk.txt", "vynclrscheme.sea.txt"},
         "3270BLUE BLUE3 DUSK SEA "},
        {4, "R", "RENAMEOBJ", "Deep", "",
         {"vynclrscheme.3270blue.txt", "vynclrscheme.blue3.txt", "vynclrscheme.deep.txt", "vynclrscheme.dusk.txt"},
         "3270BLUE BLUE3 DEEP DUSK "},
        {4, "r", "RENAMEOBJ", "blue3", "Already exists, request ignored:\n",
         {"vynclrscheme.3270blue.txt", "vynclrscheme.blue3.txt", "vynclrscheme.deep.txt", "vynclrscheme.dusk.txt"},
         "3270BLUE BLUE3 DEEP DUSK "},
        {3, "c", "COPYOBJ", "dusk.2", "Copy name characters must be from set A..Z, 0..9, and - (hyphen)",
         {"vynclrscheme.3270blue.txt", "vynclrscheme.blue3.txt", "vynclrscheme.deep.txt", "vynclrscheme.dusk.txt"},
         nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(DialogLaunch(s, "COLORLIST"), 0);
        Ui().messages.clear();
        {
            CommandsRecorded commands;
            VarPut(s, ("ZLISTLCMD." + std::to_string(c.row)).c_str(), c.lcmd);
            DlgColorListCommit(s);
            ASSERT_EQ(commands.Last(), std::string("DIALOG ") + c.dialog) << c.name;
        }
        ASSERT_EQ(DialogLaunch(s, c.dialog), 0);
        ASSERT_TRUE(DialogFieldType(1, c.name)) << PanelTopText() << Messages();
        PanelEnterWith();
        EXPECT_EQ(Messages().substr(0, strlen(c.said)), c.said) << c.name;
        EXPECT_EQ(files(), c.files) << c.name;
        if (c.rows) {
            EXPECT_EQ(PanelTopText(), "dialog:COLORLIST") << c.name;
            EXPECT_EQ(rows(), c.rows) << c.name;
        }
        while (PanelStackTop() && strcmp(PanelStackTop()->name, "PRIMEOPTLEGACY")) TaskFreeTopTe(s);
    }
    // The copy and the renamed file hold the old files' bytes.
    EXPECT_EQ(File(user, "vynclrscheme.blue3.txt"), "MessageLine=14,1\n");
    EXPECT_EQ(File(user, "vynclrscheme.deep.txt"), "EditText=1,2\n");
}

TEST_F(SchemeDialogs, ColorsShowsEachPairAndStoresThemInOrderUntilOneIsRefused) {
    ColorSelectorCheck(s, SchemeElementSet(), ELEM_FILELISTSELECT, 4, 9);
    for (const char* name : {"colors", "Colors", "COLORS"}) {
        ASSERT_EQ(DialogLaunch(s, name), 0);
        EXPECT_STREQ(PanelStackTop()->name, "COLORS");
        TaskFreeTopTe(s);
    }
    ASSERT_EQ(DialogLaunch(s, "COLORS"), 0);
    EXPECT_STREQ(VarGet(s, "Colors.Scheme"), "3270BLUE");
    EXPECT_STREQ(VarGet(s, "Colors.Color.FlistSelect"), "4,9");
    EXPECT_STREQ(VarGet(s, "Colors.FlistSelect.FG"), "4");
    EXPECT_STREQ(VarGet(s, "Colors.VoidArea.BG"), "0");
    EXPECT_STREQ(VarGet(s, "Colors.Color.Edit"), "0,3");
    // The sample beside an element takes its pair.
    bool sample = false;
    for (DListNode* n = p->rows[DialogPanelRow(s, 3)].head; n; n = n->next) {
        PanelObj* o = reinterpret_cast<PanelObj*>(n);
        if (o->text && !strncmp(o->text, " Sample ", 8) && o->fg == 0 && o->bg == 3) sample = true;
    }
    EXPECT_TRUE(sample);

    // FG 16 for BROWSE TEXT: EDIT TEXT's new pair is stored, BROWSE TEXT and every later element
    // keep theirs; the file is written and the dialog shown again all the same.
    VarPut(s, "Colors.Edit.FG", "2");
    VarPut(s, "Colors.Edit.BG", "abc");  // not a number: 0
    VarPut(s, "Colors.Browse.FG", "16");
    VarPut(s, "Colors.Message.FG", "5");
    CommandsRecorded commands;
    DlgColorsCommit(s);
    EXPECT_EQ(Messages(), "'BROWSE TEXT' foreground color must be between 0 and 15.");
    EXPECT_EQ(ElemFg(ELEM_EDITTEXT), 2);
    EXPECT_EQ(ElemBg(ELEM_EDITTEXT), 0);
    EXPECT_EQ(ElemFg(ELEM_BROWSETEXT), 0);
    EXPECT_EQ(ElemFg(ELEM_MESSAGELINE), 11);
    EXPECT_EQ(commands.Last(), "DIALOG COLORS");
    EXPECT_NE(File(user, "vynclrscheme.3270blue.txt").find("\nEditText=2,0\nBrowseText=0,3\n"), std::string::npos);

    // All good: every pair stored, the chrome rows made anew in them.
    Ui().messages.clear();
    VarPut(s, "Colors.Browse.FG", "1");
    DlgColorsCommit(s);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(ElemFg(ELEM_MESSAGELINE), 5);
    EXPECT_EQ(DLMObjFind(Te()->panel, "MSGROW")->fg, 5);
}

uint32_t g_chosen[16];
int g_chooserOk;
int PaletteScript(SessionContext*, uint32_t colors[16]) {
    if (g_chooserOk) memcpy(colors, g_chosen, sizeof g_chosen);
    return g_chooserOk;
}

TEST_F(SchemeDialogs, ThePaletteIsChosenAsSixteenDifferentColours) {
    struct Case {
        int ok;
        bool duplicate;
        const char* message;
    } cases[] = {{0, false, ""}, {1, true, "DLGCLRPAL5: Duplicate color in palette."}, {1, false, ""}};
    auto saved = g_ui.paletteChoose;
    g_ui.paletteChoose = PaletteScript;
    for (const Case& c : cases) {
        PaletteDefaultsTe(s);
        Ui().messages.clear();
        for (int i = 0; i < 16; i++) g_chosen[i] = RGB(i, 2 * i, 200);
        if (c.duplicate) g_chosen[9] = g_chosen[3];
        g_chooserOk = c.ok;
        DeleteFileA((user + "\\vynclrscheme.3270blue.txt").c_str());
        CommandsRecorded commands;
        PanelStackPush(s, "dialog", "COLORS");
        ASSERT_EQ(DialogLaunch(s, "ClrPalette"), 0);
        EXPECT_EQ(Messages(), c.message);
        const bool taken = c.ok && !c.duplicate;
        EXPECT_EQ(PaletteRgb(s, 9), taken ? RGB(9, 18, 200) : RGB(64, 128, 128));
        // Written in every case, and the dialog beneath shown again.
        EXPECT_NE(File(user, "vynclrscheme.3270blue.txt").find(taken ? "\nColor9=9,18,200\n" : "\nColor9=64,128,128\n"),
                  std::string::npos);
        EXPECT_EQ(commands.Last(), "DIALOG COLORS");
        TaskFreeTopTe(s);
    }
    // OPTIONSRESTORE COLORSPALETTE: the built-in palette offered to the chooser, and written.
    {
        GeneralCommandsRouted routed;
        s->palette[9] = RGB(1, 1, 1);
        g_chooserOk = 0;
        PanelStackPush(s, "dialog", "COLORS");
        CallPcmdExecute(s, "OPTIONSRESTORE colorspalette");
        EXPECT_EQ(PaletteRgb(s, 9), RGB(64, 128, 128));
        EXPECT_NE(File(user, "vynclrscheme.3270blue.txt").find("\nColor9=64,128,128\n"), std::string::npos);
        EXPECT_EQ(GeneralCommandsRouted::Lines().back(), "DIALOG COLORS");
        TaskFreeTopTe(s);
    }
    g_ui.paletteChoose = saved;
    // ENTER never comes to the palette: it is no panel of its own.
    Ui().messages.clear();
    EXPECT_EQ(DialogCommitDispatch(s, "CLRPALETTE"), -1);
    EXPECT_EQ(Messages(), "DIALOG10: DialogComplete: dialog 'CLRPALETTE' unknown");
}

}  // namespace
