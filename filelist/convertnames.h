// The two file names of a conversion: the old file must name its folder, and a new name that does
// not is taken in the old file's folder; each edition words the refusals in its own form.
#pragma once
#include <cstddef>

#include "core/msg.h"

struct SessionContext;

// How an edition checks a conversion's names: its message display by id, what counts as a name
// that names its folder, and its refusals.
struct ConvertNamesForm {
    void (*say)(SessionContext* s, const char* msgId, const char* text);
    int (*full)(const char* path);  // 1 when the name names its folder
    MsgForm oldMissing;             // no old name (text null: it is refused as one without a folder)
    MsgForm newMissing;             // no new name
    MsgForm oldNotFull;             // an old name without its folder
    MsgForm newTooLong;             // %s the new name as given
    int newFirst;                   // 1: a missing new name is told before an old name without a folder
};
// The new file's name into out (size bytes, and shorter than MAX_PATH): the new name as given when
// it names its folder, else the old file's folder and it. 0, or -1 after the form's refusal.
int ConvertNamesResolve(SessionContext* s, const ConvertNamesForm& f, const char* oldFile, const char* newFile,
                        char* out, size_t size);
