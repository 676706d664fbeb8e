#include "core/options.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"

void OptFileName(const char* kind, const char* name, char* out, size_t size) {
    snprintf(out, size, "%s.%s.txt", kind, name);
}

// ZPATH.OPTIONS is worked out afresh at every open, so a value set by hand never lasts.
static void OptPathSet(SessionContext* s) {
    char list[VYN_PATH_MAX * 3 + 16];
    snprintf(list, sizeof list, "%s;%s;%s\\Profiles\\", s->userOptionsDir, s->allUsersOptionsDir, s->installDir);
    VarPut(s, "ZPATH.OPTIONS", list);
}

// The group's file name, lower-cased: VynOptions.Editor -> vynoptions.editor.txt. A name that
// does not fit whole is left empty, so that it opens nothing rather than a file of a cut name.
static void OptGroupFileName(const char* group, char* out, size_t size) {
    out[0] = '\0';
    if (!group || strlen(group) + sizeof "VynOptions..txt" > size) return;
    StoredObjFileName("VynOptions", group, out, size);
}

FILE* OptFileOpen(SessionContext* s, const char* group, const char* mode) {
    OptPathSet(s);
    char name[256];
    OptGroupFileName(group, name, sizeof name);
    // Read as bytes: a x'1A' in the text would end a read in text mode, and the settings after it
    // would be lost without a word. OptLineRead takes the CR of a line end away.
    if (mode && (mode[0] == 'r' || mode[0] == 'R') && !strchr(mode, 'b') && !strchr(mode, '+')) mode = "rb";
    return FileOpenByPath(s, "ZPATH.OPTIONS", name, mode);
}

static void OptWriteFailed(SessionContext* s, const char* group, const char* msgId) {
    const char* form = Edition().optionWriteFailed;
    MsgShowF(s, msgId ? msgId : "", form ? form : "Unable to write option file:\n%s", group);
}

int OptFileWriteOpen(SessionContext* s, const char* group, PathWriteFile* w, const char* msgId) {
    OptPathSet(s);
    char name[256];
    OptGroupFileName(group, name, sizeof name);
    if (name[0] && PathWriteOpen(s, "ZPATH.OPTIONS", name, w) == 0) return 0;
    w->stream = nullptr;
    OptWriteFailed(s, group, msgId);
    return -1;
}

int OptFileWriteClose(SessionContext* s, const char* group, PathWriteFile* w, const char* msgId) {
    if (PathWriteClose(s, w) == 0) return 0;
    OptWriteFailed(s, group, msgId);
    return -1;
}

int OptReaderOpen(SessionContext* s, const char* group, OptReader* r) {
    char file[256];
    OptGroupFileName(group, file, sizeof file);
    OptReaderStart(s, OptFileOpen(s, group, "r"), file, r);
    return r->f ? 0 : -1;
}

// Whether the stream holds a NUL byte; read from its start, and put back there.
static int StreamHoldsNul(FILE* f) {
    char block[4096];
    int nul = 0;
    size_t n;
    while (!nul && (n = fread(block, 1, sizeof block, f)) > 0) nul = memchr(block, 0, n) != nullptr;
    rewind(f);
    return nul;
}

void OptReaderStart(SessionContext* s, FILE* f, const char* file, OptReader* r, const char* msgId) {
    r->s = s;
    r->f = f;
    StrCopyField(r->file, file ? file : "");
    r->number = 0;
    r->lineEnded = 1;
    r->badLines = 0;
    r->msgId = msgId ? msgId : "OPTIONS96";
    r->notText = f && StreamHoldsNul(f);
    if (r->notText)
        MsgShowF(s, r->msgId,
                 "%s:\nthe file is not text (it holds NUL bytes): none of it is read, and the defaults are used.",
                 r->file);
}

void OptReaderClose(OptReader* r) {
    if (r->f) fclose(r->f);
    r->f = nullptr;
    if (r->badLines > OPT_BAD_LINES_SHOWN)
        MsgShowF(r->s, r->msgId, "%s:\n%d bad lines in all were left out; only the first %d were shown.", r->file,
                 r->badLines, OPT_BAD_LINES_SHOWN);
    r->badLines = 0;
}

