// The MULTOPEN dialog: one File List over up to eight directories, with a file-name mask and up to
// four search strings.
#pragma once

struct SessionContext;

// Rows of the dialog.
const int MULTOPEN_ROWS = 8;

// DIALOG MULTOPEN, LISTMULTI: the whole dialog, validation and the File List it starts.
void DlgMultopenOpen(SessionContext* s);
// The answer: a row's Browse button, or the paths, mask and search strings checked and the File
// List started.
void DlgMultopenCommit(SessionContext* s);
// The Browse button of one row (digit "1" .. "8"): a chosen folder fills the row; the dialog is
// shown again.
void DlgMultopenPathBrowse(SessionContext* s, const char* digit);
