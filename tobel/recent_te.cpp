// TobelEdition's Recent dialog over the recent-file history.
#include "tobel/recent_te.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/history.h"
#include "core/session.h"
#include "core/vars.h"
#include "tobel/dlgengine_te.h"
#include "tobel/fileserv_te.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"

namespace {

struct RecentEntry {
    std::string name;  // after the last backslash
    std::string dir;   // up to and with the last backslash
    std::string spec;  // the history entry
};

bool NameGreater(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) > 0; }

std::string RowVar(const char* what, int n) { return std::string("ZMRULIST.") + what + std::to_string(n); }

void EmptySay(SessionContext* s) {
    MsgShowTe(s, "",
              "Recent Edits list is empty.\n\nThe next time you Browse/Edit/View a file, it will be added to the "
              "list.");
}

// The rows of the history as listed, in their order; the width the names are padded to.
std::vector<RecentEntry> EntriesRead(SessionContext* s, size_t* width) {
    *width = 0;
    std::vector<RecentEntry> entries;
    const bool byName = VarIsTrue(s, "ZRECENT.SORTBYNAME");
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) {
        const char* slot = s->fileHistory[i];
        if (!slot[0]) continue;
        const char* slash = strrchr(slot, '\\');
        const size_t nameLength = strlen(slash ? slash + 1 : slot);
        if (nameLength > *width) *width = nameLength;
        if (!slash) continue;
        RecentEntry e{slash + 1, std::string(slot, static_cast<size_t>(slash - slot) + 1), slot};
        size_t at = entries.size();
        if (byName) {
            // A name already listed takes the new one directly after its first row.
            for (size_t k = 0; k < entries.size(); k++) {
                if (_stricmp(entries[k].name.c_str(), e.name.c_str()) == 0) {
                    at = k + 1;
                    break;
                }
                if (NameGreater(entries[k].name, e.name)) {
                    at = k;
                    break;
                }
            }
        }
        entries.insert(entries.begin() + static_cast<long>(at), e);
    }
    if (*width > static_cast<size_t>(RECENT_NAME_SHOWN)) *width = RECENT_NAME_SHOWN;
    return entries;
}

std::string RowMake(const RecentEntry& e, size_t width) {
    std::string name = e.name;
    if (name.size() > static_cast<size_t>(RECENT_NAME_SHOWN)) name = name.substr(0, RECENT_NAME_SHOWN - 3) + "...";
    if (name.size() < width) name.append(width - name.size(), ' ');
    return name + "  In: " + e.dir;
}

}  // namespace

void DlgRecentOpenTe(SessionContext* s) {
    FileHistoryLoad(s);
    size_t width = 0;
    const std::vector<RecentEntry> entries = EntriesRead(s, &width);
    if (width == 0) return EmptySay(s);
    int n = 0;
    for (const RecentEntry& e : entries) {
        ++n;
        VarPut(s, RowVar("", n).c_str(), RowMake(e, width).c_str());
        VarPut(s, RowVar("SPEC.", n).c_str(), e.spec.c_str());
    }
    VarPutInt(s, "ZMRULIST.0", n);
    VarPut(s, "ZMRULIST.TOP", "0");
    DialogRunTe(s, "recent");
}

int RecentRowFileSpec(SessionContext* s, char* out, int size, int row) {
    out[0] = 0;
    if (row < 1 || row > VarGetInt(s, "ZMRULIST.0")) return -1;
    return StrCopyField(out, static_cast<size_t>(size), VarGet(s, RowVar("SPEC.", row).c_str())) == 0 && out[0] ? 0 : -1;
}

void RecentRemove(SessionContext* s, const char* spec) {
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
            const char mode = AsciiUpper(VarGet(s, "ZRECENTMODE")[0]);
            StrCopyField(lcmd, mode == 'B' ? "BROWSE" : mode == 'V' ? "VIEW" : "EDIT");
        }
        char spec[VYN_PATH_MAX];
        if (RecentRowFileSpec(s, spec, sizeof spec, n) != 0) {
            MsgShowTeF(s, "DLGRECENT20", "No file name on '%s'", VarGet(s, RowVar("", n).c_str()));
            return;
        }
        if (strchr("BEIPV", lcmd[0])) {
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
        size_t width = 0;
        EntriesRead(s, &width);
        if (width) return PanelReshow(s);
        // The last entry went: the list has nothing to show.
        PanelBack(s);
        return EmptySay(s);
    }
    MsgShowTe(s, "DLGRECENT5", "Specify line command before commiting dialog.");
}