int OptReaderBadLine(OptReader* r) { return ++r->badLines <= OPT_BAD_LINES_SHOWN; }

int OptLineRead(OptReader* r, char* line, size_t size) {
    assert(r->f && size > 1);
    if (r->notText) return 0;
    for (;;) {
        size_t n = 0;
        int c = EOF;
        while (n + 1 < size && (c = getc(r->f)) != EOF && c != '\n') line[n++] = static_cast<char>(c);
        if (n == 0 && c == EOF) return 0;
        if (r->lineEnded) r->number++;
        r->lineEnded = c == '\n' || c == EOF;
        int strayCr = 0;
        if (!r->lineEnded) {
            // The piece filled the buffer: the line ends with it when the line end comes next (a
            // CR of the line end may stand in the piece or after it).
            const int next = getc(r->f);
            if (next == '\n' || next == EOF) {
                r->lineEnded = 1;
            } else if (next == '\r' && line[n - 1] != '\r') {
                const int after = getc(r->f);
                if (after == '\n' || after == EOF) r->lineEnded = 1;
                else strayCr = 1;  // a CR inside the line
                if (after != EOF && after != '\n') ungetc(after, r->f);
            } else {
                ungetc(next, r->f);
            }
        }
        if (r->lineEnded && n > 0 && line[n - 1] == '\r') n--;
        line[n] = '\0';
        const int control = strayCr ? '\r' : TextLineControlByte(line);
        if (control < 0) return 1;
        if (OptReaderBadLine(r))
            MsgShowF(r->s, r->msgId, "%s, line %d:\nthe line holds a control character (x'%02X') and is left out.",
                     r->file, r->number, control);
        OptLineRestSkip(r);  // all of it, when it is longer than one piece
    }
}

void OptLineRestSkip(OptReader* r) {
    int c = 0;
    while (!r->lineEnded && (c = fgetc(r->f)) != EOF && c != '\n') {}
    r->lineEnded = 1;
}

int OptLineReadCut(OptReader* r, char* line, size_t size) {
    if (!OptLineRead(r, line, size)) return 0;
    OptLineRestSkip(r);
    return 1;
}

int OptLineReadWhole(OptReader* r, char* line, size_t size) {
    while (OptLineRead(r, line, size)) {
        if (r->lineEnded) return 1;
        if (OptReaderBadLine(r))
            MsgShowF(r->s, r->msgId, "%s, line %d:\nthe line is longer than %d characters and is left out.", r->file,
                     r->number, static_cast<int>(size) - 1);
        OptLineRestSkip(r);
    }
    return 0;
}

int TextLineControlByte(const char* line) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(line); *p; p++)
        if ((*p < 0x20 && *p != '\t') || *p == 0x7F) return *p;
    return -1;
}

int OptLineSplit(const char* line, char* keyword, char* value) {
    keyword[0] = value[0] = '\0';
    size_t k = strcspn(line, " ");
    if (k > (size_t)OPT_WORD_MAX) return -1;
    for (size_t i = 0; i < k; i++) keyword[i] = AsciiUpper(line[i]);
    keyword[k] = '\0';
    const char* v = line + k;
    while (*v == ' ') v++;
    StrCopyField(value, OPT_WORD_MAX + 1, v);
    return 0;
}

const char* OptLineNameValue(const char* line, size_t* nameLength) {
    *nameLength = strcspn(line, " ");
    const char* value = line + *nameLength;
    while (*value == ' ') value++;
    return value;
}

// The row whose keyword, in capitals, is exactly the given upper-cased keyword.
static const OptKeyword* OptKeywordFind(const OptKeyword* table, int count, const char* keyword) {
    for (int i = 0; i < count; i++) {
        const char* a = table[i].keyword;
        const char* b = keyword;
        while (*a && *b) {
            if (AsciiUpper(*a) != *b) break;
            a++;
            b++;
        }
        if (!*a && !*b) return &table[i];
    }
    return nullptr;
}

