// The MENU and MenuNew dialogs: the items of the session menu named by ZMENU.NAME, deleted,
// edited, moved to the top and added, each change written at once to the menu's option file.
#pragma once

struct SessionContext;

// DIALOG MENU: lists the menu's items (text and commands) and applies the verb chosen.
void DialogMenu(SessionContext* s);
// The list's verbs by first letter: D delete, E edit, M move to the top, N new. The list then
// opens again; the first change of a run tells the user that the menu bar shows it after a restart.
void MenuDlgComplete(SessionContext* s);
// Shows MenuNew for one item (MenuNew.Item, MenuNew.Cmds; MenuNew.Replaces names the item an
// edit replaces, empty for a new one).
void DlgMenuNewOpen(SessionContext* s);
// Its answer: its task dropped; an item with both fields given is added (in place of the one
// edited); then the list again (MenuListAgain).
int DlgMenuNewAnswer(SessionContext* s, const char* name, int result);
// The list's task dropped and the list shown again; a change is written first.
void MenuListAgain(SessionContext* s, const char* menuName, bool changed);
