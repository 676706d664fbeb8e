// EXPORT writes the selected lines to another file in the edit's record format; CREATE and REPLACE
// export a C/CC or M/MM block through it. A file that exists is replaced only once its successor
// is completely written and closed: the records go to a work file beside it, which then takes its
// place.
#include "editcmd/export.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "edit/selection.h"
#include "editcmd/clipboard.h"
#include "editcmd/lcmdblock.h"
#include "editcmd/lcmdrange.h"

static const int EXPORT_TAIL_MAX = 1024;

enum { IFEXIST_ABORT = 'A', IFEXIST_OVERWRITE = 'O', IFEXIST_PROMPT = 'P' };

struct ExportParms {
    int rule;                     // IFEXIST_* or another character (refused once the file exists)
    int append;
    int names;                    // file names given
    char name[EXPORT_TAIL_MAX];   // the one file name, unquoted
    char ruleWord[EXPORT_TAIL_MAX];
};

// Splits the tail into the IFEXIST rule, APPEND and one file name (bare, or quoted with " or ').
static void ExportParmsParse(const char* tail, ExportParms* out) {
    memset(out, 0, sizeof *out);
    out->rule = IFEXIST_PROMPT;
    const char* p = tail ? tail : "";
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        char token[EXPORT_TAIL_MAX];
        size_t n = 0;
        const int quoted = *p == '"' || *p == '\'';
        if (quoted) {
            const char q = *p++;
            while (*p && *p != q) {
                if (n + 1 < sizeof token) token[n++] = *p;
                ++p;
            }
            if (*p == q) ++p;
        } else {
            while (*p && *p != ' ') {
                if (n + 1 < sizeof token) token[n++] = *p;
                ++p;
            }
        }
        token[n] = 0;
        if (!quoted && (strncmp(token, "IFEXIST", 7) == 0 || strncmp(token, "ifexist", 7) == 0)) {
            out->rule = AsciiUpper(token[7]);
            StrCopyField(out->ruleWord, token);
        } else if (!quoted && (strncmp(token, "APPEND", 6) == 0 || strncmp(token, "append", 6) == 0)) {
            out->append = 1;
        } else {
            if (out->names++ == 0) StrCopyField(out->name, token);
        }
    }
}

// The record terminator of a RECFM V export: the profile's, else the one the file was read with,
// else CR+LF (as SAVE writes); lineEnd is x'25' for EBCDIC files, else x'0A'.
static int ExportTerminator(EditRecord* e, uint8_t lineEnd, uint8_t* out) {
    const char* t = e->profile->AsciiRecordTerminator;
    const char* known[] = {"CR+LF", "LF", "CR"};
    int ok = 0;
    for (const char* k : known) ok |= strcmp(t, k) == 0;
    if (!ok && e->loadBuffer) t = e->loadBuffer->recordTerminator;
    if (strcmp(t, "LF") == 0) {
        out[0] = lineEnd;
        return 1;
    }
    if (strcmp(t, "CR") == 0) {
        out[0] = 0x0D;
        return 1;
    }
    out[0] = 0x0D;
    out[1] = lineEnd;
    return 2;
}

