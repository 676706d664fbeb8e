// The directory compare: the files of one mask in two directories paired by name and compared
// byte for byte, one level deep, with the report CompareDirectory.txt shown in Browse mode.
#include "dialogs/compdir.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"
#include "filelist/compare.h"
#include "filelist/dirlist.h"
#include "filelist/pathopen.h"

namespace {

// Lists the files of two directories under one mask, pairs them by name without regard to case,
// compares each pair by size and then content, and writes the result as a text report. The open
// step copies the saved variables into the dialog's fields; the commit step either runs a folder
// chooser or checks the fields, saves them and starts the compare. Each side's files and their
// statuses are parallel vectors, filled by the pairing and read back by the report. A refusal or
// failure opens the dialog again, which refills its fields from the saved variables.
enum { ST_NONE = 0, ST_ONLY_A = 1, ST_MATCH = 2, ST_NOMATCH = 3 };

// Owns the directory list and frees it on every way out of the compare. The entries in files point
// into that list, so they must not be used once it is freed, and a copied Side would free it
// twice. status[i] belongs to files[i], so files must not be reordered once statuses are set.
struct Side {
    DirList* list = nullptr;
    std::string dir;  // ends with a backslash
    std::vector<std::string> subdirs;
    std::vector<DirEntry*> files;  // by name
    std::vector<int> status;
    ~Side() {
        if (list) DirListFree(list);
    }
};

// The dialog again at once, its task taken off first so that the new run pushes its own.
void CompDirReopen(SessionContext* s) {
    // Freed only when it really is on top: after a failed compare the commit has already taken
    // this task off, and another task must not go in its place.
    if (DialogTaskOnTop(s, "compdir")) TaskFreeTop(s);
    CallPcmdExecute(s, "DIALOG COMPDIR");
}

// "C:\data" becomes "C:\data\", while "C:\" stays as it is, so a file name can be appended
// directly.
std::string WithBackslash(const std::string& d) { return !d.empty() && d.back() == '\\' ? d : d + "\\"; }

std::string Lower(std::string t) {
    // The cast matters: tolower is undefined for a negative char, which a letter outside ASCII can
    // be where char is signed.
    for (char& c : t) c = (char)tolower((unsigned char)c);
    return t;
}

// Fills an empty Side from one directory and returns -1 when no list could be built. Subdirectory
// names are copied as strings for the report; files stay as pointers into the list.
int SideBuild(SessionContext* s, Side& side, const std::string& dir, const std::string& mask) {
    side.dir = WithBackslash(dir);
    side.list = DirListBuild(s, nullptr, side.dir.c_str(), mask.c_str(), "*.*", 1, 1, 0);
    if (!side.list) return -1;
    // The cast from node to entry relies on the list node sitting at the very start of DirEntry.
    for (DListNode* n = side.list->dirs.head; n; n = n->next) {
        const char* name = reinterpret_cast<DirEntry*>(n)->name;
        if (strcmp(name, ".") != 0 && strcmp(name, "..") != 0) side.subdirs.push_back(name);
    }
    for (DListNode* n = side.list->files.head; n; n = n->next) side.files.push_back(reinterpret_cast<DirEntry*>(n));
    // The report prints files in this order. Being stable, the sort keeps names that differ only
    // in case in their listed order.
    std::stable_sort(side.files.begin(), side.files.end(),
                     [](DirEntry* a, DirEntry* b) { return Lower(a->name) < Lower(b->name); });
    side.status.assign(side.files.size(), ST_NONE);
    return 0;
}

const char* const kSeparator = "\n  ----------------------------------------------------------------------\n\n";

void FileLine(FILE* f, const char* name, size_t width, const char* what) {
    fprintf(f, "  %-*s  %s\n", (int)width, name, what);
}

// Pairs, compares and reports. 0 when the report was written into `report`.
int CompareAndReport(SessionContext* s, const std::string& a, const std::string& b, const std::string& r,
                     const std::string& mask, std::string& report) {
    VarPut(s, "ZSLIST.SHOW", "FilesOnly");
    Side sa, sb;
    if (SideBuild(s, sa, a, mask) != 0) {
        MsgShow(s, "", "unable to create directory list for PathA");
        return -1;
    }
    if (SideBuild(s, sb, b, mask) != 0) {
        MsgShow(s, "", "unable to create directory list for PathB");
        return -1;
    }
    int match = 0, nomatch = 0;
    for (size_t i = 0; i < sa.files.size(); i++) {
        // Takes the first B file of the same name that is still ST_NONE, so one B file is never
        // paired twice. With "a.txt" in A and "A.TXT" in B, the two pair up.
        size_t j = 0;
        while (j < sb.files.size() && (sb.status[j] != ST_NONE || Lower(sb.files[j]->name) != Lower(sa.files[i]->name))) j++;
        if (j == sb.files.size()) {
            sa.status[i] = ST_ONLY_A;
            continue;
        }
        const std::string pa = sa.dir + StrUpperCopy(sa.files[i]->name), pb = sb.dir + StrUpperCopy(sb.files[j]->name);
        // A length equal to VYN_PATH_MAX is refused too, since the terminating null needs one more
        // byte.
        if (pa.size() >= VYN_PATH_MAX || pb.size() >= VYN_PATH_MAX) {
            MsgShowF(s, "", "File name too long to compare:\n\n%s", pa.size() >= VYN_PATH_MAX ? pa.c_str() : pb.c_str());
            return -1;
        }
        // A negative size ends the whole compare. The report file is not open yet, so one from an
        // earlier run stays untouched.
        const int32_t za = FileSizeGet(s, pa.c_str());
        if (za < 0) return -1;
        const int32_t zb = FileSizeGet(s, pb.c_str());
        if (zb < 0) return -1;
        // Different sizes settle it without reading: 100 against 120 bytes is no match. Only equal
        // sizes go on to the byte compare, where 0 means identical and a negative result stops the
        // run.
        int st = ST_NOMATCH;
        if (za == zb) {
            const int rc = FileCompareBinary(s, pa.c_str(), pb.c_str());
            if (rc < 0) return -1;
            if (rc == 0) st = ST_MATCH;
        }
        sa.status[i] = sb.status[j] = st;
        (st == ST_MATCH ? match : nomatch)++;
    }
    report = WithBackslash(r) + "CompareDirectory.txt";
    FILE* f = fopen(report.c_str(), "w");
    if (!f) {
        MsgShowF(s, "", "Unable to open report file %s'", report.c_str());
        return -1;
    }
    // The longest name on either side sets the column width, so the result texts line up through
    // all sections.
    size_t width = 0;
    for (DirEntry* e : sa.files) width = std::max(width, strlen(e->name));
    for (DirEntry* e : sb.files) width = std::max(width, strlen(e->name));
    fputs("\n  ------------------------\n  Directory Compare Report\n  ------------------------\n", f);
    fputs(kSeparator, f);
    fprintf(f, "  PathA: %s\n  PathB: %s\n", a.c_str(), b.c_str());
    const struct {
        Side* side;
        const char* title;
    } subs[] = {{&sa, "Sub-directories in PathA that are not compared:"},
                {&sb, "Sub-directories in PathB that are not compared:"}};
    for (const auto& sub : subs) {
        // A side without subdirectories gets neither separator nor title, unlike the file sections
        // below, whose separator is printed even when they are empty.
        if (sub.side->subdirs.empty()) continue;
        fputs(kSeparator, f);
        fprintf(f, "  %s\n\n", sub.title);
        for (const std::string& d : sub.side->subdirs) fprintf(f, "    %s\n", d.c_str());
    }
    // These three sections are read from A's statuses alone; a pair has the same status on both
    // sides and is listed once, under A's spelling of the name.
    const struct {
        int status;
        const char* what;
    } sections[] = {{ST_MATCH, "In A & B, match"}, {ST_NOMATCH, "In A & B, no match"}, {ST_ONLY_A, "In path A, not in B"}};
    int onlyA = 0, onlyB = 0;
    for (const auto& sec : sections) {
        fputs(kSeparator, f);
        for (size_t i = 0; i < sa.files.size(); i++) {
            if (sa.status[i] != sec.status) continue;
            FileLine(f, sa.files[i]->name, width, sec.what);
            if (sec.status == ST_ONLY_A) onlyA++;
        }
    }
    fputs(kSeparator, f);
    for (size_t j = 0; j < sb.files.size(); j++) {
        // A B file still at ST_NONE was claimed by no A file, which is what makes it B only.
        if (sb.status[j] != ST_NONE) continue;
        FileLine(f, sb.files[j]->name, width, "In path B, not in A");
        onlyB++;
    }
    fputs("\n  -------\n  Summary\n  -------\n\n", f);
    fprintf(f, "  Total files in Path A:       %04d\n\n", (int)sa.files.size());
    fprintf(f, "  Total files in Path B:       %04d\n\n", (int)sb.files.size());
    fprintf(f, "  Total files in B match A:    %04d\n\n", match);
    fprintf(f, "  Total files in B nomatch A:  %04d\n\n", nomatch);
    fprintf(f, "  Total files in A not in B:   %04d\n\n", onlyA);
    fprintf(f, "  Total files in B not in A:   %04d\n\n", onlyB);
    fputs("  -------------\n  End of Report\n  -------------\n", f);
    // Read before fclose, after which the stream may no longer be touched. The fclose result
    // counts as well, because buffered text may only reach the disk there.
    const bool ok = !ferror(f);
    if (fclose(f) != 0 || !ok) {
        MsgShowF(s, "", "Unable to write report file %s'", report.c_str());
        return -1;
    }
    return 0;
}

}  // namespace

