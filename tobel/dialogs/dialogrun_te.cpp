// The in-window dialog engine: showing a definition on the panel, the layout of each object type,
// list rows and their line commands, ENTER and the dialog-context commands.
#include "tobel/dialogs/dialogrun_te.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/listrows.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/dialogshown.h"
#include "dialogs/cellanswers.h"
#include "dialogs/listwalk.h"
#include "shell/cmdkeep.h"
#include "shell/dispatch.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/colours_te.h"
#include "tobel/dialogs/dialogdef_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// Lays a dialog definition out as panel objects, moves its list, and turns ENTER into field checks
// and a commit. DialogRunTe reads the definition, keeps it in Te()->dialog, adds an object for
// each entry that fits and puts the dialog on the panel stack. From then on the other functions
// find the definition and panel through Te(), so they test both for null. Typed line commands live
// in two places, the panel fields and the variables named by DialogLcmdVar; DialogListLcmdsCollect
// must carry the first to the second before list rows are rebuilt, or the typing is lost.
const PcmdTableEntry DialogCmdTable[] = {
    {"BOTTOM", DLGCMD_BOTTOM, 1}, {"DOWN", DLGCMD_DOWN, 1}, {"LEFT", DLGCMD_LEFT, 1}, {"RESET", DLGCMD_RESET, 1},
    {"RIGHT", DLGCMD_RIGHT, 1},   {"TOP", DLGCMD_TOP, 1},   {"UP", DLGCMD_UP, 1},     {"", 0, 0},
};

