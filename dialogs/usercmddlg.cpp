// User commands: the list of stored commands along ZPATH.USERCOMMANDS with its operations, the
// dialog of one command's fields with the file it writes, and the run of a command by name.
#include "dialogs/usercmddlg.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/ctlfile.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/copyobj.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

const char kPathVar[] = "ZPATH.USERCOMMANDS";
const char kKind[] = "VynUserCmd";
const int kRowNameWidth = 34;  // a row's name is padded to this width before the description
const int kLineMax = 1023;     // longest primary-command line

// The file's keywords, in file order; the USERCMD2 variable of each is "UserCmd2.<keyword>".
const char* const kKeywords[USERCMD_LINES] = {"Name", "Description", "Command", "Mode", "Interpret", "Stop", "Batch"};
enum { LINE_NAME, LINE_DESCRIPTION, LINE_COMMAND, LINE_MODE, LINE_INTERPRET, LINE_STOP, LINE_BATCH };

// The pairs a command file is read into and written from.
char* g_keywordBufs[USERCMD_LINES];
char* g_valueBufs[USERCMD_LINES];

std::string FieldVar(int line) { return std::string("UserCmd2.") + kKeywords[line]; }

void FieldsAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG USERCMD2");
}

// A command's row: its name, and when the file has a description, the name padded and the description.
void CommandRow(SessionContext* s, const char* name, char* row, size_t size) {
    char describe[CTL_VALUE_MAX + 1];
    PObjReadKeyword(s, kPathVar, name, kKind, "Description", describe, sizeof describe);
    if (*describe) snprintf(row, size, "%-*s%s", kRowNameWidth, name, describe);
    else snprintf(row, size, "%s", name);
}

// Reads the command's file into the value buffers: 0, or -1 after the reader's message.
int CommandRead(SessionContext* s, const char* name, int* found) {
    UserCmdBuffersInit();
    return PObjRead(s, kPathVar, name, kKind, USERCMD_LINES, kKeywords, g_valueBufs, found);
}

// A value for a primary-command line: it may not end the command it stands in (a ';' outside
// double quotes) nor end the quotes it stands in, so that no file name becomes a command.
int MacroValueForm(const char* value, int quoted, char* out, int outSize) {
    if (strchr(value, '"') || strchr(value, '\r') || strchr(value, '\n')) return -1;
    if (!quoted && strchr(value, ';')) return -1;
    return StrCopyField(out, static_cast<size_t>(outSize), value) == 0 ? 0 : -1;
}

}  // namespace

void UserCmdBuffersInit() {
    static char keywords[USERCMD_LINES][CTL_KEYWORD_MAX + 1];
    static char values[USERCMD_LINES][CTL_VALUE_MAX + 1];
    for (int i = 0; i < USERCMD_LINES; i++) {
        g_keywordBufs[i] = keywords[i];
        g_valueBufs[i] = values[i];
    }
}

int UserCmdPairSet(const char* keyword, const char* value, char* keywordBuf, char* valueBuf) {
    if (strlen(keyword) > static_cast<size_t>(CTL_KEYWORD_MAX) || strlen(value) > static_cast<size_t>(CTL_VALUE_MAX))
        return -1;
    strcpy(keywordBuf, keyword);
    strcpy(valueBuf, value);
    return 0;
}

void DlgUserCmdOpen(SessionContext* s) {
    StoredObjListBuild(s, kPathVar, kKind, "UserCmd.List", "UserCmd.Path", "User Commands", CommandRow);
    VarPut(s, "UserCmd.List.Reply.0", "0");
    VarPut(s, "UserCmd.Popup.Reply", "");
    DialogOpen(s, "usercmd", DlgUserCmdCommit);
}

// The command a list row names (its first word).
static std::string RowName(const DialogAnswerRow& row) { return row.text.substr(0, row.text.find(' ')); }

int UserCmdVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    CopyObjDialogPost(s, "Copy User Command", RowName(row).c_str());
    return LIST_DONE;
}

int UserCmdVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    RenameObjDialogPost(s, "Rename User Command", RowName(row).c_str());
    return LIST_DONE;
}

int UserCmdVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    UserCmdDelete(s, RowName(row).c_str());
    return LIST_AGAIN;
}

int UserCmdVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    if (UserCmdFieldsRead(s, RowName(row).c_str()) != 0) return LIST_STOP;
    if (f.context && *static_cast<const int*>(f.context)) UiCommandPost(s, "DIALOG USERCMD2");
    else CallPcmdExecute(s, "DIALOG USERCMD2");
    return LIST_DONE;
}

int UserCmdVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    // Run by its name, never through a command line made of it: a ';' or a quote in a file's
    // name would end the line and run the rest as commands.
    const std::string name = RowName(row);
    ListShowAgain(s, f, DLG_AGAIN_BACK);
    UserCmdRun(s, name.c_str());
    return LIST_DONE;
}

static int VerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    UserCmdFieldsNew(s, 0);
    UiCommandPost(s, "DIALOG USERCMD2");
    return LIST_DONE;
}

