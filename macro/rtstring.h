// The RUNTIME string functions: copy, join, cut, search, compare, classify, convert, centre,
// strip and split texts of at most 1023 characters.
#pragma once
#include "macro/runtime.h"

// The 31 declarations from StrCat to StrUpr stand in the order of kHandlers in runtime.cpp, where
// they hold the ids 23 to 53 without a gap. They share the signature of RuntimeFn, and a change to
// one of them alone would stop that table from compiling. A new function needs an entry in the
// table as well as a declaration here, because a handler is found by its id.
const char* StrCat(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrCenter(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrCmp(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrCompose(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrCpy(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrDelSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrFindLast(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrFindSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrGenStr(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrGetSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrInsSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrIntegrate(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
// The six StrIs handlers from here to StrIsUpper have the ids 35 to 40, which are the table
// indexes 34 to 39.
const char* StrIsAlnum(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrIsAlpha(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrIsDigit(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrIsInSet(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrIsLower(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrIsUpper(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrLen(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrLwr(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrNCmp(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrNCpy(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrOvlSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrParse(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrParseWord(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrParseX(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrRev(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrStripLeading(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrStripTrailing(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* StrTranspose(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
// Id 53, the last string handler: RtTime follows as 54, so an entry put in after this one would
// shift the ids of RtTime and RtTrace.
const char* StrUpr(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
