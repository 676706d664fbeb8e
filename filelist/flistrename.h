// Renaming many File List files at once: all to one case, or a part of each name replaced.
#pragma once

struct SessionContext;

// ALLLOWER and ALLUPPER.
void FListAllLower(SessionContext* s);
void FListAllUpper(SessionContext* s);
// RENANYWHERE old-segment [new-segment].
void FListRenAnywhere(SessionContext* s, const char* operand);
// RENEXT old-ext new-ext (NONE stands for no extension).
void FListRenExt(SessionContext* s, const char* operand);
// RENPREFIX old-prefix [new-prefix] and RENSUFFIX old-suffix [new-suffix] (an unquoted NONE
// stands for no old part).
void FListRenPrefix(SessionContext* s, const char* operand);
void FListRenSuffix(SessionContext* s, const char* operand);
// Renames every shown file of the current File List to upper ("UPCASE") or lower ("LOWCASE") case
// after one OK/Cancel question; returns the number renamed. The entries keep their old names.
int FListRenameAllCase(SessionContext* s, const char* mode);
