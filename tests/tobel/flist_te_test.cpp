// File Lists on the text panel: masks, layout, the panel, line commands, COPY and MOVE and list
// upkeep, on real temporary trees.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/ui.h"
#include "core/tasks.h"
#include "dialogs/copydlg.h"
#include "filelist/dirlist.h"
#include "filelist/dirsort.h"
#include "filelist/fileserv.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "tobel/core/chrome_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/filelist/fileserv_te.h"
#include "tobel/filelist/flistcmds_te.h"
#include "tobel/filelist/flistcopy_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/filelist/flistsel_te.h"
#include "filelist/flistpaths.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/shell/ui_te.h"
#include "tobel/shell/wndproc_te.h"
#include "flist_fixture.h"
#include "router_recorded.h"
#include "tobel/shell/router_te.h"

namespace {

TEST(FListLayout, WidthsForPanelsAndFields) {
    struct Split {
        int cols, a, b;
    } splits[] = {{80, 38, 37}, {40, 20, 19}, {43, 20, 19}, {44, 20, 19}, {83, 39, 39}, {120, 76, 39}, {60, 28, 27}};
    for (const Split& c : splits) {
        int a = 0, b = 0;
        FListNameRowSplit(c.cols, &a, &b);
        EXPECT_EQ(a, c.a) << c.cols;
        EXPECT_EQ(b, c.b) << c.cols;
    }
    struct Cols {
        int size, date, attr, action, usa, width;
    } cols[] = {{0, 0, 0, 0, 0, 8}, {1, 0, 0, 0, 0, 16}, {0, 0, 0, 1, 0, 24}, {1, 1, 0, 0, 0, 40},
                {1, 1, 1, 1, 1, 56}, {1, 1, 1, 1, 0, 56}, {0, 1, 0, 0, 1, 32}};
    for (const Cols& c : cols)
        EXPECT_EQ(FListColumnsWidthTe(c.size, c.date, c.attr, c.action, c.usa), c.width) << c.size << c.date << c.attr << c.action;
    struct Marker {
        const char* label;
        int width;
        const char* text;
    } markers[] = {{"Top", 30, "******** Top of List *********"},
                   {"Bottom", 20, "** Bottom of List **"},
                   {"Bottom", 17, " Bottom of List "},
                   {"Top", 14, " Top of List "}};
    for (const Marker& m : markers) EXPECT_EQ(FListMarkerText(m.label, m.width), m.text) << m.width;
}


TEST_F(FListTeTest, PanelShowsHeaderMarkersAndRows) {
    Dir("sub");
    Write("b.txt", "12345");
    Write("a.dat");
    TextPanel* p = ChromePanel(30, 110);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr) << Said();
    EXPECT_STREQ(PanelTopKind(), "filelist");
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "/sub", "a.dat", "b.txt", "<bottom>"}));
    EXPECT_EQ(ft->lastLine, 4);
    // Line-command fields beside entries only.
    EXPECT_EQ(DLMObjFind(p, "FLISTLCMD.0"), nullptr);
    EXPECT_NE(DLMObjFind(p, "FLISTLCMD.1"), nullptr);
    EXPECT_EQ(DLMObjFind(p, "FLISTLCMD.4"), nullptr);
    const std::string row = Row(p, ft->firstListRow + 3);
    EXPECT_NE(row.find("b.txt"), std::string::npos) << row;
    EXPECT_NE(row.find("            5"), std::string::npos) << row;
    PanelObj* path = DLMObjFind(p, "FLISTPXBPATH");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->displayWidth, 110 - 19);
    EXPECT_NE(DLMObjFind(p, "FLISTPXBOPTIONS"), nullptr);
    EXPECT_NE(Ui().title.find(root), std::string::npos) << Ui().title;
}

TEST_F(FListTeTest, NarrowPanelLeavesOutWhatDoesNotFitAndEmptyListHasNoMarkers) {
    TextPanel* p = ChromePanel(24, 80);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr) << Said();
    struct Obj {
        const char* name;
        int col, width;
    } objs[] = {{"FLISTPXBPATH", 11, 61}, {"FLISTPXBEXT", 7, 31}, {"FLISTDIRMASKLBL", 43, 7}, {"FLISTDIRMASK", 51, 29},
                {"FLISTPROFBTN", 77, 2}};
    for (const Obj& o : objs) {
        PanelObj* x = DLMObjFind(p, o.name);
        ASSERT_NE(x, nullptr) << o.name;
        EXPECT_EQ(x->col, o.col) << o.name;
        EXPECT_EQ(x->displayWidth, o.width) << o.name;
    }
    EXPECT_EQ(DLMObjFind(p, "FLISTRECURS"), nullptr);
    EXPECT_EQ(DLMObjFind(p, "FLISTPXBOPTIONS"), nullptr);
    EXPECT_TRUE(Rows(ft).empty());
    EXPECT_EQ(DLMObjFind(p, "FLISTENTRY"), nullptr);
}

