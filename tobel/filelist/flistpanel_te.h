// The File List panel: three header rows, the scroll bar and one line per shown entry (a
// two-character line-command field and the entry line), and the column layout of those lines.
#pragma once
#include <cstddef>
#include <string>

struct SessionContext;
struct TextPanel;
struct FListTe;
struct DirEntry;

// Widest name column the panel allows: its columns less 6 (less 3 more with the scroll bar),
// lowered to ZFLIST.OPTION.MAXNAMELEN when that begins with a digit, at least 12.
int FListNameLimitTe(SessionContext* s, TextPanel* p);
// The name row's split of a panel of cols columns: A for the name part, B for the directory mask.
void FListNameRowSplit(int cols, int* a, int* b);
// Width of the columns text for the fields shown (a multiple of 8 above the raw sum).
int FListColumnsWidthTe(int size, int date, int attr, int action, int usaDate);
// One entry's columns text: type or size, date, attributes, the action place.
std::string FListEntryColumnsText(const FListTe* ft, const DirEntry* e);
// " Top of List " or " Bottom of List " centred between '*' runs to exactly width characters.
std::string FListMarkerText(const char* label, int width);
// The text of list row i (marker or entry), exactly width characters.
std::string FListRowTextTe(const FListTe* ft, int row, int width);
// Measures the widest names and sets the name column width and the columns text width.
void FListLayoutComputeTe(SessionContext* s, FListTe* ft);
// Rebuilds the File List panel: 0, or the non-zero result of the first object the panel refused.
int FListPanelBuild(SessionContext* s, FListTe* ft);
// Writes the pending action words into the current File List (the action field shown).
void FListActionWordsRefresh(SessionContext* s);
