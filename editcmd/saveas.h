// SAVEAS: the edit goes on under a new file name of the same file type, saved at once.
#pragma once
#include <cstddef>

struct EditRecord;
struct SessionContext;

// SAVEAS with its tail (a name, bare or quoted; null asks for one): the top task's edit.
void EditSaveAsCmd(SessionContext* s, const char* tail);

// The file a typed name stands for: the name itself when fully qualified, else the name in the
// edited file's folder (ZDSNPATH, or the edit's directory when that is empty). 0, or -1 after
// "Drive+Path+Filename too long" (out empty) when the result does not fit an edit's file name.
int EditSaveAsTarget(SessionContext* s, const EditRecord* e, const char* name, char* out, size_t size);

// Saves the edit under target, which must not exist yet and must choose the edit's file profile;
// the edit then goes on as that file, in Edit mode, and the title, the file history, the ZDSN
// variables and the File Lists showing its folder follow. Every check comes before anything of
// the edit changes. A refusal or a failed save says why and leaves the edit as it was, under its
// old name (a failed save only leaves it fully read). otherType is the refusal of a name of
// another file type. 0 saved, -1 refused or failed.
int EditSaveAsTo(SessionContext* s, EditRecord* e, const char* target, const char* otherType);
