// The MERGELINES dialog: line ranges of up to eight files appended, row by row, to one new file.
#pragma once
#include <cstddef>

struct SessionContext;

const int MERGE_ROWS = 8;
const int MERGE_NAME_MAX = 255;   // a full file name (AllSamePath and the name)
const int MERGE_EXT_MAX = 15;
const int MERGE_LINE_END = 999999; // an end line beginning with '*': the end of the file

// Acts on the button that ended the dialog (MergeLines.BtnPushed): OK checks the fields and runs
// the merge; the Browse buttons are answered and the dialog shown again.
void DlgMergeLinesCommit(SessionContext* s);
// Appends lines start..end (MERGE_LINE_END: to the end) of fromFile to toFile through a browse of
// fromFile, with the usual export message suppressed. Returns -1 (after the browse's own message)
// when fromFile could not be browsed: then nothing further is run, so no command reaches the task
// below.
int MergeRangeExport(SessionContext* s, const char* fromFile, const char* toFile, long start, long end);
// The text after the last '.' of name, upper-cased; empty when there is no '.' or that text has
// more than MERGE_EXT_MAX characters. ext holds MERGE_EXT_MAX + 1 bytes.
void MergeFileExt(const char* name, char* ext);
