/*
 * Keeps a session's named text values in 26 sorted lists, one per first letter, in a table made at
 * the first use. VarFindOrCreate checks and upper-cases a name and adds a missing record; VarGet
 * and VarPut then read or fill that record's value block. At the start, the profile file fills
 * only variables that do not exist yet, and the write puts the marked ones back through a work
 * file. The value stack, the ZDSN variables and the replacement of &-references in command text
 * are all built on these named values.
 */
#include "core/vars.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/session.h"

// Reads and writes under an invalid name land on this variable. It must itself pass VarNameCheck,
// or VarFindOrCreate, which calls itself with it, would never return.
static const char kNullVar[] = "ZNULLVAR";
static const char* const kPersistFile = PERSISTENT_VARS_FILE;
static const int kPersistLine = 2047;  // characters of a line, its line end included

const char* const g_varKeyNames[VAR_KEY_COUNT] = {"Encrypt.Key", "Decrypt.Key", "EncryptPathLogon.Key",
                                                  "EncryptPathOn.Key"};

// Case is ignored because the pool stores names in upper case while the list above is in mixed
// case. A null name gives 0.
int VarHoldsKey(const char* name) {
    for (const char* k : g_varKeyNames)
        if (name && _stricmp(name, k) == 0) return 1;
    return 0;
}

// The cast holds only while link is the first member of SessionVar.
static SessionVar* VarOf(DListNode* n) { return reinterpret_cast<SessionVar*>(n); }

// Expects a character already in upper case; a lower-case letter is refused here.
static int VarNameCharOk(char c, bool first) {
    if (c >= 'A' && c <= 'Z') return 1;
    if (first) return 0;
    return (c >= '0' && c <= '9') || c == '.' || c == '_';
}

static void StrUpperCopy(char* dst, const char* src, size_t n) {
    for (size_t i = 0; i < n; i++) dst[i] = AsciiUpper(src[i]);
    dst[n] = '\0';
}

// The table walk of a valid upper-case name; returns the record or null.
static SessionVar* VarLookup(VarTable* t, const char* up, uint32_t len) {
    // VarNameCheck has made sure that the first character is A to Z, so the index stays within
    // 0..25.
    DList* bucket = &t->buckets[up[0] - 'A'];
    for (DListNode* n = bucket->head; n; n = n->next) {
        SessionVar* v = VarOf(n);
        // Names of another length are passed over before any compare, so the order test below only
        // ever sees names of equal length.
        if (v->nameLength != len) continue;
        uint32_t i = 0;
        while (i < len && (unsigned char)v->name[i] == (unsigned char)up[i]) i++;
        if (i == len) return v;
        // The bucket is in ascending order, so a greater name of the same length means that the
        // wanted one cannot follow.
        if ((unsigned char)v->name[i] > (unsigned char)up[i]) return nullptr;
    }
    return nullptr;
}

// Validates and upper-cases a name into up[64]; 0 when it breaks a rule (nothing is reported).
static int VarNameCheck(const char* name, char* up, uint32_t* len) {
    if (!name) return 0;
    size_t n = strlen(name);
    // The length is tested before the copy because up has room for 63 characters and the
    // terminator only.
    if (n < (size_t)VAR_NAME_MIN || n > (size_t)VAR_NAME_MAX) return 0;
    StrUpperCopy(up, name, n);
    for (size_t i = 0; i < n; i++)
        if (!VarNameCharOk(up[i], i == 0)) return 0;
    *len = (uint32_t)n;
    return 1;
}

// The table is made by the first call that needs it. Null means that memory ran out, and the next
// call tries again.
static VarTable* VarTableOf(SessionContext* s) {
    if (!s->varTable) s->varTable = MemNew<VarTable>();
    return s->varTable;
}

