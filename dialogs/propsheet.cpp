// Property sheets: PropertyAdd checks each property against its type, PropSheetRun shows the list
// (dialog propsheet) until the user ends it, and the editors psnumber, psstring, pschoice and
// psbool take one property's new value. Every showing pushes a dialog task; the loop and the
// editors free theirs, so one sheet task is left for the caller.
#include "dialogs/propsheet.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/propedit.h"

namespace {

// Builds property sheets and runs them as a chain of dialog answers. PropSheetBegin makes the
// session's current sheet, PropertyAdd appends checked items, and PropSheetRun shows them.
// PropSheetAnswer then ends the sheet through its done step, shows it again, or leaves it waiting
// while an editor is open; PropSheetEditorAnswer takes the editor's value and brings a waiting
// sheet back. The session's propSheet pointer and the sheet's editing and editorPending fields
// carry the state between answers.
int AllDigits(const char* text) {
    for (const char* p = text; *p; p++)
        if (!isdigit(static_cast<unsigned char>(*p))) return 0;
    return 1;
}

// Items of a "number," or "choice," spec after its comma: each runs to the next blank or comma;
// one comma and then one blank after it are skipped.
std::vector<std::string> SpecItems(const char* p) {
    std::vector<std::string> items;
    while (*p) {
        // "0, 99" gives "0" and "99". Only one comma and one blank are skipped, so two commas in a
        // row give an empty item, while a comma at the very end gives none.
        const char* end = p + strcspn(p, " ,");
        items.emplace_back(p, end - p);
        p = end;
        if (*p == ',') p++;
        if (*p == ' ') p++;
    }
    return items;
}

PropSheetItem* ItemFind(PropSheet* sheet, const char* name) {
    for (PropSheetItem* i = sheet->head; i; i = i->next)
        if (strcmp(i->name, name) == 0) return i;
    return nullptr;
}

// After an editor: its own dialog task goes (not after HELP, whose task the runner removed, nor
// after a failure that pushed none).
void EditorTaskFree(SessionContext* s, int rc, const char* definition) {
    if (rc == DLGRUN_HELP) return;
    if (rc == DLGRUN_FAILED && !DialogTaskOnTop(s, definition)) return;
    TaskFreeTop(s);
}

}  // namespace

PropSheet* PropSheetBegin(SessionContext* s, const char* title, const char* name) {
    // A sheet still current was left without an answer (its panel given up): it goes now.
    PropSheetFree(s, s->propSheet);
    PropSheet* sheet = MemNew<PropSheet>();
    StrCopyField(sheet->name, name ? name : "");
    StrCopyField(sheet->title, title ? title : "");
    // The sheet is current from here on, before it has items; a caller that gives up must use
    // PropSheetFree, which also clears this pointer.
    s->propSheet = sheet;
    return sheet;
}

