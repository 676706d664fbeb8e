// The File List as a task: what the task list needs when it hides, shows or rebuilds one.
#pragma once
#include <windows.h>

struct SessionContext;
struct FList;

#include "filelist/flist.h"

// FListLaunch and FListDestroy: filelist/flist.h.
void FListScrollSync(SessionContext* s);
void FListTitleText(SessionContext* s);
void FListFrameHide(FList* fl);                        // frame to size zero at (0, 0)
void FListFramePlace(FList* fl);                       // frame back at x 0 with its recorded y and size
// 1 when built for that main window size; a File List made for another size is laid out again
// for this one (keeping its path, masks and pending line commands) and then answers 1 too.
int FListBuiltForSize(FList* fl, int width, int height);
void FListProfileSync(SessionContext* s, FList* fl);  // takes ZFLIST.PROF as its profile when it differs
int FListRefreshDue(FList* fl);  // 1 for a plain listing marked as changed since it was built
const char* FListPath(FList* fl);
int FListNumber(FList* fl);
