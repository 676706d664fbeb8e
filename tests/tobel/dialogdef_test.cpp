// Dialog definitions of TobelEdition's dialect: every fault with its message, the objects a
// definition yields (labels, list headings, type effects), the file source and the shipped files.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tobel/dialogs/dialogdef_te.h"
#include "tobel_fixture.h"

namespace {

// Writes small dialog definition texts to disk, has them read by TobelEdition's DialogDefReadTe,
// and compares the messages and objects that come back. Tests that set the two dialects against
// each other use the name BOTH: one file is read first by the shared DialogDefRead, then by the
// Tobel reader, with the message list cleared in between. Ui().messages is the state they share,
// so it must be emptied before a read whose whole list is compared. A refused definition comes
// back as null; an accepted one must be freed, the Tobel one with DialogDefFreeTe, the shared one
// by name through DialogDefUncache. The last tests cover the search along ZPATH.DIALOGS and the
// shipped definitions.
class DialogDefs : public TobelTest {
protected:
    // Reads a definition text of dialog T from its file; the messages it gave.
    DialogDefTe* Read(const std::string& text, const char* name = "T") {
        // Only the file name is lower-cased; the reader still gets the name as the caller wrote
        // it. StrLower changes the copy in place, so the parameter stays as it was.
        std::string file = name;
        StrLower(&file[0]);
        VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
        FileWrite(t.dir + "\\vyndialog." + file + ".txt", text);
        // Cleared last before the read, so that what the caller finds in the list comes from this
        // definition alone. The definition returned belongs to the caller, who frees it when it is
        // not null.
        Ui().messages.clear();
        return DialogDefReadTe(s, name);
    }
    // Puts the linked list into a vector, in list order, so that tests can index objects and check
    // their count. The pointers are borrowed from the definition and must not be used after it is
    // freed or uncached. It is called with the results of both readers.
    std::vector<DialogObjTe*> Objects(DialogDefTe* def) {
        std::vector<DialogObjTe*> out;
        // The cast from node to object holds only while the list node is the first member of
        // DialogObjTe; a member put before it would shift every field read here.
        for (DListNode* n = def->objects.head; n; n = n->next) out.push_back(reinterpret_cast<DialogObjTe*>(n));
        return out;
    }
};

// A header that both dialects accept, so a fault in a text built on it comes from what follows.
// The line break at its end makes the object start a line of its own; used alone, it is the
// definition without objects.
const char* const kHead = "DIALOG { TITLE='Test' }\n";

// Every fault refuses the definition with its own message, shown first.
TEST_F(DialogDefs, EveryFaultIsRefusedWithItsMessage) {
    // The message is compared whole, but it need not be the only one. TYPE=STATIC ROW=1 COL=1
    // without TEXT, for instance, is also told that its width is invalid, and this table names
    // just the TEXT message. Tests further down compare the complete list where order and number
    // matter.
    struct Case {
        std::string text;
        std::string message;  // among the messages shown
    } cases[] = {
        {"Dialog { }\n", "Dialog T: expected DIALOG, got Dialog { }"},
        {"DIALOG { TITLE='x'\nOBJ { TYPE=STATIC }", "Dialog T: unknown property OBJ"},
        {"DIALOG { TITLE 'x' }", "Dialog T: expected equal sign after TITLE, got  'x' }"},
        {std::string(kHead) + "OBJECT { TYPE=STATIC TEXT=a ROW=1 COL=2 }", "Dialog T: unknown property ECT"},
        {std::string(kHead) + "TYPE=STATIC", "Dialog T: expected OBJECT, got:\n\nTYPE=STATIC"},
        {std::string(kHead) + "OBJ { TYPE=STATIC ANNOTATE=YES }", "Dialog T: ANNOTATE only allowed on object type INPUT_NUMBER"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_NUMBER ANNOTATE=maybe }", "Dialog T: invalid value, ANNOTATE=MAYBE"},
        {std::string(kHead) + "OBJ { TYPE=STATIC CHOICES=a }", "Dialog T: CHOICES only allowed on object type INPUT_CHOICE"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_CHOICE CHOICES='' }", "Dialog T: CHOICES keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=LIST COL=3 }", "Dialog T: COL keyword not allowed on object type LIST"},
        {std::string(kHead) + "OBJ { TYPE=STATIC COL='' }", "Dialog T: COL keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=STATIC COLOR=16,1 }", "Dialog T: COLOR, foreground must be in range 0..15"},
        {std::string(kHead) + "OBJ { TYPE=STATIC COLOR=-1,1 }", "Dialog T: COLOR, foreground must be in range 0..15"},
        {std::string(kHead) + "OBJ { TYPE=STATIC COLOR=1,16 }", "Dialog T: COLOR, backgroung must be in range 0..15"},
        {std::string(kHead) + "OBJ { TYPE=STATIC COLOR=4,4 }", "Dialog T: COLOR, FG must be different than BG"},
        {std::string(kHead) + "OBJ { TYPE=STATIC COLOR='' }", "Dialog T: COLOR keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=STATIC COMMAND=END }", "Dialog T: COMMAND only allowed on object type BUTTON"},
        {std::string(kHead) + "OBJ { TYPE=BUTTON COMMAND='' }", "Dialog T: COMMAND specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=STATIC HSCROLL=1 }", "Dialog T: invalid value, HSCROLL=1"},
        {std::string(kHead) + "OBJ { TYPE=STATIC LABEL=x }",
         "Dialog T: LABEL only allowed on object types:\n\nOUTPUT\nINPUT_BOOL\nINPUT_CHOICE\nINPUT_NUMBER\nINPUT_TEXT"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT LABEL='' }", "Dialog T: LABEL keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT LABEL=&Unset }", "Dialog T: LABEL keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=STATIC LOWCASE=Y }", "Dialog T: invalid value, LOWCASE=Y"},
        {std::string(kHead) + "OBJ { TYPE=STATIC NAME='' }", "Dialog T: NAME keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=STATIC PASSWORD=ON }", "Dialog T: invalid value, PASSWORD=ON"},
        {std::string(kHead) + "OBJ { TYPE=STATIC POPUP=Edit }", "Dialog T: POPUP only allowed on object type LIST"},
        {std::string(kHead) + "OBJ { TYPE=LIST POPUP='' }", "Dialog T: POPUP keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=STATIC RANGE=1,2 }", "Dialog T: RANGE only allowed on object type INPUT_NUMBER"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_NUMBER RANGE='' }", "Dialog T: RANGE keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_NUMBER RANGE=-1,10 }",
         "Dialog T: RANGE, MIN value must be equal or greater than 0 (no negative numbers)"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_NUMBER RANGE=5,2 }", "Dialog T: RANGE, MIN value must be less or equal to MAX value"},
        {std::string(kHead) + "OBJ { TYPE=STATIC REQUIRED=YES }", "Dialog T: REQUIRED only allowed on object types INPUT_NUMBER, INPUT_TEXT"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT REQUIRED=1 }", "Dialog T: invalid value, REQUIRED=1"},
        {std::string(kHead) + "OBJ { TYPE=STATIC ROW='' }", "Dialog T: ROW keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=LIST SORT=up }", "Dialog T: invalid value, SORT=UP"},
        {std::string(kHead) + "OBJ { TYPE=STATIC TEXT='' }", "Dialog T: TEXT keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=CHECKBOX }", "Dialog T: invalid value, TYPE=CHECKBOX"},
        {std::string(kHead) + "OBJ { TYPE=STATIC UPCASE=true }", "Dialog T: invalid value, UPCASE=TRUE"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT VAR='' }", "Dialog T: VAR keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT VAR=Name }", "Dialog T: VAR keyword value must be in form '&varname'"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT VAR=&" + std::string(70, 'v') + " }",
         "Dialog T: varname 'T." + std::string(70, 'v') + "' too long"},
        {std::string(kHead) + "OBJ { TYPE=STATIC WIDTH=4 }",
         "Dialog T: WIDTH keyword not allowed on object type:\n\nSTATIC\nCHECKBOX\nLIST\nSEPARATOR"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT WIDTH='' }", "Dialog T: WIDTH keyword specified with no value"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT DEPTH=3 }", "Dialog T: unknown property DEPTH"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT ROW=1 COL=&C LABEL=Name VAR=&N WIDTH=5 }",
         "Dialog T: Label 'Name', label not allowed when COL value is a runtime var."},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT ROW=1 COL=2 LABEL=Name VAR=&N WIDTH=&W }",
         "Dialog T: Label 'Name', label not allowed when WIDTH value is a runtime var."},
        {kHead, "Dialog T: has no OBJECTS"},
        {std::string(kHead) + "OBJ { ROW=1 COL=1 }", "Dialog T: OBJECT 1 has no TYPE"},
        {std::string(kHead) + "OBJ { TYPE=STATIC ROW=1 COL=1 TEXT=a VAR=&X }", "Dialog T: OBJECT 1 must not have VAR"},
        {std::string(kHead) + "OBJ { TYPE=OUTPUT ROW=1 COL=1 WIDTH=3 }", "Dialog T: OBJECT 1 must have VAR"},
        {std::string(kHead) + "OBJ { TYPE=STATIC COL=1 TEXT=a }", "Dialog T: OBJECT 1 row invalid, 0"},
        {std::string(kHead) + "OBJ { TYPE=STATIC ROW=1 COL=0 TEXT=a }", "Dialog T: OBJECT 1 column invalid, 0"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT ROW=1 COL=1 VAR=&X }", "Dialog T: OBJECT 1 width invalid, 0"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_CHOICE ROW=1 COL=1 VAR=&X }", "Dialog T: OBJECT 1 must have CHOICES"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_NUMBER ROW=1 COL=1 WIDTH=3 VAR=&X RANGE=0,0 }", "Dialog T: OBJECT 1 must have RANGE"},
        {std::string(kHead) + "OBJ { TYPE=STATIC ROW=1 COL=1 }", "Dialog T: OBJECT 1 must have TEXT"},
        {std::string(kHead) + "OBJ { TYPE=BUTTON ROW=1 COL=1 WIDTH=4 COMMAND=END }", "Dialog T: OBJECT 1 must have TEXT or ZVAR"},
        {std::string(kHead) + "OBJ { TYPE=BUTTON ROW=1 COL=1 TEXT=OK }", "Dialog T: OBJECT 1 must have COMMAND"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT ROW=1 COL=1 WIDTH=3 VAR=&X SORT=YES }", "Dialog T: OBJECT 1 can not have SORT"},
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT ROW=1 COL=1 WIDTH=3 VAR=&X COLOR=1,2 }", "Dialog T: OBJECT 1 can not have COLOR"},
        {std::string(kHead) + "OBJ { TYPE=LIST ROW=3 VAR=&L }\nOBJ { TYPE=STATIC ROW=1 COL=1 TEXT=a }",
         "Dialog T: LIST must be last object in dialog definition."},
        // Label objects count: the field after its label is object 2.
        {std::string(kHead) + "OBJ { TYPE=INPUT_TEXT ROW=0 COL=1 WIDTH=3 LABEL=ab VAR=&X }", "Dialog T: OBJECT 1 row invalid, 0"},
    };
    // The checks in the loop are EXPECTs, so one wrong case does not hide the ones after it; the
    // text streamed into each failure tells which definition it was.
    for (const Case& c : cases) {
        DialogDefTe* def = Read(c.text);
        EXPECT_EQ(def, nullptr) << c.text;
        // Reached only when a text that should be refused was accepted; freeing it lets the loop
        // go on without leaking the definition.
        if (def) DialogDefFreeTe(s, def);
        const std::vector<std::string>& shown = Ui().messages;
        // std::find looks for an element equal to the whole message, so a message that merely
        // contains the expected words does not count.
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.message), shown.end()) << c.text << "\n" << UiMessagesJoined();
    }
}

