// The refusals of a dialog definition's objects at the end of its reading that both dialects word
// alike.
#include "dialogs/dialogcheck.h"

const char kDialogNoType[] = "Dialog %s: OBJECT %d has no TYPE";
const char kDialogVarRefused[] = "Dialog %s: OBJECT %d must not have VAR";
const char kDialogVarMissing[] = "Dialog %s: OBJECT %d must have VAR";
const char kDialogTextMissing[] = "Dialog %s: OBJECT %d must have TEXT";
const char kDialogButtonTextMissing[] = "Dialog %s: OBJECT %d must have TEXT or ZVAR";
const char kDialogSortRefused[] = "Dialog %s: OBJECT %d can not have SORT";
const char kDialogColorRefused[] = "Dialog %s: OBJECT %d can not have COLOR";
