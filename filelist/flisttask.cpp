// The File List as a task: what the task list needs when it hides, shows or rebuilds one.
#include "filelist/flisttask.h"

#include "core/session.h"

void FListLaunch(SessionContext* s) {
    // File Lists cannot be started yet.
}

void FListDestroy(SessionContext* s, FList* fl) {}

void FListScrollSync(SessionContext* s) {}

void FListTitleText(SessionContext* s) {}

void FListFrameHide(FList* fl) {}

void FListFramePlace(FList* fl) {}

int FListBuiltForSize(FList* fl, int width, int height) { return 1; }

void FListProfileSync(SessionContext* s, FList* fl) {}

int FListRefreshDue(FList* fl) { return 0; }

const char* FListPath(FList* fl) { return ""; }

HWND FListPaneWindow(FList* fl) { return nullptr; }
