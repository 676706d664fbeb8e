// The display dialogs: display colours, display options of the main window and of a panel screen,
// display codes of the edit font, and the dialog test.
#include "dialogs/displaydlg.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/colorsel.h"
#include "core/dialogstep.h"
#include "core/displaycodes.h"
#include "core/lists.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/colorpairs.h"
#include "dialogs/dialogdef.h"
#include "dialogs/fieldvars.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"

namespace {

// ---- Display colours ------------------------------------------------------------------------

// One coloured element: its field name in colorsdisplay, its option variable and its colour pair
// (the selector that painting reads, which also names it in messages).
struct ColorElement {
    const char* field;
    const char* var;
    int pair;
};

// In the order of filling, checking and applying.
const ColorElement kColorElements[] = {
    {"Browse", "ZCOLOR.EDIT.BROWSE", 0},
    {"Edit", "ZCOLOR.EDIT.EDIT", 1},
    {"View", "ZCOLOR.EDIT.VIEW", 2},
    {"Select", "ZCOLOR.EDIT.SELECT", 3},
    {"Find", "ZCOLOR.EDIT.FIND", 4},
    {"Annotation", "ZCOLOR.EDIT.ANNOTATION", 5},
    {"Numbers", "ZCOLOR.EDIT.NUMBERS", 6},
    {"Lcmds", "ZCOLOR.EDIT.LCMDS", 7},
    {"Other", "ZCOLOR.EDIT.OTHER", 8},
    {"Cursor", "ZCOLOR.EDIT.LINE.CURSOR", 9},
    {"Insert", "ZCOLOR.EDIT.LINE.INSERT", 10},
    {"TOF", "ZCOLOR.EDIT.LINE.TOF", 11},
    {"Bnds", "ZCOLOR.EDIT.LINE.BNDS", 12},
    {"Cols", "ZCOLOR.EDIT.LINE.COLS", 13},
    {"Exclude", "ZCOLOR.EDIT.LINE.EXCLUDE", 14},
    {"Hex", "ZCOLOR.EDIT.LINE.HEX", 16},
    {"Mask", "ZCOLOR.EDIT.LINE.MASK", 17},
    {"Note", "ZCOLOR.EDIT.LINE.NOTE", 18},
    {"Tabs", "ZCOLOR.EDIT.LINE.TABS", 20},
    {"TaskBarActive", "ZCOLOR.TASKBAR.TAB.ACTIVE", 31},
    {"TaskBarWait", "ZCOLOR.TASKBAR.TAB.WAIT", 32},
    {"FlistDir", "ZCOLOR.FLIST.DIR", 21},
    {"FlistSelect", "ZCOLOR.FLIST.SELECT", 22},
    {"FlistFile1", "ZCOLOR.FLIST.FILE1", 23},
    {"FlistFile2", "ZCOLOR.FLIST.FILE2", 24},
    {"FlistFile3", "ZCOLOR.FLIST.FILE3", 25},
    {"FlistFile4", "ZCOLOR.FLIST.FILE4", 26},
    {"FlistFile5", "ZCOLOR.FLIST.FILE5", 27},
    {"FlistFile6", "ZCOLOR.FLIST.FILE6", 28},
    {"FlistFile7", "ZCOLOR.FLIST.FILE7", 29},
    {"FlistFile8", "ZCOLOR.FLIST.FILE8", 30},
};

const int kExtLists = 8;
const size_t kExtListMax = 63;

// The extension lists as they were when colorsdisplay opened last.
std::string g_extCopies[kExtLists];

void ExtVarName(int i, char* out, size_t size) { snprintf(out, size, "ZCOLOR.FLIST.EXT.FILE%d", i + 1); }

// The element of a colour pair (null for a pair the dialog does not show).
const ColorElement* ElementOf(int pair) {
    for (const ColorElement& e : kColorElements)
        if (e.pair == pair) return &e;
    return nullptr;
}

// The middle word of a pair's fields, ColorsDisplay.<field>.FG and .BG.
const char* ElementField(int pair) { return ElementOf(pair)->field; }

// A pair the selectors took is kept in its option variable too, as "fg,bg".
void ElementPairKept(SessionContext* s, int pair, int fg, int bg) {
    char text[32];
    snprintf(text, sizeof text, "%d,%d", fg, bg);
    VarPut(s, ElementOf(pair)->var, text);
}

// Asks for every shown edit, File List and the task bar to be painted again in the new colours.
void RepaintAll(SessionContext* s) {
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->kind == TASK_EDIT && t->edit) UiEditRepaint(t->edit, 0, 0, 1);
        else if (t->kind == TASK_FLIST && t->flist) UiFListRepaint(t->flist);
    }
    s->taskBarRefresh = 1;
    CallTaskBarUpdate(s);
}

