// One step for every dialog's browse button, in each edition's form, and the buttons named by their commands.
#include "dialogs/browsebutton.h"

#include <cassert>
#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/commondlg.h"
#include "filelist/filescan.h"

namespace {

// The chooser's answer into out, empty when it was cancelled.
void Choose(SessionContext* s, const BrowseButton& b, char* out, size_t size) {
    const char* start = !b.start ? s->installDir : b.start[0] == '=' ? b.start + 1 : VarGet(s, b.start);
    if (b.chooser == BROWSE_FOLDER) return FolderBrowseDialog(s, out, size);
    // A file's name holds a path at most, whatever room the answer has.
    const size_t room = size < VYN_PATH_MAX ? size : VYN_PATH_MAX;
    if (b.chooser == BROWSE_FILE) return FileBrowseDialog(s, out, room, start, b.mask);
    int filter = 0;
    if (b.chooser == BROWSE_PICK) return FileScanPickFile(s, b.title, start, 0, out, size, &filter);
    int result = COD_CANCELLED;
    CommonOpenDialog(s, b.title, start, nullptr, out, &result, &filter, nullptr, static_cast<int>(room), 0, 0);
    if (result != COD_ONE_FILE) out[0] = '\0';
}

}  // namespace

int BrowseButtonRun(SessionContext* s, const BrowseButton& b, const BrowseForm& f) {
    assert((b.var || f.take) && (f.reshow || f.reshowAnswer) && !(f.take && b.cancelEmpties));
    if (f.beforeChoose) f.beforeChoose(s);
    char chosen[1024] = "";
    Choose(s, b, chosen, sizeof chosen);
    const bool put = chosen[0] || b.cancelEmpties;
    if (!put && !f.reshowOnCancel) return 0;
    if (f.fieldsTake) f.fieldsTake(s);
    if (put && f.take) {
        f.take(s, chosen);
    } else if (put) {
        VarPut(s, b.var, chosen);
        if (b.field) VarPut(s, b.field, chosen);
    }
    if (f.reshowAnswer) return f.reshowAnswer(s);
    f.reshow(s);
    return put;
}

// ---------------------------------------------------------------------------------------------
// The browse buttons of dialogs by their command words: a folder or file chooser whose answer goes
// into a variable of the dialog shown, which is then shown again (its answer still awaited).

namespace {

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

int BrowseWordRun(SessionContext* s, const char* word, const BrowseWordForm& f) {
    if (!word) return 0;
    for (const BrowseWordRow& r : kBrowseWords) {
        if (strcmp(r.word, word) != 0) continue;
        BrowseButtonRun(s, r.button, r.asShown ? f.asShown : f.again);
        return 1;
    }
    return 0;
}
