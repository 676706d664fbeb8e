// The rows of TobelEdition's lists of file slots (the favorites, the recent-file history): each
// slot that names a file in a directory is a row of its file name, padded to the longest name,
// two blanks, "In: " and the directory; a row leads back to its slot, whole even when its name
// was cut for the row.
#pragma once
#include <string>
#include <vector>

struct SessionContext;

struct ListVerb;

// The line commands of the lists of file slots (dialogs/recentdlg.h): B, E, I, P, V and S (by
// ZRECENTMODE) hand the row's file to the file services, X takes it out.
extern const ListVerb kFileRowVerbsTe[];

// Longest file name a row shows whole; a longer one is cut to 61 characters and "...".
const int FILEROW_NAME_SHOWN = 64;

// A slot as a row shows it.
struct FileRowTe {
    int slot;          // index into the slots
    std::string dir;   // up to and with the last backslash
    std::string name;  // after it
};

// The rows of the slots (count of them, each empty or a file specification): in slot order, or by
// file name without regard to case (a name already placed takes the next one of it directly after
// its first row). Slots without a backslash make no row.
std::vector<FileRowTe> FileRowsOrdered(char* const* slots, int count, bool byName);
// The width of the name column: the longest file name of the non-empty slots, at most 64; 0 when
// every slot is empty.
int FileRowsNameWidth(char* const* slots, int count);
std::string FileRowText(const FileRowTe& row, int width);
// Writes the rows into <list>.1 .. <list>.<n>, <list>.0 and <list>.Top "0"; returns n.
int FileRowsWrite(SessionContext* s, const char* list, char* const* slots, int count, bool byName);
// The file name of row n of <list> as the rows were written: its slot's, when the row there
// is still the one that slot gives (the slots have not changed under it). 0, or -1 (out empty).
int FileRowSpec(SessionContext* s, const char* list, char* const* slots, int count, bool byName, int row, char* out,
                int size);
