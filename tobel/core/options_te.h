// TobelEdition's options at start-up: the persistent variables, the search lists, every option
// group in its order, the defaults of the option variables still empty and the colour scheme.
#pragma once

#include "core/itemlist.h"
#include "core/listrows.h"

struct SessionContext;
struct OptKeyword;
struct ActionKeyStore;

// TobelEdition's own rows of the Display group (the field effect, the command labels, the chrome
// buttons, the message row, the scroll bar and the caret shapes), of the Misc group (the actions
// of the five action keys, its first ACTION_KEYS rows, and the colour scheme's name) and of the
// Flist group (the find bounds and the user line commands); its edition record hands them to the
// shared groups.
extern const OptKeyword kDisplayRowsTe[];
extern const int kDisplayRowCountTe;
extern const OptKeyword kMiscRowsTe[];
extern const int kMiscRowCountTe;
const int ACTION_KEYS = 5;
extern const OptKeyword* const kFlistRowsTe;
extern const int kFlistRowCountTe;
// The General group's own rows: the scroll speed, the insert mode at start and after a function
// key, the list line-command legend and the Recent list's order.
extern const OptKeyword kGeneralRowsTe[];
extern const int kGeneralRowCountTe;
// The session's action name of action key i (0 to 4, in kMiscRowsTe's order: Enter, RightCTRL,
// CTRLEnter, NumKeypadEnter, NumKeypadPlus), TE_ACTION_NAME bytes.
char* ActionKeySlot(int i);
// The action keys' store (core/actionkeys.h): the Misc rows above and their slots.
extern const ActionKeyStore kActionKeysTe;

// The start-up step between the options directories and the main window. Returns what reading
// the persistent variables returned (0, or -1 when there was no file).
int OptionsLoadTe(SessionContext* s);
// The palette back to the built-in scheme's 16 colours.
void PaletteDefaultsTe(SessionContext* s);
