// TobelEdition's registered-extension list, Replace and command history dialogs: their line
// commands and fields committed by ENTER, the option file and the replaced file they write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/history.h"
#include "edit_dialogs_fixture.h"
#include "editcmd/lcmd.h"

namespace {

class ListDialogsTe : public EditDialogs {
protected:
    void Ext(int n, const char* ext, const char* interp, const char* exec) {
        const std::string k = std::to_string(n);
        VarPut(s, ("ZREGEXT.EXTENSION." + k).c_str(), ext);
        VarPut(s, ("ZREGEXT.INTERPRET." + k).c_str(), interp);
        VarPut(s, ("ZREGEXT.EXECUTE." + k).c_str(), exec);
    }
    std::string CommandField() {
        PanelObj* f = DLMObjFind(p, "PCMDINFIELD");
        if (!f) return "<none>";
        char text[PANEL_MAX_COLS + 1];
        DLMObjTextGet(f, text);
        std::string v = text;
        v.erase(v.find_last_not_of(' ') + 1);
        return v;
    }
};

// RECOVEROPTIONS: its Browse button puts the chosen folder into the field and shows the dialog
// again; ENTER copies the old options into the user's options directory and ends the program.
TEST_F(ListDialogsTe, RecoverOptionsBrowseThenCopyAndEnd) {
    const std::string old = Path("old");
    CreateDirectoryA(old.c_str(), nullptr);
    FileWrite(old + "\\vynoptions.general.txt", "MsgSound Sound3\r\n");
    Run("DIALOG RECOVEROPTIONS");
    ASSERT_EQ(Top(), "dialog:RECOVEROPTIONS") << LastSaid();
    Ui().folderChosen = old;
    Run("CODRECOVERPATH");
    ASSERT_EQ(Top(), "dialog:RECOVEROPTIONS");
    EXPECT_EQ(Field(1), old);
    HandlerLines().clear();
    Enter();
    EXPECT_EQ(FileRead(Path("vynoptions.general.txt")), "MsgSound Sound3\r\n");
    EXPECT_NE(Said().find("VYN will terminate now."), std::string::npos);
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{"EXIT"});
    EXPECT_EQ(Ui().closeRequests, 1) << "the program ends, not only the dialog";
    EXPECT_EQ(s->optionsRecovered, 1);
}