TEST_F(FListTeTest, ColumnsTextByFieldsAndDateFormats) {
    Write("f.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    DirEntry* e = reinterpret_cast<DirEntry*>(ft->fl->dirList->files.head);
    e->year = 2024, e->month = 3, e->day = 5, e->hour = 14, e->minute = 7, e->second = 9;
    e->archive = 1, e->readOnly = 1;
    ft->fl->showDate = 1;
    ft->fl->showAttr = 1;
    struct Case {
        const char* format;
        const char* date;
    } cases[] = {{"JIS", "2024-03-05  14:07:09"}, {"ISO", "2024-03-05  14.07.09"}, {"EUR", " 5.03.2024  14.07.09"},
                 {"USA", " 3/05/2024   2:07:09pm"}, {"XYZ", "xx-xx-xxxx  xx:xx:xx"}};
    for (const Case& c : cases) {
        StrCopyField(ft->dateFormat, c.format);
        const std::string text = FListEntryColumnsText(ft, e);
        EXPECT_NE(text.find(c.date), std::string::npos) << c.format << ": " << text;
        EXPECT_EQ(text.substr(text.size() - 4), "A.R.") << text;
    }
    e->sizeOverflow = 1;
    EXPECT_NE(FListEntryColumnsText(ft, e).find("     OVERFLOW"), std::string::npos);
    // Turning fields on widens the columns: the rows follow without running over.
    ft->fl->showAction = 1;
    e->action = DIRACT_COPY;
    FListLayoutComputeTe(s, ft);
    EXPECT_EQ(ft->columnsWidth, 56);
    const std::string line = FListRowTextTe(ft, 1, 200);
    EXPECT_EQ(line.size(), 200u);
    EXPECT_NE(line.find("Copied"), std::string::npos) << line;
}

// The action column in both editions' words: the shared row word, and this edition's eight
// columns (dots when the action has no word), its counted words by the number of hits.
TEST_F(FListTeTest, ActionWordsInBothEditionsWords) {
    Write("f.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    DirEntry* e = reinterpret_cast<DirEntry*>(ft->fl->dirList->files.head);
    ft->fl->showAction = 1;
    struct Case {
        int action, hits;
        const char* shared;
        const char* tobel;
    } cases[] = {
        {DIRACT_NONE, 0, ".........", "........"}, {DIRACT_COPY, 0, "Copy", "Copied  "},
        {DIRACT_CHANGE, 0, "0Change", "........"}, {DIRACT_CHANGE, 3, "3Change", "3Chg    "},
        {DIRACT_FIND, 1, "1Find", "FindHit "},     {DIRACT_FIND, 12, "12Find", "12Fnd   "},
        {DIRACT_DELETE, 0, "Delete", "........"},  {DIRACT_SEARCH, 4, "4Search", "SrchHit "},
        {DIRACT_USERLCMD, 0, "UserLcmd", "UserLcmd"}, {99, 0, ".........", "........"},
    };
    for (const Case& c : cases) {
        e->action = c.action, e->hits = c.hits;
        char word[32];
        DirActionRowWord(c.action, c.hits, word, sizeof word);
        EXPECT_STREQ(word, c.shared) << c.action << "/" << c.hits;
        const std::string text = FListEntryColumnsText(ft, e);
        EXPECT_EQ(text.substr(text.size() - 8), c.tobel) << c.action << "/" << c.hits;
    }
}

// Both editions' row text for one entry, case by case: the shared row (prefix, name, columns)
// and this edition's columns text, as each edition shows them.
TEST_F(FListTeTest, EntryRowTextsOfBothEditions) {
    Write("f.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    FList* fl = ft->fl;
    ASSERT_EQ(FListCurrent(s), fl);
    DirEntry* e = reinterpret_cast<DirEntry*>(fl->dirList->files.head);
    e->year = 2024, e->month = 3, e->day = 5, e->hour = 14, e->minute = 7, e->second = 9;
    e->archive = 1, e->system = 1;
    fl->nameWidth = 8;
    struct Case {
        int dir, overflow;
        uint32_t size;
        int showSize, showDate, showAttr, showAction, action, hits, hOffset;
        const char* dateForm;  // this edition's date form, and the shared one's ZTIME.SUFFIX
        const char* shared;
        const char* tobel;
    } cases[] = {
        {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, "ISO", " __ f.txt                  0  ", "              0"},
        {0, 0, 123456789u, 1, 0, 0, 0, 0, 0, 0, "ISO", " __ f.txt        123,456,789  ", "    123,456,789"},
        {0, 0, 1234567890u, 1, 0, 0, 0, 0, 0, 0, "ISO", " __ f.txt      1,234,567,890  ", "  1,234,567,890"},
        {0, 0, 4294967295u, 1, 0, 0, 0, 0, 0, 0, "ISO", " __ f.txt              2Gig+  ", "          2Gig+"},
        {0, 1, 5, 1, 0, 0, 0, 0, 0, 0, "ISO", " __ f.txt           OVERFLOW  ", "       OVERFLOW"},
        {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, "ISO", " __ f.txt          Directory  ", "      Directory"},
        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, "ISO", " __ f.txt      Dir   A..S  ", "  Dir   A..S"},
        {0, 0, 7, 0, 1, 0, 0, 0, 0, 0, "USA", " __ f.txt      File    020709pm  ", "  File   3/05/2024   2:07:09pm"},
        {0, 0, 7, 1, 1, 1, 0, 0, 0, 0, "EUR",
         " __ f.txt                  7    140709  A..S  ", "              7   5.03.2024  14.07.09  A..S"},
        {0, 0, 7, 1, 1, 0, 0, 0, 0, 0, "JIS",
         " __ f.txt                  7    140709  ", "              7  2024-03-05  14:07:09"},
        {0, 0, 7, 1, 0, 1, 1, DIRACT_COPY, 0, 0, "ISO",
         " __ f.txt                  7  A..S  Copy       ", "              7  A..S  Copied  "},
        {0, 0, 7, 1, 0, 0, 1, DIRACT_FIND, 12, 0, "ISO",
         " __ f.txt                  7  12Find     ", "              7  12Fnd   "},
        {0, 0, 7, 0, 0, 0, 1, DIRACT_NONE, 0, 0, "ISO", " __ f.txt      File  .........  ", "  File  ........"},
        {0, 0, 7, 1, 1, 1, 1, DIRACT_USERLCMD, 0, 9, "ISO",
         " __ f.txt         7    140709  A..S  UserLcmd   ", "              7  2024-03-05  14.07.09  A..S  UserLcmd"},
        {0, 0, 7, 1, 0, 1, 0, 0, 0, 200, "ISO", " __ f.txt      ", "              7  A..S"},
    };
    for (const Case& c : cases) {
        e->isDir = c.dir, e->sizeOverflow = c.overflow, e->size = c.size;
        fl->showSize = c.showSize, fl->showDate = c.showDate, fl->showAttr = c.showAttr;
        fl->showAction = c.showAction, fl->hOffset = c.hOffset;
        e->action = c.action, e->hits = c.hits;
        StrCopyField(ft->dateFormat, c.dateForm);
        VarPut(s, "ZTIME.SUFFIX", strcmp(c.dateForm, "USA") ? "24" : "12am/pm");
        char row[FLIST_ROW_MAX + 1];
        FListRowText(s, e, row);
        EXPECT_STREQ(row, c.shared) << c.size << "/" << c.dateForm;
        EXPECT_EQ(FListEntryColumnsText(ft, e), c.tobel) << c.size << "/" << c.dateForm;
    }
    fl->hOffset = 0;
}

// A name wider than the name column is shown cut with "..."; once the column is wide enough the
// whole name is shown again.
TEST_F(FListTeTest, ALongNameIsCutToTheNameColumnAndWholeOnceItFits) {
    Write("abcdefghijklmnopqrstuvwxyz.txt");
    VarPut(s, "ZFLIST.OPTION.MAXNAMELEN", "16");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    ASSERT_EQ(ft->rowKind[1], FROW_ENTRY);
    EXPECT_EQ(FListRowTextTe(ft, 1, 60).substr(0, 17), "abcdefghijklm... ");
    ft->nameLimit = 40;
    FListLayoutComputeTe(s, ft);
    FListPanelBuild(s, ft);
    EXPECT_EQ(FListRowTextTe(ft, 1, 60).substr(0, 31), "abcdefghijklmnopqrstuvwxyz.txt ");
}

// A header row that cannot be added fails the panel's build: the first failure is the one
// reported and stays the result, and nothing is added after it.
TEST_F(FListTeTest, AHeaderRowThatCannotBeAddedFailsTheBuildWithItsOwnMessage) {
    Write("a.txt");
    TextPanel* p = ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    for (const char* menus : {"MenuBar", "PullDown"}) {
        VarPut(s, "ZMENUSTYLE", menus);
        VarPut(s, "ZSCROLLBAR.V", "TRUE");
        p->firstEditRow = PANEL_MAX_ROWS;  // the name row lies past the last row
        Ui().messages.clear();
        Ui().answers.assign(10, UI_ANSWER_YES);  // messages with an id stay pop-ups
        EXPECT_NE(FListPanelBuild(s, ft), 0) << menus;
        ASSERT_EQ(Ui().messages.size(), 1u) << menus << ": " << LastMessage();
        EXPECT_EQ(LastMessage().find("ID:  DLM20\n\nDLMAddObj: STATIC object at row 201, col 2, row must be between 1 "
                                     "and 200."),
                  0u)
            << LastMessage();
        EXPECT_GT(p->rows[PANEL_MAX_ROWS].count, 0) << menus << ": the path row is there";
        EXPECT_EQ(p->scrollBar, nullptr) << menus;
    }
}

TEST_F(FListTeTest, CountsStopAtTheByteLimit) {
    for (const char* n : {"a", "b", "c", "d"}) Write(n);
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    const uint32_t sizes[] = {1000000000u, 1000000000u, 1000000000u, 5u};
    int i = 0;
    for (DListNode* n = ft->fl->dirList->files.head; n; n = n->next) reinterpret_cast<DirEntry*>(n)->size = sizes[i++];
    FListCountsTe(ft);
    EXPECT_EQ(ft->fl->shownBytes, 2000000005u);
    EXPECT_EQ(ft->fl->bytesOverflow, 1);
    EXPECT_EQ(ft->lastLine, 5);
}

TEST_F(FListTeTest, SortOneFieldTogglesAndRefusesBadOperands) {
    Write("b.txt", "1");
    Write("a.txt", "333");
    Write("c.txt", "22");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    DirList* l = ft->fl->dirList;
    auto order = [&] {
        std::string o;
        for (DListNode* n = l->files.head; n; n = n->next) o += reinterpret_cast<DirEntry*>(n)->name[0];
        return o;
    };
    EXPECT_EQ(order(), "abc");
    struct Case {
        const char* operand;
        int rc;
        const char* order;
        const char* said;
    } cases[] = {
        {"", 0, "cba", ""},       {"", 0, "abc", ""},           {"size d", 0, "acb", ""},
        {"NAME SIZE", -1, "acb", "DIRLIST25"}, {"XYZ", -1, "acb", "invalid SORT parameter 'XYZ'"},
        {"size", 0, "bca", ""},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        EXPECT_EQ(DirListSortTe(s, l, c.operand), c.rc) << c.operand;
        EXPECT_EQ(order(), c.order) << c.operand;
        if (c.said[0]) {
            EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
        }
    }
    EXPECT_STREQ(VarGet(s, "ZFLIST.LASTSORT.FIELD"), "Size");
    EXPECT_STREQ(VarGet(s, "ZFLIST.LASTSORT.DIRECTION"), "A");
}

// One sort in both editions' forms: the same operand sorts alike and is refused or recorded in
// each edition's words and variables.
TEST_F(FListTeTest, OneSortInBothEditionsForms) {
    for (const char* n : {"b.txt", "a.txt", "c.txt"}) Write(n);
    DirList* l = DirListBuild(s, nullptr, root.c_str(), "*.*", "*", 0, 1, 0);
    auto order = [&] {
        std::string o;
        for (DListNode* n = l->files.head; n; n = n->next) o += reinterpret_cast<DirEntry*>(n)->name[0];
        return o;
    };
    struct Case {
        const char* edition;
        const DirSortForm* form;
        const char* operand;
        int rc;
        const char* order;
        const char* said;      // "" when nothing is said
        const char* var;       // the last field's variable and what it holds after the case
        const char* value;
    } cases[] = {
        {"Kalver", &kDirSortShared, "NAME D", 0, "cba", "", "ZFLIST.SORT", "NAME"},
        {"Kalver", &kDirSortShared, "", 0, "abc", "", "ZFLIST.SORTAD", "ASCEND"},
        {"Kalver", &kDirSortShared, "NAME DESCENDING", -1, "abc", "File List, SORT, invalid parameter 'DESCENDING'", "", ""},
        {"Kalver", &kDirSortShared, "NAME SIZE", -1, "abc", "File List, SORT, only allowed to sort one field.", "", ""},
        {"Tobel", &kDirSortTobel, "NAME DESCENDING", 0, "cba", "", "ZFLIST.LASTSORT.FIELD", "Name"},
        {"Tobel", &kDirSortTobel, "NAME", 0, "abc", "", "ZFLIST.LASTSORT.DIRECTION", "A"},
        {"Tobel", &kDirSortTobel, "", 0, "cba", "", "ZFLIST.LASTSORT.DIRECTION", "D"},
        {"Tobel", &kDirSortTobel, "NAME ASCEND", -1, "cba", "File List, invalid SORT parameter 'ASCEND'", "", ""},
        {"Tobel", &kDirSortTobel, "NAME SIZE", -1, "cba", "DIRLIST25", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.operand);
        Ui().messages.clear();
        EXPECT_EQ(DirListSortIn(s, l, c.operand, *c.form), c.rc);
        EXPECT_EQ(order(), c.order);
        if (c.said[0]) EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
        else EXPECT_EQ(Said(), "");
        if (c.var[0]) EXPECT_STREQ(VarGet(s, c.var), c.value);
    }
    DirListFree(l);
}

// Where a directory copy goes, in both editions' forms: merged into a target of the same name or
// into the sub-directory of its name when the user says yes, stopped when no, or into a
// sub-directory made now and told in each edition's words.
TEST_F(FListTeTest, DirectoryCopyPlaceInBothEditionsForms) {
    static const CopyDirForm kalver = {{"FILESERV90", "Created directory:\n%s"}, 0, nullptr};
    static const CopyDirForm tobel = {{"FILESERV90", "Created directory:\n\n%s"}, 1, MsgShowTe};
    Dir("src");
    Dir("same");
    Dir("same\\src");
    Dir("merge");
    Dir("merge\\src");
    Dir("fresh");
    struct Case {
        const char* target;
        int answer;            // the user's answer to a merge question (0: none asked)
        int step;
        const char* into;      // relative to the tree
        const char* said;
    } cases[] = {
        {"same\\src", UI_ANSWER_YES, COPYDIR_GO, "same\\src", "'From' directory matches 'To' directory."},
        {"merge", UI_ANSWER_NO, COPYDIR_STOPPED, "", "Sub-dir of 'To' directory matches 'From' directory."},
        {"merge", UI_ANSWER_YES, COPYDIR_GO, "merge\\src", "Sub-dir of 'To' directory matches"},
        {"fresh", 0, COPYDIR_GO, "fresh\\src", "Created directory:"},
    };
    const std::string from = root + "\\src";
    // What the user was told: in a box, or in the pop-up of a message with an id.
    Ui().onDialog = [](SessionContext* s, const char* dialog) {
        if (dialog && strcmp(dialog, "PopupMsg") == 0) {
            std::string text = std::string(VarGet(s, "PopupMsg.MsgID")) + ": ";
            for (int i = 1; i <= MSG_POPUP_LINES; ++i)
                text += std::string(i > 1 ? "\n" : "") + VarGet(s, ("PopupMsg.Msg" + std::to_string(i)).c_str());
            Ui().messages.push_back(text.substr(0, text.find_last_not_of('\n') + 1));
        }
        return 3;
    };
    auto told = [&] { return Said(); };
    for (const CopyDirForm* form : {&kalver, &tobel}) {
        RemoveDirectoryA((root + "\\fresh\\src").c_str());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form == &kalver ? "Kalver " : "Tobel ") + c.target);
            Ui().messages.clear();
            Ui().answers.clear();
            if (c.answer) Ui().answers.push_back(c.answer);
            char into[VYN_PATH_MAX] = "";
            EXPECT_EQ(CopyDirInto(s, from.c_str(), (root + "\\" + c.target).c_str(), into, "C", *form), c.step);
            if (c.step == COPYDIR_GO) EXPECT_STREQ(into, (root + "\\" + c.into).c_str());
            EXPECT_NE(told().find(c.said), std::string::npos) << told();
        }
        EXPECT_TRUE(Exists("fresh\\src"));
        const std::string made = std::string(form == &kalver ? "Created directory:\n" : "Created directory:\n\n") + root;
        EXPECT_NE(told().find(made), std::string::npos) << told();
    }
}

