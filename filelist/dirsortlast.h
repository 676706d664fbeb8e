// A directory list sorted again as the user sorted the File Lists last.
#pragma once

struct SessionContext;
struct DirList;
struct DirSortForm;

// Sorts list by the field and direction in the form's variables of the last sort (NAME A when
// neither is set), in the form: 0, or -1 when they are refused (message shown, order kept).
int DirListSortLast(SessionContext* s, DirList* list, const DirSortForm& form);