void DlgUserCmdCommit(SessionContext* s) {
    static const char kSelect[] = "Must select a user command before applying operation.";
    static const ListVerb kVerbs[] = {
        {'N', VerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {'C', UserCmdVerbCopy, kSelect, DLG_AGAIN_POSTED},
        {'D', UserCmdVerbDelete, kSelect, DLG_AGAIN_POSTED},
        {'E', UserCmdVerbEdit, kSelect, DLG_AGAIN_POSTED},
        {'R', UserCmdVerbRename, kSelect, DLG_AGAIN_POSTED},
        {'S', UserCmdVerbSelect, kSelect, DLG_AGAIN_POSTED},
        {},
    };
    static const int kEditPosted = 1;
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "USERCMD", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .marker = {"", "Not allowed to select path marker <...>"}, .markerAfterVerb = 1,
        .stopWay = DLG_AGAIN_POSTED, .againWay = DLG_AGAIN_POSTED, .firstRowOnly = 1, .context = &kEditPosted};
    UserCmdBuffersInit();
    ListWalk(s, DialogAnswerOfReplies(s, "UserCmd", "UserCmd.List"), kForm);
}

void UserCmdDelete(SessionContext* s, const char* name) {
    char found[PATH_SEARCH_OUT];
    if (!StoredObjFind(s, kPathVar, kKind, name, found))
        MsgShowF(s, "", "Unable to delete user command %s: its file is no longer on the user command path.", name);
    else if (!DeleteFileA(found))
        MsgShowF(s, "", "Unable to delete user command file:\n%s", found);
}

int UserCmdFieldsRead(SessionContext* s, const char* name) {
    int found[USERCMD_LINES];
    if (CommandRead(s, name, found) != 0) return -1;
    VarPut(s, "UserCmd2.Name", name);
    for (int i = LINE_DESCRIPTION; i < USERCMD_LINES; i++)
        if (found[i]) VarPut(s, FieldVar(i).c_str(), g_valueBufs[i]);
    return 0;
}

void DlgUserCmd2Commit(SessionContext* s) {
    if (!*VarGet(s, "UserCmd2.Name") || !*VarGet(s, "UserCmd2.Description") || !*VarGet(s, "UserCmd2.Command")) {
        MsgShow(s, "", "NAME, DESCRIPTION, and COMMAND must be specified.");
        FieldsAgain(s);
        return;
    }
    std::string name = StrUpperCopy(VarGet(s, "UserCmd2.Name"));
    VarPut(s, "UserCmd2.Name", name.c_str());
    for (char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) {
            MsgShow(s, "", "No blanks or punctuation allowed in User Command name.");
            FieldsAgain(s);
            return;
        }
    }
    if (name.size() > static_cast<size_t>(USERCMD_NAME_MAX)) {
        MsgShow(s, "", "NAME too long.");
        FieldsAgain(s);
        return;
    }
    UserCmdBuffersInit();
    for (int i = 0; i < USERCMD_LINES; i++) {
        // A value longer than its line holds is refused, never cut.
        if (UserCmdPairSet(kKeywords[i], VarGet(s, FieldVar(i).c_str()), g_keywordBufs[i], g_valueBufs[i]) != 0) {
            MsgShowF(s, "", "%s too long (at most %d characters).", kKeywords[i], CTL_VALUE_MAX);
            FieldsAgain(s);
            return;
        }
    }
    const char* values[USERCMD_LINES];
    const char* keywords[USERCMD_LINES];
    for (int i = 0; i < USERCMD_LINES; i++) keywords[i] = g_keywordBufs[i], values[i] = g_valueBufs[i];
    if (PObjWrite(s, kPathVar, name.c_str(), kKind, USERCMD_LINES, keywords, values) != 0) {
        FieldsAgain(s);
        return;
    }
    TaskPop(s);
}

void UserCmdRun(SessionContext* s, const char* name) {
    UserCmdBuffersInit();
    if (!name || !*name) {
        DlgUserCmdOpen(s);
        return;
    }
    if (CommandRead(s, name, nullptr) != 0) {
        TaskNew(s, "dialog", "dummy");
        TaskPop(s);
        return;
    }
    // Copies: the command may itself read user command files.
    const std::string command = g_valueBufs[LINE_COMMAND], mode = g_valueBufs[LINE_MODE],
                      interpret = g_valueBufs[LINE_INTERPRET], stop = g_valueBufs[LINE_STOP],
                      batch = g_valueBufs[LINE_BATCH];
    UserCmdExecute(s, command.c_str(), mode.c_str(), interpret.c_str(), stop.c_str(), batch.c_str());
}

int UserCmdExecute(SessionContext* s, const char* command, const char* mode, const char* interpret,
                   const char* stop, const char* batch) {
    if (_stricmp(mode ? mode : "", "Macro") != 0) return CallXcmdRun(s, command, interpret, stop, batch);
    char line[kLineMax + 1], var[64];
    if (SysVarsExpandFor(s, command, line, sizeof line, MacroValueForm, var, sizeof var) < 0) {
        if (var[0])
            MsgShowF(s, "",
                     "User command not run:  the value of variable  %s  holds a character that would end the "
                     "command (a ';' outside double quotes, a double quote or a line end).",
                     var);
        else MsgShow(s, "", "User command not run:  the command is too long after its variables are replaced.");
        return -1;
    }
    CallPcmdExecute(s, line);
    return 0;
}

void UserCmdFieldsNew(SessionContext* s, int stop) {
    const char* const values[USERCMD_LINES] = {"", "", "", "External", "TRUE", stop ? "TRUE" : "FALSE", "FALSE"};
    UserCmdBuffersInit();
    for (int i = 0; i < USERCMD_LINES; i++) VarPut(s, FieldVar(i).c_str(), values[i]);
}
