// Registered extensions: the list of ZREGEXT.* entries with New, Delete and Edit, and the dialog
// of one entry, whose program may be picked with the file-open dialog.
#include "dialogs/regextdlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "filelist/regext.h"

namespace {

// Builds the variable name of one table cell: RowVar("EXECUTE", 2) gives "ZREGEXT.EXECUTE.2".
// Entries count from 1, and ZREGEXT.0 holds their number.
std::string RowVar(const char* column, int n) { return std::string("ZREGEXT.") + column + "." + std::to_string(n); }

const char kSelectFirst[] = "Select an entry before applying operation.";

// The extension of a list row (its first word); "" after the refusal when the row holds none.
std::string RowKey(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    // With no blank in the row, find gives npos and the whole text is the key. A row that begins
    // with a blank, as one with an empty extension does, gives an empty key.
    const std::string key = row.text.substr(0, row.text.find(' '));
    if (key.empty()) f.dialect->say(s, "", kSelectFirst);
    return key;
}

// Saves the table and reads it back, which numbers the entries afresh without the emptied ones.
void TableSave(SessionContext* s) {
    // The write must come first: the read takes the table from the stored options, so changes not
    // yet written would be lost.
    OptRegExtWrite(s);
    OptRegExtRead(s);
}

// Blanks the entry's three cells but leaves ZREGEXT.0 and the later entries as they are. The gap
// stays until TableSave, so the two are called together.
void RowEmpty(SessionContext* s, int n) {
    for (const char* column : {"EXTENSION", "INTERPRET", "EXECUTE"}) VarPut(s, RowVar(column, n).c_str(), "");
}

}  // namespace

void DlgRegExtOpen(SessionContext* s) {
    const int count = VarGetInt(s, "ZREGEXT.0");
    std::vector<std::string> rows;
    for (int n = 1; n <= count; n++) {
        char row[1024];
        // The widths match the header below: Interp begins at column 11 and Execute at column 19,
        // counted from 0. The extension must stay first, since RowKey reads it back from the row's
        // text. A longer value pushes the later columns to the right, and a row is cut at 1023
        // characters.
        snprintf(row, sizeof row, "%-9s  %-6s  %s", VarGet(s, RowVar("EXTENSION", n).c_str()),
                 VarGet(s, RowVar("INTERPRET", n).c_str()), VarGet(s, RowVar("EXECUTE", n).c_str()));
        rows.push_back(row);
    }
    ListRowsPut(s, "RegExt.List", rows);
    VarPut(s, "RegExt.FieldHeader", "Extension  Interp  Execute");
    // Clears the selection and the verb of an earlier showing, so that they are not taken as this
    // one's answer.
    VarPut(s, "RegExt.List.Reply.0", "0");
    VarPut(s, "RegExt.Popup.Reply", "");
    DialogOpen(s, "RegExt", DlgRegExtCommit);
}

int RegExtVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const std::string key = RowKey(s, row, f);
    if (key.empty()) return LIST_STOP;
    // The result is not looked at: when the extension has already left the table, the list is
    // simply asked for again, which shows the table as it is.
    RegExtDelete(s, key.c_str());
    return LIST_AGAIN;
}

int RegExtVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const std::string key = RowKey(s, row, f);
    if (key.empty()) return LIST_STOP;
    // Looked up by extension and not by the row's position, because entries are renumbered after
    // each save. With 0, not found, the edit dialog starts with empty fields.
    const int n = RegExtFind(s, key.c_str());
    // Copies: the three edit variables may share nothing with the table's.
    const std::string ext = n ? VarGet(s, RowVar("EXTENSION", n).c_str()) : "";
    const std::string interp = n ? VarGet(s, RowVar("INTERPRET", n).c_str()) : "";
    const std::string exec = n ? VarGet(s, RowVar("EXECUTE", n).c_str()) : "";
    VarPut(s, "RegExtEdit.Extension", ext.c_str());
    VarPut(s, "RegExtEdit.Interpret", interp.c_str());
    VarPut(s, "RegExtEdit.Execute", exec.c_str());
    CallPcmdExecute(s, "DIALOG REGEXTEDIT");
    return LIST_DONE;
}

int RegExtVerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    // Clears what an earlier edit left in these variables, which would otherwise appear in the new
    // entry.
    for (const char* v : {"RegExtEdit.Extension", "RegExtEdit.Interpret", "RegExtEdit.Execute"}) VarPut(s, v, "");
    CallPcmdExecute(s, "DIALOG REGEXTEDIT");
    return LIST_DONE;
}

void DlgRegExtCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'N', RegExtVerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {'D', RegExtVerbDelete, kSelectFirst, DLG_AGAIN_REOPEN},
        {'E', RegExtVerbEdit, kSelectFirst, DLG_AGAIN_REOPEN},
        {},
    };
    // With firstRowOnly, a verb acts on the first selected row alone. Both the stop and the again
    // outcome reopen the list, which rebuilds its rows from the table.
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "REGEXT", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN, .firstRowOnly = 1};
    ListWalk(s, DialogAnswerOfReplies(s, "RegExt", "RegExt.List"), kForm);
}

int RegExtDelete(SessionContext* s, const char* extension) {
    const int n = RegExtFind(s, extension);
    // Nothing is written when the extension is not found.
    if (!n) return 0;
    RowEmpty(s, n);
    TableSave(s);
    return 1;
}

// The edit dialog shown again in place of its task, from its variables.
static void RegExtEditAgain(SessionContext* s) {
    TaskFreeTop(s);
    CallPcmdExecute(s, "DIALOG REGEXTEDIT");
}

void DlgRegExtEditCommit(SessionContext* s) {
    // A program from the drive's root; a cancel keeps the one named.
    if (strcmp(VarGet(s, "RegExtEdit.BtnPushed"), "Browse") == 0) {
        BrowseButtonRun(s, {BROWSE_FILE, "RegExtEdit.Execute", nullptr, nullptr, "=C:\\", false, "*.exe"},
                        {nullptr, RegExtEditAgain, true});
        return;
    }
    // The upper-case form is put back into the variable as well, so the dialog's field and the
    // stored entry agree.
    std::string ext = StrUpperCopy(VarGet(s, "RegExtEdit.Extension"));
    VarPut(s, "RegExtEdit.Extension", ext.c_str());
    const std::string exec = VarGet(s, "RegExtEdit.Execute");
    // Tested before the extension, so when both fields are empty this is the message shown. The
    // value is checked whole as one file name. Either refusal closes the dialog with the table
    // unchanged.
    if (exec.empty() || !FileExists(exec.c_str())) {
        MsgShow(s, "", "Fields  'Execute'  target does not exist.");
        TaskPop(s);
        return;
    }
    if (ext.empty()) {
        MsgShow(s, "", "Fields  'Extension'  and  'Execute'  required.");
        TaskPop(s);
        return;
    }
    std::string interp = VarGet(s, "RegExtEdit.Interpret");
    if (interp.empty()) interp = "FALSE";
    // An entry of the same extension is removed first, so that saving replaces it and does not add
    // a duplicate.
    if (const int old = RegExtFind(s, ext.c_str())) {
        RowEmpty(s, old);
        TableSave(s);
    }
    // Must be computed after the removal above, which renumbers the table. With three entries and
    // the old one second, the save leaves two, so the new entry becomes number 3, at the end of
    // the list.
    const int n = VarGetInt(s, "ZREGEXT.0") + 1;
    // The count is raised along with the new cells and before the save, as entries past ZREGEXT.0
    // do not belong to the table.
    VarPutInt(s, "ZREGEXT.0", n);
    VarPut(s, RowVar("EXTENSION", n).c_str(), ext.c_str());
    VarPut(s, RowVar("INTERPRET", n).c_str(), interp.c_str());
    VarPut(s, RowVar("EXECUTE", n).c_str(), exec.c_str());
    TableSave(s);
    TaskPop(s);
}
