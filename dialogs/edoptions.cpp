// The editor options sheet (EDITOR), the edopt chooser and the EDITHELP chooser.
#include "dialogs/edoptions.h"

#include <cctype>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "dialogs/dialogdef.h"
#include "dialogs/propsheet.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"

namespace {

// What applying a row does besides storing its variable.
enum {
    EFFECT_NONE,
    EFFECT_WINPOS,      // the window position "Current" is written
    EFFECT_UPPER,       // the value is stored upper-cased
    EFFECT_RESTART,     // takes effect at the next start: the user is told
    EFFECT_PUNCTUATION, // blanks removed; letters and digits refused
    EFFECT_ARROWKEY,    // the session's arrow-key mode letter follows
    EFFECT_BACKSPACE,   // the session's backspace mode letter follows
    EFFECT_FONT,        // the edit font is made anew
    EFFECT_WRITELOCK,   // couples EditVirtualLoad
    EFFECT_VIRTUALLOAD, // only with the write lock on
};

struct OptionRow {
    const char* name;
    const char* spec;
    const char* var;
    int effect;
};

const char kScroll[] = "choice,PAGE,HALF,CSR,DATA,MAX";
const char kCursor[] = "choice,Thin,Narrow,Medium,Wide";

const OptionRow kRows[] = {
    {"NewEdits", "choice,KeepInCurrentSession,NewSessionFullOverlay,NewSessionCascade,NewSessionSideBySide,NewSessionOverUnder",
     "ZEDIT.NEWEDITS", EFFECT_WINPOS},
    {"NoMatchOnFileProf", "string", "ZEDIT.NOMATCHONFILEPROF", EFFECT_UPPER},
    {"PopupCommands", "string", "ZEDIT.POPUP", EFFECT_RESTART},
    {"FindPunctuation", "string", "ZEDIT.FIND.PUNCTUATION", EFFECT_PUNCTUATION},
    {"ScrollModeHorizontal", kScroll, "ZEDIT.SCROLL.H.MODE", EFFECT_NONE},
    {"ScrollModeVertical", kScroll, "ZEDIT.SCROLL.V.MODE", EFFECT_NONE},
    {"CursorWidthInsert", kCursor, "ZEDIT.CURSORWIDTH.INSERT", EFFECT_NONE},
    {"CursorWidthOvertype", kCursor, "ZEDIT.CURSORWIDTH.OVERTYPE", EFFECT_NONE},
    {"ArrowKeyMode", "choice,VYN,Windows", "ZEDIT.ARROWKEYMODE", EFFECT_ARROWKEY},
    {"BackspaceKeyMode", "choice,Destructive,Intelligent", "ZEDIT.BACKSPACEKEYMODE", EFFECT_BACKSPACE},
    {"ColorCursorLine", "choice,LCMD,Line,LCMD+Line,None", "ZEDIT.COLORCURSORLINE", EFFECT_NONE},
    {"ScrollSpeedExtendedSelect", "number,1,9", "ZEDIT.SCROLL.SPEED", EFFECT_NONE},
    {"LineCmdFieldWidthBrowse", "number,0,9", "ZEDIT.LCMDCOLS.BROWSE", EFFECT_NONE},
    {"LineCmdFieldWidthEdit", "number,0,9", "ZEDIT.LCMDCOLS.EDIT", EFFECT_NONE},
    {"DefaultColShiftAmount", "number,1,9", "ZEDIT.COLSHIFTAMOUNT", EFFECT_NONE},
    {"LinePosAfterFind", "number,1,8", "ZEDIT.LINEPOSAFTERFIND", EFFECT_NONE},
    {"LineLeading", "number,0,8", "ZEDIT.LINELEADING", EFFECT_FONT},
    // The line-number and undo flags are read from their variables where they are used.
    {"ShowLineNumbers", "BOOL", "ZEDIT.SHOWLINENUM", EFFECT_NONE},
    {"StickyLabels", "BOOL", "ZEDIT.STICKY.LABELS", EFFECT_NONE},
    {"ScrollBars", "BOOL", "ZEDIT.SCROLLBARS", EFFECT_RESTART},
    {"ScrollHWhenCursorAtEdge", "BOOL", "ZEDIT.SCROLL.H.WHENCURSATEDGE", EFFECT_NONE},
    {"ScrollVWhenCursorAtEdge", "BOOL", "ZEDIT.SCROLL.V.WHENCURSATEDGE", EFFECT_NONE},
    {"ScrollVWhenEnterAtBottom", "BOOL", "ZEDIT.SCROLL.V.WHENENTERATBOT", EFFECT_NONE},
    {"LcmdShowModern", "bool", "ZEDIT.LCMDSHOWMODERN", EFFECT_NONE},
    {"LegacyDataShiftInChange", "BOOL", "ZEDIT.DATASHIFTINCHANGE", EFFECT_NONE},
    {"LocateLiteral", "BOOL", "ZEDIT.LOCATELITERAL", EFFECT_NONE},
    {"PromptForSaveOnExit", "BOOL", "ZEDIT.PROMPTONEXIT", EFFECT_NONE},
    {"PromptOnCancel", "BOOL", "ZEDIT.PROMPTONCANCEL", EFFECT_NONE},
    {"DblClickToMacro", "BOOL", "ZEDIT.DBLCLICKMACRO", EFFECT_NONE},
    {"UndoEnable", "BOOL", "ZEDIT.UNDO", EFFECT_NONE},
    {"FindGlobal", "BOOL", "ZEDIT.FIND.GLOBAL", EFFECT_NONE},
    {"FindVerbose", "BOOL", "ZEDIT.FIND.VERBOSE", EFFECT_NONE},
    {"CheckFullStop", "BOOL", "ZEDIT.CHECKFULLSTOP", EFFECT_NONE},
    {"EditWriteLock", "BOOL", "ZEDIT.WRITELOCK", EFFECT_WRITELOCK},
    {"EditVirtualLoad", "BOOL", "ZEDIT.VIRTUALLOAD", EFFECT_VIRTUALLOAD},
};

// Stores one row's value and carries out its effect; 0, or -1 when the value was refused.
int RowApply(SessionContext* s, const OptionRow& row, const char* value) {
    switch (row.effect) {
    case EFFECT_UPPER: {
        std::string upper = value;
        for (char& c : upper) c = AsciiUpper(c);
        VarPut(s, row.var, upper.c_str());
        return 0;
    }
    case EFFECT_PUNCTUATION: {
        std::string kept;
        for (const char* c = value; *c; c++) {
            if (*c == ' ') continue;
            if (isalnum(static_cast<unsigned char>(*c))) {
                MsgShow(s, "", "Alphanumeric characters  a..Z, A..Z, 0..9  not allowed in field  'FindPunctuation'");
                return -1;
            }
            kept += *c;
        }
        VarPut(s, row.var, kept.c_str());
        return 0;
    }
    case EFFECT_WRITELOCK:
        if (strcmp(value, VarGet(s, "ZEDIT.WRITELOCK")) == 0) return 0;
        VarPut(s, "ZEDIT.WRITELOCK", strcmp(value, "TRUE") == 0 ? "TRUE" : "FALSE");
        VarPut(s, "ZEDIT.VIRTUALLOAD", strcmp(value, "TRUE") == 0 ? "TRUE" : "FALSE");
        return 0;
    case EFFECT_VIRTUALLOAD:
        VarPut(s, row.var, VarIsTrue(s, "ZEDIT.WRITELOCK") ? value : "FALSE");
        return 0;
    default: break;
    }
    VarPut(s, row.var, value);
    switch (row.effect) {
    case EFFECT_WINPOS: WinPosWrite(s, "Current"); break;
    case EFFECT_RESTART: MsgShowF(s, "", "Modified  '%s'  will not take effect until VYN terminates.", row.name); break;
    case EFFECT_ARROWKEY: s->arrowKeyMode = value[0]; break;
    case EFFECT_BACKSPACE: s->backspaceKeyMode = value[0]; break;
    case EFFECT_FONT: UiEditFontSet(s); break;
    default: break;
    }
    return 0;
}

}  // namespace

