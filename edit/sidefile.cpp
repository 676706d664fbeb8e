// Side files of an edited file: annotations and labels in ".VynSideFiles" beside the file.
#include "edit/sidefile.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/ctlfile.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"

static const char kAnnotSuffix[] = ".Annotation";
static const char kLabelsSuffix[] = ".Labels";

int SideFolderPath(const char* fileName, char* out, size_t size) {
    if (size) out[0] = 0;
    const char* slash = fileName ? strrchr(fileName, '\\') : nullptr;
    if (!slash) return -1;
    const int dirLen = static_cast<int>(slash - fileName) + 1;
    const int n = snprintf(out, size, "%.*s%s\\", dirLen, fileName, SIDE_FOLDER);
    if (n < 0 || static_cast<size_t>(n) >= size || n >= VYN_PATH_MAX) {
        if (size) out[0] = 0;
        return -1;
    }
    return 0;
}

static int SidePath(const char* fileName, const char* suffix, char* out, size_t size) {
    char folder[VYN_PATH_MAX];
    if (SideFolderPath(fileName, folder, sizeof folder) != 0) {
        if (size) out[0] = 0;
        return -1;
    }
    const int n = snprintf(out, size, "%s%s%s", folder, strrchr(fileName, '\\') + 1, suffix);
    if (n < 0 || static_cast<size_t>(n) >= size || n >= VYN_PATH_MAX) {
        if (size) out[0] = 0;
        return -1;
    }
    return 0;
}

int AnnotFilePath(const char* fileName, char* out, size_t size) { return SidePath(fileName, kAnnotSuffix, out, size); }

int LabelsFilePath(const char* fileName, char* out, size_t size) {
    const char* suffix = Edition().labelsSideSuffix;
    return SidePath(fileName, suffix && *suffix ? suffix : kLabelsSuffix, out, size);
}

int SideFolderMake(const char* fileName) {
    char folder[VYN_PATH_MAX];
    if (SideFolderPath(fileName, folder, sizeof folder) != 0) return -1;
    folder[strlen(folder) - 1] = 0;
    if (PathIsDirectory(folder)) return 0;
    return CreateDirectoryA(folder, nullptr) ? 0 : -1;
}

// One line of a side file without its line end (CtlLineRead, a carriage return dropped too); 0 at
// the end of the file.
static int SideLineRead(FILE* f, char* buf, size_t size) {
    if (!CtlLineRead(f, buf, size)) return 0;
    size_t n = strlen(buf);
    while (n && buf[n - 1] == '\r') buf[--n] = 0;
    return 1;
}

// The data lines of an edit, walked forward by position; going back starts over from the top.
struct DataLineCursor {
    EditRecord* e;
    LineRecord* line;  // the data line at `position`, or null before the first
    int position;
};

static LineRecord* DataLineAt(DataLineCursor* c, int n) {
    if (n < c->position || !c->line) {
        c->line = nullptr;
        c->position = 0;
    }
    LineRecord* l = c->line ? c->line : LineFirst(&c->e->lines);
    if (!c->line) {
        while (l && l->type != LINE_DATA) l = l->next;
        if (!l) return nullptr;
        c->line = l;
        c->position = 1;
    }
    while (c->position < n) {
        l = c->line->next;
        while (l && l->type != LINE_DATA) l = l->next;
        if (!l) return nullptr;
        c->line = l;
        c->position++;
    }
    return c->line;
}

// The n-th data line, reading further chunks of a file loaded in parts until the edit holds it or
// the file ends: a record for a line not read yet is not lost at the next save.
static LineRecord* DataLineLoaded(DataLineCursor* c, int n) {
    LineRecord* l = DataLineAt(c, n);
    for (LoadBuffer* lb = c->e->loadBuffer; !l && lb && lb->file && !lb->endOfFile;) {
        const uint32_t before = c->e->lines.count;
        if (FileLoadChunk(c->e) < 0 || (c->e->lines.count == before && !lb->endOfFile)) break;
        l = DataLineAt(c, n);
    }
    return l;
}

