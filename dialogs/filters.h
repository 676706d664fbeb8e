// The FILTERS and FILTERS2 dialogs: the file type filters of the open dialog listed, added,
// edited, deleted and reset; and a Filters dialog that shows each filter as two fields of a row.
#pragma once

#include <string>
#include <vector>

struct DialogDialect;
struct FiltersForm;
struct SessionContext;

// The open dialog offers the filters ZFILTERS.1 to ZFILTERS.16.
const int FILTERS_MAX = 16;

void DlgFiltersOpen(SessionContext* s);
void DlgFiltersCommit(SessionContext* s);
void DlgFilters2Open(SessionContext* s);
void DlgFilters2Commit(SessionContext* s);

// A filter as the user gave it: its description and its file types ("" both: no filter).
struct FilterEntry {
    std::string note;
    std::string type;
};
// How one edition keeps its filters: how many it has, how filter n (from 1) is stored (an empty
// entry clears it), the writer of its option group, and the description of the one filter a reset
// leaves (its file types "*.*").
struct FiltersForm {
    int max;
    void (*put)(SessionContext* s, int n, const FilterEntry& e);
    void (*write)(SessionContext* s);
    const char* allFilesNote;
};
// KalverEdition's: ZFILTERS.<n> "<description> <file types>", the Filters group.
extern const FiltersForm kFiltersFormShared;
// The filters given become filters 1, 2, ... in order (an empty entry leaves its number empty),
// every number after them is cleared, and the option group written.
void FiltersPlace(SessionContext* s, const FiltersForm& f, const std::vector<FilterEntry>& entries);
// The one filter All Files (*.*) left and written.
void FiltersReset(SessionContext* s, const FiltersForm& f);

// ---------------------------------------------------------------------------------------------
// A Filters dialog that shows each filter as two fields of a row, its file types and its
// description: the fields filled from the filters kept, and the filters placed from the fields.
// Filter n is ZFILTERS.FILETYPE.<n> and ZFILTERS.ANNOTATE.<n> (core/optgroups.h), row n's fields
// Filters.Filetype.<n> and Filters.Annotate.<n>, n from 1 to the filters form's max.

// Each row's fields from its filter.
void FilterFieldsPut(SessionContext* s, const FiltersForm& f);
// The rows with file types become filters 1, 2, ... in order (FiltersPlace, which writes the
// group): a "/" in a description becomes a blank, and a row without a description is listed
// under its file types.
void FilterFieldsPlace(SessionContext* s, const FiltersForm& f);
// CLEARVYNFILTERS: the one filter All Files (*.*) left and written; when it is the FILTERS dialog
// that the screen shows, that dialog is done (typed elsewhere, what is shown stays).
void FiltersResetAnswer(SessionContext* s, const FiltersForm& f, const DialogDialect& d);