int EditorOptionApply(SessionContext* s, const char* text) {
    int rc = -1;
    if (const char* equals = strchr(text, '=')) {
        std::string name(text, equals - text);
        for (const OptionRow& row : kRows) {
            if (name != row.name) continue;
            rc = RowApply(s, row, equals + 1);
            if (rc == 0) OptEditorWrite(s);
            break;
        }
    }
    EditWndLayout(s);
    TaskNode* top = TaskTop(s);
    if (top && top->kind == TASK_EDIT && top->edit) EditFrameBuild(top->edit);
    return rc;
}

void DlgEdOptGenOpen(SessionContext* s) {
    PropSheet* sheet = PropSheetBegin(s, "Editor Options", "EDITOR");
    int added = 0;
    for (const OptionRow& row : kRows)
        if (PropertyAdd(s, sheet, row.name, row.spec, VarGet(s, row.var)) == 0) added++;
    sheet->done = DlgEdOptGenDone;
    if (added == (int)(sizeof kRows / sizeof kRows[0])) PropSheetRun(s, sheet);
    else DlgEdOptGenDone(s, sheet);
}

void DlgEdOptGenDone(SessionContext* s, PropSheet* sheet) {
    for (PropSheetItem* item = sheet->head; item; item = item->next) {
        if (!item->changed) continue;
        std::string text = std::string(item->name) + "=" + item->value;
        if (EditorOptionApply(s, text.c_str()) != 0) break;
    }
    PropSheetFree(s, sheet);
    // The sheet's task; a sheet never shown left none, and the task below stays.
    if (DialogTaskOnTop(s, "propsheet")) TaskPop(s);
}

void DlgEdOptCommit(SessionContext* s) {
    std::string button = VarGet(s, "EdOpt.BtnPushed");
    for (char& c : button) c = AsciiUpper(c);
    if (button == "GENERAL") UiCommandPost(s, "DIALOG EDOPTGEN");
}

void DlgEditHelpOpen(SessionContext* s) {
    DialogOpen(s, "EditHelp", DlgEditHelpCommit);
}

void DlgEditHelpCommit(SessionContext* s) {
    TaskPop(s);
    static const struct {
        const char* button;
        const char* command;
    } kPages[] = {
        {"Edit Primary Commands", "HELP DIALOG QRFEPCMD"},
        {"Edit Line Commands", "HELP DIALOG QRFELCMD"},
        {"Edit Status Line", "HELP README EDITSTATUS"},
    };
    std::string button = VarGet(s, "EditHelp.BtnPushed");
    for (const auto& p : kPages)
        if (button == p.button) CallPcmdExecute(s, p.command);
}
