// The marker lines that stand for runs of excluded lines.
#pragma once
#include <cstdint>

struct EditRecord;
struct LineRecord;

// Puts one marker line before each run of excluded lines, counting the run, and takes away the
// markers of runs that are gone (a marker holding a pending block command stays).
void ExcludedMarkersRebuild(EditRecord* e);
// The same for the runs that touch the lines first to last (first comes before last in the list)
// only: the rest of the file keeps its markers.
void ExcludedMarkersRebuildAround(EditRecord* e, LineRecord* first, LineRecord* last);
// The width of a marker's text: the record width or the screen's text width, whichever is less.
int ExcludedMarkerWidth(EditRecord* e);
// The text a marker shows into out (LINE_EXCLUDE_MAX_WIDTH bytes), its length: the count centred
// in dashes over the marker's width (ExcludedMarkerWidth when it has none); a marker given a text
// of its own shows that.
int ExcludedMarkerShown(EditRecord* e, const LineRecord* marker, uint8_t* out);
