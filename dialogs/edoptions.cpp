// The editor options sheets (EDITOR and EDITOPTIONS) with their rows, the edopt chooser and the EDITHELP chooser.
#include "dialogs/edoptions.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/itemlist.h"
#include "core/session.h"
#include "core/ossvc.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "dialogs/propsheet.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"

namespace {

// Drives the editor options through tables whose rows tie a property name to its value
// specification, its variable and an effect. EditorOptionRowsAdd turns rows into the properties of
// a sheet; EditorOptionRowsApply takes a text "Name=value", finds the row and has RowApply store
// the value and carry out the effect. The EDITOR sheet applies its changed items when it is done.
// The EDITOPTIONS sheet has an apply step for one text at a time, after which its values are read
// back from the variables. The two choosers only start commands.
const char kScroll[] = "choice,PAGE,HALF,CSR,DATA,MAX";
const char kCursor[] = "choice,Thin,Narrow,Medium,Wide";

// The names are what EditorOptionRowsApply matches, case included. No row here has EDOPT_OWN,
// which is why EditorOptionApply can pass no function for it.
const EditorOptionRow kRows[] = {
    {"NewEdits", "choice,KeepInCurrentSession,NewSessionFullOverlay,NewSessionCascade,NewSessionSideBySide,NewSessionOverUnder",
     "ZEDIT.NEWEDITS", EDOPT_WINPOS},
    {"NoMatchOnFileProf", "string", "ZEDIT.NOMATCHONFILEPROF", EDOPT_UPPER},
    {"PopupCommands", "string", "ZEDIT.POPUP", EDOPT_RESTART},
    {"FindPunctuation", "string", "ZEDIT.FIND.PUNCTUATION", EDOPT_PUNCTUATION},
    {"ScrollModeHorizontal", kScroll, "ZEDIT.SCROLL.H.MODE", EDOPT_NONE},
    {"ScrollModeVertical", kScroll, "ZEDIT.SCROLL.V.MODE", EDOPT_NONE},
    {"CursorWidthInsert", kCursor, "ZEDIT.CURSORWIDTH.INSERT", EDOPT_NONE},
    {"CursorWidthOvertype", kCursor, "ZEDIT.CURSORWIDTH.OVERTYPE", EDOPT_NONE},
    {"ArrowKeyMode", "choice,VYN,Windows", "ZEDIT.ARROWKEYMODE", EDOPT_ARROWKEY},
    {"BackspaceKeyMode", "choice,Destructive,Intelligent", "ZEDIT.BACKSPACEKEYMODE", EDOPT_BACKSPACE},
    {"ColorCursorLine", "choice,LCMD,Line,LCMD+Line,None", "ZEDIT.COLORCURSORLINE", EDOPT_NONE},
    {"ScrollSpeedExtendedSelect", "number,1,9", "ZEDIT.SCROLL.SPEED", EDOPT_NONE},
    {"LineCmdFieldWidthBrowse", "number,0,9", "ZEDIT.LCMDCOLS.BROWSE", EDOPT_NONE},
    {"LineCmdFieldWidthEdit", "number,0,9", "ZEDIT.LCMDCOLS.EDIT", EDOPT_NONE},
    {"DefaultColShiftAmount", "number,1,9", "ZEDIT.COLSHIFTAMOUNT", EDOPT_NONE},
    {"LinePosAfterFind", "number,1,8", "ZEDIT.LINEPOSAFTERFIND", EDOPT_NONE},
    {"LineLeading", "number,0,8", "ZEDIT.LINELEADING", EDOPT_FONT},
    // The line-number and undo flags are read from their variables where they are used.
    {"ShowLineNumbers", "BOOL", "ZEDIT.SHOWLINENUM", EDOPT_NONE},
    {"StickyLabels", "BOOL", "ZEDIT.STICKY.LABELS", EDOPT_NONE},
    {"ScrollBars", "BOOL", "ZEDIT.SCROLLBARS", EDOPT_RESTART},
    {"ScrollHWhenCursorAtEdge", "BOOL", "ZEDIT.SCROLL.H.WHENCURSATEDGE", EDOPT_NONE},
    {"ScrollVWhenCursorAtEdge", "BOOL", "ZEDIT.SCROLL.V.WHENCURSATEDGE", EDOPT_NONE},
    {"ScrollVWhenEnterAtBottom", "BOOL", "ZEDIT.SCROLL.V.WHENENTERATBOT", EDOPT_NONE},
    {"LcmdShowModern", "bool", "ZEDIT.LCMDSHOWMODERN", EDOPT_NONE},
    {"LegacyDataShiftInChange", "BOOL", "ZEDIT.DATASHIFTINCHANGE", EDOPT_NONE},
    {"LocateLiteral", "BOOL", "ZEDIT.LOCATELITERAL", EDOPT_NONE},
    {"PromptForSaveOnExit", "BOOL", "ZEDIT.PROMPTONEXIT", EDOPT_NONE},
    {"PromptOnCancel", "BOOL", "ZEDIT.PROMPTONCANCEL", EDOPT_NONE},
    {"DblClickToMacro", "BOOL", "ZEDIT.DBLCLICKMACRO", EDOPT_NONE},
    {"UndoEnable", "BOOL", "ZEDIT.UNDO", EDOPT_NONE},
    {"FindGlobal", "BOOL", "ZEDIT.FIND.GLOBAL", EDOPT_NONE},
    {"FindVerbose", "BOOL", "ZEDIT.FIND.VERBOSE", EDOPT_NONE},
    {"CheckFullStop", "BOOL", "ZEDIT.CHECKFULLSTOP", EDOPT_NONE},
    {"EditWriteLock", "BOOL", "ZEDIT.WRITELOCK", EDOPT_WRITELOCK},
    {"EditVirtualLoad", "BOOL", "ZEDIT.VIRTUALLOAD", EDOPT_VIRTUALLOAD},
};

// Stores one row's value and carries out its effect; 0, or -1 when the value was refused.
int RowApply(SessionContext* s, const EditorOptionRow& row, const char* value, EditorOptionOwnFn own,
             const void* context) {
    // This first switch takes the effects that store the value in their own way, or refuse it, and
    // return. The others leave through default, have the value stored unchanged, and reach the
    // second switch, whose actions can then rely on the variable being set.
    switch (row.effect) {
    // Without a function for it, an EDOPT_OWN row is refused and nothing is stored.
    case EDOPT_OWN: return own ? own(s, row, value, context) : -1;
    case EDOPT_UPPER: {
        std::string upper = StrUpperCopy(value);
        VarPut(s, row.var, upper.c_str());
        return 0;
    }
    case EDOPT_PUNCTUATION: {
        // Blanks go before the check, and a single letter or digit refuses the whole value with
        // the variable untouched: ". , ;" is stored as ".,;", while ".a" stores nothing.
        const std::string kept = StrBlanksDropped(value);
        for (char c : kept) {
            // isalnum is defined for unsigned char values; a plain char above 127 could arrive
            // negative.
            if (isalnum(static_cast<unsigned char>(c))) {
                MsgShow(s, "", "Alphanumeric characters  a..Z, A..Z, 0..9  not allowed in field  'FindPunctuation'");
                return -1;
            }
        }
        VarPut(s, row.var, kept.c_str());
        return 0;
    }
    case EDOPT_WRITELOCK:
        // An unchanged lock returns early, so applying it again does not reset a virtual load
        // chosen separately. A real change sets both variables alike: TRUE turns both on, other
        // text turns both off. When both options change together, the lock has to be applied
        // first, or it overwrites the virtual load just stored.
        if (strcmp(value, VarGet(s, "ZEDIT.WRITELOCK")) == 0) return 0;
        VarPut(s, "ZEDIT.WRITELOCK", strcmp(value, "TRUE") == 0 ? "TRUE" : "FALSE");
        VarPut(s, "ZEDIT.VIRTUALLOAD", strcmp(value, "TRUE") == 0 ? "TRUE" : "FALSE");
        return 0;
    case EDOPT_VIRTUALLOAD:
        // Virtual load can be on only under the write lock; without the lock FALSE is stored
        // whatever was asked, and the result is still 0.
        VarPut(s, row.var, VarIsTrue(s, "ZEDIT.WRITELOCK") ? value : "FALSE");
        return 0;
    default: break;
    }
    VarPut(s, row.var, value);
    switch (row.effect) {
    case EDOPT_WINPOS: WinPosWrite(s, "Current"); break;
    case EDOPT_RESTART: MsgShowF(s, "", "Modified  '%s'  will not take effect until VYN terminates.", row.name); break;
    // The session keeps just the first letter, V or W, so "VYN" in one table and "Vyn" in the
    // other give the same mode.
    case EDOPT_ARROWKEY: s->arrowKeyMode = value[0]; break;
    case EDOPT_BACKSPACE: s->backspaceKeyMode = value[0]; break;
    case EDOPT_FONT: UiEditFontSet(s); break;
    default: break;
    }
    return 0;
}

}  // namespace

