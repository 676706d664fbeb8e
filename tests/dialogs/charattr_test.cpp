// The HEXIN dialog typing characters 128..255 into an edit, the Attributes dialog setting file
// attributes on the files of a File List and its attribute filter, and the HELPIX search of the
// help files; the user's answers come through the scripted dialog steps, the results are read
// back from the disk.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/startup.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/helpix.h"
#include "dialogs/hexin.h"
#include "edit/edit_open_fixture.h"
#include "edit/typing.h"
#include "filelist/flist_fixture.h"

namespace {

// ---------------------------------------------------------------------------------------------
// HEXIN.

// An edit of "abc" with the cursor on data column 2 of line 1, in insert mode.
struct HexinEdit : OpenEdit {
    std::vector<DialogStep> steps;
    size_t at = 0;
    HexinEdit() : OpenEdit({"abc", "z"}) {
        t.s->insertMode = 1;
        CursorOn(Data(1));
        e->cursorCol = e->prefixWidth + 2;
    }
    // HEXIN typed with the cursor in place, the dialog answered with the button and count.
    // While the dialog is up the cursor leaves the data area (the focus is elsewhere).
    void Run(const char* button, const char* times) {
        std::string b = button, n = times ? times : "";
        at = 0;
        EditRecord* edit = e;
        Ui().onDialog = [this, b, n, edit](SessionContext* s, const char* name) {
            if (!strcmp(name, "PopupMsg")) return 4;
            at++;
            EXPECT_STREQ("Hexin", name);
            EXPECT_STREQ("1", VarGet(s, "Hexin.Times"));
            TaskNew(s, "dialog", name);
            VarPut(s, "Hexin.BtnPushed", b.c_str());
            if (!n.empty()) VarPut(s, "Hexin.Times", n.c_str());
            edit->cursorRow = 0;
            edit->cursorCol = 0;
            return 0;
        };
        Ui().messages.clear();
        EditHexInCmd(e, "");
    }
    std::string Saved() {
        Cmd("SAVE");
        return FileRead(t.Path("a.txt"));
    }
};

TEST(HexinDialog, CharacterTypedAtTheKeptCursorAndSaved) {
    const std::string e250(250, '\xE9');
    const struct Case {
        const char* what;
        const char* button;
        const char* times;  // null: left as the dialog was given it
        std::string saved;
        std::string message;
    } cases[] = {
        {"three times", "\xE9", "3", "a\xE9\xE9\xE9" "bc\r\nz\r\n", ""},
        {"once by default", "\xFF", nullptr, "a\xFF" "bc\r\nz\r\n", ""},
        {"the longest count", "\xE9", " 250 ", "a" + e250 + "bc\r\nz\r\n", ""},
        {"zero times", "\xE9", "0", "abc\r\nz\r\n", ""},
        // A changed definition's button holding ';' types it; nothing after it runs as a command.
        {"a button with a semicolon", "\xE9;zz", "2", "a\xE9;zz\xE9;zzbc\r\nz\r\n", ""},
        {"a button below 128", "A", "2", "abc\r\nz\r\n", ""},
        {"no button", "", "2", "abc\r\nz\r\n", ""},
        {"too many", "\xE9", "251", "abc\r\nz\r\n", "Times must be a number from 0 to 250:\n\n251"},
        {"not a number", "\xE9", "2x", "abc\r\nz\r\n", "Times must be a number from 0 to 250:\n\n2x"},
        {"negative", "\xE9", "-1", "abc\r\nz\r\n", "Times must be a number from 0 to 250:\n\n-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HexinEdit h;
        h.t.s->textColumns = 400;  // the longest line fits on its row
        const int col = h.e->cursorCol, row = h.e->cursorRow;
        h.Run(c.button, c.times);
        EXPECT_EQ(1u, h.at);
        EXPECT_EQ(c.message, UiMessagesJoined());
        EXPECT_EQ(row, h.e->cursorRow);
        EXPECT_EQ(col + (c.saved.size() - 8), static_cast<size_t>(h.e->cursorCol));
        EXPECT_EQ(TASK_EDIT, TaskTop(h.t.s)->kind);
        EXPECT_NE(Ui().focus.end(), std::find(Ui().focus.begin(), Ui().focus.end(), "editarea"));
        EXPECT_EQ(c.saved, h.Saved());
    }
}

// In an EBCDIC file the character is stored in the file's code: e-acute is x'51' in IBM-1047.
TEST(HexinDialog, EbcdicFileGetsItsOwnCode) {
    HexinEdit h;
    VarPut(h.t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
    LineSetText(h.e, h.Data(1), "\x81\x82\x83", 3);
    h.e->profile->CharsetFile = CHARSET_EBCDIC;
    h.e->profile->CharsetDisplay = CHARSET_ISO8859;
    h.Run("\xE9", "2");
    EXPECT_EQ("", UiMessagesJoined());
    EXPECT_EQ(std::string("\x81\x51\x51\x82\x83"), std::string((const char*)h.Data(1)->Text(), h.Data(1)->textLength));
}

TEST(HexinDialog, RefusedWithoutAnEditOrOutsideTheDataArea) {
    {
        HexinEdit h;
        h.e->cursorRow = 0;  // the cursor on the command line
        h.Run("\xE9", "1");
        EXPECT_EQ(0u, h.at);
        EXPECT_EQ("Cursor must be in data area when HEXIN command is applied.", UiMessagesJoined());
        EXPECT_EQ("abc\r\nz\r\n", h.Saved());
    }
    {
        TestSession t;
        TaskNew(t.s, "dialog", "other");
        std::vector<DialogStep> steps = {{"Hexin", {{"Hexin.BtnPushed", "\xE9"}}, 0}};
        size_t at = 0;
        DialogStepsInstall(&steps, &at);
        DlgHexinOpen(t.s);
        EXPECT_EQ(0u, at);
        EXPECT_EQ("No task active.", UiMessagesJoined());
    }
    {
        // Cancelled: the dialog's task goes, nothing is typed.
        HexinEdit h;
        h.steps = {{"Hexin", {{"Hexin.BtnPushed", "\xE9"}}, 3}};
        DialogStepsInstall(&h.steps, &h.at);
        EditHexInCmd(h.e, "");
        EXPECT_EQ(1u, h.at);
        EXPECT_EQ(TASK_EDIT, TaskTop(h.t.s)->kind);
        EXPECT_EQ("abc\r\nz\r\n", h.Saved());
    }
}

// ---------------------------------------------------------------------------------------------
// Attributes.

const DWORD kRSH = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN;

struct AttrList : FListFixture {
    std::vector<DialogStep> steps;
    size_t at = 0;
    void TearDown() override {
        FListFixture::TearDown();
        // Read-only files would stay behind in the test folder.
        for (const char* f : {"a.txt", "b.txt", "c.txt", "d.cbl"}) SetFileAttributesA(P(f).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::string P(const char* name) { return root + "\\" + name; }
    // Read-only, System and Hidden of the file (Wine reports Archive on every plain file, so it
    // is looked at only where it was asked for).
    DWORD Attr(const char* name) { return GetFileAttributesA(P(name).c_str()) & kRSH; }
    bool Archive(const char* name) { return GetFileAttributesA(P(name).c_str()) & FILE_ATTRIBUTE_ARCHIVE; }
    // a.txt, b.txt, c.txt shown by "*.txt" (b.txt archive and hidden beforehand); d.cbl left out
    // by the mask, system and archive.
    FList* Tree() {
        for (const char* f : {"a.txt", "b.txt", "c.txt", "d.cbl"}) Write(f);
        SetFileAttributesA(P("a.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
        SetFileAttributesA(P("b.txt").c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN);
        SetFileAttributesA(P("c.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
        SetFileAttributesA(P("d.cbl").c_str(), FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
        for (const char* v : {"ARCHIVE", "READONLY", "SYSTEM", "HIDDEN"})
            VarPut(t.s, (std::string("ZFLIST.OPTION.ATTR.") + v).c_str(), "Ignore");
        FList* fl = Open("", "*.txt");
        Ui().messages.clear();
        return fl;
    }
    // ATTRIBUTES typed in the File List, the dialog answered with these boxes checked.
    void Answer(const std::vector<const char*>& checked, int result = 0) {
        DialogStep step{"Attributes", {}, result};
        for (const char* box : {"Archive", "ReadOnly", "System", "Hidden"}) step.fields[std::string("Attributes.Attr.") + box] = "FALSE";
        for (const char* box : checked) step.fields[std::string("Attributes.Attr.") + box] = "TRUE";
        steps = {step};
        at = 0;
        DialogStepsInstall(&steps, &at);
        PcmdExecute(t.s, "ATTRIBUTES");
    }
    std::string Filters() {
        std::string out;
        for (const char* v : {"ARCHIVE", "READONLY", "SYSTEM", "HIDDEN"})
            out += std::string(VarGet(t.s, (std::string("ZFLIST.OPTION.ATTR.") + v).c_str())) + " ";
        return out;
    }
};

TEST_F(AttrList, CheckedAttributesSetExactlyOnTheShownFilesAndFilterTheList) {
    const struct Case {
        std::vector<const char*> checked;
        DWORD bits;
        const char* filters;
    } cases[] = {
        {{"ReadOnly"}, FILE_ATTRIBUTE_READONLY, "Ignore MustBeOn Ignore Ignore "},
        {{"Archive", "Hidden"}, FILE_ATTRIBUTE_HIDDEN, "MustBeOn Ignore Ignore MustBeOn "},
    };
    for (const Case& c : cases) {
        FList* fl = Tree();
        ASSERT_NE(nullptr, fl);
        // c.txt is shown no longer (as a FIND result would leave it): it keeps its attributes.
        for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
            DirEntry* e = reinterpret_cast<DirEntry*>(n);
            if (!strcmp(e->name, "c.txt")) e->excluded = 1;
        }
        Answer(c.checked);
        EXPECT_EQ("", Said());
        EXPECT_EQ(c.bits, Attr("a.txt"));
        EXPECT_EQ(c.bits, Attr("b.txt"));
        if (c.checked.size() == 2) EXPECT_TRUE(Archive("a.txt") && Archive("b.txt"));
        EXPECT_EQ(0u, Attr("c.txt"));
        EXPECT_EQ(DWORD(FILE_ATTRIBUTE_SYSTEM), Attr("d.cbl"));
        EXPECT_EQ(c.filters, Filters());
        // The dialog's task is gone and the File List, rebuilt, shows the files that have them.
        ASSERT_EQ(fl, FListCurrent(t.s));
        EXPECT_EQ(1u, t.s->taskList.count);
        EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), Shown(fl));
        EXPECT_TRUE(Ui().posted.empty());
        PcmdExecute(t.s, "END");
        for (const char* f : {"a.txt", "b.txt", "c.txt", "d.cbl"}) SetFileAttributesA(P(f).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST_F(AttrList, NothingCheckedOrCancelledChangesNothing) {
    FList* fl = Tree();
    ASSERT_NE(nullptr, fl);
    Answer({});
    EXPECT_EQ("Must check at least one attribute.", Said());
    EXPECT_EQ((std::vector<std::string>{"DIALOG ATTRIBUTES"}), Ui().posted);
    EXPECT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ(1u, t.s->taskList.count);
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_HIDDEN), Attr("b.txt"));
    EXPECT_EQ("Ignore Ignore Ignore Ignore ", Filters());

    Ui().messages.clear();
    Ui().posted.clear();
    Answer({"ReadOnly"}, 3);
    EXPECT_EQ("", Said());
    EXPECT_TRUE(Ui().posted.empty());
    EXPECT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ(1u, t.s->taskList.count);
    EXPECT_EQ(0u, Attr("a.txt"));
    EXPECT_EQ("Ignore Ignore Ignore Ignore ", Filters());
}

// A file that cannot take the attributes is named; the others still get them, the filter is set,
// and the dialog comes back.
TEST_F(AttrList, AFailureIsNamedAndTheDialogComesBack) {
    FList* fl = Tree();
    ASSERT_NE(nullptr, fl);
    ASSERT_TRUE(DeleteFileA(P("a.txt").c_str()));
    Answer({"Hidden"});
    EXPECT_EQ("Error setting file attributes for:\n\n" + P("a.txt"), Said());
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_HIDDEN), Attr("b.txt"));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_HIDDEN), Attr("c.txt"));
    EXPECT_EQ("Ignore Ignore Ignore MustBeOn ", Filters());
    EXPECT_EQ((std::vector<std::string>{"DIALOG ATTRIBUTES"}), Ui().posted);
    EXPECT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ(1u, t.s->taskList.count);
}

// Over anything but a File List the dialog only goes away.
TEST(AttributesDialog, OverAnEditChangesNothing) {
    OpenEdit o({"a"});
    std::vector<DialogStep> steps = {{"Attributes", {{"Attributes.Attr.ReadOnly", "TRUE"}}, 0}};
    size_t at = 0;
    DialogStepsInstall(&steps, &at);
    o.Cmd("DIALOG ATTRIBUTES");
    EXPECT_EQ(1u, at);
    EXPECT_EQ(TASK_EDIT, TaskTop(o.t.s)->kind);
    EXPECT_EQ(0u, GetFileAttributesA(o.t.Path("a.txt").c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ("", o.Messages());
}

// ---------------------------------------------------------------------------------------------
// HELPIX.

TEST(HelpIxDialog, SearchStringAsFindTakesIt) {
    const struct {
        const char* text;
        int exact;
        const char* search;
    } cases[] = {
        {"TABS", 0, "\"TABS\""},     {"TABS", 1, "c\"TABS\""},   {"'a b'", 0, "'a b'"},
        {"\"a b\"", 1, "c\"a b\""}, {"say \"hi\"", 0, "'say \"hi\"'"},
    };
    for (const auto& c : cases) {
        char out[HELPIX_TEXT_MAX + 4];
        HelpIxSearchString(c.text, c.exact, out, sizeof out);
        EXPECT_STREQ(c.search, out) << c.text;
    }
}

// An installation whose help folder holds a quick reference, a readme and a file of another kind.
struct HelpIx : FListFixture {
    std::vector<DialogStep> steps;
    size_t at = 0;
    void SetUp() override {
        FListFixture::SetUp();
        StrCopyField(t.s->installDir, root.c_str());
        Dir("help");
        Write("help\\VynHelp.PCMDEDIT.txt", "<member name=\"TABS\">\r\nTABS ON\r\n");
        Write("help\\VynHelp.README.txt", "tabs are kept\r\n");
        Write("help\\notes.txt", "TABS\r\n");
        VarPut(t.s, "ZFLIST.PROF", "COBOL");
        VarPut(t.s, "ZFLIST.SHOW", "Dir+File");
        VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());  // the search's message log
    }
    // HELPIX answered with the text and the Exact box.
    void Search(const char* text, const char* exact) {
        steps = {{"HelpIx", {{"HelpIx.Text", text}, {"HelpIx.Exact", exact}}, 0}};
        at = 0;
        DialogStepsInstall(&steps, &at);
        Ui().messages.clear();
        PcmdExecute(t.s, "DIALOG HELPIX");
    }
};

const char kBrowseGuide[] = "In list, use 'B' line command to browse HELP file.\n\nIn Browse, use F5 to position to found "
                            "text.\n\nUse F3 to exit Browse or File List.\n";
const char kRawMarkup[] = "HELP files for primary and line commands contain raw GML markup.\nInvoke HELP, item QUICKREF, "
                          "to see individual command descriptions.\n\nPcmdEdit\n";

TEST_F(HelpIx, FoundFilesListedWithTheirGuidance) {
    const struct {
        const char* exact;
        std::vector<std::string> shown;
        std::string said;
    } cases[] = {
        {"FALSE", {"VynHelp.PCMDEDIT.txt", "VynHelp.README.txt"}, std::string(kRawMarkup) + " | " + kBrowseGuide},
        {"TRUE", {"VynHelp.PCMDEDIT.txt"}, std::string(kRawMarkup) + " | " + kBrowseGuide},
    };
    for (const auto& c : cases) {
        Search("TABS", c.exact);
        EXPECT_EQ(1u, at);
        FList* fl = FListCurrent(t.s);
        ASSERT_NE(nullptr, fl) << c.exact;
        EXPECT_EQ(c.shown, Shown(fl)) << c.exact;
        EXPECT_EQ(c.said, Said()) << c.exact;
        EXPECT_EQ(1, fl->helpList);
        EXPECT_EQ('B', fl->mode[0]);
        EXPECT_STREQ("[Auto]", VarGet(t.s, "ZFLIST.PROF"));
        EXPECT_STREQ("*.txt", VarGet(t.s, "ZFLIST.TYPE.1"));
        // The File List lies over the dialog; one END closes it and the dialog comes back.
        ASSERT_EQ(2u, t.s->taskList.count);
        PcmdExecute(t.s, "END");
        ASSERT_NE(nullptr, TaskTop(t.s));
        EXPECT_STREQ("HelpIx", TaskTop(t.s)->name);
        TaskFreeTop(t.s);
    }
    // With Notepad as the viewer, the S line command is named.
    VarPut(t.s, "ZHELPUSENOTEPAD", "TRUE");
    Search("'TABS ON'", "FALSE");
    EXPECT_EQ(std::string(kRawMarkup) + " | In list, use 'S' line command to view HELP file in Windows Notepad.\n\nUse F3 to "
                                        "exit File List.\n",
              Said());
}

TEST_F(HelpIx, NothingFoundBringsTheDialogBack) {
    Search("no such text", "FALSE");
    EXPECT_EQ("PCMDFLIST33: Target string not found in any files:\n\n\"no such text\" | No files found with target text.",
              Said());
    ASSERT_NE(nullptr, TaskTop(t.s));
    EXPECT_STREQ("HelpIx", TaskTop(t.s)->name);
    EXPECT_EQ(nullptr, FListCurrent(t.s));
    TaskFreeTop(t.s);
    // An empty text: the dialog goes, nothing is searched.
    Search("", "FALSE");
    EXPECT_EQ(nullptr, TaskTop(t.s));
    EXPECT_EQ("", Said());
}

// ---------------------------------------------------------------------------------------------
// The shipped definitions bind what the handlers read.

TEST(CharAttrDefinitions, BindTheHandlersVariables) {
    TestSession t;
    StartupProgramPaths(t.s, InstallTreeProgram().c_str());
    VarPut(t.s, "ZPATH.DIALOGS", "");
    DialogDef* def = DialogDefRead(t.s, "Attributes");
    ASSERT_NE(nullptr, def);
    std::vector<std::string> vars;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (o->var[0]) vars.push_back(o->var);
    }
    EXPECT_EQ((std::vector<std::string>{"ATTRIBUTES.Attr.Archive", "ATTRIBUTES.Attr.ReadOnly", "ATTRIBUTES.Attr.System",
                                        "ATTRIBUTES.Attr.Hidden"}),
              vars);
    // Hexin: the count, and one button for each code 128..255 whose text is that character.
    def = DialogDefRead(t.s, "Hexin");
    ASSERT_NE(nullptr, def);
    vars.clear();
    std::string codes;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (o->var[0]) vars.push_back(o->var);
        if (o->type == DLGOBJ_BUTTON && o->text && (unsigned char)o->text[0] >= 128) codes += o->text;
    }
    EXPECT_EQ(std::vector<std::string>{"HEXIN.Times"}, vars);
    std::string all;
    for (int c = 128; c < 256; c++) all += static_cast<char>(c);
    EXPECT_EQ(all, codes);
    def = DialogDefRead(t.s, "HelpIx");
    ASSERT_NE(nullptr, def);
    vars.clear();
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (o->var[0]) vars.push_back(o->var);
    }
    EXPECT_EQ((std::vector<std::string>{"HELPIX.Text", "HELPIX.Exact"}), vars);
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
}

}  // namespace
