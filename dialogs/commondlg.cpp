// The Windows common dialogs as the dialogs and commands use them: filters and remembered state
// of the COD open dialog, the files it opens, the file and folder pickers and the printer choice.
// The dialogs themselves run through the edition's seam (core/ui.h).
#include "dialogs/commondlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/filters.h"
#include "filelist/pathopen.h"

namespace {

// Builds the open dialog's filter list from the ZFILTERS variables, runs the dialog and opens what
// was chosen. CommonOpenDialog is the shared step: DlgCodOpen and FileBrowseDialog each lend it a
// buffer of this size and act on its result code. DlgCodOpen carries the directory and filter from
// one call to the next in the ZLAST.COD variables, and the printer choice is kept in the session.
const int COD_BUFFER = 2048;

std::string FilterVar(int n) { return "ZFILTERS." + std::to_string(n); }

// The pattern of a filter: the text after its last blank.
std::string FilterPattern(const std::string& filter) {
    // "Text files *.txt" gives "*.txt"; a filter without a blank is its own pattern.
    size_t blank = filter.rfind(' ');
    return blank == std::string::npos ? filter : filter.substr(blank + 1);
}

// 1-based number of the first filter, up to the first empty one, whose pattern is the given one
// (without regard to case); 0 when none is.
int FilterIndexOf(SessionContext* s, const std::string& pattern) {
    // Stopping at the first gap keeps the number in step with the dialog's list, which skips empty
    // filters: with 1, 2 and 4 set, filter 4 is third in that list, so its own number would pick
    // wrongly.
    for (int n = 1; n <= FILTERS_MAX; n++) {
        std::string f = VarGet(s, FilterVar(n).c_str());
        if (f.empty()) break;
        if (StrUpperCopy(FilterPattern(f).c_str()) == StrUpperCopy(pattern.c_str())) return n;
    }
    return 0;
}

void FileOpenInMode(SessionContext* s, const char* path) {
    const char* mode = VarGet(s, "ZFLIST.MODE");
    // The match is case-sensitive: "edit" leaves m at 0 and ends in the message.
    char m = !strcmp(mode, "Browse") ? 'B' : !strcmp(mode, "Edit") ? 'E' : !strcmp(mode, "View") ? 'V' : 0;
    if (m) FileOpenForEdit(s, path, m);
    else MsgShowF(s, "", "ZFLIST.MODE must be Browse, Edit or View to open a file: '%s'", mode);
}

}  // namespace

size_t OpenFilterListBuild(SessionContext* s, char* out, size_t size) {
    size_t used = 0;
    for (int n = 1; n <= FILTERS_MAX; n++) {
        std::string f = VarGet(s, FilterVar(n).c_str());
        if (f.empty()) continue;
        size_t blank = f.rfind(' ');
        std::string description = blank == std::string::npos ? f : f.substr(0, blank);
        std::string pattern = FilterPattern(f);
        size_t need = description.size() + 1 + pattern.size() + 1;
        // The extra byte is held back for the final 0. "Text *.txt" needs 5 + 6 = 11 bytes, so 12
        // must be free. Skipping rather than stopping lets a shorter filter further on still fit.
        if (used + need + 1 > size) continue;
        memcpy(out + used, description.c_str(), description.size() + 1);
        used += description.size() + 1;
        memcpy(out + used, pattern.c_str(), pattern.size() + 1);
        used += pattern.size() + 1;
    }
    if (size > used) out[used++] = '\0';
    return used;
}

void CommonOpenDialog(SessionContext* s, const char* title, const char* initialDir, const char* initialName,
                      char* file, int* result, int* filterIndex, int* readOnly, int fileSize, int multiSelect,
                      int readOnlyBox) {
    *result = COD_CANCELLED;
    // Cleared in full because DlgCodOpen walks the names in this buffer until it meets an empty
    // one.
    memset(file, 0, fileSize);
    if (initialName) snprintf(file, fileSize, "%s", initialName);
    char filters[FILTERS_MAX * 260 + 1];
    OpenFilterListBuild(s, filters, sizeof filters);
    UiOpenFileRequest r = {};
    r.title = title;
    r.initialDir = initialDir;
    r.filters = filters;
    r.file = file;
    r.fileSize = fileSize;
    r.filterIndex = filterIndex ? *filterIndex : 0;
    r.readOnly = readOnly ? *readOnly : 0;
    r.multiSelect = multiSelect;
    r.readOnlyBox = readOnlyBox;
    int rc = UiOpenFileDialog(s, &r);
    // On cancel the caller's filter index and read-only state keep their values.
    if (rc == COD_CANCELLED) return;
    if (filterIndex) *filterIndex = r.filterIndex;
    if (readOnlyBox && readOnly) *readOnly = r.readOnly;
    *result = rc;
}

