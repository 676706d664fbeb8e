/*
 * Checks how a file name is looked up along the semicolon-separated directory list held in a ZPATH
 * variable, with a folder under the install directory as the last resort. Tests that touch the
 * search directories build a SearchDirs, lay out files, and compare full paths or file contents
 * with what the search and open calls give back. Writing follows another rule than reading: it
 * goes to the list's first directory, and PathWriteOpen with PathWriteClose puts the new file in
 * place only at the close. The last two tests cover the check on names and the sorted listing of
 * one directory.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/pathsearch.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

// A session whose install directory and two search directories are folders of the test's own.
struct SearchDirs {
    TestSession t;
    std::string user, all, inst;
    SearchDirs() {
        user = t.Path("u");
        all = t.Path("a");
        inst = t.Path("inst");
        // CreateDirectoryA makes only the last part of a path, so inst has to come before its two
        // subfolders.
        for (const std::string& d : {user, all, inst, inst + "\\Macros", inst + "\\Dialogs"})
            CreateDirectoryA(d.c_str(), nullptr);
        StrCopyField(t.s->installDir, inst.c_str());
    }
    // Gives the path found, or "" for a miss. The buffer starts uninitialised, so every miss
    // expected below also relies on PathVarSearch terminating it.
    std::string Search(const char* var, const char* name) {
        char out[PATH_SEARCH_OUT];
        PathVarSearch(t.s, var, name, out);
        return out;
    }
};

TEST(PathSearch, FirstExistingCopyAlongTheListThenTheInstallFolder) {
    struct Case {
        const char* var;
        bool inUser, inAll, inFallback;
        const char* expect;  // "u", "a", "fallback" or ""
    } cases[] = {
        {"ZPATH.MACROS", true, true, true, "u"},
        {"ZPATH.MACROS", false, true, true, "a"},
        {"ZPATH.MACROS", false, false, true, "fallback"},
        {"ZPATH.MACROS", false, false, false, ""},
        {"ZPATH.DIALOGS", false, false, true, "fallback"},
        {"ZPATH.OPTIONS", false, false, true, "fallback"},
    };
    for (const Case& c : cases) {
        // The fourth row expects no hit after three rows that wrote x.c, so each row needs
        // directories without leftovers.
        SearchDirs d;
        // The second directory is written with its backslash, the first without.
        VarPut(d.t.s, c.var, (d.user + ";" + d.all + "\\").c_str());
        std::string sub = strcmp(c.var, "ZPATH.MACROS") == 0    ? "\\Macros"
                          : strcmp(c.var, "ZPATH.DIALOGS") == 0 ? "\\Dialogs"
                                                                : "";
        std::string fallback = d.inst + sub;
        if (c.inUser) FileWrite(d.user + "\\x.c", "u");
        if (c.inAll) FileWrite(d.all + "\\x.c", "a");
        if (c.inFallback) FileWrite(fallback + "\\x.c", "f");
        // The list element for "a" already ends in a backslash, yet the expected path has just one
        // before x.c: the join must not add a second.
        std::string want = !strcmp(c.expect, "u")          ? d.user + "\\x.c"
                           : !strcmp(c.expect, "a")        ? d.all + "\\x.c"
                           : !strcmp(c.expect, "fallback") ? fallback + "\\x.c"
                                                           : "";
        EXPECT_EQ(d.Search(c.var, "x.c"), want) << c.var << " " << c.expect;
    }
}

TEST(PathSearch, InstallFolderOfMacrosAndDialogsOnlyForTheirOwnVariables) {
    SearchDirs d;
    FileWrite(d.inst + "\\Macros\\m.c", "m");
    FileWrite(d.inst + "\\Dialogs\\VynDialog.X.txt", "d");
    EXPECT_EQ(d.Search("ZPATH.MACROS", "m.c"), d.inst + "\\Macros\\m.c");
    EXPECT_EQ(d.Search("ZPATH.DIALOGS", "VynDialog.X.txt"), d.inst + "\\Dialogs\\VynDialog.X.txt");
    // Another variable looks in the install directory itself, and the variable names are exact.
    EXPECT_EQ(d.Search("ZPATH.TEMPLATES", "m.c"), "");
    // The lower-case name does not select the Macros folder, so m.c, which exists only there, is
    // not found.
    EXPECT_EQ(d.Search("zpath.macros", "m.c"), "");
}

TEST(PathSearch, EmptyElementsAndDirectoriesAreNotHits) {
    SearchDirs d;
    FileWrite(d.all + "\\x.c", "a");
    CreateDirectoryA((d.user + "\\x.c").c_str(), nullptr);  // a folder of the file's name
    // The list reads ";u;;a;", with an empty element at the start, middle and end. The search has
    // to pass over these and the folder u\x.c to reach the file in a.
    VarPut(d.t.s, "ZPATH.MACROS", (";" + d.user + ";;" + d.all + ";").c_str());
    EXPECT_EQ(d.Search("ZPATH.MACROS", "x.c"), d.all + "\\x.c");
    EXPECT_EQ(d.Search("ZPATH.MACROS", ""), "");
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(PathSearch, OpenForWritingUsesTheFirstDirectoryEvenWhenACopyIsFurtherOn) {
    SearchDirs d;
    FileWrite(d.all + "\\o.txt", "old");
    VarPut(d.t.s, "ZPATH.OPTIONS", (d.user + ";" + d.all).c_str());
    // The upper-case mode is accepted, and the stream translates text: "\n" reaches the disk as
    // "\r\n".
    FILE* f = FileOpenByPath(d.t.s, "ZPATH.OPTIONS", "o.txt", "W");
    ASSERT_NE(f, nullptr);
    fputs("new\n", f);
    fclose(f);
    EXPECT_EQ(FileRead(d.user + "\\o.txt"), "new\r\n");
    EXPECT_EQ(FileRead(d.all + "\\o.txt"), "old");
    // Reading takes the first copy on the list, now the one in u. With "rb" nothing is translated,
    // so fgets returns the carriage return too.
    f = FileOpenByPath(d.t.s, "ZPATH.OPTIONS", "o.txt", "rb");
    ASSERT_NE(f, nullptr);
    char line[16] = "";
    fgets(line, sizeof line, f);
    fclose(f);
    EXPECT_STREQ(line, "new\r\n");
}

TEST(PathSearch, OpenModesAndMissingFiles) {
    struct Case {
        // A bad mode gives a message, and a valid mode on a missing file fails silently. "rq"
        // shows that the characters after the first are checked as well.
        const char* mode;
        bool message;
    } cases[] = {{"x", true}, {"", true}, {"a", true}, {"rq", true}, {"r", false}, {"R", false}};
    for (const Case& c : cases) {
        SearchDirs d;
        VarPut(d.t.s, "ZPATH.OPTIONS", d.user.c_str());
        EXPECT_EQ(FileOpenByPath(d.t.s, "ZPATH.OPTIONS", "none.txt", c.mode), nullptr) << c.mode;
        if (c.message) {
            // Exactly one message is expected on each pass, so the list must be empty again for
            // each new session. The assertion also guards the index below.
            ASSERT_EQ(Ui().messages.size(), 1u) << c.mode;
            EXPECT_EQ(Ui().messages[0], "FileOpenByPath: invalid open mode specified, must be 'r' or 'w'.");
        } else {
            EXPECT_TRUE(Ui().messages.empty()) << c.mode;
        }
    }
}

TEST(PathSearch, WriteOnAnEmptyVariableOpensNothing) {
    SearchDirs d;
    VarPut(d.t.s, "ZPATH.TEMPLATES", ";");
    EXPECT_EQ(FileOpenByPath(d.t.s, "ZPATH.TEMPLATES", "t.txt", "w"), nullptr);
    PathWriteFile w;
    EXPECT_EQ(PathWriteOpen(d.t.s, "ZPATH.TEMPLATES", "t.txt", &w), -1);
    // An empty element joined as a directory could have put the file in the current directory, so
    // the bare relative name is checked there.
    EXPECT_EQ(GetFileAttributesA("t.txt"), INVALID_FILE_ATTRIBUTES);
}

TEST(PathSearch, ReplacedFileStaysWholeUntilTheNewOneIsComplete) {
    SearchDirs d;
    VarPut(d.t.s, "ZPATH.OPTIONS", d.user.c_str());
    FileWrite(d.user + "\\p.txt", "old\n");
    PathWriteFile w;
    ASSERT_EQ(PathWriteOpen(d.t.s, "ZPATH.OPTIONS", "p.txt", &w), 0);
    fputs("new\n", w.stream);
    // Before the close, a reader still sees the complete old text.
    EXPECT_EQ(FileRead(d.user + "\\p.txt"), "old\n");
    EXPECT_EQ(PathWriteClose(d.t.s, &w), 0);
    EXPECT_EQ(FileRead(d.user + "\\p.txt"), "new\r\n");
    EXPECT_EQ(FileRead(d.user + "\\p.txt.new"), "<missing>");
}

TEST(PathSearch, AFileThatCannotBeReplacedKeepsItsContents) {
    SearchDirs d;
    VarPut(d.t.s, "ZPATH.OPTIONS", d.user.c_str());
    // A folder stands where the file would go: the new file cannot take its place.
    CreateDirectoryA((d.user + "\\q.txt").c_str(), nullptr);
    // The file inside keeps the folder from being empty, and reading it back later shows that the
    // folder survived.
    FileWrite(d.user + "\\q.txt\\inside", "kept");
    PathWriteFile w;
    // Opening succeeds even though the target can't be replaced. The failure appears only in the
    // result of PathWriteClose, so callers must check it.
    ASSERT_EQ(PathWriteOpen(d.t.s, "ZPATH.OPTIONS", "q.txt", &w), 0);
    fputs("new\n", w.stream);
    EXPECT_EQ(PathWriteClose(d.t.s, &w), -1);
    EXPECT_EQ(FileRead(d.user + "\\q.txt\\inside"), "kept");
    // A failed close removes the .new file too, just as a successful one leaves none behind.
    EXPECT_EQ(FileRead(d.user + "\\q.txt.new"), "<missing>");
}

TEST(PathSearch, NamesWithADirectoryPartFindAndOpenNothing) {
    // Joined as it stands, each name would reach the file outside.txt beside the list's directories.
    for (const char* name : {"..\\outside.txt", "../outside.txt", "x\\..\\..\\outside.txt"}) {
        SearchDirs d;
        std::string target = d.t.Path("outside.txt");
        FileWrite(target, "kept");
        VarPut(d.t.s, "ZPATH.OPTIONS", (d.user + ";" + d.all).c_str());
        EXPECT_EQ(d.Search("ZPATH.OPTIONS", name), "") << name;
        EXPECT_EQ(FileOpenByPath(d.t.s, "ZPATH.OPTIONS", name, "r"), nullptr) << name;
        EXPECT_EQ(FileOpenByPath(d.t.s, "ZPATH.OPTIONS", name, "w"), nullptr) << name;
        PathWriteFile w;
        EXPECT_EQ(PathWriteOpen(d.t.s, "ZPATH.OPTIONS", name, &w), -1) << name;
        // Opening the target for writing would have truncated it, so the old contents show that
        // neither write call reached it.
        EXPECT_EQ(FileRead(target), "kept") << name;
        EXPECT_TRUE(Ui().messages.empty()) << name;
    }
}

TEST(PathSearch, PlainNames) {
    // Dots are refused only when they are the whole name: ".." fails and "..x" passes. The colon
    // rules out both a drive prefix and a stream suffix, and a null name counts as not plain.
    struct Case {
        const char* name;
        int plain;
    } cases[] = {
        {"vynoptions.editor.txt", 1}, {"VynFileProf.COBOL.txt", 1}, {"RegExt", 1}, {"..x", 1},
        {"a b.txt", 1},               {"", 0},                      {nullptr, 0},  {".", 0},
        {"..", 0},                    {"a\\b", 0},                 {"a/b", 0},    {"C:x", 0},
        {"x.txt:stream", 0},          {"a*.txt", 0},                {"a?.txt", 0}, {"a\"b", 0},
        {"a<b", 0},                   {"a>b", 0},                   {"a|b", 0},    {"a\tb", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PathNameIsPlain(c.name), c.plain) << (c.name ? c.name : "(null)");
}

TEST(DirFileNames, FilesOnlySortedByNameWithoutCase) {
    TestSession t;
    for (const char* n : {"b.fp", "A.fp", "c.txt"}) FileWrite(t.Path(n), "");
    // The folder d.fp matches the pattern but must not be listed.
    CreateDirectoryA(t.Path("d.fp").c_str(), nullptr);
    std::vector<std::string> names;
    ASSERT_EQ(DirFileNames(t.dir.c_str(), "*.fp", &names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"A.fp", "b.fp"}));
    // The vector still holds two names from the call before, so finding it empty shows that old
    // entries are dropped. No match is a success with 0; only the missing directory below gives
    // -1.
    ASSERT_EQ(DirFileNames(t.dir.c_str(), "*.none", &names), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(DirFileNames(t.Path("missing").c_str(), "*.fp", &names), -1);
}

}  // namespace
