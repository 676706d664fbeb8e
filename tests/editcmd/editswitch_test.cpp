// The Edit command switch: the settings commands carried out inline, the commands whose handlers
// are not there yet, DELETE, COPY and CUT without a selection, SAVE, and the common exit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tasks.h"
#include "edit/edit_open_fixture.h"
#include "edit/editstate.h"
#include "edit/load_fixture.h"
#include "edit/save.h"
#include "edit/undo.h"
#include "editcmd/editcmddispatch.h"
#include "editcmd/editcmdcodes.h"
#include "filelist/encrypt.h"

namespace {

// Sends primary commands to the Edit command dispatcher, mostly as typed text through o.Cmd, and
// checks what they leave in the edit record, the profile, the file on disk and the recorded
// messages. The settings table turns each state into a string, so that one loop can compare very
// different fields. The later tests follow commands that act on lines, files or tasks. SAVE of an
// encrypted edit ends that edit and opens another, so the tests fetch the edit on top again before
// they read from it.
struct SettingCase {
    const char* command;
    std::function<void(EditRecord*)> before;  // may be empty
    // Reads back the fields the command may set, as text; for a refused command the same text
    // proves that they kept their values.
    std::function<std::string(EditRecord*)> state;
    const char* expected;
    const char* message;  // every message, "" for none
};

std::string Num(long v) { return std::to_string(v); }

// The last figure tells an accepted 0 from a refusal: ANNOTATION WIDTH 0 gives 0/0 shown 0, while
// a refused value leaves 0/0 shown 1, the state of a newly opened edit.
std::string Annot(EditRecord* e) {
    return Num(e->profile->AnnotationWidth) + "/" + Num(e->profile->annotationWidthRequested) + " shown " +
           Num(e->annotationsShown);
}
std::string Caps(EditRecord* e) { return Num(e->profile->CapsMode) + "/" + Num(e->profile->capsInEffect); }
// Puts the whole number setup into one string, so a refused NUMBER also proves that no part of it
// was changed. COBOL numbers take columns 1 to 6, so the left bound becomes 7 and the offset and
// view 6; standard numbers take 73 to 80, so the right bound becomes 72. COB+STD ends up with both
// bounds, 7 to 72.
std::string Numbering(EditRecord* e) {
    FileProfile* p = e->profile;
    return "type " + Num(p->NumberType) + " auto " + Num(p->NumberAuto) + " from " + Num(p->NumberStart) + " by " +
           Num(p->NumberIncrement) + " cols " + Num(p->NumberColStart) + "-" + Num(p->NumberColEnd) + " bounds " +
           Num(p->boundsLeft) + "-" + Num(p->boundsRight) + " offset " + Num(p->Offset) + " view " +
           Num(e->horizOffset);
}
// The right bound follows a larger record length only if it stood at the old one: 80 with bound 80
// becomes 100 with 100, but a bound of 72 stays 72.
std::string MaxRec(EditRecord* e) {
    return Num(e->profile->MaxRecLen) + " right " + Num(e->profile->boundsRight);
}

// Gives the record length that STANDARD and COB+STD insist on. The right bound is set too, so that
// it stands at the end of the record, which is what lets MAXRECLEN 100 carry it along.
void Reclen80(EditRecord* e) {
    e->profile->MaxRecLen = 80;
    e->profile->boundsRight = 80;
}

TEST(EditSwitch, SettingsTable) {
    // Refused rows must leave the state as it was. Width 80 is the last one accepted and 81 the
    // first refused; the long row of nines is more than a signed 64-bit integer holds and must get
    // the same answer as 81. RULER without a word toggles both flags, and its state is two digits
    // side by side, so 11 means both on and is not a sum.
    const SettingCase cases[] = {
        {"ANNOTATION WIDTH 20", nullptr, Annot, "20/20 shown 1", ""},
        {"annotation width 0", nullptr, Annot, "0/0 shown 0", ""},
        {"ANNOTATION WIDTH   80", nullptr, Annot, "80/80 shown 1", ""},
        {"ANNOTATION WIDTH 81", nullptr, Annot, "0/0 shown 1", "ANNOTATION width value may not exceed 80."},
        {"ANNOTATION WIDTH 99999999999999999999", nullptr, Annot, "0/0 shown 1",
         "ANNOTATION width value may not exceed 80."},
        {"ANNOTATION WIDTH x", nullptr, Annot, "0/0 shown 1", "ANNOTATION width value absent or invalid."},
        {"ANNOTATION WIDTH", nullptr, Annot, "0/0 shown 1", "ANNOTATION width value absent or invalid."},
        {"ANNOTATION wide 3", nullptr, Annot, "0/0 shown 1", "ANNOTATION invalid parameter:  wide 3"},
        {"ANNOTATION", nullptr, Annot, "0/0 shown 1", "ANNOTATION command requires one parameter:"},
        {"CAPS on", nullptr, Caps, "1/1", ""},
        {"CAPS OFF", [](EditRecord* e) { e->profile->CapsMode = 1, e->profile->capsInEffect = 1; }, Caps, "0/0", ""},
        {"CAPS", nullptr, Caps, "0/0", "CAPS requires one parameter:"},
        {"CAPS AUTO", nullptr, Caps, "0/0", "CAPS parameter must be ON or OFF"},
        {"FINDHK ON", nullptr, [](EditRecord* e) { return Num(e->keepFindHighlights); }, "1",
         "FINDHK05: FIND/CHANGE highlights will be kept across multiple FIND/CHANGE commands."},
        {"FINDHK off", [](EditRecord* e) { e->keepFindHighlights = 1; },
         [](EditRecord* e) { return Num(e->keepFindHighlights); }, "0",
         "FINDHK10: FIND/CHANGE highlights will be reset on each new FIND/CHANGE command."},
        {"FINDHK", nullptr, [](EditRecord* e) { return Num(e->keepFindHighlights); }, "0",
         "FINDHK requires one parameter:  P1 = ON | OFF"},
        {"HIDE x", nullptr, [](EditRecord* e) { return Num(e->hideX); }, "1", ""},
        {"HIDE EX", nullptr, [](EditRecord* e) { return Num(e->hideX); }, "1", ""},
        {"HIDE", nullptr, [](EditRecord* e) { return Num(e->hideX); }, "0", "HIDE requires one parameter:"},
        {"HIDE NX", nullptr, [](EditRecord* e) { return Num(e->hideX); }, "0", "Valid parameter for HIDE is X or EX"},
        {"RULER", nullptr, [](EditRecord* e) { return Num(e->fieldBarRuler) + Num(e->fieldBarShown); }, "11", ""},
        {"RULER OFF", [](EditRecord* e) { e->fieldBarRuler = e->fieldBarShown = 1; },
         [](EditRecord* e) { return Num(e->fieldBarRuler) + Num(e->fieldBarShown); }, "00", ""},
        {"RULER", [](EditRecord* e) { e->fieldBarRuler = e->fieldBarShown = 1; },
         [](EditRecord* e) { return Num(e->fieldBarRuler) + Num(e->fieldBarShown); }, "00", ""},
        {"RULER UP", nullptr, [](EditRecord* e) { return Num(e->fieldBarRuler); }, "0",
         "RULER has one optional parameter:  P1 = ON | OFF"},
        {"SHOWEOL", nullptr, [](EditRecord* e) { return Num(e->showEol); }, "1", ""},
        {"SHOWEOL on", nullptr, [](EditRecord* e) { return Num(e->showEol); }, "1", ""},
        {"SHOWEOL OFF", [](EditRecord* e) { e->showEol = 1; }, [](EditRecord* e) { return Num(e->showEol); }, "0", ""},
        {"SHOWEOL YES", nullptr, [](EditRecord* e) { return Num(e->showEol); }, "0",
         "SHOWEOL parameter must be ON or OFF"},
        {"NUMBER COBOL", nullptr, Numbering,
         "type 1 auto 2 from 100 by 100 cols 1-6 bounds 7-64000 offset 6 view 6", ""},
        {"NUMBER ON COB", nullptr, Numbering,
         "type 1 auto 2 from 100 by 100 cols 1-6 bounds 7-64000 offset 6 view 6", ""},
        {"NUMBER ON STD", Reclen80, Numbering, "type 2 auto 2 from 100 by 100 cols 73-80 bounds 1-72 offset 0 view 0",
         ""},
        {"NUMBER STANDARD", nullptr, Numbering, "type 0 auto 0 from 0 by 0 cols 0-0 bounds 1-255 offset 0 view 0",
         "File profile record length must be set to 80 for number type STANDARD."},
        {"NUMBER COB+STD", Reclen80, Numbering, "type 3 auto 2 from 100 by 100 cols 1-6 bounds 7-72 offset 6 view 6",
         ""},
        {"NUMBER COB+STD", nullptr, Numbering, "type 0 auto 0 from 0 by 0 cols 0-0 bounds 1-255 offset 0 view 0",
         "File profile record length must be set to 80 for number type COB+STD."},
        {"NUMBER OFF", [](EditRecord* e) { e->profile->NumberType = 1, e->profile->Offset = 6, e->horizOffset = 6; },
         Numbering, "type 0 auto 0 from 0 by 0 cols 0-0 bounds 1-64000 offset 0 view 0", ""},
        {"NUMBER OTHER", nullptr, Numbering, "type 0 auto 0 from 0 by 0 cols 0-0 bounds 1-255 offset 0 view 0",
         "Use menu OPTIONS, item FILE PROFILES to set line number type OTHER."},
        {"NUMBER ROMAN", nullptr, Numbering, "type 0 auto 0 from 0 by 0 cols 0-0 bounds 1-255 offset 0 view 0",
         "NUMBER parameter must be one of COBOL | STANDARD | COB+STD | OFF"},
        {"NUMBER", nullptr, Numbering, "type 0 auto 0 from 0 by 0 cols 0-0 bounds 1-255 offset 0 view 0",
         "NUMBER requires one parameter:"},
        {"MAXRECLEN", nullptr, MaxRec, "64000 right 255",
         "MAXRECLEN command ignored,\nmust be greater than current value:  64000"},
        {"MAXRECLEN 100", Reclen80, MaxRec, "100 right 100", ""},
        {"MAXRECLEN 100", [](EditRecord* e) { Reclen80(e), e->profile->boundsRight = 72; }, MaxRec, "100 right 72", ""},
        {"MAXRECLEN 80", Reclen80, MaxRec, "80 right 80",
         "MAXRECLEN command ignored,\nmust be greater than current value:  80"},
        {"MAXRECLEN 999999", Reclen80, MaxRec, "80 right 80", "MAXRECLEN command ignored,\nmay not exceed:  128000"},
        {"TABS 10 20", nullptr, [](EditRecord* e) { return Num(e->profile->tabStops[0]); }, "0",
         "Edit does not support the TABS primary command."},
        {"LABELS FOO", nullptr, [](EditRecord* e) { return Num(e->labelsChanged); }, "0", ""},
        {"LABELS", nullptr, [](EditRecord* e) { return Num(e->labelsChanged); }, "0", "LABELS requires one parameter:"},
        {"SAVE now", [](EditRecord* e) { e->modified = 1; }, [](EditRecord* e) { return Num(e->modified); }, "1",
         "EPCMD100: SAVE does not take parameters. Use SAVEAS to save under new name."},
        {"SAVE", nullptr, [](EditRecord* e) { return Num(e->modified); }, "0",
         "FILE91: File not modified since last SAVE, command ignored."},
        {"COLORMAP EDIT NONE", [](EditRecord* e) { StrCopyField(e->profile->ColorEdit, "C"); },
         [](EditRecord* e) { return std::string(e->profile->ColorEdit) + (e->profile->clrEdit ? " coloured" : ""); }, "",
         ""},
        {"COLORMAP view nosuch", [](EditRecord* e) { StrCopyField(e->profile->ColorView, "C"); },
         [](EditRecord* e) { return std::string(e->profile->ColorView); }, "", ""},
        {"COLORMAP EDIT", [](EditRecord* e) { StrCopyField(e->profile->ColorEdit, "C"); },
         [](EditRecord* e) { return std::string(e->profile->ColorEdit); }, "C", "COLORMAP requires two parameters:"},
        {"COLORMAP TREE C", [](EditRecord* e) { StrCopyField(e->profile->ColorEdit, "C"); },
         [](EditRecord* e) { return std::string(e->profile->ColorEdit); }, "C", "COLORMAP requires two parameters:"},
        {"COLORMAP EDIT LONGTYPE", [](EditRecord* e) { StrCopyField(e->profile->ColorEdit, "C"); },
         [](EditRecord* e) { return std::string(e->profile->ColorEdit); }, "C",
         "COLORMAP colorization-type may not exceed 7 characters:  LONGTYPE"},
        // The edit's profile opens for viewing, without a refusal first (the sheet says it when a
        // value is to be edited).
        {"PROFILE", nullptr, [](EditRecord* e) { return std::string(); }, "", ""},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.command);
        // Each row gets its own edit, so a setting made by one row is not there for the next. The
        // message check below counts on an empty list to start with.
        OpenEdit o({"a", "b"});
        ASSERT_NE(nullptr, o.e);
        StrCopyField(o.e->profile->profileName, "TXT");
        if (c.before) c.before(o.e);
        o.Cmd(c.command);
        EXPECT_EQ(c.expected, c.state(o.e));
        // Message boxes keep every line; compare the first line of each.
        std::string msgs;
        for (const std::string& m : Ui().messages) {
            std::string first = m;
            // An expected text with a line break is compared with the full message, as for
            // MAXRECLEN; without one only the first line counts, so the CAPS row need not list
            // what follows its heading.
            if (std::string(c.message).find('\n') == std::string::npos) first = m.substr(0, m.find('\n'));
            msgs += (msgs.empty() ? "" : " | ") + first;
        }
        EXPECT_EQ(c.message, msgs);
    }
}

