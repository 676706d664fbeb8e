// The FIND highlights of an edit: the columns of each hit, kept by line in a table of the edit's
// own, so that a hit costs a few bytes, the painter finds a line's hits at once and a reset
// touches only the lines that have some. A line's findHit flag says that the table holds it.
#pragma once
#include <cstddef>
#include <cstdint>

struct EditRecord;
struct LineRecord;

// One highlighted run: its first data column (1-based) and its length.
struct HitRange {
    int32_t column;
    int32_t length;
};

// Adds a run to the line's highlights and sets its findHit flag.
void LineHitAdd(EditRecord* e, LineRecord* line, int column, int length);
// The count of the line's runs, and its run i (0-based, below the count).
int LineHitCount(const EditRecord* e, const LineRecord* line);
HitRange LineHitRun(const EditRecord* e, const LineRecord* line, int i);
// 1 when a run of the line holds the data column (1-based).
int LineHitAt(const EditRecord* e, const LineRecord* line, int column);
// Forgets the line's runs and clears its flag; nothing when it has none.
void LineHitsDrop(EditRecord* e, LineRecord* line);
// Gives the copy the runs of the line (the copy had none).
void LineHitsCopy(EditRecord* e, const LineRecord* line, LineRecord* copy);
// The caller cleared the findHit flag of `cleared` lines itself: their runs are forgotten (at once
// when they were all the lines the table held).
void EditHitsSweep(EditRecord* e, size_t cleared);
// Clears every highlight of the edit and gives back the table's memory.
void EditHitsClear(EditRecord* e);
// The lines that carry highlights.
int64_t EditHitLines(const EditRecord* e);
