// The fixture of the tests of TobelEdition's dialog handlers: a panel with its chrome, the shipped
// dialog definitions and translate tables, the edition's dialog runner, and what a user does on a
// dialog: a field typed, a command or ENTER on the command field.
#pragma once
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "filelist/fileutil_fixture.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/shell/router_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/shell/ui_te.h"
#include "tobel_fixture.h"

// The command lines the handlers run, recorded and run by the edition's router.
inline std::vector<std::string>& HandlerLines() {
    static std::vector<std::string> lines;
    return lines;
}
inline int HandlerLineRun(SessionContext* s, const char* line) {
    HandlerLines().push_back(line);
    return PcmdExecuteTe(s, line);
}

class ShippedDialogs : public TobelTest {
protected:
    TextPanel* p = nullptr;
    void SetUp() override {
        TobelTest::SetUp();
        XlateTblsReset();
        g_ui.dialogRun = DialogRunShownTe;
        g_ui.messagePopup = MsgPopupTe;  // the shared handlers' messages with an id, as the edition shows them
        Ui().answers.assign(200, UI_ANSWER_YES);  // messages with an id stay pop-ups
        const std::string dialogs = ShippedDialogsDir();
        ASSERT_FALSE(dialogs.empty()) << "TobelEdition's Dialogs folder is not in the build's install tree";
        VarPut(s, "ZPATH.DIALOGS", dialogs.c_str());
        VarPut(s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
        // The primary option panel under the dialogs is the shipped menu, shown again on going back.
        VarPut(s, "ZPATH.MENUS", TobelInstallDir("Menus", "vynmenu.primeoptlegacy.txt").c_str());
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        p = Panel(30, 80);
        DLMChromeRedraw(p);
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        savedRun = g_calls.pcmdExecute;
        HandlerLines().clear();
        g_calls.pcmdExecute = HandlerLineRun;
    }
    int (*savedRun)(SessionContext*, const char*) = nullptr;
    void TearDown() override {
        g_calls.pcmdExecute = savedRun;
        XlateTblsReset();
        TobelTest::TearDown();
    }
    std::string Path(const std::string& name) const { return t.Path(name); }
    // Field n of the dialog shown, typed over as the user would.
    void Type(int field, const std::string& text) {
        PanelObj* f = DLMObjFind(p, ("DLG_INFIELD_" + std::to_string(field)).c_str());
        ASSERT_NE(f, nullptr) << "no field " << field;
        DLMObjSetText(f, text.c_str());
    }
    std::string Field(int field) {
        PanelObj* f = DLMObjFind(p, ("DLG_INFIELD_" + std::to_string(field)).c_str());
        if (!f) return "<none>";
        char text[PANEL_MAX_COLS + 260];
        DLMObjTextGet(f, text);
        std::string v = text;
        v.erase(v.find_last_not_of(' ') + 1);
        return v;
    }
    // ENTER on the dialog with the command field holding the command ("" commits).
    void Enter(const std::string& command = "") {
        PcmdFieldSet(p, command.c_str());
        DialogEnter(s);
    }
    std::string Top() {
        PanelStackEntry* e = PanelStackTop();
        return e ? std::string(e->kind) + ":" + e->name : "";
    }
    // The last message as "<id>: <text>" ("<text>" without an id).
    std::string LastSaid() {
        const std::string all = UiMessagesJoined();
        const size_t bar = all.rfind(" | ");
        return bar == std::string::npos ? all : all.substr(bar + 3);
    }
    bool Shown(const std::string& text) {
        const auto& m = Ui().messages;
        return std::any_of(m.begin(), m.end(), [&](const std::string& x) { return x.find(text) != std::string::npos; });
    }
    // The line command typed beside entry n of the list shown.
    void LineCommand(int n, const char* command) {
        PanelObj* f = DLMObjFind(p, ("LISTLCMD." + std::to_string(n)).c_str());
        ASSERT_NE(f, nullptr) << "no line command field for entry " << n;
        DLMObjSetText(f, command);
    }
};