// All failures of the first failing object are shown; the objects after it are not checked.
TEST_F(DialogDefs, EndChecksShowEveryFaultOfTheFirstFailingObject) {
    // The button lacks row, column, width, text and command, which gives the five messages below.
    // The second object has no TYPE and would add a message for OBJECT 2 if the checks went on.
    // Comparing the full vector therefore proves the order of the checks as well as the stop after
    // object 1.
    DialogDefTe* def = Read(std::string(kHead) + "OBJ { TYPE=BUTTON }\nOBJ { ROW=1 }");
    EXPECT_EQ(def, nullptr);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"Dialog T: OBJECT 1 row invalid, 0",
                                                        "Dialog T: OBJECT 1 column invalid, 0",
                                                        "Dialog T: OBJECT 1 width invalid, 0",
                                                        "Dialog T: OBJECT 1 must have TEXT or ZVAR",
                                                        "Dialog T: OBJECT 1 must have COMMAND"}));
}

// The one walk of a definition's lines, read in both dialects: each refuses a line in its own
// words, by its own keywords.
TEST_F(DialogDefs, LineFaultsAreToldInEachDialectsWords) {
    // The two columns differ mostly in how much of the line is quoted. For "  WINDOW x" the shared
    // reader drops the leading blanks, while the Tobel reader gives the line as it stands; for "{
    // junk" the shared one also drops the brace. Keywords differ too: COMMIT_MACRO is unknown to
    // the shared reader, CANCEL to the Tobel one.
    struct Case {
        std::string text;
        std::string shared, tobel;  // the one message of each reader
    } cases[] = {
        {"  WINDOW x", "Dialog BOTH: expected DIALOG, got WINDOW x", "Dialog BOTH: expected DIALOG, got   WINDOW x"},
        {"{ junk", "Dialog BOTH: expected DIALOG, got junk", "Dialog BOTH: expected DIALOG, got { junk"},
        {std::string(kHead) + " BUTTON x", "Dialog BOTH: expected OBJECT, got BUTTON x",
         "Dialog BOTH: expected OBJECT, got:\n\n BUTTON x"},
        {std::string(kHead) + "OBJ { TYPE=BUTTON } }", "Dialog BOTH: expected OBJECT, got OBJ { TYPE=BUTTON } }",
         "Dialog BOTH: expected OBJECT, got:\n\nOBJ { TYPE=BUTTON } }"},
        {"DIALOG { CAPTION=x }", "Dialog BOTH: unknown property CAPTION", "Dialog BOTH: unknown property CAPTION"},
        {"DIALOG { COMMIT_MACRO=M } }", "Dialog BOTH: unknown property COMMIT_MACRO",
         "Dialog BOTH: expected OBJECT, got:\n\nDIALOG { COMMIT_MACRO=M } }"},
        {std::string(kHead) + "OBJ { TYPE }", "Dialog BOTH: expected equal sign after TYPE, got  }",
         "Dialog BOTH: expected equal sign after TYPE, got  }"},
        {std::string(kHead) + "OBJ { TYPE=BUTTON CANCEL=YES COMMAND=END }", "Dialog BOTH: unknown property COMMAND",
         "Dialog BOTH: unknown property CANCEL"},
    };
    VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
    for (const Case& c : cases) {
        // Each case overwrites the same file, and both readers then get exactly the same text.
        FileWrite(t.dir + "\\vyndialog.both.txt", c.text + "\n");
        Ui().messages.clear();
        EXPECT_EQ(DialogDefRead(s, "BOTH"), nullptr) << c.text;
        // The list is compared with a vector of one element, so a second message from the same
        // fault would fail the case.
        EXPECT_EQ(Ui().messages, std::vector<std::string>{c.shared}) << c.text;
        Ui().messages.clear();
        EXPECT_EQ(DialogDefReadTe(s, "BOTH"), nullptr) << c.text;
        EXPECT_EQ(Ui().messages, std::vector<std::string>{c.tobel}) << c.text;
    }
    // On Windows a file that is still open without delete sharing can not be deleted, so this does
    // more than tidy up: it fails if a reader kept such a handle after one of the faults.
    EXPECT_TRUE(DeleteFileA((t.dir + "\\vyndialog.both.txt").c_str()));
}