// With extension-separate names, files of one base name stay in extension order whichever way the
// names are sorted; without it a descending sort turns them round too.
TEST_F(FListTeTest, ExtensionSeparateNameSortKeepsExtensionOrder) {
    for (const char* n : {"prog.h", "zed.txt", "prog.c", "abc.txt", "prog.o", "Prog.a"}) Write(n);
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    auto order = [&] {
        std::string o;
        for (DListNode* n = ft->fl->dirList->files.head; n; n = n->next)
            o += std::string(o.empty() ? "" : " ") + reinterpret_cast<DirEntry*>(n)->name;
        return o;
    };
    struct Case {
        const char* separate;
        const char* operand;
        const char* order;
    } cases[] = {
        {"TRUE", "NAME D", "zed.txt Prog.a prog.c prog.h prog.o abc.txt"},
        {"TRUE", "NAME A", "abc.txt Prog.a prog.c prog.h prog.o zed.txt"},
        {"FALSE", "NAME D", "zed.txt prog.o prog.h prog.c Prog.a abc.txt"},
    };
    for (const Case& c : cases) {
        VarPut(s, "ZFLIST.OPTION.EXTSEPARATE", c.separate);
        ASSERT_EQ(DirListSortTe(s, ft->fl->dirList, c.operand), 0);
        EXPECT_EQ(order(), c.order) << c.separate << " " << c.operand;
    }
}

// A user line command shows UserLcmd in the action column; a user command (U) shows UserCmd.
TEST_F(FListTeTest, UserLineCommandShowsItsOwnActionWord) {
    VarPut(s, "ZFLIST.OPTION.FIELD.ACTION", "TRUE");
    VarPut(s, "ZFLIST.OPTION.LCMD.A7", "TOP");
    Write("a.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "a.txt", "A7");
    Ui().messages.clear();
    FListPanelInput(s);
    EXPECT_EQ(Said(), "");
    DirEntry* a = FListEntryOfPath(s, ft->fl, (root + "\\a.txt").c_str());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->action, DIRACT_USERLCMD);
    std::string line;
    for (int i = 0; i < ft->listRowCount; ++i)
        if (ft->rowKind[i] == FROW_ENTRY && ft->rowEntry[i] == a) line = FListRowTextTe(ft, i, 100);
    EXPECT_NE(line.find("UserLcmd"), std::string::npos) << line;
    a->action = DIRACT_USERCMD;
    FListLayoutComputeTe(s, ft);
    FListPanelBuild(s, ft);
    for (int i = 0; i < ft->listRowCount; ++i)
        if (ft->rowKind[i] == FROW_ENTRY && ft->rowEntry[i] == a) line = FListRowTextTe(ft, i, 100);
    EXPECT_NE(line.find("UserCmd "), std::string::npos) << line;
}

// A command typed with a leading '&' runs without it and stays in the command field for the next
// Enter; any other command leaves the field empty.
TEST_F(FListTeTest, ACommandTypedWithAnAmpersandStaysInTheField) {
    const struct {
        const char* typed;
        const char* ran;    // the line run
        const char* field;  // the command field afterwards
    } cases[] = {
        {"VARSET ZPICKED one", "VARSET ZPICKED one", ""},
        {"&VARSET ZPICKED two", "VARSET ZPICKED two", "&VARSET ZPICKED two"},
        {"&&VARSET ZPICKED three", "&VARSET ZPICKED three", "&&VARSET ZPICKED three"},  // one '&' dropped
    };
    Write("a.txt");
    ChromePanel();
    ASSERT_NE(Open(), nullptr);
    for (const auto& c : cases) {
        RouterRecord(false);
        PcmdFieldSet(Te()->panel, c.typed);
        FListPanelInput(s);
        ASSERT_FALSE(RoutedLines().empty()) << c.typed;
        EXPECT_EQ(RoutedLines().back(), c.ran) << c.typed;
        char field[PANEL_MAX_COLS + 1];
        PcmdFieldTextGet(Te()->panel, field);
        EXPECT_STREQ(field, c.field) << c.typed;
    }
    // Run, not only recorded: the command's effect is there and the field still holds it.
    RouterRecord();
    PcmdFieldSet(Te()->panel, "&VARSET ZPICKED again");
    FListPanelInput(s);
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "again");
    char field[PANEL_MAX_COLS + 1];
    PcmdFieldTextGet(Te()->panel, field);
    EXPECT_STREQ(field, "&VARSET ZPICKED again");
}

// Refused line commands: a message, nothing run, the files left on disk.
TEST_F(FListTeTest, LineCommandRefusals) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        const char* said;
    } cases[] = {
        {{{"a.txt", "C"}, {"b.txt", "C"}, {"c.txt", "D"}}, "FLIST15"},
        {{{"a.txt", "DD"}}, "FLIST55"},
        {{{"a.txt", "DD"}, {"c.txt", "XX"}}, "FLIST50"},
        {{{"b.txt", "Q"}}, "Line command unknown:  Q"},
        {{{"sub", "P"}}, "FLIST65"},
        {{{"a.txt", "A7"}}, "user line command  A7  not defined"},
        {{{"sub", "C"}, {"a.txt", "C"}}, "FLIST40"},
        {{{"sub", "BB"}}, "not allowed on directory entry"},
    };
    Dir("sub");
    for (const char* n : {"a.txt", "b.txt", "c.txt"}) Write(n);
    ChromePanel();
    for (const Case& c : cases) {
        Ui().messages.clear();
        FListTe* ft = Open();
        ASSERT_NE(ft, nullptr);
        for (auto& tc : c.typed) Type(ft, tc.first, tc.second);
        FListPanelInput(s);
        EXPECT_NE(Said().find(c.said), std::string::npos) << c.said << " / " << Said();
        for (const char* n : {"a.txt", "b.txt", "c.txt", "sub"}) EXPECT_TRUE(Exists(n)) << c.said << " " << n;
        FListDestroyTe(s, FListTeCurrent());
        PanelStackClear();
    }
}

TEST_F(FListTeTest, DeleteAndExcludeChangeTheTreeAndTheList) {
    for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) Write(n);
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "a.txt", "d");
    Type(ft, "b.txt", "DD");
    Type(ft, "c.txt", "dd");
    Ui().answers = {UI_ANSWER_YES, UI_ANSWER_YES, UI_ANSWER_YES, UI_ANSWER_YES};
    FListPanelInput(s);
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_FALSE(Exists("c.txt"));
    EXPECT_TRUE(Exists("d.txt"));
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "d.txt", "e.txt", "<bottom>"})) << Said();
    Type(ft, "d.txt", "x");
    FListPanelInput(s);
    EXPECT_TRUE(Exists("d.txt"));
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "e.txt", "<bottom>"}));
    EXPECT_EQ(ft->fl->shownFiles, 1);
}

// A changed name filter lists the files it matches; the title still names the list's path.
TEST_F(FListTeTest, TheTitleNamesThePathAfterAFilterChange) {
    for (const char* n : {"a.txt", "b.log"}) Write(n);
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    PanelObj* name = DLMObjFind(Te()->panel, "FLISTPXBEXT");
    ASSERT_NE(name, nullptr);
    DLMObjSetText(name, "*.log");
    Ui().title.clear();
    const auto saved = g_ui.commandRoute;
    g_ui.commandRoute = PcmdExecuteTe;  // its REFRESH, as the edition routes it
    FListPanelInput(s);
    g_ui.commandRoute = saved;
    ft = FListTeCurrent();
    ASSERT_NE(ft, nullptr);
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "b.log", "<bottom>"})) << Said();
    const std::string shown = Ui().title;
    FListTitleTextTe(s, ft);
    EXPECT_EQ(shown, Ui().title) << "the list's own title";
    EXPECT_NE(shown.find(root), std::string::npos) << shown;
}

