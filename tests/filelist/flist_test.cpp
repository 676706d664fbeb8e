// File Lists: starting and building from the ZFLIST variables, layout, rows, status line and the
// view commands, through the dispatcher as the user types them.
#include "flist_fixture.h"

#include <cstring>

#include "edit/paint.h"
#include "core/ossvc.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/kalver/flistwnd.h"

namespace {

using FList_ = FListFixture;

// The expected folder is fetched through the same service call the File List code base offers, so
// the tests do not depend on where they are started.
std::string CurrentDir() {
    char dir[VYN_PATH_MAX];
    CurrentDirGet(dir, sizeof dir);
    return dir;
}

// Formats into a fixed buffer and returns a string, so that a failed comparison prints the whole
// status line.
std::string Status(FList* fl) {
    char text[512];
    FListStatusText(g_session, fl, text, sizeof text);
    return text;
}

TEST_F(FList_, StartsFromTheVariablesWithCountsTitleAndStatus) {
    Dir("sub");
    Write("b.txt", "12345");
    Write("a.txt", "1");
    Write("c.cbl", "1234");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    // Directories come before files, and each group is sorted by name. The byte total in the
    // status line is 5 + 1 + 4 = 10 for b.txt, a.txt and c.cbl; the directory adds nothing to it.
    EXPECT_EQ((std::vector<std::string>{"/sub", "a.txt", "b.txt", "c.cbl"}), Shown(fl));
    EXPECT_EQ(1, fl->number);
    EXPECT_STREQ("1-FileList", TaskTop(t.s)->name);
    EXPECT_EQ(" Dirs(1)  Files(3)  Bytes(10)  ID(1)  ", Status(fl));
    // The title starts with a blank before the path, hence one character more than the path's
    // length.
    EXPECT_EQ(" " + root, Ui().title.substr(0, root.size() + 1));
    EXPECT_STREQ(root.c_str(), VarGet(t.s, "ZFLISTPATH"));
    // A second File List gets the next number; with both closed the counter starts again.
    FList* second = Open("sub");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(2, second->number);
    EXPECT_EQ(" 0 matching dirs+files  ID(2)  ", Status(second));
    PcmdExecute(t.s, "END");
    EXPECT_EQ(fl, FListCurrent(t.s));
    PcmdExecute(t.s, "END");
    EXPECT_EQ(nullptr, TaskTop(t.s));
    EXPECT_EQ(1, Open()->number);
}

// FILELIST in both editions' forms: the folder and mask each keeps, and the default of an empty
// folder (the install root, set and pushed; or the current directory, used as it is).
TEST_F(FList_, LaunchTakesEachFormsFolderMaskAndDefaults) {
    // Static, so that the recording function can fill it without a capture. It stands in for the
    // real start, and no File List is opened in this test.
    static std::string started;
    auto record = [](SessionContext*, const char* path, const char* type) { started = std::string(path) + " | " + type; };
    // The third member of the form tells the two apart. With 0, an empty folder becomes the
    // install root, and folder and mask are written back to their variables. With 1, the current
    // directory and *.* are only handed on, and the variables stay empty.
    struct Case {
        FListLaunchForm form;
        const char* path;     // the form's folder variable before
        const char* multi;    // ZMULTILIST
        std::string started;  // what the start was handed
        const char* pathAfter;
        const char* typeAfter;
    } cases[] = {
        {{"ZFLIST.PATH", "ZFLIST.TYPE", 0, record}, "", "", std::string(t.s->installRoot) + " | *.*", t.s->installRoot, "*.*"},
        {{"ZFLIST.PATH", "ZFLIST.TYPE", 0, record}, "C:\\", "TRUE", "ZMULTILIST | *.*", "C:\\", "*.*"},
        {{"ZFLISTPXBPATH", "ZFLISTPXBEXT", 1, record}, "", "", CurrentDir() + " | *.*", "", ""},
        {{"ZFLISTPXBPATH", "ZFLISTPXBEXT", 1, record}, "D:\\x", "", "D:\\x | *.*", "D:\\x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form.pathVar) + " " + c.path + " " + c.multi);
        VarPut(t.s, c.form.pathVar, c.path);
        VarPut(t.s, c.form.typeVar, "");
        // A ZMULTILIST of TRUE hands on the word ZMULTILIST as the folder, while the folder
        // variable keeps its C:\. The variable is used up by one start and must be empty
        // afterwards.
        VarPut(t.s, "ZMULTILIST", c.multi);
        FListLaunchIn(t.s, c.form);
        EXPECT_EQ(started, c.started);
        EXPECT_STREQ(VarGet(t.s, c.form.pathVar), c.pathAfter);
        EXPECT_STREQ(VarGet(t.s, c.form.typeVar), c.typeAfter);
        EXPECT_STREQ(VarGet(t.s, "ZMULTILIST"), "");
    }
}

// A folder that does not exist, in both editions' forms: to its drive's root (none for a root or a
// name without a drive), or to the install root, which becomes ZFLIST.PATH.
TEST_F(FList_, FolderFallbackGoesToTheDriveRootOrTheInstallRoot) {
    const std::string missing = root + "\\none\\deeper", install = root + "\\inst", saved = t.s->installRoot;
    // The folder must fit into the session's fixed-size field, or the comparisons below would run
    // against a cut path.
    ASSERT_LT(install.size(), sizeof t.s->installRoot);
    Dir("inst");
    // The install root is replaced for this test only; the saved one is put back as the last step.
    StrCopyField(t.s->installRoot, install.c_str());
    const std::string said = "Directory does not exist:\n\n" + missing + "\n\nDefaulting to root directory.";
    // The drive root is the first three characters of the path, such as C:\. A name without a
    // drive has none: the call returns -1 and leaves the path as it was, though the message still
    // comes.
    struct Case {
        int toDriveRoot;
        std::string path;
        int rc;
        std::string after, message;
    } cases[] = {
        {1, root, 0, root, ""},
        {1, missing, 0, root.substr(0, 3), said},
        {1, "none\\deeper", -1, "none\\deeper", "Directory does not exist:\n\nnone\\deeper\n\nDefaulting to root directory."},
        {0, root, 0, root, ""},
        {0, missing, 0, install, said},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        // Emptied for each case, so that a value found afterwards can only come from this call.
        // Only the fallback to the install root fills it.
        VarPut(t.s, "ZFLIST.PATH", "");
        char p[VYN_PATH_MAX];
        StrCopyField(p, c.path.c_str());
        EXPECT_EQ(c.rc, FListFolderFallback(t.s, p, c.toDriveRoot)) << c.path;
        EXPECT_EQ(c.after, p);
        EXPECT_EQ(c.message, Said()) << c.path;
        EXPECT_STREQ(c.toDriveRoot || c.message.empty() ? "" : install.c_str(), VarGet(t.s, "ZFLIST.PATH"));
    }
    // An install root that is gone too leaves no folder, said in a second message.
    const char* gone = "C:\\no such install root";
    StrCopyField(t.s->installRoot, gone);
    char p[VYN_PATH_MAX];
    StrCopyField(p, missing.c_str());
    Ui().messages.clear();
    // The first message names the missing folder and the second the missing install root. That one
    // ends without the words about a default, since nothing is left to fall back to.
    EXPECT_EQ(-1, FListFolderFallback(t.s, p, 0));
    EXPECT_EQ(said + " | Directory does not exist:\n\n" + gone + "\n\n", Said());
    StrCopyField(t.s->installRoot, saved.c_str());
}

// The folder of what is shown, step by step: the edited file's, the File List's, the current one.
TEST_F(FList_, QuickDirTakesTheEditThenTheListThenTheCurrentFolder) {
    // Stays set through the whole loop, so the cases without an edit also prove that the edited
    // file's folder is ignored when no edit is shown.
    VarPut(t.s, "ZDSNPATH", "C:\\edited\\");
    struct Case {
        bool edit;
        const char* list;
        std::string dir;
    } cases[] = {
        {true, "D:\\list\\", "C:\\edited\\"}, {false, "D:\\list\\", "D:\\list\\"}, {false, "", CurrentDir()},
    };
    for (const Case& c : cases) {
        char dir[VYN_PATH_MAX];
        // The first folder that is there wins: the edit's, then the list's, then the current
        // directory.
        FListQuickDirOf(t.s, c.edit, c.list, dir, sizeof dir);
        EXPECT_EQ(dir, c.dir) << c.edit << " " << c.list;
    }
    VarPut(t.s, "ZDSNPATH", "");
    char dir[VYN_PATH_MAX];
    FListQuickDirOf(t.s, true, "D:\\list\\", dir, sizeof dir);
    EXPECT_STREQ(dir, "D:\\list\\");  // an edit of a file not yet saved has no folder
}

TEST_F(FList_, EditOfADirectoryOrAWildcardNameOpensAFileList) {
    Write("a.txt");
    Write("b.cbl");
    // The mask splits into folder and type, and the verb decides the mode, so VIEW gives a list in
    // mode V holding only b.cbl.
    PcmdExecute(t.s, ("VIEW " + root + "\\*.cbl").c_str());
    FList* fl = FListCurrent(t.s);
    ASSERT_NE(nullptr, fl);
    EXPECT_EQ(std::vector<std::string>{"b.cbl"}, Shown(fl));
    EXPECT_EQ('V', fl->mode[0]);
    EXPECT_STREQ("*.cbl", fl->type);
    PcmdExecute(t.s, ("EDIT " + root).c_str());
    // The second command must open another File List and not refill the first.
    ASSERT_NE(fl, FListCurrent(t.s));
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.cbl"}), Shown(FListCurrent(t.s)));
    EXPECT_EQ("", UiMessagesJoined());
}

TEST_F(FList_, BuildRulesForTypesShowAttributesAndRecursion) {
    // The parent is listed first, because CreateDirectory makes only the last folder of a path.
    for (const char* d : {"d1", "d1\\d2"}) Dir(d);
    for (const char* f : {"x.c", "x.h", "x.o", "d1\\y.c", "d1\\d2\\z.h"}) Write(f);
    SetFileAttributesA((root + "\\x.o").c_str(), FILE_ATTRIBUTE_HIDDEN);
    // An empty attribute condition lets hidden files through, so x.o is shown. MustBeOn keeps only
    // hidden entries, which drops the folder d1 as well. With recursion, types may be separated by
    // blanks but not by a semicolon.
    const struct {
        const char* name;
        const char* type;
        const char* show;
        const char* recurs;
        const char* hidden;
        std::vector<std::string> shown;
        const char* message;
    } cases[] = {
        {"blank-separated types", "*.c *.h", "Dir+File", "FALSE", "", {"/d1", "x.c", "x.h"}, ""},
        {"a trailing semicolon adds nothing", "*.c;", "Dir+File", "FALSE", "", {"/d1", "x.c"}, ""},
        {"FileOnly in lower case", "*.*", "fileonly", "FALSE", "", {"x.c", "x.h", "x.o"}, ""},
        {"hidden must be off", "*.*", "Dir+File", "FALSE", "MustBeOff", {"/d1", "x.c", "x.h"}, ""},
        {"hidden must be on", "*.*", "Dir+File", "FALSE", "MustBeOn", {"x.o"}, ""},
        {"recursive over the tree", "*.c *.h", "FileOnly", "TRUE", "", {"x.c", "x.h", "y.c", "z.h"}, ""},
        {"recursive with a compound type", "*.c;*.h", "Dir+File", "TRUE", "", {},
         "Not allowed to specify RECURS compound file type."},
    };
    for (const auto& c : cases) {
        Ui().messages.clear();
        // The three variables outlast a File List, so each case sets them again and does not
        // inherit those of the case before.
        VarPut(t.s, "ZFLIST.SHOW", c.show);
        VarPut(t.s, "ZFLIST.RECURS", c.recurs);
        VarPut(t.s, "ZFLIST.OPTION.ATTR.HIDDEN", c.hidden);
        FList* fl = Open("", c.type);
        EXPECT_EQ(c.message, UiMessagesJoined()) << c.name;
        // A refused start opens nothing and switches RECURS off, so the setting does not carry
        // over into the next start.
        if (c.message[0]) {
            EXPECT_EQ(nullptr, fl) << c.name;
            EXPECT_STREQ("FALSE", VarGet(t.s, "ZFLIST.RECURS")) << c.name;
            continue;
        }
        ASSERT_NE(nullptr, fl) << c.name;
        EXPECT_EQ(c.shown, Shown(fl)) << c.name;
        PcmdExecute(t.s, "END");
    }
    SetFileAttributesA((root + "\\x.o").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FList_, RecursionOnARootForEveryFileIsRefused) {
    VarPut(t.s, "ZFLIST.RECURS", "TRUE");
    VarPut(t.s, "ZFLIST.PATH", "C:\\");
    VarPut(t.s, "ZFLIST.TYPE", "*.*");
    // The refusal comes before any task is made, and it too switches RECURS off.
    PcmdExecute(t.s, "LISTFILE");
    EXPECT_EQ(nullptr, TaskTop(t.s));
    EXPECT_EQ("Not allowed to specify  RECURS  on root directory for files of type:\n\n      *\n\n      *.*",
              UiMessagesJoined());
    EXPECT_STREQ("FALSE", VarGet(t.s, "ZFLIST.RECURS"));
}

TEST_F(FList_, LayoutFollowsTheFrameWidth) {
    Write("a.txt");
    // A blank MAXNAMELEN gives the name column ten characters less than the frame: 60 gives 50,
    // 100 gives 90 and 30 gives 20. A given length of 40 is taken as it is, while 5 is raised to
    // 12.
    const struct {
        int chars;
        const char* maxName;
        int typeWidth, maskWidth, nameCol;
    } cases[] = {{60, "", 22, 16, 50}, {100, "40", 50, 28, 40}, {100, "5", 50, 28, 12}, {100, "", 50, 28, 90},
                 {30, "", 14, 8, 20}};
    for (const auto& c : cases) {
        // A character is 8 pixels wide in the fixture, so 60 characters give 484 pixels; the 4
        // left over make no further character.
        Ui().clientWidth = c.chars * 8 + 4;
        VarPut(t.s, "ZFLIST.OPTION.MAXNAMELEN", c.maxName);
        FList* fl = Open();
        ASSERT_NE(nullptr, fl);
        EXPECT_EQ(c.chars, fl->widthChars);
        FListRect rects[FLR_COUNT];
        FListRectsCompute(t.s, fl, rects);
        // The rectangles are in pixels and the table in characters, hence the factor 8.
        EXPECT_EQ(c.typeWidth * 8, rects[FLR_TYPE].width) << c.chars;
        EXPECT_EQ(c.maskWidth * 8, rects[FLR_DIRMASK].width) << c.chars;
        EXPECT_EQ(c.nameCol, fl->nameColWidth) << c.chars << " " << c.maxName;
        // The only name, a.txt, has five characters, so 14 is the width that short names get in
        // each of these frames.
        EXPECT_EQ(14, fl->nameWidth);
        EXPECT_GT(fl->rowsPerPage, 10);
        PcmdExecute(t.s, "END");
    }
    VarPut(t.s, "ZFLIST.OPTION.MAXNAMELEN", "");
    VarPut(t.s, "ZFLIST.OPTION.STYLE", "Multi");
    Ui().clientWidth = 100 * 8 + 4;
    Ui().clientHeight = 20000;
    FList* fl = Open();
    EXPECT_EQ(89, fl->nameColWidth);
    // At 15 pixels a row this height would hold more than a thousand rows, but a page stops at
    // 200.
    EXPECT_EQ(200, fl->rowsPerPage);
    FListRect rects[FLR_COUNT];
    FListRectsCompute(t.s, fl, rects);
    // The Multi style has no vertical scroll bar, which shows as a width of zero.
    EXPECT_EQ(0, rects[FLR_VSCROLL].width);
}

// The cells of the list pane name the palette indexes of their colour selectors: directories 21,
// selected entries 22, files 22 plus the colour class of their extension (1 when listed under no
// class), and the space past the last entry the files' colours.
TEST_F(FList_, PaintCellsNamePaletteIndexesOfTheirSelectors) {
    Write("a.txt");
    Dir("dir");
    for (int i = 0; i < 33; i++) {  // a pair of its own for each selector used
        // Neighbouring selectors get different pairs, so a cell painted with the wrong one shows:
        // 21 gets 5 and 10, 22 gets 6 and 11, 23 gets 7 and 12.
        t.s->colorSelectors[i][0] = static_cast<uint8_t>(i % 16);
        t.s->colorSelectors[i][1] = static_cast<uint8_t>((i + 5) % 16);
    }
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    auto pair = [&](int selector) {
        uint8_t f = 0, b = 0;
        ColorSelectorIndexes(t.s, selector, &f, &b);
        return std::make_pair(int(f), int(b));
    };
    // Shown entries count from 0 but the rows of the pane from 1: entry 1 is a.txt, painted in row
    // 2 below the directory. Row 3 lies past the last entry.
    FListShownAt(fl, 1)->selected = 1;
    const struct {
        int row, selector;
    } cases[] = {{1, 21}, {2, 22}, {3, 23}};
    FListPaintCell cell;
    for (const auto& c : cases) {
        ASSERT_EQ(0, FListPaintCellGet(t.s, fl, 1, c.row, &cell)) << c.row;
        EXPECT_EQ(pair(c.selector), std::make_pair(int(cell.fg), int(cell.bg))) << c.row;
    }
    // Deselected, the same row falls back from 22 to 23, which is 22 plus class 1 for an extension
    // listed under no class.
    FListShownAt(fl, 1)->selected = 0;
    ASSERT_EQ(0, FListPaintCellGet(t.s, fl, 1, 2, &cell));
    EXPECT_EQ(pair(23), std::make_pair(int(cell.fg), int(cell.bg)));
}

TEST_F(FList_, RowTextsShowPrefixNameAndColumns) {
    Write("a-name-that-is-longer-than-the-name-column.txt", "1234567");
    Write("r.txt");
    Dir("dir");
    SetFileAttributesA((root + "\\r.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    VarPut(t.s, "ZFLIST.OPTION.MAXNAMELEN", "20");
    VarPut(t.s, "ZFLIST.OPTION.FIELD.ATTR", "TRUE");
    VarPut(t.s, "ZFLIST.OPTION.FIELD.ACTION", "TRUE");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    EXPECT_EQ(20, fl->nameWidth);
    // The directory comes first, then the two files by name.
    DirEntry* d = FListShownAt(fl, 0);
    DirEntry* longName = FListShownAt(fl, 1);
    DirEntry* r = FListShownAt(fl, 2);
    char row[FLIST_ROW_MAX + 1];
    FListRowText(t.s, d, row);
    // Two underscores mark the empty line command field. A directory has no size, so its size
    // column holds the word Directory.
    EXPECT_STREQ(" __ dir                        Directory  ....  .........  ", row);
    FListRowText(t.s, longName, row);
    // The name column is 20 wide: 17 characters of the name and three dots.
    EXPECT_STREQ(" __ a-name-that-is-lo...               7  A...  .........  ", row);
    // Row texts are made from the entry's fields, so states that are hard to reach with real
    // files, such as a size overflow or a hit count, are set by hand.
    longName->sizeOverflow = 1;
    strcpy(r->pending, "s");
    r->action = DIRACT_FIND;
    r->hits = 12;
    FListRowText(t.s, r, row);
    EXPECT_STREQ(" s  r.txt                              1  AHR.  12Find     ", row);
    // The pending line command takes the place of the underscores, and the hit count stands
    // directly before the word of the action: 12 and Find give "12Find".
    FListRowText(t.s, longName, row);
    EXPECT_STREQ(" __ a-name-that-is-lo...        OVERFLOW  A...  .........  ", row);
    // Scrolling sideways moves only the columns to the right of the name. An offset of 5 takes
    // away five of the eight blanks before OVERFLOW; an offset beyond the end leaves just prefix
    // and name.
    fl->hOffset = 5;
    FListRowText(t.s, longName, row);
    EXPECT_STREQ(" __ a-name-that-is-lo...   OVERFLOW  A...  .........  ", row);
    fl->hOffset = 100;
    FListRowText(t.s, longName, row);
    EXPECT_STREQ(" __ a-name-that-is-lo...   ", row);
    fl->hOffset = 0;
    // SHOW SIZE switches the size column off, as the fixture had it on. The directory is then
    // marked by the short word Dir.
    PcmdExecute(t.s, "SHOW SIZE");
    FListRowText(t.s, d, row);
    EXPECT_STREQ(" __ dir                    Dir   ....  .........  ", row);
    SetFileAttributesA((root + "\\r.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FList_, ScrollCommandsMoveTheTopIndex) {
    // The numbers are padded to two digits, so that sorting by name gives f00 to f59 in number
    // order and the top index equals the number in the name.
    for (int i = 0; i < 60; ++i) Write("f" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    Ui().clientHeight = 20 * 17 + 3 * 23 + 7 + 17 + 70;  // about 20 rows
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    // The page size is taken from the layout and not assumed, and the expected positions are
    // worked out from it.
    const int page = fl->rowsPerPage;
    ASSERT_GT(page, 4);
    // The steps build on each other, each starting where the last one ended. DOWN 0 moves one row,
    // from 3 to 4. DOWN DATA moves a page less one row, so one row stays in view: page + page - 1.
    // BOTTOM puts the last entry in the last row; with 20 rows the top is then 40. DOWN with a
    // number may go further, but stops at the last entry, 59.
    const struct {
        const char* cmd;
        int top;
        const char* message;
    } steps[] = {
        {"DOWN 3", 3, ""},
        {"DOWN 0", 4, ""},
        {"UP HALFPAGE", 4 - page / 2 < 0 ? 0 : 4 - page / 2, ""},
        {"TOP", 0, ""},
        {"UP", 0, ""},
        {"DOWN", page, ""},
        {"DOWN CURSOR", page, "Invalid command:  DOWN CURS"},
        {"DOWN DATA", 2 * page - 1, ""},
        {"BOTTOM", 2 * page - 1, ""},  // already past the last page's top: nothing moves
        {"TOP", 0, ""},
        {"BOTTOM", 59 - page + 1, ""},
        {"DOWN MAX", 59 - page + 1, ""},
        {"UP M", 0, ""},
        {"DOWN 500", 59, ""},
        {"DOWN", 59, ""},
    };
    for (const auto& st : steps) {
        Ui().messages.clear();
        PcmdExecute(t.s, st.cmd);
        EXPECT_EQ(st.top, fl->topIndex) << st.cmd;
        EXPECT_EQ(st.message, UiMessagesJoined()) << st.cmd;
    }
    // Without a number RIGHT moves 8 columns. LEFT 20 from there would give -12 and stops at 0.
    PcmdExecute(t.s, "RIGHT");
    EXPECT_EQ(8, fl->hOffset);
    PcmdExecute(t.s, "LEFT 20");
    EXPECT_EQ(0, fl->hOffset);
    PcmdExecute(t.s, "RIGHT 13");
    EXPECT_EQ(13, fl->hOffset);
}

TEST_F(FList_, LocateFindsNamesPrefixesExtensionsAndClosestEntries) {
    for (const char* f : {"ABA", "ABC", "ABZ", "my file.txt", "z.cbl"}) Write(f);
    Dir("dirA");
    Dir("dirB");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    // The shown order is dirA 0, dirB 1, ABA 2, ABC 3, ABZ 4, my file.txt 5 and z.cbl 6. ABX is
    // missing and would stand between ABC and ABZ, so the list goes to ABC at 3. The failing
    // commands after it must leave the top there.
    const struct {
        const char* cmd;
        int top;
        const char* message;
    } cases[] = {
        {"LOCATE abz", 4, ""},
        {"LOCATE \"my file\"", 5, ""},
        {"LOCATE /E CBL", 6, ""},
        {"LOCATE /D", 0, ""},
        {"LOCATE dirb", 1, ""},
        {"LOCATE ABX", 3, "PCMDFLIST35: Target not found, positioned to closest entry: ABC"},
        {"LOCATE qqq", 3, "PCMDFLIST36: Target name starting with 'QQQ' not found."},
        {"LOCATE a b", 3, "LOCATE only allowed to specify one filename.\n\nIf filename has blanks, put in quotes."},
        {"LOCATE", 3, "LOCATE requires at least one parameter:\n\nP1 = file-name (or prefix)"},
    };
    for (const auto& c : cases) {
        Ui().messages.clear();
        PcmdExecute(t.s, c.cmd);
        EXPECT_EQ(c.top, fl->topIndex) << c.cmd;
        // These messages come as pop-ups with an id, which the fixture records as the id, a colon
        // and the first line.
        EXPECT_EQ(c.message, Said()) << c.cmd;
        Ui().status.clear();
    }
}

TEST_F(FList_, ShowAndResetChangeWhatIsShown) {
    Dir("d");
    Write("a");
    Write("b");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    // SHOW works as a switch: the first call hides the directories and the one further down brings
    // them back. With the directories hidden, the files may not be hidden too, as nothing would be
    // left to see.
    PcmdExecute(t.s, "SHOW DIRS");
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Shown(fl));
    Ui().messages.clear();
    PcmdExecute(t.s, "SHOW FILES");
    EXPECT_EQ("Not allowed to dismiss FILES when DIRS are not showing.", UiMessagesJoined());
    PcmdExecute(t.s, "SHOW DIRS");
    EXPECT_EQ((std::vector<std::string>{"/d", "a", "b"}), Shown(fl));
    Ui().messages.clear();
    PcmdExecute(t.s, "SHOW PATH");
    PcmdExecute(t.s, "SHOW");
    EXPECT_EQ("SHOW, invalid parameter:\n\nPATH | SHOW, requires one parameter:\n\nP1 = [ FILES | DIRS | SIZE | DATE | ATTR | ACTION ]",
              UiMessagesJoined());
    // RESET drops pending line commands; with X it shows excluded entries again.
    DirEntry* b = FListShownAt(fl, 2);
    b->excluded = 1;
    DirEntry* a = FListShownAt(fl, 1);
    strcpy(a->pending, "D");
    // A pending line command lives in two places, as text on the entry and as a node in the list's
    // queue. Both have to be set here, and RESET must clear both.
    FListLcmdPendingSet(fl, a);
    Ui().messages.clear();
    // Refused because the list would be built anew for another folder while a line command still
    // waits on one of its entries.
    PcmdExecute(t.s, "PARENT");
    EXPECT_EQ("Can not execute primary command  'PARENT'  when line commands are pending.", UiMessagesJoined());
    PcmdExecute(t.s, "RESET");
    EXPECT_STREQ("", a->pending);
    EXPECT_EQ(nullptr, fl->pendingCmds.head);
    // The plain RESET leaves the excluded entry b hidden; only RESET X shows it again and counts
    // it.
    EXPECT_EQ((std::vector<std::string>{"/d", "a"}), Shown(fl));
    PcmdExecute(t.s, "RESET X");
    EXPECT_EQ((std::vector<std::string>{"/d", "a", "b"}), Shown(fl));
    EXPECT_EQ(2, fl->shownFiles);
}

// FILELIST SHOW brings back the directories excluded from view, counted, from the top of the list;
// an excluded file stays hidden.
TEST_F(FList_, FileListShowBringsBackTheDirectoriesFromTheTop) {
    Dir("d");
    Dir("e");
    Write("a");
    Write("b");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    DirEntry* d = FListShownAt(fl, 0);
    DirEntry* b = FListShownAt(fl, 3);
    ASSERT_TRUE(d && b);
    // The entries are excluded by hand and not by a command, so the counts have to be made again
    // before the list is used.
    d->excluded = b->excluded = 1;
    FListCounts(fl);
    // Moved off the first row, so that the 0 checked at the end proves the jump to the top.
    fl->topIndex = 1;
    PcmdExecute(t.s, "FILELIST SHOW");
    EXPECT_EQ((std::vector<std::string>{"/d", "/e", "a"}), Shown(fl));
    EXPECT_EQ(2, fl->shownDirs);
    EXPECT_EQ(0, fl->topIndex);
}

TEST_F(FList_, EndTakesResultLevelsBackOneByOne) {
    for (const char* f : {"a", "b", "c"}) Write(f);
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    // Two result levels as multi-file FIND leaves them: level 1 dropped a, level 2 dropped b.
    DirEntry* a = FListShownAt(fl, 0);
    DirEntry* b = FListShownAt(fl, 1);
    // An entry remembers the result level that excluded it, and END brings back just the entries
    // of the level it leaves.
    a->excluded = 1, a->level = 1;
    fl->level = 1;
    // lockedAt[n] holds the lock state from before level n. Leaving level 2 therefore restores 1
    // and leaving level 1 restores 0. With no level left, the next END closes the File List.
    fl->lockedAt[1] = 0;
    fl->locked = 1;
    b->excluded = 1, b->level = 2;
    fl->level = 2;
    fl->lockedAt[2] = 1;
    FListCounts(fl);
    EXPECT_EQ(std::vector<std::string>{"c"}, Shown(fl));
    PcmdExecute(t.s, "END");
    EXPECT_EQ((std::vector<std::string>{"b", "c"}), Shown(fl));
    EXPECT_EQ(1, fl->locked);
    PcmdExecute(t.s, "END");
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Shown(fl));
    EXPECT_EQ(0, fl->locked);
    EXPECT_EQ(3, fl->shownFiles);
    PcmdExecute(t.s, "END");
    EXPECT_EQ(nullptr, TaskTop(t.s));
}

TEST_F(FList_, ParentWalksUpToTheRoot) {
    char parent[VYN_PATH_MAX];
    // A trailing backslash makes no difference to the parent. A drive root and the root of a
    // network share have none: the result is empty and a message says so.
    const struct {
        const char* path;
        const char* parent;
    } cases[] = {{"C:\\A\\B", "C:\\A\\"}, {"C:\\A\\B\\", "C:\\A\\"}, {"C:\\A", "C:\\"}, {"C:\\", ""}, {"\\\\srv\\share\\", ""}};
    for (const auto& c : cases) {
        Ui().messages.clear();
        Ui().status.clear();
        FListParentPath(t.s, c.path, parent);
        EXPECT_STREQ(c.parent, parent) << c.path;
        EXPECT_EQ(c.parent[0] ? "" : "PCMDFLIST280: Already at root directory.", Said()) << c.path;
    }
    Dir("sub");
    Open("sub");
    PcmdExecute(t.s, "PARENT");
    FList* fl = FListCurrent(t.s);
    ASSERT_NE(nullptr, fl);
    // The list's path has no trailing backslash, although the parent path worked out above ends
    // with one.
    EXPECT_EQ(root, fl->path);
    EXPECT_EQ(std::vector<std::string>{"/sub"}, Shown(fl));
    // PARENT stays in the same task and does not stack a second File List on the first.
    EXPECT_EQ(1, TaskCount(t.s));
}

TEST_F(FList_, SelectOpensTheTopEntryInTheFileListsMode) {
    Write("a.txt", "alpha\n");
    Write("b.txt", "beta\n");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    PcmdExecute(t.s, "LOCATE b");
    // SELECT without a name takes the entry at the top of the list, which LOCATE has just made
    // b.txt. The fixture sets the mode to Browse, so that is the action noted on the entry.
    PcmdExecute(t.s, "SELECT");
    TaskNode* top = TaskTop(t.s);
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, top->edit);
    EXPECT_EQ(DIRACT_BROWSE, FListShownAt(fl, 1)->action);
    EXPECT_EQ(nullptr, fl->pendingCmds.head);
    PcmdExecute(t.s, "END");
    EXPECT_EQ(fl, FListCurrent(t.s));
    Ui().messages.clear();
    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    PcmdExecute(t.s, "SORT EXT");
    PcmdExecute(t.s, "FIND abc");
    // The whole text is compared, so it also shows that SORT EXT ran without a message. Neither
    // alpha nor beta contains abc.
    EXPECT_EQ("PCMDFLIST33: Target string not found in any files:", UiMessagesJoined());
}

// Each File List keeps its own path and pending line commands when it is laid out for another
// window size, and an old directory list lives on while a pending node points into it.
TEST_F(FList_, ResizeAndRefreshKeepEachFileListsOwnState) {
    Dir("one");
    Dir("two");
    Write("one\\x.txt");
    Write("two\\y.txt");
    FList* first = Open("one");
    DirEntry* x = FListShownAt(first, 0);
    strcpy(x->pending, "B");
    // The queue node points at the entry itself, and this pointer is what the directory list has
    // to outlive.
    FListLcmdPendingSet(first, x);
    FList* second = Open("two");
    ASSERT_NE(first, second);
    // The size changes while the second list is on top. The first is laid out for it only when
    // SWAP brings it up: 900 pixels at 8 a character make 112 whole characters.
    t.s->windowWidth = 900;
    Ui().clientWidth = 900;
    PcmdExecute(t.s, "SWAP");
    ASSERT_EQ(first, FListCurrent(t.s));
    EXPECT_EQ(root + "\\one", first->path);
    EXPECT_EQ(112, first->widthChars);
    ASSERT_NE(nullptr, first->pendingCmds.head);
    EXPECT_EQ(x, first->pendingCmds.head->entry);
    PcmdExecute(t.s, "REFRESH");
    // REFRESH reads the folder into a new directory list. The old one is kept as retired, because
    // the pending node still points to an entry in it.
    ASSERT_NE(nullptr, first->retired);
    EXPECT_STREQ("B", first->pendingCmds.head->entry->pending);
    // Dropping the last pending node also lets the retired list go, so x must not be used after
    // this.
    PcmdExecute(t.s, "RESET");
    EXPECT_EQ(nullptr, first->retired);
    EXPECT_STREQ(VarGet(t.s, "ZFLISTPATH"), first->path);
}

TEST_F(FList_, TheStatusLineCountsOverflowLockAndRecursion) {
    Write("a");
    FList* fl = Open();
    for (DirEntry* e = FListShownAt(fl, 0); e; e = FListShownNext(fl, e)) e->size = 1000000000u;
    Write("b");
    Write("c");
    PcmdExecute(t.s, "REFRESH");
    // REFRESH has read the real sizes again, so they are set anew for the three entries.
    for (DirEntry* e = FListShownAt(fl, 0); e; e = FListShownNext(fl, e)) e->size = 1000000000u;
    FListCounts(fl);
    fl->locked = 1;
    StrCopyField(fl->recurs, "TRUE");
    // Three sizes of 1,000,000,000 are too much for the counter. The total stays at what the first
    // two give, and the status line shows Overflow instead of a number.
    EXPECT_EQ(2000000000u, fl->shownBytes);
    EXPECT_EQ(" AtFile 1  Files(3)  Bytes(Overflow)  Lock(ON)  Recurs(ON)  ID(1)  ", Status(fl));
    fl->style[0] = 'S';
    // AtFile follows the cursor row. Lock and Recurs appear in the line only while they are on,
    // and Dirs is left out because there are none.
    fl->cursorRow = 2;
    StrCopyField(fl->recurs, "FALSE");
    fl->locked = 0;
    EXPECT_EQ(" AtFile 2  Files(3)  Bytes(Overflow)  ID(1)  ", Status(fl));
}

// An entry found by its full path in any case, only while shown; its row among the shown entries of
// the current File List, directories first; 0 for an entry not shown.
TEST_F(FList_, EntryOfPathAndItsRow) {
    Dir("sub");
    Write("a.txt");
    Write("B.txt");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    ASSERT_EQ((std::vector<std::string>{"/sub", "a.txt", "B.txt"}), Shown(fl));
    // Besides another case, the paths try a missing file, a name that is only the beginning of a
    // shown one, and a path without the backslash between folder and name. The last three must
    // find nothing.
    const struct {
        std::string path;
        const char* name;  // null: none
        int row;
    } cases[] = {
        {root + "\\B.txt", "B.txt", 2},  {root + "\\b.TXT", "B.txt", 2}, {root + "\\sub", "sub", 0},
        {root + "\\a.txt", "a.txt", 1},  {root + "\\c.txt", nullptr, 0}, {root + "\\a.tx", nullptr, 0},
        {root + "a.txt", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        DirEntry* e = FListEntryOfPath(t.s, fl, c.path.c_str());
        EXPECT_EQ(c.name ? std::string(c.name) : std::string("none"), e ? std::string(e->name) : std::string("none"));
        // Row 0 means both the first entry and one that is not shown, so the row is compared only
        // for an entry that was found.
        if (e) {
            EXPECT_EQ(c.row, FListEntryRow(t.s, e));
        }
    }
    DirEntry* b = FListEntryOfPath(t.s, fl, (root + "\\B.txt").c_str());
    ASSERT_NE(nullptr, b);
    b->excluded = 1;
    EXPECT_EQ(nullptr, FListEntryOfPath(t.s, fl, (root + "\\B.txt").c_str()));
    EXPECT_EQ(0, FListEntryRow(t.s, b));
}

// A name longer than the width is cut to it with "..." (never below one character before the
// dots, never made again over one that is there), and names cut for another width go.
TEST_F(FList_, ShortNamesAreCutToTheirWidthAndGoForAnother) {
    Write("abcdefghijklmnop.txt");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    DirEntry* e = FListShownAt(fl, 0);
    // The name has 20 characters. Width 10 leaves 7 and the dots, 4 leaves 1 and the dots, and 3
    // has no room for a character, so no short name is made. At 20 the name fits as it is.
    const struct {
        int width;
        const char* shortName;  // null: none
    } cases[] = {{10, "abcdefg..."}, {4, "a..."}, {3, nullptr}, {20, nullptr}, {19, "abcdefghijklmnop..."}};
    for (const auto& c : cases) {
        // With -1 the short names go whatever width they were cut for, so each case starts without
        // one.
        FListShortNamesDrop(fl, -1);
        ASSERT_EQ(nullptr, e->shortName);
        DirEntryShortNameSet(e, c.width);
        EXPECT_STREQ(c.shortName, e->shortName) << c.width;
    }
    FListShortNamesDrop(fl, -1);
    DirEntryShortNameSet(e, 10);
    // The second call finds a short name already there and leaves it as it was cut for 10.
    DirEntryShortNameSet(e, 12);
    EXPECT_STREQ("abcdefg...", e->shortName);
    // The width given is the one to keep: 10 leaves the name cut for 10, while 12 drops it.
    FListShortNamesDrop(fl, 10);
    EXPECT_STREQ("abcdefg...", e->shortName);
    FListShortNamesDrop(fl, 12);
    EXPECT_EQ(nullptr, e->shortName);
}

}  // namespace
