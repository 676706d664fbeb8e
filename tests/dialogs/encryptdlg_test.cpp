// The encryption dialogs as the user meets them: an encrypted file opened asks for its key and
// opens in clear only in the edit; its end writes the encrypted file again; wrong keys, existing
// clear files and an edit grown too large change nothing on disk; registered folders ask once.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/encryptdlg.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "filelist/encrypt.h"
#include "filelist/encryptedit.h"
#include "filelist/pathopen.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

const char* const kKey = "Zq7PkR2mWx9B";

// Answers of the scripted user: dialog name -> what to do; each answer pushes the dialog's task
// as the runner would, sets the given variables and returns the given result.
struct DialogAnswer {
    std::map<std::string, std::string> vars;
    int result;
};

struct CryptDlg {
    TestSession t;
    std::map<std::string, std::vector<DialogAnswer>> script;
    std::vector<std::string> shown;  // dialogs run, in order

    CryptDlg() {
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        VarPut(t.s, "ZENCHELPMSGDONE", "TRUE");
        VarPut(t.s, "ZENCRYPT.PATHREGKEY", "JuiJTItY8GmTWBkj9Z3QgFPonWGJ2GjEnbeBeiFRk8idSJs7");
        VarPut(t.s, "ZEDIT.PROMPTONEXIT", "FALSE");
        t.s->textRows = 20;
        t.s->textColumns = 80;
        Ui().onDialog = [this](SessionContext* s, const char* name) {
            shown.push_back(name);
            auto& queue = script[name];
            if (queue.empty()) return 3;
            DialogAnswer a = queue.front();
            queue.erase(queue.begin());
            TaskNew(s, "dialog", name);
            for (const auto& v : a.vars) VarPut(s, (std::string(name) + "." + v.first).c_str(), v.second.c_str());
            if (a.result != 0) TaskFreeTop(s);
            return a.result;
        };
    }
    ~CryptDlg() {
        t.TasksEnd();
    }
    static bool Exists(const std::string& p) { return GetFileAttributesA(p.c_str()) != INVALID_FILE_ATTRIBUTES; }
    static std::string Last() { return Ui().messages.empty() ? "" : Ui().messages.back(); }
    // A clear file encrypted under the key (the clear file is gone afterwards).
    std::string Encrypted(const std::string& name, const std::string& text, const char* key = kKey) {
        FileWrite(t.Path(name), text);
        std::string req = "FILE='" + t.Path(name) + "' KEY='" + key + "' DELETE=YES MSG=NO";
        EXPECT_EQ(0, EncryptFile(req.c_str()));
        return t.Path(name + ".vynenc4");
    }
    // The clear text of an encrypted file, decrypted into a copy.
    std::string ClearOf(const std::string& encrypted, const char* key = kKey) {
        CopyFileA(encrypted.c_str(), t.Path("copy.txt.vynenc4").c_str(), FALSE);
        std::string req = "FILE='" + t.Path("copy.txt.vynenc4") + "' KEY='" + key + "' DELETE=YES MSG=NO";
        const std::vector<int> answers = Ui().answers;
        Ui().answers = {UI_ANSWER_NO};  // a wrong key's noise is not kept
        const int rc = DecryptFmt4(req.c_str());
        Ui().answers = answers;
        if (rc != 0) return "<not decrypted>";
        std::string text = FileRead(t.Path("copy.txt"));
        DeleteFileA(t.Path("copy.txt").c_str());
        return text;
    }
};