// The text is split at its first '=', so a value may itself contain one. "LineLeading=2" finds the
// row LineLeading, stores 2, sets the edit font and then writes the options. A text without '=',
// an unknown name and a refused value return -1 and write nothing.
int EditorOptionRowsApply(SessionContext* s, const EditorOptionRow* rows, int count, const char* text,
                          EditorOptionOwnFn own, const void* context) {
    int rc = -1;
    if (const char* equals = strchr(text, '=')) {
        std::string name(text, equals - text);
        for (int i = 0; i < count; i++) {
            if (name != rows[i].name) continue;
            rc = RowApply(s, rows[i], equals + 1, own, context);
            if (rc == 0) OptEditorWrite(s);
            break;
        }
    }
    // Runs after a refusal as well. The frame is rebuilt after the layout, and only when an edit
    // is on top.
    EditWndLayout(s);
    if (EditRecord* e = EditOfTopTask(s)) EditFrameBuild(e);
    return rc;
}

int EditorOptionApply(SessionContext* s, const char* text) {
    return EditorOptionRowsApply(s, kRows, (int)(sizeof kRows / sizeof kRows[0]), text, nullptr);
}

// The empty form excuses no missing property: one refusal and the sheet is not run.
// DlgEdOptGenDone is then called directly, to free it.
void DlgEdOptGenOpen(SessionContext* s) {
    PropSheet* sheet = PropSheetBegin(s, "Editor Options", "EDITOR");
    const int refused = EditorOptionRowsAdd(s, sheet, kRows, (int)(sizeof kRows / sizeof kRows[0]), {});
    sheet->done = DlgEdOptGenDone;
    if (!refused) PropSheetRun(s, sheet);
    else DlgEdOptGenDone(s, sheet);
}