// The one walk of the checks at the end, in each dialect's order and words: a dialect passes what
// the other refuses.
TEST_F(DialogDefs, EndChecksAreToldInEachDialectsOrderAndWords) {
    // Holds only the object lines; the loop puts kHead before them. With ROW=2000 the shared
    // reader refuses the row and the Tobel reader accepts it. With a LIST before a STATIC it is
    // the other way round.
    struct Case {
        std::string objects;
        std::vector<std::string> shared, tobel;  // the messages of each reader; none: the definition stands
    } cases[] = {
        {"", {"Dialog BOTH: has no OBJECTS"}, {"Dialog BOTH: has no OBJECTS"}},
        {"OBJ { ROW=1 }",
         {"Dialog BOTH: OBJECT 1 has no TYPE", "Dialog BOTH: OBJECT 1 must have VAR", "Dialog BOTH: OBJECT 1 column invalid, 0",
          "Dialog BOTH: OBJECT 1 width invalid, 0"},
         {"Dialog BOTH: OBJECT 1 has no TYPE", "Dialog BOTH: OBJECT 1 column invalid, 0", "Dialog BOTH: OBJECT 1 width invalid, 0"}},
        {"OBJ { TYPE=STATIC ROW=1 COL=1 }", {"Dialog BOTH: OBJECT 1 width invalid, 0", "Dialog BOTH: OBJECT 1 must have TEXT"},
         {"Dialog BOTH: OBJECT 1 width invalid, 0", "Dialog BOTH: OBJECT 1 must have TEXT"}},
        {"OBJ { TYPE=STATIC ROW=2000 COL=1 TEXT=a }", {"Dialog BOTH: OBJECT 1 row invalid, 2000"}, {}},
        {"OBJ { TYPE=STATIC ROW=1 COL=1 TEXT=a }\nOBJ { TYPE=OUTPUT ROW=2 COL=1 WIDTH=3 SORT=YES }",
         {"Dialog BOTH: OBJECT 2 must have VAR", "Dialog BOTH: OBJECT 2 can not have SORT"},
         {"Dialog BOTH: OBJECT 2 must have VAR", "Dialog BOTH: OBJECT 2 can not have SORT"}},
        {"OBJ { TYPE=LIST ROW=3 VAR=&L }\nOBJ { TYPE=STATIC ROW=1 COL=1 TEXT=a }", {},
         {"Dialog BOTH: LIST must be last object in dialog definition."}},
    };
    VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
    for (const Case& c : cases) {
        FileWrite(t.dir + "\\vyndialog.both.txt", std::string(kHead) + c.objects + "\n");
        Ui().messages.clear();
        DialogDef* shared = DialogDefRead(s, "BOTH");
        // An empty message list in the table stands for an accepted definition, so one field gives
        // both expectations: a result that is not null, and no messages.
        EXPECT_EQ(shared != nullptr, c.shared.empty()) << c.objects;
        EXPECT_EQ(Ui().messages, c.shared) << c.objects;
        // The next round writes another text under the same name BOTH, so the shared definition is
        // given up here before the file changes. The call is made whether or not the read
        // succeeded.
        DialogDefUncache(s, "BOTH");
        Ui().messages.clear();
        DialogDefTe* tobel = DialogDefReadTe(s, "BOTH");
        EXPECT_EQ(tobel != nullptr, c.tobel.empty()) << c.objects;
        EXPECT_EQ(Ui().messages, c.tobel) << c.objects;
        // There is no null check here, so for the cases the Tobel reader refuses this call gets a
        // null pointer.
        DialogDefFreeTe(s, tobel);
    }
    EXPECT_TRUE(DeleteFileA((t.dir + "\\vyndialog.both.txt").c_str()));
}

