// Colour scheme files: the reader takes any subset of lines in any order, the writer always makes
// the same 45 lines, so that a file written after any read reads back to the same scheme.
#include "tobel/clrscheme.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/optgroups.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "tobel/colours.h"
#include "tobel/msgte.h"
#include "tobel/tobel.h"

namespace {

const char kPathVar[] = "ZPATH.COLORIZATION";

// The element lines in the writer's order.
const int kWriteOrder[ELEM_COUNT] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                     22, 23, 24, 25, 26, 0,  1,  2,  3,  4,  5,  6,  7,  27};
// The elements the repair looks at, in its order (VoidArea may keep equal colours).
const int kRepairOrder[ELEM_COUNT - 1] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 26, 17, 18, 19, 20,
                                          21, 22, 23, 24, 25, 3,  4,  5,  0,  1,  2,  6,  7};

// A decimal number from p (blanks and a sign allowed) into *v; the text after it in *end. 0 when
// there is no number (v 0), a number past the 32-bit range reads as that range's end.
bool Number(const char* p, long* v, const char** end) {
    char* e = nullptr;
    *v = strtol(p, &e, 10);
    if (e == p) *v = 0;
    *end = e;
    return e != p;
}

// A palette line "Color<n>=r,g,b": the entry set, or false when its colour lies outside 0..255
// (the entry kept). An index outside 0..15, or no index, leaves the line unread.
bool PaletteLine(SessionContext* s, const char* line, int* index) {
    const char* p = line + 5;
    long n;
    const char* after;
    *index = -1;
    if (!Number(p, &n, &after) || n < 0 || n > 15 || *after != '=') return true;
    *index = static_cast<int>(n);
    long rgb[3] = {0, 0, 0};
    const char* q = after + 1;
    for (int i = 0; i < 3 && q; i++) {
        const char* rest;
        Number(q, &rgb[i], &rest);
        q = strchr(q, ',');
        if (q) q++;
    }
    for (long c : rgb)
        if (c < 0 || c > 255) return false;
    s->palette[n] = static_cast<uint32_t>(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
    return true;
}

// One line of a scheme file (cut at its line end, at most CLRSCHEME_LINE_MAX characters).
void SchemeLine(SessionContext* s, const char* line, std::string* refused) {
    if (!strncmp(line, "Scheme=", 7)) return;
    if (!strncmp(line, "Color", 5)) {
        int index;
        if (!PaletteLine(s, line, &index)) {
            char name[16];
            snprintf(name, sizeof name, "%sColor%d", refused->empty() ? "" : ", ", index);
            *refused += name;
        }
        return;
    }
    const ColorSelectorSet elements = SchemeElementSet();
    for (int e = 0; e < ELEM_COUNT; e++) {
        const char* keyword = SchemeElementNamesOf(e).fileKeyword;
        const size_t n = strlen(keyword);
        if (!strncmp(line, keyword, n) && line[n] == '=') {
            ColorPairCheck(s, e, line + n + 1, &elements);
            return;
        }
    }
}

// Reads the next line of f into line: its first CLRSCHEME_LINE_MAX characters up to the first
// carriage return or line feed; the rest of a longer line is passed over. false at the end.
bool LineRead(FILE* f, char* line) {
    int n = 0, c;
    bool cut = false, any = false;
    while ((c = fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (c == '\r') cut = true;
        if (!cut && n < CLRSCHEME_LINE_MAX) line[n++] = static_cast<char>(c);
    }
    line[n] = '\0';
    return any;
}

}  // namespace

void ClrSchemeFileName(const char* name, char* out, int size) {
    OptFileName("VynClrScheme", name ? name : "", out, size);
    StrLower(out);
}

int ClrSchemeExists(SessionContext* s, const char* name) {
    char file[VYN_PATH_MAX], found[PATH_SEARCH_OUT];
    ClrSchemeFileName(name, file, sizeof file);
    PathVarSearch(s, kPathVar, file, found);
    return found[0] ? 1 : 0;
}

int ClrSchemeRead(SessionContext* s, const char* name) {
    if (!name) name = "";
    char file[VYN_PATH_MAX];
    ClrSchemeFileName(name, file, sizeof file);
    FILE* f = FileOpenByPath(s, kPathVar, file, "rb");
    if (!f) {
        MsgShowTeF(s, "DLGCLRLIST45", "Unable to open color scheme '%s'", name);
        return -1;
    }
    const std::string scheme = name;  // the name may be a variable's text that changes below
    VarPut(s, "ZCOLORSCHEME", scheme.c_str());
    OptMiscWrite(s);
    char line[CLRSCHEME_LINE_MAX + 1];
    std::string refused;
    while (LineRead(f, line)) SchemeLine(s, line, &refused);
    fclose(f);
    if (!refused.empty())
        MsgShowTeF(s, "DLGCLRLIST55",
                   "Color scheme '%s':  %s\n\nRed, green and blue must each be between 0 and 255.\n\nThe palette "
                   "colors named keep the values they had.",
                   scheme.c_str(), refused.c_str());
    ClrSchemePairsFix(s);
    return 0;
}

void ClrSchemePairsFix(SessionContext* s) {
    const char* last = nullptr;
    uint8_t (*pairs)[2] = Te()->elements;
    for (int e : kRepairOrder) {
        if (pairs[e][0] != pairs[e][1]) continue;
        pairs[e][0] = 0;
        pairs[e][1] = 3;
        last = SchemeElementNamesOf(e).repairName;
    }
    if (last)
        MsgShowTeF(s, "",
                   "Color scheme  '%s'    Field  '%s'\n\nNot allowed to have 'Foreground' color equal to 'Background' "
                   "color.\n\nAssigned default colors:  FG = 0 (Black),  BG = 3 (White)",
                   VarGet(s, "ZCOLORSCHEME"), last);
}

int ClrSchemeWrite(SessionContext* s) {
    const std::string name = VarGet(s, "ZCOLORSCHEME");
    char file[VYN_PATH_MAX];
    ClrSchemeFileName(name.c_str(), file, sizeof file);
    PathWriteFile w;
    int rc = PathWriteOpen(s, kPathVar, file, &w, "wb");
    if (rc == 0) {
        fprintf(w.stream, "Scheme=%s\n", name.c_str());
        for (int i = 0; i < 16; i++) {
            const uint32_t c = s->palette[i];
            fprintf(w.stream, "Color%d=%u,%u,%u\n", i, c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
        }
        for (int e : kWriteOrder)
            fprintf(w.stream, "%s=%d,%d\n", SchemeElementNamesOf(e).fileKeyword, ElemFg(e), ElemBg(e));
        rc = PathWriteClose(s, &w);
    }
    if (rc != 0) MsgShowTeF(s, "DLGCLRLIST50", "Unable to open color scheme '%s' for write", name.c_str());
    return rc;
}
