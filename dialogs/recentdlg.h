// The Favorites and Recent edits dialogs: static lists of files whose selected entries are opened,
// handed to a file service or taken out of the list.
#pragma once

struct SessionContext;

// DIALOG FAVORITES: the Favorites list (made with its header alone when there is none yet).
void DlgFavoritesOpen(SessionContext* s);
// New adds a chosen file, Xclude takes the selected ones out, any other verb goes to the file
// services for each selected file; the list shows again after New, Xclude, Info and Print.
void DlgFavoritesCommit(SessionContext* s);
// 1 when a row of the Favorites list names exactly that path (case counts), else 0.
int FavoritesContains(SessionContext* s, const char* path);

// DIALOG RECENT: the file history; says so instead when it is empty.
void DlgRecentOpen(SessionContext* s);
// Clearall empties the history; Xclude takes the selected files out of it; any other verb goes to
// the file services for each selected file.
void DlgRecentCommit(SessionContext* s);

// A list row ("name  In: dir\") back to its path; 0, or -1 (out empty) for a row without "In:".
int RecentRowPath(const char* row, char* out, unsigned size);
