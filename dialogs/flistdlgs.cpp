// The File List help chooser, line command list and options dialogs, and the File List panel's small dialogs.
#include "dialogs/flistdlgs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/history.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

// Opens the small File List dialogs and takes their answers. The first dialogs follow one pattern:
// an opener puts variables and passes a commit function to DialogOpen, and the commit reads the
// reply variables and closes or reruns the dialog. The later functions only fill or answer: they
// get a dialect from the caller, and the list answers run a verb table through ListWalk, whose
// verbs do the work on a row. Everything passes through session variables, and changed options are
// put there first and then written out by OptFlistWrite.
const char* const kLcmds[] = {"Edit",    "Browse",   "View",    "Copy",  "Move",    "Delete", "Shred",
                              "Rename",  "Print",    "Info",    "Xclude", "Encrypt", "Decrypt", "Open",
                              "OpenWith", "Touch",   "UserCmd", "CutX",  "CopyX",   "PasteX", "Restore"};
const int kLcmdCount = sizeof kLcmds / sizeof kLcmds[0];

}  // namespace

void DlgFlistHelpOpen(SessionContext* s) { DialogOpen(s, "FLISTHELP", DlgFlistHelpCommit); }

// The dialog is popped before the help command runs, so the command does not run on top of it. The
// button's text is compared exactly, so a caption changed in the dialog's definition must be
// changed in kPages too; a button without a match just closes the dialog.
void DlgFlistHelpCommit(SessionContext* s) {
    static const struct {
        const char* button;
        const char* command;
    } kPages[] = {
        {"File List Primary Commands", "HELP DIALOG QRFFPCMD"},
        {"File List Line Commands", "HELP DIALOG QRFFLCMD"},
        {"File List Fields", "HELP README FLISTFIELDS"},
    };
    TaskPop(s);
    const char* button = VarGet(s, "FlistHelp.BtnPushed");
    for (const auto& p : kPages) {
        if (strcmp(button, p.button) == 0) {
            CallPcmdExecute(s, p.command);
            return;
        }
    }
}

void DlgFlistLcmdsOpen(SessionContext* s) {
    // Emptied before the dialog opens, so leaving it without a choice does not leave an earlier
    // line command behind.
    VarPut(s, "ZFLIST.LCMD", "");
    ListRowsPut(s, "FlistLcmds.List", std::vector<std::string>(kLcmds, kLcmds + kLcmdCount));
    DialogOpen(s, "FlistLcmds", DlgFlistLcmdsCommit);
}

// The popup's reply goes before the button pushed, and only its first letter counts, in either
// case: S or O confirms. With no reply at all the letter is the string's ending zero, which takes
// the rerun path without a message.
void DlgFlistLcmdsCommit(SessionContext* s) {
    const char* choice = VarGet(s, "FlistLcmds.Popup.Reply");
    if (!*choice) choice = VarGet(s, "FlistLcmds.BtnPushed");
    const char op = AsciiUpper(choice[0]);
    if (op == 'S' || op == 'O') {
        // Reply.0 is the number of rows selected and Reply.1 the first of them; zero rows or
        // several are refused alike.
        if (VarGetInt(s, "FlistLcmds.List.Reply.0") == 1) {
            VarPut(s, "ZFLIST.LCMD", VarGet(s, "FlistLcmds.List.Reply.1"));
            TaskPop(s);
            return;
        }
        MsgShow(s, "", "Select one entry only.");
    }
    // The old dialog goes before the command is posted, so the rerun replaces it instead of
    // stacking a second one on it.
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG FlistLcmds");
}

void DlgFlistOptionsOpen(SessionContext* s) { DialogOpen(s, "FLISTOPTIONS", DlgFlistOptionsCommit); }

// The path history keeps as many paths as the option says.
static int PathHistorySizeStore(SessionContext* s, const DialogDialect&) {
    VarPut(s, "ZFLIST.PATH.SIZE", VarGet(s, "ZFLIST.OPTION.MAXPATHHISTORY"));
    // Always 0: this form refuses no field, so its commit goes straight on to the write.
    return 0;
}

