// Line primitives shared by the line commands and the edit commands: insert, delete, renumber,
// place the cursor on a new line; and the text line commands TJ (join), TS (split) and S (show
// excluded lines by indentation). LineDelete is declared with the line record in edit/line.h.
#pragma once

struct EditRecord;
struct LineRecord;

// Inserts newLine before line; marks the edit modified, journals a new data line as inserted and
// makes it the frame's top line when line was.
void LineInsertBefore(EditRecord* e, LineRecord* line, LineRecord* newLine);
// Inserts n empty data lines after the line and puts the cursor on the first of them.
void LineInsert(EditRecord* e, LineRecord* line, int n);
// Puts the cursor of a new line under the first non-blank character of the data line above it.
void LineInsertCursorPlace(EditRecord* e);
// Numbers the data lines in list order, counting on from the number of the list's first line.
void DataLinesRenumber(EditRecord* e);

// TJ: joins the next line onto the line. 0 joined or nothing to join, -1 refused (message shown).
int LcmdJoinRun(EditRecord* e, LineRecord* line);
// TS: splits the line at data column column (1-based).
void LcmdSplitRun(EditRecord* e, LineRecord* line, int column);
// S: shows up to n excluded lines of the marker's group, least indented first; returns the first
// line shown, or null.
LineRecord* LinesIndentShow(EditRecord* e, LineRecord* marker, int n);
// Inserts n data lines after the line (the I line command, and each continued input line) and
// fills them from the profile's mask line; returns the first new line, or null when none was
// inserted.
LineRecord* LcmdInsertRun(EditRecord* e, LineRecord* line, int n);