// HEX: no word toggles, ON switches on, any other word off; switching on drops the HX rows and
// gives every line but the last its three hex rows, once.
TEST(EditSwitch, HexRows) {
    const struct {
        const char* command;
        int wasOn;
        int on;
        const char* layout;
    } cases[] = {
        {"HEX", 0, 1, "TOF h l s D1 h l s D2 h l s BOF"},
        {"HEX", 1, 0, "TOF D1 T10 D2 BOF"},
        {"HEX on", 0, 1, "TOF h l s D1 h l s D2 h l s BOF"},
        {"HEX ON", 1, 1, "TOF h l s D1 h l s D2 h l s BOF"},  // no rows twice
        {"HEX OFF", 1, 0, "TOF D1 T10 D2 BOF"},
        {"HEX YES", 1, 0, "TOF D1 T10 D2 BOF"},
        {"HEX YES", 0, 0, "TOF D1 T10 D2 BOF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command + std::string(c.wasOn ? " on" : " off"));
        OpenEdit o({"a", "b"});
        LineRecord* hx = o.SpecialBefore(o.Data(2), LINE_NOTE, "8182");
        hx->hexRowHigh = 1;
        if (c.wasOn) {
            // Builds the switched-on state without the command. EditHexOn alone leaves the note
            // standing, since the rows that go from on to off still expect T10; its removal
            // belongs to the command.
            o.e->hexMode = 1;
            EditHexOn(o.e);
        }
        o.e->repaintAll = 0;
        o.Cmd(c.command);
        EXPECT_EQ(c.on, o.e->hexMode);
        EXPECT_EQ(c.layout, o.Layout());
        EXPECT_EQ("", o.Messages());
    }
}

// Sequence numbers written by NUMBER COBOL into columns 1 to 6.
TEST(EditSwitch, NumberCobolRenumbers) {
    // Six blanks keep the number columns free: the numbers replace them and the text stays at
    // column 7. Counting starts at 100 and goes up by 100, in six digits.
    OpenEdit o({"      alpha", "      beta"});
    o.Cmd("NUMBER COBOL");
    EXPECT_EQ((std::vector<std::string>{"000100alpha", "000200beta"}), DataLines(o.e));
}

// Code 45 has no row: only the common exit runs; codes outside 1..76 too; no edit on top, nothing.
TEST(EditSwitch, CodesWithoutCommand) {
    OpenEdit o({"a"});
    // Set by hand as a trace: the common exit clears it, so 0 afterwards shows that the exit ran
    // although no command did.
    o.e->renumberPending = 1;
    EditCmdDispatch(o.t.s, "", "", PCMD_EDIT_NO_WORD);
    EXPECT_EQ(0, o.e->renumberPending);
    o.e->renumberPending = 1;
    EditCmdDispatch(o.t.s, "X", "", 99);
    EXPECT_EQ(0, o.e->renumberPending);
    EXPECT_EQ("", o.Messages());
}

TEST(EditSwitch, DeleteWithoutSelection) {
    OpenEdit o({"a", "b", "c"});
    // Row 0 puts the caret on no line, so DELETE has neither a selection nor a line to work on.
    o.e->cursorRow = 0;
    o.Cmd("DELETE");
    EXPECT_EQ("EPCMD35: No selection.", o.Messages());
    Ui().messages.clear();
    o.CursorOn(o.Top());
    o.Cmd("DELETE");
    EXPECT_EQ("EPCMD54: Not allowed to delete TOF line.", o.Messages());
    Ui().messages.clear();
    o.CursorOn(o.Bottom());
    o.Cmd("DELETE");
    EXPECT_EQ("EPCMD54: Not allowed to delete BOF line.", o.Messages());
    Ui().messages.clear();
    // A NOTE line is deleted like a data line.
    LineRecord* note = o.SpecialBefore(o.Data(2), LINE_NOTE, "note");
    o.CursorOn(note);
    o.Cmd("DELETE");
    EXPECT_EQ("", o.Messages());
    // The layout shows special lines as well as data lines, so it proves that the note went and no
    // data line with it.
    EXPECT_EQ("TOF D1 D2 D3 BOF", o.Layout());
    o.CursorOn(o.Data(2));
    o.Cmd("DELETE");
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), DataLines(o.e));
    EXPECT_EQ(1, o.e->modified);
    EXPECT_EQ(2, o.Data(2)->lineNumber);  // the common exit renumbered
    // One UNDO takes the deletion back.
    o.Cmd("UNDO");
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), DataLines(o.e));
}

