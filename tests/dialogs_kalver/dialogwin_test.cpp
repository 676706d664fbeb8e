// Real modal dialogs under Wine: a thread timer inside the dialog's own message loop finds the
// dialog, acts on its controls through the Win32 API and presses a button. A dialog still up long
// after its script has run (or one awaited in vain) is ended, so no test can block, and the test
// fails saying so.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "core/startup.h"
#include "dialogs/commondlg.h"
#include "core/win32/stopkeys.h"
#include "core/win32/choosers.h"
#include "dialogs/kalver/dialogwin.h"
#include "dialogs/propsheet.h"
#include "dialogs/fontdlg.h"
#include "core/win32/fontfaces.h"
#include "support/ui_script.h"

namespace {

// One step of a script: wait for a dialog with this caption (or for an open pop-up menu when the
// caption is kMenu), then act on it.
struct Step {
    std::string caption;
    std::function<void(HWND)> act;
};
const char* const kMenu = "#32768";

std::vector<Step> g_steps;
DWORD g_idleSince;  // tick count of the last step run (or of the start)
bool g_stuck;
// How long a dialog may stay up after its script's last step, or be awaited, before the watchdog
// ends it: far beyond what a slow run needs, so that only a dialog that really hangs reaches it.
const DWORD kWatchdogMs = 30000;

struct FindCaption {
    const char* caption;
    HWND found;
};

BOOL CALLBACK DialogOfThread(HWND w, LPARAM lp) {
    FindCaption* f = reinterpret_cast<FindCaption*>(lp);
    char cls[32], text[256];
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, text, sizeof text);
    bool menu = f->caption && strcmp(f->caption, kMenu) == 0;
    if (menu ? strcmp(cls, kMenu) == 0 && IsWindowVisible(w)
             : strcmp(cls, "#32770") == 0 && IsWindowVisible(w) && (!f->caption || strcmp(text, f->caption) == 0)) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

HWND DialogWithCaption(const char* caption) {
    FindCaption f = {caption, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), DialogOfThread, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_steps.empty()) {
        HWND d = DialogWithCaption(g_steps.front().caption.c_str());
        if (d) {
            Step step = g_steps.front();
            g_steps.erase(g_steps.begin());
            g_idleSince = GetTickCount();
            step.act(d);  // may run a nested dialog, which ticks on inside it
            return;
        }
    }
    // Nothing left to do (or the awaited dialog never came): end whatever dialog is still up.
    if (GetTickCount() - g_idleSince < kWatchdogMs) return;
    std::string awaited = g_steps.empty() ? "" : g_steps.front().caption;
    g_idleSince = GetTickCount();
    if (DialogWithCaption(kMenu)) {
        g_stuck = true;
        ADD_FAILURE() << "a pop-up menu was still open " << kWatchdogMs / 1000 << " s after the script's last step"
                      << (awaited.empty() ? "" : ", awaiting '" + awaited + "'") << "; the watchdog closed it";
        EndMenu();
        return;
    }
    HWND d = DialogWithCaption(nullptr);
    if (d) {
        char caption[256] = "";
        GetWindowTextA(d, caption, sizeof caption);
        g_stuck = true;
        ADD_FAILURE() << "dialog '" << caption << "' was still up " << kWatchdogMs / 1000
                      << " s after the script's last step"
                      << (awaited.empty() ? "" : ", awaiting '" + awaited + "'") << "; the watchdog ended it";
        EndDialog(d, 0);
    }
}

// Runs what shows dialogs with the script acting on them.
void ScriptedDo(std::vector<Step> steps, const std::function<void()>& run) {
    // Input left in the queue by an earlier dialog must not reach this one.
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    g_steps = std::move(steps);
    g_idleSince = GetTickCount();
    g_stuck = false;
    UINT_PTR timer = SetTimer(nullptr, 0, 30, Tick);
    run();
    KillTimer(nullptr, timer);
}

// Runs a dialog with the script; returns DialogRun's result.
int RunScripted(SessionContext* s, const char* name, std::vector<Step> steps) {
    int rc = -1;
    ScriptedDo(std::move(steps), [&] { rc = DialogRun(s, name); });
    return rc;
}

void Click(HWND d, int id) { SendMessageA(GetDlgItem(d, id), BM_CLICK, 0, 0); }
std::string Text(HWND d, int id) {
    char buf[1024] = "";
    GetDlgItemTextA(d, id, buf, sizeof buf);
    return buf;
}

// Control ids of the form below (the label of Name takes id 32).
enum { ID_NAME = 33, ID_COUNT = 34, ID_FLAG = 35, ID_MODE = 36, ID_LIST = 37, ID_OUT = 38, ID_OK = 39, ID_CANCEL = 40,
       ID_ZBTN = 41 };

const char* kForm =
    "// The form the tests drive.\n"
    "DIALOG { TITLE=\"Test dialog\" }\n"
    "OBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=20 LABEL=\"Name:\" VAR=&Name NAME=Name }\n"
    "OBJ { TYPE=INPUT_NUMBER ROW=2 COL=2 WIDTH=6 RANGE=1,100 VAR=&Count NAME=Count }\n"
    "OBJ { TYPE=CHECKBOX ROW=3 COL=2 TEXT=\"Flag\" VAR=&Flag }\n"
    "OBJ { TYPE=COMBO ROW=4 COL=2 WIDTH=12 CHOICES=\"Alpha,Beta,'Gamma, G'\" VAR=&Mode }\n"
    "OBJ { TYPE=LIST ROW=5 DEPTH=6 MULTISELECT=YES VAR=&List }\n"
    "OBJ { TYPE=OUTPUT ROW=11 COL=2 WIDTH=20 VAR=&Out }\n"
    "OBJ { TYPE=BUTTON ROW=12 COL=2 WIDTH=8 TEXT=&OK DEFAULT=YES }\n"
    "OBJ { TYPE=BUTTON ROW=12 COL=12 WIDTH=8 TEXT=&Cancel }\n"
    "OBJ { TYPE=BUTTON ROW=12 COL=22 WIDTH=8 TEXT=&ZBTNTEXT }\n";

