// The translate table dialogs (code list, one code changed, the user's table file written) and the
// window placing dialogs (quick size, quick position, saved positions), on the scripted seam: the
// table file and the window position file are checked byte for byte after each commit.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "core/xlate.h"
#include "dialogs/dialogcmd.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// The task on top and the commands posted, upper-cased: the dialog runner names a dialog's task
// by its definition name in upper case, the scripted one as given.
std::string Upper(std::string text) {
    for (char& c : text) c = AsciiUpper(c);
    return text;
}
std::string Top(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return Upper(t ? t->name : "");
}
std::vector<std::string> Posted() {
    std::vector<std::string> out;
    for (const std::string& p : Ui().posted) out.push_back(Upper(p));
    return out;
}

// ---------------------------------------------------------------------------------------------
// Translate tables.

// The file text of a table, as the format defines it: 16 lines of 16 "XX," values, each line
// ended by a line feed.
std::string TableFileText(const std::vector<int>& table) {
    std::string text;
    for (int i = 0; i < 256; i++) {
        char v[4];
        snprintf(v, sizeof v, "%02X,", table[i]);
        text += v;
        if (i % 16 == 15) text += "\n";
    }
    return text;
}

// A session whose translate tables are read from a folder of their own (so that the user's file,
// written into the options directory, is told apart), each holding v(i) = (i * 7 + 3) & 255.
struct XlateDialogs {
    TestSession t;
    std::vector<DialogStep> steps;
    size_t at = 0;
    std::vector<int> table;
    std::string shipped;
    XlateDialogs() {
        for (int i = 0; i < 256; i++) table.push_back((i * 7 + 3) & 255);
        shipped = t.Path("shipped");
        CreateDirectoryA(shipped.c_str(), nullptr);
        for (int n = 1; n <= 4; n++)
            FileWrite(shipped + "\\VynXlateTbl" + std::to_string(n) + ".txt", TableFileText(table));
        VarPut(t.s, "ZPATH.XLATETBLS", shipped.c_str());
        DialogStepsInstall(&steps, &at);
    }
    ~XlateDialogs() { t.TasksEnd(); }
    std::string UserFile(int n) { return t.Path("VynXlateTbl" + std::to_string(n) + ".txt"); }
    bool UserFileExists(int n) { return GetFileAttributesA(UserFile(n).c_str()) != INVALID_FILE_ATTRIBUTES; }
    // The list row of a code as the table now holds it.
    static std::string Row(int code, int out) {
        char row[64];
        snprintf(row, sizeof row, "%03d --> %03d  (x%02X --> x%02X)", code, out, code, out);
        return row;
    }
    void Run(const char* dialog, std::vector<DialogStep> s) {
        steps = std::move(s);
        at = 0;
        Ui().posted.clear();
        Ui().messages.clear();
        Ui().dialogs.clear();
        DialogCommand(t.s, dialog);
    }
};

TEST(XlateTblEditDialog, CodeListOfEachTable) {
    struct Case {
        int n, rows, first;
        const char* title;
    } cases[] = {
        {1, 192, 64, "Translate Table for EBCDIC to ASCII-ISO8859"},
        {2, 224, 32, "Translate Table for ASCII-ISO8859 to EBCDIC"},
        {3, 192, 64, "Translate Table for EBCDIC to ASCII-IBMPC"},
        {4, 224, 32, "Translate Table for ASCII-IBMPC to EBCDIC"},
    };
    for (const Case& c : cases) {
        XlateDialogs x;
        VarPutInt(x.t.s, "ZXLATETBLEDIT", c.n);
        x.Run("XLATETBLEDIT", {{"XlateTblEdit", {}, 3}});
        EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"XlateTblEdit"}) << c.n;
        EXPECT_STREQ(VarGet(x.t.s, "ZXLATETBLEDIT.TITLE"), c.title);
        EXPECT_EQ(VarGetInt(x.t.s, "XlateTblEdit.LIST.0"), c.rows);
        EXPECT_EQ(VarGet(x.t.s, "XlateTblEdit.LIST.1"), x.Row(c.first, x.table[c.first]));
        EXPECT_EQ(VarGet(x.t.s, ("XlateTblEdit.LIST." + std::to_string(c.rows)).c_str()), x.Row(255, x.table[255]));
        EXPECT_STREQ(VarGet(x.t.s, "XlateTblEdit.LIST.REPLY.0"), "0");
        // Cancelled: the list's task has gone and nothing was written.
        EXPECT_EQ(Top(x.t.s), "");
        EXPECT_FALSE(x.UserFileExists(c.n));
        EXPECT_EQ(UiMessagesJoined(), "");
    }
}