TEST(EditSwitch, CopyAndCutWithoutSelection) {
    OpenEdit o({"a"});
    // With no selection and the caret on no line the three commands are refused alike, CUT ALL
    // included; their messages are joined in the order they came.
    o.e->cursorRow = 0;
    o.Cmd("COPY");
    o.Cmd("CUT");
    o.Cmd("CUT ALL");
    EXPECT_EQ("EPCMD35: No selection | EPCMD35: No selection | EPCMD35: No selection", o.Messages());
    Ui().messages.clear();
    // The smallest selection, starting and ending on the same line. NX is then refused, since it
    // addresses the whole file; it is typed in lower case and shown in capitals.
    o.e->selAnchorLine = o.e->selEndLine = o.Data(1);
    o.Cmd("COPY nx");
    EXPECT_EQ(
        "COPY NX  can not be used on a selection, this command applies to the entire file.\n\nCommand ignored.",
        o.Messages());
}

TEST(EditSwitch, InsertLineLocatesThenAsksForText) {
    OpenEdit o({"1", "2", "3", "4"});
    o.Cmd("INSERTLINE 3");
    // The line is brought to the top of the view before the missing text is reported, so the
    // command moves the view even though it ends with a message.
    EXPECT_EQ("D3", o.Name(o.e->frame[0]));
    EXPECT_EQ("INSERTLINE requires two parameters:\n\nP1 = line-number\nP2 = line-data", o.Messages());
    Ui().messages.clear();
    o.Cmd("INSERTLINE abc");
    EXPECT_EQ("INSERTLINE requires two parameters:\n\nP1 = line-number\nP2 = line-data", o.Messages());
}

