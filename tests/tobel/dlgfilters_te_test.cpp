// TobelEdition's filter and File List option dialogs: the Filters group a commit writes, the
// histories' dialogs and the File List they open, the user line commands and the find bounds in
// the Flist group.
#include <windows.h>

#include <string>
#include <vector>

#include "core/history.h"
#include "core/optgroups.h"
#include "dialogs/filters.h"
#include "tobel/dialogs/filters_te.h"
#include "tobel/core/optgroups_te.h"
#include "dialogs_fixture.h"

namespace {

class FilterDialogs : public TeDialogTest {
protected:
    void Filter(int n, const char* type, const char* annotation) {
        VarPut(s, ("ZFILTERS.FILETYPE." + std::to_string(n)).c_str(), type);
        VarPut(s, ("ZFILTERS.ANNOTATE." + std::to_string(n)).c_str(), annotation);
    }
    // The dialog's field of row n: its file types (1) or its description (2).
    int FieldOf(int row, int column) { return 2 * row - 2 + column; }
};

// Rows with file types packed from 1 up, a "/" of a description a blank, a description without
// file types dropped, one without a description listed under its file types; the file holds
// exactly the filters kept.
TEST_F(FilterDialogs, CommitPacksTheRowsAndWritesTheGroup) {
    for (int n = 1; n <= 12; n++) Filter(n, "", "");
    Filter(1, "*.*", "All Files");
    Dialog("FILTERS");
    ASSERT_EQ(Top(), "dialog:FILTERS") << Said();
    EXPECT_EQ(Field(FieldOf(1, 1)), "*.*");
    EXPECT_EQ(Field(FieldOf(1, 2)), "All Files");
    FieldType(FieldOf(1, 1), "");
    FieldType(FieldOf(2, 1), "*.html;*.htm");
    FieldType(FieldOf(2, 2), "HTML/Pages");
    FieldType(FieldOf(5, 1), "*.cbl");
    FieldType(FieldOf(7, 2), "No types here");
    FieldType(FieldOf(9, 1), "*.log");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(UserFile("vynoptions.filters.txt"), "*.html;*.htm HTML Pages\r\n*.cbl *.cbl\r\n*.log *.log\r\n");
    EXPECT_EQ(Var("ZFILTERS.ANNOTATE.1"), "HTML Pages");
    EXPECT_EQ(Var("ZFILTERS.FILETYPE.3"), "*.log");
    for (int n = 4; n <= 12; n++) EXPECT_EQ(Var(("ZFILTERS.FILETYPE." + std::to_string(n)).c_str()), "") << n;
    EXPECT_EQ(Var("ZFILTERS.ANNOTATE.7"), "");

    // From the dialog's button the dialog goes; on the primary panel the panel stays.
    Dialog("FILTERS");
    GeneralPcmdSwitchTe(s, "CLEARVYNFILTERS", "", GCMD_CLEARVYNFILTERS);
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    GeneralPcmdSwitchTe(s, "CLEARVYNFILTERS", "", GCMD_CLEARVYNFILTERS);
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(UserFile("vynoptions.filters.txt"), "*.* All Files\r\n");
    EXPECT_EQ(Var("ZFILTERS.FILETYPE.2"), "");
    FiltersOptRead(s);
    EXPECT_EQ(Var("ZFILTERS.ANNOTATE.1"), "All Files");
}

// The one step that places and resets the filters, in either edition's form: what the group's
// file holds after it, and that no old filter is left behind the ones placed.
TEST_F(FilterDialogs, PlaceAndResetInBothEditionsForms) {
    struct Case {
        const char* what;
        const FiltersForm* form;
        const char* var;                   // the variable of a filter's file types, before its number
        std::vector<FilterEntry> entries;  // placed; none: reset
        const char* file;
    } cases[] = {
        {"kalver, a gap kept", &kFiltersFormShared, "ZFILTERS.", {{"COBOL", "*.cbl"}, {}, {"Text", "*.txt"}},
         "COBOL *.cbl\r\n\r\nText *.txt\r\n"},
        {"kalver, reset", &kFiltersFormShared, "ZFILTERS.", {}, "All Files                 *.*\r\n"},
        {"tobel, placed", &kFiltersFormTe, "ZFILTERS.FILETYPE.", {{"HTML Pages", "*.htm"}, {"*.cbl", "*.cbl"}},
         "*.htm HTML Pages\r\n*.cbl *.cbl\r\n"},
        {"tobel, reset", &kFiltersFormTe, "ZFILTERS.FILETYPE.", {}, "*.* All Files\r\n"},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= c.form->max; n++) c.form->put(s, n, {"Old" + std::to_string(n), "*.o" + std::to_string(n)});
        if (c.entries.empty()) FiltersReset(s, *c.form);
        else FiltersPlace(s, *c.form, c.entries);
        EXPECT_EQ(UserFile("vynoptions.filters.txt"), c.file) << c.what;
        const size_t kept = c.entries.empty() ? 1 : c.entries.size();
        for (int n = static_cast<int>(kept) + 1; n <= c.form->max; n++)
            EXPECT_EQ(Var((c.var + std::to_string(n)).c_str()), "") << c.what << " filter " << n;
    }
}

