// The Editor Options sheet: its rows, their apply step through the shared one, and the edit
// pop-up commands joined from their numbered variables.
#include "dialogs/edoptsheet.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/itemlist.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/edoptions.h"
#include "dialogs/edoptrows.h"
#include "dialogs/listwalk.h"
#include "dialogs/propsheet.h"

namespace {

const char kSheetName[] = "EDITOPTIONS";
const char kScroll[] = "choice,CSR,HALF,PAGE,MAX,DATA";

// The rows in the sheet's order.
const EditorOptionRow kRows[] = {
    {"NewEdits", "choice,KeepInCurrentSession,NewSessionFullOverlay,NewSessionCascade,NewSessionSideBySide,NewSessionOverUnder",
     "ZEDIT.NEWEDITS", EDOPT_WINPOS},
    {"NoMatchOnFileProf", "string", "ZEDIT.NOMATCHONFILEPROF", EDOPT_UPPER},
    {"PopupCommands", "string", "ZEDIT.POPUP", EDOPT_OWN},
    {"ScrollModeHorizontal", kScroll, "ZEDIT.SCROLL.H.MODE", EDOPT_NONE},
    {"ScrollModeVertical", kScroll, "ZEDIT.SCROLL.V.MODE", EDOPT_NONE},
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
const int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);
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
    PopupCmdsSet(s, value);
    f.dialect->say(s, "DLGEDITOR5", "Modified edit popup commands do not take effect until Vyn terminates.");
    return 0;
}

// The sheet's rows shown with the values their variables hold after an apply (a row's effect may
// change another row's variable, as the write lock does the virtual load's).
void SheetValuesRefresh(SessionContext* s) {
    PropSheet* sheet = s->propSheet;
    if (!sheet || strcmp(sheet->name, kSheetName) != 0) return;
    for (int i = 0; i < kRowCount; i++) {
        PropSheetItem* item = PropSheetItemFind(sheet, kRows[i].name);
        if (!item || i == kPopupRow) continue;
        // A choice is shown in its own spelling, as the sheet was built.
        StrCopyField(item->value, PropChoiceSpelled(item, VarGet(s, kRows[i].var)));
    }
    int count;
    const std::string joined = PopupCmdsJoined(s, &count);
    PropSheetItem* popup = PropSheetItemFind(sheet, kRows[kPopupRow].name);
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
        return -1;
    }
    return PropertyAdd(s, sheet, row.name, "string", joined.c_str());
}

// The sheet's apply step: the row the value names, in the form the sheet was opened with.
int SheetRowApply(SessionContext* s, PropSheet* sheet, const char* text) {
    return EditOptionsSheetApply(s, text, *static_cast<const EditOptionsForm*>(sheet->context));
}

}  // namespace

void EditOptionsSheetOpen(SessionContext* s, const EditOptionsForm& f) {
    PropSheet* sheet = PropSheetBegin(s, "Editor Options", kSheetName);
    sheet->apply = SheetRowApply;
    // The form is the edition's constant: the sheet only points at it.
    sheet->context = const_cast<EditOptionsForm*>(&f);
    const EditorOptionRowsForm rows = {PopupCmdsPropertyAdd, &f, kMayLack};
    if (EditorOptionRowsAdd(s, sheet, kRows, kRowCount, rows) == 0) f.show(s);
    else PropSheetFree(s, sheet);
}

int EditOptionsSheetApply(SessionContext* s, const char* text, const EditOptionsForm& f) {
    const int rc = EditorOptionRowsApply(s, kRows, kRowCount, text, PopupRowApply, &f);
    if (rc == 0) SheetValuesRefresh(s);
    return rc;
}