struct WinFixture {
    TestSession t;
    WinFixture() {
        g_ui.dialogRun = DialogRun;
        t.s->instance = GetModuleHandleA(nullptr);
        VarPut(t.s, "ZPATH.DIALOGS", t.dir.c_str());
        FileWrite(t.Path("vyndialog.tdlg.txt"), kForm);
        VarPut(t.s, "TDLG.NAME", "Old name");
        VarPut(t.s, "TDLG.COUNT", "7");
        VarPut(t.s, "TDLG.FLAG", "FALSE");
        VarPut(t.s, "TDLG.MODE", "Beta");
        const char* rows[] = {"row one", "row two", "", "row four", "row five"};
        for (int i = 0; i < 5; i++) VarPut(t.s, ("TDLG.LIST." + std::to_string(i + 1)).c_str(), rows[i]);
        VarPut(t.s, "TDLG.LIST.0", "5");
        VarPut(t.s, "TDLG.OUT", "a&b");
        VarPut(t.s, "ZBTNTEXT", "Apply");
    }
    const char* V(const char* name) { return VarGet(t.s, name); }
};

TEST(DialogWindow, FieldsAreShownFromTheirVariables) {
    WinFixture f;
    std::string caption, name, count, mode, out, zbtn;
    int flag = -1, rows = -1, selected = -1;
    int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        char text[256];
        GetWindowTextA(d, text, sizeof text);
        caption = text;
        name = Text(d, ID_NAME);
        count = Text(d, ID_COUNT);
        flag = (int)IsDlgButtonChecked(d, ID_FLAG);
        mode = Text(d, ID_MODE);
        rows = (int)SendDlgItemMessageA(d, ID_LIST, LB_GETCOUNT, 0, 0);
        selected = (int)SendDlgItemMessageA(d, ID_LIST, LB_GETSELCOUNT, 0, 0);
        out = Text(d, ID_OUT);
        zbtn = Text(d, ID_ZBTN);
        Click(d, ID_CANCEL);
    }}});
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(rc, DLGRUN_CANCEL);
    EXPECT_EQ(caption, "VYN  Test dialog");
    EXPECT_EQ(name, "Old name");
    EXPECT_EQ(count, "7");
    EXPECT_EQ(flag, BST_UNCHECKED);
    EXPECT_EQ(mode, "Beta");
    EXPECT_EQ(rows, 4);  // the empty third row is left out
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(out, "a&&b");  // shown literally
    EXPECT_EQ(zbtn, "Apply");
    // The dialog's task was pushed and is left for the caller.
    ASSERT_NE(TaskTop(f.t.s), nullptr);
    EXPECT_EQ(TaskTop(f.t.s)->kind, (uint32_t)TASK_DIALOG);
    EXPECT_STREQ(TaskTop(f.t.s)->name, "TDLG");
}

TEST(DialogWindow, OkStoresEveryFieldAndTheSelectedRows) {
    WinFixture f;
    int rc = RunScripted(f.t.s, "TDLG", {{"VYN  Test dialog", [&](HWND d) {
        SetDlgItemTextA(d, ID_NAME, "Typed name");
        SetDlgItemTextA(d, ID_COUNT, "42");
        CheckDlgButton(d, ID_FLAG, BST_CHECKED);
        SendDlgItemMessageA(d, ID_MODE, CB_SETCURSEL, 2, 0);
        SendDlgItemMessageA(d, ID_LIST, LB_SETSEL, TRUE, 1);
        SendDlgItemMessageA(d, ID_LIST, LB_SETSEL, TRUE, 3);
        Click(d, ID_OK);
    }}});
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_STREQ(f.V("TDLG.BtnPushed"), "OK");
    EXPECT_STREQ(f.V("TDLG.NAME"), "Typed name");
    EXPECT_STREQ(f.V("TDLG.COUNT"), "42");
    EXPECT_STREQ(f.V("TDLG.FLAG"), "TRUE");
    EXPECT_STREQ(f.V("TDLG.MODE"), "Gamma, G");
    EXPECT_STREQ(f.V("TDLG.LIST.REPLY.0"), "2");
    EXPECT_STREQ(f.V("TDLG.LIST.REPLY.1"), "row two");
    EXPECT_STREQ(f.V("TDLG.LIST.REPLY.2"), "row five");
    EXPECT_STREQ(f.V("ZLISTTOPINDEX"), "0");
    EXPECT_STREQ(f.V("TDLG.OUT"), "a&b");
}

TEST(DialogWindow, CancelAndCloseChangeNothing) {
    for (int how = 0; how < 2; how++) {
        WinFixture f;
        VarPut(f.t.s, "TDLG.LIST.REPLY.0", "9");
        int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
            SetDlgItemTextA(d, ID_NAME, "Typed name");
            CheckDlgButton(d, ID_FLAG, BST_CHECKED);
            SendDlgItemMessageA(d, ID_LIST, LB_SETSEL, TRUE, 0);
            if (how == 0) Click(d, ID_CANCEL);
            else PostMessageA(d, WM_CLOSE, 0, 0);
        }}});
        EXPECT_FALSE(g_stuck);
        EXPECT_EQ(rc, DLGRUN_CANCEL) << how;
        EXPECT_STREQ(f.V("TDLG.NAME"), "Old name") << how;
        EXPECT_STREQ(f.V("TDLG.FLAG"), "FALSE") << how;
        EXPECT_STREQ(f.V("TDLG.LIST.REPLY.0"), "9") << how;
        EXPECT_STREQ(f.V("TDLG.BtnPushed"), "") << how;
    }
}