// Returns null only when memory runs out. An invalid name is reported and gives the ZNULLVAR
// record instead, so callers that must know whether their own name was taken have to compare
// v->name, as PersistentLineTake does.
SessionVar* VarFindOrCreate(SessionContext* s, const char* name) {
    VarTable* t = VarTableOf(s);
    if (!t) return nullptr;
    size_t n = name ? strlen(name) : 0;
    if (n < (size_t)VAR_NAME_MIN || n > (size_t)VAR_NAME_MAX) {
        MsgShowF(s, "", "Varname must be between  %d  and  %d  characters long:\n\n%s", VAR_NAME_MIN, VAR_NAME_MAX,
                 name ? name : "");
        return VarFindOrCreate(s, kNullVar);
    }
    char up[VAR_NAME_MAX + 1];
    uint32_t len = 0;
    if (!VarNameCheck(name, up, &len)) {
        MsgShowF(s, "",
                 "Varname:  %s\n\nFirst char of name must be from set  'a..z',  'A..Z'\n\nSubsequent chars must be "
                 "from set,\n\n      Dot '.'\n      Underscore '_'\n      'a..z',  'A..Z',  '0..9'",
                 name);
        return VarFindOrCreate(s, kNullVar);
    }
    SessionVar* v = VarLookup(t, up, len);
    if (v) return v;
    // MemNew has to hand out zeroed memory: VarGet and VarPut test value for null on a fresh
    // record, and capacity and persistent are not set here.
    v = MemNew<SessionVar>();
    if (!v) return nullptr;
    memcpy(v->name, up, len + 1);
    v->nameLength = len;
    DList* bucket = &t->buckets[up[0] - 'A'];
    // Stops at the first name that is not smaller and inserts before it, which keeps the ascending
    // order that lets VarLookup stop early. With no such name the record goes to the end.
    DListNode* at = bucket->head;
    while (at && strcmp(VarOf(at)->name, up) < 0) at = at->next;
    if (at) DListInsertBefore(bucket, at, &v->link);
    else DListAppend(bucket, &v->link);
    if (len > t->longestName) t->longestName = len;
    return v;
}

// Returns the pool's own buffer, not a copy, and never null. A later VarPut to the same variable
// may overwrite or free it, so copy the text before writing. Asking for an unknown name adds an
// empty record.
const char* VarGet(SessionContext* s, const char* name) {
    SessionVar* v = VarFindOrCreate(s, name);
    return (v && v->value) ? v->value : "";
}

int VarPut(SessionContext* s, const char* name, const char* value) {
    SessionVar* v = VarFindOrCreate(s, name);
    if (!v) return -1;
    if (!value || !*value) {
        // The whole block is cleared, not just its first byte, so no tail of a longer value stays
        // in it. The block is kept for the next value.
        if (v->value) memset(v->value, 0, v->capacity);
        return 0;
    }
    size_t needed = strlen(value) + 1;
    // A value that points into this variable's own block always fits, so the block is never freed
    // while it is still the source.
    if (v->value && needed > v->capacity) {
        MemFree(v->value);
        v->value = nullptr;
        v->capacity = 0;
    }
    if (!v->value) {
        // Rounds up to a multiple of 16: 16 bytes needed give 16, 17 give (17 + 15) / 16 * 16 =
        // 32. Small changes of length then reuse the block.
        uint32_t cap = (uint32_t)((needed + 15) / 16 * 16);
        v->value = static_cast<char*>(MemAlloc(cap));
        if (!v->value) return -1;
        v->capacity = cap;
    }
    // memmove, because value may overlap the block, as when a variable is set to a part of its own
    // text.
    memmove(v->value, value, needed);
    return 0;
}

// Unlike the other calls by name, this one neither adds a record nor reports an invalid name.
int VarExists(SessionContext* s, const char* name) {
    if (!s->varTable) return 0;
    char up[VAR_NAME_MAX + 1];
    uint32_t len = 0;
    if (!VarNameCheck(name, up, &len)) return 0;
    return VarLookup(s->varTable, up, len) ? 1 : 0;
}

// Empties the variable and ends its persistence, but the record stays in its bucket, so VarExists
// still returns 1. An unknown name is even added by the call.
void VarDelete(SessionContext* s, const char* name) {
    SessionVar* v = VarFindOrCreate(s, name);
    if (!v) return;
    v->persistent = 0;
    if (v->value) v->value[0] = '\0';
}

