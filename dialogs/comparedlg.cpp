// The Compare dialog: the old and new file, column range and options of a file compare, kept as
// the persistent ZCOMP settings, then the compare and its report.
#include "dialogs/comparedlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"
#include "filelist/compare.h"
#include "filelist/pathopen.h"

namespace {

// Dialog field and the compare setting it shows.
const struct {
    const char* field;
    const char* setting;
} kFields[] = {
    {"Compare.SpecOld", "ZCOMP.SPEC.OLD"},
    {"Compare.SpecNew", "ZCOMP.SPEC.NEW"},
    {"Compare.ColStart", "ZCOMP.COL.START"},
    {"Compare.ColEnd", "ZCOMP.COL.END"},
    {"Compare.Mode", "ZCOMP.MODE"},
    {"Compare.MaxReclen", "ZCOMP.MAXRECLEN"},
    {"Compare.Terminators", "ZCOMP.TERMINATORS"},
    {"Compare.EBCDIC", "ZCOMP.EBCDIC"},
    {"Compare.IgnoreWhitespace", "ZCOMP.IGNORE.WHITESPACE"},
    {"Compare.IgnoreEmptyLines", "ZCOMP.IGNORE.EMPTYLINES"},
    {"Compare.IgnoreCase", "ZCOMP.IGNORE.CASE"},
};

// The dialog's own task goes quietly: the dialog comes back by the command posted after it, or
// the task below is activated. Kept on the list, a message shown in a pop-up of its own would
// find it on top when the pop-up ends and post the dialog a second time.
void CompareTaskDrop(SessionContext* s) {
    if (DialogTaskOnTop(s, "compare")) TaskFreeTop(s);
}

// The dialog again, with its fields from the settings (its task is off the list already).
void CompareRefuse(SessionContext* s, const char* text) {
    MsgShow(s, "", text);
    UiCommandPost(s, "DIALOG COMPARE");
}

// The dialog asked for again, its fields from the settings.
void CompareAgain(SessionContext* s) { UiCommandPost(s, "DIALOG COMPARE"); }

// The chosen file becomes the setting; a cancelled chooser keeps the one there was. What was
// typed in the other fields becomes their settings, so that the dialog shown again keeps it. The
// chooser starts in the folder of the file named so far, with its extension's mask.
void CompareBrowse(SessionContext* s, const char* setting, const char* from) {
    for (const auto& f : kFields)
        if (strcmp(f.setting, setting) != 0) VarPut(s, f.setting, VarGet(s, f.field));
    char dir[VYN_PATH_MAX], mask[64];
    FileSpecSplit(s, dir, sizeof dir, mask, sizeof mask, from);
    const std::string start = std::string("=") + dir;
    BrowseButtonRun(s, {BROWSE_FILE, setting, nullptr, nullptr, start.c_str(), false, mask},
                    {nullptr, CompareAgain, true, CompareTaskDrop});
}

// A file that can be compared: named with a folder, present and readable. An empty file is an
// empty file and is compared as one.
int CompareFileUsable(SessionContext* s, const char* path) {
    if (!FileExists(path) || PathIsDirectory(path)) return 0;
    return FileSizeGet(s, path) >= 0;
}

long ColumnOf(const char* text) { return strtol(text, nullptr, 10); }

}  // namespace

void FileSpecSplit(SessionContext* s, char* dir, size_t dirSize, char* mask, size_t maskSize, const char* spec) {
    std::string root = "C:\\";
    if (s->installDir[0] && s->installDir[1] == ':') root = std::string(s->installDir, 2) + "\\";
    const std::string text = spec ? spec : "";
    std::string d = root, m = "*.*";
    const size_t mark = text.find_last_of(".\\");
    if (mark != std::string::npos && text[mark] == '.') m = "*." + text.substr(mark + 1);
    const size_t slash = mark == std::string::npos ? std::string::npos : text.find_last_of('\\', mark);
    if (slash != std::string::npos) {
        d = PathIsRoot(text.c_str(), text.c_str() + slash) ? text.substr(0, slash + 1) : text.substr(0, slash);
    }
    snprintf(dir, dirSize, "%s", d.c_str());
    snprintf(mask, maskSize, "%s", m.c_str());
}