namespace {

// The cast holds as long as the list node is the first member of the record; a field put before it
// would break every walk over def->objects.
DialogObjTe* ObjOf(DListNode* n) { return reinterpret_cast<DialogObjTe*>(n); }

// Just the first character of ZMSGROW is looked at. The result shifts the dialog by one row, so
// the row conversions and the count of list rows must all ask here.
bool MsgRowFirst(SessionContext* s) { return *VarGet(s, "ZMSGROW") == '1'; }

// The rows the list shows, from its first row on the panel to the last edit row.
int ListRowsShown(SessionContext* s, const TextPanel* p, const DialogObjTe* list) {
    // With 20 edit rows and a list on dialog row 5 this gives 20 - 5 + 1 = 16 rows. When ZMSGROW
    // is 1 the dialog starts one panel row higher, which leaves room for one more, 17.
    return p->editRowCount - list->row + 1 + (MsgRowFirst(s) ? 1 : 0);
}

bool TopIsDialog() { return !strcmp(PanelTopKind(), "dialog"); }

// An object without a variable has an empty name; it gives empty text and VarGet is not called.
std::string VarText(SessionContext* s, const char* name) { return name[0] ? VarGet(s, name) : ""; }

// The field of the line command typed beside row n of the list.
std::string LcmdField(int n) { return "LISTLCMD." + std::to_string(n); }

// The text cut to the width (none when negative), and the same filled with blanks to the width.
std::string Cut(const std::string& text, int width) { return text.substr(0, static_cast<size_t>(std::max(0, width))); }
std::string Padded(const std::string& text, int width) {
    std::string t = Cut(text, width);
    t.resize(static_cast<size_t>(std::max(0, width)), ' ');
    return t;
}

// A COLOR &-value whose colours are alike takes the default without a word.
void ColorRefused(SessionContext* s, const char* dialogName, int bad, int32_t) {
    if (bad != DLGCOLOR_SAME)
        MsgShowTeF(s, "", "Dialog %s,  %s color must be in range 0..15.\n\nColor set to default:   FG = BLACK   BG = WHITE",
                   dialogName, bad & DLGCOLOR_BG ? "BG" : "FG");
}
const DialogShownForm kShownTe = {MsgShowTeF, "Dialog %s: diagnostic name too long:\n\n%s", ColorRefused, nullptr, 0};
const DialogFieldWords kFieldWordsTe = {"Required field '%s', must be specified.",
                                        "Field '%s', invalid value '%s', must be integer number.",
                                        "Field '%s', invalid value '%s', must be integer between %d and %d.", 1,
                                        MsgShowTe, "'%s' is not a valid choice."};

// A text shown at a panel cell, as wide as it is.
int StaticAdd(TextPanel* p, const char* name, const std::string& text, int row, int col, int fg, int bg) {
    // The width comes from the text, so callers replace an empty text by a blank or add no object
    // at all.
    const int w = std::min(static_cast<int>(text.size()), PANEL_MAX_COLS);
    return DLMAddObj(p, name, text.c_str(), nullptr, POBJ_STATIC, row, col, w, w, fg, bg);
}

// DialogObjAdd names the panel field this way and DialogFieldsValidate finds it again by the same
// name, so field number 3 is DLG_INFIELD_3 in both. The numbers must differ within a dialog.
void FieldName(const DialogObjTe* o, char* out, int size) { snprintf(out, size, "DLG_INFIELD_%d", o->fieldNumber); }

// Commits the dialog: the fields checked, then its commit step or its commit macro.
void DialogCommit(SessionContext* s) {
    // The check also gives 0 when no dialog is on top or the definition is gone, so def is still
    // tested below before it is used.
    if (DialogFieldsValidate(s) != 0) return;
    DialogDefTe* def = Te()->dialog;
    if (!def) return;
    if (!def->commitMacro[0]) {
        char name[32];
        StrCopyField(name, def->name);
        DialogCommitDispatch(s, name);
        return;
    }
    // The macro name is copied out first, so that it does not depend on the definition outliving
    // TaskFreeTopTe. The macro is run last, after the dialog's task and the userDialog mark are
    // dealt with.
    char macro[32];
    StrCopyField(macro, def->commitMacro);
    TaskFreeTopTe(s);
    Te()->userDialog = 0;
    CallPcmdExecute(s, macro);
}

// Adds a command field, a gutter and the entry text for each row, starting at the entry after the
// list's top. The fields are filled from the line command variables, so whatever must survive has
// to be there already, and the old rows must be cleared by the caller. The first failing add ends
// the build with its code; an empty list gives a message and 0.
int DialogListBuild(SessionContext* s, DialogObjTe* list) {
    TextPanel* p = Te()->panel;
    const int first = DialogPanelRow(s, list->row);
    // The floor of 3 keeps the scroll bar at least three rows tall on a shallow panel. The row
    // loop below does not use it and stops at the last edit row.
    const int visible = std::max(3, ListRowsShown(s, p, list));
    const int n = DialogListCountOf(s, list->var);
    // On 80 columns an entry may be 74 wide, columns 4 to 77. With the scroll bar in column 78 it
    // is cut to 71 and ends in column 74.
    int entryWidth = p->cols - 6;
    if (VarIsTrue(s, "ZSCROLLBAR.V") && n > visible) {
        int rc = DLMAddObj(p, "LISTSCROLLV", "", nullptr, POBJ_SCROLLV, first, p->cols - 2, 1, visible, 0, 0);
        if (rc != 0) return rc;
        entryWidth -= 3;
    }
    const int inFg = ElemFg(ELEM_DIALOGINPUT), inBg = ElemBg(ELEM_DIALOGINPUT);
    const int labelFg = ElemFg(ELEM_DIALOGLABEL), labelBg = ElemBg(ELEM_DIALOGLABEL);
    // The top counts the entries above the first one shown, while entries are numbered from 1: a
    // top of 10 starts at entry 11.
    int i = DialogListTopOf(s, list->var) + 1;
    for (int row = first; row <= p->lastEditRow && i <= n; row++, i++) {
        char lcmd[2] = {VarGet(s, DialogLcmdVar(i).c_str())[0], '\0'};
        int rc = DLMAddObj(p, LcmdField(i).c_str(), lcmd, nullptr, POBJ_INPUT, row, 2, 1, 1, inFg, inBg);
        if (rc == 0) rc = StaticAdd(p, "LISTGUTTER", " ", row, 3, labelFg, labelBg);
        if (rc != 0) return rc;
        std::string entry = Cut(DialogListEntryOf(s, list->var, i), entryWidth);
        // An empty entry still gets a one-blank object, since StaticAdd would otherwise be given a
        // width of 0.
        if (entry.empty()) entry = " ";
        rc = StaticAdd(p, "LISTENTRY", entry, row, 4, labelFg, labelBg);
        if (rc != 0) return rc;
    }
    if (n == 0) MsgShowTe(s, "DLG100", "List is empty.");
    return 0;
}

void DialogListSort(SessionContext* s, DialogObjTe* list) {
    // Taken from the last row up, so that rows alike but for case end in the reverse of their order.
    std::vector<std::string> sorted = ListRowsGet(s, list->var);
    std::reverse(sorted.begin(), sorted.end());
    // Rows ab, AB, aa are reversed to aa, AB, ab and sort to aa, AB, ab: the stable sort leaves AB
    // before ab because their upper-case keys are equal. A plain sort would not promise that
    // order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const std::string& a, const std::string& b) { return StrUpperCopy(a.c_str()) < StrUpperCopy(b.c_str()); });
    // The sorted rows replace the list variable's own rows, so entry numbers used later refer to
    // the sorted order.
    ListRowsPut(s, list->var, sorted);
}


// Turns one definition object into panel objects and gives 0 or the failing add's code. Static and
// output objects with nothing to show add no object and still count as done, as do types not
// handled here.
int DialogObjAdd(SessionContext* s, DialogObjTe* o) {
    TextPanel* p = Te()->panel;
    const int row = DialogPanelRow(s, o->row);
    const int labelFg = ElemFg(ELEM_DIALOGLABEL), labelBg = ElemBg(ELEM_DIALOGLABEL);
    const int inFg = ElemFg(ELEM_DIALOGINPUT), inBg = ElemBg(ELEM_DIALOGINPUT);
    char field[32];
    FieldName(o, field, sizeof field);
    // The object's own colours are taken as a pair when either is not 0, so FG 0 with BG 15 is
    // used as given. When both are 0 the label colours apply.
    const int ownFg = o->fg || o->bg ? o->fg : labelFg, ownBg = o->fg || o->bg ? o->bg : labelBg;
    switch (o->type) {
    case DLGOBJ_STATIC: {
        std::string text = o->text ? o->text : "";
        // The columns from the object's own to the panel's last, both counted: on 80 columns a
        // text in column 71 has room for 10. A text of 12 is then cut to 10 and its last three
        // characters become dots, leaving 7 of its own.
        const int room = p->cols - o->col + 1;
        if (static_cast<int>(text.size()) > room) {
            text.resize(static_cast<size_t>(std::max(0, room)));
            if (text.size() > 3) text.replace(text.size() - 3, 3, "...");
        }
        if (text.empty()) return 0;
        return StaticAdd(p, "DLGSTATIC", text, row, o->col, ownFg, ownBg);
    }
    case DLGOBJ_OUTPUT: {
        std::string value = VarText(s, o->var);
        if (value.empty()) return 0;
        return StaticAdd(p, "DLGOUTPUT", value, row, o->col, ownFg, ownBg);
    }
    case DLGOBJ_BOOL: {
        std::string text = Padded(VarIsTrue(s, o->var) ? "ON " : "OFF", o->width);
        return DLMAddObj(p, field, text.c_str(), o->var, POBJ_INPUT_CHECKBOX, row, o->col, o->width, o->width, inFg, inBg,
                         o->var);
    }
    case DLGOBJ_CHOICE:
    case DLGOBJ_NUMBER:
    case DLGOBJ_TEXT: {
        if (o->type == DLGOBJ_CHOICE) {
            size_t longest = 0;
            for (const std::string& c : DialogChoiceList(o->choices)) longest = std::max(longest, c.size());
            // With a longest choice of 8 characters a width of 5 grows to 11. The new width is
            // kept in the object, so DialogObjAt later covers the field as it is really shown.
            o->width = std::max(o->width, static_cast<int32_t>(longest) + 3);
        }
        // A field that scrolls sideways holds PANEL_MAX_COLS characters behind its visible width.
        // Validation therefore sizes its buffer from the panel object's contentWidth, not from the
        // width shown.
        const int content = o->hscroll ? PANEL_MAX_COLS : o->width;
        std::string value = Padded(VarText(s, o->var), content);
        int rc = DLMAddObj(p, field, value.c_str(), o->var, o->type == DLGOBJ_CHOICE ? POBJ_CHOICE : POBJ_INPUT,
                           row, o->col, o->width, content, inFg, inBg);
        if (rc != 0) return rc;
        if (o->password) {
            // Masked on the panel and kept from the clipboard; the value itself stays in the field.
            if (PanelObj* f = DLMObjFind(p, field)) f->masked = 1;
        }
        if (o->type == DLGOBJ_NUMBER && o->annotate) {
            char note[48];
            snprintf(note, sizeof note, "(%d to %d)", o->rangeMin, o->rangeMax);
            // One column is left free after the field: a field in column 20 with width 5 ends in
            // column 24, and its range starts in column 26.
            return StaticAdd(p, "DLGNUMBERANNOTATION", note, row, o->col + o->width + 1, labelFg, labelBg);
        }
        return 0;
    }
    case DLGOBJ_BUTTON: {
        // Centred in its width.
        const std::string label = Cut(o->text ? o->text : "", o->width);
        // An odd blank goes to the right: a label of 5 in a width of 10 gets 2 blanks before it
        // and 3 after.
        const int left = std::max(0, o->width - static_cast<int>(label.size())) / 2;
        const std::string text = Padded(std::string(static_cast<size_t>(left), ' ') + label, o->width);
        return DLMAddObjIn(p, "DLGBUTTON", text.c_str(), o->command, POBJ_BUTTON, row, o->col, o->width, o->width,
                           ELEM_DIALOGBUTTON);
    }
    case DLGOBJ_SEPARATOR: {
        const std::string dashes(static_cast<size_t>(std::max(1, p->cols - 2)), '-');
        return StaticAdd(p, "DLGSEPARATOR", dashes, row, o->col, labelFg, labelBg);
    }
    case DLGOBJ_LIST:
        // The order matters. Sorting changes which row a number means, so the line commands kept
        // by number are cleared after it, and the build reads both the rows and the commands from
        // their variables.
        if (o->sort) DialogListSort(s, o);
        DialogLcmdsClear(s, o->var);
        return DialogListBuild(s, o);
    default: return 0;
    }
}

}  // namespace

