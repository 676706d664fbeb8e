// The Editor Options property sheet in this edition's form: its messages, its list panel and the
// edit pop-up commands kept in their numbered variables.
#include "tobel/dialogs/edoptions_te.h"

#include "dialogs/edoptions.h"
#include "tobel/core/options_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/propsheet_te.h"

namespace {

const EditOptionsForm kForm = {&kDialectTe, PropSheetRunTe};

}  // namespace

void DlgEditOptionsOpen(SessionContext* s) { EditOptionsSheetOpen(s, kForm); }

int EditOptionsPropApply(SessionContext* s, const char* text) { return EditOptionsSheetApply(s, text, kForm); }
