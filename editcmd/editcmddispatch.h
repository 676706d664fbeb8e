// The Edit switch: the commands of EditCmdTable on the edit of the head task.
#pragma once
#include <cstdint>

struct SessionContext;

// Runs an Edit command (codes 1..76 of EditCmdTable) on the edit of the head task.
void EditCmdDispatch(SessionContext* s, const char* verb, const char* params, uint32_t code);
