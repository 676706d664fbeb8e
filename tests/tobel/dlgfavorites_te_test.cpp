// TobelEdition's Favorites dialog (its rows, line commands on them and the favorites file they
// write) and FileOpen dialog (the name completed from the panel beneath, quoted after its verb).
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/history.h"
#include "dialogs/fileopen.h"
#include "dialogs/recentdlg.h"
#include "edit/editrec.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/favorites_te.h"
#include "tobel/dialogs/recentdlg_te.h"
#include "dialogs_fixture.h"

namespace {

class Favorites : public TeDialogTest {
protected:
    // The favorites' slots, from the first on.
    void Slots(const std::vector<std::string>& specs) {
        for (int i = 0; i < 32; i++) StrCopyField(Slot(i), 256, i < static_cast<int>(specs.size()) ? specs[i].c_str() : "");
    }
    char* Slot(int i) {
        int count = 0;
        return HistorySlots(s, HISTORY_FAVORITES, &count)[i];
    }
    std::string Row(int n) { return Var(("Favorites.List." + std::to_string(n)).c_str()); }
};

// No favorites: an empty list of count 0.
TEST_F(Favorites, NoneGiveAnEmptyList) {
    VarPut(s, "Favorites.List.3", "left over");
    Dialog("FAVORITES");
    EXPECT_EQ(Top(), "dialog:FAVORITES");
    EXPECT_EQ(Var("Favorites.List.0"), "0");
    EXPECT_EQ(Row(3), "");
    EXPECT_NE(Said().find("List is empty."), std::string::npos) << Said();
}

// Rows by file name in any case, the second of an equal name right after the first; names padded
// to the longest, a name longer than 64 characters cut to 61 and "...".
TEST_F(Favorites, RowsOrderedByNamePaddedAndCut) {
    const std::string longName(70, 'n');
    Slots({"C:\\b\\Zeta.txt", "C:\\a\\alpha.txt", "D:\\x\\ALPHA.txt", "C:\\l\\" + longName, "nobackslash"});
    Dialog("FAVORITES");
    ASSERT_EQ(Var("Favorites.List.0"), "4");
    const std::string pad(64 - 9, ' ');
    EXPECT_EQ(Row(1), "alpha.txt" + pad + "  In: C:\\a\\");
    EXPECT_EQ(Row(2), "ALPHA.txt" + pad + "  In: D:\\x\\");
    EXPECT_EQ(Row(3), longName.substr(0, 61) + "...  In: C:\\l\\");
    EXPECT_EQ(Row(4), "Zeta.txt" + std::string(64 - 8, ' ') + "  In: C:\\b\\");
}

// By name, the names are compared as _stricmp does (lower-cased): a name beginning with '_' comes
// before the letters.
TEST_F(Favorites, ByNameAnUnderscoreComesBeforeTheLetters) {
    Slots({"C:\\b\\b.txt", "C:\\u\\_b.txt", "C:\\a\\a.txt"});
    Dialog("FAVORITES");
    ASSERT_EQ(Var("Favorites.List.0"), "3");
    EXPECT_EQ(Row(1), "_b.txt  In: C:\\u\\");
    EXPECT_EQ(Row(2), "a.txt   In: C:\\a\\");
    EXPECT_EQ(Row(3), "b.txt   In: C:\\b\\");
}

// A row whose name was cut stands for its own favorite: X on the second of two names that differ
// only past the cut removes that one, and the file keeps the other, byte for byte.
TEST_F(Favorites, CutRowsMapToTheirOwnFavorites) {
    const std::string a = "C:\\d\\" + std::string(66, 'q') + "1.txt", b = "C:\\d\\" + std::string(66, 'q') + "2.txt";
    Slots({b, a, "C:\\d\\other.txt"});
    Dialog("FAVORITES");
    ASSERT_EQ(Row(2), Row(3)) << "both rows show the same cut text";
    char spec[256];
    ASSERT_EQ(FavoriteRowFile(s, kFileRowsFormTe, "Favorites.List", 2, spec, sizeof spec), 0);
    EXPECT_EQ(std::string(spec), a);
    ASSERT_EQ(FavoriteRowFile(s, kFileRowsFormTe, "Favorites.List", 3, spec, sizeof spec), 0);
    EXPECT_EQ(std::string(spec), b);
    LineType(3, "x");
    Enter();
    EXPECT_EQ(Top(), "dialog:FAVORITES");
    EXPECT_EQ(UserFile("VynFavorites.txt"), a + "\r\nC:\\d\\other.txt\r\n");
    EXPECT_EQ(Var("Favorites.List.0"), "2");
    VarPut(s, "Favorites.List.1", "changed under the dialog  In: C:\\d\\");
    EXPECT_EQ(FavoriteRowFile(s, kFileRowsFormTe, "Favorites.List", 1, spec, sizeof spec), -1) << "a row the favorites no longer give";
    EXPECT_STREQ(spec, "");
}

// X on the last of 32 favorites empties slot 32 and writes the 31 others.
TEST_F(Favorites, RemovingTheLastOfThirtyTwo) {
    std::vector<std::string> specs;
    std::string expected;
    for (int i = 0; i < 32; i++) {
        specs.push_back("C:\\f\\n" + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i) + ".txt");
        if (i < 31) expected += specs.back() + "\r\n";
    }
    Slots(specs);
    FavoriteRemoveNamed(s, (specs[31] + "..").c_str());
    EXPECT_STREQ(Slot(31), "");
    EXPECT_EQ(std::string(Slot(30)), specs[30]);
    EXPECT_EQ(UserFile("VynFavorites.txt"), expected);
    FavoriteRemoveNamed(s, "C:\\f\\none.txt");
    EXPECT_EQ(UserFile("VynFavorites.txt"), expected) << "no such favorite: nothing written";
}

