// The fixture of tests of TobelEdition's dialogs as the user meets them: its edition record, a
// panel with the chrome, the shipped definitions, DIALOG <name> through the edition's launch and
// every other command line recorded; helpers that type into fields and list rows and press ENTER.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "shell/dispatch.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/shell/ui_te.h"
#include "tobel_fixture.h"

class TeDialogTest : public TobelTest {
protected:
    // The command lines run other than DIALOG <name> and the general commands of the dialogs'
    // buttons, in order.
    static std::vector<std::string>& Run() {
        static std::vector<std::string> lines;
        return lines;
    }
    static int Routing(SessionContext* s, const char* line) {
        if (!_strnicmp(line, "DIALOG ", 7)) return DialogLaunch(s, line + 7);
        std::string word = line;
        word = word.substr(0, word.find(' '));
        for (char& c : word) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        const bool button = !word.compare(0, 3, "COD") || word == "FAVORITENEW" || word == "ENCSUGGEST" ||
                            word == "DYNLISTNEW" || word == "CANCEL" || word == "END";
        for (const PcmdTableEntry* r = GeneralCmdTableTe; button && r->word[0]; r++) {
            if (word != r->word) continue;
            const char* operand = line + word.size();
            while (*operand == ' ') operand++;
            GeneralPcmdSwitchTe(s, r->word, operand, r->code);
            return 0;
        }
        Run().push_back(line);
        return 0;
    }
    void SetUp() override {
        TobelTest::SetUp();
        EditionInstall(TobelEditionRecord());
        Run().clear();
        // Pop-ups stay pop-ups (YES declines their offer of short display).
        Ui().answers.assign(50, UI_ANSWER_YES);
        g_ui.dialogRun = DialogRunShownTe;
        g_ui.dialogShown = DialogShownTe;
        g_ui.messagePopup = MsgPopupTe;
        g_calls.pcmdExecute = Routing;
        const std::string dialogs = ShippedDialogsDir();
        ASSERT_FALSE(dialogs.empty()) << "TobelEdition's Dialogs folder is not in the build's install tree";
        VarPut(s, "ZPATH.DIALOGS", dialogs.c_str());
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        VarPut(s, "ZSCROLLBAR.V", "FALSE");
        VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
        TextPanel* p = Panel(30, 100);
        DLMChromeRedraw(p);
        // The panel the dialogs come over.
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    }
    void TearDown() override {
        while (TaskTop(s) && TaskTop(s)->kind == TASK_DIALOG) TaskFreeTop(s);
        PanelStackClear();
        TobelTest::TearDown();
    }
    void Dialog(const char* name) { DialogLaunch(s, name); }
    std::string Top() { return PanelTopText(); }
    PanelObj* FieldObj(int n) { return DLMObjFind(Te()->panel, ("DLG_INFIELD_" + std::to_string(n)).c_str()); }
    std::string Field(int n) { return DialogFieldText(n); }
    void FieldType(int n, const char* text) { ASSERT_TRUE(DialogFieldType(n, text)) << "field " << n; }
    // A line command typed beside list entry n.
    void LineType(int n, const char* command) {
        PanelObj* f = DLMObjFind(Te()->panel, ("LISTLCMD." + std::to_string(n)).c_str());
        ASSERT_NE(f, nullptr) << "list entry " << n;
        DLMObjSetText(f, command);
    }
    void Enter() { PanelEnterWith(); }
    std::string Said() { return UiMessagesJoined(); }
    std::string Var(const char* name) { return VarGet(s, name); }
    std::string UserFile(const std::string& name) { return FileRead(std::string(s->userOptionsDir) + "\\" + name); }
};