TEST(EncryptDialogs, EncryptedFileOpensInClearOnlyInTheEditAndIsWrittenBackEncrypted) {
    CryptDlg d;
    const std::string enc = d.Encrypted("a.txt", "first line\r\nsecond line\r\n");
    const std::string clear = d.t.Path("a.txt");
    d.script["Decrypt"] = {{{{"Key", kKey}, {"BtnPushed", "Decrypt"}}, 0}};
    EXPECT_EQ(-1, FileOpenForEdit(d.t.s, enc.c_str(), 'E'));
    EXPECT_EQ((std::vector<std::string>{"Decrypt"}), d.shown);
    EXPECT_STREQ("Edit", VarGet(d.t.s, "ZDECRYPTMODE"));
    EXPECT_STREQ("", VarGet(d.t.s, "Decrypt.Key"));
    EditRecord* e = EditOfTopTask(d.t.s);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(clear, std::string(e->fullName));
    EXPECT_EQ(4, e->encryptOnEnd);
    EXPECT_EQ(1, TaskCount(d.t.s));
    EXPECT_FALSE(CryptDlg::Exists(clear));  // shredded once the edit holds the text
    EXPECT_EQ(enc, std::string(d.t.s->fileHistory[0]));  // the history names the encrypted file only
    for (int i = 0; i < VYN_HISTORY_ENTRIES; ++i) EXPECT_NE(clear, std::string(d.t.s->fileHistory[i]));
    ASSERT_NE(nullptr, EditNthDataLine(e, 2));
    LineSetText(e, EditNthDataLine(e, 2), "changed line", 12);
    e->modified = 1;
    EXPECT_EQ(1, EditEnd(e));
    EXPECT_EQ(0, TaskCount(d.t.s));
    EXPECT_FALSE(CryptDlg::Exists(clear));
    const std::string stored = FileRead(enc);
    EXPECT_EQ(std::string::npos, stored.find("changed"));
    EXPECT_EQ("first line\r\nchanged line\r\n", d.ClearOf(enc));

    // Opened again in the same session: the key given before opens it without a question.
    d.shown.clear();
    EXPECT_EQ(-1, FileOpenForEdit(d.t.s, enc.c_str(), 'B'));
    EXPECT_TRUE(d.shown.empty());
    e = EditOfTopTask(d.t.s);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ('B', e->mode);
    EXPECT_EQ(1, EditEnd(e));
    EXPECT_EQ("first line\r\nchanged line\r\n", d.ClearOf(enc));
    EXPECT_FALSE(CryptDlg::Exists(clear));
}

// The clear file opens by a command that holds its name whole: a quote, ';', '&' or blank in the
// name runs nothing else.
TEST(EncryptDialogs, AnAwkwardNameOpensItsClearTextAndNothingElse) {
    for (const char* name : {"it's;END;'.txt", "b & c;DIALOG ENCRYPT.txt"}) {
        SCOPED_TRACE(name);
        CryptDlg d;
        FileWrite(d.t.Path(name), "secret\r\n");
        char request[VYN_PATH_MAX + 160];
        EncryptRequestBuild(request, sizeof request, d.t.Path(name).c_str(), kKey, "YES", "NO");
        ASSERT_EQ(0, EncryptFile(request));
        const std::string enc = d.t.Path(std::string(name) + ".vynenc4");
        d.script["Decrypt"] = {{{{"Key", kKey}, {"BtnPushed", "Decrypt"}}, 0}};
        EXPECT_EQ(-1, FileOpenForEdit(d.t.s, enc.c_str(), 'E'));
        EXPECT_EQ((std::vector<std::string>{"Decrypt"}), d.shown);
        EditRecord* e = EditOfTopTask(d.t.s);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(d.t.Path(name), std::string(e->fullName));
        EXPECT_EQ(1, TaskCount(d.t.s));
        EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
    }
}

// A wrong key opens nothing and changes nothing; the Decrypt dialog comes back, here cancelled.
// A file of the clear name that exists is never replaced.
TEST(EncryptDialogs, WrongKeyAndExistingClearFileOpenNothing) {
    CryptDlg d;
    std::string text;
    for (int i = 0; i < 20; ++i) text += "some clear text of a line\r\n";
    const std::string enc = d.Encrypted("b.txt", text);
    const std::string before = FileRead(enc);
    d.script["Decrypt"] = {{{{"Key", "Wrong7Key8abc"}, {"BtnPushed", "Decrypt"}}, 0}};
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(-1, FileOpenForEdit(d.t.s, enc.c_str(), 'E'));
    EXPECT_EQ((std::vector<std::string>{"Decrypt", "Decrypt"}), d.shown);
    EXPECT_EQ(0, TaskCount(d.t.s));
    EXPECT_EQ(before, FileRead(enc));
    EXPECT_FALSE(CryptDlg::Exists(d.t.Path("b.txt")));
    EXPECT_STREQ("", VarGet(d.t.s, "Decrypt.Key"));

    FileWrite(d.t.Path("b.txt"), "another file");
    d.shown.clear();
    d.script["Decrypt"] = {{{{"Key", kKey}, {"BtnPushed", "Decrypt"}}, 0}};
    EXPECT_EQ(-1, FileOpenForEdit(d.t.s, enc.c_str(), 'E'));
    EXPECT_NE(std::string::npos, Ui().messages.back().find("exists, and is not replaced"));
    EXPECT_EQ(0, TaskCount(d.t.s));
    EXPECT_EQ("another file", FileRead(d.t.Path("b.txt")));
    EXPECT_EQ(before, FileRead(enc));
}