// One code changed, then another: the table in use changes at once, the user's file holds the
// whole table after each commit, the list comes back showing the change, and the file loads back.
TEST(XlateTblEditDialog, ChangedCodesAreWrittenAfterEachCommit) {
    XlateDialogs x;
    VarPutInt(x.t.s, "ZXLATETBLEDIT", 2);
    std::vector<int> expected = x.table;
    // The row of code 65 whose translation is 193 fills the code fields; OK keeps the 193.
    x.Run("XLATETBLEDIT", {{"XlateTblEdit", {{"XlateTblEdit.LIST.REPLY.0", "1"},
                                             {"XlateTblEdit.LIST.REPLY.1", "065 --> 193  (x41 --> xC1)"}}, 0},
                           {"XlateCode", {}, 0}});
    EXPECT_EQ(Ui().dialogs, (std::vector<std::string>{"XlateTblEdit", "XlateCode"}));
    for (const auto& f : Fields{{"XlateCode.CodeIn", "065"}, {"XlateCode.CodeInHex", "x41"},
                                {"XlateCode.CodeOut", "193"}, {"XlateCode.CodeOutHex", "xC1"},
                                {"XlateCode.CharsetIn", "ASCII-ISO8859"}, {"XlateCode.CharsetOut", "EBCDIC"},
                                {"XlateCode.CodeRange", "64,255"}})
        EXPECT_EQ(VarGet(x.t.s, f.first.c_str()), f.second) << f.first;
    expected[65] = 193;
    EXPECT_EQ(FileRead(x.UserFile(2)), TableFileText(expected));
    EXPECT_EQ(XlateTblGet(2)[65], 193);
    EXPECT_EQ(UiMessagesJoined(), "Translate Table updated:\n\n" + x.UserFile(2));
    // The list stays below the code and is shown again.
    EXPECT_EQ(Posted(), std::vector<std::string>{"DIALOG XLATETBLEDIT"});
    EXPECT_EQ(Top(x.t.s), "XLATETBLEDIT");

    // The posted command: the list shows the new translation; code 255 now goes to 0.
    x.Run("XLATETBLEDIT", {{"XlateTblEdit", {{"XlateTblEdit.LIST.REPLY.0", "1"},
                                             {"XlateTblEdit.LIST.REPLY.1", x.Row(255, x.table[255])}}, 0},
                           {"XlateCode", {{"XlateCode.CodeOut", " 0 "}}, 0}});
    EXPECT_EQ(VarGet(x.t.s, "XlateTblEdit.LIST.34"), x.Row(65, 193));
    EXPECT_EQ(VarGet(x.t.s, "XlateCode.CodeIn"), std::string("255"));
    expected[255] = 0;
    EXPECT_EQ(FileRead(x.UserFile(2)), TableFileText(expected));
    EXPECT_EQ(XlateTblGet(2)[255], 0);
    EXPECT_FALSE(x.UserFileExists(1));

    // The file read back by the table loader gives the same 256 bytes.
    VarPut(x.t.s, "ZPATH.XLATETBLS", x.t.dir.c_str());
    uint8_t loaded[256];
    ASSERT_EQ(XlateTblLoad(x.t.s, loaded, 2), 0);
    for (int i = 0; i < 256; i++) EXPECT_EQ(loaded[i], expected[i]) << i;
}

