// The macro run driver: a verb found in no command table runs the macro of that name, and the
// errors of a run are written to the macro error file and shown.
#include "macro/macrorun.h"

#include <cassert>
#include <cctype>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "filelist/flist.h"
#include "macro/macrocomp.h"
#include "macro/macroexec.h"
#include "macro/macrolex.h"
#include "macro/macrovar.h"

MacroRoot* MacroRootGet(SessionContext* s) {
    if (!s->macroRoot) {
        MacroRoot* root = MemNew<MacroRoot>();
        root->session = s;
        s->macroRoot = root;
    }
    return static_cast<MacroRoot*>(s->macroRoot);
}

void MacroRootFree(SessionContext* s) {
    MacroRoot* root = static_cast<MacroRoot*>(s->macroRoot);
    if (!root) return;
    for (int i = 0; i < MACRO_FILE_SLOTS; i++)
        if (root->files[i]) fclose(root->files[i]);
    if (root->pswPool) MemFree(root->pswPool);
    MemFree(root);
    s->macroRoot = nullptr;
}

int MacroFileSlotTake(MacroRecord* r, FILE* f) {
    for (int i = 0; i < MACRO_FILE_SLOTS; i++) {
        if (r->root->files[i]) continue;
        r->root->files[i] = f;
        r->root->fileOwner[i] = r;
        return i + 1;
    }
    return 0;
}

// Closes the files the run of r opened; those of outer runs stay open for them.
static void FileSlotsClose(MacroRecord* r) {
    for (int i = 0; i < MACRO_FILE_SLOTS; i++) {
        if (!r->root->files[i] || r->root->fileOwner[i] != r) continue;
        fclose(r->root->files[i]);
        r->root->files[i] = nullptr;
        r->root->fileOwner[i] = nullptr;
    }
}

static void RunUnlink(MacroRecord* r) {
    MacroRoot* root = r->root;
    MacroRecord** p = &root->runHead;
    MacroRecord* prev = nullptr;
    while (*p && *p != r) {
        prev = *p;
        p = &(*p)->link;
    }
    if (!*p) return;
    *p = r->link;
    if (root->runTail == r) root->runTail = prev;
    r->link = nullptr;
}

// When the text up to the first stop character names a path (a backslash comes before the stop),
// copies its directory (a drive or share root keeps its backslash) and returns where the name
// begins; returns the text itself otherwise, and null when the directory is too long.
static const char* PathSplit(const char* text, const char* stops, char* dir, size_t size) {
    char set[8];
    snprintf(set, sizeof set, "%s\\", stops);
    if (text[strcspn(text, set)] != '\\') return text;
    size_t len = strcspn(text, stops);
    const char* slash = text;
    for (size_t i = 0; i < len; i++)
        if (text[i] == '\\') slash = text + i;
    size_t dirLen = (size_t)(slash - text);
    if (dirLen > 0 && (slash[-1] == ':' || slash[-1] == '\\')) dirLen++;
    if (StrCopyFieldN(dir, size, text, dirLen)) return nullptr;
    return slash + 1;
}

// Splits the expanded command text into directory, macro name and argument tail. 0, or -1 after
// a message.
static int RunTextSplit(SessionContext* s, const char* text, MacroRecord* r) {
    const char* namePart = *text == '"' ? PathSplit(text + 1, "\"", r->dir, sizeof r->dir)
                                        : PathSplit(text, " ", r->dir, sizeof r->dir);
    if (!namePart) {
        MsgShowF(s, "", "Macro path too long:\n\n%.300s", text);
        return -1;
    }
    // A bare name is looked for first in the folder of what is shown (beside the edited file).
    if (namePart == text + (*text == '"')) FListQuickDir(s, r->dir, sizeof r->dir);
    if (*namePart == '"') namePart++;
    size_t n = strcspn(namePart, ". \"");
    if (n == 0 || n > 31) {
        char file[1100];
        snprintf(file, sizeof file, "%.*s.C", (int)n, namePart);
        for (char* c = file; *c; c++) *c = AsciiUpper(*c);
        MsgShowF(s, "", n ? "Macro source file name too long, %s" : "Unable to find macro source file:\n\n%s",
                 file);
        return -1;
    }
    StrCopyFieldN(r->name, sizeof r->name, namePart, n);
    const char* t = namePart + n;
    if (*t == '.') {
        t++;
        if (*t == 'c' || *t == 'C') t++;
    }
    if (*t == '"') t++;
    while (*t == ' ') t++;
    if (strlen(t) > 255) {
        MsgShowF(s, "", "Macro arguments too long (at most 255 characters):\n\n%.200s...", t);
        return -1;
    }
    strcpy(r->tail, t);
    return 0;
}

