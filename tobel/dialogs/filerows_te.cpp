// The rows of TobelEdition's lists of file slots.
#include "tobel/dialogs/filerows_te.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/recentdlg.h"

const ListVerb kFileRowVerbsTe[] = {
    {'B', FileListVerbServe}, {'E', FileListVerbServe}, {'I', FileListVerbServe}, {'P', FileListVerbServe},
    {'V', FileListVerbServe}, {'S', FileListVerbServe}, {'X', FileListVerbRemove}, {},
};

namespace {

// Longest file name a row shows whole; a longer one is cut to 61 characters and "...".
const int FILEROW_NAME_SHOWN = 64;

// A slot as a row shows it.
struct FileRowTe {
    int slot;          // index into the slots
    std::string dir;   // up to and with the last backslash
    std::string name;  // after it
};

// The rows of the slots (count of them, each empty or a file specification): in slot order, or by
// file name without regard to case (a name already placed takes the next one of it directly after
// its first row). Slots without a backslash make no row.
std::vector<FileRowTe> FileRowsOrdered(char* const* slots, int count, bool byName) {
    std::vector<FileRowTe> rows;
    for (int i = 0; i < count; i++) {
        const char* spec = slots[i];
        const char* slash = spec ? strrchr(spec, '\\') : nullptr;
        if (!slash) continue;
        FileRowTe r = {i, std::string(spec, slash + 1), slash + 1};
        auto at = rows.end();
        if (byName) {
            at = rows.begin();
            while (at != rows.end() && _stricmp(at->name.c_str(), r.name.c_str()) < 0) ++at;
            if (at != rows.end() && !_stricmp(at->name.c_str(), r.name.c_str())) ++at;
        }
        rows.insert(at, r);
    }
    return rows;
}

// A slot's row: its name (cut when longer than a row shows) padded to the width, two blanks, "In: "
// and its directory.
std::string FileRowText(const FileRowTe& row, int width) {
    std::string name = row.name;
    if (name.size() > static_cast<size_t>(FILEROW_NAME_SHOWN)) name = name.substr(0, FILEROW_NAME_SHOWN - 3) + "...";
    if (name.size() < static_cast<size_t>(width)) name.append(width - name.size(), ' ');
    return name + "  In: " + row.dir;
}

// Row n of a list's variables.
std::string RowVar(const char* list, int n) { return std::string(list) + "." + std::to_string(n); }

}  // namespace

int FileRowsNameWidth(char* const* slots, int count) {
    size_t width = 0;
    for (int i = 0; i < count; i++) {
        const char* spec = slots[i];
        if (!spec || !*spec) continue;
        const char* slash = strrchr(spec, '\\');
        const size_t n = strlen(slash ? slash + 1 : spec);
        if (n > width) width = n;
    }
    return width > static_cast<size_t>(FILEROW_NAME_SHOWN) ? FILEROW_NAME_SHOWN : static_cast<int>(width);
}

int FileRowsWrite(SessionContext* s, const char* list, char* const* slots, int count, bool byName) {
    const int width = FileRowsNameWidth(slots, count);
    int n = 0;
    for (const FileRowTe& r : FileRowsOrdered(slots, count, byName))
        VarPut(s, RowVar(list, ++n).c_str(), FileRowText(r, width).c_str());
    VarPutInt(s, RowVar(list, 0).c_str(), n);
    VarPut(s, (std::string(list) + ".Top").c_str(), "0");
    return n;
}

int FileRowSpec(SessionContext* s, const char* list, char* const* slots, int count, bool byName, int row, char* out,
                int size) {
    out[0] = '\0';
    const std::vector<FileRowTe> rows = FileRowsOrdered(slots, count, byName);
    if (row < 1 || row > static_cast<int>(rows.size())) return -1;
    const FileRowTe& r = rows[row - 1];
    if (FileRowText(r, FileRowsNameWidth(slots, count)) != VarGet(s, RowVar(list, row).c_str())) return -1;
    if (StrCopyField(out, size, slots[r.slot]) != 0) {
        out[0] = '\0';
        return -1;
    }
    return 0;
}
