// TobelEdition's file profile dialogs: line commands on the FPTYPE rows (the file a delete
// removes, the refusals), and the sheet of a profile with its Ruler row, read-only while an edit
// uses the profile and written at each change otherwise.
#include <windows.h>

#include <string>

#include "core/optgroups.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/propsheet.h"
#include "edit/editrec.h"
#include "edit/profile.h"
#include "tobel/dialogs/fileprofdlg_te.h"
#include "dialogs_fixture.h"

namespace {

class ProfileList : public TeDialogTest {
protected:
    std::string user, all;
    EditRecord edit{};
    FileProfile* used = nullptr;
    void SetUp() override {
        TeDialogTest::SetUp();
        user = t.Path("user");
        all = t.Path("all");
        CreateDirectoryA(user.c_str(), nullptr);
        CreateDirectoryA(all.c_str(), nullptr);
        VarPut(s, "ZPATH.FILEPROFILES", (user + ";" + all).c_str());
        FileWrite(user + "\\VynFileProf.TXT.txt", "Recfm=FIXED\nMaxRecLen=80\n");
        FileWrite(all + "\\VynFileProf.TXT.txt", "Recfm=VARIABLE\n");
        FileWrite(all + "\\VynFileProf.CBL.txt", "Recfm=FIXED\nMaxRecLen=80\n");
    }
    void TearDown() override {
        FileProfileEditEnd(s);
        if (s->propSheet) PropSheetFree(s, s->propSheet);
        while (TaskTop(s)) TaskFreeTop(s);
        if (used) FileProfFree(used);
        TeDialogTest::TearDown();
    }
    // An open edit that uses the profile.
    void InUse(const char* name) {
        used = FileProfNew(name);
        edit.profile = used;
        TaskNew(s, "task", "edit")->edit = &edit;
    }
    // The row of the profile, 0 when it is not listed.
    int RowOf(const char* name) {
        for (int n = 1; n <= VarGetInt(s, "FPType.List.0"); n++)
            if (Var(("FPType.List." + std::to_string(n)).c_str()) == name) return n;
        return 0;
    }
    bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
};

// The rows: each directory's marker, then its profiles, a name listed once. D removes the file of
// the row's own directory: TXT from the user directory (the other copy stays), CBL from the other.
TEST_F(ProfileList, DeleteRemovesTheRowsOwnFile) {
    Dialog("FPTYPE");
    ASSERT_EQ(Top(), "dialog:FPTYPE") << Said();
    ASSERT_EQ(Var("FPType.List.0"), "4");
    EXPECT_EQ(Var("FPType.List.1"), "<File Profiles for: User>");
    EXPECT_EQ(Var("FPType.List.3"), "<File Profiles for: AllUser>");
    ASSERT_EQ(RowOf("CBL"), 4);
    LineType(RowOf("CBL"), "d");
    Enter();
    EXPECT_FALSE(Exists(all + "\\VynFileProf.CBL.txt"));
    EXPECT_EQ(Top(), "dialog:FPTYPE") << "the list again";
    EXPECT_EQ(RowOf("CBL"), 0);
    LineType(RowOf("TXT"), "D");
    Enter();
    EXPECT_FALSE(Exists(user + "\\VynFileProf.TXT.txt"));
    EXPECT_TRUE(Exists(all + "\\VynFileProf.TXT.txt"));
    EXPECT_EQ(RowOf("TXT"), 3) << "the other directory's copy is listed now, under its marker (row 2)";
    EXPECT_EQ(Said(), "");
}

// D of a row whose file cannot be deleted (held open by another program) says so under the list's
// id, naming the file; the file and its row stay.
TEST_F(ProfileList, DeleteOfAFileThatStaysIsSaid) {
    const std::string file = all + "\\VynFileProf.CBL.txt";
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Dialog("FPTYPE");
    LineType(RowOf("CBL"), "d");
    Enter();
    CloseHandle(held);
    // The file is named as the list names a profile's file, in small letters.
    EXPECT_NE(Said().find("DLGFILEPROF15: Unable to delete '" + all + "\\vynfileprof.cbl.txt'"), std::string::npos)
        << Said();
    EXPECT_TRUE(Exists(file));
    EXPECT_EQ(Top(), "dialog:FPTYPE") << "the list again";
    EXPECT_EQ(RowOf("CBL"), 4);
}

// What a commit refuses: no command at all (the dialog stays), a marker row, a letter that is no
// command of the list; the refused ones show the list again.
TEST_F(ProfileList, Refusals) {
    struct Case {
        int row;  // 0: no command typed
        const char* command;
        const char* said;
    } cases[] = {
        {0, "", "DLGFILEPROF35: Specify line command before commiting dialog."},
        {1, "e", "DLGFILEPROF5: Not allowed to apply operation to path entry: <...>"},
        {2, "f", "DLGFILEPROF30: 'F' line command not supported in this list"},
        {2, "n", "DLGFILEPROF30: 'N' line command not supported in this list"},
    };
    for (const Case& c : cases) {
        Dialog("FPTYPE");
        Ui().messages.clear();
        if (c.row) LineType(c.row, c.command);
        Enter();
        EXPECT_EQ(Said(), c.said) << c.command;
        EXPECT_EQ(Top(), "dialog:FPTYPE") << c.command;
        EXPECT_TRUE(Exists(user + "\\VynFileProf.TXT.txt"));
        GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    }
}

// C and R hand the name to the copy and rename dialogs; D and R of a profile in use are refused
// and go back, E (or S) says it is read-only and still takes it into editing.
TEST_F(ProfileList, CopyRenameAndProfilesInUse) {
    Dialog("FPTYPE");
    LineType(RowOf("TXT"), "c");
    Enter();
    EXPECT_EQ(Var("ZCOPYOBJ.TITLE"), "Copy File Profile");
    EXPECT_EQ(Var("COPYOBJ.FROM"), "TXT");
    Dialog("FPTYPE");
    LineType(RowOf("CBL"), "r");
    Enter();
    EXPECT_EQ(Var("ZRENAMEOBJ.TITLE"), "Rename File Profile");
    EXPECT_EQ(Var("RENAMEOBJ.FROM"), "CBL");
    EXPECT_EQ(Ui().posted, (std::vector<std::string>{"DIALOG COPYOBJ", "DIALOG RENAMEOBJ"}));

    InUse("TXT");
    struct Case {
        const char* command;
        const char* said;
    } cases[] = {
        {"d", "DLGFILEPROF10: File Profile 'TXT' is in use, can not be deleted."},
        {"r", "DLGFILEPROF25: File Profile 'TXT' is in use, can not be renamed."},
        {"s", "DLGFILEPROF20: File Profile 'TXT' is in use, you can view it but you can not modify it."},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        Ui().posted.clear();
        Dialog("FPTYPE");
        LineType(RowOf("TXT"), c.command);
        Enter();
        EXPECT_EQ(Said(), c.said);
        EXPECT_TRUE(Exists(user + "\\VynFileProf.TXT.txt"));
    }
    EXPECT_EQ(Ui().posted, (std::vector<std::string>{"DIALOG FPRECFMF"}));
    ASSERT_NE(s->fpEditProfile, nullptr);
    EXPECT_STREQ(s->fpEditProfile->profileName, "TXT");
}

// New on the list: a type that has a profile already is refused and FPNEW comes again; a new one
// is written and its sheet comes over the list once the posted DIALOG runs.
TEST_F(ProfileList, NewProfileOpensItsSheet) {
    // The command lines posted meanwhile, run as the main window takes them.
    auto runPosted = [&] {
        const std::vector<std::string> posted = Ui().posted;
        Ui().posted.clear();
        for (const std::string& line : posted) CallPcmdExecute(s, line.c_str());
    };
    Dialog("FPTYPE");
    PanelEnterWith("New");
    ASSERT_EQ(Top(), "dialog:FPNEW") << Said();
    FieldType(1, "txt");
    Enter();
    runPosted();
    EXPECT_EQ(Said(), "File Profile 'TXT' already exists, use Edit to change it.");
    ASSERT_EQ(Top(), "dialog:FPNEW");
    Ui().messages.clear();
    FieldType(1, "EBC");
    FieldType(2, "Fixed");
    Enter();
    EXPECT_TRUE(Exists(user + "\\VynFileProf.EBC.txt")) << Said();
    runPosted();
    EXPECT_EQ(Said(), "");
    ASSERT_NE(s->propSheet, nullptr);
    EXPECT_STREQ(s->propSheet->name, "FILEPROF");
    EXPECT_NE(std::string(s->propSheet->title).find("File Profile EBC"), std::string::npos) << s->propSheet->title;
    EXPECT_EQ(static_cast<FileProfile*>(s->propSheet->context)->Recfm, 'F');
    EXPECT_EQ(PanelStackText().substr(0, 28), "dialog:PSLIST dialog:FPTYPE ");
}

// A value changed as the user changes it (E beside its row on the sheet's list, the value typed in
// its editor, ENTER) is written to the profile's file at once, and the list comes back.
TEST_F(ProfileList, AValueChangedInItsEditorIsWrittenAtOnce) {
    FileProfileEditBegin(s, "TXT");
    Dialog("FPRECFMF");
    ASSERT_EQ(Top(), "dialog:PSLIST") << Said();
    int row = 0;
    for (int n = 1; n <= VarGetInt(s, "PsList.List.0") && !row; n++)
        if (Var(("PsList.List." + std::to_string(n)).c_str()).rfind("AnnotationWidth ", 0) == 0) row = n;
    ASSERT_GT(row, 0);
    LineType(row, "e");
    Enter();
    ASSERT_EQ(Top(), "dialog:PSNUMBER") << Said();
    FieldType(1, "12");
    Enter();
    EXPECT_EQ(Top(), "dialog:PSLIST") << Said();
    const std::string written = FileRead(user + "\\VynFileProf.TXT.txt");
    EXPECT_NE(written.find("AnnotationWidth=12\r\n"), std::string::npos) << written;
    EXPECT_EQ(Said(), "");
}

// The sheet of the profile in editing: its format's rows and the Ruler row, titled by the profile.
// A change is refused while an edit uses the profile; otherwise it is stored and written at once,
// and the ruler flag reads back.
TEST_F(ProfileList, SheetWithRulerRowWrittenAtEachChange) {
    // No profile in editing: no sheet, and each format's sheet says why.
    for (const char* sheetDialog : {"FPRECFMF", "FPRECFMR", "FPRECFMV"}) {
        Ui().messages.clear();
        Dialog(sheetDialog);
        EXPECT_EQ(s->propSheet, nullptr) << sheetDialog;
        EXPECT_EQ(Said(), "No file profile is being edited: choose one to edit in the list of file profiles (DIALOG "
                          "FPTYPE) first.")
            << sheetDialog;
    }
    FileProfileEditBegin(s, "TXT");
    Dialog("FPRECFMF");
    PropSheet* sheet = s->propSheet;
    ASSERT_NE(sheet, nullptr) << Said();
    EXPECT_EQ(Top(), "dialog:PSLIST") << "the sheet is shown on the panel";
    EXPECT_EQ(s->fpEditProfile, nullptr) << "the sheet holds the profile now";
    FileProfile* edited = static_cast<FileProfile*>(sheet->context);
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(sheet->name, "FILEPROF");
    EXPECT_NE(std::string(sheet->title).find("File Profile TXT"), std::string::npos) << sheet->title;
    EXPECT_STREQ(sheet->tail->name, "Ruler");
    EXPECT_EQ(sheet->tail->type, PS_BOOL);
    EXPECT_STREQ(sheet->tail->value, "FALSE");
    const std::string before = FileRead(user + "\\VynFileProf.TXT.txt");

    InUse("TXT");
    Ui().messages.clear();
    EXPECT_EQ(FileProfilePropertySet(s, edited, "Ruler=TRUE"), 0);
    EXPECT_EQ(Said(), "File Profile 'TXT' can not be modified while in use.");
    EXPECT_EQ(FileRead(user + "\\VynFileProf.TXT.txt"), before);
    EXPECT_FALSE(edited->BOOLruler);
    TaskFreeTop(s);

    EXPECT_EQ(FileProfilePropertySet(s, edited, "Ruler=TRUE"), 0);
    EXPECT_EQ(FileProfilePropertySet(s, edited, "Lock=TRUE"), 0);
    EXPECT_EQ(FileProfilePropertySet(s, edited, "NoSuchRow=1"), -1);
    const std::string written = FileRead(user + "\\VynFileProf.TXT.txt");
    EXPECT_NE(written.find("BOOLlock=TRUE\r\nBOOLruler=TRUE\r\n"), std::string::npos) << written;
    FileProfile* back = FileProfRead(s, "TXT");
    EXPECT_TRUE(back->BOOLruler);
    EXPECT_EQ(back->Recfm, 'F');
    FileProfFree(back);
    EXPECT_EQ(FileProfilePropertySet(s, edited, "Ruler=no"), 0);
    EXPECT_EQ(FileRead(user + "\\VynFileProf.TXT.txt").find("BOOLruler"), std::string::npos);
}

}  // namespace
