// The Filters dialog of a row of fields a filter: its fields filled and its rows placed.
#include "dialogs/filterfields.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/filters.h"
#include "dialogs/listwalk.h"

namespace {

std::string Indexed(const char* prefix, int n) { return std::string(prefix) + "." + std::to_string(n); }
std::string Get(SessionContext* s, const char* prefix, int n) { return VarGet(s, Indexed(prefix, n).c_str()); }

}  // namespace

void FilterFieldsPut(SessionContext* s, const FilterFieldsForm& f) {
    for (int n = 1; n <= f.filters->max; n++) {
        VarPut(s, Indexed(f.typeField, n).c_str(), Get(s, f.typeVar, n).c_str());
        VarPut(s, Indexed(f.noteField, n).c_str(), Get(s, f.noteVar, n).c_str());
    }
}

void FilterFieldsPlace(SessionContext* s, const FilterFieldsForm& f) {
    std::vector<FilterEntry> entries;
    for (int n = 1; n <= f.filters->max; n++) {
        const std::string type = Get(s, f.typeField, n);
        if (type.empty()) continue;
        std::string annotation = Get(s, f.noteField, n);
        for (char& c : annotation)
            if (c == '/') c = ' ';
        // The chooser needs a description: a filter without one is listed under its file type.
        if (annotation.find_first_not_of(' ') == std::string::npos) annotation = type;
        entries.push_back({annotation, type});
    }
    FiltersPlace(s, *f.filters, entries);
}

void FiltersResetAnswer(SessionContext* s, const FilterFieldsForm& f, const DialogDialect& d) {
    FiltersReset(s, *f.filters);
    char shown[64];
    if (UiDialogShown(s, shown, sizeof shown) && !strcmp(shown, "FILTERS")) DialogShowAgain(s, d, DLG_AGAIN_BACK, "FILTERS");
}
