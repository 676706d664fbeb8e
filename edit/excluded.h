// The marker lines that stand for runs of excluded lines.
#pragma once

struct EditRecord;

// Puts one marker line before each run of excluded lines, counting the run, and takes away the
// markers of runs that are gone (a marker holding a pending block command stays).
void ExcludedMarkersRebuild(EditRecord* e);