// With text after the number, the text becomes a new data line of that number.
TEST(EditSwitch, InsertLineAddsTheTextAfterTheLine) {
    OpenEdit o({"1", "2", "3", "4"});
    o.Cmd("INSERTLINE 2 new text");
    EXPECT_EQ("", o.Messages());
    EXPECT_EQ((std::vector<std::string>{"1", "new text", "2", "3", "4"}), DataLines(o.e));
}

TEST(EditSwitch, SaveWritesTheFile) {
    OpenEdit o({"a", "b"});
    LineSetText(o.e, o.Data(2), "changed", 7);
    // Needed for SAVE to write at all: with modified at 0 it answers that the file was not
    // modified and ignores the command.
    o.e->modified = 1;
    o.Cmd("SAVE");
    EXPECT_EQ(0, o.e->modified);
    EXPECT_EQ("a\r\nchanged\r\n", FileRead(o.t.Path("a.txt")));
}

// SAVE of an edit opened from an encrypted file ends the edit (saving without a question, which
// writes the encrypted file again, in format 4) and opens the encrypted file again with the key
// given before; the question setting is left as it was and no clear text stays on disk. A failed
// save ends nothing and opens nothing. In View mode it is the ordinary save.
TEST(EditSwitch, SaveOfAnEncryptedFile) {
    {
        OpenEdit o({"a"});
        // Copied now, because SAVE ends this edit and its record can't be asked for the name
        // afterwards.
        std::string path = o.e->fullName;
        FileWrite(path + ".vynenc2", "cipher");  // an older format: kept as it is
        // The key is filed under the name of the old encrypted file. SAVE has to find it there,
        // for the test gives it nowhere else.
        EncryptLogonAdd((path + ".vynenc2").c_str(), "SaveKey12abc");
        VarPut(o.t.s, "ZEDIT.PROMPTONEXIT", "TRUE");
        LineSetText(o.e, o.Data(1), "clear text", 10);
        o.e->modified = 1;
        // 2 goes with the .vynenc2 file the edit came from; the reopened edit must say 4, the
        // format just written.
        o.e->encryptOnEnd = 2;
        o.Cmd("SAVE");
        EXPECT_STREQ("TRUE", VarGet(o.t.s, "ZEDIT.PROMPTONEXIT"));
        // The old pointer belongs to the ended edit, so the one now on top replaces it before its
        // fields are read.
        o.e = EditOfTopTask(o.t.s);
        ASSERT_NE(nullptr, o.e);
        EXPECT_EQ(path, std::string(o.e->fullName));
        EXPECT_EQ(4, o.e->encryptOnEnd);
        EXPECT_EQ('E', o.e->mode);
        EXPECT_EQ("clear text", std::string(reinterpret_cast<char*>(o.Data(1)->Text()), o.Data(1)->textLength));
        // The reopened edit takes the place of the ended one and is not stacked on it.
        EXPECT_EQ(1, TaskCount(o.t.s));
        // No attributes can be read for the plain name, so the clear file is not on disk while the
        // edit is open.
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
        EXPECT_EQ("cipher", FileRead(path + ".vynenc2"));
        EXPECT_EQ(std::string::npos, FileRead(path + ".vynenc4").find("clear text"));
    }
    {
        OpenEdit o({"a"});
        std::string path = o.e->fullName;
        VarPut(o.t.s, "ZBACKUP", "NEVER");
        o.e->modified = 1;
        o.e->encryptOnEnd = 1;
        // Makes the save fail at its create step. It is switched off again right after the
        // command, since the setting would otherwise reach later saves.
        SaveFailInject(SAVE_FAIL_CREATE, 0);
        o.Cmd("SAVE");
        SaveFailInject(SAVE_FAIL_NONE, 0);
        EXPECT_EQ(o.e, EditOfTopTask(o.t.s));
        EXPECT_EQ(1, TaskCount(o.t.s));
        EXPECT_EQ(1, o.e->modified);
        EXPECT_EQ("a\r\n", FileRead(path));
    }
    {
        OpenEdit o({"a"});
        // View mode outweighs encryptOnEnd: the command is refused with a message, and the edit
        // stays open with its own record.
        o.e->mode = 'V';
        o.e->modified = 1;
        o.e->encryptOnEnd = 3;
        o.Cmd("SAVE");
        EXPECT_EQ(o.e, EditOfTopTask(o.t.s));
        EXPECT_EQ("SAVE is disabled, file not written", o.Messages());
    }
}