// I opens the file's information after going back; S follows ZRECENTMODE and a file gone says
// which command failed; an unknown command is refused and the list shown again.
TEST_F(Favorites, LineCommandsGoToTheFileServices) {
    const std::string f = t.Path("fav.txt");
    FileWrite(f, "x");
    Slots({f, t.Path("gone.txt")});
    Dialog("FAVORITES");
    LineType(1, "i");
    Enter();
    EXPECT_EQ(Top(), "dialog:PROPERTY") << Said();
    PanelStackClear();
    while (TaskTop(s) && TaskTop(s)->kind == TASK_DIALOG) TaskFreeTop(s);
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");

    VarPut(s, "ZRECENTMODE", "Browse");
    Dialog("FAVORITES");
    ASSERT_EQ(Row(1), "fav.txt   In: " + t.dir + "\\");
    LineType(2, "s");
    Enter();
    EXPECT_NE(Said().find("Line command 'B' failed on file '" + t.Path("gone.txt") + "'"), std::string::npos) << Said();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");

    Ui().messages.clear();
    Dialog("FAVORITES");
    LineType(1, "q");
    Enter();
    EXPECT_EQ(Said(), "'Q' line command not supported in this list");
    EXPECT_EQ(Top(), "dialog:FAVORITES");
    EXPECT_EQ(Var("ZLISTLCMD.1"), "");
}

// FAVORITENEW: the chooser from the last directory (the installation's at first), the chosen file
// in the first empty slot and the file written; the list then shown, in place of the Favorites
// dialog or over another panel. A full list says so.
TEST_F(Favorites, NewFavoriteChosenAndAdded) {
    StrCopyField(s->installDir, "C:\\Vyn\\");
    Slots({"C:\\a\\one.txt"});
    Dialog("FAVORITES");
    Ui().onOpenFile = [](SessionContext*, UiOpenFileRequest* r) {
        strcpy(r->file, "C:\\data\\two.txt");
        r->filterIndex = 2;
        return 1;
    };
    PanelEnterWith("New");
    ASSERT_EQ(Ui().openFiles.size(), 1u);
    EXPECT_EQ(Ui().openFiles[0], "Set New Favorite|C:\\Vyn\\|0");
    EXPECT_EQ(UserFile("VynFavorites.txt"), "C:\\a\\one.txt\r\nC:\\data\\two.txt\r\n");
    EXPECT_EQ(Top(), "dialog:FAVORITES");
    EXPECT_EQ(Te()->panelStack.count, 2u) << "the list replaced itself";
    EXPECT_EQ(Var("Favorites.List.0"), "2");
    EXPECT_EQ(Var("ZLASTFAVORITEPATH"), "C:\\data\\");
    EXPECT_EQ(Var("ZLASTFAVORITEFILTER"), "2");
    EXPECT_EQ(VarFindOrCreate(s, "ZLASTFAVORITEPATH")->persistent, 1u);

    std::vector<std::string> full(32, "C:\\x\\f.txt");
    Slots(full);
    Ui().messages.clear();
    FavoriteNewCmd(s);
    EXPECT_EQ(Said(), "Favorites List is full, delete an entry to make room for new entry.");

    // Typed over another panel, the list comes over it.
    Slots({"C:\\a\\one.txt"});
    PanelStackClear();
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    FavoriteNewCmd(s);
    EXPECT_EQ(UserFile("VynFavorites.txt"), "C:\\a\\one.txt\r\nC:\\data\\two.txt\r\n");
    EXPECT_EQ(Top(), "dialog:FAVORITES");
    EXPECT_EQ(Te()->panelStack.count, 2u) << "over the panel";
    Ui().onOpenFile = nullptr;
}

