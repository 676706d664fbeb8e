// TobelEdition's key-assignment dialogs on the panel, laid out from the shipped definitions: the
// key variables in the fields, the option files their ENTER writes, byte for byte, and those files
// read back as the next start reads them (a cleared key takes its default again).
#include <string>
#include <vector>

#include "core/optgroups.h"
#include "dialogs/keymapdlg.h"
#include "shipped_dialogs_fixture.h"
#include "tobel/dialogs/dialogdef_te.h"
#include "tobel/core/optgroups_te.h"

namespace {

class KeyDialogs : public ShippedDialogs {
protected:
    // The field of a variable: the panel object DLG_INFIELD_<n> of the dialog's field holding it.
    int FieldOf(const char* var) {
        DialogDefTe* def = Te()->dialog;
        for (DListNode* n = def ? def->objects.head : nullptr; n; n = n->next) {
            DialogObjTe* o = reinterpret_cast<DialogObjTe*>(n);
            if (o->fieldNumber && !_stricmp(o->var, var)) return o->fieldNumber;
        }
        return 0;
    }
    void TypeVar(const char* var, const std::string& text) {
        const int n = FieldOf(var);
        ASSERT_NE(n, 0) << "no field for " << var;
        Type(n, text);
    }
    std::string FieldVar(const char* var) {
        const int n = FieldOf(var);
        return n ? Field(n) : "<no field>";
    }
    // The next start: the key variables forgotten, the groups read again.
    void Restart() {
        std::vector<std::string> names;
        KeyMapNamesPf(&names);
        KeyMapNamesAlt("ZALT.", &names);
        KeyMapNamesAlt("ZALTSHIFT.", &names);
        KeyMapNamesCtrl(&names);
        KeyMapNamesLetters("ZCTRLSHIFT.", &names);
        for (const std::string& n : names) VarPut(s, n.c_str(), "");
        KeyMapGroupsReadTe(s);
    }
    std::string Options(const char* group) { return FileRead(Path(std::string("vynoptions.") + group + ".txt")); }
    int Count(const std::string& line) {
        int n = 0;
        for (const std::string& l : HandlerLines()) n += l == line;
        return n;
    }
};

// The one step that keeps a key map's answer, with either edition's group: the values given are in
// the group's file, a value emptied is gone from it, and the keys not given stay as they were.
TEST_F(KeyDialogs, KeyMapAnswerKeptInEitherEditionsGroup) {
    struct Case {
        const char* what;
        const char* map;
        const OptKeyMapGroup& keys;
        const char* group;
    } cases[] = {
        {"kalver, Keys", "CTRL", kKeysGroup, "keys"},
        {"tobel, AltShiftKeys", "ALTSHIFT", kAltShiftKeysTe, "altshiftkeys"},
    };
    for (const Case& c : cases) {
        const std::string z = std::string("Z") + c.map + ".";
        VarPut(s, (z + "B").c_str(), "BOTTOM");
        VarPut(s, (z + "D").c_str(), "DOWN");
        KeyMapStore(s, c.map, {{"Q", "SAVE ; END"}, {"B", ""}}, c.keys);
        const std::string file = Options(c.group);
        EXPECT_NE(file.find(z + "Q SAVE ; END\r\n"), std::string::npos) << c.what << "\n" << file;
        EXPECT_NE(file.find(z + "D DOWN\r\n"), std::string::npos) << c.what << "\n" << file;
        EXPECT_EQ(file.find(z + "B "), std::string::npos) << c.what << "\n" << file;
        EXPECT_STREQ(VarGet(s, (z + "B").c_str()), "") << c.what;
    }
}

// F1-F12: the fields show the keys as read at start (F3 its default End); clearing F3 and giving
// F5 a label writes PFKeys without F3, the lines are built twice over with PFSHOW (so that the
// setting stays), and the next start gives F3 its default again while F5 keeps its label.
TEST_F(KeyDialogs, FunctionKeysWrittenAndReadAtTheNextStart) {
    OptKeyMapRead(s, kPfKeysTe);
    VarPut(s, "ZPFSHOW.GLOBAL", "TRUE");
    DialogLaunch(s, "pfkeysbase");
    ASSERT_EQ(Top(), "dialog:PFKEYSBASE") << UiMessagesJoined();
    EXPECT_EQ(FieldVar("PFKEYSBASE.F03"), "End");
    EXPECT_EQ(FieldVar("PFKEYSBASE.F01"), "Help");
    EXPECT_EQ(FieldVar("PFKEYSBASE.F05.LABEL"), "");
    TypeVar("PFKEYSBASE.F03", "");
    TypeVar("PFKEYSBASE.F05.LABEL", "Again");
    TypeVar("PFKEYSBASE.F05", "RFIND ; SAVE");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << UiMessagesJoined();
    EXPECT_EQ(Count("PFSHOW"), 2);
    EXPECT_STREQ(VarGet(s, "ZPFSHOW.GLOBAL"), "TRUE");
    EXPECT_STREQ(VarGet(s, "ZPF03.MAP"), "");
    EXPECT_EQ(Options("pfkeys"),
              "ZPF01.MAP Help\r\nZPF02.MAP Split V\r\nZPF04.MAP Return\r\nZPF05.MAP RFIND ; SAVE\r\nZPF05.LABEL Again\r\n"
              "ZPF06.MAP Rchange\r\nZPF07.MAP Up\r\nZPF08.MAP Down\r\nZPF09.MAP Swap\r\nZPF10.MAP Left\r\nZPF11.MAP Right\r\n"
              "ZPF12.MAP Retrieve\r\nZPF13.MAP Cut\r\nZPF14.MAP Copy\r\nZPF15.MAP Paste\r\nZPF16.MAP Import\r\n"
              "ZPF17.MAP Export\r\nZPF18.MAP Stoupper\r\nZPF19.MAP Stolower\r\nZPF20.MAP Sxclude\r\nZPF21.MAP Delete\r\n"
              "ZPF22.MAP Left\r\nZPF23.MAP Right\r\nZPF24.MAP Retrieve Back\r\nZPF40.MAP Exit\r\n");
    Restart();
    EXPECT_STREQ(VarGet(s, "ZPF03.MAP"), "End");
    EXPECT_STREQ(VarGet(s, "ZPF05.MAP"), "RFIND ; SAVE");
    EXPECT_STREQ(VarGet(s, "ZPF05.LABEL"), "Again");
}

// Each shift state's dialog edits its own twelve keys; the Alt dialog has no field for Alt+F6,
// whose mapping stays as it was.
TEST_F(KeyDialogs, EachStateItsKeysAndNoAltF6) {
    struct Case {
        const char* dialog;
        int firstKey;
    };
    for (const Case& c : {Case{"PFKEYSSHIFT", 13}, Case{"PFKEYSCTRL", 25}, Case{"PFKEYSALT", 37}}) {
        for (int key = 1; key <= 12; key++) {
            VarPut(s, ("ZPF" + std::to_string(c.firstKey + key - 1) + ".MAP").c_str(), ("M" + std::to_string(key)).c_str());
        }
        DialogLaunch(s, c.dialog);
        ASSERT_EQ(Top(), std::string("dialog:") + c.dialog) << UiMessagesJoined();
        const std::string stem = c.dialog;
        for (int key = 1; key <= 12; key++) {
            char var[48];
            snprintf(var, sizeof var, "%s.F%02d", stem.c_str(), key);
            if (c.firstKey == 37 && key == 6) {
                EXPECT_EQ(FieldOf(var), 0) << "Alt+F6 has no field";
                continue;
            }
            EXPECT_EQ(FieldVar(var), "M" + std::to_string(key)) << var;
            TypeVar(var, "N" + std::to_string(key));
        }
        Enter();
        EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << c.dialog << ": " << UiMessagesJoined();
        EXPECT_STREQ(VarGet(s, ("ZPF" + std::to_string(c.firstKey) + ".MAP").c_str()), "N1");
        EXPECT_STREQ(VarGet(s, ("ZPF" + std::to_string(c.firstKey + 11) + ".MAP").c_str()), "N12");
    }
    EXPECT_STREQ(VarGet(s, "ZPF42.MAP"), "M6");
    EXPECT_NE(Options("pfkeys").find("ZPF42.MAP M6\r\n"), std::string::npos);
}

// The key maps: each dialog's fields, the group it writes (only keys with a value, in the group's
// order) and the next start reading it; a cleared Alt menu letter is RESERVED* again, the Ctrl
// dialog leaves Ctrl+H, I, J and M to the file.
TEST_F(KeyDialogs, KeyMapsWrittenAndReadAtTheNextStart) {
    OptKeyMapRead(s, kAltKeysTe);
    OptKeyMapRead(s, kCtrlKeysTe);
    DialogLaunch(s, "KEYSALT");
    ASSERT_EQ(Top(), "dialog:KEYSALT") << UiMessagesJoined();
    EXPECT_EQ(FieldVar("KEYSALT.KEYF"), "RESERVED*");
    TypeVar("KEYSALT.KEYF", "");
    TypeVar("KEYSALT.KEYA", "FILELIST C:\\");
    TypeVar("KEYSALT.KEY9", "TOP");
    TypeVar("KEYSALT.KEYSLASHBACK", "BOTTOM");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << UiMessagesJoined();
    EXPECT_EQ(Options("altkeys"),
              "ZALT.A FILELIST C:\\\r\nZALT.E RESERVED*\r\nZALT.H RESERVED*\r\nZALT.O RESERVED*\r\nZALT.S RESERVED*\r\n"
              "ZALT.U RESERVED*\r\nZALT.W RESERVED*\r\nZALT.9 TOP\r\nZALT.SLASHBACK BOTTOM\r\n");

    VarPut(s, "ZCTRL.H", "KEEPME");
    DialogLaunch(s, "keysctrl");
    ASSERT_EQ(Top(), "dialog:KEYSCTRL");
    for (const char* none : {"KEYSCTRL.KEYH", "KEYSCTRL.KEYI", "KEYSCTRL.KEYJ", "KEYSCTRL.KEYM"})
        EXPECT_EQ(FieldOf(none), 0) << none;
    EXPECT_EQ(FieldVar("KEYSCTRL.KEYDEL"), "DELEOL");
    TypeVar("KEYSCTRL.KEYZ", "");
    TypeVar("KEYSCTRL.KEYEND", "BOTTOM");
    Enter();
    EXPECT_EQ(Options("ctrlkeys"), "ZCTRL.C COPY\r\nZCTRL.H KEEPME\r\nZCTRL.P PRINT\r\nZCTRL.S SAVE\r\nZCTRL.V PASTE\r\n"
                                   "ZCTRL.X CUT\r\nZCTRL.DEL DELEOL\r\nZCTRL.END BOTTOM\r\n");

    DialogLaunch(s, "KEYSALTSHIFT");
    TypeVar("KEYSALTSHIFT.KEYQUOTESINGLE", "SPLIT V");
    Enter();
    EXPECT_EQ(Options("altshiftkeys"), "ZALTSHIFT.QUOTESINGLE SPLIT V\r\n");
    DialogLaunch(s, "KEYSCTRLSHIFT");
    EXPECT_EQ(FieldOf("KEYSCTRLSHIFT.KEYM"), 0);
    TypeVar("KEYSCTRLSHIFT.KEYB", "BOUNDS");
    Enter();
    EXPECT_EQ(Options("ctrlshiftkeys"), "ZCTRLSHIFT.B BOUNDS\r\n");

    Restart();
    EXPECT_STREQ(VarGet(s, "ZALT.F"), "RESERVED*");
    EXPECT_STREQ(VarGet(s, "ZALT.A"), "FILELIST C:\\");
    EXPECT_STREQ(VarGet(s, "ZALT.SLASHBACK"), "BOTTOM");
    EXPECT_STREQ(VarGet(s, "ZCTRL.Z"), "UNDO") << "a cleared Ctrl key takes its default";
    EXPECT_STREQ(VarGet(s, "ZCTRL.H"), "KEEPME");
    EXPECT_STREQ(VarGet(s, "ZALTSHIFT.QUOTESINGLE"), "SPLIT V");
    EXPECT_STREQ(VarGet(s, "ZCTRLSHIFT.B"), "BOUNDS");
}

// PFKeysShow: the settings in its fields; ENTER writes them into Misc, and the function-key lines
// are drawn anew with them (one line more for Shift).
TEST_F(KeyDialogs, FunctionKeyLinesShownAsChosen) {
    VarPut(s, "ZPFSHOW.GLOBAL", "TRUE");
    VarPut(s, "ZPFSHOW.BASE", "TRUE");
    VarPut(s, "ZPFSHOW.SHIFT", "FALSE");
    VarPut(s, "ZPFSHOW.STYLE", "Numbers");
    DLMChromeRedraw(p);
    const int before = p->pfLineCount;
    DialogLaunch(s, "PFKEYSSHOW");
    ASSERT_EQ(Top(), "dialog:PFKEYSSHOW") << UiMessagesJoined();
    EXPECT_EQ(FieldVar("PFKEYSSHOW.STYLE"), "Numbers");
    PanelObj* shift = DLMObjFind(p, ("DLG_INFIELD_" + std::to_string(FieldOf("PFKEYSSHOW.INCLUDESHIFT"))).c_str());
    ASSERT_NE(shift, nullptr);
    EXPECT_STREQ(shift->text, "OFF");
    CheckboxToggle(p, shift);
    TypeVar("PFKEYSSHOW.STYLE", "mapvalues");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZPFSHOW.SHIFT"), "TRUE");
    EXPECT_EQ(p->pfLineCount, before + 1);
    const std::string misc = Options("misc");
    EXPECT_NE(misc.find("PFSHOWSHIFT TRUE\r\n"), std::string::npos) << misc;
    EXPECT_NE(misc.find("PFSHOWSTYLE mapvalues\r\n"), std::string::npos) << misc;
    // The next start takes the style the lines know.
    VarPut(s, "ZPFSHOW.STYLE", "");
    Ui().messages.clear();
    OptMiscRead(s);
    EXPECT_STREQ(VarGet(s, "ZPFSHOW.STYLE"), "mapvalues") << UiMessagesJoined();
}

}  // namespace
