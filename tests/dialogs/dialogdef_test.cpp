// Dialog definition files: well-formed and broken definitions, and the records they become.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "support/ui_script.h"

namespace {

// A session whose dialog path is the test's folder, with a definition "tdlg" written there.
struct DefFixture {
    // Declared first because the constructor body below already uses its session and folder. Each
    // DefFixture therefore starts with a session of its own.
    TestSession t;
    DefFixture() { VarPut(t.s, "ZPATH.DIALOGS", t.dir.c_str()); }
    // The name goes into the file name as given, so tests pass it in lower case: "tdlg" becomes
    // vyndialog.tdlg.txt, the file that a read of "TDLG" looks for. Writing the same name again
    // replaces the text.
    void Write(const std::string& text, const std::string& name = "tdlg") {
        FileWrite(t.Path("vyndialog." + name + ".txt"), text);
    }
    // Gives null when the definition is refused. A definition that is accepted sits in the
    // session's cache, which owns it, so tests use the pointer without freeing it and must drop it
    // once the cache entry goes.
    DialogDef* Read(const std::string& text) {
        Write(text);
        return DialogDefRead(t.s, "TDLG");
    }
};

// Counts from 0 through the object list, including the label objects that the reader inserts. The
// cast works only while the list node is the first member of DialogObj. An index past the end
// gives null, so callers make sure the object exists before they read its fields.
DialogObj* Obj(DialogDef* def, int index) {
    DListNode* n = def->objects.head;
    for (int i = 0; n && i < index; i++) n = n->next;
    return reinterpret_cast<DialogObj*>(n);
}

// The shortest header and object that pass together. Cases add one faulty piece to them, so that
// the expected message can come from that piece alone.
const std::string kHead = "DIALOG { TITLE=\"Test\" }\n";
const std::string kButton = "OBJ { TYPE=BUTTON ROW=1 COL=1 TEXT=OK }\n";
const std::string k40 = "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ";
// 40 + 30 characters. It is built from k40 at start-up, and namespace variables of one source file
// are initialised in the order they are written, so k40 has to stay above it.
const std::string k70 = k40 + "ABCDEFGHIJABCDEFGHIJABCDEFGHIJ";

// One definition and its whole outcome. The result and the messages are listed separately because
// neither follows from the other: a NAME that is too long gives a message and still succeeds,
// while a text of comments alone fails without one.
struct ParseCase {
    const char* what;
    std::string text;
    bool ok;
    // The complete list in the order the messages appear, not a selection: one extra or missing
    // message fails the case.
    std::vector<std::string> messages;
};

// Runs each text through a real file and compares three things: whether a definition came back,
// the exact messages, and whether the cache holds it. A new keyword rule is covered by adding a
// row.
TEST(DialogDefRead, DefinitionsGiveTheirMessages) {
    // Some rows show how the reader scans. OBJECT is taken as OBJ followed by a property named
    // ECT. Object numbers in messages count inserted labels, so a fault in the second OBJ after a
    // labelled field is reported as OBJECT 3. Most property faults end the reading at the first
    // one, while COLOR=20,20 reports all three of its faults.
    const std::vector<ParseCase> cases = {
        {"one item per line", kHead + "OBJ {\n TYPE=BUTTON\n ROW=1\n COL=1\n TEXT=OK\n}\n", true, {}},
        {"all on one line", "DIALOG {TITLE='T'} OBJ {TYPE=BUTTON ROW=1 COL=1 TEXT=OK}", true, {}},
        {"braces are optional", "dialog TITLE=T }\nobj TYPE=BUTTON ROW=1 COL=1 TEXT=OK }\n", true, {}},
        {"comments and blank lines", "// a comment\n\n" + kHead + "  // more\n" + kButton + "// the end\n", true, {}},
        {"only comments", "// nothing here\n\n// at all\n", false, {}},
        {"mixed-case DIALOG", "Dialog { TITLE=x }\n" + kButton, false,
         {"Dialog TDLG: expected DIALOG, got Dialog { TITLE=x }"}},
        {"junk before the header", "WINDOW x\n", false, {"Dialog TDLG: expected DIALOG, got WINDOW x"}},
        {"OBJECT for OBJ", kHead + "OBJECT { TYPE=BUTTON }\n", false, {"Dialog TDLG: unknown property ECT"}},
        {"junk between objects", kHead + kButton + "BUTTON x\n", false,
         {"Dialog TDLG: expected OBJECT, got BUTTON x"}},
        {"unknown header keyword", "DIALOG { CAPTION=x }\n", false, {"Dialog TDLG: unknown property CAPTION"}},
        {"unknown object keyword", kHead + "OBJ { TYPE=BUTTON SIZE=3 }\n", false,
         {"Dialog TDLG: unknown property SIZE"}},
        {"no equal sign", kHead + "OBJ { TYPE }\n", false, {"Dialog TDLG: expected equal sign after TYPE, got  }"}},
        {"unknown control kind", kHead + "OBJ { TYPE=SLIDER }\n", false, {"Dialog TDLG: invalid value, TYPE=SLIDER"}},
        {"type word in lower case", kHead + "OBJ { type=checkbox ROW=1 COL=1 TEXT=x VAR=&B }\n", true, {}},
        {"no objects", kHead, false, {"Dialog TDLG: has no OBJECTS"}},
        {"object left open is dropped", kHead + kButton + "OBJ { TYPE=BUTTON\n", true, {}},
        {"DEFAULT before TYPE", kHead + "OBJ { DEFAULT=YES TYPE=BUTTON }\n", false,
         {"Dialog TDLG: DEFAULT attribute only valid for BUTTON"}},
        {"CANCEL on a text field", kHead + "OBJ { TYPE=INPUT CANCEL=YES }\n", false,
         {"Dialog TDLG: CANCEL only valid for BUTTON"}},
        {"CHOICES on a list", kHead + "OBJ { TYPE=LIST CHOICES=a,b }\n", false,
         {"Dialog TDLG: CHOICES only allowed on object type INPUT_CHOICE"}},
        {"COL on a list", kHead + "OBJ { TYPE=LIST COL=3 }\n", false,
         {"Dialog TDLG: COL not allowed on object type  LIST"}},
        {"COMMIT on static", kHead + "OBJ { TYPE=STATIC COMMIT=YES }\n", false,
         {"Dialog TDLG: only valid for LIST, COMBO, BUTTON, or CHECKBOX"}},
        {"DEPTH on text", kHead + "OBJ { TYPE=INPUT_TEXT DEPTH=2 }\n", false,
         {"Dialog TDLG: DEPTH only valid for BUTTON, COMBO, or LIST"}},
        {"FOCUS on output", kHead + "OBJ { TYPE=OUTPUT FOCUS=YES }\n", false,
         {"Dialog TDLG: only valid for INPUT_*, LIST, or BUTTON"}},
        {"LABEL on a button", kHead + "OBJ { TYPE=BUTTON LABEL=x }\n", false,
         {"Dialog TDLG: LABEL only allowed on object types\n    OUTPUT\n    INPUT_BOOL\n    INPUT_CHOICE\n"
          "    INPUT_NUMBER\n    INPUT_TEXT"}},
        {"MODIFIABLE on text", kHead + "OBJ { TYPE=INPUT MODIFIABLE=YES }\n", false,
         {"Dialog TDLG: MODIFIABLE only valid for COMBO"}},
        {"MULTICOL on combo", kHead + "OBJ { TYPE=COMBO MULTICOL=YES }\n", false,
         {"Dialog TDLG: MULTICOL only allowed on object type LIST"}},
        {"MULTISELECT on combo", kHead + "OBJ { TYPE=COMBO MULTISELECT=YES }\n", false,
         {"Dialog TDLG: MULTISELECT only allowed on object type LIST"}},
        {"MULTISELECT not yes or no", kHead + "OBJ { TYPE=LIST MULTISELECT=MAYBE }\n", false,
         {"Dialog TDLG: MULTISELECT must be YES or NO"}},
        {"COMMIT not yes or no", kHead + "OBJ { TYPE=BUTTON COMMIT=maybe }\n", false,
         {"Dialog TDLG: invalid value, COMMIT=maybe"}},
        {"POPUP on a combo", kHead + "OBJ { TYPE=COMBO POPUP=Edit }\n", false,
         {"Dialog TDLG: POPUP only allowed on object type LIST"}},
        {"RANGE on text", kHead + "OBJ { TYPE=INPUT RANGE=1,5 }\n", false,
         {"Dialog TDLG: RANGE only allowed on object type INPUT_NUMBER"}},
        {"RANGE below zero", kHead + "OBJ { TYPE=INPUT_NUMBER RANGE=-1,5 }\n", false,
         {"Dialog TDLG: RANGE, MIN value must be equal or greater than 0 (no negative numbers)"}},
        {"RANGE upside down", kHead + "OBJ { TYPE=INPUT_NUMBER RANGE=9,5 }\n", false,
         {"Dialog TDLG: RANGE, MIN value must be less or equal to MAX value"}},
        {"WIDTH on a check box", kHead + "OBJ { TYPE=CHECKBOX WIDTH=5 }\n", false,
         {"Dialog TDLG: WIDTH not allowed on object types:\n\nCHECKBOX\nLIST\nSEPARATOR\nSTATIC"}},
        {"empty TEXT", kHead + "OBJ { TYPE=BUTTON TEXT=\"\" }\n", false,
         {"Dialog TDLG: TEXT keyword specified with no value"}},
        {"empty ROW", kHead + "OBJ { TYPE=BUTTON ROW= }\n", false, {"Dialog TDLG: ROW keyword specified with no value"}},
        {"LABEL reference to an empty variable", kHead + "OBJ { TYPE=INPUT LABEL=&Nothing }\n", false,
         {"Dialog TDLG: LABEL keyword specified with no value"}},
        {"VAR without &", kHead + "OBJ { TYPE=INPUT VAR=Name }\n", false,
         {"Dialog TDLG: VAR keyword value must be in form '&varname'"}},
        {"VAR name too long", kHead + "OBJ { TYPE=INPUT VAR=&Z" + k70 + " }\n", false,
         {"Dialog TDLG: varname 'Z" + k70 + "' too long"}},
        {"NAME too long is cut and reading goes on", kHead + "OBJ { TYPE=BUTTON NAME=" + k40 + " ROW=1 COL=1 TEXT=OK }\n",
         true, {"Dialog TDLG: name '" + k40 + "' too long"}},
        {"COLOR with equal colours", kHead + "OBJ { TYPE=STATIC COLOR=3,3 }\n", false,
         {"Dialog TDLG: COLOR, FG must be different than BG"}},
        {"COLOR out of range, every check", kHead + "OBJ { TYPE=STATIC COLOR=20,20 }\n", false,
         {"Dialog TDLG: COLOR, foreground must be in range 0..15", "Dialog TDLG: COLOR, background must be in range 0..15",
          "Dialog TDLG: COLOR, FG must be different than BG"}},
        {"COLOR on a button", kHead + "OBJ { TYPE=BUTTON ROW=1 COL=1 TEXT=OK COLOR=1,2 }\n", false,
         {"Dialog TDLG: OBJECT 1 can not have COLOR"}},
        {"SORT on a button", kHead + "OBJ { TYPE=BUTTON ROW=1 COL=1 TEXT=OK SORT=YES }\n", false,
         {"Dialog TDLG: OBJECT 1 can not have SORT"}},
        {"object without anything", kHead + "OBJ { ROW=1 COL=1 }\n", false,
         {"Dialog TDLG: OBJECT 1 has no TYPE", "Dialog TDLG: OBJECT 1 must have VAR", "Dialog TDLG: OBJECT 1 width invalid, 0"}},
        {"button with VAR and no text", kHead + "OBJ { TYPE=BUTTON ROW=1 COL=1 WIDTH=4 VAR=&X }\n", false,
         {"Dialog TDLG: OBJECT 1 must not have VAR", "Dialog TDLG: OBJECT 1 must have TEXT or ZVAR"}},
        {"static without text", kHead + "OBJ { TYPE=STATIC ROW=1 COL=1 }\n", false,
         {"Dialog TDLG: OBJECT 1 width invalid, 0", "Dialog TDLG: OBJECT 1 must have TEXT"}},
        {"row missing", kHead + "OBJ { TYPE=BUTTON COL=1 TEXT=OK }\n", false, {"Dialog TDLG: OBJECT 1 row invalid, 0"}},
        {"row beyond the layout", kHead + "OBJ { TYPE=BUTTON ROW=5000 COL=1 TEXT=OK }\n", false,
         {"Dialog TDLG: OBJECT 1 row invalid, 5000"}},
        {"negative column", kHead + "OBJ { TYPE=BUTTON ROW=1 COL=-3 TEXT=OK }\n", false,
         {"Dialog TDLG: OBJECT 1 column invalid, -3"}},
        {"width beyond the layout", kHead + "OBJ { TYPE=INPUT ROW=1 COL=1 WIDTH=99999 VAR=&A }\n", false,
         {"Dialog TDLG: OBJECT 1 width invalid, 99999"}},
        {"the error counts the label object", kHead + "OBJ { TYPE=INPUT ROW=1 COL=1 WIDTH=5 LABEL=Name VAR=&A }\n" +
                                                  "OBJ { TYPE=INPUT ROW=2 COL=1 VAR=&B }\n",
         false, {"Dialog TDLG: OBJECT 3 width invalid, 0"}},
        {"label with a COL reference", kHead + "OBJ { TYPE=INPUT ROW=1 COL=&C WIDTH=5 LABEL=Name VAR=&A }\n", false,
         {"Dialog TDLG: Label 'Name', label not allowed when COL value is a runtime var."}},
        {"label with a WIDTH reference", kHead + "OBJ { TYPE=INPUT ROW=1 COL=1 WIDTH=&W LABEL=Name VAR=&A }\n", false,
         {"Dialog TDLG: Label 'Name', label not allowed when WIDTH value is a runtime var."}},
        {"two objects on one variable", kHead + "OBJ { TYPE=INPUT ROW=1 COL=1 WIDTH=5 VAR=&A }\n" +
                                            "OBJ { TYPE=INPUT ROW=2 COL=1 WIDTH=5 VAR=&A }\n",
         true, {}},
    };
    for (const ParseCase& c : cases) {
        // A new session for each case, since the checks below expect the messages and the cache to
        // hold the results of this text alone.
        DefFixture f;
        DialogDef* def = f.Read(c.text);
        EXPECT_EQ(def != nullptr, c.ok) << c.what;
        EXPECT_EQ(Ui().messages, c.messages) << c.what;
        DialogState* st = DialogStateGet(f.t.s);
        // A refused definition must not stay in the cache, where a later lookup could find it half
        // filled. One that was read leaves exactly one entry.
        EXPECT_EQ(st->cache.count, c.ok ? 1u : 0u) << c.what;
        // Comes after the checks because the cache owns the definition; def is not to be used from
        // here on.
        DialogCacheFree(f.t.s);
    }
}

// The pairs both editions' definitions give (RANGE, COLOR): their numbers and every fault of them,
// each edition wording its own refusal.
TEST(DialogDefPairs, NumbersAndFaults) {
    struct Case {
        const char* text;
        // The two fault columns are bit masks, so several faults can be set at once: -3,-9 has
        // both colours out of range, and as a range it is negative and also upside down, since -3
        // is greater than -9. The same pair can be good for one keyword and bad for the other: 5,5
        // is a valid range but not a valid colour pair.
        int first, second, colorFaults, rangeFaults;
    } cases[] = {
        {"1,10", 1, 10, 0, 0},
        {"0,3", 0, 3, 0, 0},
        {"7", 7, 0, 0, DLGRANGE_ORDER},
        {"5,5", 5, 5, DLGCOLOR_SAME, 0},
        {"-1,4", -1, 4, DLGCOLOR_FG, DLGRANGE_NEGATIVE},
        {"2,16", 2, 16, DLGCOLOR_BG, 0},
        {"-3,-9", -3, -9, DLGCOLOR_FG | DLGCOLOR_BG, DLGRANGE_NEGATIVE | DLGRANGE_ORDER},
        {"20,20", 20, 20, DLGCOLOR_FG | DLGCOLOR_BG | DLGCOLOR_SAME, 0},
        {"x,y", 0, 0, DLGCOLOR_SAME, 0},
    };
    for (const Case& c : cases) {
        // Start values that no row expects, so a number left unwritten shows up. With "7" the
        // second number must become 0, which then makes the range 7 to 0 and gives the order
        // fault; "x,y" must set both to 0.
        int32_t first = -99, second = -99;
        DialogNumberPair(c.text, &first, &second);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
        EXPECT_EQ(DialogColorFaults(first, second), c.colorFaults) << c.text;
        EXPECT_EQ(DialogRangeFaults(first, second), c.rangeFaults) << c.text;
    }
}

// The word values of both editions' keywords: YES/NO in any case, and TYPE words, whose synonyms
// only one dialect takes.
TEST(DialogDefPairs, WordValues) {
    struct {
        const char* word;
        // yesNo is 1 for yes, 0 for no and -1 for any other word. The two type columns hold 0
        // where the word is not a type.
        int yesNo, type, typeWithSynonyms;
    } cases[] = {
        {"YES", 1, 0, 0},
        {"no", 0, 0, 0},
        {"Yes ", -1, 0, 0},
        {"input_number", -1, DLGOBJ_NUMBER, DLGOBJ_NUMBER},
        {"LIST", -1, DLGOBJ_LIST, DLGOBJ_LIST},
        {"CHECKBOX", -1, 0, DLGOBJ_BOOL},
        {"combo", -1, 0, DLGOBJ_CHOICE},
        {"INPUT", -1, 0, DLGOBJ_TEXT},
        {"BUTTONS", -1, 0, 0},
        {"", -1, 0, 0},
    };
    for (const auto& c : cases) {
        // The whole word has to match: "Yes " with its trailing blank gives -1, so a caller has to
        // trim the value first.
        EXPECT_EQ(DialogYesNo(c.word), c.yesNo) << c.word;
        EXPECT_EQ(DialogTypeOfWord(c.word, 0), c.type) << c.word;
        // The last argument turns the synonyms on. With 1, CHECKBOX, COMBO and INPUT stand for the
        // bool, choice and text types; with 0 the same words give 0. BUTTONS fails both ways, as a
        // longer word is not cut to a known one.
        EXPECT_EQ(DialogTypeOfWord(c.word, 1), c.typeWithSynonyms) << c.word;
    }
}

// A list's variable as both editions read it: the count and the top row, never below 0, and each row.
TEST(DialogDefPairs, ListVariables) {
    TestSession t;
    struct Case {
        const char* count;
        int rows;
    } cases[] = {{"3", 3}, {"0", 0}, {"-2", 0}, {"", 0}, {"x", 0}, {"2 rows", 2}};
    // The number of rows is read from element 0. Leading digits count and the rest is ignored, so
    // "2 rows" gives 2, while "-2", "x" and an empty value all give 0.
    for (const Case& c : cases) {
        VarPut(t.s, "TL.List.0", c.count);
        EXPECT_EQ(DialogListCountOf(t.s, "TL.List"), c.rows) << c.count;
    }
    // The same texts, now through the Top element, which has to follow the same rules as the
    // count.
    for (const Case& c : cases) {
        VarPut(t.s, "TL.List.Top", c.count);
        EXPECT_EQ(DialogListTopOf(t.s, "TL.List"), c.rows) << c.count;
    }
    VarPut(t.s, "TL.List.2", "second row");
    EXPECT_EQ(DialogListEntryOf(t.s, "TL.List", 2), "second row");
    // Row 7 was never set. Asking for it gives an empty text, so a count larger than the rows
    // present does no harm here.
    EXPECT_EQ(DialogListEntryOf(t.s, "TL.List", 7), "");
}

// The name is given in upper case, and the message must show the file name actually looked for,
// which is in lower case. There is exactly one message, and the result is null.
TEST(DialogDefRead, MissingFileNamesTheLowerCasedFile) {
    DefFixture f;
    EXPECT_EQ(DialogDefRead(f.t.s, "NOSUCH"), nullptr);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Dialog definition 'vyndialog.nosuch.txt' not found."});
}

TEST(DialogDefRead, ValuesAndBindings) {
    DefFixture f;
    // Set before the read because a LABEL reference is resolved while reading: the label object
    // already carries this text when DialogDefRead returns. The definition writes it as &Lab, so
    // case does not matter in variable names.
    VarPut(f.t.s, "TDLG.LAB", "From var");
    DialogDef* def = f.Read(
        "{ DIALOG { TITLE='A title' }\n"
        "OBJ { TYPE=INPUT_TEXT ROW=2 COL=5 WIDTH=10 LABEL=\"Name:\" VAR=&Name NAME=NameField }\n"
        "OBJ { TYPE=INPUT_TEXT ROW=3 COL=5 WIDTH=10 LABEL=&Lab VAR=&ZGLOBAL.ONE REQUIRED=yes }\n"
        "OBJ { TYPE=BUTTON ROW=4 COL=1 TEXT=\"a } { b\" DEFAULT=YES TEXT='Last one wins' }\n"
        "OBJ { TYPE=BUTTON ROW=5 COL=1 TEXT=OK}\n"
        "OBJ { TYPE=LIST ROW=6 VAR=&List }\n"
        "OBJ { TYPE=LIST ROW=7 DEPTH=1 VAR=&L2 MULTISELECT=YES MULTICOL=on }\n"
        "OBJ { TYPE=COMBO ROW=8 COL=1 WIDTH=9 DEPTH=5 CHOICES=\"a, b\" VAR=&C }\n"
        "OBJ { TYPE=CHECKBOX ROW=9 COL=1 LABEL=Check VAR=&B }\n"
        "OBJ { TYPE=SEPARATOR ROW=10 }\n");
    // Stops the test here, as everything below reads through def. The first message is printed to
    // show why the read failed, and the test for an empty list keeps that from indexing nothing.
    ASSERT_NE(def, nullptr) << (Ui().messages.empty() ? "" : Ui().messages[0]);
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_STREQ(def->name, "TDLG");
    EXPECT_STREQ(def->title, "A title");
    // The text has nine OBJ entries, and the two labelled text fields each add a static object in
    // front of themselves: 9 + 2 = 11. The check box's LABEL adds none. The indexes used below
    // depend on this count.
    ASSERT_EQ(def->objects.count, 11u);
    // The label comes first, at the field's place; the field moves right by the label and a blank.
    DialogObj* label = Obj(def, 0);
    DialogObj* field = Obj(def, 1);
    EXPECT_EQ(label->type, DLGOBJ_STATIC);
    EXPECT_STREQ(label->text, "Name:");
    EXPECT_EQ(label->col, 5);
    EXPECT_EQ(label->row, 2);
    EXPECT_EQ(label->width, 5);
    // Column 5, plus the 5 characters of "Name:", plus one blank gives 11.
    EXPECT_EQ(field->col, 11);
    // A plain name is put under the dialog's own name, with its case kept. ZGLOBAL.ONE, checked
    // further down, is stored as written.
    EXPECT_STREQ(field->var, "TDLG.Name");
    EXPECT_STREQ(field->name, "NameField");
    EXPECT_STREQ(Obj(def, 2)->text, "From var");
    // The reference stays with the field at index 3, while its resolved text is in the label
    // object at index 2.
    EXPECT_STREQ(Obj(def, 3)->labelVar, "TDLG.Lab");
    EXPECT_STREQ(Obj(def, 3)->var, "ZGLOBAL.ONE");
    EXPECT_EQ(Obj(def, 3)->required, 1u);
    // Two rules at once: braces inside a quoted value do not end the object, and a property given
    // twice keeps its last value.
    EXPECT_STREQ(Obj(def, 4)->text, "Last one wins");
    EXPECT_EQ(Obj(def, 4)->isDefault, 1u);
    EXPECT_EQ(Obj(def, 4)->width, 13);  // the text's length
    // The closing brace follows the value without a blank and must not become part of it.
    EXPECT_STREQ(Obj(def, 5)->text, "OK");
    DialogObj* list = Obj(def, 6);
    EXPECT_EQ(list->depth, 8);  // no DEPTH
    EXPECT_EQ(list->col, 1);
    // A list given neither COL nor WIDTH starts in column 1 and takes its width from a variable
    // reference, not from a fixed number.
    EXPECT_STREQ(list->widthVar, "ZFULLWIDTH");
    EXPECT_EQ(Obj(def, 7)->depth, 8);  // DEPTH 1
    EXPECT_EQ(Obj(def, 7)->multiselect, 1u);
    EXPECT_EQ(Obj(def, 7)->multicol, 1u);
    EXPECT_EQ(Obj(def, 8)->depth, 5);
    EXPECT_STREQ(Obj(def, 8)->choices, "a, b");
    DialogObj* check = Obj(def, 9);
    EXPECT_STREQ(check->text, "Check");  // a check box's LABEL is its own text
    // The 5 characters of "Check" plus 3 more.
    EXPECT_EQ(check->width, 8);
    EXPECT_EQ(Obj(def, 10)->type, DLGOBJ_SEPARATOR);
    EXPECT_EQ(Obj(def, 10)->width, 1);
}

// A number given after a reference replaces it: the object keeps the number, not the variable.
TEST(DialogDefRead, ALiteralCellForgetsAnEarlierReference) {
    DefFixture f;
    // If the reference survived, the row would come out as 7 instead of the 4 expected below.
    VarPut(f.t.s, "TDLG.R", "7");
    DialogDef* def = f.Read(kHead + "OBJ { TYPE=BUTTON ROW=&R ROW=4 COL=&C COL=2 TEXT=OK }\n");
    ASSERT_NE(def, nullptr) << (Ui().messages.empty() ? "" : Ui().messages[0]);
    EXPECT_EQ(Obj(def, 0)->row, 4);
    // An empty name means no reference. A name left here would be resolved when the dialog is
    // prepared and would overwrite the number.
    EXPECT_STREQ(Obj(def, 0)->rowVar, "");
    EXPECT_EQ(Obj(def, 0)->col, 2);
    EXPECT_STREQ(Obj(def, 0)->colVar, "");
}

TEST(DialogDefRead, LongTitleIsCutToTheField) {
    DefFixture f;
    std::string title(200, 'T');
    DialogDef* def = f.Read("DIALOG { TITLE=" + title + " }\n" + kButton);
    ASSERT_NE(def, nullptr);
    // 127 characters are kept out of 200, and the definition is still accepted.
    EXPECT_EQ(std::string(def->title), title.substr(0, 127));
}

TEST(DialogDefRead, LongLinesContinueAsTheNextLine) {
    DefFixture f;
    // The first 255 characters hold the opener and blanks; the properties continue as the next line.
    std::string pad(250, ' ');
    // "OBJ {" is 5 characters and the pad 250, so the first piece ends exactly at 255 and TYPE
    // opens the next one. A different pad length would split a property in the middle instead.
    DialogDef* def = f.Read(kHead + "OBJ {" + pad + "TYPE=BUTTON ROW=1 COL=1 TEXT=OK }\n");
    ASSERT_NE(def, nullptr) << (Ui().messages.empty() ? "" : Ui().messages[0]);
    EXPECT_STREQ(Obj(def, 0)->text, "OK");
}

// Covers editing a definition file while the session runs: each prepare reads the file again, and
// the new definition takes the old one's place in the cache instead of joining it.
TEST(DialogDefRead, ReadingAgainReplacesTheCachedDefinition) {
    DefFixture f;
    f.Write(kHead + kButton);
    ASSERT_NE(DialogPrepare(f.t.s, "tdlg"), nullptr);
    f.Write(kHead + "OBJ { TYPE=BUTTON ROW=1 COL=1 TEXT=Changed }\n");
    // Spelled in another case on purpose. The name must still lead to the same cache entry, which
    // the count of 1 below proves.
    DialogDef* def = DialogPrepare(f.t.s, "TdLg");
    ASSERT_NE(def, nullptr);
    EXPECT_STREQ(Obj(def, 0)->text, "Changed");
    DialogState* st = DialogStateGet(f.t.s);
    EXPECT_EQ(st->cache.count, 1u);
    EXPECT_EQ(st->current, def);
    DialogDefUncache(f.t.s, "tdlg");
    EXPECT_EQ(st->cache.count, 0u);
    // Removing the current definition must also clear this pointer, or it would be left pointing
    // at a definition that is gone. The local def is not valid any more either.
    EXPECT_EQ(st->current, nullptr);
}

}  // namespace