// Dialog rows count from 1. With firstEditRow 3, dialog row 5 is panel row 7, or 6 when ZMSGROW is
// 1. Te()->panel must be set, as it is used without a test.
int DialogPanelRow(SessionContext* s, int dialogRow) {
    TextPanel* p = Te()->panel;
    return p->firstEditRow + dialogRow - (MsgRowFirst(s) ? 2 : 1);
}

// The exact inverse of DialogPanelRow, for turning a panel position into the row DialogObjAt
// expects; change both together.
int DialogRowOfPanel(SessionContext* s, int panelRow) {
    TextPanel* p = Te()->panel;
    return panelRow - p->firstEditRow + (MsgRowFirst(s) ? 2 : 1);
}

// The former definition is freed before the new one is read, so pointers into it are dead even
// when this call fails. The panel stack gets its entry after the objects are in place, which lets
// the failure path go back without a half-shown dialog on the stack.
int DialogRunTe(SessionContext* s, const char* name) {
    TextPanel* p = Te()->panel;
    char upper[64];
    StrCopyField(upper, name);
    StrUpper(upper);
    DialogDefFreeTe(s, Te()->dialog);
    DialogDefTe* def = p ? DialogDefReadTe(s, upper) : nullptr;
    auto refused = [&]() {
        // The dummy entry gives PanelBack something to leave, so that it returns to the panel
        // shown before rather than to the one below that.
        PanelStackPush(s, "dialog", "dummy");
        PanelBack(s);
        return -1;
    };
    if (!def) return refused();
    Te()->dialog = def;
    PcmdLabelSetFor(p->s, 'C');
    DLMEditBandClear(p);
    bool hint = false, hintComma = false, tooDeep = false, tooWide = false;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObjTe* o = ObjOf(n);
        DialogObjShownRead(s, kShownTe, def->name, o);
        if (o->popup && o->popup[0]) {
            hint = true;
            // The last object with popup text decides which hint follows the title: the right
            // click hint if its text has a comma, else the double click one.
            hintComma = strchr(o->popup, ',') != nullptr;
        }
        if (o->type == DLGOBJ_BUTTON || o->type == DLGOBJ_CHOICE || o->type == DLGOBJ_NUMBER ||
            o->type == DLGOBJ_TEXT || o->type == DLGOBJ_LIST) {
            // A list needs its own row and three more: on 20 edit rows a list on row 18 counts as
            // too deep, since 21 is over 20, yet it is still laid out because its first row fits.
            if (o->row + (o->type == DLGOBJ_LIST ? 3 : 0) > p->editRowCount) tooDeep = true;
            if (o->col + o->width > p->cols) tooWide = true;
        }
        // Objects that start below the edit rows are left out without failing the dialog. A failed
        // add instead clears the band and frees the definition before going back.
        if (o->row <= p->editRowCount && DialogObjAdd(s, o) != 0) {
            DLMEditBandClear(p);
            DialogDefFreeTe(s, def);
            return refused();
        }
    }
    if (tooDeep || tooWide) {
        // Done after the objects are laid out, so the notice takes the last edit row whatever was
        // put there.
        DLMRowClear(p, p->lastEditRow);
        const char* text = tooDeep && tooWide ? "*** Increase VYN window size to see full dialog ***"
                           : tooWide          ? "*** Increase VYN window width to see full dialog ***"
                                              : "*** Increase VYN window depth to see full dialog ***";
        StaticAdd(p, "DLGMSGLINE", text, p->lastEditRow, 2, ElemFg(ELEM_MESSAGELINE), ElemBg(ELEM_MESSAGELINE));
    }
    PanelStackEntry* top = PanelStackTop();
    // Running the dialog that is already on top again adds no second entry, so one step back still
    // leaves it.
    if (!top || strcmp(top->kind, "dialog") != 0 || strcmp(top->name, def->name) != 0)
        PanelStackPush(s, "dialog", def->name);
    if (VarIsTrue(s, "ZINMACRO")) VarPut(s, "ZMACDLGPENDING", "TRUE");
    std::string title = def->title;
    if (title[0] == '&') {
        const char* v = VarGet(s, title.c_str() + 1);
        // A title naming an empty variable stays as written, with its ampersand.
        if (v[0]) title = v;
    }
    if (hint)
        title += hintComma ? "  (right click on entry for popup menu, select operation)"
                           : "  (double click on entry to apply operation)";
    UiTitleSet(s, title.c_str());
    MsgRowSet(p, "");
    DLMPanelInvalidate(p);
    PcmdFieldFocus(p);
    return 0;
}