// Writes the data lines first..last as records; 0, or -1 on a write error.
static int ExportRecordsWrite(EditRecord* e, FILE* f, LineRecord* first, LineRecord* last) {
    FileProfile* p = e->profile;
    const uint8_t lineEnd = FileProfIsEbcdic(p) ? 0x25 : 0x0A;
    uint8_t term[2];
    const int termLen = p->Recfm == 'V' ? ExportTerminator(e, lineEnd, term) : 0;
    uint8_t before[16], after[16];
    const int beforeLen = p->Recfm == 'R' ? RdpStatic(p->RDPStaticBefore, before) : 0;
    const int afterLen = p->Recfm == 'R' ? RdpStatic(p->RDPStaticAfter, after) : 0;
    const int intel = strcmp(p->RDPReclenByteOrder, "Intel") == 0;
    int rc = 0;
    for (LineRecord* l = first; l && rc == 0; l = l->next) {
        if (l->type == LINE_DATA) {
            if (p->Recfm == 'V') {
                // A record refused the room for its padding is not written short.
                if (AsciiUpper(p->TrailingBlanksOption[0]) == 'P' && LinePadToMaxRecLen(e, l) != 0) {
                    rc = -1;
                    break;
                }
                if (AsciiUpper(p->TrailingBlanksOption[0]) == 'S') LineTrimPad(e, l);
            }
            const size_t len = static_cast<size_t>(l->textLength);
            if (p->Recfm == 'R') {
                const int value = l->textLength + p->RDPAddToReclen;
                uint8_t field[2];
                field[intel ? 0 : 1] = static_cast<uint8_t>(value & 0xFF);
                field[intel ? 1 : 0] = static_cast<uint8_t>((value >> 8) & 0xFF);
                if (fwrite(before, 1, beforeLen, f) != static_cast<size_t>(beforeLen) || fwrite(field, 1, 2, f) != 2 ||
                    fwrite(after, 1, afterLen, f) != static_cast<size_t>(afterLen))
                    rc = -1;
            }
            if (len && fwrite(l->Text(), 1, len, f) != len) rc = -1;
            if (termLen && fwrite(term, 1, termLen, f) != static_cast<size_t>(termLen)) rc = -1;
        }
        if (l == last) break;
    }
    return rc;
}

static int ExportEnd(EditRecord* e, int rc) {
    SelectionClear(e);
    return rc;
}

int EditExportCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    char text[EXPORT_TAIL_MAX];
    StrCopyField(text, tail ? tail : "");
    ExportParms parms;
    ExportParmsParse(text, &parms);
    if (parms.names > 1) {
        MsgShow(s, "", "EXPORT:  only allowed to specify one file name.");
        return ExportEnd(e, -1);
    }
    const char* dir = VarGet(s, "ZDSNPATH");
    if (!dir || !dir[0]) dir = e->directory;
    if (!parms.name[0]) {
        // No name typed: the user picks the target in the Open dialog, in the file's folder.
        CallFileBrowseDialog(s, parms.name, sizeof parms.name, dir, nullptr);
        if (!parms.name[0]) return ExportEnd(e, -1);
    }
    char target[VYN_PATH_MAX];
    if (PathResolve(dir, parms.name, target, sizeof target) != 0) {
        MsgShowF(s, "", "EXPORT file name too long:\n%s", parms.name);
        return ExportEnd(e, -1);
    }
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(e, &first, &last, &c1, &c2);
    if (!first || !last) {
        MsgShow(s, "", "Use mouse or ZZ line command to make selection before invoking EXPORT");
        return ExportEnd(e, 0);
    }
    const DWORD attrs = GetFileAttributesA(target);
    const int exists = attrs != INVALID_FILE_ATTRIBUTES;
    if (exists && (attrs & FILE_ATTRIBUTE_DIRECTORY)) {
        MsgShow(s, "", "Can not export to directory.");
        return ExportEnd(e, -1);
    }
    if (exists && !parms.append) {
        if (parms.rule == IFEXIST_ABORT) {
            MsgShow(s, "", "File exists, can not CREATE.");
            return ExportEnd(e, -1);
        }
        if (parms.rule == IFEXIST_PROMPT) {
            MsgSound(s);
            char question[MSG_TEXT_MAX + 1];
            snprintf(question, sizeof question, "%s already exists, replace it?", target);
            if (UiMessageBox(s, question, "Vyn Message", UI_BOX_OKCANCEL) != UI_ANSWER_OK) return ExportEnd(e, -1);
        } else if (parms.rule != IFEXIST_OVERWRITE) {
            MsgShowF(s, "", "EXPORT:  invalid IFEXIST option:  %s", parms.ruleWord);
            return ExportEnd(e, -1);
        }
    }
    // A new file is written under its name; an existing one is first written beside it.
    const int replace = exists && !parms.append;
    char work[VYN_PATH_MAX + 32];
    if (replace) {
        if (snprintf(work, sizeof work, "%s.VynExport%lu", target, GetCurrentProcessId()) >=
            static_cast<int>(sizeof work)) {
            MsgShowF(s, "", "Unable to open file for write:\n%s", target);
            return ExportEnd(e, -1);
        }
    } else {
        StrCopyField(work, target);
    }
    FILE* f = fopen(work, parms.append ? "ab" : "wb");
    if (!f) {
        MsgShowF(s, "", "Unable to open file for write:\n%s", target);
        return ExportEnd(e, -1);
    }
    int rc = ExportRecordsWrite(e, f, first, last);
    if (fclose(f) != 0) rc = -1;
    if (rc != 0) {
        if (replace || !exists) DeleteFileA(work);
        MsgShowF(s, "", "Write error on file:\n%s", target);
        return ExportEnd(e, -1);
    }
    if (replace && !MoveFileExA(work, target, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(work);
        MsgShow(s, "", "Unable to delete existing file, can not REPLACE.");
        return ExportEnd(e, -1);
    }
    if (!VarIsTrue(s, "ZSUPPRESSEXPORTMSG"))
        MsgShowF(s, "SELECT110", "%s\n\n%s", !exists ? "Created:" : parms.append ? "Appended:" : "Replaced:", target);
    return ExportEnd(e, 0);
}

