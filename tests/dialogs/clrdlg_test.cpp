// The colorization dialogs on the scripted seam: the ClrType list and its operations, ClrNew,
// ClrMode, the word editor with its word lists, the field editor and the palette, with the bytes
// of the colorization files checked after each commit.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/clrdlg.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "edit/clrspec.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Step = DialogStep;

// What a type newly made (or left with no fields and no words) is written as.
const char kEmptyType[] = "COLOR_BLANK_IS_DELIMITER YES\r\nCOLOR_CASE_SENSE NO\r\nCOLOR_LITERALS 0,0\r\n";

// Fixture made afresh in each test or case, with a directory of its own as the colorization path.
// The script installed by the constructor works through the addresses of steps and at, so a test
// may assign or extend steps afterwards, but the object must stay where it was built and not be
// copied.
struct ClrDialogs {
    TestSession t;
    // One entry for each dialog expected, in the order shown: its name, the variables the user
    // leaves behind, and the result, 0 for a commit and 3 for a cancel. A variable a step does not
    // name keeps what the dialog filled in, so a case need state only what the user changed.
    std::vector<Step> steps;
    // Index of the next step to play. It stays put for a dialog shown after the last step, so at
    // equal to steps.size() proves that the whole script was used, even when one more list was
    // shown and cancelled.
    size_t at = 0;
    ClrDialogs() {
        VarPut(t.s, "ZPATH.COLORIZATION", t.dir.c_str());
        DialogStepsInstall(&steps, &at);
    }
    // The destructor body runs before the members are destroyed, so the session is still alive
    // when the type being edited is dropped.
    ~ClrDialogs() { ClrEditForget(t.s); }
    // A file that is not there reads as the text "<missing>", which keeps it apart from an empty
    // one.
    std::string Type(const std::string& name) { return FileRead(t.Path("VynClrSource." + name + ".txt")); }
    void TypeWrite(const std::string& name, const std::string& text) {
        FileWrite(t.Path("VynClrSource." + name + ".txt"), text);
    }
    bool Exists(const std::string& name) {
        return GetFileAttributesA(t.Path("VynClrSource." + name + ".txt").c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Runs the first command posted, as the main window would once the current one has ended.
    void Next() {
        // An ASSERT here returns from Next only; the calling test runs on with the failure
        // recorded.
        ASSERT_FALSE(Ui().posted.empty());
        std::string command = Ui().posted.front();
        // The command leaves the queue before it runs, so what a test finds in posted afterwards
        // is only what that dialog posted, behind any commands still waiting.
        Ui().posted.erase(Ui().posted.begin());
        // The search from position 0 can match at the start alone, and 7 is the length of "DIALOG
        // ": from "DIALOG CLRNEW" the handler gets "CLRNEW".
        ASSERT_EQ(command.rfind("DIALOG ", 0), 0u) << command;
        DialogCommand(t.s, command.c_str() + 7);
    }
    // Runs the posted commands until none is left (a dialog past the last step is cancelled).
    void Drain() {
        // The limit of 40 stops dialogs that keep posting each other from hanging the run; the
        // check after the loop then reports the commands left over.
        for (int i = 0; i < 40 && !Ui().posted.empty(); i++) Next();
        EXPECT_TRUE(Ui().posted.empty());
    }
    // Takes the type into editing as ClrType's Edit does, with ClrType below.
    void Editing(const char* type) {
        // Lets an editor be tested without playing the list first. The ClrType task has to exist
        // before the editor starts, because the tests look for it on top once the editor has
        // ended. The type read belongs to the session and is released by the destructor.
        TaskNew(t.s, "dialog", "ClrType");
        t.s->clrEditSpec = ClrSpecRead(t.s, type);
        ASSERT_NE(t.s->clrEditSpec, nullptr);
    }
    // Reads a list kept as numbered variables: with ClrType.Type.0 at 2, the rows are
    // ClrType.Type.1 and ClrType.Type.2. The order is kept, so comparisons also check sorting.
    std::vector<std::string> Rows(const char* list) {
        std::vector<std::string> rows;
        const int count = VarGetInt(t.s, (std::string(list) + ".0").c_str());
        for (int i = 1; i <= count; i++) rows.push_back(VarGet(t.s, (std::string(list) + "." + std::to_string(i)).c_str()));
        return rows;
    }
};

// Gives "" when no task is left, so a test can check for an empty stack without handling null.
std::string Top(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->name : "";
}

// An empty start matches every text.
bool Begins(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A step in which the list is committed with a button and at most one row. Pick("Edit", "COB")
// sets the reply count to 1 and reply 1 to COB; a null row sets the count to 0, which is a button
// pushed with nothing selected.
Step Pick(const char* button, const char* row) {
    return {"ClrType", {{"ClrType.BtnPushed", button}, {"ClrType.Type.Reply.0", row ? "1" : "0"},
                        {"ClrType.Type.Reply.1", row ? row : ""}}, 0};
}

// ---------------------------------------------------------------------------------------------
// ClrType and ClrNew

TEST(ColorizationTypes, NewTypeWrittenAndListed) {
    ClrDialogs f;
    // The name is typed in lower case with blanks around it, yet the file expected below is that
    // of COB: ClrNew trims and upper-cases before it builds the file name.
    f.steps = {Pick("New", nullptr), {"ClrNew", {{"ClrNew.Type", " cob "}}, 0}, {"ClrType", {}, 3}};
    DialogCommand(f.t.s, "CLRTYPE");
    // Pushing New only posts the next dialog. ClrNew has not run at this point, which is why the
    // rest of the script needs Drain.
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG CLRNEW"});
    f.Drain();
    EXPECT_EQ(f.at, f.steps.size());
    EXPECT_EQ(f.Type("COB"), kEmptyType);
    // This is a notice and not a refusal: the file has been written although the message appears.
    EXPECT_EQ(UiMessagesJoined(), "Colorspec  COB  has no fields and no words.");
    EXPECT_EQ(f.Rows("ClrType.Type"), std::vector<std::string>{"COB"});
    EXPECT_EQ(Top(f.t.s), "");
}

TEST(ColorizationTypes, NewTypeRefusals) {
    struct Case {
        const char* type;
        const char* message;  // the start of the message; "" for a name taken
    } cases[] = {
        {"", "Colorization type must be specified."},
        {"a:b", "File name element has invalid character:\n\nA:B\n"},
        {"a\\b", "File name element has invalid character:"},
        {"c*", "File name element has invalid character:"},
        {"LONGNAME", "Colorization type must be 1 to 7 characters without blanks or periods:  LONGNAME"},
        {"a b", "Colorization type must be 1 to 7 characters"},
        {"a.b", "Colorization type must be 1 to 7 characters"},
        // An existing type is never emptied by New.
        {"cob", "Colorization type 'COB' already exists"},
        {"sevench", ""},
    };
    // The content an existing COB must keep. It is compared after every case, so the lower-case
    // "cob" also shows that names are matched without regard to case before anything is written.
    const std::string cob = "COLOR_FIELD 1,2,1,5,Seq\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClrDialogs f;
        f.TypeWrite("COB", cob);
        TaskNew(f.t.s, "dialog", "ClrType");
        f.steps = {{"ClrNew", {{"ClrNew.Type", c.type}}, 0}};
        DialogCommand(f.t.s, "CLRNEW");
        EXPECT_EQ(f.Type("COB"), cob);
        // The accepted case: SEVENCH has exactly the 7 characters allowed, one fewer than the
        // refused LONGNAME. ClrNew then posts the list, whereas a refusal posts ClrNew again.
        if (!*c.message) {
            EXPECT_EQ(f.Type("SEVENCH"), kEmptyType);
            EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG ClrType"});
            continue;
        }
        EXPECT_TRUE(Begins(UiMessagesJoined(), c.message)) << UiMessagesJoined();
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG CLRNEW"});
        EXPECT_EQ(Top(f.t.s), "ClrType");
        WIN32_FIND_DATAA fd;
        // COB is the one file that may match, so a second match means a refused name still created
        // something. The pattern has no .txt at its end on purpose: on NTFS a name with a colon,
        // such as A:B, would leave a file ending in A, and that is matched too.
        HANDLE h = FindFirstFileA(f.t.Path("VynClrSource.*").c_str(), &fd);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(FindNextFileA(h, &fd)) << fd.cFileName;
        FindClose(h);
    }
}

// A type in the user's and the all-users directory is listed once, under User; Delete removes the
// user's file and the other one is listed from then on.
TEST(ColorizationTypes, ListOverDirectoriesAndDelete) {
    ClrDialogs f;
    // The position on the path decides the heading: a is listed as User, b as AllUser and c as
    // Default. Directory c stays empty to show that a heading appears even with no types under it.
    const std::string a = f.t.Path("a"), b = f.t.Path("b"), c = f.t.Path("c");
    for (const std::string& d : {a, b, c}) CreateDirectoryA(d.c_str(), nullptr);
    // The two COB files differ in the case of their names and in their contents. The first must
    // hide the second in the list, and the contents tell afterwards which one was deleted.
    FileWrite(a + "\\VynClrSource.cob.txt", "COLOR_LITERALS 1,2\r\n");
    FileWrite(b + "\\VynClrSource.COB.txt", "COLOR_LITERALS 3,4\r\n");
    FileWrite(b + "\\VynClrSource.jcl.txt", "");
    VarPut(f.t.s, "ZPATH.COLORIZATION", (a + ";" + b + ";" + c).c_str());
    f.steps = {Pick("Delete", "COB"), {"ClrType", {}, 3}};
    DialogCommand(f.t.s, "CLRTYPE");
    // These are the rows from before the deletion, as the list was filled when it was first shown
    // and is filled again only when Drain runs the command posted by Delete.
    EXPECT_EQ(f.Rows("ClrType.Type"),
              (std::vector<std::string>{"<Colorization Files for: User>", "COB", "<Colorization Files for: AllUser>",
                                        "JCL", "<Colorization Files for: Default>"}));
    EXPECT_STREQ(VarGet(f.t.s, "ClrType.Path2"), (b + "\\").c_str());
    f.Drain();
    EXPECT_EQ(FileRead(a + "\\VynClrSource.cob.txt"), "<missing>");
    EXPECT_EQ(FileRead(b + "\\VynClrSource.COB.txt"), "COLOR_LITERALS 3,4\r\n");
    EXPECT_EQ(f.Rows("ClrType.Type"),
              (std::vector<std::string>{"<Colorization Files for: User>", "<Colorization Files for: AllUser>", "COB",
                                        "JCL", "<Colorization Files for: Default>"}));
    EXPECT_EQ(UiMessagesJoined(), "");
}

TEST(ColorizationTypes, OneDirectoryListedWithoutMarkers) {
    // With no steps set, the list is filled and then cancelled at once, and its variables can
    // still be read.
    ClrDialogs one;
    one.TypeWrite("JCL", "");
    DialogCommand(one.t.s, "CLRTYPE");
    EXPECT_EQ(one.Rows("ClrType.Type"), std::vector<std::string>{"JCL"});
    EXPECT_STREQ(VarGet(one.t.s, "ClrType.Path1"), "");
}

TEST(ColorizationTypes, ListOperations) {
    // The steps stop at the operation itself. Where the list comes back afterwards, Drain has it
    // cancelled as a dialog past the end of the script.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* message;
        std::map<std::string, bool> exists;  // types whose files are there afterwards
    } cases[] = {
        {"no row", {Pick("Edit", nullptr)}, "Must select color type before requesting operation.", {{"COB", true}}},
        {"marker", {Pick("Delete", "<Colorization Files for: User>")}, "Not allowed to select path marker <...>",
         {{"COB", true}}},
        {"delete", {Pick("Delete", "COB")}, "", {{"COB", false}}},
        // A type whose file went since it was listed is named.
        {"delete a type gone", {Pick("Delete", "GONE")}, "Unable to delete 'vynclrsource.gone.txt'", {{"COB", true}}},
        {"delete from the popup", {{"ClrType", {{"ClrType.Popup.Reply", "Delete"}, {"ClrType.BtnPushed", "Edit"},
                                                {"ClrType.Type.Reply.0", "1"}, {"ClrType.Type.Reply.1", "COB"}}, 0}},
         "", {{"COB", false}}},
        {"copy", {Pick("Copy", "COB"), {"CopyObj", {{"CopyObj.To", "PLI"}}, 0}}, "", {{"COB", true}, {"PLI", true}}},
        {"rename", {Pick("Rename", "COB"), {"RenameObj", {{"RenameObj.To", "PLI"}}, 0}}, "",
         {{"COB", false}, {"PLI", true}}},
        {"copy onto a type", {Pick("Copy", "COB"), {"CopyObj", {{"CopyObj.To", "JCL"}}, 0}}, "Already exists",
         {{"COB", true}, {"JCL", true}}},
        // A name longer than a type can have is refused, and the dialog shown again.
        {"copy to a long name", {Pick("Copy", "COB"), {"CopyObj", {{"CopyObj.To", "COBOL85X"}}, 0}, {"CopyObj", {}, 3}},
         "A Program Source Colorization name has at most 7 characters:  COBOL85X", {{"COBOL85X", false}}},
        {"rename to a long name", {Pick("Rename", "COB"), {"RenameObj", {{"RenameObj.To", "COBOL85X"}}, 0},
                                   {"RenameObj", {}, 3}},
         "A Program Source Colorization name has at most 7 characters:  COBOL85X", {{"COB", true}, {"COBOL85X", false}}},
        {"copy to seven characters", {Pick("Copy", "COB"), {"CopyObj", {{"CopyObj.To", "COBOL85"}}, 0}}, "",
         {{"COBOL85", true}}},
        // A longer name in the list is taken whole, never cut into another type's name.
        {"delete a long name", {Pick("Delete", "COBOLXYZ")}, "", {{"COBOLXYZ", false}, {"COBOLXY", true}}},
    };
    const std::string cob = "COLOR_FIELD 1,2,1,5,Seq\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClrDialogs f;
        f.TypeWrite("COB", cob);
        f.TypeWrite("JCL", "");
        // COBOLXY is the first 7 characters of COBOLXYZ. With both files present, a delete that
        // cut the longer name to 7 characters would remove the wrong one, and the case would see
        // it.
        f.TypeWrite("COBOLXY", "");
        f.TypeWrite("COBOLXYZ", "");
        f.steps = c.steps;
        DialogCommand(f.t.s, "CLRTYPE");
        f.Drain();
        EXPECT_EQ(f.at, f.steps.size());
        EXPECT_TRUE(Begins(UiMessagesJoined(), c.message)) << UiMessagesJoined();
        for (const auto& e : c.exists) {
            EXPECT_EQ(f.Exists(e.first), e.second) << e.first;
            // Only COB and its copy COBOL85 can get here with content to compare; COBOLXY is left
            // out because it was written empty. Together with the PLI check below, this shows that
            // a copy or rename carries the bytes over unchanged.
            if (e.second && e.first.rfind("COB", 0) == 0 && e.first != "COBOLXY") EXPECT_EQ(f.Type(e.first), cob) << e.first;
            if (e.second && e.first == "PLI") EXPECT_EQ(f.Type(e.first), cob);
        }
        // JCL is not selected in any case and is the target of one refused copy, so it has to
        // survive them all.
        EXPECT_TRUE(f.Exists("JCL"));
        // Every operation ends with the list shown again (cancelled here: nothing left on top).
        EXPECT_EQ(Ui().dialogs.back(), "ClrType");
        EXPECT_EQ(Top(f.t.s), "");
    }
}