// A list is recognised only as the last object of the definition. The scrolling, line command and
// hit functions all go through here, so a list followed by another object is treated as no list.
DialogObjTe* DialogListObj(SessionContext* s) {
    DialogDefTe* def = Te()->dialog;
    if (!def || !def->objects.tail) return nullptr;
    DialogObjTe* last = ObjOf(def->objects.tail);
    return last->type == DLGOBJ_LIST ? last : nullptr;
}

void DialogListRefusedAt(SessionContext* s, int n) {
    TextPanel* p = Te()->panel;
    DialogObjTe* list = DialogListObj(s);
    if (!p || !list) return;
    // Both the field and the variable must be emptied before DialogListSetTop. It collects the
    // fields first and then rebuilds from the variables, so the refused command would come back if
    // either still held it.
    if (PanelObj* f = DLMObjFind(p, LcmdField(n).c_str())) DLMObjSetText(f, "");
    VarPut(s, DialogLcmdVar(n).c_str(), "");
    DialogListSetTop(s, n);
    DLMCaretSet(p, DialogPanelRow(s, list->row), 2);
    DLMPanelInvalidate(p);
}

int DialogListLcmdsCollect(SessionContext* s) {
    DialogObjTe* list = DialogListObj(s);
    TextPanel* p = Te()->panel;
    if (!list || !p) return 0;
    // Set back to 0 on each call, since every scroll and every check collects again.
    list->lcmdCount = 0;
    for (int row = DialogPanelRow(s, list->row); row >= 1 && row <= p->lastEditRow; row++) {
        PanelObj* f = DLMObjAt(p, row, 2);
        // Rows without a command field, such as those after the last entry or under the notice
        // line, are passed over.
        if (!f || strncmp(f->name, "LISTLCMD.", 9) != 0) continue;
        char text[PANEL_MAX_COLS + 1];
        DLMObjTextGet(f, text);
        // The entry number is read from the field name, LISTLCMD.12 giving 12, so it holds however
        // far the list is scrolled. The first refused command ends the walk, and the rows below it
        // are not collected.
        if (DialogLcmdKeep(s, MsgShowTe, list, atoi(f->name + 9), text) != 0) return -1;
    }
    return 0;
}

