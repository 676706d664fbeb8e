// Option group BackupPaths: pairs of a source directory and the directory that receives the
// backups of its files. Loaded on first use; the list lives for the whole run.
#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"

static const int BACKUP_LINE_BUF = 600;

static BackupPathPair* s_head;
static BackupPathPair* s_tail;
static int s_loaded;

// Copies the text up to the next double quote (or the end) into field; returns the stop.
static const char* QuotedFieldTake(const char* p, char* field, size_t size) {
    const char* end = strchr(p, '"');
    if (!end) end = p + strlen(p);
    size_t n = static_cast<size_t>(end - p);
    if (n >= size) n = size - 1;  // longer paths are cut
    memcpy(field, p, n);
    field[n] = 0;
    return end;
}

void OptBackupPathsReset() {
    while (s_head) {
        BackupPathPair* next = s_head->next;
        MemFree(s_head);
        s_head = next;
    }
    s_tail = nullptr;
    s_loaded = 0;
}

BackupPathPair* OptBackupPathsRead() {
    if (s_loaded) return s_head;
    s_head = s_tail = nullptr;
    OptReader r;
    if (OptReaderOpen(g_session, "BackupPaths", &r) != 0) return nullptr;
    s_loaded = 1;
    char line[BACKUP_LINE_BUF];
    // The rest of a line longer than the buffer is ignored.
    while (OptLineReadCut(&r, line, sizeof line)) {
        BackupPathPair* pair = MemNew<BackupPathPair>();
        const char* p = line;
        if (*p == '"') p++;
        p = QuotedFieldTake(p, pair->sourcePath, sizeof pair->sourcePath);
        if (*p == '"') p++;
        while (*p == ' ') p++;
        if (*p == '"') p++;
        QuotedFieldTake(p, pair->backupPath, sizeof pair->backupPath);
        if (s_tail) s_tail->next = pair;
        else s_head = pair;
        s_tail = pair;
    }
    OptReaderClose(&r);
    return s_head;
}

BackupPathPair** OptBackupPathsHead() {
    OptBackupPathsRead();
    s_loaded = 1;  // a missing file is an empty list from now on, which the dialogs may fill
    return &s_head;
}

void OptBackupPathsWrite() {
    SessionContext* s = g_session;
    PathWriteFile w;
    if (OptFileWriteOpen(s, "BackupPaths", &w) != 0) return;
    for (BackupPathPair* pair = s_head; pair; pair = pair->next)
        fprintf(w.stream, "\"%s\" \"%s\"\n", pair->sourcePath, pair->backupPath);
    OptFileWriteClose(s, "BackupPaths", &w);
}