TEST_F(FListTeTest, TypedCommandSurvivesPaging) {
    for (int i = 0; i < 40; ++i) Write("f" + std::to_string(100 + i));
    ChromePanel(24, 110);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "f101", "T");
    FListPageTe(s, 0);
    EXPECT_EQ(ft->topIndex, 0);
    for (int i = 0; i < 5; ++i) FListPageTe(s, 1);
    EXPECT_EQ(ft->topIndex, ft->lastLine);
    EXPECT_EQ(ft->lastLine, 41);
    while (ft->topIndex) FListPageTe(s, 0);
    PanelObj* o = DLMObjFind(Te()->panel, "FLISTLCMD.2");
    ASSERT_NE(o, nullptr);
    EXPECT_STREQ(o->text, "T ");
}

TEST_F(FListTeTest, UserLineCommandValuesAreQuoted) {
    struct Case {
        const char* value;
        int quoted;
        int rc;
        const char* out;
    } cases[] = {{"C:\\a b;EXIT.txt", 0, 0, "\"C:\\a b;EXIT.txt\""},
                 {"C:\\a b;EXIT.txt", 1, 0, "C:\\a b;EXIT.txt"},
                 {"C:\\y&notepad&.txt", 0, 0, "\"C:\\y&notepad&.txt\""},
                 {"C:\\a|b^c%d%.txt", 0, 0, "\"C:\\a|b^c%d%.txt\""},
                 {"a\"b", 0, -1, ""},
                 {"a\nEXIT", 0, -1, ""}};
    for (const Case& c : cases) {
        char out[64] = "";
        EXPECT_EQ(FListCmdValueQuoted(c.value, c.quoted, out, sizeof out), c.rc) << c.value;
        if (c.rc == 0) {
            EXPECT_STREQ(out, c.out);
        }
    }
    char small[4];
    EXPECT_EQ(FListCmdValueQuoted("abcd", 0, small, sizeof small), -1);
}

// A user line command that starts a program hands it each file name whole: the name is one
// quoted operand of the command line, and SYSTEM passes it on so to the program.
TEST_F(FListTeTest, UserLineCommandHandsTheProgramTheNameWhole) {
    RouterRecord();
    VarPut(s, "ZFLIST.OPTION.LCMD.AA", "SYSTEM nointerp cmd /c copy &ZDSN C:\\out\\");
    for (const char* name : {"C:\\d\\y&notepad&.txt", "C:\\d\\a|b^c.txt", "C:\\d\\a%TEMP%.txt", "C:\\my d\\a b.txt"}) {
        Ui().processes.clear(), Ui().messages.clear();
        EXPECT_EQ(FListUserLcmdRun(s, name, 'A'), 0) << name;
        EXPECT_EQ(Ui().processes, std::vector<std::string>{std::string("cmd /c copy \"") + name + "\" C:\\out\\"})
            << name << UiMessagesJoined();
    }
    // A name that no quoting keeps whole runs nothing.
    Ui().processes.clear();
    EXPECT_EQ(FListUserLcmdRun(s, "C:\\d\\a\"&calc.txt", 'A'), -1);
    EXPECT_TRUE(Ui().processes.empty());
    EXPECT_NE(UiMessagesJoined().find("User line command  AA  not run:  the value of variable  ZDSN"), std::string::npos)
        << UiMessagesJoined();
}

// The copy engine on real trees: Copy.From, ZCOPY.TO and the verb as the dialog leaves them.
class FListCopyTe : public FListTeTest {
protected:
    int Run(const char* verb, const std::string& from, const std::string& to) {
        VarPut(s, "ZCOPY.VERB", verb);
        VarPut(s, "Copy.From", (root + "\\" + from).c_str());
        VarPut(s, "ZCOPY.TO", to.c_str());
        VarPut(s, "ZCOPY.NEWEXT", "");
        return FListCopyRunTe(s);
    }
};

TEST_F(FListCopyTe, FilesCopyMoveAndRefusals) {
    Dir("out");
    Write("a.txt", "source");
    Write("out\\a.txt", "kept");
    Write("b.txt", "bee");
    // Overwrite NEVER onto an existing target: nothing moved, both files as they were.
    EXPECT_EQ(Run("MOVE", "a.txt", "out"), -1);
    EXPECT_EQ(FileRead(root + "\\a.txt"), "source");
    EXPECT_EQ(FileRead(root + "\\out\\a.txt"), "kept");
    // Copy to "*": a -Copy beside it; move to "*" refused.
    EXPECT_EQ(Run("COPY", "b.txt", "*"), 0);
    EXPECT_EQ(FileRead(root + "\\b-Copy.txt"), "bee");
    EXPECT_NE(Said().find("COPY05"), std::string::npos);
    EXPECT_EQ(Run("MOVE", "b.txt", "*"), -2);
    EXPECT_TRUE(Exists("b.txt"));
    struct Refusal {
        const char* verb;
        const char* from;
        const char* to;
        const char* said;
    } refusals[] = {{"COPY", "b.txt", "", "FLIST95"},
                    {"COPY", "b.txt", "D:sub", "FLIST93"},
                    {"COPY", "b.txt", "x*.txt", "FLIST85"},
                    {"COPY", "out", "*", "Not allowed to copy directory to self."}};
    for (const Refusal& r : refusals) {
        Ui().messages.clear();
        EXPECT_EQ(Run(r.verb, r.from, r.to), -1) << r.said;
        EXPECT_NE(Said().find(r.said), std::string::npos) << Said();
    }
    // A plain move: the file leaves the source folder.
    EXPECT_EQ(Run("MOVE", "b.txt", "out"), 0);
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_EQ(FileRead(root + "\\out\\b.txt"), "bee");
    // New extension: "*.bak" appends, "log" replaces.
    VarPut(s, "ZCOPY.VERB", "COPY");
    VarPut(s, "Copy.From", (root + "\\b-Copy.txt").c_str());
    VarPut(s, "ZCOPY.TO", "out");
    VarPut(s, "ZCOPY.NEWEXT", "*.bak");
    EXPECT_EQ(FListCopyRunTe(s), 0);
    EXPECT_TRUE(Exists("out\\b-Copy.txt.bak"));
    VarPut(s, "ZCOPY.NEWEXT", "log");
    EXPECT_EQ(FListCopyRunTe(s), 0);
    EXPECT_TRUE(Exists("out\\b-Copy.log"));
}

// What the user of this edition sees of each answer in the copy dialog, in the order the answer
// is refused: the messages word for word (<R> the tree) and the file the copy left.
TEST_F(FListCopyTe, EachAnswerAsTheUserSeesIt) {
    struct Case {
        const char* verb;
        const char* from;
        const char* to;  // <R> the tree
        const char* mode;
        std::vector<int> answers;
        int rc;
        const char* said;
        const char* file;  // a file the copy left ("" none), holding "new"
    } cases[] = {
        {"COPY", "a.txt", "", "PROMPT", {}, -1, "FLIST95: 'To' field must be specified.", ""},
        // A drive without a separator is refused before the wildcard it holds.
        {"COPY", "a.txt", "D:x*", "PROMPT", {}, -1, "FLIST93: 'To' file specification missing path separator.", ""},
        {"COPY", "a.txt", "o*t", "PROMPT", {}, -1,
         "FLIST85: Not allowed to specify wildcard in TO file, specify directory only.", ""},
        // The source itself is refused before a copy or a move onto itself is looked at.
        {"COPY", "a.txt", "<R>\\a.txt", "PROMPT", {}, -1, "FLIST80: 'To' name must be different than 'From' name.", ""},
        {"MOVE", "a.txt", "<R>\\a.txt", "PROMPT", {}, -1, "FLIST80: 'To' name must be different than 'From' name.", ""},
        // "*" is the folder that holds the source.
        {"COPY", "a.txt", "*", "PROMPT", {}, 0, "COPY05: Copy to SELF created new file:\n\n<R>\\a-Copy.txt",
         "a-Copy.txt"},
        {"MOVE", "a.txt", "*", "PROMPT", {}, -2, "Not allowed to move to SELF:\n\n<R>\\a.txt", ""},
        {"COPY", "d", "*", "PROMPT", {}, -1, "Not allowed to copy directory to self.", ""},
        {"COPY", "a.txt", "out", "PROMPT", {UI_ANSWER_NO}, -1,
         "OK to overwrite:\n\n<R>\\out\\a.txt | Target exists and was not replaced; the source is kept:\n\n"
         "<R>\\out\\a.txt",
         ""},
        {"COPY", "a.txt", "out", "PROMPT", {UI_ANSWER_YES}, 0, "OK to overwrite:\n\n<R>\\out\\a.txt", "out\\a.txt"},
        {"COPY", "a.txt", "missing\\b.txt", "PROMPT", {}, -1, "File not copied:\n\n<R>\\a.txt", ""},
        // A directory's relative target lies within the directory itself.
        {"COPY", "d", "newdir", "PROMPT", {}, -1,
         "Not allowed to copy a directory into itself:\n\n<R>\\d\n<R>\\d\\newdir", ""},
        {"COPY", "d", "<R>\\newdir", "PROMPT", {}, 0, "FILESERV90: Created directory:\n\n<R>\\newdir\\d",
         "newdir\\d\\f.txt"},
        // A file where the target directory would be made.
        {"COPY", "d", "<R>\\out\\a.txt", "PROMPT", {}, -1, "New directory not created:\n<R>\\out\\a.txt", ""},
    };
    auto inTree = [&](std::string text) {
        for (size_t at; (at = text.find("<R>")) != std::string::npos;) text.replace(at, 3, root);
        return text;
    };
    for (const Case& c : cases) {
        DirRemoveTree(root);
        CreateDirectoryA(root.c_str(), nullptr);
        Dir("out");
        Dir("d");
        Write("a.txt", "new");
        Write("d\\f.txt", "new");
        Write("out\\a.txt", "old");
        // Each message as it first comes: a pop-up, not yet turned into a short one.
        while (s->msgRuleList.head) MsgRuleRemove(s, reinterpret_cast<MsgIdAction*>(s->msgRuleList.head));
        Ui().messages.clear();
        Ui().answers = c.answers;
        VarPut(s, "ZCOPY.OVERWRITE", c.mode);
        EXPECT_EQ(Run(c.verb, c.from, inTree(c.to)), c.rc) << c.verb << " " << c.to << ": " << Said();
        EXPECT_EQ(Said(), inTree(c.said)) << c.verb << " " << c.to;
        if (*c.file) {
            EXPECT_EQ(FileRead(root + "\\" + c.file), "new") << c.to;
        }
        EXPECT_EQ(FileRead(root + "\\a.txt"), "new") << c.verb << " " << c.to;  // a refused move keeps its source
    }
}