void DlgCompDirOpen(SessionContext* s) {
    VarPut(s, "CompDir.PathA", VarGet(s, "ZCOMPDIR.PATHA"));
    VarPut(s, "CompDir.PathB", VarGet(s, "ZCOMPDIR.PATHB"));
    VarPut(s, "CompDir.PathReport", VarGet(s, "ZCOMPDIR.PATHREPORT"));
    const char* type = VarGet(s, "ZCOMPDIR.FILETYPE");
    // The default has both the dot and the wild card that the commit step asks for.
    VarPut(s, "CompDir.FileType", type[0] ? type : "*.*");
    // Cleared so that a button from an earlier showing is not taken for this one's answer.
    VarPut(s, "CompDir.BtnPushed", "");
    DialogOpen(s, "compdir", DlgCompDirCommit);
}

// Chosen or not, the dialog comes back with its fields from the variables.
static void CompDirAgain(SessionContext* s) {
    // The dummy is pushed only to be popped: the pop activates the dialog's task below it.
    TaskNew(s, "dialog", "dummy");
    TaskPop(s);
}

void DlgCompDirBrowse(SessionContext* s, const char* variable) {
    BrowseButtonRun(s, {BROWSE_FOLDER, variable}, {nullptr, CompDirAgain, true});
}

void DlgCompDirCommit(SessionContext* s) {
    const char button = VarGet(s, "CompDir.BtnPushed")[0];
    if (button == '1' || button == '2') {
        DlgCompDirBrowse(s, button == '1' ? "ZCOMPDIR.PATHA" : "ZCOMPDIR.PATHB");
        return;
    }
    // Copied into strings because showing a message sets variables of its own, and these values
    // are needed after several of them.
    const std::string a = VarGet(s, "CompDir.PathA"), b = VarGet(s, "CompDir.PathB");
    const std::string r = VarGet(s, "CompDir.PathReport"), m = VarGet(s, "CompDir.FileType");
    bool failed = false;
    if (a.find('\\') == std::string::npos) {
        MsgShow(s, "", "Directory A is required and must be a path");
        failed = true;
    }
    if (b.find('\\') == std::string::npos) {
        MsgShow(s, "", "Directory B is required and must be a path");
        failed = true;
    }
    // The file type is checked even when A or B has failed, the report directory only when both
    // have passed. "*.txt" is accepted, "*" lacks the dot and "readme.txt" lacks the wild card.
    const char* refused = nullptr;
    if (m.find('.') == std::string::npos) refused = "File type must contain dot character";
    else if (m.find_first_of("*?") == std::string::npos) refused = "File type must contain wild card character";
    // The report goes to a folder of its own: written into A or B it would join the compared files.
    else if (!failed && r.find('\\') == std::string::npos) refused = "Report directory is required and must be a path";
    else if (!failed && (PathsSame(r.c_str(), a.c_str()) || PathsSame(r.c_str(), b.c_str())))
        refused = "Report directory must differ from PathA and PathB";
    if (refused) MsgShow(s, "", refused);
    if (refused || failed) {
        CompDirReopen(s);
        return;
    }
    // Saved before the directories are looked up, so a path that turns out not to exist is still
    // in its field when the dialog comes back.
    VarPut(s, "ZCOMPDIR.PATHA", a.c_str());
    VarPut(s, "ZCOMPDIR.PATHB", b.c_str());
    VarPut(s, "ZCOMPDIR.PATHREPORT", r.c_str());
    VarPut(s, "ZCOMPDIR.FILETYPE", m.c_str());
    // Tells a path that is not there from one that names a file. A's message is shown at once and
    // B is still checked, so both can be reported in one go.
    if (!FileExists(a.c_str()) && !PathIsDirectory(a.c_str())) {
        MsgShow(s, "", "Unable to access PathA");
        failed = true;
    } else if (!PathIsDirectory(a.c_str())) {
        MsgShow(s, "", "PathA is not a directory");
        failed = true;
    }
    if (!FileExists(b.c_str()) && !PathIsDirectory(b.c_str())) refused = "Unable to access PathB";
    else if (!PathIsDirectory(b.c_str())) refused = "PathB is not a directory";
    if (refused) MsgShow(s, "", refused);
    if (refused || failed) {
        CompDirReopen(s);
        return;
    }
    // The dialog's task is off the list while the compare runs: a message in a pop-up of its own
    // would otherwise find it on top when the pop-up ends and post the dialog a second time.
    if (DialogTaskOnTop(s, "compdir")) TaskFreeTop(s);
    std::string report;
    if (CompareAndReport(s, a, b, r, m, report) != 0) {
        CompDirReopen(s);
        return;
    }
    // The dialog's task goes below the report's Browse: ending the Browse brings the dialog back.
    // When the Browse did not open here, nothing would show the dialog: its task goes again.
    TaskNew(s, "dialog", "COMPDIR");
    FileOpenForEdit(s, report.c_str(), 'B');
    if (DialogTaskOnTop(s, "compdir")) TaskPop(s);
}
