// History files: a history's entries kept one a line in a file of the user's options directory.
#include "core/histfile.h"

#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"

int BufsRead(SessionContext* s, char** buffers, const char* fileName, int count) {
    char path[VYN_PATH_MAX];
    if (PathJoin(path, sizeof path, s->userOptionsDir, fileName) != 0) return -1;
    // As bytes: a x'1A' in a line would end a read in text mode, and the entries after it would
    // be gone when the file is next written.
    FILE* f = fopen(path, "rb");
    if (!f) return -1;
    char line[258];
    for (int i = 0; i < count && fgets(line, sizeof line, f); i++) {
        size_t n = strlen(line);
        if (n > 0 && line[n - 1] != '\n' && !feof(f)) {
            // Longer than a buffer: keep what fits, drop the rest of the line.
            int c;
            while ((c = fgetc(f)) != EOF && c != '\n') {
            }
        }
        line[strcspn(line, "\r\n")] = '\0';
        StrCopyField(buffers[i], 256, line);
    }
    fclose(f);
    return 0;
}

int BufsWrite(SessionContext* s, char** buffers, const char* fileName, int count) {
    char path[VYN_PATH_MAX];
    FILE* f = nullptr;
    if (PathJoin(path, sizeof path, s->userOptionsDir, fileName) == 0) f = fopen(path, "w");
    if (!f) {
        MsgShowF(s, "", "BufsWrite:  unable to open output file:\n\n%s", path);
        return -1;
    }
    for (int i = 0; i < count; i++)
        if (buffers[i] && buffers[i][0]) fprintf(f, "%s\n", buffers[i]);
    fclose(f);
    return 0;
}
