// File save and record writer. A save never leaves the user without the old file: the new one is
// written under a passing name and takes the file's name by one rename once it is complete.
#include "edit/save.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "core/ui.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/seqnum.h"
#include "edit/sidefile.h"

static const int SAVE_WORK_MAX = 128000;  // TAB compression buffer: longest line + 256, at most this
static const int SAVE_WORK_EXTRA = 256;
static const int RDP_LENGTH_MAX = 65535;  // the 2-byte length field
static const int WIDEN_CHUNK = 4096;
static const uint32_t SAVE_STAGE_BYTES = 1u << 20;  // records gathered for one write of the file
static const int SAVE_LOOK_AHEAD = 16;             // lines between a text asked for and its write

static uint32_t s_outTotal;  // bytes written by the save in progress (for the test hook)

static int s_failStep;
static uint32_t s_failAfter;

void SaveFailInject(int step, uint32_t afterBytes) {
    s_failStep = step;
    s_failAfter = afterBytes;
}

// The backup a save made of the old file, which keeps its own name until the new file takes it:
// the ".bak" beside it or a copy in a backup folder. Kind 0: no backup was made.
enum { KEPT_NONE = 0, KEPT_BESIDE, KEPT_COPIED };
struct BackupMade {
    int kind;
    char path[VYN_PATH_MAX];
};
static BackupMade s_kept;

// ---------------------------------------------------------------------------------------------
// Record writer

int LoadBufWrite(LoadBuffer* lb, const uint8_t* bytes, int n) {
    if (!lb || !lb->file || n < 0) return -1;
    size_t want = static_cast<size_t>(n);
    int failing = s_failStep == SAVE_FAIL_WRITE || s_failStep == SAVE_CUT_WRITE;
    if (failing && s_outTotal + want > s_failAfter) want = s_failAfter > s_outTotal ? s_failAfter - s_outTotal : 0;
    size_t written = want ? fwrite(bytes, 1, want, lb->file) : 0;
    s_outTotal += static_cast<uint32_t>(written);
    return written == static_cast<size_t>(n) ? 0 : -1;
}

// While a save writes its lines, records are gathered in the stage and reach the file in large
// writes: a write a record costs more than the copy. Outside a save the stage is not there and
// every write goes straight to the file.
struct SaveStage {
    uint8_t* bytes;  // SAVE_STAGE_BYTES (beyond the largest pooled block), or null
    uint32_t used;
};
static SaveStage s_stage;

static int StageFlush(LoadBuffer* lb) {
    if (!s_stage.used) return 0;
    const int n = static_cast<int>(s_stage.used);
    s_stage.used = 0;
    return LoadBufWrite(lb, s_stage.bytes, n);
}

// Writes n bytes through the stage: 0, or -1 on a write error.
static int StagedWrite(LoadBuffer* lb, const uint8_t* bytes, int n) {
    if (!s_stage.bytes) return LoadBufWrite(lb, bytes, n);
    if (n < 0) return -1;
    const uint32_t want = static_cast<uint32_t>(n);
    if (want > SAVE_STAGE_BYTES - s_stage.used) {
        if (StageFlush(lb) != 0) return -1;
        if (want > SAVE_STAGE_BYTES) return LoadBufWrite(lb, bytes, n);
    }
    memcpy(s_stage.bytes + s_stage.used, bytes, want);
    s_stage.used += want;
    return 0;
}

void Utf16Widen(LoadBuffer* lb, const uint8_t* input, uint8_t* output, int length) {
    const int bigEndian = lb->bom[0] == 0xFE;
    for (int i = 0; i < length; i++) {
        output[2 * i] = bigEndian ? 0 : input[i];
        output[2 * i + 1] = bigEndian ? input[i] : 0;
    }
}

static int WriteWidened(LoadBuffer* lb, const uint8_t* bytes, int length) {
    uint8_t wide[2 * WIDEN_CHUNK];
    while (length > 0) {
        int n = length < WIDEN_CHUNK ? length : WIDEN_CHUNK;
        Utf16Widen(lb, bytes, wide, n);
        if (StagedWrite(lb, wide, 2 * n) != 0) return -1;
        bytes += n;
        length -= n;
    }
    return 0;
}

