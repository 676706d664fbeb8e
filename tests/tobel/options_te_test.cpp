// TobelEdition's option groups and its options at start-up: each group read and written back byte
// for byte, bad lines reported by file, the defaults of missing files, the groups' fixed order,
// the key maps reaching the keys, and an options directory named by VYNTEZELLRW.
#include <windows.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/startup.h"
#include "dialogs/propsheet.h"
#include "support/env_scope.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/colours_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/core/options_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

namespace {

// A fresh session with its user, all-users and install directories apart, TobelEdition's record in
// force and a fresh edition part, every message recorded as a box ("<id>: <text>" in Messages).
struct TeOpt {
    // The session's owner comes first and s is taken from it. Members are built in this order and
    // destroyed in reverse, so t outlives the strings and the destructor's body.
    TestSession t;
    SessionContext* s = t.s;
    // Empty until the constructor passes them to OptionDirsSplit. Put and Written work in user,
    // and the start-up tests build their expected path lists from all three.
    std::string user, all, inst;
    TeOpt() {
        TeReset(s);
        EditionInstall(TobelEditionRecord());
        t.OptionDirsSplit(&user, &all, &inst);
        StrCopyField(s->installRoot, "C:\\");
        // Pop-ups as boxes, each answered Yes (so that no id turns to short messages).
        Ui().onDialog = [](SessionContext*, const char* name) { return strcmp(name, "PopupMsg") ? 3 : 4; };
        // One Yes would not do, because a single read can raise many boxes: the reading-order test
        // alone gets 18. Two hundred is far more than the tests here raise.
        Ui().answers.assign(200, UI_ANSWER_YES);
    }
    // The destructor's body runs before t is destroyed, so the edition part is reset while the
    // session still exists.
    ~TeOpt() { TeReset(nullptr); }
    // Files go into the user options directory. A test has to put them there before it calls a
    // reader, since a reader that finds no file gives the defaults instead.
    void Put(const std::string& file, const std::string& text) { FileWrite(user + "\\" + file, text); }
    // Reads the same directory that Put fills. After a reader and its writer have both run, this
    // is the writer's text and no longer the input.
    std::string Written(const std::string& file) { return FileRead(user + "\\" + file); }
    const char* Get(const char* name) { return VarGet(s, name); }
    int Persistent(const char* name) { return static_cast<int>(VarFindOrCreate(s, name)->persistent); }
    std::string Messages() { return UiMessagesJoined(); }
    // A panel with the chrome rows, the session's.
    TextPanel* Panel(int rows, int cols) {
        // The two variables are set before the redraw so that the chrome has a command label and a
        // message row setting to work with. The panel also becomes the edition's current one
        // before DLMChromeRedraw is called.
        VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        TextPanel* p = DLMPanelNew(s, rows, cols);
        Te()->panel = p;
        DLMChromeRedraw(p);
        return p;
    }
    // Row r's characters as composed.
    std::string Row(TextPanel* p, int r) {
        // One buffer for the characters and three for their attributes, each with room for the
        // widest panel and one byte more. The string is built from the count n, so nothing here
        // depends on a terminator, and trailing blanks stay visible to the comparisons.
        char c[PANEL_MAX_COLS + 1];
        uint8_t k[PANEL_MAX_COLS + 1], f[PANEL_MAX_COLS + 1], b[PANEL_MAX_COLS + 1];
        int n = 0;
        DLMRowCompose(p, r, p->cols, c, k, f, b, &n);
        return std::string(c, n);
    }
};

// The PFKeys file the writer makes from the defaults with a few changes: lines in key order, each
// key's mapping before its label.
std::string PfKeysFile(const std::map<std::string, std::string>& changes) {
    // Starts from the built-in defaults and lays the changes over them, so an expected file needs
    // to name just what differs. With {"ZPF13.LABEL", "Cut it"}, the result gains the line
    // "ZPF13.LABEL Cut it" and the default lines stay as they were.
    std::map<std::string, std::string> v;
    for (int i = 0; i < kPfKeyDefaultCount; i++) v[kPfKeyDefaults[i].var] = kPfKeyDefaults[i].value;
    for (const auto& c : changes) v[c.first] = c.second;
    std::string out;
    char name[32];
    // The keys are walked by number because the map's own order would not fit: there "ZPF01.LABEL"
    // sorts before "ZPF01.MAP", while the file has the mapping first.
    for (int n = 1; n <= 48; n++)
        for (const char* part : {"MAP", "LABEL"}) {
            snprintf(name, sizeof name, "ZPF%02d.%s", n, part);
            // A variable that is absent or empty gives no line, so a change to "" takes a
            // default's line out. count is asked first because v[name] on its own would insert an
            // empty entry.
            if (v.count(name) && !v[name].empty()) out += std::string(name) + " " + v[name] + "\r\n";
        }
    return out;
}

// Ties an option file's name to its reader and writer, so that one loop can run the key maps and
// the filters alike. Both functions take just the session.
struct Group {
    const char* file;
    void (*read)(SessionContext*);
    void (*write)(SessionContext*);
};
// A key-map group's reader and writer.
template <const OptKeyMapGroup& G> void ReadOf(SessionContext* s) { OptKeyMapRead(s, G); }
// The group is a template argument, not a call argument, so each use such as WriteOf<kPfKeysTe> is
// a plain function that fits the pointer in Group. A reference used this way must name an object
// with static storage.
template <const OptKeyMapGroup& G> void WriteOf(SessionContext* s) { OptKeyMapWrite(s, G); }
const Group kPfKeys = {"vynoptions.pfkeys.txt", ReadOf<kPfKeysTe>, WriteOf<kPfKeysTe>};
const Group kAltKeys = {"vynoptions.altkeys.txt", ReadOf<kAltKeysTe>, WriteOf<kAltKeysTe>};
const Group kAltShiftKeys = {"vynoptions.altshiftkeys.txt", ReadOf<kAltShiftKeysTe>, WriteOf<kAltShiftKeysTe>};
const Group kCtrlKeys = {"vynoptions.ctrlkeys.txt", ReadOf<kCtrlKeysTe>, WriteOf<kCtrlKeysTe>};
const Group kCtrlShiftKeys = {"vynoptions.ctrlshiftkeys.txt", ReadOf<kCtrlShiftKeysTe>, WriteOf<kCtrlShiftKeysTe>};
// The filters have a reader and a writer of their own whose signatures already fit, so no wrapper
// is needed.
const Group kFilters = {"vynoptions.filters.txt", FiltersOptRead, FilterPairsWrite};

// ---- Reading and writing back ------------------------------------------------------------

TEST(TeOptions, EachGroupIsWrittenBackByteForByte) {
    // Each file must already stand as its writer would put it: keys in the writer's order, CRLF
    // ends, and a line for each key that has a default, such as ZALT.E RESERVED*, since the reader
    // supplies those left out. Two cases reach the limit exactly: "ZCTRLSHIFT.Q " is 13 characters
    // and 241 more make 254; "*.x " is 4 and 250 more make 254.
    struct Case {
        Group g;
        std::string file;
    } cases[] = {
        {kPfKeys, PfKeysFile({{"ZPF01.MAP", "KEYS"}, {"ZPF01.LABEL", "Keys"}, {"ZPF13.LABEL", "Cut it"},
                              {"ZPF48.MAP", "Back  Home "}})},
        {kAltKeys, "ZALT.A FIND x\r\nZALT.E RESERVED*\r\nZALT.F MENU File\r\nZALT.H RESERVED*\r\nZALT.O RESERVED*\r\n"
                   "ZALT.S RESERVED*\r\nZALT.U RESERVED*\r\nZALT.W RESERVED*\r\nZALT.0 TOP\r\n"
                   "ZALT.APOSTROPHE CHANGE ' \"\r\nZALT.SLASHBACK BOTTOM  2 \r\n"},
        {kAltShiftKeys, "ZALTSHIFT.B BOTTOM\r\nZALTSHIFT.9 DOWN 9\r\nZALTSHIFT.PERIOD RFIND\r\n"},
        {kCtrlKeys, "ZCTRL.A SELECT ALL\r\nZCTRL.C COPY\r\nZCTRL.P PRINT\r\nZCTRL.S SAVE\r\nZCTRL.V PASTE\r\n"
                    "ZCTRL.X CUT\r\nZCTRL.Z REDO\r\nZCTRL.DEL DELEOL\r\nZCTRL.END BOTTOM\r\n"},
        {kCtrlShiftKeys, "ZCTRLSHIFT.A X\r\nZCTRLSHIFT.Z " + std::string(240, 'z') + "\r\n"},
        {kFilters, "*.* All Files\r\n*.cbl;*.cpy COBOL  All  \r\n*.txt Text\r\n"},
        // A line of exactly the longest length read, in every group.
        {kCtrlShiftKeys, "ZCTRLSHIFT.Q " + std::string(254 - 13, 'q') + "\r\n"},
        {kFilters, "*.x " + std::string(250, 'x') + "\r\n"},
    };
    for (const Case& c : cases) {
        // A new session for each case, because several cases use the same group and values left in
        // the variables would otherwise show up in the next file written.
        TeOpt o;
        o.Put(c.g.file, c.file);
        c.g.read(o.s);
        // The writer replaces the very file that was read, so the comparison covers order, line
        // ends and blanks, such as the two inside and the one after "Back  Home ".
        c.g.write(o.s);
        EXPECT_EQ(o.Written(c.g.file), c.file) << c.g.file;
        EXPECT_EQ(o.Messages(), "") << c.g.file;
    }
}

// Nothing is put into the user directory, so each reader meets a missing file. This has to pass
// without a message, as the last check on Messages shows.
TEST(TeOptions, MissingFilesGiveTheDefaults) {
    TeOpt o;
    KeyMapGroupsReadTe(o.s);
    FiltersOptRead(o.s);
    MenuBarOptRead(o.s);
    // An empty value here means that the key has no default or that the filter list has ended:
    // ANNOTATE.11 is still filled and FILETYPE.12 is not.
    const std::pair<const char*, const char*> cases[] = {
        {"ZPF01.MAP", "Help"},       {"ZPF02.MAP", "Split V"},     {"ZPF24.MAP", "Retrieve Back"},
        {"ZPF25.MAP", ""},           {"ZPF40.MAP", "Exit"},        {"ZPF01.LABEL", ""},
        {"ZALT.F", "RESERVED*"},     {"ZALT.H", "RESERVED*"},      {"ZALT.M", ""},
        {"ZALTSHIFT.F", ""},         {"ZCTRL.C", "COPY"},          {"ZCTRL.DEL", "DELEOL"},
        {"ZCTRL.N", ""},             {"ZCTRL.END", ""},            {"ZCTRLSHIFT.C", ""},
        {"ZFILTERS.FILETYPE.1", "*.*"}, {"ZFILTERS.ANNOTATE.1", "All Files"},
        {"ZFILTERS.FILETYPE.4", "*.cpp;*.c"}, {"ZFILTERS.ANNOTATE.11", "COBOL All"},
        {"ZFILTERS.FILETYPE.12", ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(o.Get(c.first), c.second) << c.first;
    EXPECT_EQ(Te()->menuBarSet.menus, nullptr);
    EXPECT_EQ(o.Messages(), "");
    // The built-in filters and the defaults are what the writers write.
    FilterPairsWrite(o.s);
    // The check covers the first three filters, so the written text is cut to the length of this
    // string before it is compared.
    const std::string first = "*.* All Files\r\n*.txt Text Files\r\n*.EXE Executable Files\r\n";
    EXPECT_EQ(o.Written("vynoptions.filters.txt").substr(0, first.size()), first);
    OptKeyMapWrite(o.s, kPfKeysTe);
    // PfKeysFile with no changes is the default table in file order, so this ties the reader's
    // defaults to the writer's output. Keys without a default, such as ZPF25.MAP, give no line.
    EXPECT_EQ(o.Written("vynoptions.pfkeys.txt"), PfKeysFile({}));
}

TEST(TeOptions, KeyMapFilesKeepTheirValuesAndReportWhatTheyCannotHold) {
    struct Case {
        Group g;
        std::string file;
        // Holds keys the file sets as well as keys it leaves out or is refused, so that both the
        // value kept and the default that takes its place are checked.
        std::vector<std::pair<const char*, const char*>> values;
        const char* messages;
    } cases[] = {
        // A file that maps F1 keeps it; one that leaves F2 out gives its default.
        {kPfKeys, "ZPF01.MAP KEYS\n", {{"ZPF01.MAP", "KEYS"}, {"ZPF02.MAP", "Split V"}}, ""},
        {kAltKeys, "ZALT.F FIND x\nzalt.g  TOP\n",
         {{"ZALT.F", "FIND x"}, {"ZALT.G", "TOP"}, {"ZALT.E", "RESERVED*"}}, ""},
        // Another group's key, or any other variable, is no key of this group.
        {kCtrlKeys, "ZCTRL.Q QUIT\nZALT.Q QUIT\nZEDIT.UNDO FALSE\n",
         {{"ZCTRL.Q", "QUIT"}, {"ZALT.Q", ""}, {"ZEDIT.UNDO", ""}},
         "vynoptions.ctrlkeys.txt:\nthe value of ZALT.Q is not allowed:\n'QUIT'\n\nThe line is left out. | "
         "vynoptions.ctrlkeys.txt:\nthe value of ZEDIT.UNDO is not allowed:\n'FALSE'\n\nThe line is left out."},
        // A control character: that line is left out and the default holds.
        {kPfKeys, "ZPF01.MAP KEYS\nZPF03.MAP QUIT\x01\nZPF05.MAP RFIND NOW\n",
         {{"ZPF01.MAP", "KEYS"}, {"ZPF03.MAP", "End"}, {"ZPF05.MAP", "RFIND NOW"}},
         "OPTIONS96: vynoptions.pfkeys.txt, line 2:\nthe line holds a control character (x'01') and is left out."},
        // A line longer than the 254 characters read is left out whole, never read as two keys.
        {kAltShiftKeys, "ZALTSHIFT.A " + std::string(250, 'a') + "ZALTSHIFT.B QUIT\nZALTSHIFT.C TOP\n",
         {{"ZALTSHIFT.A", ""}, {"ZALTSHIFT.B", ""}, {"ZALTSHIFT.C", "TOP"}},
         "OPTIONS96: vynoptions.altshiftkeys.txt, line 1:\nthe line is longer than 254 characters and is left out."},
        {kCtrlShiftKeys, " ZCTRLSHIFT.A X\n\nZCTRLSHIFT.B Y\n", {{"ZCTRLSHIFT.A", ""}, {"ZCTRLSHIFT.B", "Y"}},
         "vynoptions.ctrlshiftkeys.txt:\nthe value of a line without a key name is not allowed:\n'ZCTRLSHIFT.A X'\n\n"
         "The line is left out."},
    };
    // In the last case the leading blank leaves the first line without a key name. The report
    // shows its text without that blank, the empty second line brings no report, and ZCTRLSHIFT.B
    // on the third is still read.
    for (const Case& c : cases) {
        TeOpt o;
        o.Put(c.g.file, c.file);
        c.g.read(o.s);
        for (const auto& v : c.values) EXPECT_STREQ(o.Get(v.first), v.second) << c.g.file << " " << v.first;
        EXPECT_EQ(o.Messages(), c.messages) << c.g.file;
    }
}

TEST(TeOptions, AWriterThatCannotWriteSaysSoByItsId) {
    TeOpt o;
    // The user options directory is a file: nothing can be written into it.
    RemoveDirectoryA(o.user.c_str());
    // A plain file now stands under the directory's own path, so a path below it, such as
    // user\vynoptions.filters.txt, cannot be created.
    FileWrite(o.user, "in the way");
    // Ctrl and CtrlShift share the id OPTIONS50, and Alt and AltShift share OPTIONS55, so the
    // group's name in the text is what tells them apart.
    struct Case {
        void (*write)(SessionContext*);
        const char* message;
    } cases[] = {
        {FilterPairsWrite, "OPTIONS30: Unable to write option file 'Filters'"},
        {WriteOf<kPfKeysTe>, "OPTIONS45: Unable to write option file 'PFKeys'"},
        {WriteOf<kCtrlKeysTe>, "OPTIONS50: Unable to write option file 'CtrlKeys'"},
        {WriteOf<kCtrlShiftKeysTe>, "OPTIONS50: Unable to write option file 'CtrlShiftKeys'"},
        {WriteOf<kAltKeysTe>, "OPTIONS55: Unable to write option file 'AltKeys'"},
        {WriteOf<kAltShiftKeysTe>, "OPTIONS55: Unable to write option file 'AltShiftKeys'"},
    };
    // One whole filter is set because FilterPairsWrite stops at the first one lacking either half.
    // The key-map writers get no values here and must report the failure all the same.
    VarPut(o.s, "ZFILTERS.FILETYPE.1", "*.*");
    VarPut(o.s, "ZFILTERS.ANNOTATE.1", "All");
    for (const Case& c : cases) {
        // Cleared for each writer, so that the comparison sees one report and not those of the
        // writers before it.
        Ui().messages.clear();
        c.write(o.s);
        EXPECT_EQ(o.Messages(), c.message);
    }
    DeleteFileA(o.user.c_str());
}

TEST(TeOptions, FiltersKeepTwelveAndNeverLoseOneUnseen) {
    TeOpt o;
    std::string fourteen;
    // Makes "*.1 Type 1" to "*.14 Type 14". The description holds a blank of its own, so the file
    // type must end at the first blank and the rest be kept whole.
    for (int n = 1; n <= 14; n++) fourteen += "*." + std::to_string(n) + " Type " + std::to_string(n) + "\n";
    o.Put("vynoptions.filters.txt", fourteen);
    FiltersOptRead(o.s);
    EXPECT_STREQ(o.Get("ZFILTERS.FILETYPE.12"), "*.12");
    EXPECT_STREQ(o.Get("ZFILTERS.ANNOTATE.12"), "Type 12");
    EXPECT_STREQ(o.Get("ZFILTERS.FILETYPE.13"), "");
    EXPECT_EQ(o.Messages(), "OPTIONS96: vynoptions.filters.txt, line 13:\nonly 12 filters are kept; this line and the "
                            "ones after it are left out.");
}

TEST(TeOptions, FilterLinesPassedOverAndTheWritersEnd) {
    TeOpt o;
    // Lines the reader passes over: empty ones silently, the rest with a word; a filter without its
    // description takes its file type, so the writer does not end the list there.
    o.Put("vynoptions.filters.txt", "*.a A\n\n   \n*.b\n B only\n*.c C\x7F\n*.d D\n");
    FiltersOptRead(o.s);
    EXPECT_STREQ(o.Get("ZFILTERS.FILETYPE.2"), "*.b");
    EXPECT_STREQ(o.Get("ZFILTERS.ANNOTATE.2"), "*.b");
    EXPECT_STREQ(o.Get("ZFILTERS.FILETYPE.3"), "*.d");
    EXPECT_STREQ(o.Get("ZFILTERS.FILETYPE.4"), "");
    EXPECT_EQ(o.Messages(),
              "vynoptions.filters.txt:\nthe value of *.b is not allowed:\n''\n\nThe default '*.b' is used. | "
              "vynoptions.filters.txt:\nthe value of a filter without a file type is not allowed:\n'B only'\n\nThe "
              "line is left out. | OPTIONS96: vynoptions.filters.txt, line 6:\nthe line holds a control character "
              "(x'7F') and is left out.");

    // The writer stops at the first filter that lacks either half, whatever follows it.
    VarPut(o.s, "ZFILTERS.ANNOTATE.3", "");
    // Filter 5 is complete but stands beyond filter 3, whose description has just been emptied. It
    // must therefore be missing from the file, which ends after *.b.
    VarPut(o.s, "ZFILTERS.FILETYPE.5", "*.e");
    VarPut(o.s, "ZFILTERS.ANNOTATE.5", "E");
    FilterPairsWrite(o.s);
    EXPECT_EQ(o.Written("vynoptions.filters.txt"), "*.a A\r\n*.b *.b\r\n");
}

// ---- The key maps reach the keys ---------------------------------------------------------------

TEST(TeOptions, KeyMapGroupsFeedTheKeyHandlers) {
    // Goes from option file to edit action: the files are read into variables, and PanelKeyMapRun
    // finds the command by group and key name. DELEOL serves as the command because its effect can
    // be read from the command field.
    TeOpt o;
    o.Put("vynoptions.ctrlshiftkeys.txt", "ZCTRLSHIFT.K DELEOL\n");
    o.Put("vynoptions.altkeys.txt", "ZALT.SEMICOLON DELEOL\n");
    OptKeyMapRead(o.s, kCtrlShiftKeysTe);
    OptKeyMapRead(o.s, kAltKeysTe);
    TextPanel* p = o.Panel(20, 80);
    PanelStackPush(o.s, "menu", "PRIMEOPTLEGACY");
    PcmdFieldFocus(p);
    // Fetches the field's text anew at each call, since the checks follow it through several keys.
    auto field = [&] {
        char out[PANEL_MAX_COLS + 1];
        PcmdFieldTextGet(p, out);
        return std::string(out);
    };
    // After "abcd" the cursor stands behind the d. Two steps left put it before the c, so DELEOL
    // leaves "ab"; one more step puts it before the b, and the second DELEOL leaves "a".
    for (const char* c : {"a", "b", "c", "d"}) PanelCharTyped(p, *c);
    PanelKeyLeft(p);
    PanelKeyLeft(p);
    PanelKeyMapRun(p, "CTRLSHIFT", "K");
    EXPECT_EQ(field(), "ab");
    PanelKeyLeft(p);
    PanelKeyMapRun(p, "ALT", "SEMICOLON");
    EXPECT_EQ(field(), "a");
    // A key the files leave unmapped says so by its name.
    PanelKeyMapRun(p, "ALTSHIFT", "K");
    // Searched for inside the messages, not compared whole, so the check does not depend on the
    // text around it.
    EXPECT_NE(o.Messages().find("ALTSHIFT+K  has no mapping value."), std::string::npos) << o.Messages();
}

// ---- MenuBar -----------------------------------------------------------------------------------

// The menus read, one "name:" per menu and "legend|command|submenu|key|id|position" per item.
std::string MenusShown() {
    // Flattens the linked menus into one string, so that a case can state menus, items and order
    // together. An asterisk marks the menu that serves as the bar.
    std::string out;
    for (MenuBarMenu* m = Te()->menuBarSet.menus; m; m = m->next) {
        out += std::string(m == Te()->menuBarSet.bar ? "*" : "") + m->name + ":";
        // A key of zero is written as nothing between its bars. An item on the bar thus reads
        // "File||File||1|1": legend, no command, submenu, no key, id and position.
        for (MenuBarItem* i = m->first; i; i = i->next)
            out += std::string(" ") + i->legend + "|" + i->command + "|" + i->submenu + "|" +
                   (i->key ? std::string(1, i->key) : "") + "|" + std::to_string(i->id) + "|" +
                   std::to_string(i->position);
        out += "\n";
    }
    return out;
}

// The text followed by blanks up to the width.
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

TEST(TeOptions, MenuBarDefinitions) {
    // In the first case the ids run on across menus while positions start again: the bar's items
    // get 1 and 2, and those of menu File get ids 3 and 4 at positions 1 and 2. A report quotes
    // the definition from the word that stopped the reading to the end of its line.
    struct Case {
        std::string file;
        // What must stand after the reading, even after an error. MENU makes its menu at once, so
        // a failure right behind it still leaves "*:", a bar without a name or items. A keyword
        // ahead of any MENU leaves an empty string.
        const char* menus;
        std::string messages;
    } cases[] = {
        {"MENU NAME=Bar\nMENUITEM ID=1 LEGEND=File SUBMENU=File MENUEND\nMENUITEM LEGEND=\"Edit it\" SUBMENU=Edit\n"
         "MENU NAME=File\n  MENUITEM LEGEND=\"Open file\" PCMD=OPEN\nMENUITEM LEGEND=Save PCMD=\"SAVE NOW\"\n",
         "*Bar: File||File||1|1 Edit it||Edit||2|2\nFile: Open file|OPEN||1|3|1 Save|SAVE NOW||2|4|2\n", ""},
        // Blanks around '=': NAME has no value, and the lone '=' is an empty keyword.
        {"MENU NAME = File\nMENUITEM\n", "*:\n", "OPTMENUREAD40: Menu definition, unknown keyword:\n\n= File"},
        // An error ends the reading; what was read before stays.
        {"MENU NAME=A MENUITEM LEGEND=One PCMD=ONE\nPCMD=TWO LEGEND=Two\nMENU NAME=B\n", "*A: One|ONE|||1|1\n",
         "OPTMENUREAD30: PCMD found, no MENUITEM active:\n\nPCMD=TWO LEGEND=Two"},
        {"NAME=A\n", "", "OPTMENUREAD5: NAME found, no MENU active:\n\nNAME=A"},
        {"MENUITEM LEGEND=X\n", "", "OPTMENUREAD10: MENUITEM found, no MENU active:\n\nMENUITEM LEGEND=X"},
        {"MENU ID=3\n", "*:\n", "OPTMENUREAD15: ID specified before MENUITEM:\n\nID=3"},
        {"MENU MENUITEM ID=x3\n", "*: ||||1|1\n", "OPTMENUREAD20: ID is not integer:\n\nID=x3"},
        // The digits of an ID are its value: what follows them is the next keyword.
        {"MENU MENUITEM ID=12LEGEND=A\n", "*: A||||1|1\n", ""},
        {"MENU LEGEND=X\n", "*:\n", "OPTMENUREAD25: LEGEND found, no MENUITEM active:\n\nLEGEND=X"},
        {"MENU SUBMENU=X\n", "*:\n", "OPTMENUREAD35: SUBMENU found, no MENUITEM active:\n\nSUBMENU=X"},
        {"MENU menu\n", "*:\n", "OPTMENUREAD40: Menu definition, unknown keyword:\n\nmenu"},
        // Values longer than their fields are refused, never cut.
        {"MENU NAME=" + std::string(32, 'n') + "\n", "*:\n",
         "OPTMENUREAD45: Menu definition, value longer than 31 characters:\n\nNAME=nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"},
        {"MENU MENUITEM PCMD=\"" + std::string(66, 'c') + "\"\n", "*: ||||1|1\n",
         "OPTMENUREAD45: Menu definition, value longer than 65 characters:\n\nPCMD=\"" + std::string(66, 'c') + "\""},
        // A line longer than 254 characters is read as several lines: what stands past the 254th
        // character goes on as the next line, a token cut there as two.
        {Padded("MENU NAME=Bar MENUITEM LEGEND=One PCMD=ONE", 254) + "MENUITEM LEGEND=Two PCMD=TWO\nMENU NAME=B\n",
         "*Bar: One|ONE|||1|1 Two|TWO|||2|2\nB:\n", ""},
        {Padded("MENU NAME=Bar MENUITEM", 247) + "LEGEND=Three PCMD=X\n", "*Bar: ||||1|1\n",
         "OPTMENUREAD40: Menu definition, unknown keyword:\n\nThree PCMD=X"},
    };
    // In the last case the line is padded to 247 characters and "LEGEND=" adds 7, so the cut at
    // 254 falls just behind the equals sign. LEGEND gets an empty value, and "Three" opens the
    // next piece as an unknown keyword.
    for (const Case& c : cases) {
        TeOpt o;
        o.Put("vynoptions.menubar.txt", c.file);
        MenuBarOptRead(o.s);
        EXPECT_EQ(MenusShown(), c.menus) << c.file;
        EXPECT_EQ(o.Messages(), c.messages) << c.file;
    }
}

TEST(TeOptions, PullDownKeysFollowThePositionAndTheBarShowsTheFirstMenu) {
    TeOpt o;
    std::string file = "MENU NAME=Bar MENUITEM LEGEND=Files SUBMENU=Files MENUITEM LEGEND=Tools SUBMENU=Tools\n"
                       "MENU NAME=Files\n";
    // Forty items are more than there are key characters, so the end of the key sequence is
    // reached and passed.
    for (int n = 1; n <= 40; n++)
        file += "MENUITEM LEGEND=I" + std::to_string(n) + " PCMD=C" + std::to_string(n) + "\n";
    o.Put("vynoptions.menubar.txt", file);
    MenuBarOptRead(o.s);
    ASSERT_NE(MenuBarSetFind(Te()->menuBarSet, "Files"), nullptr);
    std::string keys;
    for (MenuBarItem* i = MenuBarSetFind(Te()->menuBarSet, "Files")->first; i; i = i->next) keys += i->key;
    // Positions 1 to 9 take the digits and 10 to 35 take A to Z. The five items after that, 36 to
    // 40, keep Z, so the string ends in six of them.
    EXPECT_EQ(keys, "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZZZZZZ");
    EXPECT_STREQ(MenuBarSetFind(Te()->menuBarSet, "Files")->last->menuName, "Files");
    // The two items of the bar took ids 1 and 2, so the forty items of this menu run from 3 to 42.
    EXPECT_EQ(MenuBarSetFind(Te()->menuBarSet, "Files")->last->id, 42u);
    // The bar names Tools as a submenu, but the file defines no menu of that name. Naming one does
    // not create it.
    EXPECT_EQ(MenuBarSetFind(Te()->menuBarSet, "Tools"), nullptr);
    // The bar's buttons are the first menu's items.
    Te()->menuBarStyle = 1;
    TextPanel* p = o.Panel(20, 80);
    EXPECT_EQ(o.Row(p, 1), "  Files   Tools ");
    EXPECT_STREQ(DLMObjAt(p, 1, 10)->extra, "MENUBARBTN2");
    // The item keeps the column where its button was placed, the same 10 at which the object was
    // looked up above.
    EXPECT_EQ(Te()->menuBarSet.bar->first->next->col, 10u);
    // Without a menu bar from the file the bar keeps its own items.
    MenuBarFree();
    // The chrome has to be built again here, because the panel's row still holds the buttons made
    // from the menus just freed.
    DLMChromeRedraw(p);
    EXPECT_EQ(o.Row(p, 1).substr(0, 20), "   File     Edit    ");
}

// ---- FileReadOnlyTest --------------------------------------------------------------------------

TEST(TeOptions, ReadOnlyTestByTheAttributeLetters) {
    TeOpt o;
    const std::string plain = o.t.Path("plain.txt"), locked = o.t.Path("locked.txt");
    FileWrite(plain, "x");
    FileWrite(locked, "x");
    SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    // Just an existing file with the read-only attribute gives 1. A missing file and a directory
    // both give 0, so a 0 does not prove that there is a file to write to.
    EXPECT_EQ(FileReadOnlyTest(plain.c_str()), 0);
    EXPECT_EQ(FileReadOnlyTest(locked.c_str()), 1);
    EXPECT_EQ(FileReadOnlyTest(o.t.Path("missing.txt").c_str()), 0);
    EXPECT_EQ(FileReadOnlyTest(o.user.c_str()), 0);
    // Windows refuses to delete a file that has the read-only attribute, so it is taken off before
    // the test's directory is given up.
    SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// ---- Options at start-up ------------------------------------------------------------------------

TEST(TeOptions, FirstStartWithoutOptionFilesTakesEveryDefault) {
    TeOpt o;
    EXPECT_EQ(OptionsLoadTe(o.s), -1);  // no persistent variables yet
    // The expected search order: the user's directory, then the one for all users, then Profiles
    // below the install directory. The help path, by contrast, has one element, and the DYNLIST,
    // TEMP and WINSAVED paths are the user directory alone.
    const std::string profiles = o.user + ";" + o.all + ";" + o.inst + "\\Profiles";
    struct Case {
        const char* var;
        std::string value;
        int persistent;  // -1: not looked at
    } cases[] = {
        {"ZPATH.COLORIZATION", profiles, 0},  {"ZPATH.USERCOMMANDS", profiles, 0},
        {"ZPATH.HELP", o.inst + "\\HELP", 0},   {"ZPATH.DYNLIST", o.user, 0},
        {"ZPATH.TEMP", o.user, 0},              {"ZPATH.WINSAVED", o.user, 0},
        {"ZFLIST.MODE", "Edit", 1},           {"ZFLIST.SHOW", "Dir+File", 1},
        {"ZFLIST.LASTSORT.FIELD", "Name", 1}, {"ZFLIST.LASTSORT.DIRECTION", "A", 1},
        {"ZFLIST.PROF", "[Auto]", 1},         {"ZFLIST.RECURS", "FALSE", 0},
        {"ZFLIST.PXBPATH", "C:\\", 1},        {"ZFLIST.PXBTYPE", "*.*", 1},
        {"ZFLIST.DIRMASK", "*", 1},           {"ZCOPY.OVERWRITE", "PROMPT", 1},
        {"ZFLIST.TYPE.SIZE", "10", 1},        {"ZFLIST.PATH.SIZE", "10", 1},
        {"ZEDIT.FIND.PUNCTUATION", "~`!%^&*+-=|;:,.?\"'(){}[]<>/\\", 1},
        {"ZMULT.TYPE.SIZE", "10", 1},         {"ZMULT.TYPE.0", "1", 1},
        {"ZMULT.TYPE.1", "*.*", 1},           {"ZMULT.TYPE.10", "", 1},
        {"ZMULT.PATH.0", "1", 1},             {"ZMULT.PATH.1", "C:\\", 1},
        {"ZMULT.TEXT.4", "", 1},              {"ZFLISTPXBPATH", "C:\\", 1},
        {"ZFLISTPXBEXT", "*.*", 1},           {"ZCONVERT.TERMINATOR.NEW", "", 1},
        {"ZCOLORSCHEME", "3270BLUE", -1},     {"ZCOMP.MAXRECLEN", "255", 1},
        {"ZCOMP.MODE", "Quick", 1},           {"ZCOMPDIR.FILETYPE", "", 1},
        {"ZPCMDLBLCURRENT", "COMMAND ===>", -1}, {"ZMENUSTYLE", "Legacy", -1},
        {"ZPF03.MAP", "End", -1},             {"ZALT.W", "RESERVED*", -1},
        {"ZCTRL.Z", "UNDO", -1},              {"ZFILTERS.ANNOTATE.2", "Text Files", -1},
    };
    // The value is read before the persistence flag, so a wrong default is reported by its text
    // first. ZFLIST.RECURS expects 0 among file list values that expect 1, in keeping with its
    // being set to FALSE at each start.
    for (const Case& c : cases) {
        EXPECT_EQ(o.Get(c.var), c.value) << c.var;
        if (c.persistent >= 0) EXPECT_EQ(o.Persistent(c.var), c.persistent) << c.var;
    }
    // No editor options file exists here, so these are the modes used without one. The next test
    // sets both through the file and gets other letters.
    EXPECT_EQ(o.s->arrowKeyMode, 'V');
    EXPECT_EQ(o.s->backspaceKeyMode, 'D');
    // The built-in scheme: the palette's colours and each element's pair.
    const COLORREF palette[16] = {RGB(0, 0, 0),     RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255),
                                  RGB(0, 128, 0),   RGB(128, 128, 0),   RGB(0, 255, 0),     RGB(255, 255, 0),
                                  RGB(0, 0, 128),   RGB(64, 128, 128),  RGB(0, 0, 255),     RGB(0, 255, 255),
                                  RGB(128, 0, 0),   RGB(128, 0, 128),   RGB(255, 0, 0),     RGB(255, 0, 255)};
    for (int i = 0; i < 16; i++) EXPECT_EQ(PaletteRgb(o.s, i), palette[i]) << i;
    // The pairs are indexes into the palette above: edit text is 0 on 3, black on white. The void
    // area has 0 for both, as that element may have equal colours.
    EXPECT_EQ(ElemFg(ELEM_EDITTEXT), 0);
    EXPECT_EQ(ElemBg(ELEM_EDITTEXT), 3);
    EXPECT_EQ(ElemFg(ELEM_VOIDAREA), 0);
    EXPECT_EQ(ElemBg(ELEM_VOIDAREA), 0);
    EXPECT_EQ(o.Messages(), "");
}

TEST(TeOptions, SavedValuesStayAndOnlyTheFileListRecursionIsAskedAfresh) {
    TeOpt o;
    // The profile joins name and value with "=", while the option files put below separate them
    // with a blank. Each saved value differs from the default in the first-start test, so a
    // default that overwrote it would be noticed.
    o.Put("VynGlobalProfile.txt", "ZFLIST.MODE=View\nZFLIST.RECURS=TRUE\nZMULT.TYPE.0=2\nZMULT.TYPE.1=*.cbl\n"
                                "ZMULT.TYPE.2=*.txt\nZPCMDLBLCOMMAND=Cmd>\nZCOLORSCHEME=OCEAN\n");
    o.Put("vynoptions.editor.txt", "ArrowKeyMode Windows\nBackspaceKeyMode Intelligent\n");
    o.Put("vynoptions.general.txt", "Windows10 TRUE\n");
    // The saved profile is there, so the result is 0, where a first start gives -1.
    EXPECT_EQ(OptionsLoadTe(o.s), 0);
    EXPECT_STREQ(o.Get("ZFLIST.MODE"), "View");
    // Saved as TRUE and still FALSE after loading: this one is set after the saved values are in,
    // not just when it is missing.
    EXPECT_STREQ(o.Get("ZFLIST.RECURS"), "FALSE");
    EXPECT_STREQ(o.Get("ZMULT.TYPE.0"), "2");
    EXPECT_STREQ(o.Get("ZMULT.TYPE.1"), "*.cbl");
    EXPECT_STREQ(o.Get("ZMULT.TYPE.2"), "*.txt");
    // What the steps after the groups take from them.
    EXPECT_STREQ(o.Get("ZPCMDLBLCURRENT"), "Cmd>");
    // The words in the editor file arrive as single letters, Windows as 'W' and Intelligent as
    // 'I', in place of the 'V' and 'D' of a start without files.
    EXPECT_EQ(o.s->arrowKeyMode, 'W');
    EXPECT_EQ(o.s->backspaceKeyMode, 'I');
    EXPECT_EQ(o.s->wideFrame, 1u);
    // A scheme that cannot be read gives the built-in one, and says so.
    EXPECT_STREQ(o.Get("ZCOLORSCHEME"), "3270BLUE");
    EXPECT_EQ(o.Messages(), "DLGCLRLIST45: Unable to open color scheme 'OCEAN'");
    // Entry 9 is looked up to show that the colours themselves are in force, not just the scheme's
    // name.
    EXPECT_EQ(PaletteRgb(o.s, 9), RGB(64, 128, 128));
}

TEST(TeOptions, GroupsAreReadInTheirFixedOrder) {
    TeOpt o;
    // One line with a control character in every group's file: the reports come in reading order.
    const char* const order[] = {
        "vynoptions.aliascmds.txt",  "vynoptions.aliasprofs.txt",    "vynoptions.misc.txt",
        "vynoptions.display.txt",    "vynoptions.editor.txt",        "vynoptions.filters.txt",
        "vynoptions.flist.txt",      "vynoptions.general.txt",       "vynoptions.menubar.txt",
        "vynoptions.messages.txt",   "vynoptions.pathassociate.txt", "vynoptions.pfkeys.txt",
        "vynoptions.altkeys.txt",    "vynoptions.altshiftkeys.txt",  "vynoptions.ctrlkeys.txt",
        "vynoptions.ctrlshiftkeys.txt", "RegExt",                    "vynoptions.savedeletedtypes.txt",
    };
    // Built in the same loop that writes the files, with " | " between reports but not ahead of
    // the first. It therefore lists the 18 reports in the order of the table, and a group read out
    // of turn makes the two strings differ.
    std::string expect;
    for (const char* f : order) {
        // The y is no hexadecimal digit, so the escape ends after 01 and the line holds x, one
        // control character and y.
        o.Put(f, "x\x01y\n");
        expect += std::string(expect.empty() ? "" : " | ") + "OPTIONS96: " + f +
                  ", line 1:\nthe line holds a control character (x'01') and is left out.";
    }
    OptionsLoadTe(o.s);
    EXPECT_EQ(o.Messages(), expect);
}

TEST(TeOptions, OptionsDirectoryFromVyntezellrw) {
    TeOpt o;
    const std::string dir = o.t.Path("fromenv");
    CreateDirectoryA(dir.c_str(), nullptr);
    FileWrite(dir + "\\vynoptions.pfkeys.txt", "ZPF05.MAP RFIND ALL\n");
    FileWrite(dir + "\\vynoptions.menubar.txt", "MENU NAME=Bar MENUITEM LEGEND=Mine PCMD=TOP\n");
    FileWrite(dir + "\\VynGlobalProfile.txt", "ZFLIST.SHOW=File\n");
    // Declared after o and therefore destroyed before it, since locals go in reverse order.
    EnvScope env;
    env.Set("VYNTEZELLRW", dir.c_str());
    // The fixture has already set the option directories, so they must be resolved again once the
    // variable is set and before anything is loaded. Otherwise the loader would look in the
    // fixture's user directory.
    ASSERT_EQ(OptDirsResolve(o.s), 0);
    EXPECT_EQ(OptionsLoadTe(o.s), 0);
    EXPECT_STREQ(o.Get("ZPF05.MAP"), "RFIND ALL");
    EXPECT_STREQ(o.Get("ZFLIST.SHOW"), "File");
    // This path follows the user options directory, as the first-start test shows, so it tells
    // which directory was really taken.
    EXPECT_STREQ(o.Get("ZPATH.DYNLIST"), dir.c_str());
    // Stops the test here if no menu was read, because the next line goes through the bar pointer.
    ASSERT_NE(Te()->menuBarSet.bar, nullptr);
    EXPECT_STREQ(Te()->menuBarSet.bar->first->legend, "Mine");
    EXPECT_EQ(o.Messages(), "");
}

TEST(TeOptions, ColourPairsOfTheElementsAreChecked) {
    TeOpt o;
    const ColorSelectorSet elements = SchemeElementSet();
    // The cases share one session and run in order. Edit text is first set to 1 on 14; the refused
    // "5,5" then gives the default 0 on 3, not the pair it had before.
    struct Case {
        int element;
        const char* text;
        int fg, bg;           // the pair after it
        const char* message;  // "" none
    } cases[] = {
        {ELEM_EDITTEXT, " 1, 14", 1, 14, ""},
        {ELEM_EDITTEXT, "5,5", 0, 3,
         "For color selector 8, FG = 5, BG = 5\n\nNot allowed to set 'Foreground' color equal to 'Background' "
         "color.\n\nDefault color set:  FG = 0(Black), BG = 3(White)"},
        {ELEM_VOIDAREA, "5,5", 5, 5, ""},
        {ELEM_DIALOGLABEL, "16,0", 11, 0, "'LABEL' foreground color must be between 0 and 15."},
        {ELEM_STATUSLINE, "7,-1", 7, 10, "'STATUS LINE' background color must be between 0 and 15."},
    };
    // With "16,0" the foreground is out of range and ends as 11 while the background is 0. With
    // "7,-1" the foreground 7 stands and the background ends as 10. One bad half does not cost the
    // good one.
    for (const Case& c : cases) {
        Ui().messages.clear();
        ColorPairCheck(o.s, c.element, c.text, &elements);
        EXPECT_EQ(ElemFg(c.element), c.fg) << c.text;
        EXPECT_EQ(ElemBg(c.element), c.bg) << c.text;
        EXPECT_EQ(o.Messages(), c.message) << c.text;
    }
    Ui().messages.clear();
    EXPECT_EQ(ColorSelectorCheck(o.s, SchemeElementSet(), 28, 1, 2), 0);  // past the last element: nothing stored
    // Equal colours are refused for this element too. The call returns -1 and its message names no
    // default pair, unlike the text that ColorPairCheck gives for edit text.
    EXPECT_EQ(ColorSelectorCheck(o.s, SchemeElementSet(), ELEM_MESSAGELINE, 4, 4), -1);
    EXPECT_EQ(o.Messages(), "'MESSAGE LINE' foreground color must be different than background color.");
}

TEST(TeOptions, APropertySheetBegunFreesTheOneLeftCurrent) {
    TeOpt o;
    PropSheet* first = PropSheetBegin(o.s, "Editor Options", "EDITOPTIONS");
    ASSERT_EQ(PropertyAdd(o.s, first, "Digits", "number,0,9", "3"), 0);
    // Counted once the first sheet has its item, so both blocks are in the number. Beginning the
    // second sheet gives back two and takes one, hence one fewer below.
    const uint32_t blocks = g_memAccounting.blocksInUse;
    PropSheet* second = PropSheetBegin(o.s, "File Profile X", "FILEPROF");
    EXPECT_EQ(o.s->propSheet, second);
    EXPECT_EQ(g_memAccounting.blocksInUse, blocks - 1);  // the first sheet and its item gone, one made
    EXPECT_STREQ(second->name, "FILEPROF");
    PropSheetFree(o.s, second);
    // Freeing the sheet that is current also clears the session's pointer, so a later
    // PropSheetBegin finds nothing left to free.
    EXPECT_EQ(o.s->propSheet, nullptr);
}

}  // namespace
