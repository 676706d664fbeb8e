// Colorization specifications (VynClrSource.<type>.txt), one per mode of a file profile.
#pragma once

struct SessionContext;
struct ClrSpec;

// The colorization rules of a type, or null (empty name, no file, or a faulty file).
ClrSpec* ClrSpecRead(SessionContext* s, const char* typeName);
// Releases a specification; nothing for null.
void ClrSpecFree(ClrSpec* spec);
// Number of fields a specification defines (0 for a word specification).
int ClrSpecFieldCount(const ClrSpec* spec);