// Full path of a macro file: in the record's directory when that holds it (a drive A directory is
// never probed: a floppy drive would be spun up for every macro), else along ZPATH.MACROS; ""
// when found nowhere.
static void SourceFind(MacroRecord* r, const char* file, char* out, size_t size) {
    out[0] = '\0';
    if (r->dir[0] && r->dir[0] != 'a' && r->dir[0] != 'A') {
        char path[600];
        size_t n = strlen(r->dir);
        snprintf(path, sizeof path, "%s%s%s", r->dir, n && r->dir[n - 1] == '\\' ? "" : "\\", file);
        if (FileExists(path)) {
            snprintf(out, size, "%s", path);
            return;
        }
    }
    char found[PATH_SEARCH_OUT];
    PathVarSearch(r->root->session, "ZPATH.MACROS", file, found);
    snprintf(out, size, "%s", found);
}

MacroRecord* MacroPrepare(SessionContext* s, const char* text, int* result) {
    if (!text) text = "";
    MacroRoot* root = MacroRootGet(s);
    *result = -1;
    if (g_ui.nestedMacrosRefused && root->runHead) {
        // The edition's dialogs do not wait: a nested run could outlive the dialog its caller
        // shows, and nothing would take the answer.
        MsgShowF(s, "", "Not allowed to call a macro from within a macro:\n\n%.900s", text);
        return nullptr;
    }
    char work[1024];
    if (SysVarsExpand(s, text, work, sizeof work) < 0) StrCopyField(work, text);

    *result = -1;
    // A macro that runs itself through a command would start runs without end, until the status
    // words of all of them were used up: refused as an error of the macro whose command asked.
    int running = 0;
    for (MacroRecord* run = root->runHead; run; run = run->link) running++;
    if (running >= MACRO_NEST_MAX) {
        char text[300];
        snprintf(text, sizeof text,
                 "RUNTIME: macro not run: %.64s; macros run one inside another through commands more than %d "
                 "deep, look for a macro that runs itself",
                 work, MACRO_NEST_MAX);
        MacroRecord* caller = root->runTail;
        const MacroStmt* at = caller ? caller->current : nullptr;
        if (at) MacroError(caller, at->fileName, at->line, at->column, text);
        else MsgShow(s, "", text);
        return nullptr;
    }
    MacroRecord* r = MemNew<MacroRecord>();
    r->root = root;
    if (RunTextSplit(s, work, r) != 0) {
        MemFree(r);
        return nullptr;
    }
    // Every run has a record of its own, also a run of a macro that is already running: an outer
    // run's variables stay its own.
    if (root->runTail)
        root->runTail->link = r;
    else
        root->runHead = r;
    root->runTail = r;

    char file[40];
    snprintf(file, sizeof file, "%s.C", r->name);
    for (char* c = file; *c; c++) *c = AsciiUpper(*c);
    SourceFind(r, file, r->sourcePath, sizeof r->sourcePath);
    if (!r->sourcePath[0]) {
        MsgShowF(s, "", "Unable to find macro source file:\n\n%s", file);
        RunUnlink(r);
        MacroRecordFree(r);
        return nullptr;
    }
    // Includes and error positions are looked for beside the source found.
    StrCopyField(r->dir, r->sourcePath);
    char* slash = strrchr(r->dir, '\\');
    if (slash) *(slash > r->dir && (slash[-1] == ':' || slash[-1] == '\\') ? slash + 1 : slash) = '\0';

    *result = MacroLoad(r, file);
    if (*result == 0) {
        r->curLine = r->lineFirst;
        MacroLex(r);
    }
    if (*result == 0 && r->errorCode == 0) {
        MacroVar* argc = VarNew(r, "argc");
        MacroVar* argv = VarNew(r, "argv");
        argc->type = MVAR_INT;
        argv->type = MVAR_STRING;
        argv->isArray = 1;
        DListAppend(&r->globals, reinterpret_cast<DListNode*>(argc));
        DListAppend(&r->globals, reinterpret_cast<DListNode*>(argv));
        MacroCompile(r);
    }
    if (*result == 0) *result = r->errorCode;
    return r;
}