// A decimal number, optionally signed, with nothing after it; 0 when it is none or too long.
static int OptDecimal(const char* text, long* out) {
    const char* p = text;
    if (*p == '-' || *p == '+') p++;
    size_t digits = strspn(p, "0123456789");
    if (digits == 0 || digits > 9 || p[digits]) return 0;
    *out = strtol(text, nullptr, 10);
    return 1;
}

// One alternative of an allowed list against the value.
static int OptAlternativeAllows(const char* alt, size_t n, const char* value, int withCase) {
    char a[128];
    if (n >= sizeof a) return 0;
    memcpy(a, alt, n);
    a[n] = '\0';
    const char* dots = strstr(a, "..");
    long lo, hi, v;
    if (dots && a[0] != '@') {
        std::string low(a, (size_t)(dots - a));
        return OptDecimal(low.c_str(), &lo) && OptDecimal(dots + 2, &hi) && OptDecimal(value, &v) && v >= lo && v <= hi;
    }
    if (strcmp(a, "@colors") == 0) {
        const char* comma = strchr(value, ',');
        if (!comma) return 0;
        std::string fg(value, (size_t)(comma - value));
        const char* f = fg.c_str();
        const char* b = comma + 1;
        while (*f == ' ') f++;
        while (*b == ' ') b++;
        long x, y;
        return OptDecimal(f, &x) && OptDecimal(b, &y) && x >= 0 && x <= 15 && y >= 0 && y <= 15;
    }
    if (strcmp(a, "@font") == 0) {
        // face[,size[,weight[,charset]]]: a face of at most 31 characters, a size of 1 to 72 points.
        std::string parts[4];
        int count = 0;
        for (const char* p = value; count < 4;) {
            size_t len = count < 3 ? strcspn(p, ",") : strlen(p);
            parts[count++] = StrBlanksCut(std::string(p, len));
            if (!p[len]) break;
            p += len + 1;
        }
        if (parts[0].empty() || parts[0].size() > 31 || parts[2].size() > 31 || parts[3].size() > 31) return 0;
        return parts[1].empty() || (OptDecimal(parts[1].c_str(), &v) && v >= 1 && v <= 72);
    }
    return withCase ? strcmp(a, value) == 0 : _stricmp(a, value) == 0;
}

int OptValueAllowed(const char* allowed, const char* text) {
    if (!allowed || !text || !*text) return 1;
    // Trailing blanks are kept in the value but do not count here.
    std::string trimmed(text);
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    const char* value = trimmed.c_str();
    int withCase = *allowed == '=';
    if (withCase) allowed++;
    for (const char* p = allowed;;) {
        size_t n = strcspn(p, "|");
        if (OptAlternativeAllows(p, n, value, withCase)) return 1;
        if (!p[n]) return 0;
        p += n + 1;
    }
}

void OptValueRefused(SessionContext* s, const char* file, const char* keyword, const char* value, const char* def) {
    const int shown = 60;  // a long value is shown by its beginning
    char rest[300];
    if (def) snprintf(rest, sizeof rest, "The default '%s' is used.", def);
    else StrCopyField(rest, "The line is left out.");
    MsgShowF(s, "", "%s:\nthe value of %s is not allowed:\n'%.*s%s'\n\n%s", file, keyword, shown, value,
             strlen(value) > (size_t)shown ? "..." : "", rest);
}

void OptKeywordsRead(SessionContext* s, const char* group, const OptKeyword* table, int count,
                     OptKeywordHook hook) {
    OptReader r;
    if (OptReaderOpen(s, group, &r) == 0) {
        char line[OPT_LINE_MAX + 1], keyword[OPT_WORD_MAX + 1], value[OPT_WORD_MAX + 1];
        while (OptLineRead(&r, line, sizeof line)) {
            if (OptLineSplit(line, keyword, value) != 0 || !keyword[0]) continue;
            const OptKeyword* row = OptKeywordFind(table, count, keyword);
            if (!row) continue;
            if (!OptValueAllowed(row->allowed, value)) {
                // Not kept, so neither used nor written back: the default takes its place below.
                if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, row->keyword, value, row->def);
                VarPut(s, row->var, "");
                continue;
            }
            VarPut(s, row->var, value);
            if (hook) hook(s, row, value);
        }
        OptReaderClose(&r);
    }
    for (int i = 0; i < count; i++) {
        if (!table[i].def || *VarGet(s, table[i].var)) continue;
        VarPut(s, table[i].var, table[i].def);
        if (hook) hook(s, &table[i], table[i].def);
    }
}

