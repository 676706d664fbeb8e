// Line commands typed into the prefix fields of an edit.
#pragma once

struct EditRecord;
struct LineRecord;

// The line is listed among the edit's typed prefix entries.
void LcmdLineRegister(EditRecord* e, LineRecord* line);
// Processes the pending entries; non-zero when that ended the Enter key's handling.
int LcmdProcess(EditRecord* e);
