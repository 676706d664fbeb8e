// The answers of the dialogs of the screen's colour schemes, the files "VynClrScheme.<name>.txt"
// along the colorization path (ZPATH.COLORIZATION), the current one named by ZCOLORSCHEME: a new
// scheme's name checked, the list of schemes filled, and its copy, delete and rename verbs. Reading
// and writing a scheme is the screen's own.
#pragma once
#include <string>

struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;

// The name typed for a new scheme, upper-cased into *name: 0, or -1 after the dialect's refusal of
// an empty name or one not all letters and digits.
int SchemeNameTake(SessionContext* s, const DialogDialect& d, const char* typed, std::string* name);
// Before COLORLIST is shown: the current scheme in ColorList.Scheme and the schemes of every
// directory of the path in ColorList.List from its top, each directory's after a row "<In: DIR>"
// when the path names several.
void SchemeListFill(SessionContext* s);
// The verbs of the list (dialogs/listwalk.h) on the scheme its row names: C and R hand it at once
// to the copy and rename dialogs (COPYOBJ, RENAMEOBJ), D deletes its file and shows the list again.
// The current scheme is neither deleted nor renamed: the walk stops at it after the refusal.
int SchemeVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int SchemeVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int SchemeVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