int PropertyAdd(SessionContext* s, PropSheet* sheet, const char* name, const char* spec, const char* value) {
    if (strlen(name) > (size_t)PS_NAME_MAX) {
        MsgShowF(s, "", "PropertyAdd: name too long: %s", name);
        return -1;
    }
    if (strlen(value) > (size_t)PS_VALUE_MAX) {
        MsgShowF(s, "", "PropertyAdd: value too long: %s", value);
        return -1;
    }
    // Names must be unique because a picked row is traced back to its item by name alone.
    if (ItemFind(sheet, name)) {
        MsgShowF(s, "", "PropertyAdd: duplicate property: %s", name);
        return -1;
    }
    // Only the type word is compared in upper case; the items are cut from the original spec, so
    // choices keep their spelling.
    std::string upper = StrUpperCopy(spec);
    PropSheetItem item = {};
    std::vector<std::string> items;
    if (upper == "STRING") {
        item.type = PS_STRING;
    } else if (upper == "OUTPUT") {
        item.type = PS_OUTPUT;
    } else if (upper == "BOOL") {
        item.type = PS_BOOL;
    } else if (upper.compare(0, 7, "NUMBER,") == 0) {
        item.type = PS_NUMBER;
        items = SpecItems(spec + 7);
        for (const std::string& i : items) {
            // Nine digits at most keep the number within an int for atoi.
            if (!AllDigits(i.c_str()) || i.size() > 9) {
                MsgShow(s, "", "PropertyAdd: for NUMBER, min or max value is invalid.");
                return -1;
            }
        }
        if (items.size() < 2) {
            MsgShow(s, "", "PropertyAdd: for NUMBER, min and max values are required.");
            return -1;
        }
        // The first item is the minimum and the last the maximum; "NUMBER,1,99" gives 1 and 99.
        item.min = atoi(items.front().c_str());
        item.max = atoi(items.back().c_str());
    } else if (upper.compare(0, 7, "CHOICE,") == 0 && spec[7]) {
        item.type = PS_CHOICE;
        items = SpecItems(spec + 7);
        for (const std::string& i : items) {
            if (i.size() > (size_t)PS_CHOICE_MAX) {
                MsgShowF(s, "", "PropertyAdd: choice too long: %s", i.c_str());
                return -1;
            }
        }
        // Every choice is kept, so that a value among the later ones is never taken for another.
        if (items.size() > (size_t)PS_CHOICES_MAX) {
            MsgShowF(s, "", "PropertyAdd: too many choices (at most %d): %s", PS_CHOICES_MAX, name);
            return -1;
        }
        for (const std::string& i : items) StrCopyField(item.choices[item.choiceCount++], i.c_str());
    } else {
        MsgShowF(s, "", "PropertyAdd: unknown property type or missing required parameters,\n\n'%s'", spec);
        return -1;
    }
    if (item.type == PS_NUMBER && !AllDigits(value)) {
        MsgShowF(s, "", "PropertyAdd: invalid NUMBER value, must be integer,\n\n'%s'", value);
        return -1;
    }
    if (item.type == PS_BOOL && strcmp(value, "TRUE") != 0 && strcmp(value, "FALSE") != 0) {
        MsgShowF(s, "", "PropertyAdd: invalid BOOL value, must be TRUE or FALSE,\n\n'%s'", value);
        return -1;
    }
    StrCopyField(item.value, value);
    if (item.type == PS_CHOICE) {
        int found = 0;
        for (int i = 0; i < item.choiceCount && !found; i++) found = strcmp(item.choices[i], value) == 0;
        // A value that matches no choice exactly, case included, is replaced by the first choice.
        // There is always one, because the spec must have text after "CHOICE,".
        if (!found) StrCopyField(item.value, item.choices[0]);
    }
    StrCopyField(item.name, name);
    // The item is allocated only after every check has passed, so a refusal leaves the sheet
    // unchanged. Adding at the tail keeps the order of the calls, which the list rows and
    // PropSheetChanged's numbers follow.
    PropSheetItem* added = MemNew<PropSheetItem>();
    *added = item;
    if (sheet->tail) sheet->tail->next = added;
    else sheet->head = added;
    sheet->tail = added;
    return 0;
}

void PropSheetRowsSet(SessionContext* s, const PropSheet* sheet, const char* headerVar, const char* listVar) {
    // The width starts at 8, the length of "Property". The header text is 9 characters with its
    // leading blank, so the padding below cannot go negative: at width 8 it is 0, at width 12 it
    // is 4.
    size_t width = 8;
    for (PropSheetItem* i = sheet->head; i; i = i->next) width = std::max(width, strlen(i->name));
    std::string header = " Property";
    header.append(width + 1 - header.size(), ' ');
    VarPut(s, headerVar, (header + "   Value").c_str());
    std::vector<std::string> rows;
    for (PropSheetItem* i = sheet->head; i; i = i->next) {
        std::string row = i->name;
        row.append(width - row.size(), ' ');
        row += "   ";
        // ON, OFF and NONE are for display only; the item keeps TRUE, FALSE or the empty text.
        if (i->type == PS_BOOL) row += strcmp(i->value, "TRUE") == 0 ? "ON" : "OFF";
        else if (i->type == PS_STRING && !i->value[0]) row += "NONE";
        else row += i->value;
        rows.push_back(row);
    }
    ListRowsPut(s, listVar, rows);
}

void PropSheetListPut(SessionContext* s, const PropSheet* sheet, const char* list, const char* editHint) {
    VarPut(s, "ZPROPSHEETTITLE", (std::string(sheet->title) + (sheet->viewOnly[0] ? " (view only)" : editHint)).c_str());
    const std::string stem = list;
    PropSheetRowsSet(s, sheet, (stem + ".Header").c_str(), (stem + ".List").c_str());
}

void PropSheetListSet(SessionContext* s, const PropSheet* sheet) {
    PropSheetListPut(s, sheet, "PropSheet", " (dbl-click on item to edit it)");
    // PropSheetCommit looks at the popup reply before the button, so one left from the last
    // showing would override the button pushed.
    VarPut(s, "PropSheet.Popup.Reply", "");
}

PropSheetItem* PropSheetItemFind(PropSheet* sheet, const char* name) { return sheet ? ItemFind(sheet, name) : nullptr; }