int VarIsTrue(SessionContext* s, const char* name) { return strcmp(VarGet(s, name), "TRUE") == 0; }

int VarPutInt(SessionContext* s, const char* name, long value) {
    char buf[24];
    snprintf(buf, sizeof buf, "%ld", value);
    return VarPut(s, name, buf);
}

// strtol stops at the first character that is no digit, so "12abc" gives 12, and an empty value
// gives 0.
long VarGetInt(SessionContext* s, const char* name) { return strtol(VarGet(s, name), nullptr, 10); }

void VarSetPersistent(SessionContext* s, const char* name, int persistent) {
    SessionVar* v = VarFindOrCreate(s, name);
    if (v) v->persistent = persistent ? 1 : 0;
}

void VarPersistentDefault(SessionContext* s, const char* name, const char* value) {
    if (value && !*VarGet(s, name)) VarPut(s, name, value);
    VarSetPersistent(s, name, 1);
}

static int StrEqualUpper255(const char* a, const char* b) {
    size_t la = strlen(a), lb = strlen(b);
    // Texts longer than 255 characters never count as equal, so VarPushValue does not find
    // duplicates among them.
    if (la > 255 || lb > 255 || la != lb) return 0;
    for (size_t i = 0; i < la; i++)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return 0;
    return 1;
}

// Puts value on top of the list stack.1, stack.2 and so on, with the count in stack.0 and the
// limit in stack.SIZE. With SIZE 4 and entries A B C D, pushing C gives C A B D, and pushing E
// gives E A B C.
void VarPushValue(SessionContext* s, const char* stack, const char* value) {
    char name[VAR_NAME_MAX + 16];
    snprintf(name, sizeof name, "%s.SIZE", stack);
    // An unset SIZE reads as 0 and is refused here, so it must be set before the first push.
    long size = VarGetInt(s, name);
    if (size < 4 || size > 32) {
        MsgShowF(s, "", "Var %s.SIZE must be set within range %d..%d, VarPushValue ignored", stack, 4, 32);
        return;
    }
    SessionVar* sizeVar = VarFindOrCreate(s, name);
    // The persistence of stack.SIZE decides for the whole stack: the count and the entries are
    // marked to match.
    int persist = sizeVar ? (int)sizeVar->persistent : 0;
    // The value may be the buffer of one of the stack's own entries: keep a copy.
    std::string newValue = value ? value : "";
    snprintf(name, sizeof name, "%s.0", stack);
    long count = VarGetInt(s, name);
    if (count >= 1 && persist) VarSetPersistent(s, name, 1);
    long n = count < size ? count : size;
    for (long i = 1; i <= n; i++) {
        snprintf(name, sizeof name, "%s.%ld", stack, i);
        if (StrEqualUpper255(newValue.c_str(), VarGet(s, name))) {
            // The value is already on top, so the order does not change. A match further down is
            // emptied instead, and the copy below then leaves it out.
            if (i == 1) return;
            VarPut(s, name, "");
        }
    }
    long k = 0;
    char temp[32];
    // The new order is built in VSTACKTEMP variables first, since writing entries in place would
    // overwrite ones not yet read.
    snprintf(temp, sizeof temp, "VSTACKTEMP.%ld", ++k);
    VarPut(s, temp, newValue.c_str());
    for (long i = 1; i <= n; i++) {
        snprintf(name, sizeof name, "%s.%ld", stack, i);
        std::string entry = VarGet(s, name);
        if (entry.empty()) continue;
        snprintf(temp, sizeof temp, "VSTACKTEMP.%ld", ++k);
        VarPut(s, temp, entry.c_str());
    }
    // A full stack yields one text more than fits (SIZE 4: k is 5), and this drops the oldest.
    long m = k < size ? k : size;
    snprintf(name, sizeof name, "%s.0", stack);
    VarPutInt(s, name, m);
    for (long j = 1; j <= m; j++) {
        snprintf(name, sizeof name, "%s.%ld", stack, j);
        snprintf(temp, sizeof temp, "VSTACKTEMP.%ld", j);
        std::string entry = VarGet(s, temp);
        VarPut(s, name, entry.c_str());
        if (persist) VarSetPersistent(s, name, 1);
    }
    // Entries past the new count are emptied and lose their mark, so they are not saved.
    for (long j = m + 1; j <= size; j++) {
        snprintf(name, sizeof name, "%s.%ld", stack, j);
        VarDelete(s, name);
    }
}

