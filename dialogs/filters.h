// The FILTERS and FILTERS2 dialogs: the file type filters of the open dialog listed, added,
// edited, deleted and reset.
#pragma once

struct SessionContext;

// The open dialog offers the filters ZFILTERS.1 to ZFILTERS.16.
const int FILTERS_MAX = 16;

void DlgFiltersOpen(SessionContext* s);
void DlgFiltersCommit(SessionContext* s);
void DlgFilters2Open(SessionContext* s);
void DlgFilters2Commit(SessionContext* s);
