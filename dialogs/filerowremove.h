// X on a list of files whose rows stand for the file as the system names it, trailing dots
// dropped: the favourite or the recent file of the row taken out of its store.
#pragma once

struct ListForm;
struct SessionContext;

// The first favourite that is exactly the file name (trailing dots dropped) goes, the later ones
// moving up, and the store is written; nothing when none is.
void FavoriteRemoveNamed(SessionContext* s, const char* spec);
// X in a list of the favourites: FavoriteRemoveNamed, and the list is to come again (LIST_AGAIN).
int FavoriteRemoveListed(SessionContext* s, const ListForm& f, const char* spec);
// The first recent file that is exactly the file name (trailing dots dropped) goes, the later ones
// moving up, and the history file is written. The list is to come again (LIST_AGAIN) while the
// history still names a file; else the dialog is done, the empty history said (kRecentEmpty)
// through the form's dialect: LIST_DONE.
int RecentRemoveNamed(SessionContext* s, const ListForm& f, const char* spec);
