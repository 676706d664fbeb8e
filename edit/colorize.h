// Line colorizer: fills a line's colour attribute buffers from the colorization of its edit's mode.
#pragma once

struct EditRecord;
struct LineRecord;

// Gives every column of the line's capacity a foreground (colour1) and background (colour2)
// palette number, or releases the buffers when colorizing does not apply (quiet loads, no
// colorization for the mode, an empty line). The line's text is never changed.
void LineColorize(EditRecord* edit, LineRecord* line);

// The palette numbers that a field of the mode's field colorization gives a column (1-based)
// lying beyond the end of the line's text: 1, or 0 when the line is not colorized, the column is
// within the text or no field covers it. Lets the painter show a short line's fields to their
// ends without padding the text.
int LineFieldColourBeyondText(EditRecord* edit, LineRecord* line, int column, int* fg, int* bg);