TEST_F(FListCopyTe, DirectoriesIntoOwnSubtreeRefusedElseCopiedAndMoved) {
    Dir("src");
    Dir("src\\deep");
    Write("src\\f.txt", "f");
    Write("src\\deep\\g.txt", "g");
    Dir("dest");
    for (const char* verb : {"COPY", "MOVE"})
        for (const char* to : {"src\\deep", "deep", "."}) {
            Ui().messages.clear();
            EXPECT_EQ(Run(verb, "src", to), -1) << verb << " " << to;
            EXPECT_FALSE(Exists("src\\deep\\src")) << verb << " " << to;
            EXPECT_TRUE(Exists("src\\deep\\g.txt"));
        }
    EXPECT_EQ(Run("COPY", "src", root + "\\dest"), 0) << Said();
    EXPECT_EQ(FileRead(root + "\\dest\\src\\deep\\g.txt"), "g");
    EXPECT_TRUE(Exists("src\\f.txt"));
    // Moving onto the copy made before: the sub-directory merge question, then NEVER keeps all.
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(Run("MOVE", "src", root + "\\dest"), -1);
    EXPECT_TRUE(Exists("src\\f.txt"));
    Dir("dest2");
    EXPECT_EQ(Run("MOVE", "src", root + "\\dest2"), 0) << Said();
    EXPECT_FALSE(Exists("src"));
    EXPECT_EQ(FileRead(root + "\\dest2\\src\\f.txt"), "f");
}

TEST_F(FListCopyTe, TargetHistoryKeepsEightMostRecentFirst) {
    for (int i = 1; i <= 9; ++i) CopyToRecentPush(s, ("t" + std::to_string(i)).c_str());
    EXPECT_STREQ(VarGet(s, "ZCOPY.TO.CHOICE.1"), "t9");
    EXPECT_STREQ(VarGet(s, "ZCOPY.TO.CHOICE.8"), "t2");
    CopyToRecentPush(s, "t5");  // choice 5 comes to the front, the gap closes
    const char* expect[] = {"t5", "t9", "t8", "t7", "t6", "t4", "t3", "t2"};
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(VarGet(s, ("ZCOPY.TO.CHOICE." + std::to_string(i + 1)).c_str()), expect[i]);
}

// A file gone from disk leaves every File List; only the one on top is drawn.
TEST_F(FListTeTest, RemovedPathLeavesEveryListOnlyTopDrawn) {
    Write("a.txt");
    Write("b.dat");
    Write("c.txt");
    TextPanel* p = ChromePanel();
    FListTe* below = Open("", "*.*");
    FListTe* top = Open("", "*.txt");
    ASSERT_NE(below, nullptr);
    ASSERT_NE(top, below);
    ASSERT_EQ(FListTeCurrent(), top);
    ASSERT_TRUE(DeleteFileA((root + "\\a.txt").c_str()));
    FListsPathRemove(s, (root + "\\a.txt").c_str());
    EXPECT_EQ(below->fl->shownFiles, 2);
    EXPECT_EQ(top->fl->shownFiles, 1);
    std::string shown;
    for (int r = 1; r <= p->rowCount; ++r) shown += Row(p, r) + "\n";
    EXPECT_EQ(shown.find("b.dat"), std::string::npos) << shown;
    EXPECT_NE(shown.find("c.txt"), std::string::npos) << shown;
}

TEST_F(FListTeTest, ShiftSelectionRanges) {
    Dir("d1");
    for (const char* n : {"a", "b", "c", "d"}) Write(n);
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    auto entry = [&](const char* name) {
        for (DirEntry* e = FListShownNext(ft->fl, nullptr); e; e = FListShownNext(ft->fl, e))
            if (!strcmp(e->name, name)) return e;
        return static_cast<DirEntry*>(nullptr);
    };
    auto selected = [&] {
        std::string o;
        for (DirEntry* e = FListShownNext(ft->fl, nullptr); e; e = FListShownNext(ft->fl, e))
            if (e->selected) o += e->name, o += ' ';
        return o;
    };
    FListEntrySelect(s, entry("d1"));
    FListEntrySelectRange(s, entry("c"));
    EXPECT_EQ(selected(), "d1 ");  // no other file selected: nothing more
    FListEntrySelectRange(s, entry("d1"));
    EXPECT_NE(Said().find("FLIST09"), std::string::npos);
    FListSelectionClear(s);
    FListEntrySelect(s, entry("d"));
    FListEntrySelectRange(s, entry("b"));
    EXPECT_EQ(selected(), "b c d ");
}

// A directory mask typed into the panel's field and Enter: refused without a wildcard, made "*" for
// a recursive list, else the list shown again through it.
TEST_F(FListTeTest, DirMaskFieldAsTheUserSeesIt) {
    struct Case {
        const char* recurs;
        const char* typed;
        const char* said;
        const char* mask;  // ZFLIST.DIRMASK afterwards
        std::vector<std::string> rows;
    } cases[] = {
        {"FALSE", "abc", "Field 'DirMask' must have wildcard.", "*", {"<top>", "/ab", "/cd", "x.txt", "<bottom>"}},
        {"FALSE", "a*", "", "a*", {"<top>", "/ab", "x.txt", "<bottom>"}},
        {"TRUE", "a*", "FLIST05: Recurs = ON, field 'DirMask' coerced to '*'.", "*", {}},
    };
    Dir("ab"), Dir("cd"), Write("x.txt");
    ChromePanel();
    for (const Case& c : cases) {
        while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
        VarPut(s, "ZFLIST.RECURS", c.recurs);
        VarPut(s, "ZFLIST.DIRMASK", "*");
        ASSERT_NE(Open(), nullptr);
        Ui().messages.clear();
        DLMObjSetText(DLMObjFind(Te()->panel, "FLISTDIRMASK"), c.typed);
        FListPanelInput(s);
        EXPECT_EQ(Said(), c.said) << c.typed;
        EXPECT_STREQ(VarGet(s, "ZFLIST.DIRMASK"), c.mask) << c.typed;
        if (!c.rows.empty()) {
            EXPECT_EQ(Rows(FListTeCurrent()), c.rows) << c.typed;
        }
    }
}

// What the user sees of a File List started on a folder that is not there, with memory run out,
// or recursive with a directory mask: the messages word for word (<R> the tree), the folder
// listed ("" none) and what is on top.
TEST_F(FListTeTest, StartRefusalsAndFallbacksAsTheUserSeesThem) {
    struct Case {
        const char* path;  // <R> the tree
        int outOfRam;
        const char* recurs;
        const char* dirMask;
        const char* said;
        const char* listed;  // the File List's folder ("" none)
        const char* top;     // the kind of panel on top
    } cases[] = {
        {"<R>", 1, "FALSE", "*", "Unable to start File List due to  'Out of RAM'  condition.", "", "task"},
        {"<R>\\none\\deeper", 0, "FALSE", "*",
         "Directory does not exist:\n\n<R>\\none\\deeper\n\nDefaulting to root directory.", "<D>", "filelist"},
        // No drive to fall back to: the drive list is offered (the tests' session has no dialog
        // definitions, so it is named as not found).
        {"none\\deeper", 0, "FALSE", "*",
         "Directory does not exist:\n\nnone\\deeper\n\nDefaulting to root directory. | Dialog definition "
         "'vyndialog.drivelist.txt' not found.",
         "", "task"},
        {"<R>", 0, "TRUE", "a*", "FLIST05: Recurs = ON, field 'DirMask' coerced to '*'.", "<R>", "filelist"},
    };
    auto inTree = [&](std::string text) {
        for (size_t at; (at = text.find("<R>")) != std::string::npos;) text.replace(at, 3, root);
        for (size_t at; (at = text.find("<D>")) != std::string::npos;) text.replace(at, 3, root.substr(0, 3));
        return text;
    };
    ChromePanel();
    // The drive list is shown by the edition's dialog runner, as in the program.
    const UiHooks savedUi = g_ui;
    g_ui.dialogRun = DialogRunShownTe;
    for (const Case& c : cases) {
        while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
        PanelStackClear();
        PanelStackPush(s, "task", "edit");
        Ui().messages.clear();
        s->outOfRam = static_cast<uint32_t>(c.outOfRam);
        VarPut(s, "ZFLIST.RECURS", c.recurs);
        VarPut(s, "ZFLIST.DIRMASK", c.dirMask);
        FListStartTe(s, inTree(c.path).c_str(), "*.*");
        s->outOfRam = 0;
        EXPECT_EQ(Said(), inTree(c.said)) << c.path;
        EXPECT_EQ(FListTeCurrent() ? FListPathTe(FListTeCurrent()) : "", inTree(c.listed)) << c.path;
        EXPECT_STREQ(PanelTopKind(), c.top) << c.path;
        if (*c.listed) {
            EXPECT_STREQ(VarGet(s, "ZFLIST.PATH"), inTree(c.listed).c_str()) << c.path;
            EXPECT_STREQ(VarGet(s, "ZFLIST.DIRMASK"), "*") << c.path;
        }
    }
    g_ui = savedUi;
}

}  // namespace