// An edit grown past the format's limit keeps its old encrypted file, leaves no clear text on
// disk and stays open with its changes.
TEST(EncryptDialogs, EditGrownTooLargeKeepsTheEncryptedFile) {
    CryptDlg d;
    std::string big;
    for (int i = 0; i < 9839; ++i) big += std::string(98, 'x') + "\r\n";  // 983900 bytes
    const std::string enc = d.Encrypted("c.txt", big);
    const std::string before = FileRead(enc);
    d.script["Decrypt"] = {{{{"Key", kKey}, {"BtnPushed", "Decrypt"}}, 0}};
    FileOpenForEdit(d.t.s, enc.c_str(), 'E');
    EditRecord* e = EditOfTopTask(d.t.s);
    ASSERT_NE(nullptr, e);
    const std::string wide(120, 'y');
    for (int i = 1; i <= 10; ++i) LineSetText(e, EditNthDataLine(e, i), wide.c_str(), 120);
    e->modified = 1;
    EXPECT_EQ(0, EditEnd(e));
    EXPECT_EQ(e, EditOfTopTask(d.t.s));
    EXPECT_EQ(1, e->modified);
    EXPECT_EQ(before, FileRead(enc));
    EXPECT_FALSE(CryptDlg::Exists(d.t.Path("c.txt")));
    EXPECT_NE(std::string::npos, Ui().messages.back().find("The encrypted file keeps its earlier contents."));
}

TEST(EncryptDialogs, EncryptDialogSuggestsAKeyAndShredsTheClearFile) {
    CryptDlg d;
    FileWrite(d.t.Path("e.txt"), "to be encrypted\r\n");
    d.script["Encrypt"] = {{{{"BtnPushed", "Suggest"}, {"Filespec", d.t.Path("e.txt")}}, 0},
                           {{{"BtnPushed", "Encrypt"}}, 0}};
    Ui().answers = {UI_ANSWER_OK, UI_ANSWER_NO, UI_ANSWER_OK};  // the suggestion, a weak-key question if any, the result
    PcmdExecute(d.t.s, "DIALOG ENCRYPT");
    EXPECT_EQ((std::vector<std::string>{"Encrypt", "Encrypt"}), d.shown);
    EXPECT_EQ(0, TaskCount(d.t.s));
    EXPECT_STREQ("", VarGet(d.t.s, "Encrypt.Key"));
    EXPECT_FALSE(CryptDlg::Exists(d.t.Path("e.txt")));
    ASSERT_TRUE(CryptDlg::Exists(d.t.Path("e.txt.vynenc4")));
    // The suggested key was shown once, for the user to keep.
    std::string key;
    for (const std::string& m : Ui().messages)
        if (m.rfind("Suggested key:\n\n", 0) == 0) key = m.substr(16, 16);
    ASSERT_EQ(16u, key.size());
    EXPECT_EQ("to be encrypted\r\n", d.ClearOf(d.t.Path("e.txt.vynenc4"), key.c_str()));
    // Missing fields bring the dialog back after their message.
    d.shown.clear();
    d.script["Encrypt"] = {{{{"BtnPushed", "Encrypt"}, {"Filespec", ""}, {"Key", "abcdEFGH12"}}, 0}};
    PcmdExecute(d.t.s, "DIALOG ENCRYPT");
    EXPECT_EQ((std::vector<std::string>{"Encrypt", "Encrypt"}), d.shown);
    EXPECT_NE(std::find(Ui().messages.begin(), Ui().messages.end(), "Key and filename required."), Ui().messages.end());
    EXPECT_STREQ("", VarGet(d.t.s, "Encrypt.Key"));  // cancelled at last: the key goes
}