void OptLineWrite(FILE* f, const char* keyword, const char* value) {
    // A value stops at a line break: what follows it would read back as a keyword line of its own.
    if (!value) value = "";
    fprintf(f, "%s %.*s\n", keyword, (int)strcspn(value, "\r\n"), value);
}

void OptKeywordLinesWrite(SessionContext* s, FILE* f, const OptKeyword* table, int count) {
    for (int i = 0; i < count; i++) OptLineWrite(f, table[i].keyword, VarGet(s, table[i].var));
}

int OptKeywordsWrite(SessionContext* s, const char* group, const OptKeyword* table, int count) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, group, &w) != 0) return -1;
    OptKeywordLinesWrite(s, w.stream, table, count);
    return OptFileWriteClose(s, group, &w);
}

void OptRestore(SessionContext* s, const char* group) {
    char name[256], path[VYN_PATH_MAX];
    // RegExt is kept under its own name where its writer puts it.
    if (strcmp(group, "RegExt") == 0) StrCopyField(name, "RegExt");
    else OptGroupFileName(group, name, sizeof name);  // file names compare without case
    // A group name that is no plain file name (a menu name such as "..\x") names no user copy:
    // nothing outside the user options directory is ever removed.
    if (!PathNameIsPlain(name) || PathJoin(path, sizeof path, s->userOptionsDir, name) != 0 || !FileExists(path)) {
        MsgShowF(s, "OPTIONS95", "Options already at default settings:\n%s", group);
        return;
    }
    if (FileDelete(s, path) != 0) MsgShowF(s, "", "Unable to restore options:\n%s", group);
    else MsgShowF(s, "", "Options restored to defaults will take effect on the next invocation of Vyn:\n%s", group);
}

void OptMenuRestore(SessionContext* s, const char* menu) {
    char group[VYN_PATH_MAX];
    snprintf(group, sizeof group, "Menu.%s", menu);
    OptRestore(s, group);
}

void OptRestoreIn(SessionContext* s, const char* word, const OptRestoreForm& form) {
    for (const OptRestoreWord* g = form.groups; g->word; g++)
        if (strcmp(word, g->word) == 0) return OptRestore(s, g->group);
    if (strcmp(word, form.paletteWord) == 0) {
        form.palette(s);
    } else if (form.menus && strncmp(word, "MENU", 4) == 0) {
        const char* menu = word + 4;
        while (*menu == ' ') menu++;
        if (*menu) OptMenuRestore(s, menu);
    }
}

void OptRestoreCommand(SessionContext* s, const char* params) {
    static const OptRestoreWord kGroups[] = {
        {"ALIASCMD", "AliasCmds"},   {"ALIASFILEPROF", "AliasProfs"},   {"BACKUP", "BackupPaths"},
        {"COLORDISPLAY", "DisplayColors"}, {"DISPLAY", "Display"},     {"EDITOR", "Editor"},
        {"FILELIST", "Flist"},       {"FILTERS", "Filters"},           {"GENERAL", "General"},
        {"KEYS", "Keys"},            {"MESSAGES", "Messages"},         {"PATHASSOCIATE", "PathAssociate"},
        {"REGISTEREXT", "RegExt"},   {"SAVEDELETED", "SaveDeletedTypes"}, {nullptr, nullptr},
    };
    static const OptRestoreForm kForm = {kGroups, "COLORPALETTE", OptPaletteRestore, 1};
    if (params) OptRestoreIn(s, params, kForm);
}

void OptPaletteRestore(SessionContext* s) {
    for (int i = 0; i < 16; i++) {
        char name[32];
        snprintf(name, sizeof name, "ZCOLOR.PALETTE.%02d", i);
        VarPut(s, name, "");
    }
    PaletteDefaults(s);
    CallPcmdExecute(s, "DIALOG CLRPALETTE");
}

