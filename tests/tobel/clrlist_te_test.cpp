// The colorization list with its marker rows and line commands, the new-name dialogs, and the word
// list of a word set with its New dialog, over colorization files written and read back.
#include <windows.h>

#include <string>
#include <vector>

#include "core/ossvc.h"
#include "core/session.h"
#include "dialogs/clrdlg.h"
#include "edit/clrspec.h"
#include "shipped_dialogs_fixture.h"

namespace {

class ColorizationLists : public ShippedDialogs {
protected:
    std::string a, b;
    void SetUp() override {
        ShippedDialogs::SetUp();
        a = Path("clrA");
        b = Path("clrB");
        CreateDirectoryA(a.c_str(), nullptr);
        CreateDirectoryA(b.c_str(), nullptr);
    }
    void TearDown() override {
        ClrEditForget(s);
        ShippedDialogs::TearDown();
    }
    // A colorization written into dir: a word set of words, or one field.
    void Write(const std::string& dir, const char* type, const char* words, bool field = false) {
        VarPut(s, "ZPATH.COLORIZATION", dir.c_str());
        ClrSpec* c = ClrSpecNew(type);
        c->wordSets[0].fg = 1;
        c->wordSets[0].bg = 2;
        if (words) ClrWordAdd(s, c, &c->wordSets[0], words, 0);
        if (field) {
            c->fields[0] = ClrField{1, 6, 4, 5, "Seq"};
            c->fieldCount = 1;
        }
        ASSERT_EQ(ClrSpecWrite(s, c), 0) << UiMessagesJoined();
        ClrSpecFree(c);
    }
    void BothDirs() { VarPut(s, "ZPATH.COLORIZATION", (a + ";" + b).c_str()); }
    std::string FileOf(const std::string& dir, const char* type) { return dir + "\\vynclrsource." + type + ".txt"; }
    std::string Rows(const char* list, const char* separator) {
        std::string rows;
        const std::string l = list;
        for (int n = 1; n <= VarGetInt(s, (l + ".0").c_str()); n++)
            rows += std::string(VarGet(s, (l + "." + std::to_string(n)).c_str())) + separator;
        return rows;
    }
};

// Two directories: each one's types after a marker row naming it, a type of the first not listed
// again from the second.
TEST_F(ColorizationLists, ListShowsTypesByDirectory) {
    Write(a, "JCL", "DD");
    Write(a, "COB", "MOVE");
    Write(b, "COB", "PERFORM");
    Write(b, "REX", "SAY");
    BothDirs();
    ASSERT_EQ(DialogLaunch(s, "CLRLIST"), 0);
    ASSERT_EQ(Top(), "dialog:CLRLIST") << UiMessagesJoined();
    std::string upperA = a + "\\", upperB = b + "\\";
    for (char& c : upperA) c = AsciiUpper(c);
    for (char& c : upperB) c = AsciiUpper(c);
    EXPECT_EQ(Rows("ClrList.List", "|"), "<In: " + upperA + ">|COB|JCL|<In: " + upperB + ">|REX|");
    EXPECT_STREQ(VarGet(s, "ClrList.List.Select"), "1");
    EXPECT_STREQ(VarGet(s, "ClrList.List.Top"), "0");
    // One directory: no marker rows.
    VarPut(s, "ZPATH.COLORIZATION", b.c_str());
    ASSERT_EQ(DialogLaunch(s, "CLRLIST"), 0);
    EXPECT_EQ(Rows("ClrList.List", "|"), "COB|REX|");
}

// E (and S) opens the word or the field editor as the colorization defines fields; a marker row and
// an unknown command are refused and the list comes again; ENTER without a command says what to do;
// C and R hand the type to the copy and rename dialogs; D deletes the file.
TEST_F(ColorizationLists, LineCommandsActOnTheRowsType) {
    Write(a, "COB", "MOVE");
    Write(b, "SEQ", nullptr, true);
    BothDirs();
    ASSERT_EQ(DialogLaunch(s, "CLRLIST"), 0);
    ASSERT_EQ(Rows("ClrList.List", "|").find("|COB|") != std::string::npos, true) << Rows("ClrList.List", "|");
    LineCommand(2, "s");
    Enter();
    ASSERT_NE(s->clrEditSpec, nullptr);
    EXPECT_STREQ(s->clrEditSpec->typeName, "COB");
    EXPECT_EQ(Top(), "dialog:CLRWORD");
    EXPECT_EQ(HandlerLines().back(), "DIALOG CLRWORD");
    TaskPop(s);
    PanelBack(s);
    ASSERT_EQ(Top(), "dialog:CLRLIST");
    LineCommand(4, "E");
    Enter();
    EXPECT_STREQ(s->clrEditSpec->typeName, "SEQ");
    EXPECT_EQ(HandlerLines().back(), "DIALOG CLRFIELD");
    TaskPop(s);
    PanelBack(s);

    struct Refusal {
        int row;
        const char* command;
        const char* shown;
    } refusals[] = {
        {1, "D", "ID:  DLGCLRIZ10\n\nNot allowed to apply operation to path entry: <In: "},
        {2, "X", "ID:  DLGCLRIZ10\n\n'X' line command not supported in this list"},
        {0, "", "ID:  DLGCLRIZ15\n\nSpecify line command before commiting dialog."},
    };
    for (const Refusal& r : refusals) {
        ASSERT_EQ(Top(), "dialog:CLRLIST");
        if (r.row) LineCommand(r.row, r.command);
        Ui().messages.clear();
        Enter();
        EXPECT_TRUE(Shown(r.shown)) << r.command << ": " << UiMessagesJoined();
        EXPECT_EQ(Top(), "dialog:CLRLIST");
    }
    EXPECT_TRUE(PathIsDirectory(a.c_str()));

    Ui().posted.clear();
    LineCommand(2, "c");
    Enter();
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG COPYOBJ"});
    EXPECT_STREQ(VarGet(s, "ZCOPYOBJ.TITLE"), "Copy Program Source Colorization");
    EXPECT_STREQ(VarGet(s, "COPYOBJ.FROM"), "COB");
    LineCommand(2, "R");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZRENAMEOBJ.TITLE"), "Rename Program Source Colorization");
    EXPECT_STREQ(VarGet(s, "RENAMEOBJ.FROM"), "COB");

    ASSERT_TRUE(FileExists(FileOf(a, "cob").c_str()));
    LineCommand(2, "d");
    Enter();
    EXPECT_FALSE(FileExists(FileOf(a, "cob").c_str()));
    EXPECT_EQ(Top(), "dialog:CLRLIST");
    EXPECT_EQ(Rows("ClrList.List", "|").find("COB"), std::string::npos);
    EXPECT_EQ(Te()->panelStack.count, 2u);
}

// A new name starts an empty colorization in its editor, nothing written yet; an empty name
// does nothing, and a name that is no file name part or is taken is refused.
TEST_F(ColorizationLists, NewNamesStartAnEmptyColorization) {
    Write(a, "COB", "MOVE");
    ASSERT_EQ(DialogLaunch(s, "CLRWORDNEWNAME"), 0);
    ASSERT_EQ(Top(), "dialog:CLRWORDNEWNAME");
    VarPut(s, "ClrWordNewName.Name", "");
    EXPECT_EQ(DialogCommitDispatch(s, "CLRWORDNEWNAME"), 0);
    EXPECT_EQ(Top(), "dialog:CLRWORDNEWNAME");
    EXPECT_EQ(s->clrEditSpec, nullptr);
    for (const char* bad : {"..\\x", "cob", "TOOLONG8"}) {
        Type(1, bad);
        Ui().messages.clear();
        Enter();
        EXPECT_FALSE(Ui().messages.empty()) << bad;
        EXPECT_EQ(Top(), "dialog:CLRWORDNEWNAME") << bad;
        EXPECT_EQ(s->clrEditSpec, nullptr) << bad;
    }
    Type(1, " pli ");
    Enter();
    ASSERT_NE(s->clrEditSpec, nullptr);
    EXPECT_STREQ(s->clrEditSpec->typeName, "PLI");
    EXPECT_EQ(Top(), "dialog:CLRWORD");
    EXPECT_EQ(Te()->panelStack.count, 2u);  // in the place of the name dialog
    EXPECT_FALSE(FileExists(FileOf(a, "pli").c_str()));

    TaskPop(s);
    PanelBack(s);
    ASSERT_EQ(DialogLaunch(s, "CLRFIELDNEWNAME"), 0);
    Type(1, "seq");
    Enter();
    EXPECT_STREQ(s->clrEditSpec->typeName, "SEQ");
    EXPECT_EQ(Top(), "dialog:CLRFIELD");
}

// E and D on a type the list shows are refused by name when its file went since the list was made,
// and E when its name is longer than a type can be; nothing is taken into editing and the list
// comes again.
TEST_F(ColorizationLists, LineCommandsRefuseATypeTheyCannotTake) {
    struct Case {
        const char* file;  // in the first directory
        bool removed;      // the file deleted once the list shows it
        const char* command;
        const char* shown;
    } cases[] = {
        {"vynclrsource.cob.txt", true, "E",
         "ID:  DLGCLRIZ10\n\nColorization type 'COB' is no longer on the colorization path."},
        {"vynclrsource.longname.txt", false, "E",
         "ID:  DLGCLRIZ10\n\nColorization type longer than 7 characters cannot be edited:  LONGNAME"},
        {"vynclrsource.cob.txt", true, "D", "ID:  DLGCLRIZ5\n\nUnable to delete 'vynclrsource.cob.txt'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.file);
        const std::string file = a + "\\" + c.file;
        FileWrite(file, "");
        VarPut(s, "ZPATH.COLORIZATION", a.c_str());
        ASSERT_EQ(DialogLaunch(s, "CLRLIST"), 0);
        if (c.removed) DeleteFileA(file.c_str());
        LineCommand(1, c.command);
        Ui().messages.clear();
        Enter();
        EXPECT_TRUE(Shown(c.shown)) << UiMessagesJoined();
        EXPECT_EQ(s->clrEditSpec, nullptr);
        EXPECT_EQ(Top(), "dialog:CLRLIST");
        DeleteFileA(file.c_str());
    }
}

// The words of a word set by first byte, in the set's order within one; D deletes a word and the
// file is written; New adds the words typed, blanks around and between them skipped.
TEST_F(ColorizationLists, WordListDeletesAndAddsWords) {
    Write(a, "COB", "BB A ABC B");
    VarPut(s, "ZPATH.COLORIZATION", a.c_str());
    s->clrEditSpec = ClrSpecRead(s, "COB");
    ASSERT_NE(s->clrEditSpec, nullptr);
    VarPut(s, "ZWORDSET", "1");
    ASSERT_EQ(DialogLaunch(s, "CLRWORDS"), 0);
    ASSERT_EQ(Top(), "dialog:CLRWORDS") << UiMessagesJoined();
    EXPECT_EQ(Rows("ClrWords.List", " "), "A ABC B BB ");
    LineCommand(2, "d");
    Enter();
    EXPECT_EQ(Top(), "dialog:CLRWORDS");
    EXPECT_EQ(Rows("ClrWords.List", " "), "A B BB ");
    ClrSpec* back = ClrSpecRead(s, "COB");
    ASSERT_NE(back, nullptr);
    int words = 0;
    for (const DList& bucket : back->wordSets[0].buckets)
        for (const DListNode* n = bucket.head; n; n = n->next) words++;
    EXPECT_EQ(words, 3);
    ClrSpecFree(back);
    LineCommand(1, "X");
    Ui().messages.clear();
    Enter();
    EXPECT_TRUE(Shown("ID:  DLGCLRIZ45\n\n'X' line command not supported in this list")) << UiMessagesJoined();

    ASSERT_EQ(DialogLaunch(s, "CLRWORDNEW"), 0);
    ASSERT_EQ(Top(), "dialog:CLRWORDNEW");
    EXPECT_EQ(Field(1), "");
    Type(1, "   NEW1    NEW2  ");
    Enter();
    EXPECT_EQ(Top(), "dialog:CLRWORDS");
    EXPECT_EQ(Rows("ClrWords.List", " "), "A B BB NEW1 NEW2 ");
    EXPECT_NE(FileRead(FileOf(a, "cob")).find("NEW2"), std::string::npos) << FileRead(FileOf(a, "cob"));
    // A word set outside 1 to 8 is refused by name.
    VarPut(s, "ZWORDSET", "9");
    Ui().messages.clear();
    EXPECT_EQ(DialogLaunch(s, "CLRWORDS"), 0);
    EXPECT_TRUE(Shown("Word set must be a number from 1 to 8:  '9'")) << UiMessagesJoined();
    // Without a colorization in editing there is no word set to list.
    ClrEditForget(s);
    VarPut(s, "ZWORDSET", "1");
    const std::string shown = Top();
    Ui().messages.clear();
    EXPECT_EQ(DialogLaunch(s, "CLRWORDS"), 0);
    EXPECT_EQ(LastSaid(), "DLGCLRIZ45: No colorization is being edited: choose one with E in the colorization list.");
    EXPECT_EQ(Top(), shown) << "nothing new is shown";
}

}  // namespace
