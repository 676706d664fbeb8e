// One step for every dialog's browse button, in each edition's form.
#include "dialogs/browsebutton.h"

#include <cassert>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/commondlg.h"
#include "filelist/filescan.h"

namespace {

// The chooser's answer into out, empty when it was cancelled.
void Choose(SessionContext* s, const BrowseButton& b, char* out, size_t size) {
    const char* start = !b.start ? s->installDir : b.start[0] == '=' ? b.start + 1 : VarGet(s, b.start);
    if (b.chooser == BROWSE_FOLDER) return FolderBrowseDialog(s, out, size);
    int filter = 0;
    if (b.chooser == BROWSE_PICK) return FileScanPickFile(s, b.title, start, 0, out, size, &filter);
    // A file's name holds a path at most, whatever room the answer has.
    int result = COD_CANCELLED;
    CommonOpenDialog(s, b.title, start, nullptr, out, &result, &filter, nullptr,
                     size < VYN_PATH_MAX ? static_cast<int>(size) : VYN_PATH_MAX, 0, 0);
    if (result != COD_ONE_FILE) out[0] = '\0';
}

}  // namespace

int BrowseButtonRun(SessionContext* s, const BrowseButton& b, const BrowseForm& f) {
    assert(b.var && f.reshow);
    char chosen[1024] = "";
    Choose(s, b, chosen, sizeof chosen);
    const bool put = chosen[0] || b.cancelEmpties;
    if (!put && !f.reshowOnCancel) return 0;
    if (f.fieldsTake) f.fieldsTake(s);
    if (put) {
        VarPut(s, b.var, chosen);
        if (b.field) VarPut(s, b.field, chosen);
    }
    f.reshow(s);
    return put;
}