// The changed items are applied one by one, and the first refused one ends the loop: those before
// it stay stored, those after it are dropped with the sheet. An item LineLeading changed to 2 is
// applied as "LineLeading=2".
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

// Only GENERAL leads anywhere, in upper or lower case; another button does nothing here. The
// dialog's task is not popped in this step.
void DlgEdOptCommit(SessionContext* s) {
    std::string button = StrUpperCopy(VarGet(s, "EdOpt.BtnPushed"));
    if (button == "GENERAL") UiCommandPost(s, "DIALOG EDOPTGEN");
}

void DlgEditHelpOpen(SessionContext* s) {
    DialogOpen(s, "EditHelp", DlgEditHelpCommit);
}

// The chooser's task is popped before the help command runs, so that the help does not come up
// over it. The caption must match exactly, case included; another button just closes the chooser.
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

// ---------------------------------------------------------------------------------------------
// An editor options sheet's rows put as its properties.

namespace {

// The list ends with a null pointer, and a null list means that no property may be missing.
bool MayLack(const EditorOptionRowsForm& f, const char* name) {
    for (const char* const* n = f.mayLack; n && *n; n++)
        if (strcmp(*n, name) == 0) return true;
    return false;
}

}  // namespace

// A refusal does not stop the loop: the remaining rows are still added, and the result counts the
// refusals that mayLack does not excuse, so 0 means the sheet can be shown. An EDOPT_OWN row goes
// through ownAdd when the form has one, and is otherwise added from its variable like the rest.
int EditorOptionRowsAdd(SessionContext* s, PropSheet* sheet, const EditorOptionRow* rows, int count,
                        const EditorOptionRowsForm& f) {
    int refused = 0;
    for (int i = 0; i < count; i++) {
        const EditorOptionRow& row = rows[i];
        const int rc = row.effect == EDOPT_OWN && f.ownAdd ? f.ownAdd(s, sheet, row, f.context)
                                                            : PropertyAdd(s, sheet, row.name, row.spec, VarGet(s, row.var));
        if (rc != 0 && !MayLack(f, row.name)) refused++;
    }
    return refused;
}

