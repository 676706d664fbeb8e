// Operations on a range of lines for the block line commands: make data, annotate, case, shifts,
// repeat, delete, copy, move, overlay, exclude and hex rows. They know nothing of prefix fields or
// pending blocks; each takes the first and last line of the range (first at or before last).
#pragma once

struct EditRecord;
struct LineRecord;

// The last line of a range whose last line is an excluded-lines marker: the last of the hidden
// lines the marker stands for. Any other line is returned as it is.
LineRecord* LinesExtendedLast(EditRecord* e, LineRecord* last);

// NOTE and COLS lines become data lines (UNDO gives them back their type).
void LinesMakeData(EditRecord* e, LineRecord* first, LineRecord* last);
// Runs the Annotate dialog for the range's first data line and gives its text to every data line.
void LinesAnnotate(EditRecord* e, LineRecord* first, LineRecord* last);
// Lower- or upper-cases (word "Lower" or "Upper", its first letter counts) the data lines
// first..stop within the bounds; operand "X" takes only the hidden lines, "NX" only the shown ones,
// anything else (or null) all; a stop on an excluded-lines marker takes the lines it hides.
void LinesCaseRange(EditRecord* e, LineRecord* first, LineRecord* stop, const char* operand, const char* word);
void LinesLowerCase(EditRecord* e, LineRecord* first, LineRecord* last);
void LinesUpperCase(EditRecord* e, LineRecord* first, LineRecord* last);
// MU/MUU: the data between the bounds of the block's lines moves up to the insert point (the line
// after aDest, or bDest), and that of the lines from there to the block moves down after it; the
// lines themselves stay. 0, or -1 after its message (nothing changed).
int LinesMoveBoundsUp(EditRecord* e, LineRecord* first, LineRecord* last, LineRecord* aDest, LineRecord* bDest);
// Forgets that the MU/MUU note (shown once a run) was shown.
void LinesMoveBoundsUpToldReset();
// The shifts of the range's data lines: 0, or -1 when a line was refused the room to the right
// bound (the lines after it are left as they were; the line command is taken back).
int LinesColShiftLeft(EditRecord* e, LineRecord* first, LineRecord* last, int amount);
int LinesColShiftRight(EditRecord* e, LineRecord* first, LineRecord* last, int amount);
int LinesDataShiftLeft(EditRecord* e, LineRecord* first, LineRecord* last, int amount);
int LinesDataShiftRight(EditRecord* e, LineRecord* first, LineRecord* last, int amount);
// Puts count copies of the range's data and marker lines after it.
void LinesRepeat(EditRecord* e, LineRecord* first, LineRecord* last, int count);
// Deletes the data lines chosen by the filter (null or "" every one, "X" the hidden ones, "NX" the
// shown ones) with their hex rows, and every special line of the range.
void LinesDeleteRange(EditRecord* e, LineRecord* first, LineRecord* last, const char* filter);
// Copies / moves the range's data lines count times before the line at.
void LinesCopyTo(EditRecord* e, LineRecord* first, LineRecord* last, LineRecord* at, int count);
void LinesMoveTo(EditRecord* e, LineRecord* first, LineRecord* last, LineRecord* at, int count);
// Lays the source's data lines over the destination's, the source repeated when shorter; 0, or
// non-zero when some source text met other text and could not be placed.
int LinesOverlayRange(EditRecord* e, LineRecord* destFirst, LineRecord* destLast, LineRecord* srcFirst,
                      LineRecord* srcLast);
// Hides the range's data lines (the range is not extended; the file stays unmodified).
void LinesExcludeRange(EditRecord* e, LineRecord* first, LineRecord* last);
// Shows the hex rows of the range's data lines, or takes them away when the first line has them.
void LinesHexShow(EditRecord* e, LineRecord* first, LineRecord* last);