void CompareFile(SessionContext* s) {
    for (const auto& f : kFields) VarPut(s, f.field, VarGet(s, f.setting));
    // A compare without a mode chosen is a full one.
    if (!*VarGet(s, "Compare.Mode")) VarPut(s, "Compare.Mode", "Full");
    VarPut(s, "Compare.BtnPushed", "");
    DialogOpen(s, "compare", DlgCompareCommit);
}

void DlgCompareCommit(SessionContext* s) {
    const char button = VarGet(s, "Compare.BtnPushed")[0];
    if (button == '1') {
        CompareBrowse(s, "ZCOMP.SPEC.OLD", VarGet(s, "Compare.SpecOld"));
        return;
    }
    if (button == '2') {
        const char* from = VarGet(s, "Compare.SpecNew");
        CompareBrowse(s, "ZCOMP.SPEC.NEW", from[0] ? from : VarGet(s, "Compare.SpecOld"));
        return;
    }
    const bool quick = strcmp(VarGet(s, "Compare.Mode"), "Quick") == 0;
    for (const auto& f : kFields) {
        const bool ignore = strncmp(f.setting, "ZCOMP.IGNORE.", 13) == 0;
        VarPut(s, f.setting, quick && ignore ? "FALSE" : VarGet(s, f.field));
        VarSetPersistent(s, f.setting, 1);
    }
    const std::string oldPath = VarGet(s, "ZCOMP.SPEC.OLD"), newPath = VarGet(s, "ZCOMP.SPEC.NEW");
    const long first = ColumnOf(VarGet(s, "ZCOMP.COL.START")), last = ColumnOf(VarGet(s, "ZCOMP.COL.END"));
    const char* refused = nullptr;
    if (!strchr(oldPath.c_str(), '\\')) refused = "Old file must be fully qualified name.";
    else if (!CompareFileUsable(s, oldPath.c_str())) refused = "Old file does not exist or cannot be read.";
    else if (!strchr(newPath.c_str(), '\\')) refused = "New file must be fully qualified name.";
    else if (!CompareFileUsable(s, newPath.c_str())) refused = "New file does not exist or cannot be read.";
    else if (first < 1) refused = "'From' column must be equal or greater than 1.";
    else if (last < first) refused = "'To' column must be equal or greater than 'From' column.";
    else if (oldPath == newPath) refused = "CompareFile: names are identical.";
    // The full report replaces VynCompare.txt in the first temporary directory: never one of the
    // files it is made from.
    char report[PATH_SEARCH_OUT];
    if (PathFirstDirJoin(s, "ZPATH.TEMP", "VynCompare.txt", report, sizeof report) != 0) report[0] = '\0';
    if (!refused && !quick && report[0] && (PathsSame(report, oldPath.c_str()) || PathsSame(report, newPath.c_str())))
        refused = "The compare report VynCompare.txt cannot be one of the compared files.";
    if (refused) {
        CompareTaskDrop(s);
        CompareRefuse(s, refused);
        return;
    }
    // Off the list before the compare runs, as the Find dialog does before its command: the task
    // below is active again, and the compare's result ends on it.
    if (DialogTaskOnTop(s, "compare")) TaskPop(s);
    // A report left by an earlier run must not pass for this run's.
    if (!quick && report[0]) remove(report);
    if (FileCompareRun(s, oldPath.c_str(), newPath.c_str(), (int32_t)first, (int32_t)(last > 0x7fffffff ? 0x7fffffff : last)) != 0) {
        UiCommandPost(s, "DIALOG COMPARE");
        return;
    }
    PersistentVarsWrite(s);
    if (quick) return;
    if (!report[0] || !FileExists(report)) {
        CompareRefuse(s, "Unable to find report file.");
        return;
    }
    FileOpenForEdit(s, report, 'B');
}