TEST(DialogWindow, AValueLongerThanTypingAllowsComesBackWhole) {
    WinFixture f;
    std::string longValue(3000, 'v');
    VarPut(f.t.s, "TDLG.NAME", longValue.c_str());
    int shown = -1;
    int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        shown = GetWindowTextLengthA(GetDlgItem(d, ID_NAME));
        SetDlgItemTextA(d, ID_COUNT, "42");  // shows that OK stored the fields
        Click(d, ID_OK);
    }}});
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_EQ(shown, 3000);
    EXPECT_STREQ(f.V("TDLG.BtnPushed"), "OK");
    EXPECT_STREQ(f.V("TDLG.COUNT"), "42");
    EXPECT_EQ(std::string(f.V("TDLG.NAME")), longValue);
}

TEST(DialogWindow, ButtonTextFromAGlobalVariableIsReported) {
    WinFixture f;
    int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) { Click(d, ID_ZBTN); }}});
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_STREQ(f.V("TDLG.BtnPushed"), "Apply");
}

TEST(DialogWindow, EnterPressesTheDefaultButton) {
    WinFixture f;
    int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        HWND name = GetDlgItem(d, ID_NAME);
        SetFocus(name);
        SetWindowTextA(name, "By Enter");
        PostMessageA(name, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    }}});
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_STREQ(f.V("TDLG.BtnPushed"), "OK");
    EXPECT_STREQ(f.V("TDLG.NAME"), "By Enter");
}

TEST(DialogWindow, FieldErrorsEndTheDialogAsCancelled) {
    struct Case {
        const char* count;
        const char* message;
    } cases[] = {
        {"-5", "Runtime error, field 'Count', must be an integer"},
        {"500", "Runtime error, field 'Count', must be an integer between 1 and 100"},
    };
    for (const Case& c : cases) {
        WinFixture f;
        int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
            SetDlgItemTextA(d, ID_COUNT, c.count);
            Click(d, ID_OK);
        }}});
        EXPECT_EQ(rc, DLGRUN_CANCEL) << c.count;
        EXPECT_STREQ(f.V("TDLG.COUNT"), "7") << c.count;
        ASSERT_FALSE(Ui().messages.empty());
        EXPECT_EQ(Ui().messages.back(), c.message);
    }
}

TEST(DialogWindow, FunctionKeysInADialog) {
    struct Case {
        const char* var;
        const char* map;
        UINT message;
        WPARAM key;
        int result;
    } cases[] = {
        {"ZPF03.MAP", "END", WM_KEYDOWN, VK_F3, DLGRUN_CANCEL},
        {"ZPF03.MAP", "cancel", WM_KEYDOWN, VK_F3, DLGRUN_CANCEL},
        {"ZPF03.MAP", "RETURN", WM_KEYDOWN, VK_F3, DLGRUN_RETURN},
        {"ZPF10.MAP", "END", WM_SYSKEYDOWN, VK_F10, DLGRUN_CANCEL},  // F10 comes as a system key
    };
    for (const Case& c : cases) {
        WinFixture f;
        VarPut(f.t.s, c.var, c.map);
        int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
            HWND name = GetDlgItem(d, ID_NAME);
            SetFocus(name);
            PostMessageA(name, c.message, c.key, 0x00010001);
        }}});
        EXPECT_FALSE(g_stuck) << c.map;
        EXPECT_EQ(rc, c.result) << c.map;
        EXPECT_STREQ(f.V("TDLG.NAME"), "Old name");
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}

TEST(DialogWindow, CommitListEndsOnDoubleClick) {
    WinFixture f;
    FileWrite(f.t.Path("vyndialog.pick.txt"),
              "DIALOG { TITLE=Pick }\n"
              "OBJ { TYPE=LIST ROW=1 DEPTH=4 COMMIT=YES VAR=&List }\n"
              "OBJ { TYPE=BUTTON ROW=6 COL=2 TEXT=Edit DEFAULT=YES }\n");
    VarPut(f.t.s, "PICK.LIST.1", "first");
    VarPut(f.t.s, "PICK.LIST.2", "second");
    VarPut(f.t.s, "PICK.LIST.0", "2");
    int rc = RunScripted(f.t.s, "pick", {{"VYN  Pick", [&](HWND d) {
        HWND list = GetDlgItem(d, 32);
        SendMessageA(list, LB_SETCURSEL, 1, 0);
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(32, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
    }}});
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_STREQ(f.V("PICK.LIST.REPLY.0"), "1");
    EXPECT_STREQ(f.V("PICK.LIST.REPLY.1"), "second");
    EXPECT_STREQ(f.V("PICK.BtnPushed"), "Edit");  // the DEFAULT button, as Enter would
}

TEST(DialogWindow, ANestedDialogLeavesTheOuterOneWorking) {
    WinFixture f;
    FileWrite(f.t.Path("vyndialog.inner.txt"),
              "DIALOG { TITLE=Inner }\n"
              "OBJ { TYPE=INPUT ROW=1 COL=2 WIDTH=10 VAR=&Value }\n"
              "OBJ { TYPE=BUTTON ROW=2 COL=2 TEXT=&OK }\n");
    int inner = -1;
    int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        SetDlgItemTextA(d, ID_NAME, "Outer typed");
        inner = DialogRun(f.t.s, "inner");  // as a message shown from inside a dialog would
        Click(d, ID_OK);
    }},
                                         {"VYN  Inner", [&](HWND d) {
        SetDlgItemTextA(d, 32, "inner value");
        Click(d, 33);
    }}});
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(inner, DLGRUN_OK);
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_STREQ(f.V("INNER.VALUE"), "inner value");
    EXPECT_STREQ(f.V("TDLG.NAME"), "Outer typed");
    EXPECT_STREQ(f.V("TDLG.BtnPushed"), "OK");
}

