// FILESCAN: the size, records, longest record and byte-value counts of a file, written to the
// report VynFileScan.txt in the temporary directory and browsed.
#pragma once
#include <cstdint>

struct SessionContext;

// The counts of one scan.
struct FileScanCounts {
    uint32_t counts[256];     // occurrences of each byte value
    uint64_t total;           // bytes in the file
    uint32_t largest;         // the largest of counts
    uint32_t lfCount;         // records ended by LF
    uint32_t longestNumber;   // number of the first longest LF record (0: none)
    uint32_t longestLength;   // its length without its terminator bytes
};

// Scans the file named by the operand (blanks and one pair of quotes removed) and browses the
// report; without an operand the file would be chosen in a file dialog.
void FileScanReport(SessionContext* s, const char* operand);
// The open-file dialog with the title, the ZFILTERS.ANNOTATE.n / ZFILTERS.FILETYPE.n filters and
// the filter of that index chosen first, starting in startDir (the installation directory when
// empty); out gets the chosen path or "" when cancelled, *filterIndex (when given) the filter in
// use, 0 when cancelled.
void FileScanPickFile(SessionContext* s, const char* title, const char* startDir, int firstFilter, char* out,
                      size_t size, int* filterIndex);
// The counts of the file at path. 0, -1 when it cannot be opened, -2 when a read failed.
int FileScanCount(const char* path, FileScanCounts* c);
// Writes the report of the counts of file `name` to `reportPath`. 0, or -1.
int FileScanWrite(const char* reportPath, const char* name, const FileScanCounts* c);