namespace {

// The list shown from entry first (from 1): its rows emptied and built again, each line-command
// field from the command collected for its entry.
void ListRebuild(SessionContext* s, TextPanel* p, DialogObjTe* list, int first) {
    // The variable holds the number of entries above the first shown: first 11 stores 10, and
    // DialogListBuild starts at 11 again.
    VarPutInt(s, (std::string(list->var) + ".Top").c_str(), std::max(0, first - 1));
    for (int row = DialogPanelRow(s, list->row); row <= p->lastEditRow; row++) DLMRowClear(p, row);
    // The bar is held by the panel itself and is taken away here by hand, because DialogListBuild
    // adds a new one when the list still needs it. The pointer is cleared so that it does not name
    // a freed object.
    if (p->scrollBar && !strcmp(p->scrollBar->name, "LISTSCROLLV")) {
        DLMObjFree(p->scrollBar);
        p->scrollBar = nullptr;
    }
    DialogListBuild(s, list);
}

}  // namespace

void DialogListSetTop(SessionContext* s, int first) {
    DialogObjTe* list = DialogListObj(s);
    TextPanel* p = Te()->panel;
    if (!list || !p) return;
    // Collecting comes before the rebuild, which removes the fields; commands typed on rows that
    // scroll away are then kept in their variables.
    DialogListLcmdsCollect(s);
    ListRebuild(s, p, list, first);
}