// Key messages as a real keyboard sends them: the right Ctrl key has scan code 29 and the
// extended-key bit; a key-up has the previous-state and transition bits.
const LPARAM kRightCtrlDown = 0x011D0001;
const LPARAM kRightCtrlUp = static_cast<LPARAM>(0xC11D0001u);

TEST(DialogWindow, RightCtrlIsEnterAndSkipsTheBrowseButton) {
    struct Case {
        const char* what;
        int focusId;  // where the focus is when right Ctrl is released
        const char* pushed;
    } cases[] = {
        {"in a field: the default button", 32, "OK"},
        {"on the browse button reached by focus: as if it had not been", 33, "OK"},
        {"on another button: that button", 35, "Other"},
    };
    for (const Case& c : cases) {
        WinFixture f;
        FileWrite(f.t.Path("vyndialog.browse.txt"),
                  "DIALOG { TITLE=Browse }\n"
                  "OBJ { TYPE=INPUT ROW=1 COL=2 WIDTH=10 VAR=&File }\n"
                  "OBJ { TYPE=BUTTON ROW=1 COL=14 TEXT=... }\n"
                  "OBJ { TYPE=BUTTON ROW=2 COL=2 TEXT=OK DEFAULT=YES }\n"
                  "OBJ { TYPE=BUTTON ROW=2 COL=8 TEXT=Other }\n");
        int rc = RunScripted(f.t.s, "browse", {{"VYN  Browse", [&](HWND d) {
            SetDlgItemTextA(d, 32, "typed");
            HWND focus = GetDlgItem(d, c.focusId);
            SetFocus(focus);
            PostMessageA(focus, WM_KEYDOWN, VK_CONTROL, kRightCtrlDown);
            PostMessageA(focus, WM_KEYUP, VK_CONTROL, kRightCtrlUp);
        }}});
        EXPECT_FALSE(g_stuck) << c.what;
        EXPECT_EQ(rc, DLGRUN_OK) << c.what;
        EXPECT_STREQ(f.V("BROWSE.BtnPushed"), c.pushed) << c.what;
        EXPECT_STREQ(f.V("BROWSE.FILE"), "typed") << c.what;
    }
}

TEST(DialogWindow, EscapeCancelsUnlessItIsMapped) {
    WinFixture f;
    int rc = RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        HWND name = GetDlgItem(d, ID_NAME);
        SetWindowTextA(name, "typed");
        PostMessageA(name, WM_KEYDOWN, VK_ESCAPE, static_cast<LPARAM>(0x00010001u));
        PostMessageA(name, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001u));
    }}});
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(rc, DLGRUN_CANCEL);
    EXPECT_STREQ(f.V("TDLG.NAME"), "Old name");

    WinFixture g;
    g.t.s->escPrefixOn = 1;
    rc = RunScripted(g.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        HWND name = GetDlgItem(d, ID_NAME);
        SendMessageA(name, WM_KEYDOWN, VK_ESCAPE, static_cast<LPARAM>(0x00010001u));
        SendMessageA(name, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001u));
        // The dialog is still up: OK still ends it.
        Click(d, ID_OK);
    }}});
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"ESC key is mapped but does not operate in dialog."});

    // The release of an ESC pressed in another window, such as a chooser that it closed before this
    // dialog was shown again, leaves the dialog up with what was typed.
    WinFixture h;
    rc = RunScripted(h.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        HWND name = GetDlgItem(d, ID_NAME);
        SetWindowTextA(name, "typed");
        SendMessageA(name, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001u));
        Click(d, ID_OK);
    }}});
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_STREQ(h.V("TDLG.NAME"), "typed");
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(DialogWindow, UpAndDownMoveBetweenInputFields) {
    WinFixture f;
    std::vector<int> focus;
    RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        HWND name = GetDlgItem(d, ID_NAME);
        SetFocus(name);
        // Down from the name skips the number field (not among the fields Down visits).
        SendMessageA(name, WM_KEYDOWN, VK_DOWN, 0x00500001);
        focus.push_back(GetDlgCtrlID(GetFocus()));
        SendMessageA(GetFocus(), WM_KEYDOWN, VK_UP, 0x00480001);
        focus.push_back(GetDlgCtrlID(GetFocus()));
        // Up from the first field wraps to the last such object, the list.
        SendMessageA(GetFocus(), WM_KEYDOWN, VK_UP, 0x00480001);
        focus.push_back(GetDlgCtrlID(GetFocus()));
        Click(d, ID_CANCEL);
    }}});
    EXPECT_EQ(focus, (std::vector<int>{ID_FLAG, ID_NAME, ID_LIST}));
}

TEST(DialogWindow, PageKeysScrollTheListByAPage) {
    WinFixture f;
    for (int i = 1; i <= 60; i++) VarPut(f.t.s, ("TDLG.LIST." + std::to_string(i)).c_str(), ("row " + std::to_string(i)).c_str());
    VarPut(f.t.s, "TDLG.LIST.0", "60");
    VarPut(f.t.s, "TDLG.LIST.TOP", "3");
    int first = -1, down = -1, up = -1, fromField = -1, visible = 0;
    RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        HWND list = GetDlgItem(d, ID_LIST);
        RECT r;
        GetClientRect(list, &r);
        visible = r.bottom / (int)SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
        first = (int)SendMessageA(list, LB_GETTOPINDEX, 0, 0);
        SetFocus(list);
        SendMessageA(list, WM_KEYDOWN, VK_NEXT, 0x01510001);
        down = (int)SendMessageA(list, LB_GETTOPINDEX, 0, 0);
        SendMessageA(list, WM_KEYDOWN, VK_PRIOR, 0x01490001);
        up = (int)SendMessageA(list, LB_GETTOPINDEX, 0, 0);
        // From a text field PageDown goes to the list.
        HWND name = GetDlgItem(d, ID_NAME);
        SetFocus(name);
        SendMessageA(name, WM_KEYDOWN, VK_NEXT, 0x01510001);
        fromField = (int)SendMessageA(list, LB_GETTOPINDEX, 0, 0);
        Click(d, ID_CANCEL);
    }}});
    ASSERT_GT(visible, 0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(down, 3 + visible);
    EXPECT_EQ(up, 3);
    EXPECT_EQ(fromField, 3 + visible);
}