// A file of a registered folder is encrypted when its edit ends; opening it asks for the folder's
// key once a session; a wrong folder key opens nothing.
TEST(EncryptDialogs, RegisteredFolderAsksForItsKeyOnce) {
    CryptDlg d;
    const std::string dir = d.t.Path("Safe");
    CreateDirectoryA(dir.c_str(), nullptr);
    ASSERT_EQ(0, EncryptPathRegister(d.t.s, dir.c_str(), "FolderKey42abc"));
    FileWrite(dir + "\\n.txt", "plain\r\n");
    ASSERT_EQ(0, FileOpenForEdit(d.t.s, (dir + "\\n.txt").c_str(), 'E'));
    EditRecord* e = EditOfTopTask(d.t.s);
    ASSERT_NE(nullptr, e);
    LineSetText(e, EditNthDataLine(e, 1), "secret", 6);
    e->modified = 1;
    EXPECT_EQ(1, EditEnd(e));
    EXPECT_FALSE(CryptDlg::Exists(dir + "\\n.txt"));
    const std::string enc = dir + "\\n.txt.vynenc4";
    EXPECT_EQ("secret\r\n", d.ClearOf(enc, "FolderKey42abc"));

    EncryptLogonListFree();  // a new run: no key given yet
    d.script["EncryptPathLogon"] = {{{{"Key", "NotTheKey123"}}, 0}, {{{"Key", "FolderKey42abc"}}, 0}};
    EXPECT_EQ(-1, FileOpenForEdit(d.t.s, enc.c_str(), 'V'));
    EXPECT_EQ("EncryptPathLogon:  incorrect key, try again", CryptDlg::Last());
    EXPECT_EQ(0, TaskCount(d.t.s));
    EXPECT_FALSE(CryptDlg::Exists(dir + "\\n.txt"));
    EXPECT_EQ(-1, FileOpenForEdit(d.t.s, enc.c_str(), 'V'));
    e = EditOfTopTask(d.t.s);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ('V', e->mode);
    EXPECT_EQ(1, EditEnd(e));
    EXPECT_STREQ("", VarGet(d.t.s, "EncryptPathLogon.Key"));
    // Another file of the folder: no question now.
    d.Encrypted("Safe\\m.txt", "more\r\n", "FolderKey42abc");
    d.shown.clear();
    EXPECT_EQ(-1, FileOpenForEdit(d.t.s, (dir + "\\m.txt.vynenc4").c_str(), 'B'));
    EXPECT_TRUE(d.shown.empty());
    ASSERT_NE(nullptr, EditOfTopTask(d.t.s));
    EXPECT_EQ(1, EditEnd(EditOfTopTask(d.t.s)));
    // SAVE in such a folder writes the encrypted file, never the clear one, and goes on editing.
    FileWrite(dir + "\\p.txt", "draft\r\n");
    ASSERT_EQ(0, FileOpenForEdit(d.t.s, (dir + "\\p.txt").c_str(), 'E'));
    e = EditOfTopTask(d.t.s);
    LineSetText(e, EditNthDataLine(e, 1), "final", 5);
    e->modified = 1;
    d.shown.clear();
    PcmdExecute(d.t.s, "SAVE");
    EXPECT_EQ(0, std::count(d.shown.begin(), d.shown.end(), "Decrypt") +
                     std::count(d.shown.begin(), d.shown.end(), "EncryptPathLogon"));
    EXPECT_FALSE(CryptDlg::Exists(dir + "\\p.txt"));
    EXPECT_EQ("final\r\n", d.ClearOf(dir + "\\p.txt.vynenc4", "FolderKey42abc"));
    e = EditOfTopTask(d.t.s);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(dir + "\\p.txt", std::string(e->fullName));
    EXPECT_EQ(1, TaskCount(d.t.s));
    EncryptPathRegFree(d.t.s);
}

// A new file of a registered folder that ends empty leaves nothing behind, neither the clear nor
// an encrypted file, and its edit ends.
TEST(EncryptDialogs, NewFileOfARegisteredFolderThatEndsEmptyEnds) {
    CryptDlg d;
    const std::string dir = d.t.Path("Safe");
    CreateDirectoryA(dir.c_str(), nullptr);
    ASSERT_EQ(0, EncryptPathRegister(d.t.s, dir.c_str(), "FolderKey42abc"));
    ASSERT_EQ(0, FileOpenForEdit(d.t.s, (dir + "\\new.txt").c_str(), 'E'));
    EditRecord* e = EditOfTopTask(d.t.s);
    ASSERT_NE(nullptr, e);
    ASSERT_EQ(1, e->newFile);
    e->modified = 1;  // typed into, then emptied again
    Ui().messages.clear();
    EXPECT_EQ(1, EditEnd(e));
    EXPECT_EQ(0, TaskCount(d.t.s));
    EXPECT_FALSE(CryptDlg::Exists(dir + "\\new.txt"));
    EXPECT_FALSE(CryptDlg::Exists(dir + "\\new.txt.vynenc4"));
    EXPECT_EQ("", UiMessagesJoined());
    EncryptPathRegFree(d.t.s);
}