// Refusals of the list: the message, the list shown again, nothing changed or written.
TEST(XlateTblEditDialog, RefusedChoicesShowTheListAgain) {
    struct Case {
        Fields fields;
        bool editOpen;
        const char* message;
    } cases[] = {
        {{{"XlateTblEdit.LIST.REPLY.0", "0"}}, false, "You must select an entry before applying verb."},
        {{{"XlateTblEdit.LIST.REPLY.0", "2"}, {"XlateTblEdit.LIST.REPLY.1", "065 --> 202  (x41 --> xCA)"}},
         false, "Only allowed to select one entry."},
        {{{"XlateTblEdit.LIST.REPLY.0", "1"}, {"XlateTblEdit.LIST.REPLY.1", "065 --> 202  (x41 --> xCA)"}},
         true, "Not allowed to alter translate tables when Edit is active."},
    };
    for (const Case& c : cases) {
        XlateDialogs x;
        if (c.editOpen) {
            // A file in Browse below the dialogs.
            FileWrite(x.t.Path("b.txt"), "b\r\n");
            VarPut(x.t.s, "ZPATH.FILEPROFILES", x.t.dir.c_str());
            VarPut(x.t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
            x.t.s->textRows = 20;
            x.t.s->textColumns = 80;
            PcmdExecute(x.t.s, ("BROWSE " + x.t.Path("b.txt")).c_str());
            ASSERT_TRUE(TaskTop(x.t.s) && TaskTop(x.t.s)->kind == TASK_EDIT) << UiMessagesJoined();
        }
        VarPutInt(x.t.s, "ZXLATETBLEDIT", 1);
        x.Run("XLATETBLEDIT", {{"XlateTblEdit", c.fields, 0}});
        EXPECT_EQ(UiMessagesJoined(), c.message);
        EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"XlateTblEdit"}) << c.message;
        EXPECT_EQ(Posted(), std::vector<std::string>{"DIALOG XLATETBLEDIT"}) << c.message;
        EXPECT_EQ(Top(x.t.s), "XLATETBLEDIT");
        EXPECT_EQ(XlateTblGet(1)[65], x.table[65]);
        EXPECT_FALSE(x.UserFileExists(1));
    }
}

