// The rows of an editor options sheet put as its properties, each with its type and the value its
// variable holds, as both editions' Editor Options sheets are built.
#pragma once

struct EditorOptionRow;
struct PropSheet;
struct SessionContext;

// How a sheet's rows are put beside the plain ones.
struct EditorOptionRowsForm {
    // The property of a row whose effect is EDOPT_OWN, added to the sheet: what PropertyAdd
    // answered (null: its variable's value, as any row).
    int (*ownAdd)(SessionContext* s, PropSheet* sheet, const EditorOptionRow& row, const void* context);
    const void* context;          // handed to ownAdd
    const char* const* mayLack;   // the rows (by name, null-ended) the sheet is whole without; null: none
};

// Each row's property added to the sheet, in order. The count of the rows refused (after their
// messages), those the form lets the sheet lack not counted: 0 when the sheet is whole.
int EditorOptionRowsAdd(SessionContext* s, PropSheet* sheet, const EditorOptionRow* rows, int count,
                        const EditorOptionRowsForm& f);