void DialogListScroll(SessionContext* s, int rows) {
    DialogObjTe* list = DialogListObj(s);
    if (!list) return;
    int top = DialogListTopOf(s, list->var) + rows;
    // With 30 entries and a top of 25, 10 rows down would be 35 and is held at 29, which shows
    // entry 30 first. Going up 10 from 5 gives -5, held at 0 below. An empty list gives -1 here
    // and also ends at 0.
    if (rows > 0) top = std::min(top, DialogListCountOf(s, list->var) - 1);
    DialogListSetTop(s, std::max(0, top) + 1);
}

namespace {

void AfterScroll(SessionContext* s) {
    DLMPanelInvalidate(Te()->panel);
    PcmdFieldFocus(Te()->panel);
}

void ListTop(SessionContext* s, DialogObjTe*) { DialogListSetTop(s, 1); }

void ListBottom(SessionContext* s, DialogObjTe* list) {
    TextPanel* p = Te()->panel;
    if (!p) return;
    const int page = ListRowsShown(s, p, list);
    const int n = DialogListCountOf(s, list->var);
    // With 50 entries and 16 rows the list starts at entry 35, so entry 50 stands on the last row.
    if (n > page) DialogListSetTop(s, n - page + 1);
    else MsgShowTe(s, "", "All list entries are displayed, BOTTOM ignored.");
}

// RESET: every line command emptied, and the rows shown again with empty fields (nothing typed in
// the fields is collected first).
void ListReset(SessionContext* s, DialogObjTe* list) {
    DialogLcmdsClear(s, list->var);
    // ListRebuild is called directly because DialogListSetTop would first collect the typed
    // commands and so undo the clearing.
    if (TextPanel* p = Te()->panel) ListRebuild(s, p, list, DialogListTopOf(s, list->var) + 1);
}

// The dialog-context commands that move a list, each refused by its id where there is none.
const struct {
    int code;
    const char* id;
    const char* noList;
    // Called by DialogCmdSwitch once a list is found, so list is not null here; the panel is not
    // checked and each action sees to that itself.
    void (*act)(SessionContext* s, DialogObjTe* list);
} kListMoves[] = {
    {DLGCMD_BOTTOM, "DLG125", "BOTTOM only valid with LIST dialog object.", ListBottom},
    {DLGCMD_RESET, "DLG105", "RESET only valid with LIST dialog object.", ListReset},
    {DLGCMD_TOP, "DLG120", "TOP only valid with LIST dialog object.", ListTop},
};

// UP and DOWN: the amount from the parameter, or a message; MAX goes to an end.
void UpDown(SessionContext* s, const char* parameter, bool down) {
    DialogObjTe* list = DialogListObj(s);
    TextPanel* p = Te()->panel;
    if (!list || !p) {
        // The message is given at most five times; after that UP and DOWN without a list are
        // passed over silently. The count is kept in Te() and is not set back here.
        if (Te()->listMoveMsgs < 5) {
            Te()->listMoveMsgs++;
            MsgShowTe(s, "DLG110", "UP/DOWN only valid in LIST dialog object.");
        }
        return;
    }
    // The last argument is the caret's distance from the first list row: caret on panel row 12 and
    // list from row 7 gives 5. It is negative when the caret is above the list.
    const ListMove m = ListMoveOf(parameter, down, ListRowsShown(s, p, list), p->caretRow - DialogPanelRow(s, list->row));
    if (m.kind == LISTMOVE_BAD)
        return MsgShowTeF(s, "", down ? "DOWN, invalid parameter  %s" : "UP, invalid parameter  %s", m.word);
    if (m.kind == LISTMOVE_END) (down ? ListBottom : ListTop)(s, list);
    else if (m.rows > 0) DialogListScroll(s, down ? m.rows : -m.rows);
    else return;
    AfterScroll(s);
}

}  // namespace

