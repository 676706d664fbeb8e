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