// The encrypted file opened again after a SAVE is named whole, whatever its name holds: a quote in
// it ended the quoting and ran the rest of the name as commands.
TEST(EditSwitch, SaveOfAnEncryptedFileKeepsAnAwkwardNameWhole) {
    // The names hold characters with a meaning in command lines: a quote, semicolons, an ampersand
    // and blanks. Split at its semicolons, the first would leave SYSTEM as a command of its own.
    for (const char* name : {"a';SYSTEM NOSTOP md X;'.txt", "b & c.txt", "d e;f.txt"}) {
        OpenEdit o({"a"}, name);
        const std::string path = o.e->fullName;
        LineSetText(o.e, o.Data(1), "clear text", 10);
        o.e->modified = 1;
        o.e->encryptOnEnd = 2;
        EncryptLogonAdd((path + ".vynenc2").c_str(), "SaveKey12abc");
        // Emptied just before the command, so a process recorded afterwards must have been started
        // by SAVE.
        Ui().processes.clear();
        o.Cmd("SAVE");
        EXPECT_TRUE(Ui().processes.empty()) << name;
        o.e = EditOfTopTask(o.t.s);
        ASSERT_NE(nullptr, o.e) << name << ": " << o.Messages();
        EXPECT_EQ(path, std::string(o.e->fullName)) << name;
        EXPECT_EQ(4, o.e->encryptOnEnd) << name;
        EXPECT_EQ(1, TaskCount(o.t.s)) << name;
        EXPECT_EQ(std::string::npos, FileRead(path + ".vynenc4").find("clear text")) << name;
    }
}