void DialogCmdSwitch(SessionContext* s, const char* parameter, int action) {
    // Actions count from 0 and the DLGCMD codes from 1, so action 0 is BOTTOM. The unknown command
    // message shows the action as it was passed.
    const int code = action + 1;
    for (const auto& m : kListMoves) {
        if (m.code != code) continue;
        DialogObjTe* list = DialogListObj(s);
        if (!list) return MsgShowTe(s, m.id, m.noList);
        m.act(s, list);
        return AfterScroll(s);
    }
    switch (code) {
    case DLGCMD_DOWN:
    case DLGCMD_UP: return UpDown(s, parameter, code == DLGCMD_DOWN);
    case DLGCMD_LEFT:
    case DLGCMD_RIGHT:
        // Without a list LEFT and RIGHT do nothing and say nothing.
        if (DialogListObj(s)) MsgShowTeF(s, "", "%s not supported in LIST dialog object.", code == DLGCMD_LEFT ? "LEFT" : "RIGHT");
        return;
    default: MsgShowTeF(s, "", "Dialog command %d unknown.", action); return;
    }
}

// Walks the objects in definition order and stops at the first refusal, with the caret on the
// field if it was a field. Objects before it have already been handled by then, so a failed check
// does not mean that nothing was stored.
int DialogFieldsValidate(SessionContext* s) {
    DialogDefTe* def = Te()->dialog;
    TextPanel* p = Te()->panel;
    // No dialog on top counts as nothing to check, not as a failure.
    if (!TopIsDialog() || !def || !p) return 0;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObjTe* o = ObjOf(n);
        if (o->type == DLGOBJ_LIST) {
            if (DialogListLcmdsCollect(s) != 0) return -1;
            continue;
        }
        if (o->type != DLGOBJ_CHOICE && o->type != DLGOBJ_NUMBER && o->type != DLGOBJ_TEXT) continue;
        char fieldName[32];
        FieldName(o, fieldName, sizeof fieldName);
        PanelObj* f = DLMObjFind(p, fieldName);
        if (!f) continue;  // a field below the panel keeps its value
        // One character more than the content, for the end of the string.
        std::vector<char> raw(static_cast<size_t>(f->contentWidth) + 1);
        DLMObjTextGet(f, raw.data());
        if (DialogFieldAnswer(s, kFieldWordsTe, o, raw.data()) != DLGFIELD_OK) {
            DLMCaretSet(p, f->row, f->col);
            return -1;
        }
    }
    return 0;
}

