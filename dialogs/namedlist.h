// Named lists: stored File List definitions (VynNamedLst.<name>.txt in the user's or the all-users
// options directory, or in the one folder ZPATH.DYNLIST), the DynListOpen dialog that lists and
// manages them and the DynListNew dialog that creates or edits one.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/msg.h"

struct DialogAnswerRow;
struct DialogDialect;
struct DynListForm;
struct ListForm;
struct SessionContext;

// Longest line of a named list file (key, '=' and value).
const int DYNLIST_LINE_MAX = 255;

// One key of a list file and the value reading gives it when the file does not hold it.
struct DynListKey {
    const char* key;
    const char* dflt;
    const char* editEmpty = nullptr;  // an edited list's empty value shown as this (null: empty)
};
// One File List setting a list starts with: the variable given the key's value as read, an empty
// value given as `empty` instead (null: it stays empty).
struct DynListSetting {
    const char* var;
    const char* key;
    const char* empty = nullptr;
};
// What one edition's named lists are: the keys of their files, in the order they are written, and
// the words of their dialogs. The key table's DYNLIST.READ.<KEY> and DynListNew.<Key> variables
// carry the values.
struct DynListForm {
    const DynListKey* keys;
    int keyCount;
    int writeEmpty;            // 1: every key is written, an empty value too; 0: empty ones left out
    const char* noDescription; // a row's text for a list without a description or a readable file
    const char* titleNew;      // ZDYNLISTTITLE of DynListNew for a new list / an edited one
    const char* titleEdit;
    // Messages, each with its message id: the list file cannot be read (%s its path), no name, a
    // name of other characters, the question before a new list replaces a file (%s the name).
    const char* readFailed;
    const char* readFailedId;
    const char* nameRequired;
    const char* nameRequiredId;
    const char* nameInvalidId;
    const char* overwriteAsk;
    // The File List settings a list starts with, beside those every list starts with
    // (DynListSettingsPut).
    const DynListSetting* settings;
    int settingCount;
    // How a list's File List starts (DynListLaunch).
    int historyAdd;            // 1: its path and type go into the path and type histories
    int askAllUsers;           // 1: a command queued by a list of the all-users directory runs only when
                               // the user agrees
    const char* startCommand;  // the File List command run, then the queued command; null: the
                               // queued command in ZFLIST.QUEUECMD and FListLaunch, a dialog on top
                               // dropped first
};
// KalverEdition's named lists (Style and Scope among their keys).
extern const DynListForm kDynListFormShared;

// DIALOG DYNLISTOPEN, LISTDYNAMIC: the rows of both directories, then the dialog.
void DlgDynListOpenOpen(SessionContext* s);
// The rows of DynListOpen for the named-list files of dir (none when dir is empty), put with their
// count by ListRowsPut (core/listrows.h). A row is the name padded to the longest name met so far
// (at least 22 characters), two blanks, then the scope and " - " when one is given (null: none),
// and the description the file holds in the form (the form's text when there is none).
std::vector<std::string> DynListDirRows(SessionContext* s, const DynListForm& form, const char* dir, const char* scope);
// The rows of DynListOpen (their count in DynListOpen.List.0) shown from the top with none chosen,
// and none said in the dialect's words when there are no rows.
void DynListOpenFromTop(SessionContext* s, const DialogDialect& d, const MsgForm& none);
// The operation chosen in DynListOpen: New, Copy, Rename, Delete, Edit, Open or Select.
void DlgDynListOpenCommit(SessionContext* s);
// What an edition's DynListOpen does beyond its verbs (a list form's context).
struct DynListOpenWays {
    // The directory of the row's list for the operation (its letter): 0, or -1 when the user
    // declined it.
    int (*dir)(SessionContext* s, const DialogAnswerRow& row, char op, std::string* dir);
    const char* changedVar;  // set to "FALSE" when a list is copied, deleted, renamed or read to be
                             // edited (null: none)
    const char* renameTitle; // the title of the rename dialog
    // E: the edition's own steps once the list is read and its DynListNew fields set, then the
    // dialog shown.
    void (*edit)(SessionContext* s, const std::string& name, const DialogAnswerRow& row);
    const DynListForm* form;  // O and S: the form the list's File List starts in (DynListLaunch)
};
// The verbs of DynListOpen (dialogs/listwalk.h) on the list its row names: C and R hand it to the
// copy and rename dialogs, D deletes its file and asks for the list again, E reads it in the form
// into the DynListNew fields (changedVar set) and edits it, O and S start its File List. A list
// that cannot be read, and one the user would not touch, stop the walk.
int DynListVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int DynListVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int DynListVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int DynListVerbOpen(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int DynListVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// The fields of a new list before DynListNew shows: each key of the form at the value reading gives
// a key the file does not hold, no name, and the dialog's type "New".
void DynListNewStart(SessionContext* s, const DynListForm& form);
// DIALOG DYNLISTNEW: the fields of one list, created ("New") or edited.
void DlgDynListNewOpen(SessionContext* s);
// DynListNew shown under the form's title for a new list or an edited one; its answer goes to
// commit.
void DynListNewShow(SessionContext* s, const DynListForm& form, void (*commit)(SessionContext* s));
// Checks the fields and writes the list's file.
void DlgDynListNewCommit(SessionContext* s);
// The same for the form, the file written in dir; a refusal drops the dialog task and posts DIALOG
// DYNLISTNEW, a written file pops the task.
void DlgDynListNewCommitForm(SessionContext* s, const DynListForm& form, const char* dir);
// dir + '\' + "VynNamedLst.<name>.txt" into out; 0, or -1 (out empty) when it does not fit.
int DynListFileName(const char* dir, const char* name, char* out, size_t size);
// The DYNLIST.READ.* variables set to the form's defaults, then from the list's file: 0, or -1
// after a message when the file cannot be opened.
int DynListReadForm(SessionContext* s, const DynListForm& form, const char* dir, const char* name);
// 1 when the name is made of the letters A to Z, the digits and '-' only.
int DynListNameValid(const char* name);
// Reads the list in the form and starts a File List with its settings as the form says; returns
// DynListReadForm's result.
int DynListLaunch(SessionContext* s, const DynListForm& form, const char* dir, const char* name);
// The DynListNew fields of a list just read (DynListReadForm) to edit it: each key's value (an
// empty one as the key's editEmpty where it has one), the name, and the dialog's type "Edit".
void DynListEditStart(SessionContext* s, const DynListForm& form, const char* name);
// The settings of the File List of a list just read (DynListReadForm): the form's, then any
// directory, no subdirectories, and no record length or find bounds of its own.
void DynListSettingsPut(SessionContext* s, const DynListForm& form);

// ---------------------------------------------------------------------------------------------
// Named lists kept in the one folder ZPATH.DYNLIST: the folder, the folder of every row of
// DynListOpen, and its rows, built again only after a change.

// The folder of the lists: ZPATH.DYNLIST without surrounding blanks, its slashes backslashes.
std::string DynListPathDir(SessionContext* s);
// The directory of a row's list (DynListOpenWays::dir): the one folder, for every row and
// operation; 0.
int DynListPathRowDir(SessionContext* s, const DialogAnswerRow& row, char op, std::string* dir);
// The rows of DynListOpen for the folder's lists in the form, put with their count, unless
// builtVar is "TRUE" (the rows stand from the last time; a change of the lists sets it "FALSE");
// builtVar is "TRUE" after.
void DynListPathRowsPut(SessionContext* s, const DynListForm& form, const char* builtVar);
