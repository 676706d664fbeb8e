// Pop-up menus under a panel cell: the items of each kind, the menu made of them and where it
// goes, and what choosing an item does in File Lists, dialogs, input fields, edits and the menu
// bar; the File List's row status.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/history.h"
#include "core/ui.h"
#include "edit/selection.h"
#include "filelist/flistlayout.h"
#include "tobel/dialogs/dialogdef_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/filelist/flistsel_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/shell/menu_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/shell/popup_te.h"
#include "edit_te_fixture.h"
#include "flist_fixture.h"
#include "router_recorded.h"

namespace {

std::string Items() {
    const PopupMenuTe* m = PopupMenuCurrent();
    std::string out;
    for (int i = 0; i < m->count; i++) out += std::string(i ? "|" : "") + m->items[i];
    return out;
}

// The position of the item of that text in the recorded pop-up, as its command id.
int IdOf(const char* text) {
    const PopupMenuTe* m = PopupMenuCurrent();
    for (int i = 0; i < m->count; i++)
        if (!strcmp(m->items[i], text)) return POPUP_FIRST_ID + i;
    ADD_FAILURE() << text << " is not an item of " << m->kind << ": " << Items();
    return 0;
}

std::string FieldText(const char* name) {
    PanelObj* o = DLMObjFind(Te()->panel, name);
    if (!o) return "-";
    char out[PANEL_MAX_COLS + 1];
    DLMObjTextGet(o, out);
    return out;
}

class Popups : public FListTeTest {
protected:
    UiHooks savedUi{};
    int (*savedRouter)(SessionContext*, const char*) = nullptr;
    std::string dialogs;
    TextPanel* p = nullptr;
    void SetUp() override {
        FListTeTest::SetUp();
        savedUi = g_ui;
        savedRouter = g_calls.pcmdExecute;
        g_ui.dialogRun = DialogRunShownTe;
        Ui().answers.assign(50, UI_ANSWER_YES);  // messages with an id stay pop-ups
        dialogs = t.dir + "\\dlgs";
        CreateDirectoryA(dialogs.c_str(), nullptr);
        VarPut(s, "ZPATH.DIALOGS", dialogs.c_str());
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        p = ChromePanel();
        RouterRecord();
    }
    void TearDown() override {
        g_ui = savedUi;
        g_calls.pcmdExecute = savedRouter;
        FListTeTest::TearDown();
    }
    // A dialog with a choice on its row 1 and a list of three entries (line commands Edit and
    // Delete) from its row 3, shown.
    void DialogShow() {
        FileWrite(dialogs + "\\vyndialog.pop.txt",
                  "DIALOG { TITLE=P COMMIT_MACRO='VARSET ZPICKED yes' }\n"
                  "OBJ { TYPE=INPUT_CHOICE ROW=1 COL=2 VAR=&C CHOICES='one,two,three' }\n"
                  "OBJ { TYPE=LIST ROW=3 VAR=&L POPUP=' Edit,, Delete ' }\n");
        VarPutInt(s, "POP.L.0", 3);
        VarPut(s, "POP.L.Top", "0");
        for (int i = 1; i <= 3; i++) VarPut(s, ("POP.L." + std::to_string(i)).c_str(), ("entry " + std::to_string(i)).c_str());
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        ASSERT_EQ(DialogRunTe(s, "pop"), 0) << UiMessagesJoined();
    }
    void Show(const char* kind) {
        Ui().messages.clear();
        PopupMenuShow(s, kind);
    }
    void Pick(int id) {
        Ui().messages.clear();
        PopupMenuPick(s, id);
    }
};

// The items of each kind; a kind with none says so.
TEST_F(Popups, ItemsOfEachKind) {
    int count = 0;
    strcpy(HistorySlots(s, HISTORY_PATHS, &count)[0], "C:\\one\\");
    strcpy(HistorySlots(s, HISTORY_PATHS, &count)[2], "C:\\three\\");
    strcpy(HistorySlots(s, HISTORY_TYPES, &count)[0], "*.cbl");
    VarPut(s, "ZEDIT.POPUP.1", ":I");
    VarPut(s, "ZEDIT.POPUP.2", "");  // an empty one is left out, the later ones stay
    VarPut(s, "ZEDIT.POPUP.3", "FIND x");
    // Profiles from two folders: their location rows are left out, the names sorted.
    const std::string user = t.Path("prof1"), all = t.Path("prof2");
    CreateDirectoryA(user.c_str(), nullptr);
    CreateDirectoryA(all.c_str(), nullptr);
    FileWrite(user + "\\vynfileprof.cobol.txt", "");
    FileWrite(all + "\\vynfileprof.asm.txt", "");
    VarPut(s, "ZPATH.FILEPROFILES", (user + ";" + all).c_str());
    DialogShow();
    PanelObj* choice = DLMObjFind(p, "DLG_INFIELD_1");
    ASSERT_NE(choice, nullptr);
    DLMCaretSet(p, choice->row, choice->col + choice->displayWidth - 1);
    const std::string fileList = "Edit|Browse|View|Copy...|Move...|Delete|Shred|Rename|Print|Info|Xclude|SEPARATOR|Open|Touch|UserCmd";
    struct Case {
        const char* kind;
        std::string items;
    } cases[] = {
        {"PATHHISTORY", "C:\\one\\|C:\\three\\"},
        {"TYPEHISTORY", "*.cbl"},
        {"FLISTCOMBOMODE", "Browse|Edit|View"},
        {"FLISTCOMBOSHOW", "DirOnly|FileOnly|Dir+File"},
        {"FLISTCOMBOSORT", "Name|Ext|Size|Date|Attr|Action|Path"},
        {"FLISTCOMBOSORTDIRECTION", "A|D"},
        {"FLISTCOMBOPROF", "[Auto]|ASM|COBOL"},
        {"DLGLIST", "Edit|Delete"},
        {"FILELIST", fileList},
        {"INPUTFIELD", "Cut|Copy|Paste|Delete"},
        {"edit", ":I|FIND x"},
        {"CHOICE", "one|two|three"},
        {"MENUBAR", ""},
        {"MAINMENU", ""},
    };
    for (const Case& c : cases) {
        Show(c.kind);
        std::string kind = c.kind;
        for (char& ch : kind) ch = AsciiUpper(ch);
        EXPECT_STREQ(PopupMenuCurrent()->kind, kind.c_str());
        EXPECT_EQ(Items(), c.items) << c.kind;
        EXPECT_EQ(UiMessagesJoined(), c.items.empty() ? "VYNPOPUP10: Pop-up menu  " + kind + "  has no entries." : "")
            << c.kind;
    }
    // Off the dialog there is no dialog list and no choice.
    PanelBack(s);
    Show("DLGLIST");
    EXPECT_EQ(Items(), "");
    Show("CHOICE");
    EXPECT_EQ(Items(), "");
}

// The menu made of the items (separators, ampersands shown as themselves) and where it goes: the
// drop-downs end at the cell, the other menus begin there, below the cell's row.
TEST_F(Popups, MenuOfTheItemsAndItsPlace) {
    const char* items[] = {"Cut", "SEPARATOR", "A&B"};
    PopupMenuItemsShow(s, "edit", items, 3);
    HMENU menu = PopupMenuCurrent()->menu;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    char text[64];
    GetMenuStringA(menu, 100, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Cut");
    EXPECT_TRUE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR);
    GetMenuStringA(menu, 102, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "A&&B");
    // The next pop-up replaces the menu.
    PopupMenuShow(s, "INPUTFIELD");
    EXPECT_FALSE(IsMenu(menu));
    Te()->charWidth = 8;
    Te()->charHeight = 16;
    Te()->rowGap = 4;
    struct Case {
        const char* kind;
        int row, col, x, y, right;
    } cases[] = {
        {"CHOICE", 3, 10, 74, 64, 1},      {"FLISTCOMBOPROF", 2, 77, 610, 44, 1}, {"PATHHISTORY", 2, 1, 2, 44, 1},
        {"EDIT", 3, 10, 74, 64, 0},        {"MENUBAR", 1, 2, 10, 24, 0},          {"MAINMENU", 1, 1, 2, 24, 0},
    };
    for (const Case& c : cases) {
        int x, y, right;
        PopupMenuPlace(c.kind, c.row, c.col, &x, &y, &right);
        EXPECT_EQ(x, c.x) << c.kind;
        EXPECT_EQ(y, c.y) << c.kind;
        EXPECT_EQ(right, c.right) << c.kind;
    }
}

// The File List's drop-downs: the choice goes into its field and variable, a sort runs the SORT
// command; values not in the list become the default after a message.
TEST_F(Popups, FileListDropDownsSetTheirFields) {
    Write("a.txt");
    Write("b.txt");
    Dir("sub");
    const std::string prof = t.Path("prof");
    CreateDirectoryA(prof.c_str(), nullptr);
    FileWrite(prof + "\\vynfileprof.asm.txt", "");
    VarPut(s, "ZPATH.FILEPROFILES", prof.c_str());
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    struct Case {
        const char* kind;
        const char* item;  // "?" for an id past the items
        const char* var;
        const char* value;
        const char* field;  // its text afterwards (null: not set by the pick)
        const char* message;
        const char* ran;
    } cases[] = {
        {"FLISTCOMBOMODE", "View", "ZFLIST.MODE", "View", "FLISTMODE", "", ""},
        {"FLISTCOMBOMODE", "?", "ZFLIST.MODE", "Edit", "FLISTMODE", "Invalid MODE value, set to default  'Edit'.", ""},
        {"FLISTCOMBOPROF", "ASM", "ZFLIST.PROF", "ASM", "FLISTPROF", "", ""},
        {"FLISTCOMBOSORT", "Size", "ZFLIST.LASTSORT.FIELD", "Size", nullptr, "", "SORT Size A"},
        {"FLISTCOMBOSORT", "Path", "ZFLIST.LASTSORT.FIELD", "Size", nullptr,
         "Can not sort  'Path'  when File List has only one path, ignored.", ""},
        {"FLISTCOMBOSORT", "?", "ZFLIST.LASTSORT.FIELD", "Name", nullptr, "Invalid SORT value, set to default  'Name'.",
         "SORT Name A"},
        {"FLISTCOMBOSORTDIRECTION", "D", "ZFLIST.LASTSORT.DIRECTION", "D", nullptr, "", "SORT Name D"},
        {"FLISTCOMBOSORTDIRECTION", "?", "ZFLIST.LASTSORT.DIRECTION", "A", nullptr,
         "Invalid SORT direction value, set to default  'A'.", "SORT Name A"},
    };
    for (const Case& c : cases) {
        RouterRecord(false);
        Show(c.kind);
        Pick(strcmp(c.item, "?") ? IdOf(c.item) : 150);
        EXPECT_STREQ(VarGet(s, c.var), c.value) << c.kind << " " << c.item;
        if (c.field) {
            EXPECT_EQ(FieldText(c.field), c.value) << c.kind << " " << c.item;
        }
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.kind << " " << c.item;
        EXPECT_EQ(RoutedLines(), *c.ran ? std::vector<std::string>{c.ran} : std::vector<std::string>{})
            << c.kind << " " << c.item;
    }
    EXPECT_EQ(ft->modeChar, 'E');
    // A new Show choice makes the list again.
    RouterRecord();
    Show("FLISTCOMBOSHOW");
    Pick(IdOf("DirOnly"));
    EXPECT_STREQ(VarGet(s, "ZFLIST.SHOW"), "DirOnly");
    ASSERT_NE(FListTeCurrent(), nullptr);
    EXPECT_EQ(Rows(FListTeCurrent()), (std::vector<std::string>{"<top>", "/sub", "<bottom>"}));
    EXPECT_EQ(Te()->panelStack.count, 1u);
    // Off the File List a pick sets nothing.
    PanelStackPush(s, "menu", "M");
    Show("FLISTCOMBOMODE");
    Pick(IdOf("Browse"));
    EXPECT_STREQ(VarGet(s, "ZFLIST.MODE"), "Edit");
}

// A File List entry's pop-up: the item is the line command of the entry under the caret, or of
// every selected entry when the caret is on one of them; the recycle folder's list can restore.
// The row status names the entry's place among those shown.
TEST_F(Popups, FileListEntryPickAndRowStatus) {
    for (const char* f : {"a.txt", "b.txt", "c.txt", "d.txt"}) Write(f);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    auto rowOf = [&](const char* name) {
        for (int i = 0; i < ft->listRowCount; i++)
            if (ft->rowKind[i] == FROW_ENTRY && !strcmp(ft->rowEntry[i]->name, name)) return ft->firstListRow + i;
        ADD_FAILURE() << name;
        return 0;
    };
    char text[400];
    FListStatusText(s, ft->fl, text, sizeof text);
    std::string status = text;
    status.erase(status.find_last_not_of(' ') + 1);
    DLMCaretSet(p, rowOf("c.txt"), 10);
    FListRowStatusShow(s);
    EXPECT_EQ(FieldText("MSGROW"), "Row 2  " + status);
    PcmdFieldFocus(p);
    EXPECT_EQ(FieldText("MSGROW"), status.substr(status.find_first_not_of(' ')));  // read without its outer blanks

    DLMCaretSet(p, rowOf("b.txt"), 10);
    Show("FILELIST");
    Pick(IdOf("Xclude"));
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "a.txt", "c.txt", "d.txt", "<bottom>"}));
    // On one of the selected entries: all of them; on another: that one alone.
    FListEntrySelect(s, ft->rowEntry[rowOf("a.txt") - ft->firstListRow]);
    FListEntrySelect(s, ft->rowEntry[rowOf("d.txt") - ft->firstListRow]);
    DLMCaretSet(p, rowOf("d.txt"), 10);
    Show("FILELIST");
    Pick(IdOf("Xclude"));
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "c.txt", "<bottom>"}));
    EXPECT_EQ(UiMessagesJoined(), "");

    Dir(".VynDeletedFiles");
    Write(".VynDeletedFiles\\gone.txt");
    ASSERT_NE(Open(".VynDeletedFiles"), nullptr);
    Show("FILELIST");
    EXPECT_EQ(Items().substr(Items().size() - 18), "|SEPARATOR|Restore");
}

