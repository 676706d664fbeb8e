// The file profile dialogs on the scripted seam: the FPType list and its operations, FPNew, the
// property sheet's rows by record format, each property stored with the consistency rules, and
// the profile file the sheet writes.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/propsheet.h"
#include "edit/editrec.h"
#include "edit/profile.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Step = DialogStep;

// Gives each test a session whose file profile path is the test's own folder, plus a scripted
// dialog runner. The runner gets the addresses of the step list and its position, so a test fills
// in steps after construction, and the object has to stay where it is while dialogs run.
struct ProfileDialogs {
    TestSession t;
    std::vector<Step> steps;
    size_t at = 0;
    ProfileDialogs() {
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        DialogStepsInstall(&steps, &at);
    }
    // A test may end with a profile still in editing, as the Edit case of ListOperations does by
    // posting the sheet without running it. The profile is freed and the pointer cleared here,
    // while the session still exists.
    ~ProfileDialogs() {
        if (t.s->fpEditProfile) FileProfFree(t.s->fpEditProfile);
        t.s->fpEditProfile = nullptr;
    }
    // Runs the commands posted, in order, as the main window would, up to the stop command.
    void PostedRun(const std::string& stop) {
        // The comparison ignores case because the commands are spelled both ways: the sheet's end
        // posts DIALOG FPType while tests pass DIALOG FPTYPE. The stop command stays in the queue,
        // so the caller can still check it.
        while (!Ui().posted.empty() && _stricmp(Ui().posted.front().c_str(), stop.c_str()) != 0) {
            // Copied before the erase, which destroys the queued string. The entry is taken out
            // before it runs, so what the handler posts is met by the next turn of the loop and
            // the same command is not run twice.
            std::string command = Ui().posted.front();
            Ui().posted.erase(Ui().posted.begin());
            // A failed assertion returns from this helper only; the calling test goes on with its
            // own checks.
            ASSERT_EQ(command.rfind("DIALOG ", 0), 0u) << command;
            // Skips the seven characters of "DIALOG ", so "DIALOG FPNEW" reaches the handler as
            // "FPNEW".
            DialogCommand(t.s, command.c_str() + 7);
        }
    }
    // Returns the whole text of a profile file in the test folder, so a test can compare it to the
    // byte, line ends included.
    std::string Profile(const std::string& name) { return FileRead(t.Path("VynFileProf." + name + ".txt")); }
    // Makes a profile that is not attached to the session; the caller has to free it with
    // FileProfFree. Format, length and bounds are set after the defaults so that they stand, and
    // the bounds span the whole record, 1 to maxRecLen, which makes a later shift of either bound
    // visible.
    FileProfile* Edited(const char* name, char recfm, int maxRecLen) {
        FileProfile* p = FileProfNew(name);
        FileProfDefaults(p);
        p->Recfm = recfm;
        p->MaxRecLen = maxRecLen;
        p->boundsLeft = 1;
        p->boundsRight = maxRecLen;
        return p;
    }
};

// Without a task the answer is an empty string, so a test can compare names without a null check
// first.
std::string Top(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->name : "";
}