int PropValueCheck(const PropSheetItem* item, const char* v) {
    if (strlen(v) > (size_t)PS_VALUE_MAX) return PSCHECK_TOO_LONG;
    // Other types are checked for length only, so an empty string is accepted for them.
    if (item->type != PS_NUMBER) return PSCHECK_OK;
    // Empty text must be caught before AllDigits, which finds nothing wrong with it.
    if (!v[0]) return PSCHECK_EMPTY;
    if (!AllDigits(v)) return PSCHECK_NOT_INTEGER;
    // Ten or more digits could overflow a long, so they count as LONG_MAX. PropertyAdd limits max
    // to nine digits, so such a value is reported as above the maximum.
    long n = strlen(v) > 9 ? LONG_MAX : atol(v);
    if (n < item->min) return PSCHECK_BELOW_MIN;
    if (n > item->max) return PSCHECK_ABOVE_MAX;
    return PSCHECK_OK;
}

std::string PropChoicesText(const PropSheetItem* item) {
    std::string choices;
    for (int i = 0; i < item->choiceCount; i++) choices += (i ? "," : "") + std::string(item->choices[i]);
    return choices;
}

// Why an editor refuses the value read back (a message with the property's name), by the check's
// answer (PSCHECK_*), and the other refusals of editing a property.
static const MsgForm kRefusals[] = {
    {"", ""},
    {"", "Property value too long:  %s"},
    {"", "Property must be specified:  %s"},
    {"", "Property must be an integer number:  %s"},
    {"", "Property less than minimum allowed:  %s"},
    {"", "Property greater than maximum allowed:  %s"},
};
// Number and string editors share one set of refusals, indexed by the PSCHECK_ answer, so
// kRefusals must keep the order of those codes. The 0 turns choice respelling off.
static const PropEditForm kEditForm = {MsgShow, {"", "Select a property before clicking on 'Edit'"},
                                       {"", "Property not found in the sheet:  %s"},
                                       {"", "Property is read-only, can not be edited:  %s"}, kRefusals, kRefusals, 0,
                                       "PsNumber.MinMax", "Min=%d   Max=%d"};

int PropSheetCommit(SessionContext* s, PropSheet* sheet) {
    std::string choice = VarGet(s, "PropSheet.Popup.Reply");
    if (choice.empty()) choice = VarGet(s, "PropSheet.BtnPushed");
    choice = StrUpperCopy(choice.c_str());
    // Only OK answers 1 and ends the sheet; an edit, a refusal or an unknown operation answers 0
    // and the sheet goes on.
    if (choice == "OK") return 1;
    if (choice != "EDIT") {
        MsgShowF(s, "", "PropertSheet: unknown operation requested:  %s", choice.c_str());
        return 0;
    }
    // Without a selected row the pointer is null, which PropEditPick answers with the "Select a
    // property" message.
    const char* row = VarGetInt(s, "PropSheet.List.Reply.0") < 1 ? nullptr : VarGet(s, "PropSheet.List.Reply.1");
    PropSheetItem* item = nullptr;
    if (PropEditPick(s, sheet, row, kEditForm, &item) == PROPEDIT_PICKED) DlgPsEditorOpen(s, item);
    return 0;
}

void PropSheetRun(SessionContext* s, PropSheet* sheet) {
    // The answer steps find the sheet through the session, so only the current sheet can be run.
    assert(sheet && s->propSheet == sheet);
    s->propSheet = sheet;
    PropSheetListSet(s, sheet);
    DialogOpenWith(s, "propsheet", PropSheetAnswer);
}

static void PropSheetEnd(SessionContext* s, PropSheet* sheet) {
    // The done step may free the sheet, as the print style one does, so nothing may use the sheet
    // after this call.
    if (sheet->done) sheet->done(s, sheet);
}

int PropSheetAnswer(SessionContext* s, const char* name, int result) {
    PropSheet* sheet = s->propSheet;
    if (!sheet) {
        // The sheet went while its dialog was shown: nothing is left to apply.
        if (DialogTaskOnTop(s, name)) TaskPop(s);
        return -1;
    }
    if (result == DLGRUN_OK) {
        if (PropSheetCommit(s, sheet)) {
            // The sheet's own dialog task is left on top here; removing it is up to the done step.
            PropSheetEnd(s, sheet);
            return 0;
        }
        // An editor is still open above the sheet. The sheet's task must stay beneath it until
        // PropSheetEditorAnswer has run.
        if (DialogAnswerPending(s)) {
            sheet->editorPending = 1;  // the editor's answer shows the sheet again
            return 0;
        }
        // The commit is finished with no editor open, so the old showing's task goes before a new
        // one is pushed; otherwise they would pile up.
        TaskFreeTop(s);
        PropSheetRun(s, sheet);
    } else if (result == DLGRUN_HELP) {
        // No task is freed here, because the runner has already removed it for HELP.
        PropSheetRun(s, sheet);
    } else {
        // Any other result counts as giving up: the marks are cleared so that the done step, which
        // still runs, finds nothing to apply.
        for (PropSheetItem* i = sheet->head; i; i = i->next) i->changed = 0;
        PropSheetEnd(s, sheet);
    }
    return 0;
}

