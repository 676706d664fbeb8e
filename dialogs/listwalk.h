// List dialogs' answers: the user's answer to a dialog as a neutral record (the verb, and the rows
// acted on with their line commands), how an edition tells the user (a dialog over the edit on top
// refused without one among it) and shows a dialog again, and the one walk of a list dialog's table
// of verbs over an answer.
#pragma once
#include <string>
#include <vector>

#include "core/msg.h"

struct DialogDialect;
struct EditRecord;
struct SessionContext;

// The two refusals every list dialog may give: a line command the list has no verb for (%s the
// command) and an answer with no line command at all.
extern const char kLcmdNotSupported[];
extern const char kLcmdMissing[];
// The refusal of a line command on a directory's marker row of a stored-object list.
extern const char kLcmdOnMarker[];
// The refusal some lists word by the line command's letter (%s the letter).
extern const char kLcmdUnknownLetter[];

// One row acted on.
struct DialogAnswerRow {
    int n;             // its number in the list, from 1 (0 when the edition does not tell)
    std::string text;  // the row as the list shows it
    std::string lcmd;  // its line command, or the verb chosen for it, upper-cased without blanks
};
// What the user answered.
struct DialogAnswer {
    std::string verb;  // the button or pop-up choice, upper-cased ("" when the rows carry their own)
    std::vector<DialogAnswerRow> rows;
};
// The answer as KalverEdition's runner leaves it: the pop-up reply, else the button pushed
// (<prefix>.Popup.Reply, <prefix>.BtnPushed), and each selected row (<list>.Reply.1 ..), the verb
// its line command.
DialogAnswer DialogAnswerOfReplies(SessionContext* s, const char* prefix, const char* list);

// How a dialog is shown again once its answer has been acted on.
enum DialogAgainWay {
    DLG_AGAIN_NONE = 0,  // nothing more
    DLG_AGAIN_REOPEN,    // the dialog goes and DIALOG <name> runs at once, laying it out anew
    DLG_AGAIN_POSTED,    // the same once the current command has ended
    DLG_AGAIN_BACK,      // the dialog is done: what was shown beneath it comes back
    DLG_AGAIN_PANEL,     // the panel on top shown again as it stands
    DLG_AGAIN_RERUN,     // the dialog's definition laid out again from its variables
    DLG_AGAIN_AT_ROW,    // the list shown from the refused row, its line command gone
    DLG_AGAIN_DROP,      // the dialog goes, and nothing beneath it is shown (something else comes)
    DLG_AGAIN_RUN,       // DIALOG <name> runs at once, the dialog gone already
};
struct ListForm;
// An edition's ways with its dialogs' answers: its message display by id, how it shows a dialog
// again (the form names the dialog; row: for DLG_AGAIN_AT_ROW), what it does with a row's line
// command once the walk takes it (null: nothing), and how it opens another dialog by name.
struct DialogDialect {
    void (*say)(SessionContext* s, const char* msgId, const char* text);
    void (*again)(SessionContext* s, int way, const ListForm& f, int row);
    void (*take)(SessionContext* s, const DialogAnswerRow& row);
    void (*open)(SessionContext* s, const char* name);
};
// The shared ways: MsgShow, and the dialog's task (when it is on top) dropped (TaskFreeTop) before
// DIALOG <name> runs or is posted, popped (TaskPop) when the dialog is done, or shown again by a
// placeholder task pushed and popped over it; another dialog opened by running DIALOG <name>.
extern const DialogDialect kDialectShared;
// The dialect's message, printf-style.
void DialectSayF(const DialogDialect& d, SessionContext* s, const char* msgId, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// What a verb's action asks of the walk.
enum ListStep {
    LIST_NEXT = 0,  // on to the next row
    LIST_AGAIN,     // on to the next row; the list is shown again (againWay) when the walk ends
    LIST_DONE,      // the walk ends; the action saw to what comes next
    LIST_STOP,      // the walk ends at this row and the list is shown again (stopWay)
};
// One verb of a list: the line command's letter and its action on a row.
struct ListVerb {
    char letter;  // '*': any line command (the action judges it)
    int (*act)(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);  // a ListStep
    // An answer of this verb without a row (a button with nothing selected): null runs the action
    // once with an empty row; else this refusal, and the list shown again (noRowWay).
    const char* noRow = nullptr;
    int noRowWay = DLG_AGAIN_NONE;
    // 1: the verb of a button that needs no row (New): an answer of it runs the action once with
    // an empty row, whatever rows are selected.
    int rowless = 0;
};
// A list dialog: its verbs and the words and ways of its refusals.
struct ListForm {
    const DialogDialect* dialect;
    const char* name;        // the DIALOG name that shows it again
    const char* definition;  // the definition laid out again by DLG_AGAIN_RERUN
    const char* command;     // the command that shows it again (null: DIALOG <name>)
    const ListVerb* verbs;   // ended by a letter 0
    const char* aliases;     // pairs of letters: the first stands for the second ("SE": S is E)
    MsgForm none;            // an answer without rows or verb (text null: nothing said)
    int noneWay;
    MsgForm unknown;         // a letter without a verb, %s the line command (null: nothing said)
    int unknownLetter;       // 1: %s is the line command's first letter alone
    int unknownStep;         // what the walk does then
    MsgForm marker;          // a directory's marker row (text begins '<') refused, %s the row (null:
                             // acted on)
    const char* markerRow;   // the marker is a row of exactly this text instead (null: '<' first)
    int markerAfterVerb;     // 1: a letter without a verb is looked at before the marker
    int stopWay;             // the way of LIST_STOP and of a marker refused
    int againWay;            // the way of LIST_AGAIN
    int firstRowOnly;        // 1: the walk ends after the first row, the others left alone
    const void* context;     // what the verbs' actions need beyond the row
};
// Acts on each row of the answer by its line command's letter (through the aliases), in order,
// each taken (the dialect's take) as it comes; an answer without rows acts by its verb. Returns
// the last step taken (LIST_NEXT for none).
int ListWalk(SessionContext* s, const DialogAnswer& a, const ListForm& f);
// The dialect's way of showing the form's dialog again.
void ListShowAgain(SessionContext* s, const ListForm& f, int way, int row = 0);
// The same for a dialog of no list form: the dialect's way with the dialog of that name.
void DialogShowAgain(SessionContext* s, const DialogDialect& d, int way, const char* name);
// The command that shows the form's dialog again (out holds size bytes).
void ListAgainCommand(const ListForm& f, char* out, int size);

// ---------------------------------------------------------------------------------------------
// The refusal of a dialog that works on the edit on top when no edit is on top.

// The edit on top, or null after saying in the dialect's words, under the dialog's message id, that
// no task is active ("No task active, can not launch <name> dialog").
EditRecord* DialogEditNeeded(SessionContext* s, const DialogDialect& d, const char* msgId, const char* name);
