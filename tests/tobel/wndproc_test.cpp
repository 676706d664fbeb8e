#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "edit/editrec.h"
#include "macro/macrorun.h"
#include "shell/dispatch.h"
#include "shell/generalcmdcodes.h"
#include "shell/win32/mainwindow.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/startup_te.h"
#include "tobel/shell/wndproc_te.h"
#include "tobel_fixture.h"

namespace {

// The main window procedure on a real (hidden) window: each input message reaches its handler.
class WindowInput : public TobelTest {
protected:
    HWND w = nullptr;
    TextPanel* p = nullptr;
    void SetUp() override {
        TobelTest::SetUp();
        TeWindowClassRegister(GetModuleHandleA(nullptr));
        w = CreateWindowExA(0, "VYN", "VYN", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(w, nullptr) << kNoDisplay;
        s->mainWindow = w;
        Te()->charWidth = 8;
        Te()->charHeight = 15;
        Te()->rowGap = 4;
        VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        p = Panel(20, 80);
        DLMChromeRedraw(p);
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        PcmdFieldFocus(p);
        Ui().answers = {UI_ANSWER_YES, UI_ANSWER_YES, UI_ANSWER_YES, UI_ANSWER_YES};
    }
    void TearDown() override {
        if (w) DestroyWindow(w);
        s->mainWindow = nullptr;
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
        TobelTest::TearDown();
    }
    std::string Field() {
        char out[PANEL_MAX_COLS + 1];
        PcmdFieldTextGet(p, out);
        return out;
    }
    std::string Caret() { return std::to_string(p->caretRow) + "," + std::to_string(p->caretCol); }
    LRESULT Send(UINT msg, WPARAM wp, LPARAM lp) { return SendMessageA(w, msg, wp, lp); }
};

TEST_F(WindowInput, CharactersKeysAndClicksReachThePanel) {
    Send(WM_CHAR, 'a', 1);
    Send(WM_CHAR, 'b', 1);
    EXPECT_EQ(Field(), "ab");
    EXPECT_EQ(Caret(), "1,17");
    Send(WM_KEYDOWN, VK_HOME, (71 << 16) | 1);
    EXPECT_EQ(Caret(), "1,15");
    // A click on a cell of the body puts the caret there; Tab brings it back to the field.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8 * 29 + 3, 19 * 7 + 6));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(8 * 29 + 3, 19 * 7 + 6));
    EXPECT_EQ(Caret(), "8,30");
    EXPECT_EQ(Te()->leftButton, 0);
    Send(WM_KEYDOWN, VK_TAB, (15 << 16) | 1);
    EXPECT_EQ(Caret(), "1,15");
}

TEST_F(WindowInput, FunctionKeysAndKeyMapsByTheirNames) {
    struct Case {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        const char* message;  // what the unmapped key says
    } cases[] = {
        {WM_KEYDOWN, VK_F1, (59 << 16) | 1, "F1  has no mapping value."},
        {WM_KEYDOWN, VK_F12, (88 << 16) | 1, "F12  has no mapping value."},
        {WM_SYSKEYDOWN, VK_F4, (1 << 29) | (62 << 16) | 1, "F40  has no mapping value."},  // Alt+F4 never closes
        {WM_SYSKEYDOWN, 'G', (1 << 29) | (34 << 16) | 1, "ALT+G  has no mapping value."},
        {WM_SYSKEYDOWN, '7', (1 << 29) | (8 << 16) | 1, "ALT+7  has no mapping value."},
        {WM_SYSKEYDOWN, VK_OEM_1, (1 << 29) | (39 << 16) | 1, "ALT+SEMICOLON  has no mapping value."},
        {WM_CHAR, 3, (46 << 16) | 1, "CTRL+C  has no mapping value."},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        Ui().answers = {UI_ANSWER_YES};
        Send(c.msg, c.wp, c.lp);
        ASSERT_EQ(Ui().messages.size(), 1u) << c.message;
        EXPECT_NE(Ui().messages[0].find(c.message), std::string::npos) << Ui().messages[0];
    }
    EXPECT_TRUE(IsWindow(w));
    // Mapped keys run: a key map that deletes to the end of the field.
    VarPut(s, "ZCTRL.D", "DELEOL");
    Send(WM_CHAR, 'x', 1);
    Send(WM_CHAR, 'y', 1);
    Send(WM_KEYDOWN, VK_LEFT, (75 << 16) | 1);
    Send(WM_CHAR, 4, (32 << 16) | 1);
    EXPECT_EQ(Field(), "x");
}

// The right Ctrl key alone performs its action (3270Enter: the command goes to the history); after
// a Ctrl combination its release does nothing.
TEST_F(WindowInput, RightCtrlAloneEnters) {
    const LPARAM rightCtrlUp = static_cast<LPARAM>(0xC11D0001u);
    VarPut(s, "ZCTRL.A", "DELEOL");
    for (char c : std::string("qqq")) Send(WM_CHAR, c, 1);
    Ui().answers = {UI_ANSWER_YES};
    Send(WM_CHAR, 1, (30 << 16) | 1);  // Ctrl+A sets the Ctrl mark
    EXPECT_EQ(Te()->ctrlMark, 1);
    Send(WM_KEYUP, VK_CONTROL, rightCtrlUp);
    EXPECT_EQ(Te()->ctrlMark, 0);
    EXPECT_EQ(Field(), "qqq");
    int before = s->commandHistoryCount;
    Send(WM_KEYUP, VK_CONTROL, rightCtrlUp);
    EXPECT_EQ(Field(), "");
    EXPECT_EQ(s->commandHistoryCount, before + 1);
    EXPECT_STREQ(s->commandHistory[0], "qqq");
}

}  // namespace

namespace {

std::vector<std::string> g_edits;  // the general commands run: EDIT's operand, or the verb of another
void RecordEdit(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    g_edits.push_back(code == PCMD_GEN_EDIT ? (params ? params : "") : verb);
}

HDROP DropOf(const std::vector<std::string>& names) {
    size_t size = sizeof(DROPFILES) + 1;
    for (const std::string& n : names) size += n.size() + 1;
    HGLOBAL h = GlobalAlloc(GHND, size);
    DROPFILES* d = static_cast<DROPFILES*>(GlobalLock(h));
    d->pFiles = sizeof(DROPFILES);
    char* at = reinterpret_cast<char*>(d) + sizeof(DROPFILES);
    for (const std::string& n : names) {
        memcpy(at, n.c_str(), n.size() + 1);
        at += n.size() + 1;
    }
    GlobalUnlock(h);
    return static_cast<HDROP>(h);
}

// Dropped files open in the order dropped; a ';', a quote, an '&' or a blank in a name never
// splits the command it becomes nor adds one.
TEST_F(WindowInput, DroppedFilesAreEditedInOrder) {
    g_edits.clear();
    g_pcmdSwitches.general = RecordEdit;
    Send(WM_DROPFILES,
         reinterpret_cast<WPARAM>(DropOf({"C:\\data\\b.txt", "C:\\My Files\\it's & a;END;'.txt", "C:\\c.txt"})), 0);
    PcmdSwitchesReset();
    EXPECT_EQ(g_edits, (std::vector<std::string>{"\"C:\\data\\b.txt\"", "\"C:\\My Files\\it's & a;END;'.txt\"",
                                                 "\"C:\\c.txt\""}));
}

// A macro that loops without end is stopped by an ESC pressed in the window, as in KalverEdition,
// also behind keys typed while it runs; a request to close the window stops it too, and stays
// queued for the window to take.
TEST_F(WindowInput, AnEscOrACloseStopsARunawayMacro) {
    UiInstallWin32MainWindow();
    VarPut(s, "ZPATH.MACROS", t.dir.c_str());
    VarPut(s, "ZPATH.TEMP", t.dir.c_str());
    FileWrite(t.Path("SPIN.C"), "void main(void) {\nint n;\nn = 0;\nwhile (n >= 0) { n = n + 1; n = n - 1; }\n}\n");
    PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageA(w, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    Ui().dialogs.clear();
    EXPECT_EQ(MacroRun(s, "spin"), -1);
    ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"});
    EXPECT_STREQ(VarGet(s, "PopupMsg.MsgID"), "MACRO10");
    EXPECT_STREQ(VarGet(s, "PopupMsg.Msg1"), "Macro spin stopped by ESC at line 4 of SPIN.C.");
    Ui().dialogs.clear();
    PostMessageA(w, WM_CLOSE, 0, 0);
    EXPECT_EQ(MacroRun(s, "spin"), -1);
    EXPECT_TRUE(Ui().dialogs.empty());
    MSG m;
    EXPECT_TRUE(PeekMessageA(&m, w, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    // Keys typed before the ESC hid it: a loop of some seconds ran to its end. They are left out
    // once they have waited, and the message says so.
    FileWrite(t.Path("LONG.C"), "void main(void) {\nint n;\nn = 0;\nwhile (n < 5000000) { n = n + 1; }\n}\n");
    for (WPARAM key : {'F', 'I', 'N', 'D'}) {
        PostMessageA(w, WM_KEYDOWN, key, 1);
        PostMessageA(w, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    }
    PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageA(w, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001u));
    Ui().dialogs.clear();
    EXPECT_EQ(MacroRun(s, "long"), -1);
    ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"});
    EXPECT_STREQ(VarGet(s, "PopupMsg.MsgID"), "MACRO10");
    EXPECT_STREQ(VarGet(s, "PopupMsg.Msg1"), "Macro long stopped by ESC at line 4 of LONG.C. The keys typed while it ran were");
    EXPECT_STREQ(VarGet(s, "PopupMsg.Msg2"), "left out.");
    while (PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
        EXPECT_EQ(m.message, static_cast<UINT>(WM_NULL)) << "a key reached the window: " << m.wParam;
    MacroRootFree(s);
}

// The wheel scrolls dialogs, File Lists and edits by ZMOUSEWHEEL.VSCROLL lines (at least one);
// a text menu, and a task entry without its edit, do not scroll. The horizontal wheel scrolls an
// edit only, by ZMOUSEWHEEL.HSCROLL columns, and not at all while that is 0.
TEST_F(WindowInput, WheelScrollsByTheOption) {
    static EditRecord edit;
    struct Case {
        const char* kind;
        bool withEdit;
        const char* lines;
        int delta;
        const char* command;  // "" for none
        bool horizontal = false;
    } cases[] = {
        {"dialog", false, "3", 120, "UP 3"},     {"filelist", false, "0", -120, "DOWN 1"},
        {"task", true, "x", 240, "UP 1"},        {"task", true, "5", -360, "DOWN 5"},
        {"task", false, "3", 120, ""},           {"menu", false, "3", 120, ""},
        {"task", true, "4", 120, "RIGHT 4", true}, {"task", true, "4", -120, "LEFT 4", true},
        {"task", true, "0", 120, "", true},      {"filelist", false, "4", 120, "", true},
    };
    for (const Case& c : cases) {
        PanelStackEntry e = {};
        strcpy(e.kind, c.kind);
        if (c.withEdit) e.edit = &edit;
        VarPut(s, c.horizontal ? "ZMOUSEWHEEL.HSCROLL" : "ZMOUSEWHEEL.VSCROLL", c.lines);
        char command[32];
        const int made = WheelCommand(s, &e, c.horizontal, c.delta, command, sizeof command);
        EXPECT_EQ(made, *c.command ? 1 : 0) << c.kind << " " << c.lines;
        EXPECT_STREQ(command, c.command) << c.kind << " " << c.lines;
    }
    char command[32];
    EXPECT_EQ(WheelCommand(s, nullptr, 0, 120, command, sizeof command), 0);
}

// While a user dialog is shown the window may go between minimized, maximized and restored, but
// its size stays: a size in the state it is in is refused, and a restore or maximize from a
// restored or maximized window is taken with the note that the size change is ignored.
TEST_F(WindowInput, AUserDialogKeepsTheWindowsSize) {
    static const char kBlocked[] = "The following action is blocked when a user dialog is active:\n\n";
    struct Case {
        int wasMin, wasMax;
        WPARAM type;
        int min, max;     // the state after
        const char* said;  // the action named, "" for nothing said
    } cases[] = {
        {0, 0, SIZE_RESTORED, 0, 0, "Not allowed to change VYN window size"},
        {0, 0, SIZE_MAXIMIZED, 0, 1, "Main window size change ignored"},
        {0, 0, SIZE_MINIMIZED, 1, 0, ""},
        {0, 1, SIZE_MAXIMIZED, 0, 1, "Not allowed to change VYN window size"},
        {0, 1, SIZE_RESTORED, 0, 0, "Main window size change ignored"},
        {1, 0, SIZE_MINIMIZED, 1, 0, "Not allowed to change VYN window size"},
        {1, 0, SIZE_RESTORED, 0, 0, ""},
        {1, 0, SIZE_MAXIMIZED, 0, 1, ""},
    };
    Te()->userDialog = 1;
    for (const Case& c : cases) {
        s->minimized = c.wasMin;
        s->maximized = c.wasMax;
        Ui().messages.clear();
        EXPECT_EQ(Send(WM_SIZE, c.type, MAKELPARAM(640, 480)), 0);
        const std::string what = std::to_string(c.wasMin) + std::to_string(c.wasMax) + " " + std::to_string(c.type);
        EXPECT_EQ(s->minimized, c.min) << what;
        EXPECT_EQ(s->maximized, c.max) << what;
        ASSERT_EQ(Ui().messages.size(), *c.said ? 1u : 0u) << what;
        if (*c.said) EXPECT_NE(Ui().messages[0].find(std::string(kBlocked) + c.said + "\n"), std::string::npos) << what;
    }
    Te()->userDialog = 0;
}

}  // namespace
