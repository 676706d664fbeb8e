// The Edit switch: the commands of EditCmdTable on the edit of the head task.
#pragma once
#include <cstdint>

struct SessionContext;

// Runs an Edit command (a code of EditCmdTable, PCMD_EDIT_FIRST to PCMD_EDIT_LAST) on the edit of
// the head task. An edition whose own table names the command in its own codes enters it with
// the code EditCmdTable gives the command's word.
void EditCmdDispatch(SessionContext* s, const char* verb, const char* params, uint32_t code);
