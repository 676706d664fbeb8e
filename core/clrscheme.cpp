// Colour scheme files: the reader takes any subset of lines in any order, the writer always makes
// the same lines, so that a file written after any read reads back to the same scheme.
#include "core/clrscheme.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/optgroups.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"

namespace {

const char kPathVar[] = "ZPATH.COLORIZATION";
// The kind of the scheme files: a scheme's file is "vynclrscheme.<name>.txt", lower-cased.
const char kKind[] = "VynClrScheme";

// What a line or a repair whose two colors are equal says: the pair is refused and the element
// gets the repair colors.
const char kEqualRepaired[] = "Not allowed to have 'Foreground' color equal to 'Background' color.\n\nAssigned "
                              "default colors:  FG = 0 (Black),  BG = 3 (White)";

// Numbers separated by commas, as many as `n` (a part left out reads as 0); false when a part is
// no number, has text after it, or lies outside lo..hi. At most 9 digits: a longer number is out
// of range, never clamped into it.
bool NumbersRead(const char* text, long* out, int n, long lo, long hi) {
    const char* q = text;
    for (int i = 0; i < n; i++) out[i] = 0;
    for (int i = 0; i < n && q; i++) {
        char* rest;
        out[i] = strtol(q, &rest, 10);  // blanks and a sign allowed; a part left out reads as 0
        while (*rest == ' ') rest++;
        if (*rest && *rest != ',') return false;
        const char* digits = q;
        while (*digits == ' ' || *digits == '+' || *digits == '-') digits++;
        if (strspn(digits, "0123456789") > 9) return false;
        if (out[i] < lo || out[i] > hi) return false;
        q = *rest == ',' ? rest + 1 : nullptr;
    }
    return !q;  // more parts than the line takes
}

// The reading of one scheme file: its name, and the bad lines counted.
struct SchemeReading {
    SessionContext* s;
    const ColorSchemeForm& form;
    OptReader* r;
    // A line whose value is refused: the file, the keyword and the value as written, and what
    // follows.
    void Refused(const char* keyword, const char* value, const char* rest) {
        if (OptReaderBadLine(r))
            form.show(s, "DLGCLRLIST55", "%s:\nthe value of %s is not allowed:\n'%s'\n\n%s", r->file, keyword, value,
                       rest);
    }
};

// A palette line "Color<n>=r,g,b": red, green and blue each 0..255; a refused line leaves the entry
// as it was.
void PaletteLine(SchemeReading* rd, const char* line) {
    const char* p = line + 5;
    const char* eq = strchr(line, '=');
    const std::string keyword(line, eq ? static_cast<size_t>(eq - line) : strlen(line));
    // Digits alone between "Color" and '=': "Color 3" or "Color+3" name no palette color.
    const size_t digits = strspn(p, "0123456789");
    const long n = strtol(p, nullptr, 10);
    if (!digits || p + digits != eq || n > 15) {
        rd->Refused(keyword.c_str(), eq ? eq + 1 : "", "The palette has colors Color0 to Color15; the line is left out.");
        return;
    }
    long rgb[3];
    if (!NumbersRead(eq + 1, rgb, 3, 0, 255)) {
        rd->Refused(keyword.c_str(), eq + 1,
                    "Red, green and blue must each be between 0 and 255; the palette color keeps the value it had.");
        return;
    }
    rd->s->palette[n] = static_cast<uint32_t>(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
}

// An element line "<keyword>=fg,bg": palette numbers 0..15, the two different unless the element
// may have them equal. A pair out of range leaves the element as it was; an equal pair gives it
// the repair colours.
void ElementLine(SchemeReading* rd, int e, const char* keyword, const char* value) {
    const ColorSelectorSet elements = rd->form.elements();
    long pair[2];
    if (!NumbersRead(value, pair, 2, 0, 15)) {
        char rest[128];
        snprintf(rest, sizeof rest, "Foreground and background must each be between 0 and 15; '%s' keeps its colors.",
                 elements.names[e]);
        rd->Refused(keyword, value, rest);
        return;
    }
    if (pair[0] == pair[1] && e != elements.sameAllowed) {
        pair[0] = 0, pair[1] = 3;
        rd->Refused(keyword, value, kEqualRepaired);
    }
    elements.pairs[e][0] = static_cast<uint8_t>(pair[0]);
    elements.pairs[e][1] = static_cast<uint8_t>(pair[1]);
}

// Characters of a scheme file's line that the reader looks at (the rest of a longer line is not
// read as a line of its own).
const int CLRSCHEME_LINE_MAX = 255;

// One line of a scheme file (at most CLRSCHEME_LINE_MAX characters).
void SchemeLine(SchemeReading* rd, const char* line) {
    if (!strncmp(line, "Scheme=", 7)) return;
    if (!strncmp(line, "Color", 5)) {
        PaletteLine(rd, line);
        return;
    }
    for (int e = 0; e < rd->form.elements().count; e++) {
        const char* keyword = rd->form.names(e).fileKeyword;
        const size_t n = strlen(keyword);
        if (!strncmp(line, keyword, n) && line[n] == '=') {
            ElementLine(rd, e, keyword, line + n + 1);
            return;
        }
    }
}

}  // namespace

int ColorSchemeExists(SessionContext* s, const char* name) {
    char found[PATH_SEARCH_OUT];
    return StoredObjFind(s, kPathVar, kKind, name, found);
}

int ColorSchemeRead(SessionContext* s, const ColorSchemeForm& form, const char* name) {
    if (!name) name = "";
    char file[VYN_PATH_MAX];
    StoredObjFileName(kKind, name, file, sizeof file);
    OptReader r;
    OptReaderStart(s, FileOpenByPath(s, kPathVar, file, "rb"), file, &r);
    if (!r.f) {
        form.show(s, "DLGCLRLIST45", "Unable to open color scheme '%s'", name);
        return -1;
    }
    const std::string scheme = name;  // the name may be a variable's text that changes below
    VarPut(s, "ZCOLORSCHEME", scheme.c_str());
    OptMiscWrite(s);
    char line[CLRSCHEME_LINE_MAX + 1];
    SchemeReading reading = {s, form, &r};
    while (OptLineReadCut(&r, line, sizeof line)) {
        SchemeLine(&reading, line);
    }
    OptReaderClose(&r);
    ColorSchemePairsFix(s, form);
    return 0;
}

void ColorSchemePairsFix(SessionContext* s, const ColorSchemeForm& form) {
    const char* last = nullptr;
    uint8_t (*pairs)[2] = form.elements().pairs;
    for (int i = 0; i < form.repairCount; i++) {
        const int e = form.repairOrder[i];
        assert(e >= 0 && e < form.elements().count);
        if (pairs[e][0] != pairs[e][1]) continue;
        pairs[e][0] = 0;
        pairs[e][1] = 3;
        last = form.names(e).repairName;
    }
    if (last)
        form.show(s, "", "Color scheme  '%s'    Field  '%s'\n\n%s", VarGet(s, "ZCOLORSCHEME"), last, kEqualRepaired);
}

int ColorSchemeWrite(SessionContext* s, const ColorSchemeForm& form) {
    const std::string name = VarGet(s, "ZCOLORSCHEME");
    char file[VYN_PATH_MAX];
    StoredObjFileName(kKind, name.c_str(), file, sizeof file);
    PathWriteFile w;
    int rc = PathWriteOpen(s, kPathVar, file, &w, "wb");
    if (rc == 0) {
        fprintf(w.stream, "Scheme=%s\n", name.c_str());
        for (int i = 0; i < 16; i++) {
            const uint32_t c = s->palette[i];
            fprintf(w.stream, "Color%d=%u,%u,%u\n", i, c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
        }
        const ColorSelectorSet elements = form.elements();
        for (int i = 0; i < elements.count; i++) {
            const int e = form.writeOrder[i];
            assert(e >= 0 && e < elements.count);
            fprintf(w.stream, "%s=%d,%d\n", form.names(e).fileKeyword, elements.pairs[e][0], elements.pairs[e][1]);
        }
        rc = PathWriteClose(s, &w);
    }
    if (rc != 0) form.show(s, "DLGCLRLIST50", "Unable to open color scheme '%s' for write", name.c_str());
    return rc;
}

void ColorSchemePaletteBuiltIn(SessionContext* s) {
    for (int i = 0; i < 16; i++) s->palette[i] = kPaletteBuiltIn[i];
}

void ColorSchemeStart(SessionContext* s, const ColorSchemeForm& form, const char* builtInName) {
    ColorSchemePaletteBuiltIn(s);
    form.elementsDefault();
    const std::string builtIn = builtInName;
    std::string scheme = VarGet(s, "ZCOLORSCHEME");
    if (scheme.empty()) scheme = builtIn;
    bool read = false;
    if (scheme != builtIn || ColorSchemeExists(s, builtIn.c_str())) read = ColorSchemeRead(s, form, scheme.c_str()) == 0;
    if (!read && scheme != builtIn && ColorSchemeExists(s, builtIn.c_str()))
        read = ColorSchemeRead(s, form, builtIn.c_str()) == 0;
    if (read) return;
    // A scheme that cannot be read changes nothing: the built-in one stands.
    VarPut(s, "ZCOLORSCHEME", builtIn.c_str());
    ColorSchemeWrite(s, form);
}
