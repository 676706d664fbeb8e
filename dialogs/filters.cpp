// The FILTERS list of the open dialog's file type filters (ZFILTERS.1 .. ZFILTERS.16, each an
// annotation, a blank and a pattern) and FILTERS2, which edits one of them, and the Filters dialog
// of two fields a row. Each change is written to the Filters option group at once.
#include "dialogs/filters.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/ossvc.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

std::string FilterVar(int n) { return "ZFILTERS." + std::to_string(n); }
std::string Filter(SessionContext* s, int n) { return VarGet(s, FilterVar(n).c_str()); }

// A filter's description and file types: what comes before and after its last blank.
FilterEntry EntryOf(const std::string& f) {
    const size_t blank = f.rfind(' ');
    if (blank == std::string::npos) return {"", f};
    return {f.substr(0, blank), f.substr(blank + 1)};
}

// A number left empty that was never set stays unset: the group's writer ends at the first one.
void PutShared(SessionContext* s, int n, const FilterEntry& e) {
    const std::string text = e.note.empty() ? e.type : e.note + " " + e.type;
    if (text.empty() && !VarExists(s, FilterVar(n).c_str())) return;
    VarPut(s, FilterVar(n).c_str(), text.c_str());
}

// Every filter of the dialog's numbers, in order.
std::vector<FilterEntry> Entries(SessionContext* s, const FiltersForm& f) {
    std::vector<FilterEntry> out;
    for (int n = 1; n <= f.max; n++) {
        const std::string text = Filter(s, n);
        out.push_back(text.empty() ? FilterEntry{} : EntryOf(text));
    }
    return out;
}

// The list dialog again, once the current command has ended.
void ListAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG FILTERS");
}

}  // namespace

const FiltersForm kFiltersFormShared = {FILTERS_MAX, PutShared, OptFiltersWrite, "All Files                "};

void FiltersPlace(SessionContext* s, const FiltersForm& f, const std::vector<FilterEntry>& entries) {
    assert(static_cast<int>(entries.size()) <= f.max);
    int n = 0;
    for (const FilterEntry& e : entries) f.put(s, ++n, e);
    while (n < f.max) f.put(s, ++n, FilterEntry{});
    f.write(s);
}

void FiltersReset(SessionContext* s, const FiltersForm& f) { FiltersPlace(s, f, {{f.allFilesNote, "*.*"}}); }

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
    std::vector<std::string> rows;
    for (int n = 1; n <= FILTERS_MAX; n++) {
        std::string f = Filter(s, n), row;
        if (!f.empty()) {
            size_t blank = f.rfind(' ');
            std::string note = blank == std::string::npos ? "" : f.substr(0, blank);
            std::string type = blank == std::string::npos ? f : f.substr(blank + 1);
            if ((int)note.size() < width) note.append(width - note.size(), ' ');
            row = note + "   " + type;
        }
        rows.push_back(row);
    }
    ListRowsPut(s, "Filters.List", rows);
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
        std::string row = StrBlanksDropped(VarGet(s, "Filters.List.Reply.1"));
        int k = 1;
        while (k <= FILTERS_MAX && (Filter(s, k).empty() || StrBlanksDropped(Filter(s, k)) != row)) k++;
        if (k > FILTERS_MAX) {
            MsgShow(s, "", "Selected entry is not a ZFILTERS* var");
            ListAgain(s);
            return;
        }
        if (op == 'E') {
            const FilterEntry e = EntryOf(Filter(s, k));
            VarPutInt(s, "Filters.FoundPos", k);
            VarPut(s, "Filters2.Annotation", e.note.c_str());
            VarPut(s, "Filters2.FileType", e.type.c_str());
            UiCommandPost(s, "DIALOG FILTERS2");
            return;
        }
        // The filters after the deleted one move up a number, gaps and all.
        std::vector<FilterEntry> entries = Entries(s, kFiltersFormShared);
        entries.erase(entries.begin() + (k - 1));
        FiltersPlace(s, kFiltersFormShared, entries);
        ListAgain(s);
    } else if (op == 'C') {
        // Every filter goes, those after a gap too.
        VarPut(s, FilterVar(0).c_str(), "");
        FiltersReset(s, kFiltersFormShared);
        VarPutInt(s, "ZFILTERS.COUNT", 1);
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
    std::vector<FilterEntry> entries = Entries(s, kFiltersFormShared);
    entries[k - 1] = {note, type};
    FiltersPlace(s, kFiltersFormShared, entries);
    TaskPop(s);
}

// ---------------------------------------------------------------------------------------------
// The Filters dialog of a row of fields a filter: its fields filled and its rows placed.

namespace {

std::string Indexed(const char* prefix, int n) { return std::string(prefix) + "." + std::to_string(n); }

// Where the filters and the dialog's fields are.
const char kTypeVar[] = "ZFILTERS.FILETYPE";
const char kNoteVar[] = "ZFILTERS.ANNOTATE";
const char kTypeField[] = "Filters.Filetype";
const char kNoteField[] = "Filters.Annotate";

}  // namespace

void FilterFieldsPut(SessionContext* s, const FiltersForm& f) {
    for (int n = 1; n <= f.max; n++) {
        VarPut(s, Indexed(kTypeField, n).c_str(), DialogListEntryOf(s, kTypeVar, n).c_str());
        VarPut(s, Indexed(kNoteField, n).c_str(), DialogListEntryOf(s, kNoteVar, n).c_str());
    }
}

void FilterFieldsPlace(SessionContext* s, const FiltersForm& f) {
    std::vector<FilterEntry> entries;
    for (int n = 1; n <= f.max; n++) {
        const std::string type = DialogListEntryOf(s, kTypeField, n);
        if (type.empty()) continue;
        std::string annotation = DialogListEntryOf(s, kNoteField, n);
        for (char& c : annotation)
            if (c == '/') c = ' ';
        // The chooser needs a description: a filter without one is listed under its file type.
        if (annotation.find_first_not_of(' ') == std::string::npos) annotation = type;
        entries.push_back({annotation, type});
    }
    FiltersPlace(s, f, entries);
}

void FiltersResetAnswer(SessionContext* s, const FiltersForm& f, const DialogDialect& d) {
    FiltersReset(s, f);
    char shown[64];
    if (UiDialogShown(s, shown, sizeof shown) && !strcmp(shown, "FILTERS")) DialogShowAgain(s, d, DLG_AGAIN_BACK, "FILTERS");
}
