// A Filters dialog that shows each filter as two fields of a row, its file types and its
// description: the fields filled from the filters kept, and the filters placed from the fields.
#pragma once

struct DialogDialect;
struct FiltersForm;
struct SessionContext;

// Where the filters and the dialog's fields are: filter n is <typeVar>.<n> and <noteVar>.<n>, row
// n's fields <typeField>.<n> and <noteField>.<n>, n from 1 to the filters form's max.
struct FilterFieldsForm {
    const FiltersForm* filters;
    const char* typeVar;    // "ZFILTERS.FILETYPE"
    const char* noteVar;    // "ZFILTERS.ANNOTATE"
    const char* typeField;  // "Filters.Filetype"
    const char* noteField;  // "Filters.Annotate"
};
// Each row's fields from its filter.
void FilterFieldsPut(SessionContext* s, const FilterFieldsForm& f);
// The rows with file types become filters 1, 2, ... in order (FiltersPlace, which writes the
// group): a "/" in a description becomes a blank, and a row without a description is listed
// under its file types.
void FilterFieldsPlace(SessionContext* s, const FilterFieldsForm& f);
// CLEARVYNFILTERS: the one filter All Files (*.*) left and written; when it is the FILTERS dialog
// that the screen shows, that dialog is done (typed elsewhere, what is shown stays).
void FiltersResetAnswer(SessionContext* s, const FilterFieldsForm& f, const DialogDialect& d);
