// The file clipboard: "VynClipboard.txt" in the user options directory, one "CUT <path>" or
// "COPY <path>" line per marked file, read and emptied by a paste.
#include "filelist/fileclip.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "filelist/flistbatch.h"

// Marks files by appending a line for each to a text file, and later pastes them by working
// through those lines. The text file is the only state the two operations share, so marks last
// until a paste takes them off. A paste first reads the whole list into memory and closes the
// file, then copies file by file, collecting the lines it could not carry out. Only at the end
// does it delete the list or write it anew with what was collected.
static std::string ClipPath(SessionContext* s) {
    char path[VYN_PATH_MAX];
    if (PathJoin(path, sizeof path, s->userOptionsDir, "VynClipboard.txt") != 0) return "";
    return path;
}

int FileClipAdd(SessionContext* s, const char* verb, const char* path) {
    if (PathIsDirectory(path)) {
        MsgShowF(s, "", "Not allowed to %s directory to VYN file clipboard.", verb);
        return -1;
    }
    std::string clip = ClipPath(s);
    FILE* f = clip.empty() ? nullptr : fopen(clip.c_str(), "a");
    if (!f) {
        MsgShowF(s, "", "Unable to open VYN file clipboard for write:\n\n%s", clip.c_str());
        return -1;
    }
    bool ok = fprintf(f, "%s %s\n", verb, path) > 0;
    // The close comes first in the expression so that it runs even after a failed print; it also
    // flushes the buffered line, so a full disk may show only here.
    ok = fclose(f) == 0 && ok;
    if (!ok) {
        MsgShowF(s, "", "Unable to open VYN file clipboard for write:\n\n%s", clip.c_str());
        return -1;
    }
    return 0;
}

int FileClipPaste(SessionContext* s, const char* folder) {
    if (!PathIsDirectory(folder)) {
        MsgShow(s, "", "Not allowed to paste file into file.\n\nCorrect operation is to paste file into directory.");
        return -1;
    }
    std::string clip = ClipPath(s);
    FILE* f = clip.empty() ? nullptr : fopen(clip.c_str(), "r");
    if (!f) {
        MsgShow(s, "", "VYN file clipboard is empty.");
        return -1;
    }
    std::vector<std::string> lines;
    char line[300];
    while (fgets(line, sizeof line, f)) {
        char* nl = strchr(line, '\n');
        if (nl) *nl = 0;
        if (line[0]) lines.push_back(line);
    }
    fclose(f);
    int rc = 0;
    // Set by the first No to an overwrite question: that line and the ones after it are kept
    // untried, while files already pasted stay pasted.
    bool declined = false;
    std::vector<std::string> kept;  // lines that were not pasted stay marked
    for (const std::string& l : lines) {
        if (declined) {
            kept.push_back(l);
            continue;
        }
        // Only the first blank separates verb and path, so a path may hold blanks itself: "CUT
        // C:\my docs\a.txt" gives "CUT" and "C:\my docs\a.txt".
        size_t blank = l.find(' ');
        std::string verb = l.substr(0, blank);
        std::string source = blank == std::string::npos ? "" : l.substr(l.find_first_not_of(' ', blank));
        size_t slash = source.rfind('\\');
        char target[VYN_PATH_MAX];
        // The target takes the source's last component; a source without a backslash has none to
        // take and is kept as failed.
        if (slash == std::string::npos || PathJoin(target, sizeof target, folder, source.c_str() + slash + 1) != 0) {
            MsgShowF(s, "", "Unable to copy file:\n\n%s", source.c_str());
            rc = -1;
            kept.push_back(l);
            continue;
        }
        if (FileExists(target)) {
            char q[VYN_PATH_MAX + 64];
            snprintf(q, sizeof q, "File already exists:\n\n%s\n\nOK to overwrite?", target);
            if (UiMessageBox(s, q, "VYN Message", UI_BOX_YESNO | UI_BOX_QUESTION) != UI_ANSWER_YES) {
                rc = -1;
                declined = true;
                kept.push_back(l);
                continue;
            }
        }
        if (!CopyFileA(source.c_str(), target, FALSE)) {
            MsgShowF(s, "", "Unable to copy file:\n\n%s", source.c_str());
            rc = -1;
            kept.push_back(l);
            continue;
        }
        FListsOfFolderMark(s, target);
        // The source is deleted only after its copy has succeeded. When the delete fails, a
        // message is shown but the line still leaves the clipboard.
        if (verb == "CUT") {
            if (DeleteFileA(source.c_str())) FListsOfFolderMark(s, source.c_str());
            else FileOpResultMsg(s, source.c_str(), "D");
        }
    }
    if (kept.empty()) {
        DeleteFileA(clip.c_str());
        return rc;
    }
    // Mode "w" empties the list before the kept lines go back in, in their old order.
    f = fopen(clip.c_str(), "w");
    bool ok = f != nullptr;
    for (const std::string& l : kept)
        if (ok) ok = fprintf(f, "%s\n", l.c_str()) > 0;
    if (f) ok = fclose(f) == 0 && ok;
    if (!ok) MsgShowF(s, "", "Unable to open VYN file clipboard for write:\n\n%s", clip.c_str());
    return rc;
}