static int IsNameSep(char c) { return c == ' ' || c == ',' || c == '='; }

// One line of the persistent-variables file.
static void PersistentLineTake(SessionContext* s, char* line) {
    if (line[0] != 'Z') {
        // Names of other variables are letters, digits, dots and underscores (so that every name the
        // writer writes reads back).
        const char* p = line;
        while (*p == ' ') p++;
        const char* q = p;
        while (*q && !IsNameSep(*q)) {
            char c = *q;
            bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '_';
            if (!ok) return;
            q++;
        }
        // The line ended without a separator after the name, so it holds no value.
        if (!*q) return;
    }
    line[strcspn(line, "\r\n")] = '\0';
    char* p = line;
    while (*p == ' ') p++;
    char* nameStart = p;
    while (*p && !IsNameSep(*p)) p++;
    // The end of the name is only remembered here. Writing the terminator at once would stop the
    // next loop, which has to start on that separator. "ABC = x" gives the name ABC and the value
    // x.
    char* nameEnd = p;
    while (*p && IsNameSep(*p)) p++;
    *nameEnd = '\0';
    if (!*nameStart) return;
    // A variable that exists already wins over the file, and of two lines with the same name the
    // first counts.
    if (VarExists(s, nameStart)) return;
    SessionVar* v = VarFindOrCreate(s, nameStart);
    if (!v) return;
    // A name the pool rejected lands on ZNULLVAR, which is never made persistent from the file.
    if (strcmp(v->name, kNullVar) == 0 && _stricmp(nameStart, kNullVar) != 0) return;
    VarPut(s, nameStart, p);
    v->persistent = 1;
}

int PersistentVarsRead(SessionContext* s) {
    char path[VYN_PATH_MAX], oldName[VYN_PATH_MAX];
    if (PathJoin(oldName, sizeof oldName, s->userOptionsDir, "VYNTE.prf") == 0 && FileExists(oldName) &&
        PathJoin(path, sizeof path, s->userOptionsDir, kPersistFile) == 0)
        MoveFileA(oldName, path);
    FILE* f = nullptr;
    // Read as bytes: in text mode a x'1A' would end the read, and every variable after it would be
    // lost (and erased from the file at the end of the run).
    if (PathJoin(path, sizeof path, s->userOptionsDir, kPersistFile) == 0) f = fopen(path, "rb");
    // The all-users file is only a fallback: the two files are never merged.
    if (!f && PathJoin(path, sizeof path, s->allUsersOptionsDir, kPersistFile) == 0) f = fopen(path, "rb");
    if (!f) return -1;
    OptReader r;
    OptReaderStart(s, f, path, &r, "VARS10");
    char line[kPersistLine + 1];
    for (int number = 1; !r.notText && fgets(line, sizeof line, f); number++) {
        size_t n = strlen(line);
        // The last line of a file may lack its line end; the test for the end of the file keeps it
        // from being taken for an over-long one.
        bool whole = n > 0 && line[n - 1] == '\n';
        if (!whole && !feof(f)) {
            // An over-long line: take its first part, drop the rest of it.
            int c;
            while ((c = fgetc(f)) != EOF && c != '\n') {
            }
        }
        // A control character is reported; the variable keeps its value, so that nothing is lost.
        const int control = TextLineControlByte(std::string(line, strcspn(line, "\r\n")).c_str());
        if (control >= 0 && OptReaderBadLine(&r))
            MsgShowF(s, "VARS10", "%s, line %d:\nthe line holds a control character (x'%02X').", path, number, control);
        PersistentLineTake(s, line);
    }
    OptReaderClose(&r);
    return 0;
}

