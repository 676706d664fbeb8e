// The File List listing: a title framed by "//" lines, one row per shown entry as the pane shows
// it, and a summary of the counts and the sort.
#include "filelist/flistlisting.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/session.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"
#include "filelist/flisttask.h"

// Builds the whole listing in memory first and opens the target only then, so an early return for
// want of a list leaves an existing file untouched. Directories come before files, and each group
// appears only when its show flag is on. Rows come from the same formatter as the list, while the
// summary takes the counts already kept in the File List instead of counting the rows written.
static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }

// "//" and the text, framed above and below by "//" and as many hyphens as the text is long.
static void Framed(std::string& out, const std::string& text) {
    // A text of 5 characters gives "//-----", so the rule ends level with the text line.
    std::string rule = "//" + std::string(text.size(), '-') + "\n";
    out += rule + "//" + text + "\n" + rule;
}

int FListListingWrite(SessionContext* s, const char* path) {
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dirList) return -1;
    DirList* dl = fl->dirList;
    std::string title;
    if (!dl->mixedPaths) {
        const char* folder = FListPath(fl);
        title = std::string(" ") + (folder ? folder : "");
        // The title already holds one blank, so a size of 1 means the folder is empty and gets no
        // backslash.
        if (title.size() > 1 && title.back() != '\\') title += '\\';
        title += dl->fileMask;
    } else {
        title = std::string(" Multi-path:  ") + dl->fileMask;
    }
    if (fl->levelText[0]) title += std::string("  (") + fl->levelText + ")";
    std::string out = "\n";
    Framed(out, title);
    out += "\n";
    char row[FLIST_ROW_MAX + 1];
    bool single = fl->style[0] != 'M';
    for (int files = 0; files < 2; ++files) {
        if (!(files ? fl->showFiles : fl->showDirs)) continue;
        for (DListNode* n = (files ? dl->files : dl->dirs).head; n; n = n->next) {
            if (EntryOf(n)->excluded) continue;
            row[0] = 0;
            FListRowText(s, EntryOf(n), row);
            // Single-column rows are cut as the pane is scrolled: an offset of 3 drops the first
            // three characters, and one past the row's end leaves an empty line.
            size_t skip = single && fl->hOffset > 0 ? static_cast<size_t>(fl->hOffset) : 0;
            out += (skip < strlen(row) ? row + skip : "") + std::string("\n");
        }
    }
    out += "\n";
    char dirs[32], fileCount[32], bytes[32];
    NumFormatThousands(dirs, static_cast<uint32_t>(fl->shownDirs));
    NumFormatThousands(fileCount, static_cast<uint32_t>(fl->shownFiles));
    NumFormatThousands(bytes, fl->shownBytes);
    std::string summary = std::string(" Dirs(") + dirs + ")  Files(" + fileCount + ")  Bytes(" + bytes + ")  SorteBy(" +
                          dl->sortKey + (dl->sortDir[0] && dl->sortDir[0] != 'A' ? "DESCENDING" : "") + ")";
    Framed(out, summary);
    FILE* f = fopen(path, "wb");
    if (!f) return -1;
    bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose stands first so that the file is closed even after a short write; its own failure
    // counts too, since buffered data may reach the disk only here.
    ok = fclose(f) == 0 && ok;
    return ok ? 0 : -1;
}
