// What tells one edition of the program from the other: each program's entry installs its record
// before anything else runs, and shared code reads it instead of naming an edition.
#pragma once
#include <cstddef>

struct EditRecord;
struct FileProfile;
struct FListLcmdForm;
struct HistoryForm;
struct FListViewForm;
struct MsgForm;
struct OptKeyword;
struct PcmdHistoryRules;
struct SessionContext;

struct EditionRecord {
    const char* optionsEnvVar;       // the variable that may name the options directory ("VYNKEZELLRW")
    const char* optionsFolder;       // the folder under "Vyn-Options" in the profile folders ("Kalver")
    const char* programName;         // the program's name, as titles and help show it ("KalverEdition")
    const char* editionWord;         // what the macro service's EDITION query answers ("Kalver")
    const char* titleWord;           // the main window's caption while nothing is open ("Kalver Edition")
    const char* earlierVersionDir;   // the folder of an earlier version's options under ProgramData,
                                     // its user's folder appended ("\\VYNTE\\V70\\Kalver\\System\\")
    const char* optionWriteFailed;   // what an option group's writer says when its file cannot be
                                     // written, %s the group ("Unable to write option file:\n%s")
    const PcmdHistoryRules* pcmdHistory;  // what the command history keeps (core/history.h); null:
                                          // the shared rules, kPcmdHistoryRules
    const MsgForm* sortFieldRefusals;     // the five refusals of a SORT field, in the order they
                                          // are checked (editcmd/sort.h); null: the shared ones
    const char* traceQuestion;            // the macro trace prompt's question, put before the traced
                                          // statement in a message box of its own; null: the question
                                          // is the box's title
    const char* excludedCount;            // EXCLUDE's report of the lines a string excluded (FIND10),
                                          // %d the count; null: the shared wording
    int bottomBackOnlyAtEdge;             // 1: BOTTOM shows the last lines only while the view scrolls
                                          // when the cursor is at its edge; else Bottom of File stays
                                          // the top line (0: always the last lines)
    const MsgForm* helpInstanceFailed;    // what HELP says when the new instance that would browse a
                                          // help document cannot be started; null: the shared words,
                                          // which name the command line
    const char* fontContexts;        // the font contexts of FONTSET and the font dialogs, '|' between,
                                     // the screen's font first; null: "EDIT|DIALOG|PRINT"
    const char* fontSetUsageId;      // the message id of FONTSET's form (null or "": none)
    const char* fontSetContextId;    // the message id of FONTSET's refusal of a context (null or "": none)
    // Rows of the Misc and the Editor option groups that only this edition keeps, read with the
    // group and written after its shared rows (null: none); the Display and Flist groups below.
    const OptKeyword* miscRows;
    int miscRowCount;
    const OptKeyword* editorRows;
    int editorRowCount;
    // This edition's own forms of shared commands (null: the shared one).
    // DATALINE text: one data line holding the text (null: EditDataLineCmd).
    int (*dataLineCmd)(EditRecord* e, const char* tail);
    // SORT text: outside a macro may ask first whether to save the file (null: EditSortCmd).
    void (*sortCmd)(EditRecord* e, const char* tail);
    // Starts the program on the source file TAGFIND found, the argument text as TagFind makes it,
    // and shows the current task again (null: TagSourceLaunch).
    int (*tagSourceLaunch)(SessionContext* s, const char* arguments);
    const char* decryptModeVar;      // the variable naming how a decrypted file opens (Edit, View or
                                     // Browse); null: "ZDECRYPTMODE"
    const OptKeyword* displayRows;   // the same for the Display option group
    int displayRowCount;
    const OptKeyword* flistRows;     // the same for the Flist option group
    int flistRowCount;
    // Adds the edition's own rows of a file profile's sheet to the sheet being built (after the
    // shared rows): 0, or -1 when a row was refused. Null: none.
    int (*profileSheetRowsAdd)(SessionContext* s, FileProfile* prof);
    const char* labelsSideSuffix;    // the labels side file: the file's name and this (".Labels")
    int lcmdConflictByFields;        // 1: a line-command conflict names both lines by their
                                     // line-command fields, and a third end of a block is such a
                                     // conflict; 0: by the new verb and the pending kind's name, and
                                     // a third end is "block already pending"
    int lcmdMoveBoundsUp;            // 1: MU/MUU moves the bounded data of its block up to the A/B
                                     // line; 0: refused as not built
    int selLinesEndExclusive;        // 1: a whole-line selection made with the keys leaves out the
                                     // line it ends on (two Shift+Down mark two lines); 0: both ends
                                     // are selected
    int selNonDataRefused;           // 1: a key selection neither starts on an excluded-lines marker
                                     // nor runs onto it or another special line (but Top and Bottom
                                     // of File): that clears it with a message; 0: it takes the
                                     // lines a marker hides and stops at other special lines
    int selLinesCaseInBounds;        // 1: STOUPPER and STOLOWER change the lines of a whole-line
                                     // selection within the bounds; 0: whole
    const char* selNoneFmt;          // STOUPPER, STOLOWER and SXCLUDE without a selection, %s the
                                     // verb ("%s: no selection, ignored."); null: the case commands
                                     // say nothing and SXCLUDE asks for a mouse selection
    const char* sxcludeLinesOnly;    // SXCLUDE on a selection that is not of whole lines
    const char* cutBrowseId;         // the message id of a selection cut refused in Browse
    // How the line commands of a File List run (filelist/flistlcmd.h); null: kFListLcmdShared.
    const FListLcmdForm* flistLcmdForm;
    // How a File List is shown and its view commands run (filelist/flistview.h); null:
    // kFListViewShared.
    const FListViewForm* flistViewForm;
    const char* nameCheckSubject;    // what the check of a file-name element calls it in its refusal;
                                     // null: "File name element"
    const MsgForm* renameRefusals;   // the rename service's two refusals: a file that does not exist
                                     // (%s the path), a name not fully qualified; null: the shared ones
    const char* const* findDialogsNoEditIds;  // the Find and Change dialogs asked for with no edit
                                     // on top: the message ids of their refusals ([0] Find, [1]
                                     // Change; dialogs/editneeded.h words them); null: they open
                                     // with the fields as they were, and their commit runs nothing
    const char* winSavedNoneId;      // the message id of "No saved windows found." (null: none)
    const char* editHelpDialog;      // the dialog HELP without operands opens in an edit (null:
                                     // "EDITHELP", the chooser of the Edit help pages)
    const MsgForm* cursorNotInFrame; // the cursor sent to a line the view does not show: this
                                     // message, and the cursor goes to the top row; null: TASK110
                                     // "Cursor line not in frame buffer." and the cursor stays
    const char* dataShiftIncompleteId;  // the message id of "Data shift incomplete." (null: none)
    const char* noContextHelp;       // HELP where no help page belongs to what is shown (null: the
                                     // words that point to the menu 'Help')
    const char* helpPageVariant;     // the help's general pages this edition words its own way are
                                     // the members "<title>/<this>" ("Keyboard/Tobel"), shown in
                                     // place of "<title>" where the help has them; null: none
    const char* keyboardMsg;         // the first start's word on the Enter key (null: the Enter key
                                     // moves the cursor, the right Ctrl key applies commands)
    // The folder of what is shown, where macros are looked for first and relative names are
    // taken from, into out (size bytes); null: FListQuickDir's shared form (filelist/flist.h).
    void (*quickDir)(SessionContext* s, char* out, size_t size);
    // How the favourites and the File List path and type histories are kept (core/history.h,
    // HISTORY_STORES forms in store order); null: kHistoryFormsShared.
    const HistoryForm* historyForms;
    const char* msgLogHeader;        // the message log's header of a message before its id, %d its
                                     // number; null: "Message#: %d    "
    int labelsRestoreQuiet;          // 1: a labels side file's record that is not valid or names a line
                                     // past the file's end is passed over without a word; 0: told
    int bottomTitleShown;            // 1: BOTTOM shows the main window's title anew
    int altF4Closes;                 // 1: Alt+F4 closes the main window, as the system makes it (also
                                     // while a macro runs); 0: it is one of the function keys
    const OptKeyword* generalRows;   // the same as miscRows for the General option group
    int generalRowCount;
};

// The variable that names how a decrypted file opens, in the running edition.
const char* EditionDecryptModeVar();

// Installs the running edition's record (kept, not copied: it must outlive the session).
void EditionInstall(const EditionRecord* e);
// The running edition's record; asserts in debug builds that one was installed.
const EditionRecord& Edition();
