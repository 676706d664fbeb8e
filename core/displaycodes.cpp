// Display codes: the characters a font face shows in place of codes it cannot draw.
#include "core/displaycodes.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/msg.h"
#include "core/options.h"
#include "core/session.h"

// "DisplayCodes." and the name without its blanks; empty when it does not fit.
static void DisplayCodesGroup(const char* name, char* out, size_t size) {
    size_t n = snprintf(out, size, "DisplayCodes.");
    for (const char* p = name ? name : ""; *p; p++) {
        if (*p == ' ') continue;
        if (n + 1 >= size) {
            out[0] = '\0';
            return;
        }
        out[n++] = *p;
    }
    out[n] = '\0';
}

// The leading decimal digits of a word (0 when none); -1 when they spell more than 999.
static int CodeNumber(const char* word, size_t len) {
    int v = 0;
    for (size_t i = 0; i < len && word[i] >= '0' && word[i] <= '9'; i++) {
        v = v * 10 + (word[i] - '0');
        if (v > 999) return -1;
    }
    return v;
}

void OptDisplayCodesRead(SessionContext* s, const char* name, unsigned char* map) {
    memset(map, 0, 256);
    char group[256];
    DisplayCodesGroup(name, group, sizeof group);
    if (!group[0]) return;
    OptReader r;
    if (OptReaderOpen(s, group, &r) != 0) return;
    char file[300];
    snprintf(file, sizeof file, "VynOptions.%s.txt", group);
    char line[OPT_LINE_MAX + 1];
    while (OptLineRead(&r, line, sizeof line)) {
        const char* p = line;
        while (*p == ' ') p++;
        size_t n1 = strcspn(p, " ");
        const char* q = p + n1;
        while (*q == ' ') q++;
        size_t n2 = strcspn(q, " ");
        if (!n1 && !n2) continue;
        int code = CodeNumber(p, n1), shown = CodeNumber(q, n2);
        // A code outside the map is refused; it never writes past it.
        if (code < 0 || code > 255 || shown < 0 || shown > 255) {
            if (OptReaderBadLine(&r)) OptValueRefused(s, file, "a display code", line, nullptr);
            continue;
        }
        map[code] = (unsigned char)shown;
    }
    OptReaderClose(&r);
}

int OptDisplayCodesWrite(SessionContext* s, const char* name, const unsigned char* map) {
    char group[256];
    DisplayCodesGroup(name, group, sizeof group);
    PathWriteFile w;
    if (!group[0] || OptFileWriteOpen(s, group, &w) != 0) return -1;
    for (int code = 0; code < 256; code++)
        if (map[code]) fprintf(w.stream, "%03d %03d\n", code, map[code]);
    return OptFileWriteClose(s, group, &w);
}

void DisplayCodeMapLoad(SessionContext* s, const char* face) {
    unsigned char map[256];
    memset(map, 0, sizeof map);
    OptDisplayCodesRead(s, face, map);
    bool any = false;
    for (unsigned char c : map) any = any || c != 0;
    if (any) memcpy(s->displayCodeMap, map, sizeof map);
    else memset(s->displayCodeMap, 0, sizeof s->displayCodeMap);
    s->displayCodeMapUsed = any ? 1 : 0;
}
