// The Compare dialog: the old and new file, column range and options of a file compare, kept as
// the persistent ZCOMP settings, then the compare and its report.
#pragma once
#include <cstddef>

struct SessionContext;

// COMPARE and DIALOG COMPARE: fills the fields from the ZCOMP settings (mode Full when none is
// set) and runs the dialog.
void CompareFile(SessionContext* s);
// The dialog's OK: a file chooser (buttons 1 and 2) or the checks and the compare.
void DlgCompareCommit(SessionContext* s);
// Start directory and mask of a file chooser for a file spec: an empty spec, or one without a
// backslash, starts at the root of the installation's drive; the mask is "*.<ext>" when the last
// dot comes after the last backslash, else "*.*". A root keeps its backslash (C:\), another
// directory loses it. dir and mask are buffers of dirSize and maskSize bytes.
void FileSpecSplit(SessionContext* s, char* dir, size_t dirSize, char* mask, size_t maskSize, const char* spec);
