// The rows of TobelEdition's lists of file slots (the favorites, the recent-file history): each
// slot that names a file in a directory is a row of its file name, padded to the longest name,
// two blanks, "In: " and the directory; a row leads back to its slot, whole even when its name
// was cut for the row.
#pragma once

struct ListVerb;
struct SessionContext;

// The line commands of the lists of file slots (dialogs/recentdlg.h): B, E, I, P, V and S (by
// ZRECENTMODE) hand the row's file to the file services, X takes it out.
extern const ListVerb kFileRowVerbsTe[];

// The width of the name column: the longest file name of the non-empty slots, at most 64; 0 when
// every slot is empty.
int FileRowsNameWidth(char* const* slots, int count);
// Writes the rows into <list>.1 .. <list>.<n>, <list>.0 and <list>.Top "0"; returns n.
int FileRowsWrite(SessionContext* s, const char* list, char* const* slots, int count, bool byName);
// The file name of row n of <list> as the rows were written: its slot's, when the row there
// is still the one that slot gives (the slots have not changed under it). 0, or -1 (out empty).
int FileRowSpec(SessionContext* s, const char* list, char* const* slots, int count, bool byName, int row, char* out,
                int size);