// SORT of a modified file asks whether to save it first; after a yes the lines are sorted only once
// the file holds them as they were: a save that fails, or one that ends the edit to write its
// encrypted file, sorts nothing.
TEST(EditSwitch, SortAfterSavingFirst) {
    // WORKS needs no preparation, FAILS injects a create error, and ENCRYPTS marks the edit as
    // coming from an encrypted file and files a key for it.
    enum Save { WORKS, FAILS, ENCRYPTS };
    // The edit and the disk differ on purpose: after a plain save the file holds c, a, the order
    // before sorting, while the edit shows a, c. The sort itself is not saved.
    struct Case {
        const char* name;
        Save save;
        std::vector<std::string> lines;  // of the edit on top afterwards
        const char* onDisk;               // a.txt afterwards
        const char* message;              // the last message
    } cases[] = {
        {"saved", WORKS, {"a", "c"}, "c\r\na\r\n", "Sort complete."},
        {"save failed", FAILS, {"c", "a"}, "b\r\na\r\n", "File not written, your original file is unchanged:"},
        {"saved encrypted", ENCRYPTS, {"c", "a"}, nullptr,
         "SORT not run: the file was saved encrypted and opened again. Enter SORT again to sort it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEdit o({"b", "a"});
        const std::string path = o.e->fullName;
        VarPut(o.t.s, "ZBACKUP", "NEVER");
        // The edit now holds c where the file holds b, so the disk shows whether the save took
        // place.
        LineSetText(o.e, o.Data(1), "c", 1);
        o.e->modified = 1;
        if (c.save == ENCRYPTS) {
            o.e->encryptOnEnd = 2;
            EncryptLogonAdd((path + ".vynenc2").c_str(), "SaveKey12abc");
        }
        if (c.save == FAILS) SaveFailInject(SAVE_FAIL_CREATE, 0);
        Ui().answers = {UI_ANSWER_YES};
        o.Cmd("SORT");
        // Switched off for every case and ahead of the ASSERT, which may leave the test early.
        SaveFailInject(SAVE_FAIL_NONE, 0);
        ASSERT_FALSE(Ui().messages.empty());
        EXPECT_EQ(Ui().messages.front().find("You have modified the current file."), 0u) << o.Messages();
        EXPECT_NE(Ui().messages.back().find(c.message), std::string::npos) << o.Messages();
        // In the encrypted case the save has ended the old edit, so its pointer must not be used
        // to read the lines.
        o.e = EditOfTopTask(o.t.s);
        ASSERT_NE(nullptr, o.e);
        EXPECT_EQ(c.lines, DataLines(o.e));
        if (c.onDisk) {
            EXPECT_EQ(c.onDisk, FileRead(path));
        }
    }
}

// Commands with handlers reach them: FIND, EXCLUDE, RESET, TOP.
TEST(EditSwitch, HandlersAreReached) {
    OpenEdit o({"alpha", "beta", "gamma"});
    o.Cmd("FIND beta");
    EXPECT_EQ(o.Data(2), o.e->lastFindHit);
    o.Cmd("EXCLUDE ALL gamma");
    EXPECT_EQ(0, o.Data(3)->visible);
    o.Cmd("RESET");
    EXPECT_EQ(1, o.Data(3)->visible);
    EXPECT_EQ("TOF D1 D2 D3 BOF", o.Layout());
    // Moves the view away from the top first; otherwise TOP could do nothing and the check would
    // still pass.
    o.e->frame[0] = o.Data(2);
    o.Cmd("TOP");
    EXPECT_EQ("TOF", o.Name(o.e->frame[0]));
}

// The common exit renumbers the data lines and takes the repaint and caret requests.
TEST(EditSwitch, CommonExit) {
    OpenEdit o({"a", "b", "c"});
    o.Data(2)->lineNumber = 17;
    o.e->renumberPending = 1;
    o.e->repaintAll = 1;
    o.e->cursorMoved = 1;
    // This command has nothing to do with line numbers or the caret, so the cleared requests and
    // the corrected number, 17 back to 2, are the work of the common exit.
    o.Cmd("SHOWEOL OFF");
    EXPECT_EQ(0, o.e->renumberPending);
    EXPECT_EQ(2, o.Data(2)->lineNumber);
    EXPECT_EQ(3, o.Data(3)->lineNumber);
    EXPECT_EQ(0, o.e->repaintAll);
    EXPECT_EQ(0, o.e->cursorMoved);
}

}  // namespace