// An empty history says so and shows nothing; S on an entry ends the File List and opens one on
// the path, or launches one of the type; any other command asks for a choice.
TEST_F(FilterDialogs, HistoriesPickAPathOrAType) {
    int count = 0;
    char* const* paths = HistorySlots(s, HISTORY_PATHS, &count);
    for (int i = 0; i < count; i++) paths[i][0] = HistorySlots(s, HISTORY_TYPES, &count)[i][0] = '\0';
    Dialog("FLISTHISTORYPATH");
    Dialog("FLISTHISTORYEXT");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(Said(), "No history yet for Path. | No history yet for Ext.");
    Ui().messages.clear();
    StrCopyField(paths[0], 256, "C:\\one");
    StrCopyField(paths[1], 256, "D:\\two");
    StrCopyField(paths[3], 256, "E:\\after the gap");
    PanelStackPush(s, "flist", "C:\\ONE");
    Dialog("FLISTHISTORYPATH");
    ASSERT_EQ(Top(), "dialog:FLISTHISTORYPATH") << Said();
    EXPECT_EQ(Var("FlistHistoryPath.List.0"), "2");
    LineType(2, "x");
    Enter();
    EXPECT_EQ(Said(), "Unknown line command. | Double click on desired entry.");
    EXPECT_EQ(Top(), "dialog:FLISTHISTORYPATH");
    LineType(2, "s");
    Enter();
    EXPECT_EQ(Var("ZFLISTPXBPATH"), "D:\\two");
    EXPECT_EQ(Run(), (std::vector<std::string>{"end;filelist newstandard"}));
    EXPECT_EQ(Top(), "flist:C:\\ONE") << "back to the File List the command ends";
}

// The 36 user line commands, AA..AZ before A0..A9; S on one edits it, ENTER writes the Flist
// group; another letter is refused and the list comes again.
TEST_F(FilterDialogs, UserLineCommandsWritten) {
    VarPut(s, "ZFLIST.OPTION.LCMD.AB", "edit &ZDSN");
    Dialog("FLISTLCMDLIST");
    ASSERT_EQ(Top(), "dialog:FLISTLCMDLIST") << Said();
    EXPECT_EQ(Var("FlistLcmdList.List.0"), "36");
    EXPECT_EQ(Var("FlistLcmdList.List.2"), "AB   edit &ZDSN");
    EXPECT_EQ(Var("FlistLcmdList.List.27"), "A0   ");
    LineType(3, "q");
    Enter();
    EXPECT_EQ(Said(), "'Q'  line command not supported in this list");
    EXPECT_EQ(Top(), "dialog:FLISTLCMDLIST");
    DialogListSetTop(s, 27);  // the list scrolled to A0
    LineType(27, "s");
    Enter();
    ASSERT_EQ(Top(), "dialog:FLISTLCMDEDIT") << Said();
    EXPECT_EQ(Var("FlistLcmdEdit.Name"), "A0");
    EXPECT_EQ(Field(1), "");
    FieldType(1, "browse &ZDSN");
    Enter();
    EXPECT_EQ(Var("ZFLIST.OPTION.LCMD.A0"), "browse &ZDSN");
    const std::string flist = UserFile("vynoptions.flist.txt");
    EXPECT_NE(flist.find("\nLCMD.AB edit &ZDSN\r\n"), std::string::npos) << flist;
    EXPECT_NE(flist.find("\nLCMD.A0 browse &ZDSN\r\n"), std::string::npos) << flist;
    VarPut(s, "ZFLIST.OPTION.LCMD.A0", "");
    OptFlistRead(s);
    EXPECT_EQ(Var("ZFLIST.OPTION.LCMD.A0"), "browse &ZDSN") << "read back";
}

// The bounds into their fields and back: both, a left one alone, a right one alone dropped; a
// right bound left of the left one, or a bound that is no number, is refused by name in the dialog
// with the fields as typed, the option and its file unchanged.
TEST_F(FilterDialogs, FindBoundsInTheFlistGroup) {
    VarPut(s, "ZFLIST.OPTION.BOUNDS", " 10  72");
    Dialog("FLISTOPTIONS");
    ASSERT_EQ(Top(), "dialog:FLISTOPTIONS") << Said();
    EXPECT_EQ(Field(1), "10");
    EXPECT_EQ(Field(2), "72");
    const char kDone[] = "Changes to File List Options will only apply to File Lists launched after this dialog completes.";
    struct Case {
        const char* left;
        const char* right;
        const char* bounds;
        const char* said;  // null: accepted
    } cases[] = {
        {"10", "72", "10 72", nullptr},
        {"50", "10", "10 72", "Field 'BoundRight', invalid value '10', must not be less than the left bound 50."},
        {"x", "", "10 72", "Field 'BoundLeft', invalid value 'x', must be integer number."},
        {"20", "20", "20 20", nullptr},
        {"7", "", "7", nullptr},
        {"", "72", "", nullptr},
    };
    for (const Case& c : cases) {
        if (Top() != "dialog:FLISTOPTIONS") Dialog("FLISTOPTIONS");
        Ui().messages.clear();
        const std::string before = UserFile("vynoptions.flist.txt");
        FieldType(1, c.left);
        FieldType(2, c.right);
        Enter();
        EXPECT_EQ(Var("ZFLIST.OPTION.BOUNDS"), c.bounds) << c.left << " " << c.right;
        EXPECT_EQ(Said(), c.said ? c.said : kDone);
        if (c.said) {
            EXPECT_EQ(Top(), "dialog:FLISTOPTIONS");
            EXPECT_EQ(Field(1), c.left);
            EXPECT_EQ(Field(2), c.right);
            EXPECT_EQ(UserFile("vynoptions.flist.txt"), before);
            continue;
        }
        EXPECT_NE(UserFile("vynoptions.flist.txt").find(std::string("\nBOUNDS ") + c.bounds + "\r\n"), std::string::npos);
        EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    }
}

}  // namespace
