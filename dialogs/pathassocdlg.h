// The path association dialogs: PATHASSOCIATE lists the pairs of a path element (the last
// element of a directory path) and the file profile of files without an extension there, with
// Delete, Edit and New; PATHASSOCIATENEW asks for one pair. Every change is written at once.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

void DlgPathAssociateOpen(SessionContext* s);
void DlgPathAssociateCommit(SessionContext* s);
// The verbs of the list (dialogs/listwalk.h): D deletes the row's association, writes the group
// and asks for the list again; E shows PATHASSOCIATENEW with the row's pair, N with none.
int PathAssociateVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int PathAssociateVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int PathAssociateVerbNew(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
void DlgPathAssociateNewCommit(SessionContext* s);
// The number of associations: path elements from 1 up to the first empty one.
int PathAssociateCount(SessionContext* s);
// 1 when an association's path element equals the text without regard to case.
int PathAssociateExists(SessionContext* s, const char* element);
// Removes the first association of exactly that element; the later ones move down by one.
void PathAssociateDelete(SessionContext* s, const char* element);
// 1 when the element holds no colon, backslash or blank (the empty text too), else 0.
int PathExtIsValid(const char* element);
