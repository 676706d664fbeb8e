// The macro run driver: runs the macro named by the first word of a command text.
#include "macro/macrorun.h"

#include <cctype>
#include <cstring>

#include "core/msg.h"
#include "core/session.h"

int MacroRun(SessionContext* s, const char* text) {
    if (!text) text = "";
    // The name part: after the last backslash of a path, up to the first period, blank or quote.
    const char* p = text;
    if (*p == '"') p++;
    size_t end = strcspn(p, *text == '"' ? "\"" : " ");
    const char* name = p;
    for (size_t i = 0; i < end; i++)
        if (p[i] == '\\') name = p + i + 1;
    char file[1024];
    size_t n = strcspn(name, ". \"");
    if (n > sizeof file - 3) n = sizeof file - 3;
    for (size_t i = 0; i < n; i++) file[i] = AsciiUpper(name[i]);
    memcpy(file + n, ".C", 3);
    // No macro language yet: no source can be run.
    MsgShowF(s, "", "Unable to find macro source file:\n\n%s", file);
    return -1;
}