int MacroRunFinish(MacroRecord* r, int result) {
    if (result == 0 && r->errorCode == 0 && r->fnFirst) {
        MacroFunction* entry = r->fnFirst;
        if (PswNew(r, entry, entry->bodyFirst, entry->bodyFirst)) {
            r->endMacro = 0;
            entry->returned = 0;
            MacroStart(r);
        }
        MacroPswUnwind(r);
        MacroKeysDroppedTell(r);
    }
    assert(!r->pswTop && !r->pswBottom);
    if (result == 0) result = r->errorCode;
    FileSlotsClose(r);
    RunUnlink(r);
    MacroErrorShow(r);
    return result;
}

int MacroRun(SessionContext* s, const char* text) {
    int result;
    MacroRecord* r = MacroPrepare(s, text, &result);
    return r ? MacroRunFinish(r, result) : -1;
}

// ---------------------------------------------------------------------------------------------
// Errors

void MacroError(MacroRecord* r, const char* fileName, int line, int column, const char* text) {
    SessionContext* s = r->root->session;
    r->errorCode = -1;
    snprintf(r->lastError, sizeof r->lastError, "%s", text);
    int first = 0;
    if (!r->errFile) {
        if (TempFilePath(s, "VYNerrmsg.txt", r->errPath, sizeof r->errPath) != 0) r->errPath[0] = 0;
        r->errFile = fopen(r->errPath, "wb");
        first = 1;
    }
    char path[300];
    SourceFind(r, fileName ? fileName : "", path, sizeof path);
    if (!fileName || !fileName[0]) path[0] = '\0';
    const char* shown = path[0] ? path : (fileName ? fileName : "");
    if (first && r->errFile) fprintf(r->errFile, "%s\n", shown);
    char lineText[1400];
    snprintf(lineText, sizeof lineText, "%s(%d,%d) %s", shown, line, column, text);
    if (r->errFile)
        fprintf(r->errFile, "%s\n", lineText);
    else
        MsgShow(s, "", lineText);
}

// Runs "<verb> <name>" with the name quoted, so that no character of a folder's or file's name
// ends it and runs the rest as commands: 0, or -1 (with a message) when it does not fit.
static int NamedFileCommand(SessionContext* s, const char* verb, const char* name) {
    char quoted[VYN_PATH_MAX + 2], command[VYN_PATH_MAX + 16];
    if (PathQuoteForCommand(name, quoted, sizeof quoted) != 0 ||
        snprintf(command, sizeof command, "%s %s", verb, quoted) >= static_cast<int>(sizeof command)) {
        MsgShowF(s, "", "Drive+Path+Filename too long:\n%s", name);
        return -1;
    }
    CallPcmdExecute(s, command);
    return 0;
}

