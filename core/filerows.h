// The rows of the lists of files (the favourites and the recent files): each file path
// that names a file in a folder is a row of its file name, padded to the longest name, then "In: "
// and the folder, in the order given or by file name; a row leads back to its path,
// whole even when its name was cut for the row.
#pragma once

struct SessionContext;

// How an edition words and orders the rows.
struct FileRowsForm {
    int nameShown;     // longest name a row shows whole; a longer one is cut to nameShown - 3 and
                       // "..." (0: never cut, the column as wide as the longest name)
    const char* gap;   // between the padded name and "In: "
    int upperOrder;    // by name: 1 the names compared upper-cased, 0 lower-cased (as _stricmp)
    int tieBefore;     // by name: 1 a name met again goes before the first row of it (after it when
                       // that row is the last); 0 directly after that first row
    int topReset;      // 1: <list>.Top is set to "0" with the rows
};

// The width of the name column: the longest file name (after the last backslash, or the whole
// path) of the non-empty paths, at most the form's nameShown; 0 when every one
// is empty.
int FileRowsNameWidth(const FileRowsForm& form, const char* const* specs, int count);
// Writes the rows of the count paths (each empty or a file path; one without a
// backslash makes no row) into <list>.1 .. <list>.<n> and <list>.0; returns n.
int FileRowsWrite(SessionContext* s, const FileRowsForm& form, const char* list, const char* const* specs,
                  int count, bool byName);
// The path of row n of <list> as the rows were written: its own, when the row there is
// still the one that path gives (the paths have not changed under it). 0, or -1
// (out empty).
int FileRowSpec(SessionContext* s, const FileRowsForm& form, const char* list, const char* const* specs, int count,
                bool byName, int row, char* out, int size);
