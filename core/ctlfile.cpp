#include "core/ctlfile.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/msg.h"
#include "core/options.h"
#include "core/pathsearch.h"

int CtlLineRead(FILE* f, char* line, size_t size) {
    if (!fgets(line, (int)size, f)) return 0;
    size_t n = strlen(line);
    if (n > 0 && line[n - 1] == '\n') {
        line[--n] = '\0';
        if (n > 0 && line[n - 1] == '\r') line[n - 1] = '\0';
    } else if (!feof(f)) {
        int c;
        while ((c = fgetc(f)) != EOF && c != '\n') {
        }
    }
    return 1;
}

int PObjRead(SessionContext* s, const char* pathVar, const char* name, const char* kind, int n,
             const char* const* keywords, char* const* values, int* found) {
    for (int i = 0; found && i < n; i++) found[i] = 0;
    for (int i = 0; i < n; i++) {
        if (!keywords || !keywords[i]) {
            MsgShow(s, "", "PobjRead: internal error, null keyword pointer.");
            return -1;
        }
    }
    for (int i = 0; i < n; i++) {
        if (!values || !values[i]) {
            MsgShow(s, "", "PObjRead: internal error, null value pointer");
            return -1;
        }
        values[i][0] = '\0';
    }
    char file[VYN_PATH_MAX];
    OptFileName(kind, name, file, sizeof file);
    // Read as bytes: a x'1A' would end a read in text mode, and the keywords after it would be
    // lost. A line holding a control character is reported and left out.
    OptReader r;
    OptReaderStart(s, FileOpenByPath(s, pathVar, file, "rb"), file, &r);
    if (!r.f) {
        MsgShowF(s, "", "PObjRead: unable to open control file for read:\n%s", file);
        return -1;
    }
    int result = 0;
    std::vector<bool> taken((size_t)(n > 0 ? n : 0), false);
    char line[CTL_LINE_MAX + 1];
    // The first line of each keyword gives its value; where the line stands does not matter.
    // A longer line is taken by its beginning, as its length is refused.
    while (OptLineReadCut(&r, line, sizeof line)) {
        char* eq = strchr(line, '=');
        const char* value = "";
        if (eq) {
            *eq = '\0';
            value = eq + 1;
        }
        if (strlen(line) > (size_t)CTL_KEYWORD_MAX) {
            MsgShowF(s, "", "PObjRead: control file '%s', keyword '%s' exceeds max length allowed.", file, line);
            result = -1;
            break;
        }
        if (strlen(value) > (size_t)CTL_VALUE_MAX) {
            MsgShowF(s, "", "PObjRead: control file '%s', keyword '%s' has value which exceeds max length allowed.",
                     file, line);
            result = -1;
            break;
        }
        for (int i = 0; i < n; i++) {
            if (taken[(size_t)i] || strcmp(keywords[i], line) != 0) continue;
            StrCopyField(values[i], CTL_VALUE_MAX + 1, value);
            taken[(size_t)i] = true;
            if (found) found[i] = 1;
            break;
        }
    }
    OptReaderClose(&r);
    return result;
}

void PObjReadKeyword(SessionContext* s, const char* pathVar, const char* name, const char* kind,
                     const char* keyword, char* value, size_t size) {
    if (!value || !size) return;
    value[0] = '\0';
    if (!keyword) return;
    char file[VYN_PATH_MAX];
    OptFileName(kind, name, file, sizeof file);
    FILE* f = FileOpenByPath(s, pathVar, file, "rb");
    if (!f) return;
    size_t k = strlen(keyword);
    char line[CTL_LINE_MAX + 1];
    while (CtlLineRead(f, line, sizeof line)) {
        if (strncmp(line, keyword, k) == 0 && line[k] == '=') {
            StrCopyField(value, size, line + k + 1);
            break;
        }
    }
    fclose(f);
}

int PObjWrite(SessionContext* s, const char* pathVar, const char* name, const char* kind, int n,
              const char* const* keywords, const char* const* values) {
    char file[VYN_PATH_MAX];
    OptFileName(kind, name, file, sizeof file);
    PathWriteFile w;
    if (PathWriteOpen(s, pathVar, file, &w) != 0) {
        MsgShowF(s, "", "PObjWrite: unable to open control file for write:\n%s", file);
        return -1;
    }
    for (int i = 0; i < n; i++) {
        const char* problem = nullptr;
        if (!keywords || !keywords[i]) problem = "PObjWrite: internal error, null keyword pointer.";
        else if (!values || !values[i]) problem = "PObjWrite: internal error, null value pointer.";
        if (problem) {
            // A partial object never replaces the earlier file.
            fclose(w.stream);
            remove(w.temp);
            MsgShow(s, "", problem);
            return -1;
        }
        // One line each: a value stops at a line break, which would otherwise start a line of its own.
        fprintf(w.stream, "%s=%.*s\n", keywords[i], (int)strcspn(values[i], "\r\n"), values[i]);
    }
    if (PathWriteClose(s, &w) != 0) {
        MsgShowF(s, "", "PObjWrite: unable to open control file for write:\n%s", file);
        return -1;
    }
    return 0;
}
