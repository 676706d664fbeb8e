// The DIALOG primary command: reaches every dialog by name through the handler table.
#pragma once

struct SessionContext;

// The DIALOG primary command: operand is the command's operand text.
void DialogCommand(SessionContext* s, const char* operand);