int PersistentVarsWrite(SessionContext* s) {
    char path[VYN_PATH_MAX], temp[VYN_PATH_MAX + 8];
    if (PathJoin(path, sizeof path, s->userOptionsDir, kPersistFile) != 0) {
        MsgShowF(s, "", "Unable to open PersistentVars file for WRITE:\n%s", path);
        return -1;
    }
    // Written beside the file and put in its place once complete, so a failed write leaves the
    // previous file whole.
    snprintf(temp, sizeof temp, "%s.new", path);
    FILE* f = fopen(temp, "w");
    if (!f) {
        MsgShowF(s, "", "Unable to open PersistentVars file for WRITE:\n%s", path);
        return -1;
    }
    bool ok = true;
    if (s->varTable) {
        for (int b = 0; b < 26; b++) {
            for (DListNode* n = s->varTable->buckets[b].head; n; n = n->next) {
                SessionVar* v = VarOf(n);
                if (!v->persistent || !v->value || !v->value[0] || VarHoldsKey(v->name)) continue;
                // A line holds at most kPersistLine characters with its line end: a longer value is cut.
                // So is a value at a line break, which would otherwise read back as a line of its own
                // and set a variable of its choosing.
                int room = kPersistLine - 2 - (int)v->nameLength;
                int len = (int)strcspn(v->value, "\r\n");
                if (fprintf(f, "%s=%.*s\n", v->name, len < room ? len : room, v->value) < 0) ok = false;
            }
        }
    }
    // Buffered text may reach the disk only now, so a full disk can first show here. The result
    // must be checked before the old file is replaced.
    if (fclose(f) != 0) ok = false;
    if (!ok || !MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(temp);
        MsgShowF(s, "", "Unable to open PersistentVars file for WRITE:\n%s", path);
        return -1;
    }
    return 0;
}

// C:\src\main.cpp gives ZDSNNAME main.cpp, ZDSNPATH C:\src, ZDSNEXT cpp, ZDSNBASE main and
// ZDSNTYPE *.cpp. Without a backslash only ZDSN is set.
void DsnVarsSet(SessionContext* s, const char* fileSpec) {
    VarPut(s, "ZDSN", fileSpec);
    const char* slash = strrchr(fileSpec, '\\');
    if (!slash) return;
    std::string name = slash + 1;
    std::string dir;
    // For a root the backslash belongs to the path and is kept.
    if (PathIsRoot(fileSpec, slash)) dir.assign(fileSpec, (size_t)(slash - fileSpec) + 1);
    else dir.assign(fileSpec, (size_t)(slash - fileSpec));
    VarPut(s, "ZDSNNAME", name.c_str());
    VarPut(s, "ZDSNPATH", dir.c_str());
    // Only the last dot splits: a.tar.gz gives the base a.tar and the extension gz. Without a dot
    // the extension is empty and the type is "*".
    size_t dot = name.rfind('.');
    std::string ext, base;
    if (dot != std::string::npos) {
        ext = name.substr(dot + 1);
        base = name.substr(0, dot);
    } else {
        base = name;
    }
    VarPut(s, "ZDSNEXT", ext.c_str());
    VarPut(s, "ZDSNBASE", base.c_str());
    std::string type = "*";
    if (!ext.empty()) type += "." + ext;
    VarPut(s, "ZDSNTYPE", type.c_str());
}

struct SysVarRef {
    const char* lower;
    const char* upper;
    const char* var;  // null: a literal ';'
};

// The first matching prefix is taken, so &zdsn must stand after the longer names that begin with
// it. Only all-lower and all-upper spellings match.
static const SysVarRef kSysVarRefs[] = {
    {"&zflistpath", "&ZFLISTPATH", "ZFLISTPATH"}, {"&zdsnpath", "&ZDSNPATH", "ZDSNPATH"},
    {"&zdsnname", "&ZDSNNAME", "ZDSNNAME"},       {"&zdsnbase", "&ZDSNBASE", "ZDSNBASE"},
    {"&zdsnext", "&ZDSNEXT", "ZDSNEXT"},          {"&zdsn", "&ZDSN", "ZDSN"},
    {"&zhome", "&ZHOME", "ZHOME"},                {"&zsemi", "&ZSEMI", nullptr},
};