// The Browse buttons of RECOVEROPTIONS, REGEXTEDIT, REPLACE and DYNLISTNEW: each chooser with its
// title, its starting folder and the file filters; the choice shown in the field, the dialog's
// other fields kept; a cancelled chooser empties the field where the dialog says so and keeps it
// elsewhere.
TEST_F(ListDialogsTe, BrowseButtonsAskWithTheirTitleFolderAndFilters) {
    Open({"one"});
    const std::string editDir = VarGet(s, "ZDSNPATH");
    ASSERT_FALSE(editDir.empty());
    VarPut(s, "ZFILTERS.ANNOTATE.1", "Text");
    VarPut(s, "ZFILTERS.FILETYPE.1", "*.txt");
    VarPut(s, "ZFILTERS.ANNOTATE.2", "Programs");
    VarPut(s, "ZFILTERS.FILETYPE.2", "*.exe");
    struct Case {
        const char* dialog;
        const char* button;
        int field;              // the field the choice goes into
        int other;              // a field typed before Browse, kept (0: none)
        const char* chosen;     // the chooser's answer ("" cancelled)
        std::string asked;      // the file chooser's request ("" for the folder chooser)
        const char* after;      // the field after
    } cases[] = {
        {"REPLACE", "CODREPLACE", 1, 0, "C:\\out\\r.txt", "File Replace|" + editDir + "|0", "C:\\out\\r.txt"},
        {"REPLACE", "CODREPLACE", 1, 0, "", "File Replace|" + editDir + "|0", ""},
        {"REGEXTEDIT", "CODREGEXT", 2, 1, "C:\\tools\\ed.exe", "File Select|C:\\|0", "C:\\tools\\ed.exe"},
        {"REGEXTEDIT", "CODREGEXT", 2, 1, "", "File Select|C:\\|0", "old.exe"},
        {"RECOVEROPTIONS", "CODRECOVERPATH", 1, 0, "C:\\old", "", "C:\\old"},
        {"RECOVEROPTIONS", "CODRECOVERPATH", 1, 0, "", "", ""},
        {"DYNLISTNEW", "CODDYNLISTNEW", 3, 1, "C:\\lists", "", "C:\\lists"},
        {"DYNLISTNEW", "CODDYNLISTNEW", 3, 1, "", "", "old.exe"},
    };
    std::string filters;
    for (const Case& c : cases) {
        Run((std::string("DIALOG ") + c.dialog).c_str());
        ASSERT_EQ(Top(), std::string("dialog:") + c.dialog) << LastSaid();
        Type(c.field, "old.exe");
        if (c.other) Type(c.other, "EXE");
        Ui().openFiles.clear();
        Ui().folderBrowses.clear();
        Ui().folderChosen = c.chosen;
        filters.clear();
        Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
            for (const char* f = r->filters; f && *f; f += strlen(f) + 1) filters += std::string(f) + "|";
            StrCopyField(r->file, r->fileSize, c.chosen);
            return c.chosen[0] ? 1 : 0;
        };
        Run(c.button);
        ASSERT_EQ(Top(), std::string("dialog:") + c.dialog) << c.button;
        EXPECT_EQ(Field(c.field), c.after) << c.button << " " << c.chosen;
        if (c.other) EXPECT_EQ(Field(c.other), "EXE") << c.button;
        if (c.asked.empty()) {
            EXPECT_EQ(Ui().folderBrowses.size(), 1u) << c.button;
            EXPECT_TRUE(Ui().openFiles.empty()) << c.button;
        } else {
            EXPECT_EQ(Ui().openFiles, std::vector<std::string>{c.asked}) << c.button;
            EXPECT_EQ(filters, "Text|*.txt|Programs|*.exe|") << c.button;
        }
        GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    }
    Ui().onOpenFile = nullptr;
}

// D deletes the extension of its row: the RegExt group is written and read back, so the table is
// packed; a letter other than D is refused by name; the list comes back each time.
TEST_F(ListDialogsTe, RegExtDeleteByLineCommand) {
    Ext(1, "TXT", "FALSE", "C:\\tools\\ed.exe");
    Ext(2, "LOG", "TRUE", "C:\\tools\\view.exe");
    VarPut(s, "ZREGEXT.0", "2");
    Run("DIALOG REGEXT");
    ASSERT_EQ(Top(), "dialog:REGEXT") << LastSaid();
    EXPECT_STREQ(VarGet(s, "RegExt.List.2"), "LOG        TRUE    C:\\tools\\view.exe");
    Enter();
    EXPECT_EQ(LastSaid(), "Specify line command before commiting dialog.");
    LineCommand(2, "q");
    Enter();
    EXPECT_EQ(LastSaid(), "Unknown line command:  Q");
    EXPECT_STREQ(VarGet(s, "ZREGEXT.0"), "2");
    LineCommand(1, "d");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZREGEXT.0"), "1");
    EXPECT_STREQ(VarGet(s, "ZREGEXT.EXTENSION.1"), "LOG");
    EXPECT_EQ(FileRead(Path("RegExt")), "Extension=LOG\r\nInterpret=TRUE\r\nExecute=C:\\tools\\view.exe\r\n\r\n");
    ASSERT_EQ(Top(), "dialog:REGEXT");
    EXPECT_STREQ(VarGet(s, "RegExt.List.0"), "1");
}

