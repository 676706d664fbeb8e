// The commit of the rename dialog: the file renamed, its File List entry renamed and marked.
#include "filelist/renamecommit.h"

#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/fileserv.h"
#include "filelist/flistlayout.h"

int FileRenameCommit(SessionContext* s, FList* fl) {
    char current[VYN_PATH_MAX], wanted[VYN_PATH_MAX];
    StrCopyField(current, VarGet(s, "Rename.OldName"));
    StrCopyField(wanted, VarGet(s, "Rename.NewName"));
    if (FileRenameApply(s) != 0) return -1;
    // An empty name or the same one renamed nothing: the entry stays as it is.
    const char* slash = strrchr(current, '\\');
    if (!fl || !wanted[0] || !strcmp(slash ? slash + 1 : current, wanted)) return 0;
    if (DirEntry* e = FListEntryMark(s, fl, current, DIRACT_RENAME)) DirEntryNameSet(e, wanted);
    return 0;
}
