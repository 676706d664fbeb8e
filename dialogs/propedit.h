// The editing of one property of a sheet, as both editions take it: the row picked for its editor,
// and the value its editor gives back, each refused in an edition's words, then applied at once or
// kept for the sheet's done step.
#pragma once

#include "core/msg.h"
#include "dialogs/propsheet.h"

struct PropEditForm;
struct PropEditor;
struct PropSheetItem;
struct SessionContext;

// How an edition words and shows the refusals of editing a property.
struct PropEditForm {
    void (*say)(SessionContext* s, const char* msgId, const char* text);
    MsgForm noRow;     // an edit asked with no row chosen
    MsgForm notFound;  // a row naming no property of the sheet, %s the name (text null: nothing said)
    MsgForm readOnly;  // a property of a type without an editor, %s its name
    // A value refused by its check (by PSCHECK_*, %s the property's name), in the number editor
    // and in the string editor.
    const MsgForm* numberRefusals;
    const MsgForm* stringRefusals;
    int choiceSpelling;  // a choice typed in any case keeps the choice's own spelling
    // A number's range as its editor shows it: the variable, and its text (%d the minimum, then the
    // maximum).
    const char* rangeVar;
    const char* rangeText;
};

// What a pick of a row for its editor comes to.
enum { PROPEDIT_PICKED = 0, PROPEDIT_REFUSED, PROPEDIT_UNKNOWN };
// The property the chosen row of the sheet's list names (its first word; row null: no row chosen),
// for its editor: PROPEDIT_PICKED with *item; PROPEDIT_REFUSED after the refusal of a view-only
// sheet (in the sheet's own words), of no row, or of a property whose type has no editor (*item
// that property); or PROPEDIT_UNKNOWN after the refusal (where the form words one) of a row naming
// no property.
int PropEditPick(SessionContext* s, PropSheet* sheet, const char* row, const PropEditForm& f, PropSheetItem** item);
// The value the editor ed gives back (<prefix>.Value), checked where the editor checks it, stored
// in the property: 0, or -1 after its refusal (the property kept).
int PropEditValueTake(SessionContext* s, PropSheetItem* item, const PropEditor& ed, const PropEditForm& f);
// The editor of the type (one that has an editor) made ready for the property: a number's range
// in the form's variable, then the property's name, value and choices (PropEditorVarsSet).
const PropEditor* PropEditorReady(SessionContext* s, PropSheetItem* item, int type, const PropEditForm& f);

// ---------------------------------------------------------------------------------------------
// A property's confirmed value, as both editions take it: applied at once by its sheet's own apply
// step, or kept for the sheet's done step.

// The value the editor ed gives back taken (PropEditValueTake); then "name=value" handed to the
// current sheet's apply step where it has one, else the property marked changed for the sheet's
// done step. 0 once taken (whatever the apply step answered), -1 after its refusal (nothing applied).
int PropEditValueCommit(SessionContext* s, PropSheetItem* item, const PropEditor& ed, const PropEditForm& f);