// ---- Display options ------------------------------------------------------------------------

// A field of the display dialog (or a button's caption) and its option variable.
using DisplayField = DialogFieldVar;

// The first six are stored as they are; the rest are acted on in DlgDisplayCommit.
const DisplayField kDisplayFields[] = {
    {"Display.OffScreen", "ZOFFSCREEN"},
    {"Display.AdjustXpos", "ZADJUSTXPOS"},
    {"Display.AdjustYpos", "ZADJUSTYPOS"},
    {"Display.WTaskBarDirection", "ZWTASKBARDIRECTION"},
    {"Display.WTaskBarAdjust", "ZWTASKBARADJUST"},
    {"Display.TaskBarFlistTabStyle", "ZTASKBARFLISTTABSTYLE"},
    {"Display.HighViz", "ZHIGHVIZ"},
    {"Display.MenuEZ", "ZMENU.EZ"},
    {"Display.BackBtn", "ZBACKBTN"},
    {"Display.3270EnterBtn", "Z3270ENTERBTN"},
    {"Display.ScrollBtn", "ZSCROLLBTN"},
    {"Display.ShowToolBar", "ZSHOWTOOLBAR"},
};
const int kStoredFields = 6;

// Whether the field's text differs from its variable's.
bool Changed(SessionContext* s, const char* field, const char* var) { return strcmp(VarGet(s, field), VarGet(s, var)) != 0; }

// The results of an opener's run that end it: 3 and 4 remove the dialog's task when it is up.
}  // namespace

void ColorPairToFields(SessionContext* s, const char* element, const char* value) {
    char name[80];
    const char* comma = strchr(value, ',');
    std::string fg = comma ? std::string(value, comma - value) : std::string(value);
    snprintf(name, sizeof name, "ColorsDisplay.%s.FG", element);
    VarPut(s, name, fg.c_str());
    snprintf(name, sizeof name, "ColorsDisplay.%s.BG", element);
    VarPut(s, name, comma ? comma + 1 : "");
}

void DlgColorsDisplayOpen(SessionContext* s) {
    for (const ColorElement& e : kColorElements) ColorPairToFields(s, e.field, VarGet(s, e.var));
    for (int i = 0; i < kExtLists; i++) {
        char var[40];
        ExtVarName(i, var, sizeof var);
        g_extCopies[i] = VarGet(s, var);
    }
    DialogOpen(s, "ColorsDisplay", DlgColorsDisplayCommit);
}

void DlgColorsDisplayCommit(SessionContext* s) {
    // The pairs in the elements' order, up to the first refused.
    std::vector<int> order;
    for (const ColorElement& e : kColorElements) order.push_back(e.pair);
    const ColorPairsForm form = {"ColorsDisplay", ElementField, nullptr, order.data(), static_cast<int>(order.size()),
                                 ElementPairKept};
    ColorPairsFieldsStore(s, ColorSelectorsOf(s), form);
    // A list longer than its room is refused and keeps the text it had.
    bool extChanged = false;
    for (int i = 0; i < kExtLists; i++) {
        char var[40];
        ExtVarName(i, var, sizeof var);
        if (strlen(VarGet(s, var)) > kExtListMax) {
            MsgShowF(s, "", "'File Extentions %d' holds at most %d characters; it keeps its earlier text.", i + 1,
                     static_cast<int>(kExtListMax));
            VarPut(s, var, g_extCopies[i].c_str());
        }
        if (g_extCopies[i] != VarGet(s, var)) extChanged = true;
    }
    OptDisplayColorsWrite(s);
    if (extChanged)
        MsgShow(s, "", "You changed one or more  'File Extentions'  fields.\n\nTo activate these changes, terminate VYN, then relaunch.");
    RepaintAll(s);
    if (DialogTaskOnTop(s, "ColorsDisplay")) TaskFreeTop(s);
    UiCommandPost(s, "DIALOG COLORSDISPLAY");
}

