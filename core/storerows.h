// The rows of the lists of files kept in the session's stores (the favourites and the recent-file
// history) in an edition's form (core/filerows.h), and the file each row stands for.
#pragma once

struct FileRowsForm;
struct SessionContext;

// The favourites into <list> rows in the form, by file name; the rows past them, up to the store's
// size, emptied. The number of rows.
int FavoriteRowsPut(SessionContext* s, const FileRowsForm& form, const char* list);
// The favourite row n of <list> stands for, the rows as FavoriteRowsPut made them (a row whose
// name was cut maps to its slot, never to the cut text): 0, or -1 (out empty) when the row is none
// of the list's.
int FavoriteRowFile(SessionContext* s, const FileRowsForm& form, const char* list, int row, char* out, int size);

// The recent-file history read anew into <list> rows in the form, by file name or in history order
// (newest first). The number of rows; -1, and nothing written, when the history names no file.
int RecentRowsPut(SessionContext* s, const FileRowsForm& form, const char* list, bool byName);
// The recent file row n of <list> stands for, the rows as RecentRowsPut made them: 0, or -1 (out
// empty).
int RecentRowFile(SessionContext* s, const FileRowsForm& form, const char* list, bool byName, int row, char* out,
                  int size);