TEST(DialogWindow, SpaceClearsTheSelectionOfAMultiSelectList) {
    WinFixture f;
    int after = -1;
    RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) {
        HWND list = GetDlgItem(d, ID_LIST);
        SendMessageA(list, LB_SETSEL, TRUE, 0);
        SendMessageA(list, LB_SETSEL, TRUE, 2);
        SendMessageA(list, WM_CHAR, ' ', 0x00390001);
        after = (int)SendMessageA(list, LB_GETSELCOUNT, 0, 0);
        Click(d, ID_OK);
    }}});
    EXPECT_EQ(after, 0);
    EXPECT_STREQ(f.V("TDLG.LIST.REPLY.0"), "0");
}

// The pop-up menu's own loop reads the keys queued before it opens: first item, past the
// separator, choose. A menu that closes without a choice (something else on the display took the
// focus) is opened again, so the test never waits on the window manager.
TEST(DialogWindow, PopupMenuChoiceEndsTheDialog) {
    WinFixture f;
    FileWrite(f.t.Path("vyndialog.pop.txt"),
              "DIALOG { TITLE=Pop }\n"
              "OBJ { TYPE=LIST ROW=1 DEPTH=4 POPUP=\"Edit,SEPARATOR,Delete\" VAR=&List }\n"
              "OBJ { TYPE=BUTTON ROW=6 COL=2 TEXT=Close }\n");
    VarPut(f.t.s, "POP.LIST.1", "only row");
    VarPut(f.t.s, "POP.LIST.0", "1");
    VarPut(f.t.s, "POP.POPUP.REPLY", "stale");
    const int kTries = 20;
    int tries = 0;
    int rc = RunScripted(f.t.s, "pop", {{"VYN  Pop", [&](HWND d) {
        HWND list = GetDlgItem(d, 32);
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        while (tries < kTries && !strcmp(f.V("POP.POPUP.REPLY"), "stale")) {
            tries++;
            MSG m;
            while (PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
            }
            PostMessageA(list, WM_KEYDOWN, VK_DOWN, 0x00500001);
            PostMessageA(list, WM_KEYDOWN, VK_DOWN, 0x00500001);
            PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0x001C0001);
            // The menu is tracked until it closes, inside this call.
            SendMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        }
    }}});
    EXPECT_FALSE(g_stuck);
    EXPECT_LT(tries, kTries) << "the pop-up menu closed each time without a choice";
    EXPECT_EQ(rc, DLGRUN_OK);
    EXPECT_STREQ(f.V("POP.POPUP.REPLY"), "Delete");
    EXPECT_STREQ(f.V("POP.LIST.REPLY.1"), "only row");
    EXPECT_STREQ(f.V("POP.BtnPushed"), "");
}

TEST(DialogWindow, MissingOrBrokenDefinitionsShowNothingAndPushNoTask) {
    WinFixture f;
    FileWrite(f.t.Path("vyndialog.broken.txt"), "DIALOG { TITLE=x }\nOBJ { TYPE=WHEEL }\n");
    EXPECT_EQ(RunScripted(f.t.s, "nosuch", {}), DLGRUN_FAILED);
    EXPECT_EQ(RunScripted(f.t.s, "broken", {}), DLGRUN_FAILED);
    EXPECT_EQ(TaskTop(f.t.s), nullptr);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"Dialog definition 'vyndialog.nosuch.txt' not found.",
                                                       "Dialog BROKEN: invalid value, TYPE=WHEEL"}));
}

TEST(DialogWindow, ADialogOnItsOwnTaskReusesIt) {
    WinFixture f;
    TaskNew(f.t.s, "dialog", "TDLG");
    RunScripted(f.t.s, "tdlg", {{"VYN  Test dialog", [&](HWND d) { Click(d, ID_CANCEL); }}});
    int tasks = 0;
    for (DListNode* n = f.t.s->taskList.head; n; n = n->next) tasks++;
    EXPECT_EQ(tasks, 1);
}

TEST(DialogTemplate, HeaderAndItemsAsWindowsReadsThem) {
    alignas(4) BYTE buf[512] = {};
    BYTE* p = DialogTemplateBegin(buf, "Hi", 1, 100, 50, "Courier", 10);
    const DLGTEMPLATE* h = reinterpret_cast<const DLGTEMPLATE*>(buf);
    EXPECT_EQ(h->style, 0x10C80000u | DS_SETFONT);
    EXPECT_EQ(h->cdit, 1);
    EXPECT_EQ(h->x, -2);
    EXPECT_EQ(h->y, 1);
    EXPECT_EQ(h->cx, 100);
    EXPECT_EQ(h->cy, 50);
    EXPECT_EQ((p - buf) % 4, 0);
    // 18 header bytes, menu and class, "Hi", point size, "Courier" and one pad.
    EXPECT_EQ(p - buf, 18 + 4 + 6 + 2 + 16 + 2);
    BYTE* q = DialogTemplateItemAdd(p, "BUTTON", "", 0, 0x50010000, 3, 4, 40, 11, 32);
    const DLGITEMTEMPLATE* item = reinterpret_cast<const DLGITEMTEMPLATE*>(p);
    EXPECT_EQ(item->id, 32);
    EXPECT_EQ(item->x, 3);
    EXPECT_EQ(item->cy, 11);
    EXPECT_EQ((q - buf) % 4, 0);
    // Without a usable font there is no font part.
    BYTE* r = DialogTemplateBegin(buf, "", 0, 10, 10, "Arial", -1);
    EXPECT_EQ(reinterpret_cast<const DLGTEMPLATE*>(buf)->style, 0x10C80000u);
    EXPECT_EQ(r - buf, 24);
}

