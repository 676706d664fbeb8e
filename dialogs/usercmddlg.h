// User commands: the USERCMD list of stored commands, the USERCMD2 dialog of one command's fields,
// and the running of a command by name as a primary-command line or an external command.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// Lines of a user command file, in file order.
const int USERCMD_LINES = 7;
const int USERCMD_NAME_MAX = 32;  // characters of a name: upper case letters, digits and '-'

// DIALOG USERCMD: lists the commands of every directory of ZPATH.USERCOMMANDS.
void DlgUserCmdOpen(SessionContext* s);
// The list's operations: New, Copy, Delete, Edit, Rename, Select (first letter of the choice).
void DlgUserCmdCommit(SessionContext* s);
// The verbs of the list (dialogs/listwalk.h) on the command its row names: C and R hand it to the
// copy and rename dialogs, D deletes it and asks for the list again, E shows USERCMD2 with its
// fields (posted when the form's context points to a nonzero int), S runs it once the list is done.
// A command that cannot be read stops the walk.
int UserCmdVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int UserCmdVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int UserCmdVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int UserCmdVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int UserCmdVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// Deletes the command's file (the first found along ZPATH.USERCOMMANDS); says so when there is none or it stays.
void UserCmdDelete(SessionContext* s, const char* name);
// The fields of USERCMD2 from the command's file: the name, and each other field whose line the file
// has. 0, or -1 after the reader's message.
int UserCmdFieldsRead(SessionContext* s, const char* name);
// Checks the fields of USERCMD2 and writes the command file into the first directory.
void DlgUserCmd2Commit(SessionContext* s);
// Runs the user command of that name; an absent or empty name opens the list.
void UserCmdRun(SessionContext* s, const char* name);
// Runs a command text: mode "Macro" (any case) as a primary-command line with its &-variables
// replaced, any other mode as an external command. 0, or -1 when it was not run (after a message).
int UserCmdExecute(SessionContext* s, const char* command, const char* mode, const char* interpret,
                   const char* stop, const char* batch);
// Creates the keyword and value buffers of user command files (kept for the life of the program).
void UserCmdBuffersInit();
// Copies a keyword (at most 31 characters) and a value (at most 199) into one pair of buffers: 0,
// or -1 when either is too long (nothing is cut).
int UserCmdPairSet(const char* keyword, const char* value, char* keywordBuf, char* valueBuf);
// The USERCMD2 fields UserCmd2.<keyword> for a new command: no name, description or command, an
// External command that is interpreted and not run in batch, and stops when stop is 1.
void UserCmdFieldsNew(SessionContext* s, int stop);
