// Property-sheet panels: the sheet's list and its four editors as in-window dialogs, each row
// applied when its editor is committed.
#include "tobel/dialogs/propsheet_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/prnstyledlg.h"
#include "dialogs/propsheet.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/edoptions_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

namespace {

// The property being edited, or null after a message.
PropSheetItem* Editing(SessionContext* s) {
    PropSheetItem* item = s->propSheet ? s->propSheet->editing : nullptr;
    if (!item) MsgShowTe(s, "PROPSHEET50", "No property of a property sheet is being edited.");
    return item;
}

// The refusals of the value read back by a checked editor's check (PSCHECK_*), by its type.
const MsgForm kNumberRefusals[] = {
    {"", ""},
    {"PROPSHEET90", "Property '%s' value too long."},
    {"PROPSHEET85", "Property '%s' may not be null."},
    {"PROPSHEET80", "Property '%s' must be an integer number."},
    {"PROPSHEET75", "Property '%s' less than minimum allowed."},
    {"PROPSHEET70", "Property '%s' greater than maximum allowed."},
};
const MsgForm kStringRefusals[] = {{"", ""}, {"PROPSHEET95", "Property '%s' value too long."}};

// Hands "name=value" to the current sheet kind's apply step (EDITOPTIONS, FILEPROF, PRINTSTYLE);
// its result, or -1 for a sheet of another kind or none.
int SheetApply(SessionContext* s, const char* text) {
    PropSheet* sheet = s->propSheet;
    if (!sheet) return -1;
    if (!strcmp(sheet->name, "EDITOPTIONS")) return EditOptionsPropApply(s, text);
    if (!strcmp(sheet->name, "FILEPROF") && sheet->context)
        return FileProfilePropertySet(s, static_cast<FileProfile*>(sheet->context), text);
    if (!strcmp(sheet->name, "PRINTSTYLE") && sheet->context)
        return PrnStylePropertySet(s, static_cast<PrnStyleRecord*>(sheet->context), text);
    return -1;
}

// An accepted value: stored in the property, applied by the sheet's kind, the list shown again
// whatever the apply step answered.
void Accept(SessionContext* s, PropSheetItem* item, const char* value) {
    StrCopyField(item->value, value);
    const std::string text = std::string(item->name) + "=" + item->value;
    SheetApply(s, text.c_str());
    PanelBack(s);
}

// A refused value: its message, and the editor again with what was typed.
void Refuse(SessionContext* s, const char* id, const char* format, const char* name, const char* definition) {
    MsgShowTeF(s, id, format, name);
    TaskFreeTopTe(s);
    DialogRunTe(s, definition);
}

}  // namespace

void PsEditorOpen(SessionContext* s, int type) {
    PropSheetItem* item = Editing(s);
    if (!item) return;
    if (type == PS_NUMBER) {
        char range[32];
        snprintf(range, sizeof range, "%d,%d", (int)item->min, (int)item->max);
        VarPut(s, "PsNumber.Range", range);
    }
    const PropEditor* ed = PropEditorOf(type);
    PropEditorVarsSet(s, item, ed->prefix);
    DialogRunTe(s, ed->definition);
}

// A choice typed in any case keeps the choice's own spelling.
void PsEditorApply(SessionContext* s, int type) {
    PropSheetItem* item = Editing(s);
    if (!item) return;
    const PropEditor* ed = PropEditorOf(type);
    std::string value = VarGet(s, (std::string(ed->prefix) + ".Value").c_str());
    const int check = ed->checked ? PropValueCheck(item, value.c_str()) : PSCHECK_OK;
    const MsgForm* refusals = type == PS_NUMBER ? kNumberRefusals : kStringRefusals;
    if (check != PSCHECK_OK) return Refuse(s, refusals[check].id, refusals[check].text, item->name, ed->definition);
    if (item->type == PS_CHOICE)
        for (int i = 0; i < item->choiceCount; i++)
            if (!_stricmp(item->choices[i], value.c_str())) value = item->choices[i];
    Accept(s, item, value.c_str());
}

void PropSheetRunTe(SessionContext* s) {
    PropSheet* sheet = s->propSheet;
    if (!sheet) {
        MsgShowTe(s, "PROPSHEET50", "No property sheet is being edited; open one with its command (EDITOPTIONS).");
        return;
    }
    VarPut(s, "ZPROPSHEETTITLE", (std::string(sheet->title) + (sheet->viewOnly[0] ? " (view only)" : "")).c_str());
    PropSheetRowsSet(s, sheet, "PsList.Header", "PsList.List");
    VarPut(s, "PsList.List.Top", "0");
    DialogRunTe(s, "pslist");
}

namespace {

// The list shown again: its entry dropped, the list launched.
int ListAgain(SessionContext* s) {
    TaskFreeTopTe(s);
    DialogLaunch(s, "PSLIST");
    return LIST_DONE;
}

// Another line command is refused.
int Unsupported(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    MsgShowTeF(s, "PROPSHEET60", kLcmdNotSupported, row.lcmd.c_str());
    return ListAgain(s);
}

// E: the editor of the row's property, by its type; a read-only one is refused.
int PropertyEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    PropSheet* sheet = s->propSheet;
    if (sheet->viewOnly[0]) {
        MsgShowTe(s, "", sheet->viewOnly);
        return ListAgain(s);
    }
    PropSheetItem* item = PropSheetItemFind(sheet, row.text.substr(0, row.text.find(' ')).c_str());
    if (!item) return LIST_DONE;
    sheet->editing = item;
    const PropEditor* ed = PropEditorOf(item->type);
    if (!ed) {
        MsgShowTeF(s, "PROPSHEET55", "Property '%s' is read-only, it can not be edited.", item->name);
        return ListAgain(s);
    }
    DialogLaunch(s, ed->definition);
    return LIST_DONE;
}

}  // namespace

void PsListCommit(SessionContext* s) {
    PropSheet* sheet = s->propSheet;
    if (!sheet) {
        MsgShowTe(s, "PROPSHEET50", "No property sheet is being edited.");
        return;
    }
    static const ListVerb kVerbs[] = {{'E', PropertyEdit}, {'S', PropertyEdit}, {'*', Unsupported}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "PSLIST", .verbs = kVerbs,
        .none = {"PROPSHEET65", kLcmdMissing}, .firstRowOnly = 1};
    DialogAnswer a = DialogAnswerTe(s, "PsList.List");
    // One field at a time: the commands beside the others go unheeded.
    if (a.rows.size() > 1) {
        MsgShowTe(s, "", "Only allowed to edit one field at a time.");
        for (const DialogAnswerRow& r : a.rows) kDialectTe.take(s, r);
        a.rows.resize(1);
    }
    ListWalk(s, a, kForm);
}