// ClrType's Edit reads the type and picks the editor by what the type holds; a type whose file
// went since it was listed is named.
TEST(ColorizationTypes, EditPicksTheEditor) {
    // A field leads to the field editor; literals, a comment rule or words in the first word set
    // lead to the word editor. Where neither shows, ClrMode asks the user. Integer colors alone do
    // not decide it, nor does a word found only in the second set, as in the case with sets 4,0
    // and 5,0.
    struct Case {
        const char* file;  // null: no file
        const char* posted;
        const char* message;
    } cases[] = {
        {"COLOR_FIELD 1,2,1,5,Seq\r\n", "DIALOG CLRFIELD", ""},
        {"COLOR_LITERALS 3,4\r\n", "DIALOG CLRWORD", ""},
        {"COLOR_BEGEND 1,2,/*,*/\r\n", "DIALOG CLRWORD", ""},
        {"COLOR_COL_TO_END 1,2,*,7\r\n", "DIALOG CLRWORD", ""},
        {"COLOR_WORD_SET 4,0\r\nCOLOR_WORD IF\r\n", "DIALOG CLRWORD", ""},
        {"", "DIALOG CLRMODE", ""},
        {"COLOR_INTEGERS 5,6\r\n", "DIALOG CLRMODE", ""},
        {"COLOR_WORD_SET 4,0\r\nCOLOR_WORD_SET 5,0\r\nCOLOR_WORD IF\r\n", "DIALOG CLRMODE", ""},
        {"COLOR_ALIAS X\r\n", "DIALOG CLRTYPE", "COLOR_ALIAS no longer supported."},
        {nullptr, "DIALOG CLRTYPE", "Colorization type 'COB' is no longer on the colorization path."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        ClrDialogs f;
        if (c.file) f.TypeWrite("COB", c.file);
        f.steps = {Pick("Edit", "COB")};
        DialogCommand(f.t.s, "CLRTYPE");
        EXPECT_EQ(Ui().posted, std::vector<std::string>{c.posted});
        EXPECT_EQ(UiMessagesJoined(), c.message);
        // A type is held for editing exactly when one of the editors or the chooser was posted.
        // When the read fails the pointer stays null and the list comes back.
        EXPECT_EQ(f.t.s->clrEditSpec != nullptr, strcmp(c.posted, "DIALOG CLRTYPE") != 0);
        // Opening a type for editing must not write it: even an empty file keeps its bytes until
        // an editor commits.
        if (c.file) {
            EXPECT_EQ(f.Type("COB"), c.file);
        }
    }
    // ClrMode opens the editor of the button pushed and stays below it.
    struct Mode {
        // The upper-case button text shows that ClrMode compares without regard to case.
        const char* button;
        int result;
        std::vector<std::string> posted;
    } modes[] = {
        {"Edit Word Colors...", 0, {"DIALOG CLRWORD"}},
        {"EDIT FIELD COLORS...", 0, {"DIALOG CLRFIELD"}},
        {"Cancel", 3, {"DIALOG ClrType"}},
    };
    for (const Mode& m : modes) {
        ClrDialogs f;
        TaskNew(f.t.s, "dialog", "ClrType");
        f.steps = {{"ClrMode", {{"ClrMode.BtnPushed", m.button}}, m.result}};
        DialogCommand(f.t.s, "CLRMODE");
        EXPECT_EQ(Ui().posted, m.posted) << m.button;
        // On a commit the chooser stays on the stack below the editor it posted; on a cancel,
        // result 3, its task is gone and ClrType is on top again.
        EXPECT_EQ(Top(f.t.s), m.result ? "ClrType" : "ClrMode") << m.button;
    }
}

// The shipped definitions' buttons give the texts the handlers act on: each one that does not
// cancel names an operation of its dialog (none that should leave a list begins with the letter
// of another operation), and the chooser's buttons are those its commit knows.
TEST(ColorizationTypes, ShippedButtonsReachTheirOperations) {
    ClrDialogs f;
    // Makes the reader take the definition files of the install tree, so a button reworded there
    // fails this test.
    VarPut(f.t.s, "ZPATH.DIALOGS", (InstallTreeDir() + "\\Dialogs").c_str());
    struct Case {
        const char* dialog;
        std::vector<std::string> pushed;
    } cases[] = {
        {"CLRTYPE", {"EDIT", "NEW", "COPY", "RENAME", "DELETE"}},
        {"CLRMODE", {"EDIT WORD COLORS...", "EDIT FIELD COLORS..."}},
        {"WORDS", {"NEW", "DELETE", "OK"}},
        {"CLRWORD", {"1...", "2...", "3...", "4...", "5...", "6...", "7...", "8...", "OK"}},
    };
    for (const Case& c : cases) {
        DialogDef* def = DialogDefRead(f.t.s, c.dialog);
        ASSERT_NE(def, nullptr) << c.dialog << ": " << UiMessagesJoined();
        std::vector<std::string> pushed;
        for (DListNode* n = def->objects.head; n; n = n->next) {
            // The list links objects through their node, so the cast holds only while the node is
            // the first member of DialogObj.
            const DialogObj* o = reinterpret_cast<const DialogObj*>(n);
            // A cancel button ends the dialog without a commit, so its text need not name an
            // operation.
            if (o->type != DLGOBJ_BUTTON || o->cancel) continue;
            char text[DLG_REPLY_MAX + 1];
            // The ampersand marks the shortcut letter and is not part of the text acted on:
            // "&Edit" would become "Edit" and then "EDIT". Comparing whole vectors below also
            // catches a button added, removed or moved.
            DialogStripAmpersand(DialogButtonText(f.t.s, o), text, sizeof text);
            std::string up = text;
            for (char& ch : up) ch = AsciiUpper(ch);
            pushed.push_back(up);
        }
        EXPECT_EQ(pushed, c.pushed) << c.dialog;
    }
    DialogCacheFree(f.t.s);
}

// ---------------------------------------------------------------------------------------------
// ClrWord, Words and WordNew

TEST(ColorizationWords, PairParse) {
    struct Case {
        const char* text;
        int fg, bg;
        const char* message;
    } cases[] = {
        {"3,4", 3, 4, ""},
        {" 3 , 4", 3, 4, ""},
        {"x,4", 0, 4, ""},
        {"15,0", 15, 0, ""},
        {"16,1", -1, -1, "'L' foreground color must be between 0 and 15."},
        {"-1,1", -1, -1, "'L' foreground color must be between 0 and 15."},
        {"1,16", -1, -1, "'L' background color must be between 0 and 15."},
        {"2", 2, 0, ""},  // no background: 0
        {"5,5", -1, -1, "'L' foreground color must be different than background color."},
    };
    for (const Case& c : cases) {
        ClrDialogs f;
        int fg = -1, bg = -1;
        // A refusal gives -1 and one message that starts with the label passed in, here L. Text
        // that is not a number counts as 0, so "x,4" is accepted as 0 and 4, and a missing
        // background is 0 as well.
        const int rc = ClrColorPairParse(f.t.s, "L", &fg, &bg, c.text);
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.text;
        EXPECT_EQ(rc, *c.message ? -1 : 0) << c.text;
        // Packs the pair into one number so that a single check covers both: 3 and 4 give 304.
        // Accepted colors go up to 15, so two different pairs cannot give the same number. After a
        // refusal the two outputs are not looked at.
        if (!*c.message) EXPECT_EQ(fg * 100 + bg, c.fg * 100 + c.bg) << c.text;
    }
}

// A word colorization made from nothing: ClrMode, the word editor's OK, and the type read back
// into the editor's fields.
TEST(ColorizationWords, OkWritesTheTypeAndReadsItBack) {
    ClrDialogs f;
    // An empty type gives Edit nothing to choose an editor by, so the script has to pass through
    // ClrMode.
    f.TypeWrite("C", "");
    f.steps = {Pick("Edit", "C"),
               {"ClrMode", {{"ClrMode.BtnPushed", "Edit Word Colors..."}}, 0},
               {"ClrWord",
                {{"ClrWord.BtnPushed", "OK"}, {"ClrWord.Delimiters", "(),;"}, {"ClrWord.CaseSense", "TRUE"},
                 {"ClrWord.LiteralFG", "2"}, {"ClrWord.LiteralBG", "3"}, {"ClrWord.BegEndFG", "5"},
                 {"ClrWord.BegEndBG", "6"}, {"ClrWord.CommentBegin", "  /*"}, {"ClrWord.CommentEnd", "*/"},
                 {"ClrWord.ToEndFG", "7"}, {"ClrWord.ToEndBG", "3"}, {"ClrWord.CommentToEnd", "//"},
                 {"ClrWord.ColToEndFG", "8"}, {"ClrWord.ColToEndBG", "3"}, {"ClrWord.CommentColToEnd", "*"},
                 {"ClrWord.CommentColToEndCol", "7"}, {"ClrWord.ColorIntegersFG", "9"},
                 {"ClrWord.ColorIntegersBG", "3"}, {"ClrWord.FG1", "4"}, {"ClrWord.BG1", "0"}},
                0},
               {"ClrMode", {}, 3},
               {"ClrType", {}, 3}};
    DialogCommand(f.t.s, "CLRTYPE");
    f.Drain();
    EXPECT_EQ(f.at, f.steps.size());
    EXPECT_EQ(f.Type("C"),
              "COLOR_DELIMITERS (),;\r\nCOLOR_BLANK_IS_DELIMITER YES\r\nCOLOR_CASE_SENSE YES\r\nCOLOR_LITERALS 2,3\r\n"
              "COLOR_BEGEND 5,6,/*,*/\r\nCOLOR_TO_END 7,3,//\r\nCOLOR_COL_TO_END 8,3,*,7\r\nCOLOR_INTEGERS 9,3\r\n");
    // Literal and comment colors count as neither fields nor words, so the notice appears although
    // the type now holds settings.
    EXPECT_EQ(UiMessagesJoined(), "Colorspec  C  has no fields and no words.");

    // Edited again: the word editor comes straight up with the values stored.
    f.steps.push_back(Pick("Edit", "C"));
    // The first five steps are used up and at is 5, so the two appended ones are played next. The
    // script reads the vector by its address, so growing it is harmless.
    f.steps.push_back({"ClrWord", {}, 3});
    DialogCommand(f.t.s, "CLRTYPE");
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG CLRWORD"});
    f.Next();
    // What was typed separately comes back both split and joined: LiteralFG 2 and ColorLiteral
    // 2,3. FG1 is empty and Color1 shows the default 0,2, because the colors of the wordless set
    // were not stored.
    const Fields shown = {{"Delimiters", "(),;"}, {"CaseSense", "TRUE"}, {"BlankIsDelimiter", "TRUE"},
                          {"ColorLiteral", "2,3"}, {"LiteralFG", "2"}, {"CommentBegin", "/*"},
                          {"CommentEnd", "*/"}, {"CommentColToEndCol", "7"}, {"ColorIntegers", "9,3"},
                          {"FG1", ""}, {"Color1", "0,2"}, {"Title", "Word Colorization for type: C"}};
    for (const auto& v : shown) EXPECT_STREQ(VarGet(f.t.s, ("ClrWord." + v.first).c_str()), v.second.c_str()) << v.first;
}

TEST(ColorizationWords, RefusalsShowTheEditorAgainAsTyped) {
    // The word + in set 1 is there for the case that types (+) as delimiters: a character cannot
    // be both a word and a delimiter. The stored literal colors 2,3 serve the last check of each
    // case.
    const std::string base = "COLOR_LITERALS 2,3\r\n\r\n//**** WORD SET ****\r\nCOLOR_WORD_SET 4,0\r\nCOLOR_WORD +\r\n";
    // One character over the limit of 15 for the comment texts.
    const std::string long16(16, 'c');
    struct Case {
        Fields typed;  // the first field is checked to be shown again as typed
        const char* message;
    } cases[] = {
        {{{"ClrWord.LiteralFG", "3"}, {"ClrWord.LiteralBG", "3"}},
         "'Literal' foreground color must be different than background color."},
        {{{"ClrWord.LiteralFG", "16"}}, "'Literal' foreground color must be between 0 and 15."},
        {{{"ClrWord.BegEndBG", "-1"}, {"ClrWord.BegEndFG", "1"}},
         "'Comment begin/end' background color must be between 0 and 15."},
        {{{"ClrWord.BG3", "99"}, {"ClrWord.FG3", "2"}}, "'Wordset 3' background color must be between 0 and 15."},
        {{{"ClrWord.CommentBegin", "/*"}}, "Comment 'to chars' missing."},
        {{{"ClrWord.CommentBegin", "/*"}, {"ClrWord.CommentEnd", "*/"}}, "Comment 'begin/end' colors missing."},
        {{{"ClrWord.CommentToEnd", "//"}}, "Comment 'to end' colors missing."},
        {{{"ClrWord.CommentColToEnd", "*"}}, "Comment col-to-end specified, but no colors specified."},
        {{{"ClrWord.CommentColToEndCol", "0"}, {"ClrWord.CommentColToEnd", "*"}, {"ClrWord.ColToEndFG", "1"},
          {"ClrWord.ColToEndBG", "2"}},
         "Comment column must be greater than 0."},
        {{{"ClrWord.ColorIntegersFG", "20"}, {"ClrWord.ColorIntegersBG", "3"}},
         "'Integers' colors must be between 0 and 15."},
        {{{"ClrWord.Delimiters", std::string(31, ';')}}, "Delimiters is too long, at most 30 characters"},
        {{{"ClrWord.CommentBegin", long16}, {"ClrWord.CommentEnd", "*/"}, {"ClrWord.BegEndFG", "1"},
          {"ClrWord.BegEndBG", "2"}},
         "Comment begin is too long, at most 15 characters"},
        {{{"ClrWord.CommentToEnd", long16}, {"ClrWord.ToEndFG", "1"}, {"ClrWord.ToEndBG", "2"}},
         "Comment to-end characters is too long, at most 15 characters"},
        {{{"ClrWord.Delimiters", "(+)"}}, "Wordset  1\nWord  +\nIs duplicate of delimiter  +"},
        {{{"ClrWord.FG2", ""}, {"ClrWord.BtnPushed", "2..."}}, "Specify colors before invoking word edit."},
        {{{"ClrWord.FG5", "1"}, {"ClrWord.BG5", "1"}, {"ClrWord.BtnPushed", "5..."}},
         "'Wordset 5' foreground color must be different than background color."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClrDialogs f;
        f.TypeWrite("COB", base);
        f.Editing("COB");
        Fields typed = c.typed;
        // Most cases are refused on OK. Those that push a word set button bring their own, since
        // that button also has to validate colors before the word list may open. The default goes
        // into a copy, so c.typed still holds just the case's own values for the comparison below.
        if (!typed.count("ClrWord.BtnPushed")) typed["ClrWord.BtnPushed"] = "OK";
        f.steps = {{"ClrWord", typed, 0}, {"ClrWord", {}, 3}};
        DialogCommand(f.t.s, "CLRWORD");
        EXPECT_TRUE(Begins(UiMessagesJoined(), c.message)) << UiMessagesJoined();
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG CLRWORD"});
        // Checks come before any writing, so a refused commit leaves the file as it was, byte for
        // byte.
        EXPECT_EQ(f.Type("COB"), base);
        // Shown again, the editor holds what was typed, not the type as stored.
        f.Next();
        // Every variable typed is compared, not just the first. The button is left out, being the
        // user's action and not a value to show again.
        for (const auto& v : c.typed)
            if (v.first != "ClrWord.BtnPushed") EXPECT_STREQ(VarGet(f.t.s, v.first.c_str()), v.second.c_str()) << v.first;
        // The next opening fills the editor from the type again.
        f.steps.push_back({"ClrWord", {}, 3});
        DialogCommand(f.t.s, "CLRWORD");
        EXPECT_STREQ(VarGet(f.t.s, "ClrWord.ColorLiteral"), "2,3");
    }
}

// Words of a word set: listed, added through WordNew, deleted; the type is written after each.
TEST(ColorizationWords, WordsAddedAndDeleted) {
    ClrDialogs f;
    // What each write is expected to put before the words of set 1. Keeping it apart lets the
    // checks below state only how the words change.
    const std::string head = "COLOR_BLANK_IS_DELIMITER YES\r\nCOLOR_CASE_SENSE NO\r\nCOLOR_LITERALS 0,0\r\n\r\n"
                             "//**** WORD SET ****\r\nCOLOR_WORD_SET 4,0\r\n";
    f.TypeWrite("COB", head + "COLOR_WORD IF\r\n");
    // The two sides of the length limit: 1 + 30 characters make 31, which is stored, and 1 + 31
    // make 32, which is refused.
    const std::string ok31 = "W" + std::string(30, 'X'), long32 = "V" + std::string(31, 'Y');
    f.steps = {Pick("Edit", "COB"),
               {"ClrWord", {{"ClrWord.BtnPushed", "1..."}}, 0},
               {"Words", {{"Words.BtnPushed", "New"}}, 0},
               {"WordNew", {{"WordNew.Word", " then  else 123 " + long32 + " " + ok31}}, 0},
               {"Words", {{"Words.BtnPushed", "Delete"}, {"Words.List.Reply.0", "1"}, {"Words.List.Reply.1", "IF"}}, 0},
               {"Words", {{"Words.Popup.Reply", "Delete"}, {"Words.BtnPushed", "OK"}}, 0},
               {"Words", {{"Words.BtnPushed", "OK"}}, 0}};
    // The commands are run one at a time with Next and not with Drain, because the file and the
    // list are checked after each of them.
    DialogCommand(f.t.s, "CLRTYPE");
    f.Next();  // ClrWord: word set 1's list
    EXPECT_EQ(f.Rows("Words.List"), std::vector<std::string>{"IF"});
    f.Next();  // Words: New
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG WORDNEW"});
    f.Next();  // WordNew
    // The entry is split at blanks and upper-cased, and each word is judged by itself: 123 and the
    // 32-character word are refused while the others are stored. Words are kept sorted, so ELSE
    // comes before the existing IF.
    EXPECT_EQ(f.Type("COB"), head + "COLOR_WORD ELSE\r\nCOLOR_WORD IF\r\nCOLOR_WORD THEN\r\nCOLOR_WORD " + ok31 + "\r\n");
    EXPECT_EQ(UiMessagesJoined(), "Colorization word consisting of all digits is not allowed. | "
                                  "Colorization word longer than 31 characters is not added:  " + long32);
    EXPECT_EQ(f.Rows("Words.List"), (std::vector<std::string>{"ELSE", "IF", "THEN", ok31}));
    // Cleared so that the next message check sees only what the deletions report.
    Ui().messages.clear();
    f.Next();  // Words: Delete IF
    EXPECT_EQ(f.Type("COB"), head + "COLOR_WORD ELSE\r\nCOLOR_WORD THEN\r\nCOLOR_WORD " + ok31 + "\r\n");
    EXPECT_EQ(f.Rows("Words.List"), (std::vector<std::string>{"ELSE", "THEN", ok31}));
    // The popup choice Delete wins over the OK button pushed in the same step. The row selected in
    // the step before does not carry over, so there is nothing to delete and the file stays as it
    // is.
    f.Next();  // Words: Delete without a row
    EXPECT_EQ(UiMessagesJoined(), "Must select entry to delete.");
    EXPECT_EQ(f.Type("COB"), head + "COLOR_WORD ELSE\r\nCOLOR_WORD THEN\r\nCOLOR_WORD " + ok31 + "\r\n");
    f.Next();  // Words: OK, back to the word editor
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG ClrWord"});
    EXPECT_EQ(Top(f.t.s), "ClrWord");
    EXPECT_EQ(f.at, f.steps.size());
}

// ---------------------------------------------------------------------------------------------
// ClrField

const char kTwoFields[] = "COLOR_FIELD 1,2,1,6,Seq\r\nCOLOR_FIELD 3,4,7,72,Code\r\n";

// Only the rows the user filled in become fields, in their order; rows left as offered are none.
TEST(ColorizationFields, RowsFilledInAreStored) {
    // A row is dropped when either of its colors is blank, and an untouched default row is not
    // stored. Changing one value is enough to make a row count: naming row 3 All stores it with
    // the offered values, giving COLOR_FIELD 0,2,1,80,All.
    struct Case {
        const char* what;
        Fields typed;
        std::string file;
        const char* message;
    } cases[] = {
        {"unchanged", {}, kTwoFields, ""},
        {"first emptied, fifth filled",
         {{"ClrField.FG1", ""}, {"ClrField.FG5", "6"}, {"ClrField.BG5", "3"}, {"ClrField.From5", "73"},
          {"ClrField.To5", "80"}, {"ClrField.Name5", "Num"}},
         "COLOR_FIELD 3,4,7,72,Code\r\nCOLOR_FIELD 6,3,73,80,Num\r\n", ""},
        {"a row named only", {{"ClrField.Name3", "All"}},
         std::string(kTwoFields) + "COLOR_FIELD 0,2,1,80,All\r\n", ""},
        {"every row emptied", {{"ClrField.BG1", " "}, {"ClrField.FG2", ""}}, kEmptyType,
         "Colorspec  COB  has no fields and no words."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClrDialogs f;
        f.TypeWrite("COB", kTwoFields);
        f.Editing("COB");
        f.steps = {{"ClrField", c.typed, 0}};
        DialogCommand(f.t.s, "CLRFIELD");
        EXPECT_EQ(f.Type("COB"), c.file);
        EXPECT_EQ(UiMessagesJoined(), c.message);
        // Unlike a refusal, which posts CLRFIELD again, a commit ends the editor and goes back to
        // the list, even when no field was left to store.
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG ClrType"});
        EXPECT_EQ(Top(f.t.s), "ClrType");
    }
    // The rows as offered: the fields, then defaults.
    ClrDialogs f;
    f.TypeWrite("COB", kTwoFields);
    f.Editing("COB");
    DialogCommand(f.t.s, "CLRFIELD");
    // Rows 1 and 2 come from the type. Later rows offer color 0,2, columns 1 to 80 and the name
    // Undefined, the values a row must differ from to be stored.
    const Fields shown = {{"Title", "Field Colorization for type: COB"}, {"Color2", "3,4"}, {"To2", "72"},
                          {"Name2", "Code"}, {"Color3", "0,2"}, {"FG8", "0"}, {"BG8", "2"}, {"From8", "1"},
                          {"To8", "80"}, {"Name8", "Undefined"}};
    for (const auto& v : shown) EXPECT_STREQ(VarGet(f.t.s, ("ClrField." + v.first).c_str()), v.second.c_str()) << v.first;
}

TEST(ColorizationFields, RefusalsShowTheEditorAgainAsTyped) {
    struct Case {
        // Each case changes one row of the two stored fields, so some clashes come from a stored
        // value: typing background 1 in row 1 meets its stored foreground 1.
        Fields typed;
        const char* message;
    } cases[] = {
        {{{"ClrField.From2", "10"}, {"ClrField.To2", "5"}},
         "Field 2, 'To' column must be greater or equal to 'From' column."},
        {{{"ClrField.From1", "0"}}, "Field 1, 'From' and 'To' columns must be greater than 0."},
        {{{"ClrField.To1", "-3"}}, "Field 1, 'From' and 'To' columns must be greater than 0."},
        {{{"ClrField.FG2", "16"}}, "'Field 2' foreground color must be between 0 and 15."},
        {{{"ClrField.BG1", "1"}}, "'Field 1' foreground color must be different than background color."},
        {{{"ClrField.Name2", std::string(64, 'n')}}, "Field name is too long, at most 63 characters"},
        {{{"ClrField.FG4", "5"}, {"ClrField.BG4", "5"}},
         "'Field 4' foreground color must be different than background color."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClrDialogs f;
        f.TypeWrite("COB", kTwoFields);
        f.Editing("COB");
        f.steps = {{"ClrField", c.typed, 0}, {"ClrField", {}, 3}};
        DialogCommand(f.t.s, "CLRFIELD");
        EXPECT_TRUE(Begins(UiMessagesJoined(), c.message)) << UiMessagesJoined();
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG CLRFIELD"});
        EXPECT_EQ(f.Type("COB"), kTwoFields);
        // The type in memory must be as untouched as the file. Row 4, refused for equal colors,
        // must not have been added to the two fields already there.
        EXPECT_EQ(f.t.s->clrEditSpec->fieldCount, 2);
        f.Next();
        for (const auto& v : c.typed) EXPECT_STREQ(VarGet(f.t.s, v.first.c_str()), v.second.c_str()) << v.first;
        EXPECT_EQ(Top(f.t.s), "ClrType");
    }
}

// ---------------------------------------------------------------------------------------------
// ClrPalette

uint32_t g_chosen[16];
int g_paletteOk;
// Stands in for the color chooser. Its parameters leave no room for the test's data, so the answer
// comes through the two globals, which must be set before the command runs. A result of 0 is a
// cancel and leaves the colors alone.
int PaletteScript(SessionContext*, uint32_t colors[16]) {
    // The size is taken from g_chosen because colors is a pointer here, and its sizeof would not
    // cover the 16 entries.
    if (g_paletteOk) memcpy(colors, g_chosen, sizeof g_chosen);
    return g_paletteOk;
}

TEST(ColorizationPalette, CustomColoursBecomeThePalette) {
    struct Case {
        int ok;
        bool duplicate;
        const char* message;
    } cases[] = {{0, false, ""}, {1, true, "Duplicate color in palette."}, {1, false, ""}};
    for (const Case& c : cases) {
        ClrDialogs f;
        g_ui.paletteChoose = PaletteScript;
        for (int i = 0; i < 16; i++) f.t.s->palette[i] = 100 + i;
        // Gives 16 different colors, none of them among the old values 100 to 115; entry 3, for
        // example, is 0x030007. The duplicate case then gives entry 9 that same color.
        for (int i = 0; i < 16; i++) g_chosen[i] = 0x010000u * i + 7;
        if (c.duplicate) g_chosen[9] = g_chosen[3];
        g_paletteOk = c.ok;
        VarPut(f.t.s, "ZCOLOR.PALETTE.15", "old");
        TaskNew(f.t.s, "dialog", "ColorsDisplay");
        DialogCommand(f.t.s, "CLRPALETTE");
        // The palette changes as a whole or not at all: one repeated color refuses the other
        // entries too, so every entry is compared with either the new or the old set.
        const bool taken = c.ok && !c.duplicate;
        EXPECT_EQ(UiMessagesJoined(), c.message);
        for (int i = 0; i < 16; i++) EXPECT_EQ(f.t.s->palette[i], taken ? g_chosen[i] : 100u + i) << i;
        // The variable holds the color as decimal text: entry 15 is 0x0F0007, stored as 983047.
        // After a cancel or a refusal it must still read "old", so variables and palette stay in
        // step.
        EXPECT_STREQ(VarGet(f.t.s, "ZCOLOR.PALETTE.15"), taken ? std::to_string(g_chosen[15]).c_str() : "old");
        // The task below is shown afresh with the palette.
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG ColorsDisplay"});
        EXPECT_EQ(Top(f.t.s), "ColorsDisplay");
    }
}

}  // namespace