// The user's answer of one selected row and the Edit button: Reply.0 is the number of rows
// selected, Reply.1 the row's text. The name is followed by blanks and a dummy value as in a
// displayed row, so the handler has to pick the property name out of the text. The last 0 is the
// dialog's result for confirmed; cancelled is 3.
Step SheetEdit(const std::string& row) {
    return {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", row + "   x"}}, 0};
}
// Closes the sheet with OK. The sheet comes back after each property editor, so a script that is
// to write the profile ends with this step.
const Step kSheetOk = {"propsheet", {{"PropSheet.BtnPushed", "OK"}}, 0};

// ---------------------------------------------------------------------------------------------

TEST(FileProfileDialogs, NewProfileWrittenThenEditedInItsSheet) {
    // Goes from the list through New to a written file. The handlers do not call each other's
    // dialogs here but post the next command, which is why the test has to run the queue itself.
    ProfileDialogs f;
    // Nine answers in the order the dialogs ask: the list, the new profile, then sheet and
    // property editor in turn, and the sheet's OK. A different order of dialogs would no longer
    // fit the script.
    f.steps = {
        {"FPType", {{"FPType.BtnPushed", "New"}}, 0},
        {"fpnew", {{"FPNew.Type", "cbl"}, {"FPNew.Recfm", "Fixed"}}, 0},
        SheetEdit("NumberType"),
        {"pschoice", {{"PsChoice.Value", "STANDARD"}}, 0},
        SheetEdit("TabKeyStopsAt"),
        {"psstring", {{"PsString.Value", "10,20,A8"}}, 0},
        SheetEdit("Caps"),
        {"pschoice", {{"PsChoice.Value", "ON"}}, 0},
        kSheetOk,
    };
    // Pressing New only posts FPNEW; nothing further has been asked at this point.
    DialogCommand(f.t.s, "FPTYPE");
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG FPNEW"});
    f.PostedRun("DIALOG FPTYPE");
    // The position reaches nine only if each scripted answer was asked for, so a property editor
    // that failed to open shows up here.
    EXPECT_EQ(f.at, f.steps.size());
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG FPType"});
    EXPECT_EQ(UiMessagesJoined(), "");
    // Choosing STANDARD sets more than its own line: record length 80, number columns 73 to 80 and
    // bounds 1,72, which end just before the number field. The comparison is exact, so it also
    // fixes the order of the lines. The file's key can differ from the sheet's row name: Caps is
    // written as CapsMode.
    EXPECT_EQ(f.Profile("CBL"),
              "Recfm=FIXED\r\nAnnotationWidth=0\r\nMaxRecLen=80\r\nOffset=0\r\nBounds=1,72\r\nTabKeyStopsAt=10,20,A8\r\n"
              "CharsetFile=ASCII-ISO8859\r\nCharsetDisplay=ASCII-ISO8859\r\nNumberType=STANDARD\r\nNumberAuto=None\r\n"
              "NumberStart=100\r\nNumberIncrement=100\r\nNumberColStart=73\r\nNumberColEnd=80\r\nCapsMode=ON\r\n"
              "BOOLbackup=TRUE\r\nBOOLhexview=FALSE\r\nBOOLlock=FALSE\r\n");
    // The sheet's end popped its task and dropped the profile: the list below is on top again.
    EXPECT_EQ(Top(f.t.s), "FPType");
    // A profile left here would block the next one, since only one can be in editing at a time.
    EXPECT_EQ(f.t.s->fpEditProfile, nullptr);
    EXPECT_EQ(f.t.s->propSheet, nullptr);
}

TEST(FileProfileDialogs, NewTypeRefusals) {
    struct Case {
        const char* type;
        const char* message;  // the start of the message
    } cases[] = {
        {"", "Specify file type for new file profile"},
        {"a:b", "File name element has invalid character:\n\na:b\n"},
        {"auto", "Not allowed to create File Profile for file type:  AUTO"},
        // An existing profile is never reset by New.
        {"txt", "File Profile 'TXT' already exists"},
    };
    // Each case gets its own session and folder, so messages and posted commands of one refusal
    // cannot leak into the next.
    for (const Case& c : cases) {
        ProfileDialogs f;
        // Length 133 differs from the 80 that a new Fixed profile gets, so a reset of the existing
        // file would be seen. The case types "txt" in small letters and is still told that 'TXT'
        // exists.
        FileWrite(f.t.Path("VynFileProf.TXT.txt"), "Recfm=FIXED\r\nMaxRecLen=133\r\n");
        // Plays the list below the dialog. After a refusal it has to be on top again, which shows
        // that FPNEW removed its own task.
        TaskNew(f.t.s, "dialog", "FPType");
        f.steps = {{"fpnew", {{"FPNew.Type", c.type}, {"FPNew.Recfm", "Fixed"}}, 0}};
        DialogCommand(f.t.s, "FPNEW");
        // rfind with position 0 tests a prefix: the message for "a:b" goes on after the part given
        // in the table.
        EXPECT_EQ(UiMessagesJoined().rfind(c.message, 0), 0u) << c.type << ": " << UiMessagesJoined();
        // A refusal posts the same dialog again, and the typed type is kept in its variable so the
        // user can correct it instead of starting over.
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG FPNEW"}) << c.type;
        EXPECT_EQ(Top(f.t.s), "FPType") << c.type;
        EXPECT_STREQ(VarGet(f.t.s, "FPNew.Type"), c.type);
        EXPECT_EQ(f.Profile("TXT"), "Recfm=FIXED\r\nMaxRecLen=133\r\n");
    }
}

TEST(FileProfileDialogs, NewRdpProfilePresets) {
    ProfileDialogs f;
    TaskNew(f.t.s, "dialog", "FPType");
    // Choosing RDP brings a record length of 4096, bounds over that whole length and neutral
    // values for the RDP fields.
    f.steps = {{"fpnew", {{"FPNew.Type", "dat"}, {"FPNew.Recfm", "RDP"}}, 0}};
    DialogCommand(f.t.s, "FPNEW");
    std::string text = f.Profile("DAT");
    // The lines are looked for one by one, so their order and any other lines in the file are left
    // open.
    for (const char* line : {"Recfm=RDP\r\n", "MaxRecLen=4096\r\n", "Bounds=1,4096\r\n", "RDPReclenByteOrder=Intel\r\n",
                             "RDPStaticBefore=NONE\r\n", "RDPStaticAfter=NONE\r\n", "RDPAddToReclen=0\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    // The sheet is posted but not run, so the profile DAT stays in editing; the checks that follow
    // depend on that.
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG FPRECFMR"});
    EXPECT_NE(f.t.s->fpEditProfile, nullptr);
    // A second profile can not be taken into editing meanwhile.
    FileProfileEditBegin(f.t.s, "OTHER");
    // The message names DAT, the profile already held, not OTHER, which was asked for.
    EXPECT_EQ(UiMessagesJoined(), "File profile 'DAT' is currently being edited, can not continue.");
    // Opening the list drops the profile in editing without writing it.
    f.steps.push_back({"FPType", {}, 3});
    // The scripted answer is a cancel (3) with no fields, so no list operation runs; it is the
    // opening of the list that drops the profile.
    DialogCommand(f.t.s, "FPTYPE");
    EXPECT_EQ(f.t.s->fpEditProfile, nullptr);
}

// Covers the operations on a chosen row, asked for by button or by popup menu. Copy, Rename and
// Edit post a follow-up dialog, while Delete and the refusals post the list again.
TEST(FileProfileDialogs, ListOperations) {
    struct Case {
        Fields fields;
        const char* message;
        std::vector<std::string> posted;
        // Whether the profile in the first folder of the path still exists afterwards; false for
        // the Delete case alone.
        bool userCopyLeft;
    } cases[] = {
        {{{"FPType.BtnPushed", "Edit"}, {"FPType.List.Reply.0", "0"}}, "Must select file type before requesting operation.",
         {"DIALOG FPTYPE"}, true},
        {{{"FPType.Popup.Reply", "Delete"}, {"FPType.List.Reply.0", "1"}, {"FPType.List.Reply.1", "<File Profiles for: User>"}},
         "Not allowed to select path marker <...>", {"DIALOG FPTYPE"}, true},
        {{{"FPType.BtnPushed", "Delete"}, {"FPType.List.Reply.0", "1"}, {"FPType.List.Reply.1", "TXT"}}, "", {"DIALOG FPTYPE"}, false},
        {{{"FPType.BtnPushed", "Copy"}, {"FPType.List.Reply.0", "1"}, {"FPType.List.Reply.1", "TXT"}}, "", {"DIALOG COPYOBJ"}, true},
        {{{"FPType.BtnPushed", "Rename"}, {"FPType.List.Reply.0", "1"}, {"FPType.List.Reply.1", "TXT"}}, "", {"DIALOG RENAMEOBJ"}, true},
        {{{"FPType.BtnPushed", "Edit"}, {"FPType.List.Reply.0", "1"}, {"FPType.List.Reply.1", "TXT"}}, "", {"DIALOG FPRECFMF"}, true},
    };
    for (const Case& c : cases) {
        ProfileDialogs f;
        std::string user = f.t.Path("u"), all = f.t.Path("d");
        CreateDirectoryA(user.c_str(), nullptr);
        CreateDirectoryA(all.c_str(), nullptr);
        // The folders are searched in the order given, the user's first. Both hold a TXT profile:
        // FIXED in the user's folder, VARIABLE in the other. Edit has to post FPRECFMF; with the
        // second copy it would be FPRECFMV.
        VarPut(f.t.s, "ZPATH.FILEPROFILES", (user + ";" + all).c_str());
        FileWrite(user + "\\VynFileProf.TXT.txt", "Recfm=FIXED\r\n");
        FileWrite(all + "\\VynFileProf.TXT.txt", "Recfm=VARIABLE\r\n");
        FileWrite(all + "\\VynFileProf.CBL.txt", "Recfm=FIXED\r\n");
        f.steps = {{"FPType", c.fields, 0}};
        DialogCommand(f.t.s, "FPTYPE");
        // Only three profile files exist, so a count of 4 shows that path marker rows are counted
        // too.
        EXPECT_EQ(VarGetInt(f.t.s, "FPType.List.0"), 4);
        EXPECT_STREQ(VarGet(f.t.s, "FPType.List.2"), "TXT");
        EXPECT_EQ(UiMessagesJoined(), c.message);
        EXPECT_EQ(Ui().posted, c.posted);
        EXPECT_EQ(GetFileAttributesA((user + "\\VynFileProf.TXT.txt").c_str()) != INVALID_FILE_ATTRIBUTES, c.userCopyLeft);
        // Delete takes the user's copy only; the one of the same name in the second folder has to
        // survive.
        EXPECT_NE(GetFileAttributesA((all + "\\VynFileProf.TXT.txt").c_str()), INVALID_FILE_ATTRIBUTES);
        // Each case lists exactly one posted command, so index 0 exists. The follow-up dialog
        // learns what to work on from these variables, so they have to be set before it runs.
        if (c.posted[0] == "DIALOG COPYOBJ") {
            EXPECT_STREQ(VarGet(f.t.s, "ZCOPYOBJ.TITLE"), "Copy File Profile");
            EXPECT_STREQ(VarGet(f.t.s, "COPYOBJ.FROM"), "TXT");
        }
        if (c.posted[0] == "DIALOG RENAMEOBJ") EXPECT_STREQ(VarGet(f.t.s, "RENAMEOBJ.FROM"), "TXT");
    }
}

// D of a profile whose file cannot be deleted (held open by another program) says so, naming the
// file, and the list shows again with the file still there.
TEST(FileProfileDialogs, DeleteOfAFileThatStaysIsSaid) {
    ProfileDialogs f;
    const std::string file = f.t.Path("VynFileProf.TXT.txt");
    FileWrite(file, "Recfm=FIXED\r\n");
    // Share mode 0 refuses any other open of the file, also from this same process, so the delete
    // fails for as long as the handle is held.
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Without the handle the delete would succeed and the test would check nothing, so it stops
    // here.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    f.steps = {{"FPType", {{"FPType.BtnPushed", "Delete"}, {"FPType.List.Reply.0", "1"}, {"FPType.List.Reply.1", "TXT"}}, 0}};
    DialogCommand(f.t.s, "FPTYPE");
    // Released before the file is read below, since the share mode would refuse that read as well.
    CloseHandle(held);
    EXPECT_EQ(UiMessagesJoined(), "Unable to delete '" + file + "'");
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG FPTYPE"});
    EXPECT_EQ(f.Profile("TXT"), "Recfm=FIXED\r\n");
}

// Builds a sheet for each record format and checks the number of rows and the place of a few. In
// the R sheet the RDP rows 5 to 8 push Bounds from row 5 to row 9, and the same four rows take the
// count from 26 to 30.
TEST(FileProfileSheet, RowsByRecordFormat) {
    struct Case {
        char letter;
        int rows;
        std::vector<std::pair<int, std::string>> at;  // row number and its name
    } cases[] = {
        {'F', 26, {{1, "FileType"}, {4, "RecordLength"}, {5, "Bounds"}, {23, "TabKeyStopsAt"}, {26, "Lock"}}},
        {'V', 37, {{4, "MaxRecordLength"}, {9, "EbcdicRecordTerminator"}, {28, "TabsExpandOnRead"}, {37, "NewFileUTF16"}}},
        {'R', 30, {{5, "RDPAddToReclen"}, {8, "RDPStaticAfter"}, {9, "Bounds"}, {30, "Lock"}}},
    };
    for (const Case& c : cases) {
        ProfileDialogs f;
        FileProfile* p = f.Edited("T", c.letter, 255);
        PropSheet* sheet = PropSheetBegin(f.t.s, "File Profile T", "FILEPROFILE");
        EXPECT_EQ(FileProfileSheetBuild(f.t.s, sheet, p, c.letter), 0);
        std::vector<PropSheetItem*> rows;
        for (PropSheetItem* i = sheet->head; i; i = i->next) rows.push_back(i);
        // Stops on a wrong count, because the row numbers below index this vector and could run
        // past its end.
        ASSERT_EQ((int)rows.size(), c.rows) << c.letter;
        // Row numbers in the table count from 1, the vector from 0.
        for (const auto& a : c.at) EXPECT_STREQ(rows[a.first - 1]->name, a.second.c_str()) << c.letter;
        // The second row shows the record format as a word, derived from the letter.
        EXPECT_STREQ(rows[1]->value, c.letter == 'F' ? "FIXED" : c.letter == 'V' ? "VARIABLE" : "RDP");
        PropSheetFree(f.t.s, sheet);
        FileProfFree(p);
    }
}

TEST(FileProfileSheet, PropertiesStoredWithTheConsistencyRules) {
    struct Case {
        // Texts of the form Name=value, applied in this order to one profile, so a later one meets
        // what the earlier ones left.
        std::vector<std::string> texts;
        int maxRecLen;
        std::string message;  // every message, " | " between
        // Looks at the profile after the last text; null where the message alone tells the result.
        std::function<void(const FileProfile*)> check;
    } cases[] = {
        {{"NumberType=STANDARD"}, 255, "", [](const FileProfile* p) {
             // The length drops from 255 to 80, and the right bound to 72 so that it stays clear
             // of the number field in 73 to 80.
             EXPECT_EQ(p->MaxRecLen, 80);
             EXPECT_EQ(p->NumberColStart, 73);
             EXPECT_EQ(p->NumberColEnd, 80);
             EXPECT_EQ(p->boundsLeft, 1);
             EXPECT_EQ(p->boundsRight, 72);
         }},
        {{"NumberType=COBOL"}, 255, "", [](const FileProfile* p) {
             // The numbers take the first six columns, so the data starts at 6 + 1 = 7. The right
             // bound stays at the record length.
             EXPECT_EQ(p->Offset, 6);
             EXPECT_EQ(p->boundsLeft, 7);
             EXPECT_EQ(p->boundsRight, 255);
         }},
        {{"NumberType=COB+STD"}, 255, "", [](const FileProfile* p) {
             // Both rules together: the left bound comes from COBOL, the length and the right
             // bound from STANDARD.
             EXPECT_EQ(p->MaxRecLen, 80);
             EXPECT_EQ(p->boundsLeft, 7);
             EXPECT_EQ(p->boundsRight, 72);
         }},
        {{"NumberType=COBOL", "NumberColumnStart=1", "NumberColumnEnd=10"}, 255,
         "Line number field width must be between 4 and 8.", [](const FileProfile* p) {
             // Columns 1 to 10 make a field 10 wide, over the limit of 8. Numbering is then turned
             // off as a whole, and the left bound that COBOL had moved to 7 goes back to 1.
             EXPECT_EQ(p->NumberType, (uint32_t)NUMTYPE_NONE);
             EXPECT_EQ(p->NumberColEnd, 0);
             EXPECT_EQ(p->boundsLeft, 1);
             EXPECT_EQ(p->boundsRight, 255);
         }},
        {{"NumberType=COBOL", "NumberIncrement=100", "NumberStepdownIncrement=100"}, 255,
         "NumberStepdownIncrement must be less than NumberIncrement, set to 0 (AUTO).",
         [](const FileProfile* p) { EXPECT_EQ(p->NumberStepdownIncrement, 0); }},
        {{"MaxRecordLength=300"}, 255, "", [](const FileProfile* p) { EXPECT_EQ(p->boundsRight, 300); }},
        {{"TrailingBlanksOption=PadBlanksOnWrite"}, 2000,
         "Field 'TrailingBlanksOption' value 'PadBlanksOnWrite' not valid when record length exceeds 1000.",
         [](const FileProfile* p) { EXPECT_STREQ(p->TrailingBlanksOption, "StripBlanksOnWrite"); }},
        {{"EndOfFileCharRead=FALSE", "EndOfFileCharWrite=TRUE"}, 255,
         "EOFCharWrite is TRUE, EOFCharRead automatically set to TRUE.",
         [](const FileProfile* p) { EXPECT_TRUE(p->BOOLeofread && p->BOOLeofwrite); }},
        {{"RDPStaticBefore=0A0D", "RDPStaticAfter=ABC"}, 255,
         "Hex string 'ABC' has a syntax error.\n\nError:  hex digits must be specified in pairs.",
         [](const FileProfile* p) {
             // Only the bad value is dropped: 0A0D, set before it, stays, while the three digits
             // of ABC leave their field empty.
             EXPECT_STREQ(p->RDPStaticBefore, "0A0D");
             EXPECT_STREQ(p->RDPStaticAfter, "");
         }},
        {{"RDPStaticBefore=XY", "RDPStaticAfter=", "RDPStaticBefore=none"}, 255,
         "Hex string 'XY' has a syntax error.\n\nError:  hex digits must be in set 0..9, A..F",
         [](const FileProfile* p) {
             // After XY is refused the field can be set again. The word none is stored as typed,
             // and an empty value becomes NONE.
             EXPECT_STREQ(p->RDPStaticBefore, "none");
             EXPECT_STREQ(p->RDPStaticAfter, "NONE");
         }},
        {{"TabKeyStopsAt=10,20,15", "Caps=ON"}, 255,
         "File Profile:  T\nField:  TabKeyStopsAt\nError:  TAB stops must be in ascending order | "
         "File Profile:  T\nField:  TabKeyStopsAt\nError:  TAB stops must be in ascending order",
         [](const FileProfile* p) { EXPECT_EQ(p->CapsMode, (uint32_t)CAPS_ON); }},
        {{"TabKeyStopsAt=A1"}, 255, "File Profile:  T\nField:  TabKeyStopsAt\nError:  'An' repeat interval must be greater than 1",
         nullptr},
        {{"TabKeyStopsAt=A8,10"}, 255, "File Profile:  T\nField:  TabKeyStopsAt\nError:  'An' must be last element", nullptr},
        {{"TabKeyStopsAt=0,5,3"}, 255, "", nullptr},
        {{"ColorEdit=cobol", "LanguageTemplate=cob"}, 255, "", [](const FileProfile* p) {
             // Names typed in small letters are stored in capitals.
             EXPECT_STREQ(p->ColorEdit, "COBOL");
             EXPECT_STREQ(p->Template, "COB");
         }},
        // A value longer than its field is refused whole, never cut into another value.
        {{"Imacro=ABCDEFGHIJKLMNOPQ", "ColorView=LONGNAME"}, 255,
         "File Profile 'T': value of Imacro is longer than 15 characters, not stored:\n\nABCDEFGHIJKLMNOPQ | "
         "File Profile 'T': value of ColorView is longer than 7 characters, not stored:\n\nLONGNAME",
         [](const FileProfile* p) {
             // The Imacro text has 17 letters for a field of 15, and LONGNAME 8 for a field of 7;
             // both fields stay empty.
             EXPECT_STREQ(p->Imacro, "");
             EXPECT_STREQ(p->ColorView, "");
         }},
    };
    for (const Case& c : cases) {
        ProfileDialogs f;
        // All cases use format V. The length matters to some of them: PadBlanksOnWrite is refused
        // at 2000 because it is over 1000.
        FileProfile* p = f.Edited("T", 'V', c.maxRecLen);
        f.t.s->fpNumberingChanged = 0;
        // A refused value still returns 0 and is reported by message only. Tab stops are checked
        // again with later properties: after 10,20,15 the text Caps=ON repeats the same message,
        // yet Caps is stored.
        for (const std::string& text : c.texts) EXPECT_EQ(FileProfilePropertySet(f.t.s, p, text.c_str()), 0) << text;
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.texts[0];
        if (c.check) c.check(p);
        FileProfFree(p);
    }
    ProfileDialogs f;
    FileProfile* p = f.Edited("T", 'V', 255);
    // The result -1 is for text that names no property: an unknown name, or a name without an
    // equals sign.
    EXPECT_EQ(FileProfilePropertySet(f.t.s, p, "Unknown=1"), -1);
    EXPECT_EQ(FileProfilePropertySet(f.t.s, p, "Caps"), -1);
    FileProfFree(p);
}

TEST(FileProfileSheet, RefusedNumberingWrittenAsNone) {
    ProfileDialogs f;
    FileWrite(f.t.Path("VynFileProf.LST.txt"), "Recfm=VARIABLE\r\nMaxRecLen=255\r\nBounds=1,255\r\n");
    TaskNew(f.t.s, "dialog", "FPType");
    // Reads the profile into editing and posts the sheet for its format, V for VARIABLE. The test
    // clears the queue and runs that sheet directly.
    FileProfileEditBegin(f.t.s, "LST");
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG FPRECFMV"});
    Ui().posted.clear();
    f.steps = {
        SheetEdit("NumberType"),        {"pschoice", {{"PsChoice.Value", "COBOL"}}, 0},
        SheetEdit("NumberColumnEnd"),   {"psnumber", {{"PsNumber.Value", "10"}}, 0},
        kSheetOk,
    };
    DialogCommand(f.t.s, "FPRECFMV");
    std::string text = f.Profile("LST");
    // The message alone is not enough: the file has to show the state after the refusal, with
    // numbering None, no number columns, and bounds back at 1,255 from the 7 that COBOL had set.
    EXPECT_NE(text.find("NumberType=None\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("NumberColEnd"), std::string::npos) << text;
    EXPECT_NE(text.find("Bounds=1,255\r\n"), std::string::npos) << text;
    EXPECT_NE(UiMessagesJoined().find("Line number field width must be between 4 and 8."), std::string::npos);
    EXPECT_EQ(Top(f.t.s), "FPType");
}

// The profile an open edit was read with opens for viewing: no refusal first, the title says so,
// and Edit on a value says why instead of opening its editor; nothing is written.
TEST(FileProfileSheet, AProfileAnOpenEditUsesIsShownForViewingOnly) {
    ProfileDialogs f;
    FileWrite(f.t.Path("VynFileProf.LST.txt"), "Recfm=FIXED\r\nMaxRecLen=80\r\n");
    TaskNode* task = TaskNew(f.t.s, "task", "a.lst");
    EditRecord* e = MemNew<EditRecord>();
    // The edit counts as a user of the profile through the name: this LST is a separate object
    // from the one taken into editing.
    e->profile = FileProfNew("LST");
    task->edit = e;
    FileProfileEditBegin(f.t.s, "LST");
    EXPECT_EQ(UiMessagesJoined(), "");
    f.steps = {SheetEdit("Caps"), kSheetOk};
    DialogCommand(f.t.s, "FPRECFMF");
    EXPECT_EQ(f.at, 2u);  // the sheet twice, no editor between
    EXPECT_STREQ(VarGet(f.t.s, "ZPROPSHEETTITLE"), "File Profile LST (view only)");
    EXPECT_EQ(UiMessagesJoined(), "File Profile 'LST' is in use, you can view it but you can not modify it.");
    EXPECT_EQ(f.Profile("LST"), "Recfm=FIXED\r\nMaxRecLen=80\r\n");
    // The record is taken off the task before it is freed, so the task does not keep a pointer to
    // freed memory when the session ends.
    task->edit = nullptr;
    FileProfFree(e->profile);
    MemFree(e);
}

TEST(FileProfileSheet, CancelWritesNothing) {
    ProfileDialogs f;
    FileWrite(f.t.Path("VynFileProf.LST.txt"), "Recfm=FIXED\r\nMaxRecLen=80\r\n");
    TaskNew(f.t.s, "dialog", "FPType");
    FileProfileEditBegin(f.t.s, "LST");
    // The new Caps value is accepted by its editor first and the sheet cancelled afterwards, so
    // this shows that property changes stay in memory until the sheet's OK.
    f.steps = {SheetEdit("Caps"), {"pschoice", {{"PsChoice.Value", "ON"}}, 0}, {"propsheet", {}, 3}};
    DialogCommand(f.t.s, "FPRECFMF");
    EXPECT_EQ(f.Profile("LST"), "Recfm=FIXED\r\nMaxRecLen=80\r\n");
    EXPECT_EQ(f.t.s->fpEditProfile, nullptr);
    EXPECT_EQ(Top(f.t.s), "FPType");
}

}  // namespace

namespace {

// The typed mask loses its leading blanks, so "  *.cbl" becomes "*.cbl". Blanks alone count as
// nothing typed, and the mask in force stays *.txt.
TEST(FileTypePrompts, NewExtMask) {
    struct Case {
        const char* typed;
        const char* type;  // ZFLIST.TYPE after
        const char* message;
    } cases[] = {
        {"  *.cbl", "*.cbl", ""},
        {"   ", "*.txt", "No file extension specified, dialog ignored."},
    };
    for (const Case& c : cases) {
        ProfileDialogs f;
        VarPut(f.t.s, "ZFLIST.TYPE", "*.txt");
        VarPut(f.t.s, "ZFLIST.TYPE.SIZE", "16");
        TaskNew(f.t.s, "task", "list");
        f.steps = {{"NewExt", {{"NewExt.Ext", c.typed}}, 0}};
        DialogCommand(f.t.s, "NEWEXT");
        EXPECT_STREQ(VarGet(f.t.s, "ZFLIST.TYPE"), c.type);
        EXPECT_EQ(UiMessagesJoined(), c.message);
        EXPECT_EQ(Top(f.t.s), "list");
        // An accepted mask also becomes the first entry of the numbered list of masks; the refused
        // one has nothing to add.
        if (!*c.message) EXPECT_STREQ(VarGet(f.t.s, "ZFLIST.TYPE.1"), c.type);
    }
}

// Calls the profile choice directly, as for a file whose extension zzz has no profile. A name is
// taken only if its profile exists and the prompt is confirmed; otherwise TXT is used and a
// message says why.
TEST(FileTypePrompts, NoMatchOnFPChoosesTheProfileWhileAFileOpens) {
    struct Case {
        Fields fields;
        // The last case types a valid name but cancels with 3, so the typed text must not be used.
        int result;
        const char* chosen;
        const char* message;
    } cases[] = {
        {{{"NoMatchOnFP.FileProf", "cbl"}}, 0, "cbl", ""},
        {{{"NoMatchOnFP.FileProf", "NOSUCH"}}, 0, "TXT",
         "You specified File Profile  NOSUCH  which does not exist.\n\nFile Profile  TXT  will be used instead."},
        {{{"NoMatchOnFP.FileProf", ""}}, 0, "TXT", "You did not specify an alternate File Profile.\n\nFile Profile  TXT  will be used."},
        {{{"NoMatchOnFP.FileProf", "cbl"}}, 3, "TXT", "You did not specify an alternate File Profile.\n\nFile Profile  TXT  will be used."},
    };
    for (const Case& c : cases) {
        ProfileDialogs f;
        FileWrite(f.t.Path("VynFileProf.CBL.txt"), "Recfm=FIXED\r\n");
        // PROMPT is the setting that makes the choice ask; the position check below confirms that
        // the dialog was really shown.
        VarPut(f.t.s, "ZEDIT.NOMATCHONFILEPROF", "PROMPT");
        TaskNew(f.t.s, "task", "edit");
        f.steps = {{"NoMatchOnFP", c.fields, c.result}};
        char chosen[PROF_NAME_MAX + 1] = "";
        FileProfChoose(f.t.s, (f.t.dir + "\\new.zzz").c_str(), chosen);
        EXPECT_EQ(f.at, 1u);
        // The extension is handed to the dialog without its dot.
        EXPECT_STREQ(VarGet(f.t.s, "ZNOMATCHEXT"), "zzz");
        EXPECT_STREQ(chosen, c.chosen);
        EXPECT_EQ(UiMessagesJoined(), c.message);
        // The prompt's task is gone and nothing else was activated.
        EXPECT_EQ(Top(f.t.s), "edit");
        EXPECT_TRUE(Ui().posted.empty());
    }
}

}  // namespace
