// The window-free steps of a dialog run: run-time values, layout, font, result, replies, the DIALOG
// command, and the shipped definitions.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "support/ui_script.h"

namespace {

// Gives each test its own session, with the dialog path set to that session's folder. Prepare
// wraps the given objects in a fixed header, writes them as a file and sends that file through
// DialogPrepare, so these tests start from real text and see the values after references are
// resolved and the layout is computed. A null result means the definition was refused; calling
// Prepare again replaces the earlier definition, so older pointers must be dropped.
struct RunFixture {
    TestSession t;
    RunFixture() { VarPut(t.s, "ZPATH.DIALOGS", t.dir.c_str()); }
    DialogDef* Prepare(const std::string& objects) {
        FileWrite(t.Path("vyndialog.tdlg.txt"), "DIALOG { TITLE=Test }\n" + objects);
        return DialogPrepare(t.s, "tdlg");
    }
};

// Counts from 0 and includes inserted label objects, so a labelled field is found one place after
// its label. It gives null past the end of the list, and it relies on the list node being the
// first member of DialogObj.
DialogObj* Obj(DialogDef* def, int index) {
    DListNode* n = def->objects.head;
    for (int i = 0; n && i < index; i++) n = n->next;
    return reinterpret_cast<DialogObj*>(n);
}

// Searches for a part of a message. It serves tests where other messages may arrive too, such as
// the warning about an empty list; tests that expect an exact set compare the whole list instead.
bool AnyMessageHas(const std::string& part) {
    for (const std::string& m : Ui().messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// Ids start at 32 and rise by one along the object list. The label inserted for the first field
// takes 32, so the field itself gets 33 and the button 34.
TEST(DialogPrepare, ControlIdsFollowTheObjectsLabelsIncluded) {
    RunFixture f;
    DialogDef* def = f.Prepare(
        "OBJ { TYPE=INPUT ROW=1 COL=1 WIDTH=5 LABEL=Name VAR=&A }\n"
        "OBJ { TYPE=BUTTON ROW=2 COL=1 TEXT=OK }\n");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(Obj(def, 0)->controlId, 32);
    EXPECT_EQ(Obj(def, 0)->type, DLGOBJ_STATIC);
    EXPECT_EQ(Obj(def, 1)->controlId, 33);
    EXPECT_EQ(Obj(def, 2)->controlId, 34);
}

TEST(DialogPrepare, LayoutInDialogUnits) {
    RunFixture f;
    DialogDef* def = f.Prepare(
        "OBJ { TYPE=INPUT_TEXT ROW=1 COL=10 WIDTH=30 VAR=&A }\n"  // right edge 158
        "OBJ { TYPE=STATIC ROW=2 COL=1 TEXT=Hello }\n"
        "OBJ { TYPE=OUTPUT ROW=3 COL=2 WIDTH=4 VAR=&O }\n"
        "OBJ { TYPE=COMBO ROW=4 COL=1 WIDTH=8 DEPTH=5 CHOICES=a VAR=&C }\n"
        "OBJ { TYPE=SEPARATOR ROW=5 }\n");
    ASSERT_NE(def, nullptr);
    // The expected numbers follow from the cell: x is 4 * column - 1, y is 14 * row - 10, and cx
    // is 4 * width. The text field at row 1, column 10, width 30 therefore has x 39, y 4 and cx
    // 120. Static and output objects are then shifted as noted beside their rows.
    struct Box {
        int x, y, cx, cy;
    } want[] = {
        {39, 4, 120, 11},  // text field
        {5, 20, 20, 11},   // static, shifted by 2 both ways
        {7, 34, 16, 11},   // output, shifted down by 2
        {3, 46, 32, 55},   // combo: closed box plus its list
        {0, 60, 165, 11},  // separator: the dialog's width
    };
    for (int i = 0; i < 5; i++) {
        DialogObj* o = Obj(def, i);
        EXPECT_EQ(o->x, want[i].x) << i;
        EXPECT_EQ(o->y, want[i].y) << i;
        EXPECT_EQ(o->cx, want[i].cx) << i;
        EXPECT_EQ(o->cy, want[i].cy) << i;
    }
    // The rightmost unit is 39 + 120 - 1 = 158, from the text field, and 7 more make 165. The
    // separator takes this total, so it can be sized only after the other objects are known.
    EXPECT_EQ(def->width, 165);
    EXPECT_EQ(def->height, 78);  // the separator's bottom edge 70, plus 8

    def = f.Prepare("OBJ { TYPE=LIST ROW=6 DEPTH=4 VAR=&L }\n");
    ASSERT_NE(def, nullptr);
    DialogObj* list = Obj(def, 0);
    // 14 * 6 - 10, the same row rule as for the other controls.
    EXPECT_EQ(list->y, 74);
    EXPECT_EQ(list->cx, 160);  // an empty list is 40 columns wide
    EXPECT_EQ(list->cy, 57);
    // The list starts at x 3 and is 160 wide, so its right edge is 162; the same 7 is added.
    EXPECT_EQ(def->width, 169);
    EXPECT_EQ(def->height, 134);  // 74 + 14*4 - 3 - 1, plus 8
}

// A list's width is its longest row plus 3, held between 40 and 100. A row of 50 gives 53, one of
// 5 stays at 40, and one of 120 stops at 100.
TEST(DialogPrepare, ListWidthFromItsRows) {
    struct Case {
        std::vector<std::string> rows;
        int width;
    } cases[] = {{{}, 40}, {{"short"}, 40}, {{"x", std::string(50, 'r')}, 53}, {{std::string(120, 'r')}, 100}};
    for (const Case& c : cases) {
        RunFixture f;
        // Rows are numbered from 1, because element 0 holds the count. Both have to be set before
        // Prepare, which measures the rows.
        for (size_t i = 0; i < c.rows.size(); i++)
            VarPut(f.t.s, ("TDLG.List." + std::to_string(i + 1)).c_str(), c.rows[i].c_str());
        VarPutInt(f.t.s, "TDLG.List.0", (long)c.rows.size());
        DialogDef* def = f.Prepare("OBJ { TYPE=LIST ROW=1 VAR=&List }\nOBJ { TYPE=INPUT ROW=2 COL=1 WIDTH=&ZFULLWIDTH VAR=&T }\n");
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(Obj(def, 0)->width, c.width) << c.rows.size();
        // The text field refers to ZFULLWIDTH and gets 80 whatever the list holds, so the width
        // measured from the rows stays with the list.
        EXPECT_EQ(Obj(def, 1)->width, 80);
        // An empty list only warns.
        EXPECT_EQ(AnyMessageHas("List is empty."), c.rows.empty());
    }
}

TEST(DialogPrepare, RunTimeReferences) {
    RunFixture f;
    VarPut(f.t.s, "TDLG.ROWV", "3");
    VarPut(f.t.s, "TDLG.COLV", "7");
    VarPut(f.t.s, "TDLG.DEP", "4");
    VarPut(f.t.s, "TDLG.CH", "one,two");
    VarPut(f.t.s, "TDLG.POP", "Edit,Delete");
    // A name longer than the field, supplied at run time. It is cut to 31 characters and reported,
    // but the dialog is still prepared.
    VarPut(f.t.s, "TDLG.NM", std::string(40, 'N').c_str());
    // The references use mixed case while the variables were set in upper case; both spellings
    // must meet. The list has no rows, so its warning arrives as well, which is why the message
    // check below looks for a part and not the whole list.
    DialogDef* def = f.Prepare(
        "OBJ { TYPE=COMBO ROW=&RowV COL=&ColV WIDTH=9 DEPTH=&Dep CHOICES=&Ch NAME=&Nm VAR=&C }\n"
        "OBJ { TYPE=LIST ROW=2 POPUP=&Pop VAR=&L }\n");
    ASSERT_NE(def, nullptr);
    DialogObj* c = Obj(def, 0);
    EXPECT_EQ(c->row, 3);
    EXPECT_EQ(c->col, 7);
    EXPECT_EQ(c->depth, 4);
    EXPECT_STREQ(c->choices, "one,two");
    EXPECT_EQ(std::string(c->name), std::string(31, 'N'));
    EXPECT_TRUE(AnyMessageHas("Dialog TDLG: diagnostic name '" + std::string(40, 'N') + "' too long"));
    EXPECT_STREQ(Obj(def, 1)->popup, "Edit,Delete");
}

// The row is a reference, so its value is unknown while the text is read. The limit has to be
// checked again once it is resolved, with the same message as for a number written in the file,
// and the whole definition is refused.
TEST(DialogPrepare, RunTimeSizesBeyondTheLayoutAreRefused) {
    RunFixture f;
    VarPut(f.t.s, "TDLG.R", "5000");
    EXPECT_EQ(f.Prepare("OBJ { TYPE=BUTTON ROW=&R COL=1 TEXT=OK }\n"), nullptr);
    EXPECT_TRUE(AnyMessageHas("Dialog TDLG: OBJECT 1 row invalid, 5000"));
}

// A bad colour pair written in the file refuses the definition, but one that comes from a variable
// is replaced by 0,3 with one message, and the dialog still opens.
TEST(DialogPrepare, ColourReferencesAreRepaired) {
    const std::string note = "\n\nDefault color set to BLACK text on WHITE background.";
    struct Case {
        const char* value;
        std::string message;  // empty: accepted
        // The pair the object ends up with. Where both numbers are out of range, as in 20,30, a
        // single message comes out and it names the background.
        int fg, bg;
    } cases[] = {
        {"5,5", "Dialog TDLG,  FG color must be different than BG color." + note, 0, 3},
        {"20,3", "Dialog TDLG,  FG color must be in range 0..15." + note, 0, 3},
        {"20,30", "Dialog TDLG,  BG color must be in range 0..15." + note, 0, 3},
        {"2,16", "Dialog TDLG,  BG color must be in range 0..15." + note, 0, 3},
        {"1,14", "", 1, 14},
    };
    for (const Case& c : cases) {
        RunFixture f;
        VarPut(f.t.s, "TDLG.COL", c.value);
        DialogDef* def = f.Prepare("OBJ { TYPE=STATIC ROW=1 COL=1 TEXT=Hi COLOR=&Col }\n");
        ASSERT_NE(def, nullptr) << c.value;
        EXPECT_EQ(Obj(def, 0)->fg, c.fg) << c.value;
        EXPECT_EQ(Obj(def, 0)->bg, c.bg) << c.value;
        // Set for repaired pairs as well: the object keeps a colour of its own, just not the one
        // asked for.
        EXPECT_EQ(Obj(def, 0)->colorGiven, 1u);
        if (c.message.empty()) {
            EXPECT_TRUE(Ui().messages.empty()) << c.value;
            EXPECT_STREQ(VarGet(f.t.s, "TDLG.COL"), c.value);
        } else {
            EXPECT_EQ(Ui().messages, std::vector<std::string>{c.message}) << c.value;
            // The repair is written back to the variable too, so the next run starts from a valid
            // pair and does not repeat the message. An accepted value is left untouched, as the
            // other branch checks.
            EXPECT_STREQ(VarGet(f.t.s, "TDLG.COL"), "0,3");
        }
    }
}

// Courier, Terminal and Fixedsys keep the size given, while Arial and Times New Roman come out one
// smaller: 12 becomes 11 and 6 becomes 5. Arial without a size counts from 0 and so gives -1.
// Anything after the second comma part, such as Bold, does not change the result.
TEST(DialogFontChoose, FaceAndPointSize) {
    struct Case {
        const char* spec;
        const char* face;
        int size;
    } cases[] = {
        {"", "Courier", 10},          {"Arial,12", "Arial", 11},       {"Courier,12", "Courier", 12},
        {"Arial", "Arial", -1},       {"Terminal,9,Bold", "Terminal", 9}, {"Fixedsys,8", "Fixedsys", 8},
        {"Times New Roman,6", "Times New Roman", 5},
    };
    for (const Case& c : cases) {
        TestSession t;
        VarPut(t.s, "ZFONT.DIALOG", c.spec);
        char face[64];
        int size = 0;
        DialogFontChoose(t.s, face, sizeof face, &size);
        EXPECT_STREQ(face, c.face) << c.spec;
        EXPECT_EQ(size, c.size) << c.spec;
    }
}

// Walks one definition through the ways a run can end, leaving earlier flags set, so the order of
// the steps also proves which flag wins.
TEST(DialogRunResult, HowTheRunEnded) {
    RunFixture f;
    DialogDef* def = f.Prepare("OBJ { TYPE=BUTTON ROW=1 COL=1 TEXT=OK }\n");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(DialogRunResult(f.t.s, def, 0), DLGRUN_OK);
    // From here on the flag stays set, so the later steps also show that RETURN and HELP come
    // before a cancel.
    def->cancelled = 1;
    EXPECT_EQ(DialogRunResult(f.t.s, def, 0), DLGRUN_CANCEL);
    // RETURN wins over the cancel that closing the dialog sets, and is posted to the main window.
    def->returnRequested = 1;
    EXPECT_EQ(DialogRunResult(f.t.s, def, 0), DLGRUN_RETURN);
    EXPECT_EQ(Ui().posted, (std::vector<std::string>{"RETURN"}));
    // HELP pops the dialog's task.
    TaskNew(f.t.s, "dialog", "BELOW");
    TaskNew(f.t.s, "dialog", "TDLG");
    // The return flag is still set at this point, and the result must be HELP all the same.
    def->helpRequested = 1;
    EXPECT_EQ(DialogRunResult(f.t.s, def, 0), DLGRUN_HELP);
    ASSERT_NE(TaskTop(f.t.s), nullptr);
    EXPECT_STREQ(TaskTop(f.t.s)->name, "BELOW");
    Ui().posted.clear();
    // A dialog that could not be created leaves the cache.
    EXPECT_EQ(DialogRunResult(f.t.s, def, 1), DLGRUN_FAILED);
    EXPECT_EQ(Ui().messages.back(), "DialogBoxIndirect failed for dialog TDLG");
    // The definition has left the cache, so def must not be used after this call. That is why the
    // failure case comes last.
    EXPECT_EQ(DialogStateGet(f.t.s)->cache.count, 0u);
}

TEST(DialogRunResult, PropertySheetDialogs) {
    RunFixture f;
    // Written by hand because Prepare always uses the name tdlg, and this rule depends on the
    // dialog's name. The header also shows that the title and the opening brace may be left out.
    FileWrite(f.t.Path("vyndialog.psbool.txt"), "DIALOG }\nOBJ TYPE=BUTTON ROW=1 COL=1 TEXT=OK }\n");
    DialogDef* def = DialogPrepare(f.t.s, "psbool");
    ASSERT_NE(def, nullptr);
    def->returnRequested = 1;
    EXPECT_EQ(DialogRunResult(f.t.s, def, 0), DLGRUN_RETURN);
    // The sheet's dialog does not post RETURN to the main window as an ordinary dialog does; the
    // user is asked to repeat it once the dialog has ended.
    EXPECT_EQ(Ui().messages.back(), "Apply RETURN again after this dialog terminates.");
    // HELP frees the sheet's task without activating the dialog below it.
    def->returnRequested = 0;
    def->helpRequested = 1;
    TaskNew(f.t.s, "dialog", "PROPSHEET");
    TaskNew(f.t.s, "dialog", "PSBOOL");
    EXPECT_EQ(DialogRunResult(f.t.s, def, 0), DLGRUN_HELP);
    EXPECT_STREQ(TaskTop(f.t.s)->name, "PROPSHEET");
    // Covers both steps of this test: neither the RETURN above nor the HELP here may post
    // anything.
    EXPECT_TRUE(Ui().posted.empty());
}

TEST(DialogTexts, CaptionButtonAndOutput) {
    TestSession t;
    // Built by hand with all fields zero, since the caption needs just a name and a title and no
    // file.
    DialogDef def = {};
    StrCopyField(def.name, "FIND");
    char out[256];
    DialogCaption(t.s, &def, out, sizeof out);
    // Without a title there is no caption at all, not even the program's prefix.
    EXPECT_STREQ(out, "");
    StrCopyField(def.title, "Find text");
    DialogCaption(t.s, &def, out, sizeof out);
    EXPECT_STREQ(out, "VYN  Find text");
    VarPut(t.s, "FIND.HEAD", "From var");
    // Looked up under the dialog's name, so this finds FIND.HEAD. The name set at the top of the
    // test is what makes that work.
    StrCopyField(def.title, "&Head");
    DialogCaption(t.s, &def, out, sizeof out);
    EXPECT_STREQ(out, "VYN  From var");
    VarPut(t.s, "ZTITLE", "Global");
    // ZTITLE is found under its own name, without FIND in front.
    StrCopyField(def.title, "&ZTITLE");
    DialogCaption(t.s, &def, out, sizeof out);
    EXPECT_STREQ(out, "VYN  Global");

    DialogObj b = {};
    // The object's text is a plain pointer, so it borrows this local array. The array has to live
    // as long as b is in use.
    char text[16] = "&ZBTN";
    b.text = text;
    VarPut(t.s, "ZBTN", "Apply");
    EXPECT_STREQ(DialogButtonText(t.s, &b), "Apply");
    char plain[16] = "&OK";
    b.text = plain;
    // The same leading ampersand, but this text comes back unchanged. On Windows it marks the
    // button's access key, so it must survive.
    EXPECT_STREQ(DialogButtonText(t.s, &b), "&OK");

    // Windows shows a single ampersand as an underline under the next character and a double one
    // as a real ampersand. Each one is doubled on its own, so the three here become six.
    DialogAmpersandDouble("a&b&&c", out, sizeof out);
    EXPECT_STREQ(out, "a&&b&&&&c");
    DialogAmpersandDouble("&&&&", out, 6);  // never beyond the buffer, never half a pair
    // Six bytes leave room for five characters and the end mark. Two pairs use four; a third would
    // need six, so the fifth place stays unused.
    EXPECT_STREQ(out, "&&&&");
}

TEST(DialogTexts, ChoicesAndPopupItems) {
    struct Case {
        const char* text;
        // Blanks before an item are dropped but those after it are kept, as in "one ". Commas
        // inside quotes belong to the item, and a quote left open runs to the end of the text.
        // Nothing between two commas is skipped, yet a quoted empty text counts as an item.
        std::vector<std::string> items;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {" , one , two two ,", {"one ", "two two "}},
        {"'x, y',\"z\",,w", {"x, y", "z", "w"}},
        {"'',q", {"", "q"}},
        {"'open", {"open"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        char item[64];
        // Each call moves p past the item it returns and gives 0 when none is left. The buffer is
        // reused, so the item is copied before the next call.
        for (const char* p = c.text; DialogChoiceNext(&p, item, sizeof item);) got.push_back(item);
        EXPECT_EQ(got, c.items) << c.text;
    }
    int count = 0;
    EXPECT_EQ(DialogChoiceSelected("a,b,a,c", "a", &count), 2);  // the last equal one
    EXPECT_EQ(count, 4);
    EXPECT_EQ(DialogChoiceSelected("a,b", "zz", &count), 0);  // not a choice: the first
    // With no items there is no first one to fall back to, so the result is -1 and not 0.
    EXPECT_EQ(DialogChoiceSelected("", "a", &count), -1);
    // DialogChoiceNext does return the quoted empty item, but it is left out when indexes are
    // counted, so b is at 0. The index has to match the entries the control really holds.
    EXPECT_EQ(DialogChoiceSelected("'',b", "b", &count), 0);  // empty items are not added
    std::vector<std::string> got;
    char item[64];
    for (const char* p = ",Edit,SEPARATOR, Delete"; DialogPopupNext(&p, item, sizeof item);) got.push_back(item);
    EXPECT_EQ(got, (std::vector<std::string>{"Edit", "SEPARATOR", "Delete"}));
}

// Paging down stops where the last page is full: from 85 with 100 rows and a page of 10 it goes to
// 90, and from 95 it even moves back to 90. Paging up stops at 0. A page size of 0 counts as one
// row, so 3 goes to 2.
TEST(DialogTexts, ListPaging) {
    struct Case {
        int top, count, page, down, want;
    } cases[] = {
        {0, 100, 10, 1, 10}, {85, 100, 10, 1, 90}, {95, 100, 10, 1, 90}, {0, 5, 10, 1, 0},
        {50, 100, 10, 0, 40}, {10, 100, 10, 0, 0}, {11, 100, 10, 0, 1}, {3, 100, 0, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogListPageTop(c.top, c.count, c.page, c.down), c.want) << c.top << " " << c.down;
}

// A number field's value is digits only; a value too long for any range stays above every one.
TEST(DialogReplies, DigitsParse) {
    struct Case {
        const char* text;
        int ok;
        int64_t value;
    } cases[] = {
        {"0", 1, 0},          {"007", 1, 7},        {"2147483648", 1, 2147483648LL},
        {"", 0, -1},          {"-5", 0, -1},        {"1 2", 0, -1},
        {"12a", 0, -1},       {"+3", 0, -1},
    };
    for (const Case& c : cases) {
        // Reset for each text. Refused rows expect -1, which proves that a failed parse leaves the
        // output alone.
        int64_t v = -1;
        EXPECT_EQ(DialogDigitsParse(c.text, &v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    int64_t v = 0;
    ASSERT_EQ(DialogDigitsParse("99999999999999999999999999", &v), 1);
    // 26 digits do not fit in 64 bits. The parse still succeeds, but with a value above the
    // largest maximum a field can have, so the range check refuses it instead of seeing a wrapped
    // number.
    EXPECT_GT(v, 2147483647LL);
}

// Sends a typed text through the check and the store for one field. The rows pair the return value
// with the cancel flag, the variable and the message, because these do not move together: a text
// that is not an integer sets the cancel flag yet returns 0.
TEST(DialogReplies, FieldChecks) {
    struct Case {
        int type;
        const char* text;
        // Both 0 means that no range was given, so 123456 is accepted. With 0 and 5 the range is
        // checked, and its ends are allowed.
        int rangeMin, rangeMax;
        uint32_t required;
        int stop;
        bool cancelled;
        // What the variable must hold afterwards. The text is stored as typed, so 007 keeps its
        // zeros, and an optional field left empty stores an empty value.
        const char* stored;  // null: not written
        const char* message;
    } cases[] = {
        {DLGOBJ_TEXT, "hello", 0, 0, 0, 0, false, "hello", nullptr},
        {DLGOBJ_TEXT, "", 0, 0, 0, 0, false, "", nullptr},
        {DLGOBJ_TEXT, "", 0, 0, 1, 1, true, nullptr, "Runtime error, field 'Fld', must be specified"},
        {DLGOBJ_NUMBER, "", 0, 0, 1, 1, true, nullptr, "Runtime error, field 'Fld', must be specified"},
        {DLGOBJ_NUMBER, "-5", 0, 0, 0, 0, true, nullptr, "Runtime error, field 'Fld', must be an integer"},
        {DLGOBJ_NUMBER, "1 2", 0, 0, 0, 0, true, nullptr, "Runtime error, field 'Fld', must be an integer"},
        {DLGOBJ_NUMBER, "12", 1, 10, 0, 1, true, nullptr,
         "Runtime error, field 'Fld', must be an integer between 1 and 10"},
        {DLGOBJ_NUMBER, "99999999999999", 1, 10, 0, 1, true, nullptr,
         "Runtime error, field 'Fld', must be an integer between 1 and 10"},
        // Ten digits past the largest maximum are refused, not read as that maximum.
        {DLGOBJ_NUMBER, "9999999999", 0, 2147483647, 0, 1, true, nullptr,
         "Runtime error, field 'Fld', must be an integer between 0 and 2147483647"},
        {DLGOBJ_NUMBER, "2147483647", 0, 2147483647, 0, 0, false, "2147483647", nullptr},
        {DLGOBJ_NUMBER, "007", 1, 10, 0, 0, false, "007", nullptr},
        {DLGOBJ_NUMBER, "123456", 0, 0, 0, 0, false, "123456", nullptr},
        {DLGOBJ_NUMBER, "0", 0, 5, 0, 0, false, "0", nullptr},
    };
    for (const Case& c : cases) {
        TestSession t;
        // A known earlier value, so a refused text can be seen to leave the variable untouched.
        VarPut(t.s, "TDLG.F", "old");
        DialogDef def = {};
        StrCopyField(def.name, "TDLG");
        DialogObj o = {};
        o.type = c.type;
        o.rangeMin = c.rangeMin;
        o.rangeMax = c.rangeMax;
        o.required = c.required;
        StrCopyField(o.name, "Fld");
        StrCopyField(o.var, "TDLG.F");
        EXPECT_EQ(DialogFieldReplyStore(t.s, &def, &o, c.text), c.stop) << c.text;
        EXPECT_EQ(def.cancelled != 0, c.cancelled) << c.text;
        EXPECT_STREQ(VarGet(t.s, "TDLG.F"), c.stored ? c.stored : "old") << c.text;
        EXPECT_EQ(Ui().messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.text;
    }
}

// The ampersand that marks the access key is taken out before the text is stored or compared, so
// "&Help" counts as Help. It asks for help only when the last argument says the button was pushed.
TEST(DialogReplies, ButtonAndListVariables) {
    TestSession t;
    DialogDef def = {};
    StrCopyField(def.name, "TDLG");
    DialogBtnPushedSet(t.s, &def, "&OK", 1);
    EXPECT_STREQ(VarGet(t.s, "TDLG.BtnPushed"), "OK");
    EXPECT_EQ(def.helpRequested, 0u);
    DialogBtnPushedSet(t.s, &def, "Help", 0);  // a default button: no help rule
    EXPECT_EQ(def.helpRequested, 0u);
    DialogBtnPushedSet(t.s, &def, "&Help", 1);
    EXPECT_STREQ(VarGet(t.s, "TDLG.BtnPushed"), "Help");
    EXPECT_EQ(def.helpRequested, 1u);

    DialogObj o = {};
    StrCopyField(o.var, "TDLG.LIST");
    // Just the chosen rows are passed. They are numbered again from 1 in the REPLY variables, with
    // their number in element 0, so positions in the full list are not kept there.
    const char* rows[] = {"row two", "row five"};
    DialogListReplyStore(t.s, &o, rows, 2, 1);
    EXPECT_STREQ(VarGet(t.s, "TDLG.LIST.REPLY.0"), "2");
    EXPECT_STREQ(VarGet(t.s, "TDLG.LIST.REPLY.1"), "row two");
    EXPECT_STREQ(VarGet(t.s, "TDLG.LIST.REPLY.2"), "row five");
    EXPECT_STREQ(VarGet(t.s, "ZLISTTOPINDEX"), "1");
}

// The value is matched without regard to case. Any other command gives no action and a message
// with the name in upper case; an empty value is treated as such a command too.
TEST(DialogKeys, FunctionKeyMappings) {
    struct Case {
        const char* value;
        int action;
        const char* message;
    } cases[] = {
        {"cancel", DLG_PF_CANCEL, nullptr}, {"END", DLG_PF_CANCEL, nullptr}, {"Help", DLG_PF_HELP, nullptr},
        {"RETURN", DLG_PF_RETURN, nullptr}, {"swap", DLG_PF_NONE, "Command 'SWAP' has no meaning in dialog."},
        {"", DLG_PF_NONE, "Command '' has no meaning in dialog."},
    };
    for (const Case& c : cases) {
        TestSession t;
        EXPECT_EQ(DialogPfKeyAction(t.s, c.value), c.action) << c.value;
        EXPECT_EQ(Ui().messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.value;
    }
    TestSession t;
    EXPECT_TRUE(DialogEnterIsRightCtrl(t.s));  // the default 3270 Enter key
    // Any change here affects which key a dialog takes as Enter: with the keypad key chosen, the
    // right Ctrl key must no longer count.
    VarPut(t.s, "ZENTER.KEY.3270", "NumKeypadEnter");
    EXPECT_FALSE(DialogEnterIsRightCtrl(t.s));
}

// ---------------------------------------------------------------------------------------------
// The DIALOG command.

std::vector<std::string> g_calls;
void OpenA(SessionContext*) { g_calls.push_back("open A"); }
void CommitB(SessionContext*) { g_calls.push_back("commit B"); }
void CommitC(SessionContext*) { g_calls.push_back("commit C"); }
void ConvertRun(SessionContext*) { g_calls.push_back("convert"); }

// One row for each kind of handler: an opener of its own, a definition with a commit, the same
// with a flag, a conversion, and a name with neither opener nor definition, which is answered as
// not available yet. The row with a null name ends the search and has to stay last.
const DialogHandler kTestHandlers[] = {
    {"ALPHA", OpenA, nullptr, nullptr, 0},
    {"BETA", nullptr, "beta", CommitB, 0},
    {"GAMMA", nullptr, "Gamma", CommitC, DLGH_FREE_ON_FAIL},
    {"CONVERT1", ConvertRun, nullptr, nullptr, DLGH_CONVERT},
    {"LATER", nullptr, nullptr, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, 0},
};

// Points the global handler table at the test's own rows and starts with an empty call log. The
// destructor puts the real table back even when an ASSERT leaves a test early, so later tests see
// the program's rows.
struct CommandFixture {
    TestSession t;
    CommandFixture() {
        MSG m;
        // Empties this thread's message queue, so that nothing posted by an earlier test is still
        // waiting when a command runs.
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
        g_calls.clear();
        g_dialogHandlers = kTestHandlers;
    }
    ~CommandFixture() { g_dialogHandlers = kDialogHandlers; }
    std::string Top() {
        TaskNode* n = TaskTop(t.s);
        return n ? n->name : "";
    }
};

TEST(DialogCommand, NamesReachTheirHandlers) {
    CommandFixture f;
    DialogCommand(f.t.s, "alpha");
    // Leading blanks, letter case and the words after the name make no difference to which handler
    // is found.
    DialogCommand(f.t.s, "  Alpha with operands");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"open A", "open A"}));
    DialogCommand(f.t.s, "nosuch");
    DialogCommand(f.t.s, "later");
    EXPECT_EQ(Ui().messages,
              (std::vector<std::string>{"Dialog unknown:  NOSUCH", "DIALOG LATER is not available yet."}));
    // No conversion is chosen: nothing runs, and the message says what to do.
    Ui().messages.clear();
    DialogCommand(f.t.s, "convert1");
    // Still the two calls from before: the conversion handler was held back because ZCONVERT.MODE
    // is not set. Once it is, the same command runs it.
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{
                                 "DIALOG CONVERT1 asks for the files of a CONVERT mode, and no mode was chosen "
                                 "yet.\n\nUse CONVERT with a mode, for example  CONVERT CRLFTOLF"}));
    VarPut(f.t.s, "ZCONVERT.MODE", "CRLFTOLF");
    DialogCommand(f.t.s, "CONVERT1");
    EXPECT_EQ(g_calls.back(), "convert");
}

TEST(DialogCommand, DialogsRunHereAreCommittedOrTheirTaskRemoved) {
    CommandFixture f;
    TaskNew(f.t.s, "dialog", "BELOW");
    // 0: the commit; 3: the task is popped; 4 with the dialog's task on top: popped.
    Ui().dialogResults = {0, 3};
    // Pushed by the test because the scripted UI returns a result without running a real dialog;
    // this stands for the task that the dialog would have added.
    TaskNew(f.t.s, "dialog", "BETA");
    DialogCommand(f.t.s, "beta");
    EXPECT_EQ(g_calls, std::vector<std::string>{"commit B"});
    EXPECT_EQ(f.Top(), "BETA");
    DialogCommand(f.t.s, "beta");
    EXPECT_EQ(f.Top(), "BELOW");
    // Both runs are recorded under the definition name from the handler table.
    EXPECT_EQ(Ui().dialogs, (std::vector<std::string>{"beta", "beta"}));
    // 4 before any task was pushed: the task list stays as it is.
    Ui().dialogResults = {4};
    DialogCommand(f.t.s, "beta");
    EXPECT_EQ(f.Top(), "BELOW");
    Ui().dialogResults = {4};
    TaskNew(f.t.s, "dialog", "BETA");
    DialogCommand(f.t.s, "beta");
    EXPECT_EQ(f.Top(), "BELOW");
    // 1 and 2: nothing more.
    Ui().dialogResults = {1, 2};
    TaskNew(f.t.s, "dialog", "BETA");
    DialogCommand(f.t.s, "beta");
    DialogCommand(f.t.s, "beta");
    // Results 1 and 2 leave the task list alone, and the count below shows no further commit, so
    // the single commit of this test came from result 0.
    EXPECT_EQ(f.Top(), "BETA");
    EXPECT_EQ(g_calls.size(), 1u);
}

// GAMMA carries the flag that BETA lacks. On result 3 its task is removed as usual, but nothing is
// posted to bring the dialog below back.
TEST(DialogCommand, FreeOnFailDoesNotReopenTheDialogBelow) {
    CommandFixture f;
    TaskNew(f.t.s, "dialog", "BELOW");
    TaskNew(f.t.s, "dialog", "GAMMA");
    Ui().dialogResults = {3};
    DialogCommand(f.t.s, "GAMMA");
    EXPECT_EQ(f.Top(), "BELOW");
    EXPECT_TRUE(Ui().posted.empty());
}

TEST(DialogCommand, TheTableHoldsEveryNameOnce) {
    int rows = 0;
    for (const DialogHandler* h = kDialogHandlers; h->name; h++, rows++) {
        // Compares each row with the rows after it, which covers every pair once.
        for (const DialogHandler* g = h + 1; g->name; g++) EXPECT_STRNE(h->name, g->name);
        if (h->definition) {
            // A row with a definition is run from that definition, so it must not name an opener
            // as well.
            EXPECT_EQ(h->open, nullptr) << h->name;
        }
    }
    // A lower limit, not an exact count: new rows pass, but a null name slipped into the middle
    // would end the table early and show up here.
    EXPECT_GE(rows, 116);
}

// ---------------------------------------------------------------------------------------------
// Shipped definitions: every one is found on the default dialog path and parses without a message;
// every list has a scroll bar.

TEST(ShippedDialogs, EveryDefinitionParses) {
    TestSession t;
    StartupProgramPaths(t.s, InstallTreeProgram().c_str());
    VarPut(t.s, "ZPATH.DIALOGS", "");
    std::string dir = std::string(t.s->installDir) + "\\Dialogs";
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\vyndialog.*.txt").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << dir;
    std::vector<std::string> names;
    // The first find has already filled fd, so its entry is handled before the next one is asked
    // for.
    do {
        std::string file = fd.cFileName;
        // Cuts off the 10 characters of "vyndialog." and the 4 of ".txt". For
        // vyndialog.popupmsg.txt, 22 - 14 leaves the 8 characters of popupmsg.
        names.push_back(file.substr(10, file.size() - 14));
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    bool popupMsg = false;
    for (const std::string& name : names) {
        // Cleared for each definition, so that a message is reported against the file that caused
        // it.
        Ui().messages.clear();
        DialogDef* def = DialogDefRead(t.s, name.c_str());
        // Does not stop the test, so one run lists every broken definition. The object loop below
        // allows for a null def for that reason.
        EXPECT_NE(def, nullptr) << name;
        EXPECT_TRUE(Ui().messages.empty()) << name << ": " << (Ui().messages.empty() ? "" : Ui().messages[0]);
        if (name == "popupmsg") popupMsg = true;
        // A list may hold more rows than it shows: it has a scroll bar, across or down.
        for (DListNode* n = def ? def->objects.head : nullptr; n; n = n->next) {
            const DialogObj* o = reinterpret_cast<const DialogObj*>(n);
            if (o->type == DLGOBJ_LIST) EXPECT_TRUE(o->vscroll || o->multicol) << name << ": a list without a scroll bar";
        }
    }
    // Proves that the folder listing reached a known definition and that the names were cut
    // correctly.
    EXPECT_TRUE(popupMsg);
}

// Code that fills or reads these variables finds them by name, so renaming one in the definition
// would break the link without any parse message. This test pins the names down.
TEST(ShippedDialogs, PopupMsgBindsTheMessageVariables) {
    TestSession t;
    StartupProgramPaths(t.s, InstallTreeProgram().c_str());
    DialogDef* def = DialogDefRead(t.s, "POPUPMSG");
    ASSERT_NE(def, nullptr);
    std::vector<std::string> vars;
    bool mode = false;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (o->var[0]) vars.push_back(o->var);
        if (std::string(o->var) == "POPUPMSG.MsgMode") {
            // The null check comes before the string is built from choices. The field has to be a
            // choice and offer both words for the mode to pass.
            mode = o->type == DLGOBJ_CHOICE && o->choices &&
                   std::string(o->choices).find("ShowPopupMsg") != std::string::npos &&
                   std::string(o->choices).find("ShowShortMsg") != std::string::npos;
        }
    }
    // Looks for each name in the collected list, with exact case, as find compares whole strings.
    // Further variables in the definition are allowed.
    for (const char* v : {"POPUPMSG.Msg1", "POPUPMSG.Msg2", "POPUPMSG.Msg3", "POPUPMSG.Msg4", "POPUPMSG.Msg5",
                          "POPUPMSG.Msg6", "POPUPMSG.MsgID", "POPUPMSG.MsgMode"})
        EXPECT_NE(std::find(vars.begin(), vars.end(), v), vars.end()) << v;
    EXPECT_TRUE(mode);
}

}  // namespace