void DialogEnter(SessionContext* s) {
    TextPanel* p = Te()->panel;
    if (!TopIsDialog() || !p) return;
    char field[PANEL_MAX_COLS + 1];
    PcmdFieldTextGet(p, field);
    const std::string typed = StrBlanksCut(field);
    const CmdFieldRun run = CmdFieldRunOf(typed.c_str());
    std::string command = run.command;
    // The field is emptied before the command runs, unless the typed text asked to be kept, so
    // that anything the command puts there is not wiped afterwards.
    if (!run.keep) PcmdFieldSet(p, "");
    // This word stands for the key itself, so it is handled like an empty field and commits the
    // dialog. A button whose command is the same word does so too.
    if (!_stricmp(command.c_str(), "3270ENTER")) command.clear();
    PcmdFieldFocus(p);
    if (command.empty()) return DialogCommit(s);
    if (const char* button = DialogButtonCommandOf(Te()->dialog, command.c_str())) {
        // A copy: the command may close the dialog and free its definition.
        const std::string buttonCommand = button;
        if (!_stricmp(buttonCommand.c_str(), "3270ENTER")) return DialogCommit(s);
        CallPcmdExecute(s, buttonCommand.c_str());
        return;
    }
    // Text that matches no button is run as an ordinary typed command, and the fields are not
    // checked first.
    PanelTypedCommandRun(s, command.c_str());
}

// Takes a dialog row, not a panel row. An object in column 10 with width 5 covers columns 10 to
// 14; where objects overlap, the first in definition order is found.
DialogObjTe* DialogObjAt(SessionContext* s, int row, int col) {
    DialogDefTe* def = Te()->dialog;
    for (DListNode* n = def ? def->objects.head : nullptr; n; n = n->next) {
        DialogObjTe* o = ObjOf(n);
        if (o->row == row && col >= o->col && col <= o->col + o->width - 1) return o;
    }
    return nullptr;
}

int DialogListHit(SessionContext* s, int row, int col) {
    DialogObjTe* list = DialogListObj(s);
    TextPanel* p = Te()->panel;
    if (!list || !p) return 0;
    // On 80 columns the list takes clicks in columns 2 to 79, or 2 to 76 when ZSCROLLBAR.V is on,
    // which keeps the scroll bar's column 78 out of it.
    const int lastCol = VarIsTrue(s, "ZSCROLLBAR.V") ? p->cols - 4 : p->cols - 1;
    return row >= DialogPanelRow(s, list->row) && row <= p->lastEditRow && col >= 2 && col <= lastCol ? 1 : 0;
}