// Writes a side file beside its old copy and puts it in its place, so that a failed write never
// loses the old one. The writer counts its records in *records and, given a stream, writes them:
// 0, or -1 on a write error. Without any record the old copy is deleted and no folder is made.
// 0 written, 1 nothing to keep, -1 failed.
typedef int (*SideWriter)(EditRecord* e, FILE* f, int* records);

static int SideFileReplace(EditRecord* e, const char* path, SideWriter write) {
    int records = 0;
    write(e, nullptr, &records);
    if (records == 0) {
        if (FileExists(path) && !DeleteFileA(path)) return -1;
        return 1;
    }
    char work[VYN_PATH_MAX + 8];
    snprintf(work, sizeof work, "%s.new", path);
    FILE* f = nullptr;
    if (SideFolderMake(e->fullName) == 0) f = fopen(work, "w");
    if (!f) return -1;
    records = 0;
    int rc = write(e, f, &records);
    if (fclose(f) != 0) rc = -1;
    if (rc != 0 || !MoveFileExA(work, path, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(work);
        return -1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Annotations

void AnnotFileRead(EditRecord* e) {
    SessionContext* s = e->session;
    char path[VYN_PATH_MAX];
    if (AnnotFilePath(e->fullName, path, sizeof path) != 0) return;
    FILE* f = fopen(path, "r");
    if (!f) return;
    DataLineCursor cursor = {e, nullptr, 0};
    char record[SIDE_RECORD_MAX * 2 + 32];
    for (int number = 1; SideLineRead(f, record, sizeof record); ++number) {
        const long n = strtol(record, nullptr, 10);
        if (n < 1 || n > 0x7fffffffL) {
            MsgShowF(s, "", "Annotation record %d, line number %ld, is not valid:\n\n%s", number, n, path);
            continue;
        }
        LineRecord* l = DataLineLoaded(&cursor, static_cast<int>(n));
        if (!l) {
            MsgShowF(s, "", "Annotation record %d, line number %ld, line is not in source file:\n\n%s", number, n,
                     path);
            continue;
        }
        const char* eq = strchr(record, '=');
        if (!eq) {
            MsgShowF(s, "", "Annotation record %d, invalid format:\n\n%s", number, path);
            continue;
        }
        if (eq[1]) LineAnnotSet(e, l, eq + 1);
    }
    fclose(f);
}

static int AnnotRecordsWrite(EditRecord* e, FILE* f, int* records) {
    int position = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        ++position;
        const char* annotation = LineExtrasOf(l)->annotation;
        if (!annotation || !annotation[0]) continue;
        if (f && fprintf(f, "%06d=%s\n", position, annotation) < 0) return -1;
        ++*records;
    }
    return 0;
}

void AnnotFileWrite(EditRecord* e) {
    if (!e->hasAnnotations) return;
    char path[VYN_PATH_MAX];
    if (AnnotFilePath(e->fullName, path, sizeof path) != 0) return;
    if (SideFileReplace(e, path, AnnotRecordsWrite) < 0)
        MsgShowF(e->session, "", "Unable to write annotation file:\n\n%s", path);
}

int AnnotFileCopy(SessionContext* s, const char* source, const char* target) {
    char from[VYN_PATH_MAX], to[VYN_PATH_MAX];
    if (AnnotFilePath(source, from, sizeof from) != 0 || !FileExists(from)) return 0;
    int rc = -1;
    if (AnnotFilePath(target, to, sizeof to) == 0 && SideFolderMake(target) == 0)
        rc = FileCopy(s, from, to, "ALWAYS");
    if (rc != 0) MsgShowF(s, "", "Unable to copy annotation file:\n\n%s", from);
    return rc;
}

int AnnotFileRename(SessionContext* s, const char* oldName, const char* newName) {
    char from[VYN_PATH_MAX], to[VYN_PATH_MAX];
    if (AnnotFilePath(oldName, from, sizeof from) != 0 || !FileExists(from)) return 0;
    if (AnnotFilePath(newName, to, sizeof to) != 0 || SideFolderMake(newName) != 0 ||
        !MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        MsgShowF(s, "", "Unable to rename annotation file:\n\n%s", from);
        return -1;
    }
    return 0;
}

int AnnotFileDelete(SessionContext* s, const char* fileName) {
    char path[VYN_PATH_MAX];
    if (AnnotFilePath(fileName, path, sizeof path) != 0 || !FileExists(path)) return 0;
    if (!DeleteFileA(path)) {
        MsgShowF(s, "", "Unable to delete annotation file:\n\n%s", path);
        return -1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Labels

static int LabelRecordsWrite(EditRecord* e, FILE* f, int* records) {
    int position = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        ++position;
        if (l->Label()[0] == ' ' || l->Label()[0] == 0) continue;
        const int n = static_cast<int>(strcspn(l->Label(), " "));
        if (f && fprintf(f, "%.*s = %d\n", n, l->Label(), position) < 0) return -1;
        ++*records;
    }
    return 0;
}

void LabelsFileSave(EditRecord* e) {
    if (!e->labelsChanged) return;
    e->labelsChanged = 0;
    char path[VYN_PATH_MAX];
    if (LabelsFilePath(e->fullName, path, sizeof path) != 0) return;
    if (SideFileReplace(e, path, LabelRecordsWrite) < 0)
        MsgShowF(e->session, "", "Unable to open label file:\n%s", path);
}

// A label as the label line command takes it: '.', a letter other than Z, then letters and digits,
// at most 9 characters in all.
static int LabelNameValid(const char* name, size_t n) {
    if (n < 2 || n > static_cast<size_t>(LINE_FIELD_WIDTH) || name[0] != '.') return 0;
    if (!isalpha(static_cast<unsigned char>(name[1])) || toupper(static_cast<unsigned char>(name[1])) == 'Z') return 0;
    for (size_t i = 2; i < n; ++i)
        if (!isalnum(static_cast<unsigned char>(name[i]))) return 0;
    return 1;
}

void LabelsFileRestore(EditRecord* e) {
    SessionContext* s = e->session;
    // A side file older than the file's text may no longer fit it: an edition may pass over what
    // does not fit without a word.
    const int told = !Edition().labelsRestoreQuiet;
    char path[VYN_PATH_MAX];
    if (LabelsFilePath(e->fullName, path, sizeof path) != 0) return;
    FILE* f = fopen(path, "r");
    if (!f) return;
    DataLineCursor cursor = {e, nullptr, 0};
    char record[SIDE_RECORD_MAX + 1];
    for (int number = 1; SideLineRead(f, record, sizeof record); ++number) {
        // Label, blanks and '=' signs, number; repeated.
        const char* p = record;
        for (;;) {
            while (*p == ' ' || *p == '\t') ++p;
            if (!*p) break;
            const char* name = p;
            while (*p && *p != ' ' && *p != '\t' && *p != '=') ++p;
            const size_t nameLen = static_cast<size_t>(p - name);
            while (*p == ' ' || *p == '\t' || *p == '=') ++p;
            const char* digits = p;
            while (isdigit(static_cast<unsigned char>(*p))) ++p;
            const long n = p > digits && p - digits < 10 ? strtol(digits, nullptr, 10) : 0;
            const int pairEnds = !*p || *p == ' ' || *p == '\t';
            if (!LabelNameValid(name, nameLen) || n < 1 || !pairEnds) {
                if (told) MsgShowF(s, "", "Label record %d is not valid:\n\n%s\n\n%s", number, record, path);
                break;
            }
            LineRecord* l = DataLineLoaded(&cursor, static_cast<int>(n));
            if (!l) {
                if (told)
                    MsgShowF(s, "", "Label record %d, line number %ld, line is not in source file:\n\n%s", number,
                             n, path);
                continue;
            }
            char label[LINE_FIELD_WIDTH + 1];
            memcpy(label, name, nameLen);
            label[nameLen] = 0;
            LineLabelSet(e, l, label);
        }
    }
    fclose(f);
    e->repaintAll = 1;
}

void LabelsFileDelete(EditRecord* e) {
    char path[VYN_PATH_MAX];
    if (LabelsFilePath(e->fullName, path, sizeof path) != 0 || !FileExists(path)) return;
    if (!DeleteFileA(path)) MsgShowF(e->session, "", "Unable to delete label file:\n\n%s", path);
}