void DlgDisplayOpen(SessionContext* s) {
    TaskNode* top = TaskTop(s);
    if (top && (top->kind == TASK_FLIST || top->kind == TASK_EDIT)) {
        MsgShowF(s, "", "Not allowed to change display mode when  %s  is active.",
                 top->kind == TASK_FLIST ? "FILELIST" : "EDIT");
        return;
    }
    DialogFieldsFromVars(s, kDisplayFields);
    DialogOpen(s, "Display", DlgDisplayCommit);
}

void DisplayTouchHint(SessionContext* s, const char* button) {
    std::string text = "Under OPTIONS, item DISPLAY,\n\n";
    text += "      [] Show ";
    text += button;
    text += " button ...\n\n";
    text += "is currently OFF.\n\n";
    text += "Consider setting ON for improved touch interface use.";
    MsgShow(s, "", text.c_str());
}

void DlgDisplayCommit(SessionContext* s) {
    DialogFieldsToVars(s, kDisplayFields, kStoredFields);

    if (Changed(s, "Display.HighViz", "ZHIGHVIZ")) {
        VarPut(s, "ZHIGHVIZ", VarGet(s, "Display.HighViz"));
        if (VarIsTrue(s, "ZHIGHVIZ")) {
            static const DisplayField kHints[] = {
                {"[<] Back", "ZBACKBTN"}, {"[3270Enter]", "Z3270ENTERBTN"}, {"[Scroll=mode]", "ZSCROLLBTN"}};
            for (const DisplayField& h : kHints)
                if (strcmp(VarGet(s, h.var), "FALSE") == 0) DisplayTouchHint(s, h.field);
        }
        MsgShow(s, "", "Terminate VYN now.  On re-launch, display mode change will be applied.");
        OptDisplayWrite(s);
        TaskPop(s);
        return;
    }
    static const DisplayField kButtons[] = {
        {"Display.BackBtn", "ZBACKBTN"}, {"Display.MenuEZ", "ZMENU.EZ"},
        {"Display.3270EnterBtn", "Z3270ENTERBTN"}, {"Display.ScrollBtn", "ZSCROLLBTN"}};
    for (const DisplayField& b : kButtons) {
        if (!Changed(s, b.field, b.var)) continue;
        VarPut(s, b.var, VarGet(s, b.field));
        if (strcmp(b.var, "ZMENU.EZ") == 0) MsgShow(s, "", "To see changed EZ menu option, terminate VYN, then re-launch.");
        else CallCmdAreaLayout(s);
    }
    if (Changed(s, "Display.ShowToolBar", "ZSHOWTOOLBAR")) VarPut(s, "ZSHOWTOOLBAR", VarGet(s, "Display.ShowToolBar"));
    OptDisplayWrite(s);
    TaskPop(s);
}

void DlgDisplayCodesOpen(SessionContext* s) {
    const char* face = VarGet(s, "ZFONTFACE");
    char title[160];
    snprintf(title, sizeof title, "Browse/Edit/View  alternate display codes for font:  %s", face);
    VarPut(s, "ZTITLE.DisplayCodes", title);
    VarPut(s, "DisplayCodes.Quickset", "");
    unsigned char map[256];
    memset(map, 0, sizeof map);
    OptDisplayCodesRead(s, face, map);
    for (int code = 0; code < 256; code++) {
        char name[40], shown[2] = {static_cast<char>(map[code]), '\0'};
        snprintf(name, sizeof name, "DisplayCodes.Code%03d", code);
        VarPut(s, name, shown);
    }
    DialogOpen(s, "DisplayCodes", DlgDisplayCodesCommit);
}

void DlgDisplayCodesCommit(SessionContext* s) {
    unsigned char map[256];
    memset(map, 0, sizeof map);
    for (int code = 0; code < 256; code++) {
        if (code >= 32 && code <= 126) continue;
        char name[40];
        snprintf(name, sizeof name, "DisplayCodes.Code%03d", code);
        map[code] = static_cast<unsigned char>(VarGet(s, name)[0]);
    }
    const unsigned char quick = static_cast<unsigned char>(VarGet(s, "DisplayCodes.Quickset")[0]);
    if (quick) {
        for (int code = 0; code < 32; code++) map[code] = quick;
        for (int code = 127; code < 160; code++) map[code] = quick;
    }
    OptDisplayCodesWrite(s, VarGet(s, "ZFONTFACE"), map);
    UiEditFontSet(s);
    if (!quick) {
        TaskPop(s);
        return;
    }
    // A task pushed and popped again re-activates DisplayCodes, shown anew with the quick set.
    TaskNew(s, "dialog", "dummy");
    TaskPop(s);
}