// The one property step in each dialect's ways: every fault of a range or a colour, or the first;
// a check box's label its own text, or an object of its own.
TEST_F(DialogDefs, PropertiesAreSetInEachDialectsWays) {
    // RANGE=-1,-5 breaks two rules, since -1 is below 0 and also above -5: the shared reader tells
    // both, the Tobel reader stops at the first. COLOR=16,16 breaks three, as both numbers are
    // above 15 and they are equal, which gives three messages against one.
    struct Case {
        std::string object;
        std::vector<std::string> shared, tobel;
    } cases[] = {
        {"OBJ { TYPE=INPUT_NUMBER RANGE=-1,-5 }",
         {"Dialog BOTH: RANGE, MIN value must be equal or greater than 0 (no negative numbers)",
          "Dialog BOTH: RANGE, MIN value must be less or equal to MAX value"},
         {"Dialog BOTH: RANGE, MIN value must be equal or greater than 0 (no negative numbers)"}},
        {"OBJ { TYPE=STATIC COLOR=16,16 }",
         {"Dialog BOTH: COLOR, foreground must be in range 0..15", "Dialog BOTH: COLOR, background must be in range 0..15",
          "Dialog BOTH: COLOR, FG must be different than BG"},
         {"Dialog BOTH: COLOR, foreground must be in range 0..15"}},
        // A word of no type: refused as written, or upper-cased; after a type, this dialect keeps
        // that type (the end checks of a STATIC follow).
        {"OBJ { TYPE=slider }", {"Dialog BOTH: invalid value, TYPE=slider"}, {"Dialog BOTH: invalid value, TYPE=SLIDER"}},
        {"OBJ { TYPE=STATIC TYPE=slider }", {"Dialog BOTH: invalid value, TYPE=slider"},
         {"Dialog BOTH: OBJECT 1 row invalid, 0", "Dialog BOTH: OBJECT 1 column invalid, 0",
          "Dialog BOTH: OBJECT 1 width invalid, 0", "Dialog BOTH: OBJECT 1 must have TEXT"}},
    };
    VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
    for (const Case& c : cases) {
        FileWrite(t.dir + "\\vyndialog.both.txt", std::string(kHead) + c.object + "\n");
        Ui().messages.clear();
        // Every object in this table is refused by both readers, if for different reasons, so
        // there is no definition to free or uncache in the loop.
        EXPECT_EQ(DialogDefRead(s, "BOTH"), nullptr) << c.object;
        EXPECT_EQ(Ui().messages, c.shared) << c.object;
        Ui().messages.clear();
        EXPECT_EQ(DialogDefReadTe(s, "BOTH"), nullptr) << c.object;
        EXPECT_EQ(Ui().messages, c.tobel) << c.object;
    }
    // The one accepted object of this test. It has no WIDTH, which a check box does not need, and
    // its label is what the two dialects store differently.
    FileWrite(t.dir + "\\vyndialog.both.txt", std::string(kHead) + "OBJ { TYPE=INPUT_BOOL ROW=1 COL=2 LABEL=Keep VAR=&K }\n");
    DialogDef* shared = DialogDefRead(s, "BOTH");
    ASSERT_NE(shared, nullptr) << UiMessagesJoined();
    ASSERT_EQ(Objects(shared).size(), 1u);
    EXPECT_STREQ(Objects(shared)[0]->text, "Keep");
    // The shared objects are looked at before this call, because the pointers from Objects lead
    // into the definition given up here.
    DialogDefUncache(s, "BOTH");
    DialogDefTe* tobel = DialogDefReadTe(s, "BOTH");
    ASSERT_NE(tobel, nullptr) << UiMessagesJoined();
    // The label comes first as a STATIC object and the check box follows it, so here the box is at
    // index 1, while the shared reader has it at index 0 with the label as its text.
    ASSERT_EQ(Objects(tobel).size(), 2u);
    EXPECT_STREQ(Objects(tobel)[0]->text, "Keep");
    EXPECT_EQ(Objects(tobel)[1]->type, DLGOBJ_BOOL);
    DialogDefFreeTe(s, tobel);
    EXPECT_TRUE(DeleteFileA((t.dir + "\\vyndialog.both.txt").c_str()));
}

