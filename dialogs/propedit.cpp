// One property of a sheet picked for its editor and given its edited value, applied or kept, for either edition.
#include "dialogs/propedit.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/propsheet.h"

// Takes one property through its edit. PropEditPick finds the item a list row names and refuses
// what cannot be edited, PropEditorReady fills the editor's variables, and once the editor is
// confirmed PropEditValueCommit reads the value back through PropEditValueTake and applies or
// marks it. The words of each refusal come from the caller's PropEditForm, and the session's
// current sheet decides between applying at once and keeping.
int PropEditPick(SessionContext* s, PropSheet* sheet, const char* row, const PropEditForm& f, PropSheetItem** item) {
    *item = nullptr;
    if (sheet->viewOnly[0]) {
        f.say(s, "", sheet->viewOnly);
        return PROPEDIT_REFUSED;
    }
    if (!row) {
        MsgFormShow(s, f.say, f.noRow);
        return PROPEDIT_REFUSED;
    }
    const std::string name(row, strcspn(row, " "));
    *item = PropSheetItemFind(sheet, name.c_str());
    if (!*item) {
        if (f.notFound.text) MsgFormShow(s, f.say, f.notFound, name.c_str());
        return PROPEDIT_UNKNOWN;
    }
    if (!PropEditorOf((*item)->type)) {
        MsgFormShow(s, f.say, f.readOnly, (*item)->name);
        return PROPEDIT_REFUSED;
    }
    return PROPEDIT_PICKED;
}

int PropEditValueTake(SessionContext* s, PropSheetItem* item, const PropEditor& ed, const PropEditForm& f) {
    std::string value = VarGet(s, (std::string(ed.prefix) + ".Value").c_str());
    const int check = ed.checked ? PropValueCheck(item, value.c_str()) : PSCHECK_OK;
    if (check != PSCHECK_OK) {
        // The editor is recognised by its address, so ed must be the table entry that PropEditorOf
        // returns; a copy would get the string refusals.
        const MsgForm* refusals = &ed == PropEditorOf(PS_NUMBER) ? f.numberRefusals : f.stringRefusals;
        MsgFormShow(s, f.say, refusals[check], item->name);
        return -1;
    }
    if (f.choiceSpelling && item->type == PS_CHOICE) value = PropChoiceSpelled(item, value.c_str());
    StrCopyField(item->value, value.c_str());
    return 0;
}

const PropEditor* PropEditorReady(SessionContext* s, PropSheetItem* item, int type, const PropEditForm& f) {
    const PropEditor* ed = PropEditorOf(type);
    assert(ed);
    // With the form in propsheet.cpp, a range of 1 to 99 is shown as "Min=1   Max=99".
    if (type == PS_NUMBER) {
        char range[64];
        snprintf(range, sizeof range, f.rangeText, (int)item->min, (int)item->max);
        VarPut(s, f.rangeVar, range);
    }
    PropEditorVarsSet(s, item, ed->prefix);
    return ed;
}

// ---------------------------------------------------------------------------------------------
// A property's confirmed value applied or kept for its sheet.

int PropEditValueCommit(SessionContext* s, PropSheetItem* item, const PropEditor& ed, const PropEditForm& f) {
    if (PropEditValueTake(s, item, ed, f) != 0) return -1;
    PropSheet* sheet = s->propSheet;
    if (sheet && sheet->apply) {
        // The text is built from the item, not the variable, so the apply step gets the value as
        // it was stored.
        const std::string text = std::string(item->name) + "=" + item->value;
        sheet->apply(s, sheet, text.c_str());
    } else {
        item->changed = 1;
    }
    return 0;
}
