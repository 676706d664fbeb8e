// Line primitives shared by the line commands and the edit commands: insert, delete, renumber,
// place the cursor on a new line; and the text line commands TJ (join), TS (split) and S (show
// excluded lines by indentation). LineDelete is declared with the line record in edit/line.h.
#pragma once
#include <cstdint>

struct EditRecord;
struct LineRecord;

// Inserts newLine before line; marks the edit modified, journals a new data line as inserted and
// makes it the frame's top line when line was.
void LineInsertBefore(EditRecord* e, LineRecord* line, LineRecord* newLine);
// Inserts n empty data lines after the line and puts the cursor on the first of them.
void LineInsert(EditRecord* e, LineRecord* line, int n);
// Puts the cursor of a new line under the first non-blank character of the data line above it.
void LineInsertCursorPlace(EditRecord* e);
// Record numbers are counted lazily: a change of the lines marks the numbers from there on stale,
// and they are counted again only as far as they are asked for, so that a change costs what it
// touches. While numbers are stale, the data lines before the last one counted are numbered right,
// and every data line after it holds a number at least one more than that one's (its old number,
// or LINE_NUMBER_STALE on a line new to its place).
const int32_t LINE_NUMBER_STALE = 0x7fffffff;
// The numbers from the line on may be stale: the line came into the list (or became a data line),
// or, with leaving set, is about to leave it.
void LineNumbersStale(EditRecord* e, LineRecord* line, int leaving = 0);
// The line's record number, the numbers up to it counted first when they may be stale.
int32_t LineNumberOf(EditRecord* e, LineRecord* line);
// The last data line's number; while numbers are stale, the count of the list's lines (no less).
int32_t EditLastNumber(EditRecord* e);
// Counts the stale numbers on from the last line counted, up to the line upTo (null: to the end).
void DataLinesNumber(EditRecord* e, const LineRecord* upTo);
// The data line of the record number (null when the file has fewer), walked to from the nearest
// line whose number is known (counting stale numbers on when it lies past them): a jump costs the
// lines it spans, not the lines before it.
LineRecord* DataLineNumbered(EditRecord* e, int32_t number);
// After a change: numbers the lines the view shows (the whole rest when little is left to count);
// the rest is numbered as it is asked for.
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