void PropSheetChanged(const PropSheet* sheet, char* out, size_t size) {
    std::string numbers;
    int n = 0;
    for (PropSheetItem* i = sheet->head; i; i = i->next) {
        // Items are numbered from 1 in list order: with the first and third of three changed, the
        // text is "1 3 ", trailing blank included. Text beyond size is cut.
        n++;
        if (i->changed) numbers += std::to_string(n) + " ";
    }
    snprintf(out, size, "%s", numbers.c_str());
}

void PropSheetFree(SessionContext* s, PropSheet* sheet) {
    if (!sheet) return;
    for (PropSheetItem* i = sheet->head; i;) {
        // The link is read before its item is freed.
        PropSheetItem* next = i->next;
        MemFree(i);
        i = next;
    }
    // Only the current sheet clears the session's pointer; freeing another one leaves the current
    // sheet in place.
    if (s->propSheet == sheet) s->propSheet = nullptr;
    // The context is released only when the sheet was given a function for it; otherwise it stays
    // with whoever set it.
    if (sheet->contextFree && sheet->context) sheet->contextFree(sheet->context);
    MemFree(sheet);
}

namespace {


// The editors, in the order of the types (PS_NUMBER first); the output type has none.
const PropEditor kEditors[] = {
    {"psnumber", "PsNumber", true},
    {"psstring", "PsString", true},
    {"pschoice", "PsChoice", false},
    {nullptr, nullptr, false},
    {"psbool", "PsBool", false},
};

}  // namespace

const PropEditor* PropEditorOf(int type) {
    // The type is used as an index from PS_NUMBER, so the table and the type codes must change
    // together. The output type lies within the range but has no definition, and so answers null.
    if (type < PS_NUMBER || type > PS_BOOL || !kEditors[type - PS_NUMBER].definition) return nullptr;
    return &kEditors[type - PS_NUMBER];
}

void PropEditorVarsSet(SessionContext* s, PropSheetItem* item, const char* prefix) {
    const std::string p = prefix;
    VarPut(s, (p + ".Name").c_str(), item->name);
    VarPut(s, (p + ".Value").c_str(), item->value);
    if (item->type == PS_CHOICE) VarPut(s, (p + ".Choices").c_str(), PropChoicesText(item).c_str());
    // The editor's answer brings only a dialog name and a result; this pointer tells it which item
    // was being edited.
    if (s->propSheet) s->propSheet->editing = item;
}

int PropSheetEditorAnswer(SessionContext* s, const char* name, int result) {
    PropSheet* sheet = s->propSheet;
    PropSheetItem* item = sheet ? sheet->editing : nullptr;
    for (const PropEditor& ed : kEditors) {
        // The value is taken only for the editor that answered, with an item known and the dialog
        // confirmed; after a cancel or HELP the item keeps its old value.
        if (!ed.definition || _stricmp(ed.definition, name) != 0 || !item || result != DLGRUN_OK) continue;
        PropEditValueCommit(s, item, ed, kEditForm);
    }
    // The editor's task lies above the sheet's and has to go first, since the TaskFreeTop below is
    // meant for the sheet's task.
    EditorTaskFree(s, result, name);
    if (sheet) {
        sheet->editing = nullptr;
        // The mark is set only when PropSheetAnswer returned with the editor still open. If the
        // editor answered within that call, PropSheetAnswer shows the sheet again itself.
        if (sheet->editorPending) {
            // The sheet waited for this answer: it is shown again now.
            sheet->editorPending = 0;
            TaskFreeTop(s);
            PropSheetRun(s, sheet);
        }
    }
    return 0;
}

void DlgPsEditorOpen(SessionContext* s, PropSheetItem* item) {
    // The item's type must have an editor, as the result is used unchecked; PropEditPick has made
    // sure of that for a picked row.
    DialogOpenWith(s, PropEditorReady(s, item, item->type, kEditForm)->definition, PropSheetEditorAnswer);
}

const char* PropChoiceSpelled(const PropSheetItem* item, const char* value) {
    // With a choice "Yes", the value "YES" gives back "Yes". Without a match the caller's own
    // pointer is returned, so the result lasts no longer than the item or that text.
    for (int i = 0; i < item->choiceCount; i++)
        if (!_stricmp(item->choices[i], value)) return item->choices[i];
    return value;
}