// The record terminator of a RECFM V file into out (at most 2 bytes); returns its length.
static int TerminatorBytes(EditRecord* edit, LoadBuffer* lb, uint8_t* out) {
    FileProfile* p = edit->profile;
    out[0] = 0x0D;
    out[1] = 0x0A;
    if (FileProfIsEbcdic(p)) {
        const char* t = p->EbcdicRecordTerminator;
        if (!strcmp(t, "ASCII_LF")) out[0] = 0x0A;
        else if (!strcmp(t, "EBCDIC_LF")) out[0] = 0x25;
        else if (!strcmp(t, "EBCDIC_NL")) out[0] = 0x15;
        else return 2;
        return 1;
    }
    const char* t = lb->recordTerminator[0] ? lb->recordTerminator : p->AsciiRecordTerminator;
    if (!strcmp(t, "LF")) out[0] = 0x0A;
    else if (!strcmp(t, "CR")) out[0] = 0x0D;
    else return 2;
    return 1;
}

int RdpStatic(const char* hex, uint8_t* out) {
    int32_t n = 0;
    if (!hex[0] || hex[0] == 'N') return 0;
    HexToBytes(hex, out, &n);
    return n;
}

int RecordWrite(EditRecord* edit, LoadBuffer* lb, const uint8_t* bytes, int length) {
    FileProfile* p = edit->profile;
    if (p->Recfm == 'V' && lb->utf16 && !lb->bomWritten) {
        if (StagedWrite(lb, lb->bom, 2) != 0) return -1;
        lb->bomWritten = 1;
    }
    if (p->Recfm == 'F') return StagedWrite(lb, bytes, length);
    if (p->Recfm == 'R') {
        int value = length + p->RDPAddToReclen;
        if (value < 0 || value > RDP_LENGTH_MAX) return -1;  // never a wrapped length
        uint8_t before[16], after[16], field[2];
        int nb = RdpStatic(p->RDPStaticBefore, before);
        int na = RdpStatic(p->RDPStaticAfter, after);
        if (strcmp(p->RDPReclenByteOrder, "Intel") == 0) {
            field[0] = static_cast<uint8_t>(value & 0xFF);
            field[1] = static_cast<uint8_t>(value >> 8);
        } else {
            field[0] = static_cast<uint8_t>(value >> 8);
            field[1] = static_cast<uint8_t>(value & 0xFF);
        }
        if (StagedWrite(lb, before, nb) || StagedWrite(lb, field, 2) || StagedWrite(lb, after, na)) return -1;
        return StagedWrite(lb, bytes, length);
    }
    uint8_t term[2];
    int nt = TerminatorBytes(edit, lb, term);
    if (lb->utf16) return (WriteWidened(lb, bytes, length) || WriteWidened(lb, term, nt)) ? -1 : 0;
    return (StagedWrite(lb, bytes, length) || StagedWrite(lb, term, nt)) ? -1 : 0;
}

int TabsCompress(EditRecord* edit, uint8_t* output, const uint8_t* input, int outputLength, int inputLength,
                 int interval) {
    const uint8_t pad = EditPadChar(edit);
    const uint8_t tab = edit->profile ? FileProfTabChar(edit->profile) : 0x09;
    int o = 0, c = 0;
    while (c < inputLength && o < outputLength) {
        if (input[c] == pad && interval > 0) {
            int run = 0;
            while (run < interval && c + run < inputLength && input[c + run] == pad) run++;
            if (run > 1) {
                int stop = ((c + run) / interval) * interval;
                if (stop - c > 1) {
                    output[o++] = tab;
                    c = stop;
                    continue;
                }
            }
        }
        output[o++] = input[c++];
    }
    return o;
}

// ---------------------------------------------------------------------------------------------
// Backups and the old file

// The backup a save replaces is first renamed to a name of its own in its folder and deleted while
// the new file is written: deleting a large file takes a while, and the save need not wait for it.
struct OldBackup {
    char path[VYN_PATH_MAX];  // the old backup's name while it waits to be deleted; empty: none
    char name[VYN_PATH_MAX];  // the name it had, which it takes again when nothing is saved
    HANDLE deleter;           // the thread deleting it, or null
};
static OldBackup s_oldBackup;