// Refusals of the code dialog, and tables that cannot be edited.
TEST(XlateCodeDialog, BadValuesAndTablesChangeNothing) {
    struct Case {
        const char* what;
        int n;
        const char* codeOut;
        bool noOptionsDir;
        std::string message;   // "@" stands for the user's file path
        std::vector<std::string> posted;
    } cases[] = {
        {"out of range", 2, "256", false, "Translation must be a number from 0 to 255:  256", {"DIALOG XLATECODE"}},
        {"not a number", 2, "1x", false, "Translation must be a number from 0 to 255:  1x", {"DIALOG XLATECODE"}},
        {"empty", 2, "", false, "Translation must be a number from 0 to 255:  ", {"DIALOG XLATECODE"}},
        {"no table", 5, "100", false, "Unknown Translate Table:  5", {"DIALOG XLATETBLEDIT"}},
        {"file cannot be opened", 2, "100", true, "Unable to open for write:\n\n@", {"DIALOG XLATETBLEDIT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XlateDialogs x;
        ASSERT_EQ(XlateTblLoad(x.t.s, XlateTblGet(2), 2), 0);
        std::string file = x.UserFile(2);
        if (c.noOptionsDir) {
            StrCopyField(x.t.s->userOptionsDir, x.t.Path("missing").c_str());
            file = x.t.Path("missing") + "\\VynXlateTbl2.txt";
        }
        VarPutInt(x.t.s, "ZXLATETBLEDIT", c.n);
        VarPut(x.t.s, "XlateCode.CodeIn", "065");
        TaskNew(x.t.s, "dialog", "XlateTblEdit");
        x.Run("XLATECODE", {{"XlateCode", {{"XlateCode.CodeOut", c.codeOut}}, 0}});
        std::string message = c.message;
        if (message.find('@') != std::string::npos) message.replace(message.find('@'), 1, file);
        EXPECT_EQ(UiMessagesJoined(), message);
        EXPECT_EQ(Posted(), c.posted);
        EXPECT_EQ(Top(x.t.s), "XLATETBLEDIT");
        EXPECT_EQ(XlateTblGet(2)[65], x.table[65]);
        EXPECT_FALSE(x.UserFileExists(2));
    }
}

TEST(XlateTblEditDialog, TablesThatCannotBeListed) {
    struct Case {
        int n;
        bool loadable;
        const char* messages;
    } cases[] = {
        {0, true, "Unknown Translate Table:  0"},
        {6, true, "Unknown Translate Table:  6"},
        {3, false, "Unable to open Translate Table Definition:\n\nVynXlateTbl3.txt | Unable to Edit Translate Table:  3"},
    };
    for (const Case& c : cases) {
        XlateDialogs x;
        if (!c.loadable) VarPut(x.t.s, "ZPATH.XLATETBLS", x.t.Path("none").c_str());
        VarPutInt(x.t.s, "ZXLATETBLEDIT", c.n);
        x.Run("XLATETBLEDIT", {});
        EXPECT_EQ(UiMessagesJoined(), c.messages);
        EXPECT_TRUE(Ui().dialogs.empty()) << c.n;
        EXPECT_EQ(Top(x.t.s), "");
    }
}

// ---------------------------------------------------------------------------------------------
// Window size and position.

// A main window at 10,20 of 400 x 300 and the work area's size.
struct WindowDialogs {
    TestSession t;
    std::vector<DialogStep> steps;
    size_t at = 0;
    int W = 0, H = 0;
    WindowDialogs() {
        Ui().windowPlaced = true;
        Ui().windowX = 10;
        Ui().windowY = 20;
        Ui().windowWidth = 400;
        Ui().windowHeight = 300;
        Ui().clientWidth = 392;
        Ui().clientHeight = 257;
        WinPosWorkArea(&W, &H);
        DialogStepsInstall(&steps, &at);
    }
    void Run(const char* dialog, std::vector<DialogStep> s) {
        steps = std::move(s);
        at = 0;
        Ui().posted.clear();
        Ui().messages.clear();
        Ui().dialogs.clear();
        DialogCommand(t.s, dialog);
    }
    std::string Rect() {
        return std::to_string(Ui().windowX) + "," + std::to_string(Ui().windowY) + " " +
               std::to_string(Ui().windowWidth) + "x" + std::to_string(Ui().windowHeight);
    }
    std::string PosFile(const char* name) { return t.Path(std::string("VynPosition.") + name + ".txt"); }
    // A position file's text as it is written.
    static std::string PosText(int x, int y, int w, int h) {
        char text[160];
        snprintf(text, sizeof text, "X_POS=%d\r\nY_POS=%d\r\nX_EXTENT=%d\r\nY_EXTENT=%d\r\nMAXIMIZED=FALSE", x, y, w, h);
        return text;
    }
};

TEST(WinQuickPosDialog, EachButtonPlacesTheWindow) {
    WindowDialogs probe;
    const int W = probe.W, H = probe.H;
    struct Case {
        const char* button;
        int result, x, y;
        const char* message;
    } cases[] = {
        {"1 Top left", 0, 0, 0, ""},
        {"5 Center", 0, (W - 400) / 2, (H - 300) / 2, ""},
        {"9 Bottom right", 0, W - 400, H - 300, ""},
        {"3 Top right", 0, W - 400, 0, ""},
        {"8 Bottom", 0, (W - 400) / 2, H - 300, ""},
        {"Cancel", 3, 10, 20, ""},
        // A button of another text runs WINDOW without operands, which says so itself.
        {"Other", 0, 10, 20,
         "Error in parms:  \n\nSee HELP, item QUICK REF, item GENERAL PRIMARY COMMANDS, review command WINDOW."},
    };
    for (const Case& c : cases) {
        WindowDialogs w;
        w.Run("WINQUICKPOS", {{"WinQuickPos", {{"WinQuickPos.BtnPushed", c.button}}, c.result}});
        EXPECT_EQ(w.Rect(), std::to_string(c.x) + "," + std::to_string(c.y) + " 400x300") << c.button;
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.button;
        EXPECT_EQ(Top(w.t.s), "") << c.button;
        const bool moved = c.x != 10 || c.y != 20;
        EXPECT_EQ(FileRead(w.PosFile("Current")), moved ? w.PosText(c.x, c.y, 400, 300) : "<missing>") << c.button;
        // The size kept is the one the window's client area really has.
        if (moved) EXPECT_EQ(std::to_string(w.t.s->windowWidth) + "x" + std::to_string(w.t.s->windowHeight), "392x257");
    }
}

TEST(WinQuickSizeDialog, FieldsBecomeTheWindowCommand) {
    WindowDialogs probe;
    const int W = probe.W, H = probe.H;
    const int w66 = 66 * W / 100, h66 = 66 * H / 100;
    struct Case {
        Fields fields;
        int result;
        std::string rect;  // empty: not moved
        const char* message;
    } cases[] = {
        // Unchanged fields: 66 per cent each way, centred.
        {{}, 0, std::to_string((W - w66) / 2) + "," + std::to_string((H - h66) / 2) + " " + std::to_string(w66) + "x" +
                    std::to_string(h66), ""},
        {{{"WinQuickSize.Width", "100"}, {"WinQuickSize.Depth", "50"}, {"WinQuickSize.VPos", "Bottom"},
          {"WinQuickSize.HPos", "L"}},
         0, "0," + std::to_string(H - 50 * H / 100) + " " + std::to_string(W) + "x" + std::to_string(50 * H / 100), ""},
        {{}, 3, "", ""},
        // WINDOW checks the values itself.
        {{{"WinQuickSize.Depth", "20"}}, 0,
         std::to_string((W - w66) / 2) + "," + std::to_string((H - 300) / 2) + " " + std::to_string(w66) + "x300",
         "VSIZE range 33 to 100"},
        // A value never carries a second command along.
        {{{"WinQuickSize.Width", "66;EXIT"}}, 0, "",
         "Width not valid:  '66;EXIT'\n\nSizes are percentages, positions words such as Center."},
        {{{"WinQuickSize.VPos", ""}}, 0, "",
         "VPos not valid:  ''\n\nSizes are percentages, positions words such as Center."},
    };
    for (const Case& c : cases) {
        WindowDialogs w;
        VarPut(w.t.s, "WinQuickSize.Width", "stale");
        w.Run("WINQUICKSIZE", {{"WinQuickSize", c.fields, c.result}});
        SCOPED_TRACE(c.rect + " " + c.message);
        EXPECT_EQ(w.Rect(), c.rect.empty() ? "10,20 400x300" : c.rect);
        EXPECT_EQ(UiMessagesJoined(), c.message);
        EXPECT_EQ(Ui().closeRequests, 0);
        EXPECT_EQ(Top(w.t.s), "");
        if (c.fields.empty()) {
            for (const auto& f : Fields{{"WinQuickSize.VPos", "Center"}, {"WinQuickSize.HPos", "Center"},
                                        {"WinQuickSize.Width", "66"}, {"WinQuickSize.Depth", "66"}})
                EXPECT_EQ(VarGet(w.t.s, f.first.c_str()), f.second);
        }
        if (!c.rect.empty()) {
            int x, y, width, height;
            sscanf(c.rect.c_str(), "%d,%d %dx%d", &x, &y, &width, &height);
            EXPECT_EQ(FileRead(w.PosFile("Current")), w.PosText(x, y, width, height));
        }
    }
}

TEST(WinSavedDialog, ListRestoreAndDelete) {
    struct Case {
        const char* what;
        Fields fields;
        int result;
        std::string rect;                 // the window after
        std::vector<std::string> posted;
        std::vector<std::string> gone;    // position files deleted
        const char* message;
    } cases[] = {
        {"select", {{"WinSaved.BtnPushed", "Select"}, {"WinSaved.List.Reply.0", "1"}, {"WinSaved.List.Reply.1", "SAVED"}},
         0, "30,40 500x350", {}, {}, ""},
        {"ok", {{"WinSaved.BtnPushed", "OK"}, {"WinSaved.List.Reply.0", "1"}, {"WinSaved.List.Reply.1", "SAVED"}},
         0, "30,40 500x350", {}, {}, ""},
        // The popup's choice wins over the button; the shorter list is shown again.
        {"delete one of several",
         {{"WinSaved.BtnPushed", "Select"}, {"WinSaved.Popup.Reply", "delete"}, {"WinSaved.List.Reply.0", "1"},
          {"WinSaved.List.Reply.1", "NAME.PART"}},
         0, "10,20 400x300", {"DIALOG WINSAVED"}, {"name.part"}, ""},
        {"nothing selected", {{"WinSaved.BtnPushed", "Select"}, {"WinSaved.List.Reply.0", "0"}}, 0, "10,20 400x300",
         {"DIALOG WINSAVED"}, {}, "You must select a list entry before applying an operation."},
        {"cancel", {}, 3, "10,20 400x300", {}, {}, ""},
        // A name that would end the command line is not run.
        {"name with a semicolon",
         {{"WinSaved.BtnPushed", "Select"}, {"WinSaved.List.Reply.0", "1"}, {"WinSaved.List.Reply.1", "A;EXIT"}}, 0,
         "10,20 400x300", {"DIALOG WINSAVED"}, {}, "Saved window name not usable with WINDOW NAME:  A;EXIT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowDialogs w;
        FileWrite(w.PosFile("Current"), w.PosText(10, 20, 400, 300));
        FileWrite(w.PosFile("Saved"), w.PosText(30, 40, 500, 350));
        FileWrite(w.PosFile("name.part"), w.PosText(50, 60, 300, 200));
        FileWrite(w.PosFile("A;EXIT"), w.PosText(70, 80, 300, 200));
        FileWrite(w.t.Path("VynPositionX.txt"), "not a position");
        w.Run("WINSAVED", {{"WinSaved", c.fields, c.result}});
        EXPECT_EQ(VarGet(w.t.s, "WinSaved.List.0"), std::string("4"));
        const char* rows[] = {"A;EXIT", "CURRENT", "NAME.PART", "SAVED"};
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(VarGet(w.t.s, ("WinSaved.List." + std::to_string(i + 1)).c_str()), std::string(rows[i]));
        EXPECT_EQ(w.Rect(), c.rect);
        EXPECT_EQ(Posted(), c.posted);
        EXPECT_EQ(UiMessagesJoined(), c.message);
        EXPECT_EQ(Top(w.t.s), "");
        for (const char* name : {"Saved", "name.part", "A;EXIT"}) {
            bool gone = false;
            for (const std::string& g : c.gone) gone = gone || g == name;
            EXPECT_EQ(GetFileAttributesA(w.PosFile(name).c_str()) == INVALID_FILE_ATTRIBUTES, gone) << name;
        }
        // A restored position is the one in use now, and so the one saved as Current.
        int x, y, width, height;
        sscanf(c.rect.c_str(), "%d,%d %dx%d", &x, &y, &width, &height);
        EXPECT_EQ(FileRead(w.PosFile("Current")), w.PosText(x, y, width, height));
    }
}

TEST(WinSavedDialog, LastPositionDeletedAndNoneSaved) {
    WindowDialogs w;
    FileWrite(w.PosFile("Only"), w.PosText(30, 40, 500, 350));
    w.Run("WINSAVED", {{"WinSaved", {{"WinSaved.BtnPushed", "Delete"}, {"WinSaved.List.Reply.0", "1"},
                                     {"WinSaved.List.Reply.1", "ONLY"}}, 0}});
    EXPECT_EQ(VarGet(w.t.s, "WinSaved.List.1"), std::string("ONLY"));
    EXPECT_EQ(GetFileAttributesA(w.PosFile("Only").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Ui().posted.empty());
    EXPECT_EQ(Top(w.t.s), "");
    // Nothing left: a message and no dialog; the task that was current is active again.
    TaskNew(w.t.s, "dialog", "BELOW");
    w.Run("WINSAVED", {});
    EXPECT_EQ(UiMessagesJoined(),
              "No saved windows found.\n\nUse primary command  'WINDOWSAVE  name'  to save window position and size.");
    EXPECT_TRUE(Ui().dialogs.empty());
    EXPECT_EQ(Posted(), std::vector<std::string>{"DIALOG BELOW"});
    EXPECT_EQ(Top(w.t.s), "BELOW");
}

}  // namespace