// ---------------------------------------------------------------------------------------------
// The shipped definitions of the property sheet and the Windows Open dialog, shown for real.

TEST(ShippedDialogWindow, PropertySheetRowDoubleClickedEditsIt) {
    WinFixture f;
    StartupProgramPaths(f.t.s, InstallTreeProgram().c_str());
    VarPut(f.t.s, "ZPATH.DIALOGS", "");
    PropSheet* sheet = PropSheetBegin(f.t.s, "Editor", "EDITOR");
    PropertyAdd(f.t.s, sheet, "Caps", "bool", "FALSE");
    PropertyAdd(f.t.s, sheet, "Width", "number,1,255", "80");
    std::string rows, minMax;
    // Sheet: header 32, list 33, Edit 34, OK 35. Number editor: the value field 35, OK 37.
    ScriptedDo({{"VYN  Editor (dbl-click on item to edit it)",
                 [&](HWND d) {
                     HWND list = GetDlgItem(d, 33);
                     rows = std::to_string(SendMessageA(list, LB_GETCOUNT, 0, 0));
                     SendMessageA(list, LB_SETCURSEL, 1, 0);
                     SendMessageA(d, WM_COMMAND, MAKEWPARAM(33, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
                 }},
                {"VYN  Number Property",
                 [&](HWND d) {
                     minMax = Text(d, 36);
                     SetDlgItemTextA(d, 35, "132");
                     Click(d, 37);
                 }},
                {"VYN  Editor (dbl-click on item to edit it)", [&](HWND d) { Click(d, 35); }}},
               [&] { PropSheetRun(f.t.s, sheet); });
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(rows, "2");
    EXPECT_EQ(minMax, "Min=1   Max=255");
    EXPECT_STREQ(sheet->tail->value, "132");
    char changed[32];
    PropSheetChanged(sheet, changed, sizeof changed);
    EXPECT_STREQ(changed, "2 ");
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
    PropSheetFree(f.t.s, sheet);
}

// The shipped help lists (contents and member lists) hold more rows than their boxes show: shown
// for real, each list has a vertical scroll bar whose range reaches the last row.
TEST(ShippedDialogWindow, HelpListsShowAScrollBar) {
    WinFixture f;
    StartupProgramPaths(f.t.s, InstallTreeProgram().c_str());
    VarPut(f.t.s, "ZPATH.DIALOGS", "");
    VarPut(f.t.s, "ZHELPMLTTITLE", "Edit Line Commands");
    struct Case {
        const char* dialog;
        const char* rows;
        const char* caption;
        const char* task;
    } cases[] = {{"HelpMemberList", "HelpMemberList.List", "VYN  Edit Line Commands", "HELPMEMBERLIST"},
                 {"helptoc", "HelpTOC.List", "VYN  Help Contents", "HELPTOC"}};
    for (const Case& c : cases) {
        const int n = 48;
        for (int i = 1; i <= n; i++)
            VarPut(f.t.s, (std::string(c.rows) + "." + std::to_string(i)).c_str(), ("row " + std::to_string(i)).c_str());
        VarPut(f.t.s, (std::string(c.rows) + ".0").c_str(), std::to_string(n).c_str());
        bool scrollBar = false;
        int count = 0, last = 0, page = 0;
        // The list is the first object (id 32); Show is 33, Cancel 34.
        ScriptedDo({{c.caption,
                     [&](HWND d) {
                         HWND list = GetDlgItem(d, 32);
                         scrollBar = (GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL) != 0;
                         count = (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
                         SCROLLINFO si = {sizeof si, SIF_ALL};
                         if (GetScrollInfo(list, SB_VERT, &si)) last = si.nMax, page = (int)si.nPage;
                         Click(d, 34);
                     }}},
                   [&] { DialogRun(f.t.s, c.dialog); });
        EXPECT_FALSE(g_stuck) << c.dialog;
        EXPECT_EQ(count, n) << c.dialog;
        EXPECT_TRUE(scrollBar) << c.dialog;
        EXPECT_GT(page, 0) << c.dialog;
        EXPECT_LT(page, n) << c.dialog;      // more rows than the box shows
        EXPECT_EQ(last, n - 1) << c.dialog;  // the bar reaches the last row
        if (DialogTaskOnTop(f.t.s, c.task)) TaskPop(f.t.s);
    }
}

TEST(CommonDialogWindow, OpenDialogGivesTheFileNamedOrNothing) {
    WinFixture f;
    g_ui.openFileDialog = Win32OpenFileDialog;
    VarPut(f.t.s, "ZFILTERS.1", "Text Files *.txt");
    VarPut(f.t.s, "ZFILTERS.2", "All Files *.*");
    std::string path = f.t.Path("pick.txt");
    FileWrite(path, "x");
    char file[1024];
    int result = -1, index = 2, readOnly = 1;
    // The file name field of the Open dialog is combo box 0x47C.
    ScriptedDo({{"Pick one",
                 [&](HWND d) {
                     SetDlgItemTextA(d, 0x47C, path.c_str());
                     Click(d, IDOK);
                 }}},
               [&] {
                   CommonOpenDialog(f.t.s, "Pick one", f.t.dir.c_str(), nullptr, file, &result, &index, &readOnly,
                                    sizeof file, 1, 1);
               });
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(result, COD_ONE_FILE);
    EXPECT_EQ(_stricmp(file, path.c_str()), 0) << file;
    EXPECT_EQ(index, 2);
    EXPECT_EQ(readOnly, 1);

    ScriptedDo({{"Pick one", [&](HWND d) { Click(d, IDCANCEL); }}}, [&] {
        CommonOpenDialog(f.t.s, "Pick one", f.t.dir.c_str(), nullptr, file, &result, &index, &readOnly, sizeof file,
                         0, 0);
    });
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(result, COD_CANCELLED);
    EXPECT_STREQ(file, "");
    EXPECT_TRUE(Ui().messages.empty());

    // A name longer than the buffer opens nothing, and says why.
    char small[12];
    ScriptedDo({{"Pick one",
                 [&](HWND d) {
                     SetDlgItemTextA(d, 0x47C, path.c_str());
                     Click(d, IDOK);
                 }}},
               [&] {
                   CommonOpenDialog(f.t.s, "Pick one", f.t.dir.c_str(), nullptr, small, &result, &index, &readOnly,
                                    sizeof small, 0, 0);
               });
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(result, COD_CANCELLED);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{
                                 "The names of the files chosen exceed 12 characters: choose fewer files."});
}

TEST(CommonDialogWindow, OpenDialogRefusesANameTheCodePageCannotHold) {
    // The ANSI dialog gave '?' for U+4E2D, and the name then opened as a mask.
    ASSERT_LE(GetACP(), 1258u) << "the test expects a single-byte ANSI code page";
    WinFixture f;
    UiScriptInstall();  // the refusal's pop-up is recorded, not shown
    g_ui.openFileDialog = Win32OpenFileDialog;
    std::wstring path(f.t.dir.begin(), f.t.dir.end());
    path += L"\\\u4e2d.txt";
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    char file[1024];
    int result = -1, index = 1, readOnly = 0;
    ScriptedDo({{"Pick one",
                 [&](HWND d) {
                     SetDlgItemTextW(d, 0x47C, path.c_str());
                     Click(d, IDOK);
                 }}},
               [&] {
                   CommonOpenDialog(f.t.s, "Pick one", f.t.dir.c_str(), nullptr, file, &result, &index, &readOnly,
                                    sizeof file, 0, 0);
               });
    EXPECT_FALSE(g_stuck);
    EXPECT_EQ(result, COD_CANCELLED);
    EXPECT_STREQ(file, "");
    ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"});
    EXPECT_STREQ(VarGet(f.t.s, "PopupMsg.MsgID"), "CMDLINE10");
    EXPECT_EQ(std::string(VarGet(f.t.s, "PopupMsg.Msg2")), f.t.dir + "\\?.txt");
    DeleteFileW(path.c_str());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The fixed-pitch faces of the display, as the font dialog lists them.

namespace {

int CALLBACK FaceFixedCheck(const LOGFONTA* lf, const TEXTMETRICA*, DWORD, LPARAM fixed) {
    *reinterpret_cast<int*>(fixed) = (lf->lfPitchAndFamily & 0x3) == FIXED_PITCH;
    return 0;
}

}  // namespace

TEST(FontFaces, EveryListedFaceIsFixedPitchListedOnceInByteOrder) {
    TestSession t;
    g_ui.fixedFontFaces = Win32FixedFontFaces;
    FontFacesEnum(t.s);
    std::vector<std::string> faces;
    for (SListNode* n = DialogStateGet(t.s)->fontFaces.head; n; n = n->next)
        faces.push_back(reinterpret_cast<FontFaceNode*>(n)->name);
    ASSERT_FALSE(faces.empty()) << "the display reports no fixed-pitch face";
    for (size_t i = 1; i < faces.size(); i++) EXPECT_LT(faces[i - 1], faces[i]);
    HDC dc = GetDC(nullptr);
    for (const std::string& face : faces) {
        LOGFONTA request = {};
        request.lfCharSet = DEFAULT_CHARSET;
        snprintf(request.lfFaceName, sizeof request.lfFaceName, "%s", face.c_str());
        int fixed = -1;
        EnumFontFamiliesExA(dc, &request, FaceFixedCheck, reinterpret_cast<LPARAM>(&fixed), 0);
        EXPECT_EQ(1, fixed) << face;
    }
    ReleaseDC(nullptr, dc);
}

// ---------------------------------------------------------------------------------------------
// The key a long operation looks for to stop: ESC or Ctrl+Break, taken with its release; any other
// key waits for the end of the operation.

namespace {

// A main window with a child, and a window apart, whose queue the keys are posted to.
struct StopKeyWindows : ::testing::Test {
    HWND main = CreateWindowA("STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    HWND child = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, main, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND other = CreateWindowA("STATIC", "other", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    void SetUp() override { ASSERT_TRUE(main && child && other); }
    ~StopKeyWindows() override {
        DestroyWindow(other);
        DestroyWindow(main);
    }
};

TEST_F(StopKeyWindows, EscOrCtrlBreakIsTakenOtherKeysWait) {
    TestSession t;
    struct Key {
        HWND* to;
        UINT msg;
        WPARAM key;
    };
    const UINT D = WM_KEYDOWN, U = WM_KEYUP;
    struct Case {
        std::vector<Key> keys;
        int taken;
        std::vector<WPARAM> left;  // the keys of the messages left, in order (a release as key | 0x100)
    } cases[] = {
        {{{&child, D, VK_ESCAPE}, {&child, U, VK_ESCAPE}}, UI_STOP_ESC, {}},
        {{{&child, D, VK_CONTROL}, {&child, D, VK_CANCEL}, {&child, U, VK_CANCEL}, {&child, U, VK_CONTROL}},
         UI_STOP_BREAK, {VK_CONTROL | 0x100}},
        {{{&main, D, VK_CONTROL}, {&main, D, VK_CONTROL}, {&main, D, VK_CANCEL}, {&main, U, VK_CANCEL}},
         UI_STOP_BREAK, {}},
        {{{&child, D, 'A'}, {&child, U, 'A'}}, UI_STOP_NONE, {'A', 'A' | 0x100}},
        // Ctrl pressed alone before another key: the other key waits, the release of Ctrl too.
        {{{&child, D, VK_CONTROL}, {&child, D, 'S'}, {&child, U, 'S'}, {&child, U, VK_CONTROL}}, UI_STOP_NONE,
         {'S', 'S' | 0x100, VK_CONTROL | 0x100}},
        // A key for a window outside the one given is not taken.
        {{{&other, D, VK_ESCAPE}, {&other, U, VK_ESCAPE}}, UI_STOP_NONE, {VK_ESCAPE, VK_ESCAPE | 0x100}},
    };
    MSG m;
    for (const Case& c : cases) {
        while (PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {}
        for (const Key& k : c.keys) PostMessageA(*k.to, k.msg, k.key, k.msg == U ? 0xC0000001 : 1);
        EXPECT_EQ(Win32StopKeyTake(main), c.taken) << c.keys.size();
        std::vector<WPARAM> left;  // what a window would get: a release taken comes as no message
        while (PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
            if (m.message != WM_NULL) left.push_back(m.wParam | (m.message == WM_KEYUP ? 0x100 : 0));
        EXPECT_EQ(left, c.left) << c.keys.size();
    }
}

// While a macro runs the keys typed meanwhile are taken out once they have waited, so that an ESC
// or a Ctrl+Break behind them stops it and a close asked after them is not answered by them.
TEST_F(StopKeyWindows, KeysTypedWhileAMacroRunsNeverHideTheStopKeysNorAnswerAClose) {
    const LPARAM up = static_cast<LPARAM>(0xC0000001u), altF4 = (1 << 29) | (62 << 16) | 1;
    const LPARAM rightCtrl = 0x011D0001, rightCtrlUp = static_cast<LPARAM>(0xC11D0001u);
    struct Key {
        HWND* to;
        UINT msg;
        WPARAM key;
        LPARAM lp;
    };
    const UINT D = WM_KEYDOWN, U = WM_KEYUP, SD = WM_SYSKEYDOWN, SU = WM_SYSKEYUP;
    const DWORD kAged = 0, kFresh = 60000;  // how long a typed key waits
    struct Case {
        const char* what;
        std::vector<Key> keys;
        bool closePosted;
        DWORD wait;
        int altF4Closes;
        int found;
        int dropped;
        size_t left;  // key messages left
    } cases[] = {
        {"typed, then ESC", {{&child, D, 'A', 1}, {&child, U, 'A', up}, {&child, D, VK_ESCAPE, 1}, {&child, U, VK_ESCAPE, up}},
         false, kAged, 0, UI_STOP_ESC, 1, 0},
        {"typed, then Ctrl+Break", {{&child, D, 'T', 1}, {&child, D, VK_CONTROL, 1}, {&child, D, VK_CANCEL, 1}, {&child, U, VK_CANCEL, up}},
         false, kAged, 0, UI_STOP_BREAK, 1, 0},
        {"typed just now: it waits, and what follows", {{&child, D, 'A', 1}, {&child, U, 'A', up}, {&child, D, VK_ESCAPE, 1}},
         false, kFresh, 0, UI_STOP_NONE, 0, 3},
        {"Shift is no key of its own", {{&child, D, VK_SHIFT, 1}, {&child, D, 'F', 1}, {&child, U, 'F', up}, {&child, U, VK_SHIFT, up}},
         false, kAged, 0, UI_STOP_NONE, 1, 0},
        {"the right Ctrl is an Enter key", {{&child, D, VK_CONTROL, rightCtrl}, {&child, U, VK_CONTROL, rightCtrlUp}},
         false, kAged, 0, UI_STOP_NONE, 1, 0},
        {"keys of another window of the program", {{&other, D, 'Q', 1}, {&other, U, 'Q', up}}, false, kAged, 0,
         UI_STOP_NONE, 1, 0},
        {"a close asked after keys typed just now", {{&child, D, 'N', 1}, {&child, U, 'N', up}}, true, kFresh, 0,
         UI_STOP_CLOSE, 1, 0},
        {"Alt+F4 that closes", {{&child, SD, VK_MENU, 1 << 29}, {&child, SD, VK_F4, altF4}, {&child, D, 'N', 1}, {&child, SU, VK_F4, up}},
         false, kFresh, 1, UI_STOP_CLOSE, 1, 0},
        {"Alt+F4 that is a function key", {{&child, SD, VK_MENU, 1 << 29}, {&child, SD, VK_F4, altF4}, {&child, SU, VK_F4, up}},
         false, kAged, 0, UI_STOP_NONE, 1, 0},
    };
    MSG m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
        for (const Key& k : c.keys) PostMessageA(*k.to, k.msg, k.key, k.lp);
        if (c.closePosted) PostMessageA(main, WM_CLOSE, 0, 0);
        int dropped = 0;
        EXPECT_EQ(Win32BusyInputTake(main, c.wait, c.altF4Closes, &dropped), c.found);
        EXPECT_EQ(dropped, c.dropped);
        size_t left = 0;
        while (PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) left += m.message != WM_NULL;
        EXPECT_EQ(left, c.left);
        // The close waits for the end of the macro, as the system's own close message.
        const bool closeWaits = PeekMessageA(&m, main, WM_CLOSE, WM_CLOSE, PM_REMOVE) ||
                                (PeekMessageA(&m, main, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE) && m.wParam == SC_CLOSE);
        EXPECT_EQ(closeWaits, c.found == UI_STOP_CLOSE);
    }
}

}  // namespace
