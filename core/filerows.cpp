// The rows of the lists of files, in an edition's form.
#include "core/filerows.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/listrows.h"
#include "core/session.h"
#include "core/vars.h"

namespace {

// A path as a row shows it.
struct FileRow {
    int spec;          // index into the paths
    std::string dir;   // up to and with the last backslash
    std::string name;  // after it
};

// The order of two names by the form: below 0, 0 (equal in any case) or above 0.
int NameOrder(const FileRowsForm& form, const std::string& a, const std::string& b) {
    if (!form.upperOrder) return _stricmp(a.c_str(), b.c_str());
    for (size_t i = 0;; i++) {
        const unsigned char x = static_cast<unsigned char>(AsciiUpper(i < a.size() ? a[i] : '\0'));
        const unsigned char y = static_cast<unsigned char>(AsciiUpper(i < b.size() ? b[i] : '\0'));
        if (x != y) return x < y ? -1 : 1;
        if (!x) return 0;
    }
}

// The rows of the paths: in their order, or by file name as the form orders names.
std::vector<FileRow> FileRowsOrdered(const FileRowsForm& form, const char* const* specs, int count, bool byName) {
    std::vector<FileRow> rows;
    for (int i = 0; i < count; i++) {
        const char* spec = specs[i];
        const char* slash = spec ? strrchr(spec, '\\') : nullptr;
        if (!slash) continue;
        FileRow r = {i, std::string(spec, slash + 1), slash + 1};
        size_t at = rows.size();
        if (byName) {
            at = 0;
            while (at < rows.size() && NameOrder(form, rows[at].name, r.name) < 0) ++at;
            if (at < rows.size() && NameOrder(form, rows[at].name, r.name) == 0 &&
                (!form.tieBefore || at + 1 == rows.size()))
                ++at;
        }
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), r);
    }
    return rows;
}

// A path's row: its name (cut when longer than a row shows) padded to the width, the gap,
// "In: " and its directory.
std::string FileRowText(const FileRowsForm& form, const FileRow& row, int width) {
    std::string name = row.name;
    if (form.nameShown && name.size() > static_cast<size_t>(form.nameShown))
        name = name.substr(0, form.nameShown - 3) + "...";
    if (name.size() < static_cast<size_t>(width)) name.append(width - name.size(), ' ');
    return name + form.gap + "In: " + row.dir;
}

// Row n of a list's variables.
std::string RowVar(const char* list, int n) { return std::string(list) + "." + std::to_string(n); }

}  // namespace

int FileRowsNameWidth(const FileRowsForm& form, const char* const* specs, int count) {
    size_t width = 0;
    for (int i = 0; i < count; i++) {
        const char* spec = specs[i];
        if (!spec || !*spec) continue;
        const char* slash = strrchr(spec, '\\');
        const size_t n = strlen(slash ? slash + 1 : spec);
        if (n > width) width = n;
    }
    if (form.nameShown && width > static_cast<size_t>(form.nameShown)) return form.nameShown;
    return static_cast<int>(width);
}

int FileRowsWrite(SessionContext* s, const FileRowsForm& form, const char* list, const char* const* specs,
                  int count, bool byName) {
    const int width = FileRowsNameWidth(form, specs, count);
    std::vector<std::string> rows;
    for (const FileRow& r : FileRowsOrdered(form, specs, count, byName)) rows.push_back(FileRowText(form, r, width));
    const int n = ListRowsPut(s, list, rows);
    if (form.topReset) VarPut(s, (std::string(list) + ".Top").c_str(), "0");
    return n;
}

int FileRowSpec(SessionContext* s, const FileRowsForm& form, const char* list, const char* const* specs, int count,
                bool byName, int row, char* out, int size) {
    out[0] = '\0';
    const std::vector<FileRow> rows = FileRowsOrdered(form, specs, count, byName);
    if (row < 1 || row > static_cast<int>(rows.size())) return -1;
    const FileRow& r = rows[row - 1];
    if (FileRowText(form, r, FileRowsNameWidth(form, specs, count)) != VarGet(s, RowVar(list, row).c_str())) return -1;
    if (StrCopyField(out, size, specs[r.spec]) != 0) {
        out[0] = '\0';
        return -1;
    }
    return 0;
}
