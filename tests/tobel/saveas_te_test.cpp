// TobelEdition's SaveAs dialog: ENTER saves the edit under the name typed (never over an existing
// file, never as another file type) and the edit goes on as that file; the bytes on disk, the
// edit's name, mode, title and history after each outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/save.h"
#include "edit_dialogs_fixture.h"

namespace {

class SaveAsDialog : public EditDialogs {
protected:
    EditRecord* e = nullptr;
    void SetUp() override {
        EditDialogs::SetUp();
        FileWrite(Path("VynFileProf.TXT.txt"), "Recfm=V\n");
        FileWrite(Path("VynFileProf.CBL.txt"), "Recfm=V\n");
        CreateDirectoryA(Path("sub").c_str(), nullptr);
        e = Open({"x", "y"});
        ASSERT_NE(e, nullptr);
    }
    // DIALOG SAVEAS over the edit, the name typed and ENTER.
    void SaveAs(const std::string& name) {
        Run("DIALOG SAVEAS");
        ASSERT_EQ(Top(), "dialog:SAVEAS") << LastSaid();
        Type(1, name);
        Ui().messages.clear();
        Enter();
    }
    bool InHistory(const std::string& spec) {
        for (int i = 0; i < VYN_HISTORY_ENTRIES; i++)
            if (spec == s->fileHistory[i]) return true;
        return false;
    }
};

// A relative name (blanks around it ignored) is saved in the edited file's folder; the edit goes
// on as the new file, in Edit mode even from Browse, with its title and history entry, and the
// panel beneath comes back with the cursor on the command field.
TEST_F(SaveAsDialog, RelativeNameSavesInTheFilesFolder) {
    e->mode = 'B';
    SaveAs("  new.txt  ");
    EXPECT_EQ(Top(), "task:A.TXT") << "the edit's panel";
    EXPECT_EQ(FileRead(Path("new.txt")), "x\r\ny\r\n") << Said();
    EXPECT_EQ(FileRead(Path("a.txt")), "x\r\ny\r\n");
    EXPECT_EQ(std::string(e->fullName), Path("new.txt"));
    EXPECT_EQ(e->mode, 'E');
    EXPECT_EQ(std::string(VarGet(s, "ZDSN")), Path("new.txt"));
    EXPECT_STREQ(s->fileHistory[0], e->fullName);
    EXPECT_NE(Ui().title.find("new.txt"), std::string::npos) << Ui().title;
    EXPECT_NE(Said().find("File saved"), std::string::npos);
}

// Refusals say why and leave the edit as it was, with nothing written: no name, an existing file
// or folder, a name of another file type; and without an edit nothing is saved.
TEST_F(SaveAsDialog, RefusalsLeaveTheEditAndTheDisk) {
    FileWrite(Path("there.txt"), "kept\r\n");
    const struct {
        const char* name;
        std::string said;
    } cases[] = {
        {"   ", "SAVEAS file name required"},
        {"there.txt", "SAVEAS filename specified already exists:\n\n" + Path("there.txt")},
        {"sub", "SAVEAS filename specified is an existing directory.\nProvide different file name."},
        {"new.cbl", "SAVEAS not allowed to change file type, use rename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveAs(c.name);
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(Top(), "task:A.TXT");
        EXPECT_EQ(std::string(e->fullName), Path("a.txt"));
    }
    EXPECT_EQ(FileRead(Path("there.txt")), "kept\r\n");
    EXPECT_EQ(FileRead(Path("new.cbl")), "<missing>");
    PanelStackPush(s, "dialog", "SAVEAS");
    TaskNode* task = EditTaskOf(s, e);
    ASSERT_NE(task, nullptr);
    task->kind = TASK_DIALOG;  // no edit on top
    VarPut(s, "SaveAs.Filename", "other.txt");
    DialogCommitDispatch(s, "SAVEAS");
    task->kind = TASK_EDIT;
    EXPECT_EQ(LastSaid(), "SAVEAS no edit/browse active, command ignored");
    EXPECT_EQ(FileRead(Path("other.txt")), "<missing>");
}

// The file type is checked before anything of the edit changes: a decrypted edit refused for
// another type is not asked about clear text. Saved as its own type after a Yes, the new file is
// clear text and the edit no longer encrypts on its end.
TEST_F(SaveAsDialog, DecryptedEditCheckedFirstThenSavedInTheClear) {
    e->encryptOnEnd = 1;
    Ui().answers.assign(1, UI_ANSWER_YES);
    SaveAs("clear.cbl");
    EXPECT_EQ(Said(), "SAVEAS not allowed to change file type, use rename");
    EXPECT_EQ(e->encryptOnEnd, 1);
    Ui().answers.assign(1, UI_ANSWER_YES);
    SaveAs("clear.txt");
    EXPECT_EQ(FileRead(Path("clear.txt")), "x\r\ny\r\n");
    EXPECT_EQ(e->encryptOnEnd, 0);
    EXPECT_EQ(std::string(e->fullName), Path("clear.txt"));
}

// A save that fails is never reported as saved: the edit keeps its old name, the title and the
// history do not name the new file, and nothing is left under it.
TEST_F(SaveAsDialog, FailedSaveKeepsNameTitleAndHistory) {
    // The title without the memory figures it ends with, which move with every allocation.
    auto named = [] { return Ui().title.substr(0, Ui().title.find("   RAM ")); };
    CallMainTitleUpdate(s, nullptr);
    const std::string title = named();
    SaveFailInject(SAVE_FAIL_CREATE, 0);
    SaveAs("new.txt");
    SaveFailInject(SAVE_FAIL_NONE, 0);
    EXPECT_EQ(Said().find("File saved"), std::string::npos);
    EXPECT_EQ(FileRead(Path("new.txt")), "<missing>");
    EXPECT_EQ(std::string(e->fullName), Path("a.txt"));
    EXPECT_EQ(std::string(VarGet(s, "ZDSN")), Path("a.txt"));
    EXPECT_EQ(named(), title);
    EXPECT_FALSE(InHistory(Path("new.txt")));
    EXPECT_EQ(Top(), "task:A.TXT");
}

}  // namespace
