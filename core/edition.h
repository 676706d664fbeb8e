// What tells one edition of the program from the other: each program's entry installs its record
// before anything else runs, and shared code reads it instead of naming an edition.
#pragma once

struct EditRecord;
struct FileProfile;
struct OptKeyword;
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
    const char* fontContexts;        // the font contexts of FONTSET and the font dialogs, '|' between,
                                     // the screen's font first ("EDIT|DIALOG|PRINT")
    const char* fontSetUsageId;      // the message id of FONTSET's form ("" for none)
    const char* fontSetContextId;    // the message id of FONTSET's refusal of a context ("" for none)
    // Rows of the Misc and the Editor option groups that only this edition keeps, read with the
    // group and written after its shared rows (null: none); the Display and Flist groups below.
    const OptKeyword* miscRows;
    int miscRowCount;
    const OptKeyword* editorRows;
    int editorRowCount;
    // This edition's own forms of shared commands (null: the shared one).
    // DATALINE text: one data line holding the text (null: EditDataLineCmd).
    int (*dataLineCmd)(EditRecord* e, const char* tail);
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
};

// The variable that names how a decrypted file opens, in the running edition.
const char* EditionDecryptModeVar();

// Installs the running edition's record (kept, not copied: it must outlive the session).
void EditionInstall(const EditionRecord* e);
// The running edition's record; asserts in debug builds that one was installed.
const EditionRecord& Edition();
