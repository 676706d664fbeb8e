// The two file names of a conversion, checked and completed in the edition's words.
#include "filelist/convertnames.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

// Checks a conversion's two file names and builds the full output name in out, refusing at the
// first failing test.
int ConvertNamesResolve(SessionContext* s, const ConvertNamesForm& f, const char* oldFile, const char* newFile,
                        char* out, size_t size) {
    auto refuse = [&](const MsgForm& m) {
        MsgFormShow(s, f.say, m);
        return -1;
    };
    if (f.oldMissing.text && !*oldFile) return refuse(f.oldMissing);
    if (f.newFirst && !*newFile) return refuse(f.newMissing);
    if (!f.full(oldFile)) return refuse(f.oldNotFull);
    if (!*newFile) return refuse(f.newMissing);
    const char* slash = strrchr(oldFile, '\\');
    // Counts the last backslash too: for C:\a\old.txt it is 5, so new.txt becomes C:\a\new.txt.
    const int folder = slash ? static_cast<int>(slash - oldFile + 1) : 0;
    const int n = f.full(newFile) ? snprintf(out, size, "%s", newFile)
                                  : snprintf(out, size, "%.*s%s", folder, oldFile, newFile);
    // A cut name is refused like an overlong one, and out is emptied so no partial name remains.
    if (n < 0 || static_cast<size_t>(n) >= size || n >= MAX_PATH) {
        if (size) out[0] = '\0';
        MsgFormShow(s, f.say, f.newTooLong, newFile);
        return -1;
    }
    return 0;
}
