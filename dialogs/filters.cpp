// The FILTERS list of the open dialog's file type filters (ZFILTERS.1 .. ZFILTERS.16, each an
// annotation, a blank and a pattern) and FILTERS2, which edits one of them. Each change is written
// to the Filters option group at once.
#include "dialogs/filters.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

namespace {

const char* const kAllFiles = "All Files                 *.*";

std::string FilterVar(int n) { return "ZFILTERS." + std::to_string(n); }
std::string Filter(SessionContext* s, int n) { return VarGet(s, FilterVar(n).c_str()); }

std::string NoBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// The list dialog again, once the current command has ended.
void ListAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG FILTERS");
}

}  // namespace

void DlgFiltersOpen(SessionContext* s) {
    int count = 0, width = 0;
    for (int n = 1; n <= FILTERS_MAX; n++) {
        std::string f = Filter(s, n);
        if (f.empty()) continue;
        count++;
        size_t blank = f.rfind(' ');
        int position = blank == std::string::npos ? 0 : static_cast<int>(blank);
        if (position > width) width = position;
    }
    VarPutInt(s, "ZFILTERS.COUNT", count);
    std::string header = "Annotation";
    if ((int)header.size() < width) header.append(width - header.size(), ' ');
    VarPut(s, "Filters.Header", (header + "   FileType").c_str());
    for (int n = 1; n <= FILTERS_MAX; n++) {
        std::string f = Filter(s, n), row;
        if (!f.empty()) {
            size_t blank = f.rfind(' ');
            std::string note = blank == std::string::npos ? "" : f.substr(0, blank);
            std::string type = blank == std::string::npos ? f : f.substr(blank + 1);
            if ((int)note.size() < width) note.append(width - note.size(), ' ');
            row = note + "   " + type;
        }
        VarPut(s, ("Filters.List." + std::to_string(n)).c_str(), row.c_str());
    }
    VarPutInt(s, "Filters.List.0", FILTERS_MAX);
    VarPut(s, "Filters.Popup.Reply", "");
    DialogOpen(s, "filters", DlgFiltersCommit);
}

void DlgFiltersCommit(SessionContext* s) {
    const char* choice = VarGet(s, "Filters.Popup.Reply");
    if (!*choice) choice = VarGet(s, "Filters.BtnPushed");
    char op = AsciiUpper(choice[0]);
    if (op == 'N') {
        // The first unused number: after a gap the next number may hold a filter still.
        int k = 1;
        while (k <= FILTERS_MAX && !Filter(s, k).empty()) k++;
        if (k > FILTERS_MAX) {
            MsgShowF(s, "", "Maximum number of filters allowed is %d.", FILTERS_MAX);
            ListAgain(s);
            return;
        }
        VarPutInt(s, "Filters.FoundPos", k);
        VarPut(s, "Filters2.Annotation", "");
        VarPut(s, "Filters2.FileType", "");
        UiCommandPost(s, "DIALOG FILTERS2");
    } else if (op == 'E' || op == 'D') {
        if (VarGetInt(s, "Filters.List.Reply.0") < 1) {
            MsgShow(s, "", "Must select at least one entry.");
            ListAgain(s);
            return;
        }
        std::string row = NoBlanks(VarGet(s, "Filters.List.Reply.1"));
        int k = 1;
        while (k <= FILTERS_MAX && (Filter(s, k).empty() || NoBlanks(Filter(s, k)) != row)) k++;
        if (k > FILTERS_MAX) {
            MsgShow(s, "", "Selected entry is not a ZFILTERS* var");
            ListAgain(s);
            return;
        }
        if (op == 'E') {
            std::string f = Filter(s, k);
            size_t blank = f.rfind(' ');
            VarPutInt(s, "Filters.FoundPos", k);
            VarPut(s, "Filters2.Annotation", blank == std::string::npos ? "" : f.substr(0, blank).c_str());
            VarPut(s, "Filters2.FileType", blank == std::string::npos ? f.c_str() : f.substr(blank + 1).c_str());
            UiCommandPost(s, "DIALOG FILTERS2");
            return;
        }
        for (int j = k; j < FILTERS_MAX; j++) VarPut(s, FilterVar(j).c_str(), Filter(s, j + 1).c_str());
        VarPut(s, FilterVar(FILTERS_MAX).c_str(), "");
        OptFiltersWrite(s);
        ListAgain(s);
    } else if (op == 'C') {
        // Every filter goes, those after a gap too.
        for (int n = 0; n <= FILTERS_MAX; n++) VarPut(s, FilterVar(n).c_str(), "");
        VarPut(s, "ZFILTERS.1", kAllFiles);
        VarPutInt(s, "ZFILTERS.COUNT", 1);
        OptFiltersWrite(s);
        ListAgain(s);
    } else {
        TaskPop(s);
    }
}

void DlgFilters2Open(SessionContext* s) {
    DialogOpen(s, "filters2", DlgFilters2Commit);
}

void DlgFilters2Commit(SessionContext* s) {
    std::string note = VarGet(s, "Filters2.Annotation"), type = VarGet(s, "Filters2.FileType");
    if (note.empty() || type.empty()) {
        MsgShow(s, "", "Filter requires Annotation and FileType (e.g. All files, *.*)");
        TaskFreeTop(s);
        DlgFilters2Open(s);
        return;
    }
    long k = VarGetInt(s, "Filters.FoundPos");
    if (k < 1 || k > FILTERS_MAX) {
        MsgShowF(s, "", "Filters.FoundPos must be a filter number from 1 to %d: '%s'", FILTERS_MAX,
                 VarGet(s, "Filters.FoundPos"));
        TaskPop(s);
        return;
    }
    VarPut(s, FilterVar((int)k).c_str(), (note + " " + type).c_str());
    OptFiltersWrite(s);
    TaskPop(s);
}