// Dialog pop-ups: a choice takes the item chosen; a list entry gets the item's first letter as its
// line command and the dialog is entered; an input field's Delete blanks it.
TEST_F(Popups, DialogChoiceListAndFieldPicks) {
    DialogShow();
    PcmdFieldSet(p, "typed");
    PcmdFieldFocus(p);
    Show("INPUTFIELD");
    Pick(IdOf("Delete"));
    EXPECT_EQ(FieldText("PCMDINFIELD"), "");

    PanelObj* choice = DLMObjFind(p, "DLG_INFIELD_1");
    ASSERT_NE(choice, nullptr);
    DLMCaretSet(p, choice->row, choice->col + choice->displayWidth - 2);
    Show("CHOICE");
    Pick(IdOf("two"));
    EXPECT_EQ(FieldText("DLG_INFIELD_1"), "two");

    const int row = DialogPanelRow(s, DialogListObj(s)->row) + 1;  // the second entry
    DLMCaretSet(p, row, 10);
    Show("DLGLIST");
    Pick(IdOf("Delete"));
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.2"), "D");
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "yes") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "POP.C"), "two");  // committed with the choice made
}

// A menu-bar pop-up: its lines lead back to their items; a line whose variable was emptied says so.
TEST_F(Popups, MenuBarLinesRunTheirItems) {
    FileWrite(t.dir + "\\vynoptions.menubar.txt",
              "MENU NAME=Bar MENUITEM LEGEND=File SUBMENU=F\nMENU NAME=F MENUITEM LEGEND=Save PCMD=\"VARSET ZPICKED saved\"\n");
    MenuBarOptRead(s);
    MenuPopupShow(s, Te()->menuBarSet.menus->next, 1, 2);
    EXPECT_STREQ(PopupMenuCurrent()->kind, "MENUBAR");
    EXPECT_EQ(Items(), "1   Save");
    EXPECT_STREQ(VarGet(s, "ZPOPUP.COL"), "2");
    Pick(POPUP_FIRST_ID);
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "saved");
    EXPECT_EQ(PopupMenuMnemonic('1'), 0);  // a line's mnemonic typed picks it
    EXPECT_EQ(PopupMenuMnemonic('2'), -1);
    VarPut(s, "ZMB.1SAVE", "");
    Pick(POPUP_FIRST_ID);
    EXPECT_EQ(UiMessagesJoined(), "VYNPOPUP05: No primary command registered for menu item:  1   Save");
    // The window procedure hands a pop-up item's id on; a late id past the items does nothing here.
    VarPut(s, "ZPICKED", "");
    VarPutInt(s, "ZMB.1SAVE", 2);
    HWND w = TeTestWindow(s);
    ASSERT_NE(w, nullptr);
    SendMessageA(w, WM_COMMAND, POPUP_FIRST_ID, 0);
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "saved");
    EXPECT_EQ(SendMessageA(w, WM_MENUCHAR, '1', reinterpret_cast<LPARAM>(PopupMenuCurrent()->menu)),
              MAKELRESULT(0, MNC_EXECUTE));
    Ui().messages.clear();
    VarPut(s, "ZPICKED", "");
    SendMessageA(w, WM_COMMAND, POPUP_FIRST_ID + 5, 0);
    EXPECT_EQ(UiMessagesJoined().rfind("VYNPOPUP05: No primary command registered for menu item:", 0), 0u);
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "");
    DestroyWindow(w);
    s->mainWindow = nullptr;
}

// An edit's pop-up: a line command acts on the cursor line after the selection goes; a command is
// entered as typed.
class EditPopups : public TobelEditTest {};

TEST_F(EditPopups, ItemsAreEnteredOnTheCursorLine) {
    Open({"alpha", "beta", "gamma", "delta"});
    ASSERT_NE(e, nullptr);
    VarPut(s, "ZEDIT.POPUP.1", ":D");
    VarPut(s, "ZEDIT.POPUP.2", "FIND delta");
    SelectionStore(e, SEL_STREAM, Data(1), 1, Data(1), 3);
    Cursor(3, 10);  // on line 2
    PopupMenuShow(s, "EDIT");
    PopupMenuPick(s, IdOf(":D"));
    EXPECT_FALSE(SelectionExists(e));
    EXPECT_EQ(Text(Data(2)), "gamma") << Messages();
    PopupMenuPick(s, IdOf("FIND delta"));
    EXPECT_EQ(e->cursorRow, 4) << Messages();  // on line 3 now
    char field[PANEL_MAX_COLS + 1];
    PcmdFieldTextGet(panel, field);
    EXPECT_STREQ(field, "");
}

}  // namespace