// REPLACE needs an edit; its file goes into the REPLACE command in double quotes, so a ';' in the
// name stays part of it; the CC block is written over the file byte for byte. No file: the
// dialog comes back.
TEST_F(ListDialogsTe, ReplaceWritesTheBlockOverTheFile) {
    Run("DIALOG REPLACE");
    EXPECT_EQ(LastSaid(), "DLGREPLACE5: No task active, can not launch REPLACE dialog");
    EditRecord* e = Open({"one", "two", "three"});
    ASSERT_NE(e, nullptr);
    const std::string target = Path("out;x.txt");
    FileWrite(target, "old\r\n");
    LineRecord* l = LineFirst(&e->lines);
    while (l && !(l->type == LINE_DATA && LineText(l) == "two")) l = l->next;
    ASSERT_NE(l, nullptr);
    LineCmdFieldSet(e, l, "cc");
    LcmdLineRegister(e, l);
    LineCmdFieldSet(e, l->next, "cc");
    LcmdLineRegister(e, l->next);
    LcmdProcess(e);
    Run("DIALOG REPLACE");
    ASSERT_EQ(Top(), "dialog:REPLACE") << LastSaid();
    Enter();
    EXPECT_EQ(Top(), "dialog:REPLACE");
    EXPECT_EQ(FileRead(target), "old\r\n");
    HandlerLines().clear();
    Type(1, "  " + target + "  ");
    Enter();
    EXPECT_EQ(Top(), "task:A.TXT");
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{"replace \"" + target + "\""});
    EXPECT_EQ(FileRead(target), "two\r\nthree\r\n") << Said();
    EXPECT_EQ(Lines(e), (std::vector<std::string>{"one", "two", "three"}));
}

// A name longer than a path can be is refused whole and the dialog comes back: no part of it is
// taken for the file REPLACE writes over.
TEST_F(ListDialogsTe, ReplaceRefusesANameLongerThanAPath) {
    ASSERT_NE(Open({"one"}), nullptr);
    Run("DIALOG REPLACE");
    ASSERT_EQ(Top(), "dialog:REPLACE") << LastSaid();
    const std::string name = Path(std::string(300, 'n') + ".txt");
    VarPut(s, "Replace.Filespec", name.c_str());
    HandlerLines().clear();
    DialogCommitDispatch(s, "REPLACE");
    EXPECT_NE(Said().find("File name too long:"), std::string::npos) << Said();
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{"DIALOG REPLACE"});
    EXPECT_EQ(Top(), "dialog:REPLACE");
}

// The command history list: S (R) puts a command into the command field, E enters it, X removes
// commands from the history; a command on an empty row, an unknown one, or none is refused and
// the list comes back.
TEST_F(ListDialogsTe, CommandHistoryRetrieveExecuteRemove) {
    PcmdHistoryRecord(s, "FIND abc");
    PcmdHistoryRecord(s, "CHANGE a b");
    PcmdHistoryRecord(s, "TOP TOP");
    Run("DIALOG RPCMD");
    ASSERT_EQ(Top(), "dialog:RPCMD") << LastSaid();
    EXPECT_STREQ(VarGet(s, "RPCMD.PCMDLIST.1"), "TOP TOP");
    EXPECT_STREQ(VarGet(s, "RPCMD.PCMDLIST.4"), "-");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGRPCMD5: Select a single entry before applying operation.");
    LineCommand(4, "r");
    Enter();
    EXPECT_EQ(LastSaid(), "Not allowed to apply line command to null entry.");
    LineCommand(1, "z");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGRPCMD10: 'Z' is not a valid line command for this list.");
    ASSERT_EQ(Top(), "dialog:RPCMD");
    LineCommand(1, "x");
    Enter();
    EXPECT_STREQ(s->commandHistory[0], "CHANGE a b");
    EXPECT_STREQ(s->commandHistory[1], "FIND abc");
    EXPECT_STREQ(s->commandHistory[2], "");
    ASSERT_EQ(Top(), "dialog:RPCMD");
    EXPECT_STREQ(VarGet(s, "RPCMD.PCMDLIST.1"), "CHANGE a b");
    HandlerLines().clear();
    LineCommand(2, "s");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(CommandField(), "FIND abc");
    // Retrieved, not run: only the panel below is shown again.
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{"MENU PRIMEOPTLEGACY"}) << "retrieved, not run";
    PcmdFieldSet(p, "");
    Run("DIALOG RPCMD");
    HandlerLines().clear();
    LineCommand(1, "e");
    Enter();
    EXPECT_STREQ(s->commandHistory[0], "CHANGE a b") << "entered again: the newest";
    EXPECT_EQ(HandlerLines(), (std::vector<std::string>{"MENU PRIMEOPTLEGACY", "CHANGE a b"}));
}

}  // namespace