void MacroErrorShow(MacroRecord* r) {
    SessionContext* s = r->root->session;
    if (r->errFile) {
        fclose(r->errFile);
        r->errFile = nullptr;
        char first[256] = "";
        FILE* f = fopen(r->errPath, "r");
        if (f) {
            if (!fgets(first, sizeof first, f)) first[0] = '\0';
            fclose(f);
        }
        first[strcspn(first, "\r\n")] = '\0';
        if (!first[0]) {
            // No source to show the errors in: the message says them, and nothing is opened.
            MsgShowF(s, "", "Macro %s has an error:\n\n%s", r->name, r->lastError);
            MacroRecordFree(r);
            return;
        }
        const char* newEdits = VarGet(s, "ZEDIT.NEWEDITS");
        if (!newEdits || strcmp(newEdits, "KeepInCurrentSession") != 0) {
            MsgShowF(s, "",
                     "Macro %s has an error (Source: %s).\n\nInvoke OPTIONS, item EDITOR, set field 'NewEdits' to "
                     "'KeepInCurrentSession' to enable merging error messages with macro source.\n\nOtherwise we "
                     "simply browse raw message file.",
                     r->name, r->sourcePath);
            NamedFileCommand(s, "browse", r->errPath);
        } else if (!TaskFileInEdit(s, first)) {
            if (NamedFileCommand(s, "edit", first) == 0 && NamedFileCommand(s, "mergemsg", r->errPath) == 0)
                CallPcmdExecute(s, "top;locate special");
        } else {
            MsgShowF(s, "",
                     "Macro %s has an error (Source: %s).\n\nDo not execute a macro from the same window where it "
                     "is being edited.",
                     r->name, r->sourcePath);
            NamedFileCommand(s, "browse", r->errPath);
        }
    }
    MacroRecordFree(r);
}

static void StmtListFree(MacroStmt* first);

static void StmtFree(MacroStmt* st) {
    if (!st) return;
    switch (st->type) {
    case MST_CALL:
    case MST_LITERAL:
        if (st->operand1) MemFree(st->operand1);
        break;
    case MST_VAR: {
        MacroVarRef* ref = static_cast<MacroVarRef*>(st->operand1);
        if (ref) {
            StmtFree(ref->subscript);
            MemFree(ref);
        }
        break;
    }
    case MST_CASE: {
        char** values = static_cast<char**>(st->operand1);
        if (values) {
            for (uint32_t i = 0; i < st->small1; i++)
                if (values[i]) MemFree(values[i]);
            MemFree(values);
        }
        break;
    }
    case MST_IF:
    case MST_WHILE:
        StmtListFree(static_cast<MacroStmt*>(st->operand1));
        break;
    default:
        StmtFree(static_cast<MacroStmt*>(st->operand1));
        break;
    }
    StmtListFree(st->list1First);
    StmtListFree(st->list2First);
    MemFree(st);
}

static void StmtListFree(MacroStmt* first) {
    while (first) {
        MacroStmt* next = first->link;
        StmtFree(first);
        first = next;
    }
}

void MacroStmtFree(MacroStmt* st) { StmtFree(st); }

void MacroRecordFree(MacroRecord* r) {
    if (!r) return;
    if (r->errFile) fclose(r->errFile);
    for (int i = 0; i < MACRO_DLL_SLOTS; i++)
        if (r->dllEntries[i]) MemFree(r->dllEntries[i]);  // DLL entry-point rows
    for (MacroSourceLine* l = r->lineFirst; l;) {
        MacroSourceLine* next = l->link;
        MemFree(l);
        l = next;
    }
    for (MacroToken* t = r->tokFirst; t;) {
        MacroToken* next = t->next;
        if (t->text) MemFree(t->text);
        MemFree(t);
        t = next;
    }
    StmtListFree(r->globFirst);
    for (MacroFunction* f = r->fnFirst; f;) {
        MacroFunction* next = f->link;
        for (MacroVarRef* p = f->parmFirst; p;) {
            MacroVarRef* pn = p->link;
            StmtFree(p->subscript);
            MemFree(p);
            p = pn;
        }
        StmtListFree(f->initFirst);
        StmtListFree(f->bodyFirst);
        MacroVarListFree(r, &f->frame);
        for (int i = 0; i < MACRO_SAVED_FRAMES; i++) MacroVarListFree(r, &f->saved[i]);
        MemFree(f);
        f = next;
    }
    MacroVarListFree(r, &r->globals);
    MacroVarFree(r, r->result);
    MemFree(r);
}
