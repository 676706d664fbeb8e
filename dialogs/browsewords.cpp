// The browse buttons of dialogs by their command words: a folder or file chooser whose answer goes
// into a variable of the dialog shown, which is then shown again (its answer still awaited).
#include "dialogs/browsewords.h"

#include <cstring>

namespace {

// One command word with the button it runs. The button is handed to BrowseButtonRun unchanged, so
// its fields follow the rules of BrowseButton.
struct BrowseWordRow {
    const char* word;
    BrowseButton button;
    // The dialog shown again as it is (the form's asShown), else from its variables.
    bool asShown = false;
};

const BrowseWordRow kBrowseWords[] = {
    {"CODBACKUPFROM", {BROWSE_FOLDER, "BackupNew.From", nullptr, nullptr, nullptr, true}},
    {"CODBACKUPTO", {BROWSE_FOLDER, "BackupNew.To", nullptr, nullptr, nullptr, true}},
    {"CODCOMPDIR1", {BROWSE_FOLDER, "ZCOMPDIR.PATHA", "CompDir.PathA", nullptr, nullptr, false}},
    {"CODCOMPDIR2", {BROWSE_FOLDER, "ZCOMPDIR.PATHB", "CompDir.PathB", nullptr, nullptr, false}},
    {"CODRECOVERPATH", {BROWSE_FOLDER, "RecoverOptions.Path", nullptr, nullptr, nullptr, true}},
    {"CODDYNLISTNEW", {BROWSE_FOLDER, "DynListNew.Path", nullptr, nullptr, nullptr, false}},
    {"CODCOPYMANYPATH", {BROWSE_FOLDER, "ZCOPY.TO", nullptr, nullptr, nullptr, false}},
    {"CODMRGPATH", {BROWSE_FOLDER, "MergeLines.AllSamePath", nullptr, nullptr, nullptr, false}},
    {"CODCMPFOLD", {BROWSE_PICK, "ZCOMP.SPEC.OLD", "Compare.SpecOld", "File Compare", "ZDSNPATH", true}},
    {"CODCMPFNEW", {BROWSE_PICK, "ZCOMP.SPEC.NEW", "Compare.SpecNew", "File Compare", "ZDSNPATH", true}},
    {"CODCNVCHAR", {BROWSE_PICK, "ZCONVERT.FILE.OLD", nullptr, "File Convert", nullptr, true}},
    {"CODCNVFTOF", {BROWSE_PICK, "ZCONVERT.FILE.OLD", nullptr, "File Convert", nullptr, true}},
    {"CODCNVFTOV", {BROWSE_PICK, "ZCONVERT.FILE.OLD", nullptr, "File Convert", nullptr, true}},
    {"CODCNVTERM", {BROWSE_PICK, "ZCONVERT.FILE.OLD", nullptr, "File Convert", nullptr, true}},
    {"CODCNVVTOF", {BROWSE_PICK, "ZCONVERT.FILE.OLD", nullptr, "File Convert", nullptr, true}},
    {"CODCOPYL", {BROWSE_PICK, "ZIMPORT.FILESPEC", nullptr, "File Import", "ZDSNPATH", true}},
    {"CODREPLACE", {BROWSE_PICK, "Replace.Filespec", nullptr, "File Replace", "ZDSNPATH", true}},
    {"CODCREATE", {BROWSE_PICK, "Create.Filespec", nullptr, "File Replace", "ZDSNPATH", true}},
    {"CODREGEXT", {BROWSE_PICK, "RegExtEdit.Execute", nullptr, "File Select", "=C:\\", false}},
    {"CODENCFILE", {BROWSE_PICK, "Encrypt.Filespec", nullptr, "Encrypt File", "=C:\\", true}, true},
    {"CODDECFILE", {BROWSE_PICK, "Decrypt.Filespec", nullptr, "Decrypt File", "=C:\\", true}, true},
};

}  // namespace

// The 1 says that the word was known, not that something was chosen: a cancelled chooser gives 1
// as well. The compare is exact, so a word in small letters finds no button.
int BrowseWordRun(SessionContext* s, const char* word, const BrowseWordForm& f) {
    if (!word) return 0;
    for (const BrowseWordRow& r : kBrowseWords) {
        if (strcmp(r.word, word) != 0) continue;
        // BrowseButtonRun asserts that a form with its own take is not paired with a button that
        // has cancelEmpties. Many rows here set it, so the forms passed in should leave take null.
        BrowseButtonRun(s, r.button, r.asShown ? f.asShown : f.again);
        return 1;
    }
    return 0;
}