void DlgFlistOptionsCommit(SessionContext* s) {
    static const FlistOptionsForm kForm = {&kDialectShared, PathHistorySizeStore};
    FlistOptionsAnswer(s, kForm);
}

void FlistOptionsAnswer(SessionContext* s, const FlistOptionsForm& f) {
    // Fields are stored before the group is written, so a refused field ends here with no options
    // written and no message about new File Lists.
    if (f.store(s, *f.dialect) != 0) return DialogShowAgain(s, *f.dialect, DLG_AGAIN_RERUN, "FLISTOPTIONS");
    OptFlistWrite(s);
    f.dialect->say(s, "", "Changes to File List Options will only apply to File Lists launched after this dialog completes.");
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, "FLISTOPTIONS");
}

// ---------------------------------------------------------------------------------------------
// The File List panel's history, user line command and find bound dialogs: their rows and fields
// filled, their answers stored.

namespace {

// Cut from a keyword to make a row's name and put back to make the option's variable, so both
// sides must use this one prefix: LCMD.X is listed as X and stored in ZFLIST.OPTION.LCMD.X.
const char kUserLcmdPrefix[] = "LCMD.";  // the Flist group's rows of the user line commands

// S: the entry chosen into the panel field; the File List of it, the dialog gone.
int HistoryChoose(SessionContext* s, const DialogAnswerRow& row, const ListForm& lf) {
    // The context is the FlistHistoryForm that FlistHistoryAnswer put into the ListForm; a list
    // with another context must not use this verb.
    const FlistHistoryForm& f = *static_cast<const FlistHistoryForm*>(lf.context);
    // The dialog closes first, since the command and the launch below are meant for the File List
    // under it. The field and ZMULTILIST are put before either runs, so that both find the new
    // values.
    ListShowAgain(s, lf, DLG_AGAIN_BACK);
    VarPut(s, f.var, row.text.c_str());
    if (f.multiOpen) VarPut(s, "ZMULTILIST", VarIsTrue(s, "ZMULTOPEN") ? "TRUE" : "FALSE");
    CallPcmdExecute(s, f.command);
    if (f.launch) f.launch(s);
    return LIST_DONE;
}

// S: the row's user line command in the edit dialog, over the list.
int UserLcmdChoose(SessionContext* s, const DialogAnswerRow& r, const ListForm& f) {
    const std::string& row = r.text;
    // The name ends at the first blank, so a name must hold none. The row "X   COPY A B" gives the
    // name "X" and the command "COPY A B"; a row with nothing after its blanks gives an empty
    // command.
    const size_t blank = row.find(' ');
    const size_t rest = blank == std::string::npos ? std::string::npos : row.find_first_not_of(' ', blank);
    VarPut(s, "FlistLcmdEdit.Name", row.substr(0, blank).c_str());
    VarPut(s, "FlistLcmdEdit.Command", rest == std::string::npos ? "" : row.substr(rest).c_str());
    f.dialect->open(s, "FLISTLCMDEDIT");
    return LIST_NEXT;
}

// The digits that follow the blanks at the front of text; text moves past them.
std::string DigitsTaken(const char*& text) {
    while (*text == ' ') text++;
    // Because text is taken by reference, a second call goes on where the first stopped: on "1 80"
    // the calls return "1" and then "80". Where no digit follows the blanks the result is empty.
    const char* from = text;
    while (isdigit(static_cast<unsigned char>(*text))) text++;
    return std::string(from, text - from);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Histories

int FlistHistoryRowsPut(SessionContext* s, const FlistHistoryForm& f) {
    const std::vector<std::string> rows = HistoryEntries(s, f.store);
    // Checked before any variable is put, so the caller can give up on -1 with the list variables
    // as they were.
    if (rows.empty()) {
        DialectSayF(*f.dialect, s, "", "No history yet for %s.", f.what);
        return -1;
    }
    const std::string list = std::string(f.name) + ".List";
    ListRowsPut(s, list.c_str(), rows);
    VarPut(s, (list + ".Top").c_str(), "0");
    return 0;
}

void FlistHistoryAnswer(SessionContext* s, const DialogAnswer& a, const FlistHistoryForm& f) {
    // The empty entry ends the verb table.
    static const ListVerb kVerbs[] = {{'S', HistoryChoose}, {}};
    const ListForm form = {.dialect = f.dialect, .name = f.name, .verbs = kVerbs,
        .unknown = {"", "Unknown line command."}, .unknownStep = LIST_NEXT, .firstRowOnly = 1, .context = &f};
    // LIST_DONE means HistoryChoose has already closed the dialog and run the command; showing the
    // dialog again after that would bring back one that is finished.
    if (ListWalk(s, a, form) == LIST_DONE) return;
    f.dialect->say(s, "", "Double click on desired entry.");
    ListShowAgain(s, form, DLG_AGAIN_PANEL);
}

// ---------------------------------------------------------------------------------------------
// User line commands

void FlistUserLcmdRowsPut(SessionContext* s) {
    std::vector<std::string> rows;
    const EditionRecord& e = Edition();
    for (int i = 0; i < e.flistRowCount; i++) {
        const OptKeyword& row = e.flistRows[i];
        // The Flist group holds other options as well; only keywords with the prefix become rows.
        if (strncmp(row.keyword, kUserLcmdPrefix, strlen(kUserLcmdPrefix)) != 0) continue;
        // The blanks between name and command are where UserLcmdChoose splits the row again.
        rows.push_back(std::string(row.keyword + strlen(kUserLcmdPrefix)) + "   " + VarGet(s, row.var));
    }
    ListRowsPut(s, "FlistLcmdList.List", rows);
}

void FlistUserLcmdListAnswer(SessionContext* s, const DialogAnswer& a, const DialogDialect& d) {
    static const ListVerb kVerbs[] = {{'S', UserLcmdChoose}, {}};
    // A refused letter is put into the message, and stopWay says how the list comes back, so the
    // walk's result is not looked at here.
    const ListForm form = {.dialect = &d, .name = "FLISTLCMDLIST", .verbs = kVerbs,
        .unknown = {"", "'%s'  line command not supported in this list"}, .unknownLetter = 1,
        .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN};
    ListWalk(s, a, form);
}

void FlistUserLcmdEditAnswer(SessionContext* s, const DialogDialect& d) {
    const std::string name = VarGet(s, "FlistLcmdEdit.Name");
    // The variable is put before the group is written, so that the write finds the new command.
    VarPut(s, (std::string("ZFLIST.OPTION.") + kUserLcmdPrefix + name).c_str(), VarGet(s, "FlistLcmdEdit.Command"));
    OptFlistWrite(s);
    DialogShowAgain(s, d, DLG_AGAIN_BACK, "FLISTLCMDEDIT");
}

// ---------------------------------------------------------------------------------------------
// Find bounds

void FlistBoundsFieldsPut(SessionContext* s) {
    // A copy, because text keeps pointing into it while variables are being put. Bounds of "10"
    // fill the left field and leave the right one empty.
    const std::string bounds = VarGet(s, "ZFLIST.OPTION.BOUNDS");
    const char* text = bounds.c_str();
    VarPut(s, "FlistOptions.BoundLeft", DigitsTaken(text).c_str());
    VarPut(s, "FlistOptions.BoundRight", DigitsTaken(text).c_str());
}

int FlistBoundsStore(SessionContext* s, const DialogDialect& d) {
    const std::string left = VarGet(s, "FlistOptions.BoundLeft"), right = VarGet(s, "FlistOptions.BoundRight");
    // Compared as numbers, since as text "9" would sort after "10". Left 20 with right 10 is
    // refused; equal bounds pass, and so does a pair with one field empty.
    if (!left.empty() && !right.empty() && atol(right.c_str()) < atol(left.c_str())) {
        DialectSayF(d, s, "", "Field 'BoundRight', invalid value '%s', must not be less than the left bound %s.",
                    right.c_str(), left.c_str());
        return -1;
    }
    // Left 1 and right 80 store "1 80"; a right bound without a left one is dropped. The joined
    // string lives until VarPut returns.
    VarPut(s, "ZFLIST.OPTION.BOUNDS", left.empty() ? "" : right.empty() ? left.c_str() : (left + " " + right).c_str());
    return 0;
}