static int StartsWith(const char* p, const char* prefix) { return strncmp(p, prefix, strlen(prefix)) == 0; }

// Cuts silently at targetSize - 1, which leaves room for the terminator.
static void Emit(char* target, int targetSize, int* o, const char* text) {
    for (; *text && *o < targetSize - 1; text++) target[(*o)++] = *text;
}

// The value of one reference into the target: as it is, or as form makes it. -1 when form refused
// the value (its variable's name then goes to refused).
static int EmitValue(SessionContext* s, const char* var, int quoted, SysVarValueForm form, char* target,
                     int targetSize, int* o, std::string* refused) {
    const char* value = VarGet(s, var);
    if (!form) {
        Emit(target, targetSize, o, value);
        return 0;
    }
    // Room for every character doubled and a pair of quotes.
    std::string formed(2 * strlen(value) + 3, '\0');
    if (form(value, quoted, &formed[0], (int)formed.size()) != 0) {
        *refused = var;
        return -1;
    }
    // c_str ends the text at the first zero byte, so the unused rest of formed is not copied.
    Emit(target, targetSize, o, formed.c_str());
    return 0;
}

int SysVarsExpandFor(SessionContext* s, const char* source, char* target, int targetSize, SysVarValueForm form,
                     char* refusedVar, int refusedSize) {
    if (refusedVar && refusedSize > 0) refusedVar[0] = '\0';
    if (!target || targetSize <= 0) return 0;
    int o = 0;
    int quoted = 0;  // inside a stretch of the source enclosed in double quotes
    std::string refused;
    const char* p = source ? source : "";
    while (*p && o < targetSize - 1) {
        if (*p != '&') {
            // Only quotes of the source count. Values go straight to the target, so a quote or an
            // & inside one is not interpreted.
            if (*p == '"') quoted = !quoted;
            target[o++] = *p++;
            continue;
        }
        bool replaced = false;
        for (const SysVarRef& r : kSysVarRefs) {
            const char* hit = StartsWith(p, r.lower) ? r.lower : StartsWith(p, r.upper) ? r.upper : nullptr;
            if (!hit) continue;
            // The loop goes on through the table after a hit, so a reference that follows directly
            // may be replaced in the same pass.
            p += strlen(hit);
            if (!r.var) Emit(target, targetSize, &o, ";");
            else if (EmitValue(s, r.var, quoted, form, target, targetSize, &o, &refused) != 0) break;
            replaced = true;
        }
        // The break above leaves only the table loop; this one ends the expansion.
        if (!refused.empty()) break;
        if (StartsWith(p, "&zuser") || StartsWith(p, "&ZUSER")) {
            // Letters and digits after &zuser belong to the name: &zuser1 reads ZUSER1.
            p += 6;
            std::string name = "ZUSER";
            while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9')) name += *p++;
            if (EmitValue(s, name.c_str(), quoted, form, target, targetSize, &o, &refused) != 0) break;
            replaced = true;
        }
        // An & that starts no known reference is copied as it stands.
        if (!replaced) target[o++] = *p++;
    }
    target[o] = '\0';
    if (!refused.empty()) {
        if (refusedVar && refusedSize > 0) StrCopyField(refusedVar, (size_t)refusedSize, refused.c_str());
        return -1;
    }
    // Something of the source or of a value did not fit.
    if (form && (*p || o >= targetSize - 1)) return -1;
    // Without form, cut text also arrives here and its length is returned. With form, a target
    // filled to its last place has already counted as not fitting.
    return o;
}

int SysVarsExpand(SessionContext* s, const char* source, char* target, int targetSize) {
    return SysVarsExpandFor(s, source, target, targetSize, nullptr, nullptr, 0);
}
