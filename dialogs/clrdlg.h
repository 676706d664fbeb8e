// The colorization dialogs: the ClrType list of colorization types (New, Copy, Rename, Delete,
// Edit), ClrNew, the ClrMode chooser, the word editor ClrWord with its word lists Words and
// WordNew, the field editor ClrField, the palette through the Windows colour chooser, and the
// answers of the dialogs that start a new colorization and list one word set on a panel screen.
#pragma once

#include <string>

struct ClrSpec;
struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;
struct ClrWordSet;

// DIALOG CLRTYPE: forgets the colorization in editing, lists the types and carries out the
// operation chosen.
void DlgClrTypeOpen(SessionContext* s);
void DlgClrTypeCommit(SessionContext* s);
// What an edition's list of colorization types says and does beyond its verbs (a list form's
// context): the message ids of a delete and an edit refused, whether a type of no settings yet is
// edited through the ClrMode chooser (else in the word editor), and whether the editor is posted.
struct ClrListWords {
    const char* deleteId;
    const char* editId;
    int modeChooser;
    int posted;
};
// The verbs of a list of colorization types (dialogs/listwalk.h) on the type its row names: C and R
// hand it to the copy and rename dialogs, D deletes its file (ClrTypeDelete) and shows the list
// again, E takes it into editing (ClrEditTake; refused, the walk stops) and opens its editor.
int ClrVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int ClrVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int ClrVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int ClrVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// The colorization of the type taken into editing, the one edited before forgotten: 0, or -1 after
// the message (the dialect's, under msgId) when the type is longer than a type can be, is no longer
// on the colorization path, or cannot be read (its reader has said why).
int ClrEditTake(SessionContext* s, const char* type, const DialogDialect& d, const char* msgId);
// The type's file deleted along the colorization path (StoredObjDelete), and the colorization in
// editing forgotten when it is the type's: 0, or -1 after the message.
int ClrTypeDelete(SessionContext* s, const char* type, const DialogDialect& d, const char* msgId);
// DIALOG CLRNEW: a new, empty type written at once; an empty name, a name that cannot be part of
// a file name, a name too long or the name of an existing type shows the dialog again.
void DlgClrNewOpen(SessionContext* s);
void DlgClrNewCommit(SessionContext* s);
// The commit of the ClrMode chooser: the word or the field editor.
void DlgClrModeCommit(SessionContext* s);
// DIALOG CLRWORD / CLRFIELD: the editors of the colorization in editing (a message without one);
// after a refusal they show again what was typed. The field editor stores the rows filled in.
void DlgClrWordOpen(SessionContext* s);
void DlgClrFieldOpen(SessionContext* s);
// The word-colour and field-colour settings checked and written to the colorization.
void DlgClrWordCommit(SessionContext* s);
void DlgClrFieldCommit(SessionContext* s);
// DIALOG WORDS: the word list of the word set in editing (New, Delete).
void DlgWordsOpen(SessionContext* s);
void DlgWordsCommit(SessionContext* s);
// The commit of WordNew: the words typed are added to the word set and the type written; a word
// longer than a word can be is refused with a message.
void DlgWordNewCommit(SessionContext* s);
// DIALOG CLRPALETTE: the 16 palette colours edited as the colour chooser's custom colours.
void ClrPaletteEdit(SessionContext* s);
// The session's palette offered as the colour chooser's 16 custom colours: 1 when the user
// confirmed 16 different colours, which the palette then holds; 0 when cancelled, or after
// "Duplicate color in palette." (under the message id given) with the palette unchanged.
int ClrPaletteChoose(SessionContext* s, const char* duplicateMsgId);

// Reads a colour pair "fg,bg" (palette numbers 0 to 15, different from each other) into fg and
// bg: 0, or -1 after a message naming the label.
int ClrColorPairParse(SessionContext* s, const char* label, int* fg, int* bg, const char* text);
// Stores the eight word-set pairs and the literal and comment pairs of ClrWord into the
// colorization in editing: 0, or -1 at the first pair refused.
int ClrWordColorsStore(SessionContext* s);
// Opens the word list of word set `set` (0 to 7), refused when the set has no colours.
void ClrWordSetListOpen(SessionContext* s, int set);
// A new type's name (upper-cased, without surrounding blanks) checked: a file name part of 1 to
// CLR_TYPE_MAX characters without blanks or periods, of no type there is. 0, or -1 after a message.
int ClrTypeNameCheck(SessionContext* s, const char* type);
// The name typed into a new type's dialog, without the blanks around it and upper-cased, into
// *type and checked by ClrTypeNameCheck. 0; 1 when nothing was typed (after the message `none`,
// when one is given); -1 after the refusal.
int ClrTypeNameTake(SessionContext* s, const char* typed, const char* none, std::string* type);
// Word set `set` (0 to CLR_WORD_SETS - 1) of the colorization in editing becomes the set in
// editing, and its words, bucket by bucket (first bytes 0 to 255) and in list order within one, go
// into <listVar>.1 ... with the count in <listVar>.0; returns the count.
int ClrWordSetListFill(SessionContext* s, int set, const char* listVar);
// Takes the word (as stored) out of the set: 1 when it was there.
int ClrWordRemove(ClrWordSet* set, const char* text);
// Adds the words typed, separated by blanks, with the colorization's case rule; a word longer
// than a word can be is refused with a message and the others still go in. 1 when a word was
// given.
int ClrWordsTypedAdd(SessionContext* s, ClrSpec* c, ClrWordSet* set, const char* text);
// The words typed added to the word set in editing, and the colorization written when a word was
// given and its delimiters still pass; nothing without a colorization and word set in editing.
void ClrWordsTypedStore(SessionContext* s, const char* text);
// Forgets the colorization in editing (released).
void ClrEditForget(SessionContext* s);

// ---------------------------------------------------------------------------------------------
// The answers of the dialogs that start a new colorization of program source and that list the
// words of one of its word sets: the new, empty colorization taken into editing, the word set
// chosen and listed, and a word deleted from it (the colorization files and editors are the shared
// ones, dialogs/clrdlg.h).

// The name typed for a new colorization (ClrTypeNameTake's checks) becomes a new, empty
// colorization in editing, the one edited before forgotten; nothing is written until its editor
// saves. 0; 1 when nothing was typed; -1 after the refusal of a name that is no file name part or
// that of a colorization there is.
int ClrTypeNewTake(SessionContext* s, const char* typed);
// The word set ZWORDSET (1 to 8; empty or 0 is 1) of the colorization in editing becomes the set in
// editing, its words listed into listVar: 0, or -1 after the dialect's message under msgId when no
// colorization is in editing or the set is no number of one.
int ClrWordSetTake(SessionContext* s, const DialogDialect& d, const char* msgId, const char* listVar);
// The word taken out of the set in editing and the colorization written, by either edition's
// word list (nothing when the set holds no such word).
void ClrWordDelete(SessionContext* s, const char* word);
// D beside a word of the list of the set in editing (dialogs/listwalk.h): ClrWordDelete of the
// row; the rows are those listed until the walk has ended.
int ClrVerbWordDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
