// TobelEdition's Encrypt and Decrypt dialogs on the panel (the key held by its field only, never
// left in a variable after a commit, refused or not) and the Enter-key dialog with the Misc group
// it writes.
#include <windows.h>

#include <cstring>
#include <string>

#include "core/actionkeys.h"
#include "core/optgroups.h"
#include "filelist/encrypt.h"
#include "tobel/dialogs/encryptdlg_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/core/options_te.h"
#include "dialogs_fixture.h"

namespace {

const char kKey[] = "AbcdEFGH1234xyzQ";

class EncryptDialogs : public TeDialogTest {
protected:
    void SetUp() override {
        TeDialogTest::SetUp();
        VarPut(s, "ZENCHELPMSGDONE", "TRUE");
    }
    bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
};

// The first use shows the notice alone; the next one the dialog, whose key comes from no variable
// once it is shown.
TEST_F(EncryptDialogs, NoticeFirstThenTheDialogWithItsKeyInTheFieldOnly) {
    VarPut(s, "ZENCHELPMSGDONE", "");
    Dialog("ENCRYPT");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_NE(Said().find("Understand how file encryption works"), std::string::npos) << Said();
    VarPut(s, "Encrypt.Key", kKey);
    Dialog("encrypt");
    ASSERT_EQ(Top(), "dialog:ENCRYPT") << Said();
    EXPECT_EQ(Ui().title, "Encrypt File");
    EXPECT_EQ(Field(2), kKey) << "the key stands in its field";
    EXPECT_EQ(Var("Encrypt.Key"), "") << "and in no variable";
}

// A missing key or a relative name is refused: the dialog comes back with the file kept and the
// key gone from field and variable; nothing is encrypted.
TEST_F(EncryptDialogs, RefusalsKeepTheFileAndDropTheKey) {
    const std::string clear = t.Path("s.txt");
    FileWrite(clear, "secret text\r\n");
    struct Case {
        const char* file;
        const char* key;
        const char* said;
    } cases[] = {
        {"s.txt", kKey, "Fully qualified file name must be specified."},
        {clear.c_str(), "", "Key and filename required."},
        {"", kKey, "Key and filename required."},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        Dialog("ENCRYPT");
        FieldType(1, c.file);
        FieldType(2, c.key);
        Enter();
        EXPECT_EQ(Said(), c.said) << c.file;
        EXPECT_EQ(Top(), "dialog:ENCRYPT");
        EXPECT_EQ(Field(1), c.file);
        EXPECT_EQ(Field(2), "");
        EXPECT_EQ(Var("Encrypt.Key"), "");
        EXPECT_TRUE(Exists(clear));
        EXPECT_FALSE(Exists(clear + ".vynenc4"));
    }
}

// ENTER with both fields: the file is encrypted, the clear one gone, the panel before comes back
// and the key is in no variable; the dialog opened again shows an empty key.
TEST_F(EncryptDialogs, EncryptCommitsAndGoesBack) {
    const std::string clear = t.Path("s.txt");
    FileWrite(clear, "secret text\r\n");
    Dialog("ENCRYPT");
    FieldType(1, clear.c_str());
    FieldType(2, kKey);
    Enter();
    EXPECT_NE(Said().find("Action:\nEncrypt"), std::string::npos) << Said();
    EXPECT_FALSE(Exists(clear));
    ASSERT_TRUE(Exists(clear + ".vynenc4"));
    EXPECT_EQ(FileRead(clear + ".vynenc4").find("secret"), std::string::npos);
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(Var("Encrypt.Key"), "");
    Dialog("ENCRYPT");
    EXPECT_EQ(Field(1), clear);
    EXPECT_EQ(Field(2), "");
}

// DECRYPT opens in the mode asked for (Edit when none is); a refusal drops the key all the same.
TEST_F(EncryptDialogs, DecryptModeAndRefusal) {
    Dialog("DECRYPT");
    EXPECT_EQ(Var("ZDECMODE"), "Edit");
    EXPECT_EQ(Field(3), "Edit");
    GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    VarPut(s, "ZDECMODE", "View");
    VarPut(s, "Decrypt.Key", kKey);
    Dialog("DECRYPT");
    EXPECT_EQ(Var("ZDECMODE"), "View");
    EXPECT_EQ(Field(2), "") << "a decrypt key is never preset";
    FieldType(2, kKey);
    Enter();
    EXPECT_EQ(Said(), "Key and filename required.");
    EXPECT_EQ(Top(), "dialog:DECRYPT");
    EXPECT_EQ(Var("Decrypt.Key"), "");
    EXPECT_EQ(Field(2), "");
}

// The browse buttons: the chooser of each dialog from C:\, its answer (empty when cancelled) in the
// file field of the dialog shown again.
TEST_F(EncryptDialogs, BrowseButtonsFillTheFileField) {
    for (const char* name : {"ENCRYPT", "DECRYPT"}) {
        const bool enc = !strcmp(name, "ENCRYPT");
        Dialog(name);
        Ui().openFiles.clear();
        Ui().onOpenFile = [](SessionContext*, UiOpenFileRequest* r) {
            strcpy(r->file, "C:\\data\\chosen.txt");
            return 1;
        };
        PanelEnterWith("Browse");
        ASSERT_EQ(Ui().openFiles.size(), 1u);
        EXPECT_EQ(Ui().openFiles[0], std::string(enc ? "Encrypt File" : "Decrypt File") + "|C:\\|0");
        EXPECT_EQ(Top(), std::string("dialog:") + name);
        EXPECT_EQ(Field(1), "C:\\data\\chosen.txt");
        Ui().onOpenFile = nullptr;
        GeneralPcmdSwitchTe(s, enc ? "CODENCFILE" : "CODDECFILE", "", enc ? GCMD_CODENCFILE : GCMD_CODDECFILE);
        EXPECT_EQ(Field(1), "") << "a cancelled chooser empties the field";
        GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    }
}

// ---------------------------------------------------------------------------------------------

class EnterKeys : public TeDialogTest {};

// The dialog shows the session's actions; the commit stores them in the session and the options,
// writes the Misc group and goes back; with no key left on 3270Enter the right Ctrl key gets it.
TEST_F(EnterKeys, CommitStoresTheActionsAndKeeps3270EnterOnAKey) {
    Dialog("ENTERKEY");
    ASSERT_EQ(Top(), "dialog:ENTERKEY") << Said();
    EXPECT_EQ(Field(1), "3270Enter");
    EXPECT_EQ(Field(3), "CarriageReturn");
    EXPECT_EQ(Field(5), "Plus");
    const char* typed[] = {"carriagereturn", "None", "3270Enter", "None", "Plus"};
    for (int i = 0; i < 5; i++) FieldType(i + 1, typed[i]);
    Enter();
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_STREQ(Te()->enterAction, "CarriageReturn");
    EXPECT_STREQ(Te()->rightCtrlAction, "None");
    EXPECT_STREQ(Te()->ctrlEnterAction, "3270Enter");
    EXPECT_EQ(Var("ZACTIONKEY.Enter"), "CarriageReturn");
    const std::string misc = UserFile("vynoptions.misc.txt");
    const std::string own =
        "FINDLASTSTR2 NULL\r\nACTIONKEY.ENTER CarriageReturn\r\nACTIONKEY.RIGHTCTRL None\r\nACTIONKEY.CTRLENTER "
        "3270Enter\r\nACTIONKEY.NUMKEYPADENTER None\r\nACTIONKEY.NUMKEYPADPLUS Plus\r\nCOLORSCHEME \r\nFONTDISPLAY \r\n"
        "BACKSPACE \r\n";
    ASSERT_GT(misc.size(), own.size());
    EXPECT_EQ(misc.substr(misc.size() - own.size()), own) << "the edition's rows close the group";

    Dialog("ENTERKEY");
    FieldType(3, "CarriageReturn");
    Enter();
    EXPECT_EQ(Said(), "Action  3270Enter  must be bound to at least one key.\n\nAction  3270Enter  bound to key  [RightCTRL]");
    EXPECT_STREQ(Te()->rightCtrlAction, "3270Enter");
    EXPECT_EQ(Var("ZACTIONKEY.RightCTRL"), "3270Enter");
    EXPECT_NE(UserFile("vynoptions.misc.txt").find("\nACTIONKEY.RIGHTCTRL 3270Enter\r\n"), std::string::npos);
}

// The Misc group read at the next start gives the keys their actions.
TEST_F(EnterKeys, TheActionsComeBackFromTheMiscGroup) {
    FileWrite(std::string(s->userOptionsDir) + "\\vynoptions.misc.txt",
              "ACTIONKEY.ENTER CarriageReturn\nACTIONKEY.NUMKEYPADPLUS 3270Enter\n");
    OptMiscRead(s);
    ActionKeysLoadAs(s, kActionKeysTe);
    EXPECT_STREQ(Te()->enterAction, "CarriageReturn");
    EXPECT_STREQ(Te()->numPlusAction, "3270Enter");
    EXPECT_STREQ(Te()->rightCtrlAction, "3270Enter") << "a key the file does not name keeps its default";
}

}  // namespace
