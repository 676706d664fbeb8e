// The font dialogs of the panel's and the printer's fonts: the face list, the choices FONT proposes
// for a face, its commit through FONTSET into ZFONT.<context> and the Misc options, and FONTSET's
// refusals in the edition's words.
#include <windows.h>

#include <string>

#include "core/edition.h"
#include "core/optgroups.h"
#include "dialogs/fontdlg.h"
#include "shipped_dialogs_fixture.h"
#include "tobel/shell/edition_te.h"

namespace {

class FontDialogs : public ShippedDialogs {
protected:
    void SetUp() override {
        ShippedDialogs::SetUp();
        EditionInstall(TobelEditionRecord());
        Ui().fixedFaces = {"Terminal", "Courier New", "OCRB", "Courier", "Courier New", "Lucida Console", "Mono X"};
        Ui().fullScreenWidth = 1100;
        VarPut(s, "ZFONT.DISPLAY", "Courier New,12,Normal,ANSI");
        VarPut(s, "ZFONT.PRINT", "Courier,10,Bold,DEFAULT");
    }
    std::string Rows() {
        std::string rows;
        for (int n = 1; n <= VarGetInt(s, "FontList.List.0"); n++)
            rows += std::string(VarGet(s, ("FontList.List." + std::to_string(n)).c_str())) + "|";
        return rows;
    }
    std::string Options() { return FileRead(t.dir + "\\vynoptions.misc.txt"); }
};

// FONTLIST: the faces once each in byte order, OCRB only for the printer, the current
// specification; the Fonts dialog's buttons and the command FONTLIST name the context.
TEST_F(FontDialogs, ListShowsTheFixedFacesOfTheContext) {
    // The Display button of the Fonts dialog.
    ASSERT_EQ(DialogLaunch(s, "MODFONT"), 0);
    Enter("Display");
    ASSERT_EQ(Top(), "dialog:FONTLIST") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZFONTCONTEXT"), "DISPLAY");
    EXPECT_EQ(Rows(), "Courier|Courier New|Lucida Console|Mono X|Terminal|");
    EXPECT_STREQ(VarGet(s, "ZFONTLISTTITLE"), "DISPLAY Font");
    EXPECT_STREQ(VarGet(s, "FontList.Current"), "Current:  Face=Courier New,  Size=12,  Weight=Normal,  Charset=ANSI");
    EXPECT_STREQ(VarGet(s, "FontList.List.Top"), "0");
    CallPcmdExecute(s, "FONTLIST PRINT");
    EXPECT_EQ(Rows(), "Courier|Courier New|Lucida Console|Mono X|OCRB|Terminal|");
    EXPECT_STREQ(VarGet(s, "ZFONTLISTTITLE"), "PRINT Font");
    // Another word leaves the context as it was.
    CallPcmdExecute(s, "FONTLIST EDIT");
    EXPECT_STREQ(VarGet(s, "ZFONTCONTEXT"), "PRINT");
    // A context the edition has no font for is named.
    VarPut(s, "ZFONTCONTEXT", "EDIT");
    Ui().messages.clear();
    DialogLaunch(s, "FONTLIST");
    EXPECT_TRUE(Shown("Font context must be Display or Print:  'EDIT'")) << UiMessagesJoined();
}

// S beside a face opens FONT for it: the current size, weight and character set stay for the
// current face; another face gets its own defaults; the sizes stop at 14 on a narrow screen.
TEST_F(FontDialogs, FontProposesTheChoicesOfTheFace) {
    struct Case {
        const char* context;
        int row;  // in Courier, Courier New, Lucida Console, Mono X, Terminal
        const char* face;
        const char* sizes;
        const char* size;
        const char* weight;
        const char* charsets;
        const char* charset;
    } cases[] = {
        {"DISPLAY", 2, "Courier New", "8,9,10,11,12,14", "12", "Normal", "ANSI,DEFAULT", "ANSI"},
        {"DISPLAY", 1, "Courier", "10,12", "10", "Normal", "ANSI,DEFAULT", "DEFAULT"},
        {"DISPLAY", 5, "Terminal", "6,7,8,9,10,11,12,14", "10", "Normal", "DEFAULT,OEM", "OEM"},
        // A face the size table does not know gets the sizes of a scalable face.
        {"DISPLAY", 4, "Mono X", "6,7,8,9,10,11,12,13,14", "10", "Normal", "ANSI,DEFAULT", "DEFAULT"},
        {"PRINT", 1, "Courier", "10,12", "10", "Bold", "ANSI,DEFAULT", "DEFAULT"},
    };
    for (const Case& c : cases) {
        VarPut(s, "ZFONTCONTEXT", c.context);
        ASSERT_EQ(DialogLaunch(s, "FONTLIST"), 0);
        LineCommand(c.row, "s");
        Enter();
        ASSERT_EQ(Top(), "dialog:FONT") << c.face << ": " << UiMessagesJoined();
        EXPECT_STREQ(VarGet(s, "ZFONTTITLE"), (std::string("Font for ") + c.context).c_str());
        EXPECT_STREQ(VarGet(s, "Font.Face"), c.face);
        EXPECT_STREQ(VarGet(s, "ZFONTSIZES"), c.sizes) << c.face;
        EXPECT_EQ(Field(1), c.size) << c.face;
        EXPECT_EQ(Field(2), c.weight) << c.face;
        EXPECT_STREQ(VarGet(s, "ZFONTCHARSETS"), c.charsets) << c.face;
        EXPECT_EQ(Field(3), c.charset) << c.face;
        PanelStackClear();
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    }
    // A wide screen offers 16 too; Lucida Console's default is its largest size below 11.
    Ui().fullScreenWidth = 1600;
    VarPut(s, "ZFONTCONTEXT", "DISPLAY");
    DialogLaunch(s, "FONTLIST");
    LineCommand(3, "S");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZFONTSIZES"), "8,9,10,11,12,14,16");
    EXPECT_EQ(Field(1), "10");
}

// ENTER on FONT sets the font through FONTSET: the screen's font is made again at once, ZFONT.DISPLAY
// is written with the Misc options and read back at the next start; FontList shows again. A size
// the face does not have is refused by the field.
TEST_F(FontDialogs, CommitSetsTheFontAndKeepsIt) {
    VarPut(s, "ZFONTCONTEXT", "DISPLAY");
    VarPut(s, "ZFONT.DISPLAY.ORIGINAL", "Courier New,12,Normal,ANSI");
    ASSERT_EQ(DialogLaunch(s, "FONTLIST"), 0);
    LineCommand(1, "S");
    Enter();
    ASSERT_EQ(Top(), "dialog:FONT");
    Type(1, "15");
    Ui().messages.clear();
    Enter();
    EXPECT_TRUE(Shown("'15' is not a valid choice.")) << UiMessagesJoined();
    Type(1, "12");
    Type(2, "Bold");
    Ui().bars.clear();
    Enter();
    EXPECT_STREQ(VarGet(s, "ZFONT.DISPLAY"), "Courier,12,Bold,DEFAULT") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZFONT.DISPLAY.ORIGINAL"), "");
    EXPECT_NE(std::find(Ui().bars.begin(), Ui().bars.end(), "editfont"), Ui().bars.end());
    EXPECT_EQ(Top(), "dialog:FONTLIST");
    EXPECT_NE(Options().find("FONTDISPLAY Courier,12,Bold,DEFAULT\r\n"), std::string::npos) << Options();
    VarPut(s, "ZFONT.DISPLAY", "");
    OptMiscRead(s);
    EXPECT_STREQ(VarGet(s, "ZFONT.DISPLAY"), "Courier,12,Bold,DEFAULT");

    // The printer's font leaves the screen's as it is.
    VarPut(s, "ZFONTCONTEXT", "PRINT");
    VarPut(s, "ZFONTFACE", "Courier New");
    ASSERT_EQ(DialogLaunch(s, "FONT"), 0);
    Ui().bars.clear();
    Enter();
    EXPECT_STREQ(VarGet(s, "ZFONT.PRINT"), "Courier New,11,Normal,DEFAULT");
    EXPECT_EQ(std::find(Ui().bars.begin(), Ui().bars.end(), "editfont"), Ui().bars.end());
}

// FONTLIST's line commands: only S; another is refused and the list comes again once the message
// loop is back; ENTER without one says what to do.
TEST_F(FontDialogs, ListRefusesOtherLineCommands) {
    VarPut(s, "ZFONTCONTEXT", "DISPLAY");
    ASSERT_EQ(DialogLaunch(s, "FONTLIST"), 0);
    Ui().messages.clear();
    Enter();
    EXPECT_TRUE(Shown("ID:  DLGFONT10\n\nSpecify line command before commiting dialog.")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:FONTLIST");
    Ui().posted.clear();
    LineCommand(2, "x");
    Enter();
    EXPECT_TRUE(Shown("ID:  DLGFONT5\n\n'X' line command not supported in this list")) << UiMessagesJoined();
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG FONTLIST"});
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
}

// FONTSET in this edition: its contexts are DISPLAY and PRINT, its refusals carry their ids and
// name those contexts; nothing changes on a refusal.
TEST_F(FontDialogs, FontSetNamesTheEditionsContexts) {
    struct Case {
        const char* operand;
        const char* shown;
    } cases[] = {
        {"Edit,Courier,10,Normal,DEFAULT",
         "ID:  FONTSET14\n\nFONTSET requires context parameter:\n\nP1 = Display | Print\n\nExample:   fontset  Display,..."},
        {"Display,Courier,10",
         "ID:  FONTSET15\n\nFONTSET requires five parameters separated by comma:\n\nP1 = Display | Print\n"},
        {"", "Example:   fontset  Display,Courier,10,Normal,DEFAULT"},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        FontSetCommand(s, c.operand);
        EXPECT_TRUE(Shown(c.shown)) << c.operand << ": " << UiMessagesJoined();
        EXPECT_STREQ(VarGet(s, "ZFONT.DISPLAY"), "Courier New,12,Normal,ANSI");
    }
    FontSetCommand(s, "display,Terminal,9,Normal,OEM");
    EXPECT_STREQ(VarGet(s, "ZFONT.DISPLAY"), "Terminal,9,Normal,OEM");
}

}  // namespace