namespace {

using FListCmdsTe = FListTeTest;

TEST_F(FListCmdsTe, ScrollAmountsAndRefusals) {
    for (int i = 0; i < 60; ++i) Write("f" + std::to_string(100 + i));
    ChromePanel(30, 110);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    const int rows = ft->listRowCount;
    ASSERT_GT(rows, 10);
    struct Case {
        uint32_t code;
        const char* operand;
        const char* vscroll;
        int start, top;
        const char* said;
    } cases[] = {
        {FLTE_DOWN, "5", "PAGE", 0, 5, ""},
        {FLTE_DOWN, "0", "PAGE", 0, 1, ""},
        {FLTE_DOWN, "x", "PAGE", 3, 3, "PCMDFLIST20"},
        {FLTE_UP, "?", "PAGE", 3, 3, "PCMDFLIST260"},
        {FLTE_DOWN, "", "HALF", 0, rows / 2, ""},
        {FLTE_DOWN, "", "PAGE", 0, rows, ""},
        {FLTE_DOWN, "data", "PAGE", 0, rows - 1, ""},
        {FLTE_UP, "3", "PAGE", 2, 0, ""},
        {FLTE_UP, "m", "PAGE", 20, 0, ""},
        {FLTE_TOP, "", "PAGE", 20, 0, ""},
        {FLTE_DOWN, "max", "PAGE", 0, 62 - rows + 1, ""},
        {FLTE_BOTTOM, "", "PAGE", 0, 62 - rows + 1, ""},
        {FLTE_DOWN, "999", "PAGE", 0, 61, ""},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        VarPut(s, "ZFLIST.OPTION.VSCROLL", c.vscroll);
        ft->topIndex = c.start;
        FListPcmdSwitchTe(s, c.operand, c.code);
        EXPECT_EQ(ft->topIndex, c.top) << c.code << " '" << c.operand << "' " << c.vscroll;
        if (c.said[0]) {
            EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
        }
    }
}

// A long File List operation shows its progress on the message row, file by file, as the screen
// draws it; once it ends the row shows again what it showed before.
TEST_F(FListCmdsTe, ProgressOfALongOperationOnTheMessageRow) {
    VarPut(s, "ZMSGROW", "2 Bottom of window");
    Write("a.txt", "one\ntwo\n");
    Write("b.txt", "three\n");
    Write("c.txt", "crlf\r\n");  // has the terminator already: not changed, not shown
    ChromePanel(30, 110);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    UiHooks saved = g_ui;
    g_ui.progressShow = TeProgressShow;
    g_ui.progressText = TeProgressText;
    g_ui.progressHide = TeProgressHide;
    static std::vector<std::string>* rows;
    std::vector<std::string> shown;
    rows = &shown;
    auto row = [] {
        char text[PANEL_MAX_COLS + 1];
        DLMObjTextGet(DLMObjFind(Te()->panel, "MSGROW"), text);
        std::string r = text;
        while (!r.empty() && r.back() == ' ') r.pop_back();
        return r;
    };
    static std::string (*rowNow)() = row;
    g_ui.progressText = [](SessionContext* s2, const char* text) {
        TeProgressText(s2, text);
        rows->push_back(rowNow());
    };
    MsgRowSet(Te()->panel, "before the run");
    Ui().answers = {UI_ANSWER_YES};
    CallPcmdExecute(s, "SETEOR CR+LF");
    g_ui = saved;
    EXPECT_EQ(shown, (std::vector<std::string>{"File List SETEOR  " + root + "\\a.txt",
                                               "File List SETEOR  " + root + "\\b.txt"}))
        << Said();
    EXPECT_EQ(row(), "before the run");
    EXPECT_EQ(FileRead(root + "\\a.txt"), "one\r\ntwo\r\n");
    EXPECT_EQ(FileRead(root + "\\b.txt"), "three\r\n");
}

// The status names the first file of the page shown (AtFile), as the list pages.
TEST_F(FListCmdsTe, TheStatusFollowsThePage) {
    for (int i = 0; i < 60; ++i) Write("f" + std::to_string(100 + i));
    ChromePanel(30, 110);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    auto atFile = [&] {
        const std::string& st = Ui().status;
        const size_t at = st.find("AtFile ");
        return at == std::string::npos ? -1 : atoi(st.c_str() + at + 7);
    };
    EXPECT_EQ(atFile(), 1) << Ui().status;
    FListPcmdSwitchTe(s, "5", FLTE_DOWN);
    EXPECT_EQ(atFile(), 5) << Ui().status;  // the Top marker and four files above the page
    FListPcmdSwitchTe(s, "", FLTE_TOP);
    EXPECT_EQ(atFile(), 1) << Ui().status;
}

TEST_F(FListCmdsTe, ShortListsGuardsParentAndSelect) {
    Dir("sub");
    Write("a.txt");
    Write("b.txt");
    ChromePanel();
    FListTe* ft = Open("sub");
    ASSERT_NE(ft, nullptr);
    // BOTTOM on a list shorter than a page changes nothing; SAVEPROJ does nothing.
    FListPcmdSwitchTe(s, "", FLTE_BOTTOM);
    EXPECT_EQ(ft->topIndex, 0);
    FListPcmdSwitchTe(s, "", FLTE_SAVEPROJ);
    // PARENT lists the folder above with the same mask.
    FListPcmdSwitchTe(s, "", FLTE_PARENT);
    ft = FListTeCurrent();
    ASSERT_NE(ft, nullptr);
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "/sub", "a.txt", "b.txt", "<bottom>"}));
    // SORT is refused while a line command is pending.
    Type(ft, "b.txt", "T");
    FListLcmdParse(s, ft);
    FListPcmdSwitchTe(s, "size", FLTE_SORT);
    EXPECT_NE(Said().find("Can not execute primary command  'SORT'  when line commands are pending."), std::string::npos);
    // SELECT with every entry excluded does nothing.
    for (DirEntry* e = FListShownNext(ft->fl, nullptr); e; e = FListShownNext(ft->fl, nullptr)) e->excluded = 1;
    FListCountsTe(ft);
    FListPcmdSwitchTe(s, "", FLTE_SELECT);
    EXPECT_EQ(FListTeCurrent(), ft);
}

// The Recurs check box stands for ZFLIST.RECURS; RECURSTOGGLE lists the folder again with the
// option of now, its sub-folders' files with it.
TEST_F(FListCmdsTe, RecursBoxAndToggleListTheSubFolders) {
    Dir("sub");
    Write("a.txt");
    Write("sub\\deep.txt");
    TextPanel* p = ChromePanel();
    ASSERT_NE(Open(), nullptr);
    auto listed = [&](const char* name) {
        const std::vector<std::string> rows = Rows(FListTeCurrent());
        return std::find(rows.begin(), rows.end(), name) != rows.end();
    };
    EXPECT_FALSE(listed("deep.txt"));
    CheckboxToggle(p, DLMObjFind(p, "FLISTRECURS"));
    EXPECT_STREQ(VarGet(s, "ZFLIST.RECURS"), "TRUE");
    FListPcmdSwitchTe(s, "", FLTE_RECURSTOGGLE);
    ASSERT_NE(FListTeCurrent(), nullptr);
    EXPECT_TRUE(listed("deep.txt"));
    EXPECT_TRUE(listed("a.txt"));
}

// LOCATE shows the entry found, or the closest one, on the first list row; a name not found moves
// nothing.
TEST_F(FListCmdsTe, LocateShowsTheEntryOnTheFirstRow) {
    for (int i = 0; i < 60; ++i) Write("f" + std::to_string(100 + i));
    ChromePanel(30, 110);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    const struct {
        const char* operand;
        const char* first;  // the first row after LOCATE
    } cases[] = {
        {"f130", "f130"},
        {"F14", "f140"},
        {"f1305", "f130"},  // the closest entry
        {"zz", "f130"},     // not found: the view stays
    };
    for (const auto& c : cases) {
        FListPcmdSwitchTe(s, c.operand, FLTE_LOCATE);
        ASSERT_FALSE(Rows(ft).empty());
        EXPECT_EQ(Rows(ft)[0], c.first) << c.operand;
    }
}

TEST_F(FListCmdsTe, CursorAmountBringsTheCaretLineToAnEdge) {
    for (int i = 0; i < 60; ++i) Write("f" + std::to_string(100 + i));
    TextPanel* p = ChromePanel(30, 110);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    const int rows = ft->listRowCount, first = ft->firstListRow;
    ASSERT_GT(rows, 10);
    struct Case {
        uint32_t code;
        int caretLine;  // the caret's row in the list area, 0 its first row
        int top;        // the top after the command
        bool toField;   // the caret went to the command field
    } cases[] = {
        {FLTE_DOWN, 3, 30 + 3, true},        // the caret's line becomes the first row
        {FLTE_DOWN, 0, 30 + rows, false},    // already the first: a page
        {FLTE_UP, 2, 30 - (rows - 3), true},  // the caret's line becomes the last row
        {FLTE_UP, -1, std::max(30 - rows, 0), false},  // above the list: a page
    };
    for (const Case& c : cases) {
        ft->topIndex = 30;
        FListPanelBuild(s, ft);
        DLMCaretSet(p, first + c.caretLine, 5);
        FListPcmdSwitchTe(s, "C", c.code);
        EXPECT_EQ(ft->topIndex, c.top) << c.code << " caret line " << c.caretLine;
        const PanelObj* field = DLMObjFind(p, "PCMDINFIELD");
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(p->caretRow == field->row && p->caretCol == field->col, c.toField)
            << c.code << " caret line " << c.caretLine << " at " << p->caretRow << "," << p->caretCol;
    }
}

