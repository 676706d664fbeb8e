// The Filters group as pairs of a file type and its annotation, read and written through the
// shared option-file code.
#include "core/filterpairs.h"

#include <cstdio>
#include <string>
#include <utility>

#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"

// Lines of the group are read up to this many characters.
static const int kLineMax = 254;

static const char* const kBuiltinFilters[][2] = {
    {"*.*", "All Files"},
    {"*.txt", "Text Files"},
    {"*.EXE", "Executable Files"},
    {"*.cpp;*.c", "C++ and C Program Source"},
    {"*.h", "C++ and C Data Structures"},
    {"*.java", "Java Program Source"},
    {"*.html;*.htm", "HTML Document Source"},
    {"*.sgml", "SGML Document Source"},
    {"*.cbl", "COBOL Program Source"},
    {"*.cpy", "COBOL Copybook"},
    {"*.cbl;*.cpy", "COBOL All"},
};

void FilterPairPut(SessionContext* s, int n, const char* note, const char* type) {
    for (const auto& [prefix, value] : {std::pair{"ZFILTERS.ANNOTATE.", note}, std::pair{"ZFILTERS.FILETYPE.", type}}) {
        const std::string var = prefix + std::to_string(n);
        if (*value || *VarGet(s, var.c_str())) VarPut(s, var.c_str(), value);
    }
}

void FilterPairsRead(SessionContext* s, MsgShowFormatted show) {
    OptReader r;
    if (OptReaderOpen(s, "Filters", &r) != 0) {
        for (int i = 0; i < static_cast<int>(sizeof kBuiltinFilters / sizeof kBuiltinFilters[0]); i++)
            FilterPairPut(s, i + 1, kBuiltinFilters[i][1], kBuiltinFilters[i][0]);
        return;
    }
    char line[kLineMax + 1];
    int n = 0;
    while (OptLineReadWhole(&r, line, sizeof line)) {
        size_t k;
        const char* annotation = OptLineNameValue(line, &k);
        if (!k && !*annotation) continue;  // an empty line holds no filter
        if (!k) {
            if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, "a filter without a file type", annotation, nullptr);
            continue;
        }
        if (n == FILTER_PAIRS_MAX) {
            // The writer keeps no more: say so rather than lose them unseen at the next write.
            show(s, "OPTIONS96", "%s, line %d:\nonly %d filters are kept; this line and the ones after it are left out.",
                 r.file, r.number, FILTER_PAIRS_MAX);
            break;
        }
        const std::string type(line, k);
        if (!*annotation) {
            // A filter without its description would end the list at the next write.
            if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, type.c_str(), annotation, type.c_str());
            annotation = type.c_str();
        }
        FilterPairPut(s, ++n, annotation, type.c_str());
    }
    OptReaderClose(&r);
}

void FilterPairsWrite(SessionContext* s) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, "Filters", &w, "OPTIONS30") != 0) return;
    char typeVar[40], annotationVar[40];
    for (int n = 1; n <= FILTER_PAIRS_MAX; n++) {
        snprintf(typeVar, sizeof typeVar, "ZFILTERS.FILETYPE.%d", n);
        snprintf(annotationVar, sizeof annotationVar, "ZFILTERS.ANNOTATE.%d", n);
        const char* type = VarGet(s, typeVar);
        const char* annotation = VarGet(s, annotationVar);
        if (!*type || !*annotation) break;
        OptLineWrite(w.stream, type, annotation);
    }
    OptFileWriteClose(s, "Filters", &w, "OPTIONS30");
}
