// TobelEdition's drive dialogs (a File List on a chosen drive; the network paths of absent drive
// letters) and its dynamic lists: stored File List definitions listed, run, edited, copied,
// renamed and deleted by line command, and created or edited in DYNLISTNEW. The rows and the list
// files are the shared ones (dialogs/drivedlg.h, dialogs/namedlist.h) in this edition's form.
#pragma once

struct SessionContext;
struct DynListForm;

// TobelEdition's dynamic list files: Description, Path, Type, QueueCmd, Sort, SortAD, Profile,
// Imacro, Xmacro, Mode and Show, every line written; its words and message ids. A list's File List
// starts by FILELIST NEWSTANDARD, then its queued command runs; the histories are left as they are.
extern const DynListForm kDynListFormTe;

// DIALOG DRIVELIST / DRIVETOURL run the shared openers (dialogs/drivedlg.h).
// ENTER on DRIVELIST: S beside a drive (the last one typed counts) posts a File List of its root.
void DlgDriveListCommitTe(SessionContext* s);
// ENTER on DRIVETOURL: S beside a drive D to Z posts DRIVETOURL2 for it.
void DlgDriveToURLCommitTe(SessionContext* s);

// DIALOG DYNLISTOPEN: the rows of the definitions of ZPATH.DYNLIST (built again only after a
// change), then the dialog.
void DlgDynListOpenOpenTe(SessionContext* s);
// ENTER on DYNLISTOPEN: the line command beside a list: C copy, D delete, E edit, O or S run,
// R rename.
void DlgDynListOpenCommitTe(SessionContext* s);
// DIALOG DYNLISTNEW: the title for a new or an edited list, then the dialog; its commit is the
// shared one in this edition's form.
void DlgDynListNewOpenTe(SessionContext* s);
