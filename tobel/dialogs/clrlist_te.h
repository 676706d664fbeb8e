// TobelEdition's colorization dialogs of program source: the list of colorization types with its
// line commands, the names of a new word or field colorization, and the word list of one word set
// with its New dialog. The settings themselves are edited by the shared ClrWord and ClrField steps.
#pragma once

struct SessionContext;

// DIALOG CLRLIST: the types of every directory of the colorization path, a marker row before each
// directory's when there are several.
void DlgClrListOpen(SessionContext* s);
// ENTER on CLRLIST: C copy, D delete, E (or S) edit, R rename the type of the row; a marker row or
// another command is refused.
void DlgClrListCommit(SessionContext* s);
// ENTER on CLRWORDNEWNAME / CLRFIELDNEWNAME: a new, empty colorization of the name becomes the one
// edited, in the word or the field editor; nothing is written until that saves.
void DlgClrWordNewNameCommit(SessionContext* s);
void DlgClrFieldNewNameCommit(SessionContext* s);
// DIALOG CLRWORDS: the words of word set ZWORDSET (1 to 8; empty or 0 is 1) of the colorization
// edited; ENTER: D deletes a row's word and writes the colorization.
void DlgClrWordsOpen(SessionContext* s);
void DlgClrWordsCommit(SessionContext* s);
// ENTER on CLRWORDNEW: the words typed join the word set and the colorization is written.
void DlgClrWordNewCommit(SessionContext* s);
