// TobelEdition's steps of the save-deleted types list, the question before a SORT and the task
// list: the list rows' line commands, the remembered sort answer, and the rows of the edits and
// File Lists on the panel stack.
#pragma once

struct SessionContext;

// ENTER on SAVEDELETEDTYPES: D beside a row takes its type off the kept types and writes the
// group; another command is refused and ends the walk. The list comes again.
void DlgSaveDeletedTypesCommitTe(SessionContext* s);
// DIALOG SORTACTION (SORT outside a macro, with ZSORTPARMS set): with ZSORTNOSHOW TRUE and an
// answer remembered, that answer at once; otherwise the question, starting from the remembered
// answer ("SAVE file - then SORT" the first time, made persistent).
void DlgSortActionOpen(SessionContext* s);
// ENTER on SORTACTION: back to the edit, then SAVE and the sort, the sort alone, or SORT01; a sort
// remembers the answer (persistent) and whether to ask again.
void DlgSortActionCommit(SessionContext* s);
// DIALOG TASKLIST: one row per edit and single-path File List of the panel stack, top first; with
// fewer than two of them TASKLIST05 and the panel shown before.
void DlgTaskListOpenTe(SessionContext* s);
// ENTER on TASKLIST: a File List row is shown again (swapflist), S beside an edit row shows that
// edit (swapdirect); another command beside an edit row, or a row without a file, is refused and
// the list is shown from that row.
void DlgTaskListCommitTe(SessionContext* s);