// ---------------------------------------------------------------------------------------------
// CREATE and REPLACE

// Takes a complete block out of its slot: its prefix fields are blanked and the pair cleared.
static int BlockTake(EditRecord* e, int slot, LineRecord** first, LineRecord** last) {
    EditLineSlot& p = e->slots[slot];
    if (!p.first || !p.last) return 0;
    *first = p.first;
    *last = p.last;
    LineCmdFieldSet(e, p.first, "");
    LineCmdFieldSet(e, p.last, "");
    p.first = p.last = nullptr;
    return 1;
}

// The block becomes the Z/ZZ pair and so the whole-line selection.
static void BlockSelect(EditRecord* e, LineRecord* first, LineRecord* last) {
    e->slots[SLOT_ZZ].first = first;
    e->slots[SLOT_ZZ].last = last;
    LcmdSelectBlockRun(e);
}

int EditCreateReplace(EditRecord* e, const char* exportParms) {
    LineRecord *first = nullptr, *last = nullptr;
    int move = 0;
    if (!BlockTake(e, SLOT_CC, &first, &last)) move = BlockTake(e, SLOT_MM, &first, &last);
    if (!first) {
        StrCopyField(e->exportParms, exportParms);
        e->blockWaiting = 1;
        MsgShow(e->session, "TASK100", "CREATE/REPLACE waiting for CC or MM block.");
        return -1;
    }
    last = LinesExtendedLast(e, last);
    BlockSelect(e, first, last);
    const int rc = EditExportCmd(e, exportParms);
    if (rc == 0 && move) {
        // The block was written: now it leaves the file.
        BlockSelect(e, first, last);
        if (SelectionExists(e)) SelectionCut(e, nullptr);
        SelectionClear(e);
    }
    return rc;
}

static int CreateReplace(EditRecord* e, const char* word, const char* tail) {
    char parms[EDIT_TEXT_FIELD];
    if (snprintf(parms, sizeof parms, "%s%s%s", word, tail && *tail ? " " : "", tail ? tail : "") >=
        static_cast<int>(sizeof parms)) {
        MsgShowF(e->session, "", "File name too long:\n%s", tail);
        return -1;
    }
    return EditCreateReplace(e, parms);
}

int EditCreateCmd(EditRecord* e, const char* tail) { return CreateReplace(e, "IFEXISTABORT", tail); }
int EditReplaceCmd(EditRecord* e, const char* tail) { return CreateReplace(e, "IFEXISTOVERWRITE", tail); }