// A title keeps its first 95 characters, a commit macro its first 31.
TEST_F(DialogDefs, ALongTitleAndCommitMacroAreCut) {
    // Both values are longer than what is kept: 120 characters against 95, and 40 against 31. They
    // are cut and the definition stands, unlike a variable name that is too long, which refuses
    // it.
    DialogDefTe* def = Read("DIALOG { TITLE=" + std::string(120, 't') + " COMMIT_MACRO=" + std::string(40, 'm') +
                            " }\nOBJ { TYPE=STATIC ROW=1 COL=2 TEXT=x }\n");
    ASSERT_NE(def, nullptr) << UiMessagesJoined();
    // Comparing whole strings fails for a cut that is too short as well as for one that is too
    // long or not terminated in the right place.
    EXPECT_EQ(std::string(def->title), std::string(95, 't'));
    EXPECT_EQ(std::string(def->commitMacro), std::string(31, 'm'));
    DialogDefFreeTe(s, def);
}

// Labels, list headings and the effects of TYPE as the objects come out.
TEST_F(DialogDefs, LabelsHeadingsAndTypeEffectsBecomeObjects) {
    // Both variables must be set before the read. The label &Lbl is looked up as T.Lbl while the
    // definition is being read, and ZLISTLCMDSHOW is set for the LineCommands legend expected
    // above the list.
    VarPut(s, "ZLISTLCMDSHOW", "TRUE");
    VarPut(s, "T.Lbl", "Path:");
    // The text also mixes in forms the reader has to accept: keywords in lower case, a comment
    // line, a comment after an object, and a brace before the first OBJ.
    DialogDefTe* def = Read(
        "dialog { TITLE=&Title COMMIT_MACRO=MYMAC }\n"
        "// a comment line\n"
        "{ OBJ { TYPE=INPUT_BOOL ROW=1 COL=10 LABEL='Keep it' VAR=&Keep }\n"
        "obj { TYPE=INPUT_TEXT ROW=2 COL=2 WIDTH=8 LABEL=Name: VAR=&Name NAME=" + std::string(40, 'n') + " }  // tail\n"
        "OBJ { WIDTH=20 TYPE=INPUT_CHOICE ROW=3 COL=2 VAR=&ZCOPY.TO CHOICES='a,b' }\n"
        "OBJ { TYPE=INPUT_NUMBER ROW=4 COL=2 WIDTH=3 VAR=&N RANGE=1,99 LABEL=&Lbl }\n"
        "OBJ { COL=5 TYPE=LIST ROW=5 VAR=&L POPUP=' Edit,Delete' TEXT='Files' SORT=YES }\n");
    ASSERT_NE(def, nullptr) << UiMessagesJoined();
    // The NAME of 40 characters is reported but does not refuse the definition; the field keeps
    // the first 31, as checked further down.
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"Dialog T: diagnostic name too long:\n\n" + std::string(40, 'n')}));
    EXPECT_STREQ(def->name, "T");
    EXPECT_STREQ(def->title, "&Title");
    EXPECT_STREQ(def->commitMacro, "MYMAC");
    std::vector<DialogObjTe*> o = Objects(def);
    // Five OBJ lines become eleven objects: two each for the check box, the text field and the
    // number field with their labels, one for the choice without a label, and four for the list
    // with its legend, heading and separator.
    ASSERT_EQ(o.size(), 11u);
    // The check box keeps its column, width 3; its label to the right.
    EXPECT_EQ(o[0]->type, DLGOBJ_STATIC);
    EXPECT_STREQ(o[0]->text, "Keep it");
    // Column 10 plus the box's width of 3 plus one blank gives 14.
    EXPECT_EQ(o[0]->col, 14);
    EXPECT_EQ(o[1]->type, DLGOBJ_BOOL);
    EXPECT_EQ(o[1]->col, 10);
    EXPECT_EQ(o[1]->width, 3);
    // Label objects take no field number: the check box is the second object but field 1, and the
    // text field is the fourth object but field 2.
    EXPECT_EQ(o[1]->fieldNumber, 1);
    // A variable whose name does not begin with Z gets the dialog's name in front, so &Keep of
    // dialog T becomes T.Keep.
    EXPECT_STREQ(o[1]->var, "T.Keep");
    // A text field moves right of its label.
    EXPECT_EQ(o[2]->col, 2);
    EXPECT_EQ(o[2]->width, 5);
    // The label "Name:" takes column 2 and is 5 wide; with one blank after it the field starts at
    // 2 + 5 + 1 = 8. The sum needs a column known at read time, which fits the refusal of a label
    // when COL is a runtime variable.
    EXPECT_EQ(o[3]->col, 8);
    EXPECT_EQ(o[3]->fieldNumber, 2);
    EXPECT_EQ(strlen(o[3]->name), 31u);
    // WIDTH before TYPE=INPUT_CHOICE is reset to 1; &Z names the global variable.
    EXPECT_EQ(o[4]->width, 1);
    EXPECT_STREQ(o[4]->var, "ZCOPY.TO");
    // A variable label is read at once; a number field is annotated unless told not to.
    EXPECT_STREQ(o[5]->text, "Path:");
    EXPECT_EQ(o[6]->annotate, 1u);
    EXPECT_EQ(o[6]->rangeMin, 1);
    EXPECT_EQ(o[6]->rangeMax, 99);
    // Legend, heading and separator on rows 5, 6, 7; the list from row 8, COL reset to 2.
    EXPECT_STREQ(o[7]->text, "LineCommands:  E-edit, D-delete");
    EXPECT_EQ(o[7]->row, 5);
    // The legend is made from POPUP=' Edit,Delete', with the leading blank dropped and each
    // command shown behind its first letter. Its text has 31 characters, so its width is 32, one
    // more than the text; the label "Name:" above has no such extra column.
    EXPECT_EQ(o[7]->width, static_cast<int>(strlen(o[7]->text)) + 1);
    EXPECT_STREQ(o[8]->text, "Files");
    EXPECT_EQ(o[8]->row, 6);
    EXPECT_EQ(o[9]->type, DLGOBJ_SEPARATOR);
    EXPECT_EQ(o[9]->row, 7);
    EXPECT_EQ(o[10]->type, DLGOBJ_LIST);
    // The definition asks for row 5, and the three objects put above the list push it down to 8.
    // Another line in the heading would move this row too.
    EXPECT_EQ(o[10]->row, 8);
    // COL=5 was accepted because it stood before TYPE=LIST, which then set the column itself; a
    // COL after TYPE=LIST is refused, as the table of faults shows.
    EXPECT_EQ(o[10]->col, 2);
    EXPECT_EQ(o[10]->sort, 1u);
    DialogDefFreeTe(s, def);
}