// Renames the backup bak out of the way: 0, or -1 when it stays where it is.
static int OldBackupAside(const char* bak) {
    assert(!s_oldBackup.path[0] && !s_oldBackup.deleter);
    // A read-only backup could be renamed but never deleted: it stays, and the save is refused.
    const DWORD attributes = GetFileAttributesA(bak);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return -1;
    char folder[VYN_PATH_MAX];
    StrCopyField(folder, bak);
    char* slash = strrchr(folder, '\\');
    if (slash) slash[1] = 0;
    else StrCopyField(folder, ".");
    // The name is made (as an empty file) by the system, so it can never be one of the user's files.
    if (GetTempFileNameA(folder, "vyn", 0, s_oldBackup.path) == 0) {
        s_oldBackup.path[0] = 0;
        return DeleteFileA(bak) ? 0 : -1;
    }
    if (!MoveFileExA(bak, s_oldBackup.path, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(s_oldBackup.path);
        s_oldBackup.path[0] = 0;
        return -1;
    }
    StrCopyField(s_oldBackup.name, bak);
    return 0;
}

// Nothing was saved: the old backup takes its name again, unless the original file holds it (the
// move never replaces a file).
static void OldBackupBack() {
    if (s_oldBackup.path[0] && MoveFileA(s_oldBackup.path, s_oldBackup.name)) s_oldBackup.path[0] = 0;
}

static DWORD WINAPI OldBackupDeleterMain(void*) { return DeleteFileA(s_oldBackup.path) ? 0 : 1; }

// Starts deleting the old backup beside the writing of the new file.
static void OldBackupDeleteStart() {
    if (!s_oldBackup.path[0]) return;
    s_oldBackup.deleter = CreateThread(nullptr, 64 * 1024, OldBackupDeleterMain, nullptr,
                                       STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
}

// Waits for the old backup to be gone (deleting it here when no thread did); a backup that cannot
// be deleted is named in a message.
static void OldBackupDeleteEnd(SessionContext* s) {
    if (!s_oldBackup.path[0]) return;
    DWORD failed = 1;
    if (s_oldBackup.deleter) {
        WaitForSingleObject(s_oldBackup.deleter, INFINITE);
        if (!GetExitCodeThread(s_oldBackup.deleter, &failed)) failed = 1;
        CloseHandle(s_oldBackup.deleter);
        s_oldBackup.deleter = nullptr;
    }
    if (failed && !DeleteFileA(s_oldBackup.path))
        MsgShowF(s, "", "Unable to delete old backup file:\n\n%s", s_oldBackup.path);
    s_oldBackup.path[0] = 0;
}

int FileBackup(EditRecord* edit, const char* fileName) {
    SessionContext* s = edit->session;
    s_kept.kind = KEPT_NONE;
    WIN32_FILE_ATTRIBUTE_DATA fa;
    if (!GetFileAttributesExA(fileName, GetFileExInfoStandard, &fa) || (fa.nFileSizeLow == 0 && fa.nFileSizeHigh == 0))
        return -1;
    const BackupPathPair* match = nullptr;
    for (const BackupPathPair* pair = OptBackupPathsRead(); pair && !match; pair = pair->next) {
        if (strcmp(pair->sourcePath, "*") == 0) {
            match = pair;
            break;
        }
        char source[VYN_PATH_MAX + 1];
        StrCopyField(source, pair->sourcePath);
        size_t n = strlen(source);
        if (n > 0 && source[n - 1] != '\\') {
            source[n] = '\\';
            source[n + 1] = 0;
        }
        if (n > 0 && _stricmp(source, edit->directory) == 0) match = pair;
    }
    if (!match) {
        char bak[VYN_PATH_MAX];
        int n = snprintf(bak, sizeof bak, "%s.bak", fileName);
        if (n < 0 || n >= static_cast<int>(sizeof bak)) {
            MsgShowF(s, "", "Unable to rename original file for backup:\n\n%s.bak\n\nUse SAVEAS to save under a different name.",
                     fileName);
            goto fail;
        }
        if (FileExists(bak) && OldBackupAside(bak) != 0) {
            MsgShowF(s, "", "Unable to delete old backup file:\n\n%s.bak\n\nUse SAVEAS to save under a different name.",
                     fileName);
            goto fail;
        }
        // The file keeps its name until the new one takes it: the backup is a second name of the
        // same file, or a copy where the volume has no such names.
        if (!CreateHardLinkA(bak, fileName, nullptr) && !CopyFileA(fileName, bak, TRUE)) {
            OldBackupBack();
            MsgShowF(s, "", "Unable to rename original file for backup:\n\n%s.bak\n\nUse SAVEAS to save under a different name.",
                     fileName);
            goto fail;
        }
        s_kept.kind = KEPT_BESIDE;
        StrCopyField(s_kept.path, bak);
        return 0;
    }
    {
        char folder[VYN_PATH_MAX];
        StrCopyField(folder, match->backupPath);
        if (!PathIsDirectory(folder)) CreateDirectoryA(folder, nullptr);
        if (!PathIsDirectory(folder)) {
            MsgShowF(s, "",
                     "Specified backup path does not exist:\n\n        %s\n\nCreate this path then SAVE your file again.",
                     folder);
            goto fail;
        }
        char folderSlash[VYN_PATH_MAX + 1];
        StrCopyField(folderSlash, folder);
        PathAddBackslash(folderSlash);
        char fileDir[VYN_PATH_MAX];
        StrCopyField(fileDir, fileName);
        char* slash = strrchr(fileDir, '\\');
        const char* namePart = slash ? fileName + (slash - fileDir) + 1 : fileName;
        if (slash) slash[1] = 0;
        if (_stricmp(folderSlash, fileDir) == 0) {
            MsgShow(s, "",
                    "Can not backup modified file.\n\nBackup path is same as current path.\n\nUse SAVEAS to save under a "
                    "different name.");
            goto fail;
        }
        char mapped[VYN_PATH_MAX], copy[VYN_PATH_MAX];
        NetDriveMap(s, fileName, mapped, sizeof mapped);
        if (PathJoin(copy, sizeof copy, folder, namePart) != 0 || FileCopy(s, mapped, copy, "ALWAYS") != 0) {
            MsgShowF(s, "",
                     "Unable to copy modified file for backup,\n\nFrom:  %s\nTo:  %s\n\nUse SAVEAS to save under a "
                     "different name.",
                     fileName, folder);
            goto fail;
        }
        s_kept.kind = KEPT_COPIED;
        StrCopyField(s_kept.path, copy);
        return 0;
    }
fail:
    edit->ending = 0;
    return -1;
}

// Nothing was saved: a backup made by this save goes again, and an older one takes its name back.
static void BackupUndo() {
    if (s_kept.kind != KEPT_NONE) DeleteFileA(s_kept.path);
    s_kept.kind = KEPT_NONE;
    OldBackupBack();
}

// Under the write lock an edit holds its file open between saves.
static int RelockFile(EditRecord* edit, const char* target) {
    edit->loadBuffer->file = _fsopen(target, "r+b", _SH_DENYWR);
    return edit->loadBuffer->file ? 0 : -1;
}

// The new file is written under a name of its own beside the file and takes the file's name by one
// rename once it is complete: the file's name always holds either the old or the new file whole.
static const char SAVE_PASSING_SUFFIX[] = ".vynsave";
// The older form of a save kept the old file under this name while it wrote the new one in place.
static const char SAVE_SAFE_SUFFIX[] = ".safe";

static int SuffixedName(char* out, size_t size, const char* target, const char* suffix) {
    const int n = snprintf(out, size, "%s%s", target, suffix);
    return n >= 0 && n < VYN_PATH_MAX && static_cast<size_t>(n) < size ? 0 : -1;
}

// The file to write, made anew (never truncated, so closing it does not wait for its data to be
// put on the disk).
static FILE* NewFileOpen(const char* target) {
    HANDLE h = CreateFileA(target, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    FILE* f = _fdopen(fd, "wb");
    if (!f) _close(fd);
    return f;
}

void UnfinishedSaveReport(SessionContext* s, const char* target) {
    char passing[VYN_PATH_MAX + 16], safe[VYN_PATH_MAX + 16];
    if (SuffixedName(passing, sizeof passing, target, SAVE_PASSING_SUFFIX) == 0 && FileExists(passing))
        MsgShowF(s, "FILE92",
                 "A save of this file did not finish. The file is as it was before that save:\n\n%s\n\nWhat "
                 "that save wrote is in:\n\n%s\n\nSAVE asks before it replaces it.",
                 target, passing);
    if (SuffixedName(safe, sizeof safe, target, SAVE_SAFE_SUFFIX) == 0 && FileExists(safe))
        MsgShowF(s, "FILE93",
                 "A save of this file did not finish. The file may be incomplete:\n\n%s\n\nThe file as it was "
                 "before that save is in:\n\n%s\n\nSAVE leaves it there.",
                 target, safe);
}

// What an unfinished save left under the passing name is replaced only when the user says yes:
// 0 when the name is free, -1 when the save must not go on.
static int PassingNameFree(SessionContext* s, const char* target, const char* passing) {
    if (!FileExists(passing)) return 0;
    char question[MSG_TEXT_MAX + 1];
    snprintf(question, sizeof question,
             "A save of this file did not finish and left what it wrote in:\n\n%s\n\nReplace it and save:\n\n%s",
             passing, target);
    if (MsgAskYesNo(s, question) != UI_ANSWER_YES) return -1;
    if (DeleteFileA(passing)) return 0;
    MsgShowF(s, "FILE94", "Unable to delete:\n\n%s", passing);
    return -1;
}

// A file another program changed since the load or the last save is replaced only when the user
// says yes: 0 to go on, -1 to keep the file as it is.
static int DiskChangeAccepted(EditRecord* edit, const char* target) {
    const DiskState& then = edit->loadBuffer->disk;
    if (!then.known) return 0;
    DiskState now;
    DiskStateRead(&now, target);
    if (!now.known || (now.writeTime == then.writeTime && now.size == then.size)) return 0;
    char question[MSG_TEXT_MAX + 1];
    snprintf(question, sizeof question,
             "The file was changed on disk by another program since it was opened or last saved:\n\n%s\n\n"
             "Replace it with this edit (the other change is lost)?",
             target);
    return MsgAskYesNo(edit->session, question) == UI_ANSWER_YES ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------
// FileSave

static int LoadComplete(EditRecord* edit) {
    return FileLoadAll(edit) == 0 && !edit->loadBuffer->aborted ? 0 : -1;
}

static void SaveMacroRun(EditRecord* edit) {
    SessionContext* s = edit->session;
    const char* macro = VarGet(s, "ZFLIST.OPTION.XMACRO");
    if (!macro || !macro[0]) macro = edit->profile->Xmacro;
    if (!macro[0]) return;
    const char* suppress = VarGet(s, "ZSUPPRESSIANDX");
    if (suppress && strcmp(suppress, "TRUE") == 0) return;
    char command[VYN_PATH_MAX];
    StrCopyField(command, macro);
    CallPcmdExecute(s, command);
}

// Lines written with TABs for runs of blanks go through a work buffer as long as the longest line.
static int TabsCompressed(const FileProfile* p) { return p->Recfm == 'V' && p->TabsOut > 0; }

// Checks what must hold before anything on disk changes; returns the longest data line (0 when
// nothing needs it), or -1 after a message.
static int DataLinesCheck(EditRecord* edit, const char* target) {
    FileProfile* p = edit->profile;
    if (p->Recfm != 'R' && !TabsCompressed(p)) return 0;
    int longest = 0, record = 0;
    for (LineRecord* line = LineFirst(&edit->lines); line; line = line->next) {
        if (line->type != LINE_DATA) continue;
        record++;
        if (line->textLength > longest) longest = line->textLength;
        if (p->Recfm != 'R') continue;
        int value = line->textLength + p->RDPAddToReclen;
        if (value < 0 || value > RDP_LENGTH_MAX) {
            MsgShowF(edit->session, "",
                     "Record %d, length %d with RDPAddToReclen %d does not fit the 2-byte Record Length field (0 to "
                     "%d).\n\nFile not written to disk:\n\n%s",
                     record, line->textLength, p->RDPAddToReclen, RDP_LENGTH_MAX, target);
            return -1;
        }
    }
    return longest;
}

// Writes every data line and the end-of-file byte; 0, or -1 at the first write error.
static int DataLinesWrite(EditRecord* edit, LoadBuffer* lb, int longest) {
    FileProfile* p = edit->profile;
    uint8_t* work = nullptr;
    int workSize = 0;
    if (TabsCompressed(p)) {
        workSize = longest + SAVE_WORK_EXTRA < SAVE_WORK_MAX ? longest + SAVE_WORK_EXTRA : SAVE_WORK_MAX;
        work = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(workSize)));
    }
    const char option = p->TrailingBlanksOption[0];
    assert(!s_stage.bytes);
    s_stage.bytes = new (std::nothrow) uint8_t[SAVE_STAGE_BYTES];  // none: each record is written alone
    s_stage.used = 0;
    int rc = 0;
    // The texts may lie anywhere (SORT leaves them in another order than their lines): the text of
    // a line some lines ahead is asked for early, so that it is there by the time it is written.
    LineRecord* ahead = LineFirst(&edit->lines);
    for (int i = 0; i < SAVE_LOOK_AHEAD && ahead; ++i) ahead = ahead->next;
    for (LineRecord* line = LineFirst(&edit->lines); line; line = line->next) {
#if defined(__GNUC__)
        if (ahead) {
            if (ahead->Text()) {
                __builtin_prefetch(ahead->Text());
                __builtin_prefetch(ahead->Text() + ahead->textLength - 1);
            }
            ahead = ahead->next;
        }
#endif
        if (line->type != LINE_DATA) continue;
        // A record refused the room for its padding is not written short: the file is not written.
        if ((p->Recfm == 'F' || (p->Recfm == 'V' && option == 'P')) && LinePadToMaxRecLen(edit, line) != 0) {
            rc = -1;
            break;
        }
        if (p->Recfm == 'V' && option == 'S') LineTrimPad(edit, line);
        const uint8_t* bytes = line->Text();
        int length = line->textLength;
        if (work && length <= workSize) {
            length = TabsCompress(edit, work, bytes, workSize, length, p->TabsOut);
            bytes = work;
        }
        if (RecordWrite(edit, lb, bytes, length) != 0) {
            rc = -1;
            break;
        }
    }
    if (work) MemFree(work);
    static const uint8_t eof = 0x1A;
    if (rc == 0 && p->Recfm == 'V' && p->BOOLeofwrite) rc = StagedWrite(lb, &eof, 1);
    if (rc == 0) rc = StageFlush(lb);
    delete[] s_stage.bytes;
    s_stage.bytes = nullptr;
    s_stage.used = 0;
    if (rc == 0 && fflush(lb->file) != 0) rc = -1;
    return rc;
}

int FileSave(EditRecord* edit, int ending) {
    SessionContext* s = edit->session;
    FileProfile* p = edit->profile;
    if (!p) return -1;
    const int checkpoint = strstr(edit->fileName, "-VynCheckpoint") != nullptr;
    if (edit->mode == 'B' || edit->mode == 'V') {
        // The changes are still only in memory: the edit stays modified.
        MsgShow(s, "", "SAVE is disabled, file not written");
        return -1;
    }
    char target[VYN_PATH_MAX];
    NetDriveMap(s, edit->fullName, target, sizeof target);
    if (!edit->loadBuffer) {
        edit->loadBuffer = MemNew<LoadBuffer>();
        edit->loadBuffer->endOfFile = 1;
    }
    LoadBuffer* lb = edit->loadBuffer;
    lb->bomWritten = 0;
    int loaded = LoadComplete(edit);
    if (loaded == 0) SaveMacroRun(edit);
    FileLoadClose(edit);
    if (loaded != 0 || LoadComplete(edit) != 0) {
        MsgShowF(s, "", "File not written to disk:\n\n%s", target);
        return -1;
    }
    int longest = DataLinesCheck(edit, target);
    if (longest < 0) return -1;

    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA(target, &found);
    const int exists = h != INVALID_HANDLE_VALUE && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
    if (exists) {
        // The name keeps the spelling stored on the disk.
        char* namePart = strrchr(target, '\\');
        namePart = namePart ? namePart + 1 : target;
        size_t room = sizeof target - static_cast<size_t>(namePart - target);
        if (strcmp(namePart, found.cFileName) != 0 && strlen(found.cFileName) < room)
            StrCopyField(namePart, room, found.cFileName);
    }
    if (exists && (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
        // A read-only file is not written over: it stays as it is.
        edit->ending = 0;
        MsgShowF(s, "", "Unable to re-open for write:\n\n%s\n\nUse SAVEAS to save under a different name.", target);
        if (!ending && edit->writeLock) RelockFile(edit, target);
        return -1;
    }

    if (DiskChangeAccepted(edit, target) != 0) {
        edit->ending = 0;
        MsgShowF(s, "", "File not written to disk:\n\n%s", target);
        if (!ending && edit->writeLock) RelockFile(edit, target);
        return -1;
    }
    // Bytes the load changed are written only when the user wants them so: No leaves the file as
    // it is and the edit open.
    if (!checkpoint && !LoadChangesAsk(edit)) {
        edit->ending = 0;
        if (!ending && edit->writeLock) RelockFile(edit, target);
        return -1;
    }
    char passing[VYN_PATH_MAX + 16];
    if (SuffixedName(passing, sizeof passing, target, SAVE_PASSING_SUFFIX) != 0 ||
        PassingNameFree(s, target, passing) != 0) {
        edit->ending = 0;
        MsgShowF(s, "", "File not written to disk:\n\n%s", target);
        if (!ending && edit->writeLock) RelockFile(edit, target);
        return -1;
    }

    const char* mode = VarGet(s, "ZBACKUP");
    if (!mode) mode = "";
    int backup = strcmp(mode, "ALWAYS") == 0 || (strcmp(mode, "FILEPROF") == 0 && p->BOOLbackup);
    if (checkpoint || edit->encryptOnEnd) backup = 0;
    const int hasBytes = exists && (found.nFileSizeLow != 0 || found.nFileSizeHigh != 0);
    s_kept.kind = KEPT_NONE;
    if (hasBytes && backup && FileBackup(edit, target) != 0) {
        OldBackupDeleteEnd(s);
        MsgShowF(s, "", "File not written to disk:\n\n%s", target);
        if (!ending && edit->writeLock) RelockFile(edit, target);
        return -1;
    }

    lb->file = s_failStep == SAVE_FAIL_CREATE ? nullptr : NewFileOpen(passing);
    if (!lb->file) {
        edit->ending = 0;
        MsgShowF(s, "", "Unable to re-open for write:\n\n%s\n\nUse SAVEAS to save under a different name.", target);
        BackupUndo();
        OldBackupDeleteEnd(s);
        if (exists) MsgShowF(s, "", "File not written, your original file is unchanged:\n\n%s", target);
        if (!ending && edit->writeLock) RelockFile(edit, target);
        return -1;
    }
    OldBackupDeleteStart();
    // Every byte of a save goes through the stage, which writes in large pieces: the stream adds no buffer.
    setvbuf(lb->file, nullptr, _IONBF, 0);
    s_outTotal = 0;
    if (p->NumberAuto == NUMAUTO_FULL && p->NumberType != NUMTYPE_NONE) {
        EditRenumber(edit);
        longest = DataLinesCheck(edit, target);
    }
    int rc = longest < 0 ? -1 : DataLinesWrite(edit, lb, longest);
    if (fclose(lb->file) != 0) rc = -1;
    lb->file = nullptr;
    OldBackupDeleteEnd(s);
    if (s_failStep == SAVE_CUT_WRITE || s_failStep == SAVE_CUT_PLACE) {
        s_kept.kind = KEPT_NONE;
        return -1;  // stopped here, as by the end of the program: nothing is tidied
    }
    if (rc != 0) {
        MsgShowF(s, "", "Write error on file:\n%s", target);
        DeleteFileA(passing);
        BackupUndo();
        if (exists) MsgShowF(s, "", "File not written, your original file is unchanged:\n\n%s", target);
        if (!ending && edit->writeLock) RelockFile(edit, target);
        return -1;
    }
    if (s_failStep == SAVE_FAIL_PLACE || !MoveFileExA(passing, target, MOVEFILE_REPLACE_EXISTING)) {
        edit->ending = 0;
        MsgShowF(s, "FILE95", "Unable to replace the file by its new text:\n\n%s\n\nThe file is unchanged.",
                 target);
        DeleteFileA(passing);
        BackupUndo();
        if (!ending && edit->writeLock) RelockFile(edit, target);
        return -1;
    }
    s_kept.kind = KEPT_NONE;
    // Side-file failures are reported and never undo the save of the file itself.
    if (VarIsTrue(s, "ZEDIT.STICKY.LABELS")) LabelsFileSave(edit);
    AnnotFileWrite(edit);
    if (!checkpoint && !edit->quietSave) MsgShow(s, "FILE90", "File saved");
    DiskStateRead(&lb->disk, target);
    if (!ending && edit->writeLock && RelockFile(edit, target) != 0) {
        MsgShowF(s, "", "Unable to re-open file for write after SAVE:\n\n%s", target);
        return -1;
    }
    FileModTimeText(target, lb->modTime, sizeof lb->modTime);
    edit->modified = 0;
    if (edit->newFile) edit->newFileSaved = 1;
    return 0;
}
