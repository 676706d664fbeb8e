// TobelEdition's Favorites dialog (the session's 32 favorite files, listed by file name and opened,
// handed to a file service or removed by line command; FAVORITENEW adds one) and its FileOpen
// dialog (one file name opened in Edit, View or Browse; its browse button opens the chosen file).
#pragma once

struct SessionContext;

// DIALOG FAVORITES: Favorites.List rows ordered by file name (any case), each the name padded to
// the longest one (at most 64, a longer name cut), two blanks, "In: " and the directory with its
// backslash (core/filerows.h).
void DlgFavoritesOpenTe(SessionContext* s);
// ENTER on FAVORITES: the first line command: B, E, I, P, V (S by ZRECENTMODE) hand the file to
// the file services after going back; X removes it and shows the list again.
void DlgFavoritesCommitTe(SessionContext* s);
// FAVORITENEW: the "Set New Favorite" chooser, the chosen file added, the Favorites dialog shown.
void FavoriteNewCmd(SessionContext* s);

// ENTER on FILEOPEN: the name completed from the panel beneath (a File List's path or the edited
// file's directory) unless it holds a backslash, then opened in FileOpen.OpenWith's mode.
void DlgFileOpenCommit(SessionContext* s);
