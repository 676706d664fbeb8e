#include "edit/clrspec.h"

#include "core/session.h"

// Stand-ins until colorization specifications are read: every type reads as having no
// specification, so lines keep the text colours of their mode.
ClrSpec* ClrSpecRead(SessionContext* s, const char* typeName) { return nullptr; }

void ClrSpecFree(ClrSpec* spec) {}

int ClrSpecFieldCount(const ClrSpec* spec) { return 0; }
