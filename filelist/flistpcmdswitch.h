// The File List command switch: runs a File List primary command on the File List of the head task.
#pragma once
#include <cstdint>

struct SessionContext;

// Runs a File List command (codes 77..114 of FListCmdTable).
void FListPcmdSwitch(SessionContext* s, const char* params, uint32_t code);