// ---------------------------------------------------------------------------------------------
// The Editor Options sheet: its rows, their apply step through the shared one, and the edit
// pop-up commands joined from their numbered variables.

namespace {

// Also the mark by which SheetValuesRefresh tells this sheet from another one in s->propSheet.
const char kSheetName[] = "EDITOPTIONS";
const char kSheetScroll[] = "choice,CSR,HALF,PAGE,MAX,DATA";

// The rows in the sheet's order.
const EditorOptionRow kSheetRows[] = {
    {"NewEdits", "choice,KeepInCurrentSession,NewSessionFullOverlay,NewSessionCascade,NewSessionSideBySide,NewSessionOverUnder",
     "ZEDIT.NEWEDITS", EDOPT_WINPOS},
    {"NoMatchOnFileProf", "string", "ZEDIT.NOMATCHONFILEPROF", EDOPT_UPPER},
    {"PopupCommands", "string", "ZEDIT.POPUP", EDOPT_OWN},
    {"ScrollModeHorizontal", kSheetScroll, "ZEDIT.SCROLL.H.MODE", EDOPT_NONE},
    {"ScrollModeVertical", kSheetScroll, "ZEDIT.SCROLL.V.MODE", EDOPT_NONE},
    {"ArrowKeyMode", "choice,Vyn,Windows", "ZEDIT.ARROWKEYMODE", EDOPT_ARROWKEY},
    {"ColorCursorLine", "choice,LCMD,Line,LCMD+Line,None", "ZEDIT.COLORCURSORLINE", EDOPT_NONE},
    {"LineCmdFieldWidthEdit", "number,0,9", "ZEDIT.LCMDCOLS.EDIT", EDOPT_NONE},
    {"LineCmdFieldWidthBrowse", "number,0,9", "ZEDIT.LCMDCOLS.BROWSE", EDOPT_NONE},
    {"DefaultColShiftAmount", "number,1,9", "ZEDIT.COLSHIFTAMOUNT", EDOPT_NONE},
    {"LinePosAfterFind", "number,1,8", "ZEDIT.LINEPOSAFTERFIND", EDOPT_NONE},
    {"ScrollHWhenCursorAtEdge", "bool", "ZEDIT.SCROLL.H.WHENCURSATEDGE", EDOPT_NONE},
    {"ScrollVWhenCursorAtEdge", "bool", "ZEDIT.SCROLL.V.WHENCURSATEDGE", EDOPT_NONE},
    {"ScrollVWhenEnterAtBottom", "bool", "ZEDIT.SCROLL.V.WHENENTERATBOT", EDOPT_NONE},
    {"ShowLineNumbers", "bool", "ZEDIT.SHOWLINENUM", EDOPT_NONE},
    {"StickyLabels", "bool", "ZEDIT.STICKY.LABELS", EDOPT_NONE},
    {"StickyEdits", "bool", "ZEDIT.STICKY.EDITS", EDOPT_NONE},
    {"LcmdShowModern", "bool", "ZEDIT.LCMDSHOWMODERN", EDOPT_NONE},
    {"LegacyDataShiftInChange", "bool", "ZEDIT.DATASHIFTINCHANGE", EDOPT_NONE},
    {"LocateLiteral", "bool", "ZEDIT.LOCATELITERAL", EDOPT_NONE},
    {"PromptForSaveOnExit", "bool", "ZEDIT.PROMPTONEXIT", EDOPT_NONE},
    {"PromptOnCancel", "bool", "ZEDIT.PROMPTONCANCEL", EDOPT_NONE},
    {"DblClickMacro", "bool", "ZEDIT.DBLCLICKMACRO", EDOPT_NONE},
    {"UndoEnable", "bool", "ZEDIT.UNDO", EDOPT_NONE},
    {"FindGlobal", "bool", "ZEDIT.FIND.GLOBAL", EDOPT_NONE},
    {"FindVerbose", "bool", "ZEDIT.FIND.VERBOSE", EDOPT_NONE},
    {"EditWriteLock", "bool", "ZEDIT.WRITELOCK", EDOPT_WRITELOCK},
    {"EditVirtualLoad", "bool", "ZEDIT.VIRTUALLOAD", EDOPT_VIRTUALLOAD},
};
const int kRowCount = static_cast<int>(sizeof kSheetRows / sizeof kSheetRows[0]);
// The position of PopupCommands in kSheetRows, counted from 0. A row inserted above it must raise
// this number, or SheetValuesRefresh would put the joined commands into the wrong item.
const int kPopupRow = 2;
// The rows the sheet is shown without when their property is refused.
const char* const kMayLack[] = {"NoMatchOnFileProf", "PopupCommands", nullptr};

// The joined pop-up commands (PopupCmdsPropertyAdd's text).
std::string PopupCmdsJoined(SessionContext* s, int* count) {
    std::string joined;
    *count = 0;
    for (int n = 1; n <= EDIT_POPUP_COMMANDS; n++) {
        char var[32];
        snprintf(var, sizeof var, "ZEDIT.POPUP.%d", n);
        const char* command = VarGet(s, var);
        // The first empty variable ends the list, so commands behind a gap are not joined. With
        // CUT, FIND ABC and an empty third, the result is CUT,"FIND ABC" and the count 2.
        if (!*command) break;
        if (n > 1) joined += ',';
        if (strpbrk(command, ", ")) joined += std::string("\"") + command + "\"";
        else joined += command;
        ++*count;
    }
    return joined;
}

// PopupCommands applied: the list stored, and the user told when it takes effect.
int PopupRowApply(SessionContext* s, const EditorOptionRow&, const char* value, const void* context) {
    const EditOptionsForm& f = *static_cast<const EditOptionsForm*>(context);
    // RowApply returns this function's result without reaching its own store, so PopupCmdsSet
    // alone has to take in the joined text.
    PopupCmdsSet(s, value);
    f.dialect->say(s, "DLGEDITOR5", "Modified edit popup commands do not take effect until Vyn terminates.");
    return 0;
}

// The sheet's rows shown with the values their variables hold after an apply (a row's effect may
// change another row's variable, as the write lock does the virtual load's).
void SheetValuesRefresh(SessionContext* s, const EditOptionsForm& f) {
    PropSheet* sheet = s->propSheet;
    // An option can be applied while no sheet, or another one, is current; there is then nothing
    // to refresh.
    if (!sheet || strcmp(sheet->name, kSheetName) != 0) return;
    for (int i = 0; i < kRowCount; i++) {
        PropSheetItem* item = PropSheetItemFind(sheet, kSheetRows[i].name);
        // A property named in kMayLack can be absent from the sheet. PopupCommands is left for
        // after the loop, because its text is joined from the numbered variables and not read from
        // the row's own.
        if (!item || i == kPopupRow) continue;
        // A choice is shown in its own spelling, as the sheet was built.
        StrCopyField(item->value, PropChoiceSpelled(item, VarGet(s, kSheetRows[i].var)));
    }
    int count;
    const std::string joined = PopupCmdsJoined(s, &count);
    PropSheetItem* popup = PropSheetItemFind(sheet, kSheetRows[kPopupRow].name);
    // When the joined text is too long the item keeps what it shows; a list cut short could
    // otherwise be applied in place of the full one.
    if (popup && joined.size() <= static_cast<size_t>(PS_VALUE_MAX)) StrCopyField(popup->value, joined.c_str());
}

// Adds the PopupCommands row to the sheet being built: the numbered commands joined by commas, a
// command holding a comma or a blank in double quotes. What PropertyAdd answered.
int PopupCmdsPropertyAdd(SessionContext* s, PropSheet* sheet, const EditorOptionRow& row, const void* context) {
    const EditOptionsForm& f = *static_cast<const EditOptionsForm*>(context);
    int count;
    const std::string joined = PopupCmdsJoined(s, &count);
    // A property holds PS_VALUE_MAX characters: a longer list is left out of the sheet, and kept.
    if (joined.size() > static_cast<size_t>(PS_VALUE_MAX)) {
        DialectSayF(*f.dialect, s, "DLGEDITOR10",
                    "PopupCommands is left out of the sheet: its %d edit pop-up commands take %d characters joined, "
                    "more than the %d a property can hold.\n\nThe commands stay as they are; they can be changed "
                    "in the PopupCommands line of the Editor options.",
                    count, static_cast<int>(joined.size()), PS_VALUE_MAX);
        // This does not keep the sheet from opening: PopupCommands stands in kMayLack, so
        // EditorOptionRowsAdd does not count the refusal.
        return -1;
    }
    return PropertyAdd(s, sheet, row.name, "string", joined.c_str());
}

// The sheet's apply step: the row the value names, in the form the sheet was opened with.
int SheetRowApply(SessionContext* s, PropSheet* sheet, const char* text) {
    // The context is the pointer stored by EditOptionsSheetOpen, so the form must live at least as
    // long as the sheet.
    return EditOptionsSheetApply(s, text, *static_cast<const EditOptionsForm*>(sheet->context));
}

}  // namespace

void EditOptionsSheetOpen(SessionContext* s, const EditOptionsForm& f) {
    PropSheet* sheet = PropSheetBegin(s, "Editor Options", kSheetName);
    sheet->apply = SheetRowApply;
    // The form is the edition's constant: the sheet only points at it.
    sheet->context = const_cast<EditOptionsForm*>(&f);
    const EditorOptionRowsForm rows = {PopupCmdsPropertyAdd, &f, kMayLack};
    // A refused property outside kMayLack means that nothing is shown and the sheet just built is
    // freed at once.
    if (EditorOptionRowsAdd(s, sheet, kSheetRows, kRowCount, rows) == 0) f.show(s);
    else PropSheetFree(s, sheet);
}

// With the lock off, "EditWriteLock=TRUE" sets the variables of both the lock and the virtual
// load; the refresh then makes the EditVirtualLoad item read TRUE, although the text named only
// the lock. After a refusal the items are left as they are.
int EditOptionsSheetApply(SessionContext* s, const char* text, const EditOptionsForm& f) {
    const int rc = EditorOptionRowsApply(s, kSheetRows, kRowCount, text, PopupRowApply, &f);
    if (rc == 0) SheetValuesRefresh(s, f);
    return rc;
}
