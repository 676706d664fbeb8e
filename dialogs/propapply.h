// A property's confirmed value, as both editions take it: applied at once by its sheet's own apply
// step, or kept for the sheet's done step.
#pragma once

struct PropEditForm;
struct PropEditor;
struct PropSheetItem;
struct SessionContext;

// The value the editor ed gives back taken (PropEditValueTake); then "name=value" handed to the
// current sheet's apply step where it has one, else the property marked changed for the sheet's
// done step. 0 once taken (whatever the apply step answered), -1 after its refusal (nothing applied).
int PropEditValueCommit(SessionContext* s, PropSheetItem* item, const PropEditor& ed, const PropEditForm& f);
