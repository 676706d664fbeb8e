// TobelEdition's own part of the session: the panel stack, the one text panel, the display
// geometry and the marks its window procedure carries between messages. One per process, reached
// through Te(); TeReset puts it back to the state of a fresh start (tests call it).
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/lists.h"
#include "core/menubar.h"

struct SessionContext;
struct TextPanel;
struct DialogDef;
struct MenuTe;

const int TE_ACTION_NAME = 16;

struct TobelSession {
    DList panelStack;         // PanelStackEntry, head = top
    SessionContext* s;        // the shared session
    TextPanel* panel;         // the one text panel, or null before the first size message
    // Display geometry (the display font's cell and the field effect's row gap).
    HFONT displayFont;
    int32_t charWidth, charHeight, rowGap;
    int32_t panelPixelWidth, panelPixelHeight;  // as last computed by MainWndPanelRebuild
    int32_t frameWidth;                         // the system frame width plus 5 pixels
    int32_t menuBarStyle;                       // ZMENUSTYLE "MenuBar"
    MenuBarSet menuBarSet;  // the menus of the MenuBar option group
    // Window procedure marks.
    int32_t closing;       // WM_CLOSE is ending the tasks
    int32_t leftButton;    // left button held
    int32_t ctrlMark;      // a Ctrl combination was typed while Ctrl is held
    int32_t paintDelay;    // one-shot: sleep the scroll delay after the next paint
    int32_t dragAtEdge;    // a drag in an edit is held at an edge: the paint after it steps again
    int32_t dragX, dragY;  // the client point of that drag
    int32_t shortMessage;  // a short message stands on the message row
    int32_t userDialog;    // a dialog opened by a macro is shown
    int32_t commandLine;   // the run was started with a command line
    int32_t keepAlive;     // going back from the last panel shows the primary option panel
    int32_t panelIdShown;  // PANELID: the title names the panel shown
    uint8_t elements[28][2];  // foreground and background palette index of each screen element
    DialogDef* dialog;        // the dialog shown, or shown last
    MenuTe* menu;             // the text menu shown, or shown last
    int32_t listMoveMsgs;     // times UP/DOWN off a list were reported
    char repeatCommand[64];
    // The find in the help's table of contents: the last text (upper case), the index the next
    // RFIND starts at, and a one-shot mark: the next showing keeps the first row the find chose.
    char tocFindText[256];
    int32_t tocFindNext;
    int32_t tocKeepTop;
    // The action of each action key ("CarriageReturn", "3270Enter", or another name).
    char enterAction[TE_ACTION_NAME], rightCtrlAction[TE_ACTION_NAME], ctrlEnterAction[TE_ACTION_NAME],
        numEnterAction[TE_ACTION_NAME], numPlusAction[TE_ACTION_NAME];
};

TobelSession* Te();
// Frees the panel and the panel stack and zeroes the record, keeping the session reference given.
void TeReset(SessionContext* s);
// Line height of the grid: character height plus row gap.
int TeLineHeight();