TEST_F(FListCmdsTe, SortSelectAndTheListsOwnDrawing) {
    Dir("sub");
    Write("a.txt");
    Write("b.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    // A sort shows the list from its top; a refused one leaves order and view.
    ft->topIndex = 2;
    FListPcmdSwitchTe(s, "name d", FLTE_SORT);
    EXPECT_EQ(ft->topIndex, 0);
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "/sub", "b.txt", "a.txt", "<bottom>"}));
    ft->topIndex = 2;
    FListPcmdSwitchTe(s, "bogus", FLTE_SORT);
    EXPECT_EQ(ft->topIndex, 2);
    ft->topIndex = 0;
    FListPanelBuild(s, ft);
    // A command that only sets an option keeps a line command typed and not yet entered; one that
    // changes the list shows it anew from its entries.
    Type(ft, "a.txt", "T");
    auto typed = [&] {
        char text[16] = "";
        for (int i = 0; i < ft->listRowCount; ++i)
            if (ft->rowKind[i] == FROW_ENTRY && !strcmp(ft->rowEntry[i]->name, "a.txt")) {
                char field[32];
                snprintf(field, sizeof field, "FLISTLCMD.%d", i);
                DLMObjTextGet(DLMObjFind(Te()->panel, field), text);
            }
        return std::string(text);
    };
    FListPcmdSwitchTe(s, "mymacro", FLTE_IMACRO);
    EXPECT_STREQ(VarGet(s, "ZFLIST.OPTION.IMACRO"), "mymacro");
    EXPECT_EQ(typed(), "T");
    FListPcmdSwitchTe(s, "", FLTE_RESET);
    EXPECT_EQ(typed(), "");
    // SELECT opens the first entry of the list: the folder, listed in this list's place.
    FListPcmdSwitchTe(s, "", FLTE_SELECT);
    FListTe* now = FListTeCurrent();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(std::string(FListPathTe(now)).substr(0, root.size() + 4), root + "\\sub");
}

TEST_F(FListCmdsTe, ParentOfSeveralPathsRefused) {
    Dir("one");
    Dir("two");
    ChromePanel();
    VarPut(s, "ZMULT.PATH.0", "2");
    VarPut(s, "ZMULT.PATH.1", (root + "\\one").c_str());
    VarPut(s, "ZMULT.PATH.2", (root + "\\two").c_str());
    FListStartTe(s, "ZMULTILIST", "*.*");
    FListTe* ft = FListTeCurrent();
    ASSERT_NE(ft, nullptr);
    ASSERT_NE(ft->fl->paths.head, nullptr);
    Ui().messages.clear();
    FListPcmdSwitchTe(s, "", FLTE_PARENT);
    EXPECT_NE(Said().find("BACK button has no meaning when File List has multiple paths."), std::string::npos) << Said();
    EXPECT_EQ(FListTeCurrent(), ft);
}

}  // namespace

namespace {

using FileServTeTest = FListTeTest;

TEST_F(FileServTeTest, VerbsRefusalsAndMarks) {
    Dir("sub");
    Write("f.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    const std::string f = root + "\\f.txt", sub = root + "\\sub", missing = root + "\\none.txt";
    struct Case {
        const char* verb;
        std::string path;
        int rc;
        const char* said;
    } cases[] = {
        {"X", f, -1, ""},           {"COPY", f, -1, ""},       {"XCLUDE", f, -1, ""},
        {"O", sub, -1, "FILESERV45"}, {"T", sub, -1, "FILESERV55"}, {"P", missing, -1, "FILESERV25"},
        {"P", sub, -1, "FLIST65"}, {"T", f, 0, ""},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        EXPECT_EQ(FileServTe(s, c.path.c_str(), c.verb), c.rc) << c.verb << " " << c.path;
        if (c.said[0]) {
            EXPECT_NE(Said().find(c.said), std::string::npos) << c.verb << ": " << Said();
        }
        EXPECT_TRUE(Exists("f.txt") && Exists("sub")) << c.verb;
    }
    DirEntry* e = reinterpret_cast<DirEntry*>(ft->fl->dirList->files.head);
    EXPECT_EQ(e->action, DIRACT_TOUCH);
    EXPECT_EQ(ft->fl->actionRefresh, 1);
}

// The request FSRESULT shows names a line command's letter by its word, COPY and MOVE without the
// dots of their dialogs; S, '/', other letters and whole words stay as they came.
TEST_F(FileServTeTest, TheRequestNamesTheWordOfItsLetter) {
    const std::string missing = root + "\\none.txt";
    const char* const cases[][2] = {{"C", "COPY"}, {"M", "MOVE"}, {"X", "XCLUDE"}, {"S", "S"},
                                    {"/", "/"},    {"Q", "Q"},    {"COPY", "COPY"}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(FileServTe(s, missing.c_str(), c[0]), -1) << c[0];
        EXPECT_STREQ(VarGet(s, "FsResult.Verb"), c[1]) << c[0];
        EXPECT_STREQ(VarGet(s, "FsResult.Result"), "failed (result -1)") << c[0];
    }
}

// One file service in both editions' forms: the same verb refused in each edition's words, a
// touch marking the shown entry only in this edition, and a deleted file leaving its File List only
// here (KalverEdition's list reads its folder again).
TEST_F(FileServTeTest, OneServiceInBothEditionsForms) {
    VarPut(s, "ZSAVEDELETED", "FALSE");
    Dir("sub");
    Write("f.txt");
    Write("gone.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Ui().onDialog = [](SessionContext* s, const char* dialog) {
        if (dialog && strcmp(dialog, "PopupMsg") == 0)
            Ui().messages.push_back(std::string(VarGet(s, "PopupMsg.MsgID")) + ": " + VarGet(s, "PopupMsg.Msg1"));
        return 3;
    };
    auto entry = [&](const char* name) -> DirEntry* {
        for (DListNode* n = ft->fl->dirList->files.head; n; n = n->next)
            if (!strcmp(reinterpret_cast<DirEntry*>(n)->name, name)) return reinterpret_cast<DirEntry*>(n);
        return nullptr;
    };
    struct Case {
        bool tobel;
        const char* verb;
        const char* name;
        int rc;
        const char* said;
    } cases[] = {
        {false, "TOUCH", "sub", -1, "FILESERV75: Can not apply"},
        {true, "TOUCH", "sub", -1, "FILESERV55: Can not TOUCH directory."},
        {false, "OPEN", "sub", -1, "FILESERV50: Can not apply 'Open' verb to a directory."},
        {true, "OPEN", "sub", -1, "FILESERV45: Can not apply 'Open' verb to a directory."},
        {false, "PRINT", "none.txt", -1, "File does not exist:"},
        {true, "PRINT", "none.txt", -1, "FILESERV25: "},
        {false, "DECRYPT", "none.txt", 0, ""},
        {true, "DECRYPT", "none.txt", -1, ""},
        {false, "TOUCH", "f.txt", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tobel ? "Tobel " : "Kalver ") + c.verb + " " + c.name);
        Ui().messages.clear();
        Ui().dialogs.clear();
        const std::string path = root + "\\" + c.name;
        EXPECT_EQ((c.tobel ? FileServTe : FileServ)(s, path.c_str(), c.verb), c.rc);
        if (c.said[0]) EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
    }
    EXPECT_EQ(entry("f.txt")->action, DIRACT_NONE);  // KalverEdition's engine marks before the service
    EXPECT_EQ(FileServTe(s, (root + "\\f.txt").c_str(), "TOUCH"), 0);
    EXPECT_EQ(entry("f.txt")->action, DIRACT_TOUCH);
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(FileServ(s, (root + "\\gone.txt").c_str(), "DELETE"), 0);
    EXPECT_FALSE(Exists("gone.txt"));
    EXPECT_NE(entry("gone.txt"), nullptr);
    Write("gone.txt");
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(FileServTe(s, (root + "\\gone.txt").c_str(), "D"), 0);
    EXPECT_FALSE(Exists("gone.txt"));
    EXPECT_EQ(entry("gone.txt"), nullptr);
}

// This edition's words for the rename service's refusals and for the name check.
TEST_F(FileServTeTest, RenameRefusalsAndNameCheckInThisEditionsWords) {
    EditionInstall(TobelEditionRecord());
    // A message with an id: its pop-up told by id and text.
    Ui().onDialog = [](SessionContext* s2, const char* dialog) {
        if (dialog && !strcmp(dialog, "PopupMsg"))
            Ui().messages.push_back(std::string(VarGet(s2, "PopupMsg.MsgID")) + ": " + VarGet(s2, "PopupMsg.Msg1"));
        return 3;
    };
    Write("here.txt");
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    SetCurrentDirectoryA(root.c_str());
    struct Case {
        std::string path;
        std::string said;
    } cases[] = {
        {root + "\\none.txt", "FILESERV45: " + root + "\\none.txt does not exist."},
        {"here.txt", "FILESERV50: RENAME requires fully qualified file name."},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        EXPECT_EQ(FileRenameDialog(s, c.path.c_str()), -1) << c.path;
        EXPECT_EQ(Said(), c.said) << c.path;
    }
    SetCurrentDirectoryA(cwd);
    Ui().messages.clear();
    EXPECT_EQ(FileNameElemCheck(s, "a:b"), 1);
    EXPECT_EQ(Said().rfind("Filename element has invalid character:\n\na:b\n", 0), 0u) << Said();
    EXPECT_TRUE(Exists("here.txt"));
}



}  // namespace