void DlgCodOpen(SessionContext* s) {
    if (!*VarGet(s, "ZLAST.COD.PATH")) VarPut(s, "ZLAST.COD.PATH", s->installDir);
    std::string dir = VarGet(s, "ZLAST.COD.PATH");
    int index;
    // A type asked for by name takes precedence over the remembered filter index and serves once,
    // as it is emptied below.
    std::string wanted = VarGet(s, "ZLAST.COD.NAME");
    if (!wanted.empty()) {
        index = FilterIndexOf(s, wanted);
        if (index == 0) {
            MsgShowF(s, "DLGCOD01",
                     "Common Open Dialog does not have filter for type '%s', substituting '*.*'\n\nTo set up a "
                     "filter, click on menu OPTIONS, item FILTERS.",
                     wanted.c_str());
            // This is 0 again when no "*.*" filter is set up either.
            index = FilterIndexOf(s, "*.*");
        }
        VarPut(s, "ZLAST.COD.NAME", "");
    } else {
        index = static_cast<int>(VarGetInt(s, "ZLAST.COD.FILTERINDEX"));
    }
    char file[COD_BUFFER];
    int result = 0, readOnly = 0;
    CommonOpenDialog(s, "Keyboard users:  press 'Enter' key to commit,  press 'Esc' key to cancel", dir.c_str(),
                     nullptr, file, &result, &index, &readOnly, sizeof file, 1, 1);
    if (result == COD_CANCELLED) return;
    VarSetPersistent(s, "ZLAST.COD.PATH", 1);
    VarSetPersistent(s, "ZLAST.COD.FILTERINDEX", 1);
    VarPutInt(s, "ZLAST.COD.FILTERINDEX", index);
    if (result == COD_ONE_FILE) {
        const char* slash = strrchr(file, '\\');
        // The trailing backslash is kept: "C:\work\a.txt" is remembered as "C:\work\".
        if (slash) VarPut(s, "ZLAST.COD.PATH", std::string(file, slash + 1 - file).c_str());
        FileOpenInMode(s, file);
        return;
    }
    // With several files the buffer holds the folder, then each bare name, all ended by a 0. A
    // root such as "C:\" already has its backslash.
    std::string folder = file;
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    VarPut(s, "ZLAST.COD.PATH", folder.c_str());
    // Saved because the setting is overridden only while these files open; any new exit from the
    // loop must still restore it.
    std::string newEdits = VarGet(s, "ZEDIT.NEWEDITS");
    VarPut(s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
    for (const char* name = file + strlen(file) + 1; name < file + sizeof file && *name; name += strlen(name) + 1)
        FileOpenInMode(s, (folder + name).c_str());
    VarPut(s, "ZEDIT.NEWEDITS", newEdits.c_str());
}

void FileBrowseDialog(SessionContext* s, char* out, size_t size, const char* initialDir, const char* initialName) {
    char file[COD_BUFFER];
    int result = 0, index = 0;
    CommonOpenDialog(s, "Navigate then select or specify a file", initialDir, initialName, file, &result, &index, nullptr, sizeof file, 0, 0);
    // The text is cut to fit the caller's field, and the filter picked here is not remembered.
    snprintf(out, size, "%s", result == COD_ONE_FILE ? file : "");
}

void FolderBrowseDialog(SessionContext* s, char* out, size_t size) {
    UiFolderBrowse(s, "Navigate to desired directory, then click on 'OK'", out, static_cast<int>(size));
}

// The present printer is passed in, and whatever comes back replaces it.
void DlgPrnSetupOpen(SessionContext* s) { s->printer = UiPrinterChoose(s, s->printer); }