// In this dialect a reference stays after a number given later: the variable is read when shown.
TEST_F(DialogDefs, AReferenceStaysAfterALiteralCell) {
    // ROW is given twice, first as a reference and then as a number. The two are stored in
    // separate fields, so the later 4 does not clear the reference.
    DialogDefTe* def = Read(std::string(kHead) + "OBJ { TYPE=STATIC ROW=&R ROW=4 COL=2 TEXT=a }");
    ASSERT_NE(def, nullptr) << UiMessagesJoined();
    std::vector<DialogObjTe*> o = Objects(def);
    EXPECT_EQ(o[0]->row, 4);
    EXPECT_STREQ(o[0]->rowVar, "T.R");
    DialogDefFreeTe(s, def);
}

// Definitions come from VynDialog.<name>.txt along ZPATH.DIALOGS, lower-cased; the file is closed
// after a fault too; a missing one is named.
TEST_F(DialogDefs, FilesAreFoundAlongTheDialogPathAndClosed) {
    std::string dir = t.dir + "\\dlgs";
    CreateDirectoryA(dir.c_str(), nullptr);
    // The first folder on the path does not exist, so the search has to go on past it to reach the
    // one that holds the files.
    VarPut(s, "ZPATH.DIALOGS", (t.dir + "\\none;" + dir).c_str());
    FileWrite(dir + "\\vyndialog.good.txt", std::string(kHead) + "OBJ { TYPE=STATIC ROW=1 COL=2 TEXT=Hi }\n");
    FileWrite(dir + "\\vyndialog.bad.txt", std::string(kHead) + "OBJ { TYPE=WRONG }\n");
    Ui().messages.clear();
    DialogDefTe* def = DialogDefReadTe(s, "Good");
    ASSERT_NE(def, nullptr) << UiMessagesJoined();
    // Asked for as "Good", the definition is found in a lower-case file and carries its name in
    // upper case, the form used in messages.
    EXPECT_STREQ(def->name, "GOOD");
    DialogDefFreeTe(s, def);
    EXPECT_EQ(DialogDefReadTe(s, "BAD"), nullptr);
    EXPECT_EQ(Ui().messages.back(), "Dialog BAD: invalid value, TYPE=WRONG");
    // Deleting works only once the reader has let go of the file. This one was refused halfway,
    // the next one was read to its end, so both ways out are covered.
    EXPECT_TRUE(DeleteFileA((dir + "\\vyndialog.bad.txt").c_str()));
    EXPECT_TRUE(DeleteFileA((dir + "\\vyndialog.good.txt").c_str()));
    EXPECT_EQ(DialogDefReadTe(s, "Gone"), nullptr);
    // The message names the file looked for, in lower case, and not the name as passed in.
    EXPECT_EQ(Ui().messages.back(), "Dialog definition 'vyndialog.gone.txt' not found.");
}