namespace {

using FListClicks = FListTeTest;

// Clicks on list rows select; a click on the line-command field clears; a double click on a
// folder lists it.
TEST_F(FListClicks, SelectClearAndOpenByDoubleClick) {
    Dir("sub");
    Write("sub\\inner.txt");
    Write("a.txt");
    Write("b.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    const int r = ft->firstListRow;  // Top marker; then sub, a.txt, b.txt
    auto selected = [&] {
        std::string o;
        for (DirEntry* e = FListShownNext(ft->fl, nullptr); e; e = FListShownNext(ft->fl, e))
            if (e->selected) o += e->name, o += ' ';
        return o;
    };
    struct Step {
        int row, col, shift, ctrl;
        const char* after;
    } steps[] = {
        {r + 2, 10, 0, 0, "a.txt "}, {r + 3, 10, 0, 1, "a.txt b.txt "}, {r + 3, 2, 0, 0, ""},
        {r + 3, 10, 0, 0, "b.txt "}, {r + 2, 10, 1, 0, "a.txt b.txt "}, {r + 6, 10, 0, 0, ""},
    };
    for (const Step& st : steps) {
        EXPECT_EQ(FListPanelClick(s, st.row, st.col, st.shift, st.ctrl), 1);
        EXPECT_EQ(selected(), st.after) << st.row << "," << st.col;
    }
    EXPECT_EQ(FListPanelClick(s, 1, 10, 0, 0), 0);  // the command row is not the list's
    EXPECT_EQ(FListPanelDoubleClick(s, r + 1, 10), 1);
    FListTe* now = FListTeCurrent();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(Rows(now), (std::vector<std::string>{"<top>", "inner.txt", "<bottom>"}));
    EXPECT_TRUE(Exists("sub\\inner.txt"));
}

}  // namespace

namespace {

using FListPanelKeys = FListTeTest;

// Up on the first list row and Down on the last scroll the list by one line while there is more;
// Down on a list that shows only its bottom marker goes to the command field; a right click on an
// entry asks for the File List's pop-up menu, and typing on an entry line ends a mouse selection.
TEST_F(FListPanelKeys, ArrowsScrollAtTheListEdges) {
    for (int i = 0; i < 40; i++) Write("f" + std::to_string(100 + i) + ".txt");
    TextPanel* p = ChromePanel(20, 110);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr) << Said();
    const int first = ft->firstListRow, last = first + ft->listRowCount - 1;
    DLMCaretSet(p, last, 10);
    PanelKeyDown(p);
    EXPECT_EQ(ft->topIndex, 1);
    EXPECT_EQ(p->caretRow, last);
    DLMCaretSet(p, first, 10);
    PanelKeyUp(p);
    EXPECT_EQ(ft->topIndex, 0);
    EXPECT_EQ(p->caretRow, first);
    PanelKeyUp(p);
    EXPECT_EQ(p->caretRow, first - 1);
    DLMCaretSet(p, first + 3, 10);
    EXPECT_STREQ(PopupMenuFor(s, first + 3, 10), "POPUPMENU FILELIST");
    // Scrolled to the end, the first list row shows the bottom marker: Down leaves the list.
    ft->topIndex = ft->lastLine;
    FListPanelBuild(s, ft);
    ASSERT_EQ(ft->rowKind[0], FROW_BOTTOM);
    DLMCaretSet(p, first, 10);
    PanelKeyDown(p);
    EXPECT_EQ(p->caretRow, DLMObjFind(p, "PCMDINFIELD")->row);
}

// Going back onto a File List shows it again: its panel rebuilt, its one path in ZFLISTPATH and the
// caret on the command field; the File List fields keep the list's own show and recursion values.
TEST_F(FListPanelKeys, GoingBackShowsTheListAgain) {
    Dir("sub");
    Write("a.txt");
    TextPanel* p = ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr) << Said();
    VarPut(s, "ZFLIST.SHOW", "FileOnly");
    PanelStackPush(s, "dialog", "dummy");
    DLMEditBandClear(p);
    DLMCaretSet(p, ft->firstListRow + 1, 10);
    PanelBack(s);
    EXPECT_STREQ(PanelTopKind(), "filelist");
    EXPECT_NE(DLMObjFind(p, "FLISTLCMD.1"), nullptr);
    EXPECT_EQ(p->caretRow, DLMObjFind(p, "PCMDINFIELD")->row);
    EXPECT_STREQ(VarGet(s, "ZFLISTPATH"), root.c_str());
    EXPECT_STREQ(VarGet(s, "ZFLIST.SHOW"), "FileOnly");
}

}  // namespace

namespace {

using FListSeam = FListTeTest;

// A File List ended by a shared command leaves no panel record and no panel entry that refers to it.
TEST_F(FListSeam, SharedEndLeavesNoDanglingReference) {
    Write("a.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    FList* fl = ft->fl;
    ASSERT_EQ(PanelStackTop()->flist, fl);
    FListTeDetach(s, fl);
    EXPECT_EQ(FListTeOf(fl), nullptr);
    EXPECT_EQ(FListTeCurrent(), nullptr);
    EXPECT_EQ(PanelStackTop()->flist, nullptr);
    FListClose(s);
    EXPECT_EQ(FListCurrent(s), nullptr);
}

}  // namespace

namespace {

using FListCopyLcmds = FListTeTest;

// C beside one file and M beside two, answered in the copy dialogs: the tree on disk as asked.
TEST_F(FListCopyLcmds, CopyAndMoveThroughTheirDialogs) {
    Dir("out");
    Write("a.txt", "A");
    Write("b.txt", "B");
    Write("c.txt", "C");
    ChromePanel();
    std::vector<DialogStep> steps = {
        {"copy", {{"ZCOPY.TO", "out"}}, DLGRUN_OK},
        {"copymany", {{"ZCOPY.TO", "nowhere"}}, DLGRUN_OK},
        {"copymany", {{"ZCOPY.TO", "out"}}, DLGRUN_OK},
    };
    size_t at = 0;
    DialogStepsInstall(&steps, &at);
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "a.txt", "c");
    FListPanelInput(s);
    EXPECT_EQ(FileRead(root + "\\out\\a.txt"), "A");
    EXPECT_TRUE(Exists("a.txt"));
    EXPECT_STREQ(VarGet(s, "ZCOPY.TITLE"), "Copy File");
    ASSERT_EQ(FListTeCurrent(), ft);
    Type(ft, "b.txt", "m");
    Type(ft, "c.txt", "m");
    FListPanelInput(s);
    EXPECT_EQ(at, 3u);
    EXPECT_NE(Said().find("FLIST70"), std::string::npos) << Said();
    EXPECT_STREQ(VarGet(s, "CopyMany.FileCountMsg"), "Moving 2 files");
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_FALSE(Exists("c.txt"));
    EXPECT_EQ(FileRead(root + "\\out\\b.txt"), "B");
    EXPECT_EQ(FileRead(root + "\\out\\c.txt"), "C");
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "/out", "a.txt", "<bottom>"}));
}

// A file of a copymany run that is not copied asks once whether the rest is cancelled: No copies
// the files after it, Yes copies none of them.
TEST_F(FListCopyLcmds, CopyManyAsksOnceAfterAFileNotCopied) {
    Dir("out");
    ChromePanel();
    const struct {
        int answer;
        bool laterCopied;
    } cases[] = {{UI_ANSWER_NO, true}, {UI_ANSWER_YES, false}};
    for (const auto& c : cases) {
        Write("a.txt", "A");
        Write("b.txt", "B");
        Write("out\\a.txt", "kept");  // overwrite NEVER keeps it
        DeleteFileA((root + "\\out\\b.txt").c_str());
        std::vector<DialogStep> steps = {{"copymany", {{"ZCOPY.TO", "out"}}, DLGRUN_OK}};
        size_t at = 0;
        DialogStepsInstall(&steps, &at);
        Ui().messages.clear();
        Ui().answers = {UI_ANSWER_OK, c.answer};  // the note that a.txt was kept, then the question
        FListTe* ft = Open();
        ASSERT_NE(ft, nullptr);
        Type(ft, "a.txt", "c");
        Type(ft, "b.txt", "c");
        FListPanelInput(s);
        EXPECT_EQ(at, 1u);
        EXPECT_EQ(FileRead(root + "\\out\\a.txt"), "kept");
        const std::string said = Said();
        const std::string question = "Do you want to CANCEL this operation for all files in this group?";
        EXPECT_NE(said.find(question), std::string::npos) << said;
        EXPECT_EQ(said.find(question), said.rfind(question)) << said;
        EXPECT_EQ(Exists("out\\b.txt"), c.laterCopied) << c.answer;
        if (c.laterCopied) EXPECT_EQ(FileRead(root + "\\out\\b.txt"), "B");
        while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
    }
}

}  // namespace

namespace {

using FListLines = FListTeTest;

// Extension-separate lines put extensions in one column; a block without end repositions the list.
TEST_F(FListLines, ExtensionColumnAndRepositionOnBlockError) {
    VarPut(s, "ZFLIST.OPTION.EXTSEPARATE", "TRUE");
    VarPut(s, "ZFLIST.OPTION.REPOSLIST", "TRUE");
    Dir("d.x");
    for (const char* n : {"prog.c", "prog.h", "longername.txt", ".profile"}) Write(n);
    for (int i = 0; i < 30; ++i) Write("z" + std::to_string(100 + i) + ".dat");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    auto line = [&](const char* name) {
        for (int i = 0; i < ft->listRowCount; ++i)
            if (ft->rowKind[i] == FROW_ENTRY && !strcmp(ft->rowEntry[i]->name, name)) return FListRowTextTe(ft, i, 80);
        return std::string();
    };
    const std::string c = line("prog.c"), t = line("longername.txt");
    EXPECT_EQ(c.find(" c "), t.find(" txt ")) << c << "\n" << t;
    EXPECT_EQ(line("d.x").rfind("d.x", 0), 0u);
    EXPECT_EQ(line(".profile").rfind(".profile ", 0), 0u);
    // "CC" with no end: FLIST55 and the list shown from that file, the caret put on it.
    DirEntry* z = nullptr;
    for (DirEntry* e = FListShownNext(ft->fl, nullptr); e; e = FListShownNext(ft->fl, e))
        if (!strcmp(e->name, "z120.dat")) z = e;
    ASSERT_NE(z, nullptr);
    StrCopyField(z->pending, "CC");
    ft->topIndex = 0;
    FListLcmdPass(s, ft);
    EXPECT_NE(Said().find("FLIST55"), std::string::npos);
    ASSERT_EQ(ft->rowKind[0], FROW_ENTRY);
    EXPECT_STREQ(ft->rowEntry[0]->name, "z120.dat");
    // The folder the panel stands for.
    char dir[VYN_PATH_MAX];
    FListQuickDirTe(s, dir, sizeof dir);
    EXPECT_EQ(std::string(dir), root);
}

}  // namespace
