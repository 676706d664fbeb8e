// The marker lines that stand for runs of excluded lines.
#pragma once

struct EditRecord;
struct LineRecord;

// Puts one marker line before each run of excluded lines, counting the run, and takes away the
// markers of runs that are gone (a marker holding a pending block command stays).
void ExcludedMarkersRebuild(EditRecord* e);
// The same for the runs that touch the lines first to last (first comes before last in the list)
// only: the rest of the file keeps its markers.
void ExcludedMarkersRebuildAround(EditRecord* e, LineRecord* first, LineRecord* last);