void DlgDlgTestOpen(SessionContext* s) { DialogOpen(s, "DlgTest", DlgDlgTestCommit); }

void DlgDlgTestCommit(SessionContext* s) {
    const std::string name = VarGet(s, "DlgTest.Name");
    if (name.empty()) DlgTestedAnswer(s, "", DLGRUN_OK);
    else DialogOpenWith(s, name.c_str(), DlgTestedAnswer);
}

int DlgTestedAnswer(SessionContext* s, const char*, int) {
    // Removes the tested dialog's task, which brings dlgtest back; a dialog that pushed none
    // leaves dlgtest's own task on top, and dlgtest ends.
    TaskNode* top = TaskTop(s);
    if (top && top->kind == TASK_DIALOG) TaskPop(s);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The Display Options dialog's fields and its answer.

namespace {

// How the answer takes a field.
enum Apply {
    STORED,     // the value as it is
    MSGROW,     // only when changed, and only with no edit and no File List open
    LABEL,      // blanks cut at both ends; empty gives the default
};

struct DisplayOptField {
    const char* field;  // after "DisplayOpt."
    const char* var;
    Apply apply;
    const char* empty;  // LABEL: the text of an empty field
};

const DisplayOptField kFields[] = {
    {"OffScreen", "ZOFFSCREEN", STORED, nullptr},
    {"AdjustXpos", "ZADJUSTXPOS", STORED, nullptr},
    {"AdjustYpos", "ZADJUSTYPOS", STORED, nullptr},
    {"WTaskBarDirection", "ZWTASKBARDIRECTION", STORED, nullptr},
    {"WTaskBarAdjust", "ZWTASKBARADJUST", STORED, nullptr},
    {"MsgRow", "ZMSGROW", MSGROW, nullptr},
    {"FieldEffect", "ZFIELDEFFECT", STORED, nullptr},
    {"OutlineColor", "ZOUTLINECOLOR", STORED, nullptr},
    {"CursorInsert", "ZCURSOR.INSERT", STORED, nullptr},
    {"CursorOvertype", "ZCURSOR.OVERTYPE", STORED, nullptr},
    {"PcmdLblCommand", "ZPCMDLBLCOMMAND", LABEL, "COMMAND ===>"},
    {"PcmdLblOption", "ZPCMDLBLOPTION", LABEL, "OPTION ===>"},
    {"HistoryButton", "ZHISTORYBTN", STORED, nullptr},
    {"3270EnterBtn", "Z3270ENTERBTN", STORED, nullptr},
    {"ScrollButton", "ZSCROLLBTN", STORED, nullptr},
    {"CloseButton", "ZCLOSEBTN", STORED, nullptr},
    {"ScrollBarV", "ZSCROLLBAR.V", STORED, nullptr},
};

std::string FieldVar(const DisplayOptField& f) { return std::string("DisplayOpt.") + f.field; }

}  // namespace

void DisplayOptFieldsFill(SessionContext* s) {
    for (const DisplayOptField& f : kFields) VarPut(s, FieldVar(f).c_str(), VarGet(s, f.var));
}

void DisplayOptAnswer(SessionContext* s, const DisplayOptForm& form) {
    const std::string effectBefore = VarGet(s, "ZFIELDEFFECT");
    for (const DisplayOptField& f : kFields) {
        std::string value = VarGet(s, FieldVar(f).c_str());
        switch (f.apply) {
        case STORED: break;
        case MSGROW:
            if (value == VarGet(s, f.var)) continue;
            if (TaskCount(s) > 0) {
                form.dialect->say(s, "", "Not allowed to change status/message display row when File List or Edit is active.");
                continue;
            }
            break;
        case LABEL:
            value = StrBlanksCut(value);
            if (value.empty()) value = f.empty;
            break;
        }
        VarPut(s, f.var, value.c_str());
    }
    form.applied(s, effectBefore != VarGet(s, "ZFIELDEFFECT"));
    OptDisplayWrite(s);
}
