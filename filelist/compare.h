// File compare: two files set side by side record by record, with the deleted and inserted
// records told as a message (Quick) or in the report VynCompare.txt; and the byte compare that
// the directory compare uses for every pair of equally long files.
#pragma once
#include <cstdint>

struct SessionContext;

// Compares old and new over columns first..last (1-based, inclusive; first >= 1, last >= first)
// under the ZCOMP.* options. 0 when the run ended normally (also after a report-file failure or
// an aborted compare); -1 when the record length test or the opening of either file failed.
int FileCompareRun(SessionContext* s, const char* oldPath, const char* newPath, int32_t first, int32_t last);
// 0 when the two files hold the same bytes, 1 when they differ, -1 after a failure message.
int FileCompareBinary(SessionContext* s, const char* pathA, const char* pathB);

// Tabs become blanks; leading and trailing blanks go and inner runs become one blank. Returns
// the new length.
int32_t CompareSqueezeBlanks(uint8_t* buffer, int32_t length, uint8_t blank, uint8_t tab);
// "y m d h min s" as "%04d-%02d-%02d %02d:%02d:%02d" (zeros for a text that is not six numbers).
void CompareDateText(const char* text, char* out, int size);