void XlateTblRestore(SessionContext* s, int n) {
    char name[64], path[VYN_PATH_MAX];
    snprintf(name, sizeof name, "VynXlateTbl%d.txt", n);
    if (PathJoin(path, sizeof path, s->userOptionsDir, name) != 0 || !FileExists(path)) {
        MsgShowF(s, "OPTIONS95", "Already at default:  Translate Table %d", n);
        return;
    }
    if (FileDelete(s, path) != 0) MsgShowF(s, "", "Unable to restore:  Translate Table %d", n);
    else MsgShowF(s, "", "Restored:  Translate Table %d", n);
}

// Kinds of stored objects with the name form each had before: prefix, "*." and extension.
struct OptKind {
    const char* kind;
    const char* formerExt;
    const char* formerPrefix;
};

static const OptKind kOptKinds[] = {
    {"VynClrScheme", "cs", ""},      {"VynClrSource", "clr", ""},   {"VynDialog", "dlg", ""},
    {"VynFileProf", "fp", ""},       {"VynHelp", "help", ""},       {"VynMenu", "mnu", ""},
    {"VynNamedLst", "dld", ""},      {"VynOptions", "txt", "Options"}, {"VynPosition", "pos", "Vyn"},
    {"VynPrntStyle", "pstl", ""},    {"VynStaticLst", "vynsl", ""}, {"VynUserCmd", "ucmd", ""},
};

static const OptKind* OptKindFind(const char* kind) {
    for (const OptKind& k : kOptKinds)
        if (strcmp(k.kind, kind) == 0) return &k;
    return nullptr;
}

// The former form, checked on the name itself: the prefix and the extension, without regard to
// case (the directory search also matches the short forms of long names).
static int OptFormerNameIs(const char* name, const OptKind* k) {
    size_t n = strlen(name), p = strlen(k->formerPrefix), e = strlen(k->formerExt);
    if (n < p + e + 1 || _strnicmp(name, k->formerPrefix, p) != 0) return 0;
    return name[n - e - 1] == '.' && _stricmp(name + n - e, k->formerExt) == 0;
}

void OptKindMigrateDir(SessionContext* s, const char* dir, const char* pattern, const char* kind) {
    if (!dir || !*dir) return;
    const OptKind* k = OptKindFind(kind);
    if (!k) return;
    char d[VYN_PATH_MAX];
    StrCopyField(d, dir);
    StrTrimBlanks(d);
    if (!d[0]) return;
    std::vector<std::string> names;
    if (DirFileNames(d, pattern, &names) != 0) return;
    size_t prefix = strlen(k->formerPrefix);
    for (const std::string& name : names) {
        if (!OptFormerNameIs(name.c_str(), k)) continue;
        std::string stem = name.substr(prefix);
        stem = stem.substr(0, stem.find('.'));
        char from[VYN_PATH_MAX], to[VYN_PATH_MAX], newName[VYN_PATH_MAX];
        if (snprintf(newName, sizeof newName, "%s.%s.txt", kind, stem.c_str()) >= (int)sizeof newName) continue;
        if (PathJoin(from, sizeof from, d, name.c_str()) != 0 || PathJoin(to, sizeof to, d, newName) != 0) continue;
        // A file of the new name wins: the old one stays and is tried again at the next start.
        MoveFileA(from, to);
    }
}

void OptKindMigrate(SessionContext* s, const char* kind) {
    const OptKind* k = OptKindFind(kind);
    if (!k) return;
    char pattern[64];
    snprintf(pattern, sizeof pattern, "%s*.%s", k->formerPrefix, k->formerExt);
    OptKindMigrateDir(s, s->userOptionsDir, pattern, kind);
    OptKindMigrateDir(s, s->allUsersOptionsDir, pattern, kind);
}

void OptKindsMigrate(SessionContext* s) {
    for (const OptKind& k : kOptKinds) OptKindMigrate(s, k.kind);
}

void StoredObjFileName(const char* kind, const char* name, char* out, size_t size) {
    OptFileName(kind, name, out, size);
    StrLower(out);
}
