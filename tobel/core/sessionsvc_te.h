// Small services of TobelEdition's session that several panels share: the main window title with
// the panel ID, the favorites, switching between the edits and File Lists on the panel stack, and
// the refusal of actions while a macro's dialog is shown. The command and file histories are the
// shared ones (core/history.h).
#pragma once

struct SessionContext;
struct PanelStackEntry;

// The panel the caption names (g_ui.titlePanelName): while PANELID is on, "Menu = " or "Dialog = "
// and the name of the panel on top, or "PanelID = none"; "" while it is off.
void TitlePanelNameTe(SessionContext* s, char* out, int size);
// Puts the file into the first empty favorites slot and writes VynFavorites.txt: 0, or -1 when the
// list is full (after the message; nothing changes).
int FavoriteAdd(SessionContext* s, const char* fileSpec);

// SWAP and SWAPBACK: the next (previous) edit in the order the edits were opened, shown through
// SWAPDIRECT; with ZWANTTASKLIST TRUE and three or more edits, the task list instead.
void TaskSwapTe(SessionContext* s);
void TaskSwapBackTe(SessionContext* s);
// SWAPDIRECT name (the file name may stand in double quotes): the edit of that file is shown.
// SWAPFLIST path: the File List of that path is shown. Without such an entry the panel below the
// top one is shown again.
void TaskSwapDirect(SessionContext* s, const char* operand);
void TaskSwapFlist(SessionContext* s, const char* operand);
// Moves the entry directly below the top entry (to the bottom when the top entry is alone).
void PanelStackEntryMoveNext(PanelStackEntry* entry);

// SESSION75: the action is refused while a macro's dialog is shown.
void UserDialogBlockedMsg(SessionContext* s, const char* action);
// 1 after SESSION75 naming the action when a macro's dialog is shown, else 0.
int UserDialogBlocks(SessionContext* s, const char* action);