// Every definition shipped for TobelEdition reads without a message.
TEST_F(DialogDefs, ShippedDefinitionsRead) {
    const std::string dialogs = ShippedDialogsDir();
    ASSERT_FALSE(dialogs.empty()) << "TobelEdition's Dialogs folder is not in the build's install tree";
    VarPut(s, "ZPATH.DIALOGS", dialogs.c_str());
    // What definitions read at once, as their openers set it.
    VarPut(s, "XlateCode.CodeRange", "64,255");
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dialogs + "\\vyndialog.*.txt").c_str(), &fd);
    // This has to stop the test, since the loop reads fd before anything else and FindClose needs
    // a valid handle.
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    int read = 0;
    do {
        std::string name = fd.cFileName;
        // "vyndialog." has 10 characters and ".txt" has 4, hence 14 in all. For
        // vyndialog.copyl.txt, 19 characters long, this takes 19 - 14 = 5 from position 10, which
        // is "copyl".
        name = name.substr(10, name.size() - 14);
        Ui().messages.clear();
        DialogDefTe* def = DialogDefReadTe(s, name.c_str());
        EXPECT_NE(def, nullptr) << name << ": " << UiMessagesJoined();
        // Checked apart from the result, because a definition can be accepted and still give a
        // message, as one with a NAME that is too long does.
        EXPECT_TRUE(Ui().messages.empty()) << name << ": " << UiMessagesJoined();
        if (def) DialogDefFreeTe(s, def);
        read++;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    // A lower bound, so that a folder with too few definitions can not pass unnoticed while added
    // ones need no change here. Files that failed to read are counted as well.
    EXPECT_GE(read, 28);
}

}  // namespace