// Browse fills the file or folder field from the common dialogs and shows the dialog again; a
// cancelled choice leaves the field as it was (the Decrypt dialog then goes away).
TEST(EncryptDialogs, BrowseFillsTheFieldFromTheChooser) {
    struct Case {
        const char* command;
        const char* dialog;
        const char* field;
        int folder;        // the folder browser, else the Open dialog
        const char* pick;  // null: cancelled
        int shownAgain;
    } cases[] = {
        {"DIALOG ENCRYPT", "Encrypt", "Filespec", 0, "p.txt", 1},
        {"DIALOG ENCRYPT", "Encrypt", "Filespec", 0, nullptr, 1},
        {"DIALOG DECRYPT", "Decrypt", "Filespec", 0, "p.txt.vynenc4", 1},
        {"DIALOG DECRYPT", "Decrypt", "Filespec", 0, nullptr, 0},
        {"DIALOG ENCRYPTPATHON", "EncryptPathOn", "Path", 1, "Safe", 1},
        {"DIALOG ENCRYPTPATHOFF", "EncryptPathOff", "Path", 1, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + (c.pick ? c.pick : "cancelled"));
        CryptDlg d;
        const std::string picked = c.pick ? d.t.Path(c.pick) : "";
        if (c.folder) Ui().folderChosen = picked;
        Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
            EXPECT_STREQ("*.*", r->file);
            snprintf(r->file, static_cast<size_t>(r->fileSize), "%s", picked.c_str());
            return picked.empty() ? 0 : 1;
        };
        d.script[c.dialog] = {{{{"BtnPushed", "Browse"}, {c.field, ""}}, 0}};
        PcmdExecute(d.t.s, c.command);
        EXPECT_EQ(c.shownAgain ? 2u : 1u, d.shown.size());
        EXPECT_EQ(picked, VarGet(d.t.s, (std::string(c.dialog) + "." + c.field).c_str()));
        if (c.folder) {
            EXPECT_EQ(std::vector<std::string>{"Navigate to desired directory, then click on 'OK'"},
                      Ui().folderBrowses);
        } else {
            EXPECT_EQ(std::vector<std::string>{"Navigate then select or specify a file|C:\\|0"}, Ui().openFiles);
        }
        EXPECT_EQ(0, TaskCount(d.t.s));
        EXPECT_EQ("", UiMessagesJoined());
    }
}

TEST(EncryptDialogs, FirstUseShowsTheNoticeAndEmptyListsSaySo) {
    CryptDlg d;
    VarPut(d.t.s, "ZENCHELPMSGDONE", "");
    PcmdExecute(d.t.s, "DIALOG ENCRYPTPATHON");
    EXPECT_TRUE(d.shown.empty());
    EXPECT_EQ(0u, CryptDlg::Last().find("Understand how file encryption works BEFORE you use it."));
    PcmdExecute(d.t.s, "DIALOG ENCRYPTPATHON");
    EXPECT_EQ((std::vector<std::string>{"EncryptPathOn"}), d.shown);
    PcmdExecute(d.t.s, "DIALOG ENCRYPTPATHSSHOW");
    EXPECT_EQ("There are no paths registered for encryption.", CryptDlg::Last());
    EXPECT_EQ(1u, d.shown.size());
    EXPECT_EQ(0, TaskCount(d.t.s));
}

TEST(EncryptDialogs, RegisteredFoldersAreTheRowsOfTheirList) {
    CryptDlg d;
    const std::string first = d.t.Path("one"), second = d.t.Path("two");
    for (const std::string& dir : {first, second}) {
        CreateDirectoryA(dir.c_str(), nullptr);
        ASSERT_EQ(0, EncryptPathRegister(d.t.s, dir.c_str(), "FolderKey42abc"));
    }
    VarPut(d.t.s, "EncryptPathsShow.List.3", "left from before");
    Ui().messages.clear();
    PcmdExecute(d.t.s, "DIALOG ENCRYPTPATHSSHOW");
    EXPECT_EQ((std::vector<std::string>{"EncryptPathsShow"}), d.shown);
    EXPECT_STREQ("2", VarGet(d.t.s, "EncryptPathsShow.List.0"));
    std::vector<std::string> rows = {VarGet(d.t.s, "EncryptPathsShow.List.1"), VarGet(d.t.s, "EncryptPathsShow.List.2")};
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ((std::vector<std::string>{first, second}), rows);
    EXPECT_EQ("", UiMessagesJoined());
}

}  // namespace
