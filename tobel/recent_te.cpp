// TobelEdition's Recent dialog over the recent-file history.
#include "tobel/recent_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/history.h"
#include "core/session.h"
#include "core/vars.h"
#include "tobel/dlgengine_te.h"
#include "tobel/fileserv_te.h"
#include "tobel/filerows_te.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"

namespace {

// Shows the recent-file history as a list and carries out the line command typed on a row. Opening
// loads the history and writes it into the ZMRULIST variables; the commit turns a row number back
// into a file name through the same history and the same sort choice. It then opens the file,
// removes the entry or refuses the command. Only the first row with a command is handled.
const char kRows[] = "ZMRULIST";

bool ByName(SessionContext* s) { return VarIsTrue(s, "ZRECENT.SORTBYNAME"); }

void EmptySay(SessionContext* s) {
    MsgShowTe(s, "",
              "Recent Edits list is empty.\n\nThe next time you Browse/Edit/View a file, it will be added to the "
              "list.");
}

}  // namespace

void DlgRecentOpenTe(SessionContext* s) {
    FileHistoryLoad(s);
    // A name width of 0 serves as the test for a history without entries; no dialog is opened
    // then.
    if (FileRowsNameWidth(s->fileHistory, VYN_HISTORY_ENTRIES) == 0) return EmptySay(s);
    FileRowsWrite(s, kRows, s->fileHistory, VYN_HISTORY_ENTRIES, ByName(s));
    DialogRunTe(s, "recent");
}

int RecentRowFileSpec(SessionContext* s, char* out, int size, int row) {
    // The row number means something only in the order the rows were written in, so the sort
    // choice must be the same here as in DlgRecentOpenTe.
    return FileRowSpec(s, kRows, s->fileHistory, VYN_HISTORY_ENTRIES, ByName(s), row, out, size);
}

void RecentRemove(SessionContext* s, const char* spec) {
    // Trailing dots are taken off before the history is searched: "notes.." is removed as "notes".
    // Null is treated as an empty name.
    std::string text = spec ? spec : "";
    while (!text.empty() && text.back() == '.') text.pop_back();
    FileHistoryRemove(s, text.c_str());
}

void DlgRecentCommitTe(SessionContext* s) {
    const int rows = VarGetInt(s, "ZMRULIST.0");
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        if (!strcmp(lcmd, "S")) {
            // An empty ZRECENTMODE gives the terminator here and so falls to EDIT, as does any
            // letter but B and V.
            const char mode = AsciiUpper(VarGet(s, "ZRECENTMODE")[0]);
            StrCopyField(lcmd, mode == 'B' ? "BROWSE" : mode == 'V' ? "VIEW" : "EDIT");
        }
        char spec[VYN_PATH_MAX];
        if (RecentRowFileSpec(s, spec, sizeof spec, n) != 0) {
            char row[32];
            snprintf(row, sizeof row, "ZMRULIST.%d", n);
            MsgShowTeF(s, "DLGRECENT20", "No file name on '%s'", VarGet(s, row));
            return;
        }
        if (strchr("BEIPV", lcmd[0])) {
            // The list is left first, so that the file opens over the panel beneath it and not
            // over the list.
            PanelBack(s);
            if (FileServTe(s, spec, lcmd) != 0)
                MsgShowTeF(s, "DLGRECENT10", "Line command '%c' failed on file '%s'", lcmd[0], spec);
            return;
        }
        if (lcmd[0] != 'X') {
            MsgShowTeF(s, "DLGRECENT15", "'%s' line command not supported in this list", lcmd);
            DialogRunTe(s, "recent");  // the rows again, their line commands emptied
            return;
        }
        RecentRemove(s, spec);
        // Tested after the removal: with entries left the list is shown again, otherwise it is
        // closed before the message.
        if (FileRowsNameWidth(s->fileHistory, VYN_HISTORY_ENTRIES)) return PanelReshow(s);
        // The last entry went: the list has nothing to show.
        PanelBack(s);
        return EmptySay(s);
    }
    MsgShowTe(s, "DLGRECENT5", "Specify line command before commiting dialog.");
}
