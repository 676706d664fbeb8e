// FOREACH user-command: runs a user command for every shown file of the current File List.
#pragma once

struct SessionContext;

void FListForeach(SessionContext* s, const char* operand);