// ---------------------------------------------------------------------------------------------

class FileOpen : public TeDialogTest {};

// A bare name over an edit comes from the edited file's folder, quoted after the verb of the
// choice; over the primary option panel it is refused; wildcards and an empty name too.
TEST_F(FileOpen, NameCompletedFromThePanelBeneath) {
    PanelStackPush(s, "task", "EDIT");
    static EditRecord edit;
    PanelStackTop()->edit = &edit;
    VarPut(s, "ZDSNPATH", "C:\\my files");
    Dialog("FILEOPEN");
    EXPECT_EQ(Var("FileOpen.OpenWith"), "Edit");
    FieldType(1, "a b.txt");
    FieldType(2, "View");
    Enter();
    EXPECT_EQ(Run(), (std::vector<std::string>{"VIEW \"C:\\my files\\a b.txt\""}));
    EXPECT_EQ(Top(), "dialog:FILEOPEN") << "the dialog stays beneath the file opened";

    struct Case {
        const char* name;
        const char* said;
    } refusals[] = {
        {"", "DLGFILEOPEN10: Fully qualified file name must be specified."},
        {"C:\\d\\a?.txt", "DLGFILEOPEN5: File name may not have wildcard characters, use option FILE LIST"},
        {"*.txt", "DLGFILEOPEN5: File name may not have wildcard characters, use option FILE LIST"},
    };
    for (const Case& c : refusals) {
        Ui().messages.clear();
        FieldType(1, c.name);
        Enter();
        EXPECT_EQ(Said(), c.said) << c.name;
        EXPECT_EQ(Top(), "dialog:FILEOPEN");
    }
    // A choice that is none of the three, set where no field checks it, is the commit's refusal,
    // and the dialog shows again with nothing opened.
    VarPut(s, "FileOpen.Filespec", "C:\\d\\a.txt");
    VarPut(s, "FileOpen.OpenWith", "Print");
    Ui().messages.clear();
    Run().clear();
    EXPECT_EQ(DialogCommitDispatch(s, "FILEOPEN"), 0);
    EXPECT_EQ(Said(), "Open with 'Print' is none of Edit, View, Browse.");
    EXPECT_EQ(Top(), "dialog:FILEOPEN");
    EXPECT_TRUE(Run().empty());
    PanelStackClear();
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    Ui().messages.clear();
    Run().clear();
    Dialog("FILEOPEN");
    FieldType(1, "a.txt");
    Enter();
    EXPECT_EQ(Said(), "File name must be fully qualified.\n\nUse  [...]  browse button to get fully qualified name.");
    EXPECT_TRUE(Run().empty());
}

// The browse button: the chooser from the last directory (an A: one, or none, gives the
// installation's), then the chosen file edited (or browsed) at once, quoted.
TEST_F(FileOpen, BrowseOpensTheChosenFile) {
    StrCopyField(s->installDir, "C:\\Vyn\\");
    VarPut(s, "ZLASTFILEOPENPATH", "a:\\old");
    Dialog("FILEOPEN");
    Ui().onOpenFile = [](SessionContext*, UiOpenFileRequest* r) {
        strcpy(r->file, "C:\\data\\my file.txt");
        r->filterIndex = 3;
        return 1;
    };
    VarPut(s, "ZDSNPATH", "C:\\data");
    PanelEnterWith("Browse");
    EXPECT_EQ(Ui().openFiles, (std::vector<std::string>{"File Open|C:\\Vyn\\|0"}));
    EXPECT_EQ(Run(), (std::vector<std::string>{"edit \"C:\\data\\my file.txt\""}));
    EXPECT_EQ(Var("FileOpen.Filespec"), "C:\\data\\my file.txt");
    EXPECT_EQ(Var("ZLASTFILEOPENPATH"), "C:\\data");
    EXPECT_EQ(Var("ZLASTFILEOPENFILTERINDEX"), "3");
    VarPut(s, "CODFileOpen.Browse", "TRUE");
    FileOpenBrowse(s);
    EXPECT_EQ(Ui().openFiles.back(), "File Open|C:\\data|3");
    EXPECT_EQ(Run().back(), "browse \"C:\\data\\my file.txt\"");
    Ui().onOpenFile = nullptr;
}

}  // namespace
