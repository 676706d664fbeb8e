// The fixture of TobelEdition's tests: a fresh shared session (scripted user interface) and a
// fresh edition part, with a panel of the given size and the built-in colours.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/calls.h"

#include "core/edition.h"
#include "core/vars.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"
#include "tobel/core/colours_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/shell/ui_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/startup_te.h"
#include "tobel/core/session_te.h"
#include "tobel/filelist/flist_te.h"

// The panel stack as "kind:NAME " per entry, top first.
inline std::string PanelStackText() {
    std::string out;
    for (DListNode* n = Te()->panelStack.head; n; n = n->next) {
        PanelStackEntry* e = reinterpret_cast<PanelStackEntry*>(n);
        out += std::string(e->kind) + ":" + e->name + " ";
    }
    return out;
}

// The folder of TobelEdition's install tree in the build when it holds the file ("" when not): the
// shipped data the tests read.
inline std::string TobelInstallDir(const char* folder, const char* file) {
    const std::string dir = InstallTreeDir("TobelEdition") + "\\" + folder;
    return GetFileAttributesA((dir + "\\" + file).c_str()) != INVALID_FILE_ATTRIBUTES ? dir : "";
}

// The Dialogs folder of TobelEdition in the build's install tree ("" when it is not there).
inline std::string ShippedDialogsDir() { return TobelInstallDir("Dialogs", "vyndialog.dlgtest.txt"); }

// Input field n of the dialog shown: its text (blanks cut at the end; "<no field>" when there is
// none), and a text typed over it (false when there is no such field).
inline std::string DialogFieldText(int n) {
    PanelObj* f = DLMObjFind(Te()->panel, ("DLG_INFIELD_" + std::to_string(n)).c_str());
    if (!f) return "<no field>";
    std::vector<char> text(static_cast<size_t>(f->contentWidth) + 1);
    DLMObjTextGet(f, text.data());
    std::string t = text.data();
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}
inline bool DialogFieldType(int n, const char* text) {
    PanelObj* f = DLMObjFind(Te()->panel, ("DLG_INFIELD_" + std::to_string(n)).c_str());
    if (f) DLMObjSetText(f, text);
    return f != nullptr;
}
// ENTER on the panel shown with the command field holding the text (a button's text, or nothing).
inline void PanelEnterWith(const char* command = "") {
    PcmdFieldSet(Te()->panel, command);
    PanelEnterAction(Te()->panel);
}
// The top panel-stack entry as "kind:NAME" ("" for none).
inline std::string PanelTopText() {
    PanelStackEntry* e = PanelStackTop();
    return e ? std::string(e->kind) + ":" + e->name : "";
}

// While alive, command lines run through the command router are recorded instead of run.
class CommandsRecorded {
public:
    CommandsRecorded() : saved_(g_calls.pcmdExecute) {
        Lines().clear();
        g_calls.pcmdExecute = [](SessionContext*, const char* line) {
            Lines().push_back(line ? line : "");
            return 0;
        };
    }
    ~CommandsRecorded() { g_calls.pcmdExecute = saved_; }
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    std::string Last() const { return Lines().empty() ? "" : Lines().back(); }

private:
    int (*saved_)(SessionContext*, const char*);
};

// While alive, command lines run through the command router go to TobelEdition's general
// commands, as the router hands them over (verb upper-cased, operands after the blanks), and are
// recorded; a verb of no general command is recorded alone.
class GeneralCommandsRouted {
public:
    GeneralCommandsRouted() : saved_(g_calls.pcmdExecute) {
        Lines().clear();
        g_calls.pcmdExecute = [](SessionContext* s, const char* line) {
            const std::string text = line ? line : "";
            Lines().push_back(text);
            std::string word = text.substr(0, text.find(' '));
            for (char& c : word) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
            const size_t rest = text.find_first_not_of(' ', word.size());
            const std::string operand = rest == std::string::npos ? "" : text.substr(rest);
            for (const PcmdTableEntry* r = GeneralCmdTableTe; r->word[0]; r++)
                if (word == r->word) {
                    GeneralPcmdSwitchTe(s, word.c_str(), operand.c_str(), r->code);
                    return 0;
                }
            return 0;
        };
    }
    ~GeneralCommandsRouted() { g_calls.pcmdExecute = saved_; }
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }

private:
    int (*saved_)(SessionContext*, const char*);
};

// A hidden main window of the edition's class for the session (the caller destroys it and clears
// s->mainWindow).
inline HWND TeTestWindow(SessionContext* s) {
    TeWindowClassRegister(GetModuleHandleA(nullptr));
    HWND w = CreateWindowExA(0, "VYN", "VYN", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    s->mainWindow = w;
    return w;
}

class TobelTest : public ::testing::Test {
protected:
    TestSession t;
    SessionContext* s = t.s;
    void SetUp() override {
        TeReset(s);
        EditionInstall(TobelEditionRecord());
        // The scroll amount shows on the panel's scroll button, as the edition's screen has it.
        g_ui.scrollAmountShow = TeScrollAmountShow;
    }
    // A File List a test leaves behind would be the next test's current one.
    void TearDown() override {
        while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
        TeReset(nullptr);
    }
    // A panel that becomes the session's, with rows and columns as given and the chrome left out.
    TextPanel* Panel(int rows, int cols) {
        TextPanel* p = DLMPanelNew(s, rows, cols);
        Te()->panel = p;
        return p;
    }
    // Row r as composed: its characters (cells past the composed length left out).
    std::string Row(TextPanel* p, int r, int width = -1, uint8_t* kinds = nullptr, uint8_t* fg = nullptr,
                    uint8_t* bg = nullptr) {
        if (width < 0) width = p->cols;
        char c[PANEL_MAX_COLS + 1];
        uint8_t k[PANEL_MAX_COLS + 1], f[PANEL_MAX_COLS + 1], b[PANEL_MAX_COLS + 1];
        memset(k, CELL_NONE, sizeof k);
        int n = 0;
        DLMRowCompose(p, r, width, c, k, f, b, &n);
        if (kinds) memcpy(kinds, k, sizeof k);
        if (fg) memcpy(fg, f, sizeof f);
        if (bg) memcpy(bg, b, sizeof b);
        return std::string(c, n);
    }
    std::string LastMessage() { return Ui().messages.empty() ? "" : Ui().messages.back(); }
    // The last message was the pop-up of a message with the id, its text beginning with text.
    bool Said(const std::string& id, const std::string& text) {
        return LastMessage().find("ID:  " + id + "\n\n" + text) == 0;
    }
};
