// The command and file histories of the session, the named command-history sets and the static
// file lists (Favorites, Recent).
#include "core/history.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/edition.h"
#include "core/filerows.h"
#include "core/histfile.h"
#include "core/itemlist.h"
#include "core/listrows.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/cmdsecret.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"

const char kStaticListHeader[] = "*** Vyn Static List ***";
static const char kFileHistoryName[] = "VynFileHistory.txt";

// ---------------------------------------------------------------------------------------------
// Entry moves shared by both histories.

static void EntryRemove(char** entries, int n) {
    // n counts from 1. The pointers move, not the texts: removing entry 2 puts entry 3's buffer
    // second and so on, and the freed buffer is emptied and goes last. The array thus holds the
    // same buffers as before, none lost and none twice.
    assert(n >= 1 && n <= VYN_HISTORY_ENTRIES);
    char* freed = entries[n - 1];
    for (int i = n - 1; i < VYN_HISTORY_ENTRIES - 1; i++) entries[i] = entries[i + 1];
    freed[0] = '\0';
    entries[VYN_HISTORY_ENTRIES - 1] = freed;
}

// Opens entry 1 for a new text by moving the pointers down one place. The last entry's buffer is
// emptied and reused as the first, so the oldest text is gone.
static void EntryShift(char** entries) {
    char* dropped = entries[VYN_HISTORY_ENTRIES - 1];
    for (int i = VYN_HISTORY_ENTRIES - 1; i > 0; i--) entries[i] = entries[i - 1];
    dropped[0] = '\0';
    entries[0] = dropped;
}

// Counts the filled entries wherever they stand; it does not stop at an empty one.
static int EntriesUsed(char** entries) {
    int n = 0;
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++)
        if (entries[i][0]) n++;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Command history.

int PcmdHistoryLoad(SessionContext* s, const char* fileName) {
    // An entry holds what the edition keeps: a longer line is cut to that.
    int rc = BufsRead(s, s->commandHistory, fileName, VYN_HISTORY_ENTRIES, PcmdHistoryRulesOf().maxLength + 1);
    // A failed read leaves the count and the position as they were; PcmdHistoryRestore, which has
    // emptied the buffers by then, resets both itself.
    if (rc != 0) return rc;
    s->commandHistoryCount = EntriesUsed(s->commandHistory);
    s->commandHistoryPos = 1;
    return 0;
}

void PcmdHistoryRemove(SessionContext* s, int n) {
    if (n < 1 || n > VYN_HISTORY_ENTRIES) return;
    EntryRemove(s->commandHistory, n);
    s->commandHistoryCount = EntriesUsed(s->commandHistory);
}

void PcmdHistoryShift(SessionContext* s) { EntryShift(s->commandHistory); }

// These verbs are not recorded when typed alone. They are in upper case because PcmdHistoryKept
// upper-cases the verb before the lookup, and the null ends the list.
static const char* const kBareVerbs[] = {"COPY",  "CUT",   "DELETE", "DOWN", "END",   "HELP",
                                         "LEFT",  "PASTE", "RCHANGE", "RETRIEVE", "RETURN", "RFIND",
                                         "RIGHT", "RPCMD", "SPLIT",  "SWAP", "UP",    nullptr};
const PcmdHistoryRules kPcmdHistoryRules = {3, 255, 0, kBareVerbs, nullptr, nullptr};

const PcmdHistoryRules& PcmdHistoryRulesOf() {
    const PcmdHistoryRules* r = Edition().pcmdHistory;
    return r ? *r : kPcmdHistoryRules;
}

// Returns 1 when the line is to be recorded. With DOWN among the bare verbs, "down" gives 0, while
// "down 5" gives 1 because the verb's 4 characters are not the whole 6 of the line.
int PcmdHistoryKept(const PcmdHistoryRules& rules, const char* line) {
    // The width has to include the terminator, so that a line of maxLength characters fits the
    // buffer PcmdHistoryRecord copies it to.
    assert(rules.maxLength < VYN_PCMD_HISTORY_WIDTH);
    if (!line) return 0;
    size_t n = strlen(line);
    if (n < (size_t)rules.minLength || n > (size_t)rules.maxLength) return 0;
    // The span reaches n when the line is all digits, so "123" is refused while "123A" goes on to
    // the verb tests.
    if (!rules.numbersKept && strspn(line, "0123456789") == n) return 0;
    // The verb: up to the first blank or ';', upper-cased (a longer verb is in no list).
    size_t verbLength = strcspn(line, " ;");
    char verb[32];
    if (verbLength >= sizeof verb) return 1;
    memcpy(verb, line, verbLength);
    verb[verbLength] = '\0';
    StrUpper(verb);
    // A verb in this list is refused with or without operands, unlike the bare verbs below.
    if (WordListed(rules.neverVerbs, verb)) return 0;
    const bool bare =
        WordListed(rules.bareVerbs ? rules.bareVerbs : kBareVerbs, verb) || WordListed(rules.bareVerbsToo, verb);
    return verbLength == n && bare ? 0 : 1;
}

void PcmdHistoryRecord(SessionContext* s, const char* commandLine) {
    if (!PcmdHistoryKept(PcmdHistoryRulesOf(), commandLine)) return;
    if (PcmdLineHoldsKey(s, commandLine)) return;  // a key is never kept in the clear
    // An equal line is removed first, so that it moves to the top instead of standing twice. Its
    // freed buffer is then the last one, which EntryShift takes for the new entry, so no other
    // text is dropped. The comparison is exact: "Find x" and "find x" are two entries.
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) {
        if (strcmp(s->commandHistory[i], commandLine) == 0) {
            EntryRemove(s->commandHistory, i + 1);
            break;
        }
    }
    EntryShift(s->commandHistory);
    StrCopyField(s->commandHistory[0], VYN_PCMD_HISTORY_WIDTH, commandLine);
    s->commandHistoryCount = EntriesUsed(s->commandHistory);
    // The next retrieve starts again at the newest line.
    s->commandHistoryPos = 1;
    assert(s->commandHistoryCount >= 1 && s->commandHistoryCount <= VYN_HISTORY_ENTRIES);
}

// Reads the entry at the position, then steps on, going back to 1 after the last used one: with 3
// entries the calls give 1, 2, 3, 1.
const char* PcmdHistoryNext(SessionContext* s) {
    int pos = s->commandHistoryPos;
    if (pos < 1 || pos > VYN_HISTORY_ENTRIES) pos = 1;
    const char* entry = s->commandHistory[pos - 1];
    s->commandHistoryPos = pos >= s->commandHistoryCount ? 1 : pos + 1;
    return entry;
}

void PcmdHistoryRetrieve(SessionContext* s, const char* parameter) {
    char word[8];
    StrCopyField(word, parameter ? parameter : "");
    StrUpper(word);
    const char* text;
    if (strcmp(word, "BACK") == 0) {
        int pos = s->commandHistoryPos;
        // BACK steps before it reads, the reverse of PcmdHistoryNext. From 1 it wraps to the last
        // used entry; with an empty history that is 0, which the range check below turns into an
        // empty text.
        pos = pos > 1 ? pos - 1 : s->commandHistoryCount;
        s->commandHistoryPos = pos;
        text = pos >= 1 && pos <= VYN_HISTORY_ENTRIES ? s->commandHistory[pos - 1] : "";
    } else {
        text = PcmdHistoryNext(s);
    }
    UiCmdFieldSet(s, text ? text : "");
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

// The name of a saved set: letters and digits only. 0 when valid; otherwise the message is shown.
static int HistoryNameCheck(SessionContext* s, const char* verb, const char* name) {
    if (!name[0]) {
        MsgShowF(s, "", "%s requires one parameter:\n\nP1 = history-name", verb);
        return -1;
    }
    // The name becomes part of a file name, so this keeps out path separators, dots and wildcards.
    for (const char* p = name; *p; p++) {
        // The cast is needed because isalnum is undefined for a negative char.
        if (!isalnum(static_cast<unsigned char>(*p))) {
            MsgShowF(s, "",
                     "%s:  'history-name'  characters must come from set a-z, A-Z, 0-9\n\nNo blanks or punctuation "
                     "allowed.",
                     verb);
            return -1;
        }
    }
    return 0;
}

// The first word of the parameter text.
static void HistoryNameTake(const char* parameter, char* out, size_t size) {
    while (*parameter == ' ') parameter++;
    size_t n = strcspn(parameter, " ");
    // A word too long for the buffer is cut, not refused.
    if (n >= size) n = size - 1;
    memcpy(out, parameter, n);
    out[n] = '\0';
}

void PcmdHistorySave(SessionContext* s, const char* parameter) {
    char name[200], file[VYN_PATH_MAX];
    HistoryNameTake(parameter ? parameter : "", name, sizeof name);
    if (HistoryNameCheck(s, "CMDHISTORYSAVE", name) != 0) return;
    OptFileName("VynPcmdHistory", name, file, sizeof file);
    // BufsWrite has shown its own message on failure. It leaves out empty buffers, so a saved set
    // has no gaps.
    if (BufsWrite(s, s->commandHistory, file) != 0) return;
    MsgShowF(s, "CMDHISTORY10",
             "CMDHISTORYSAVE:  primary command history buffers saved under name:  %s\n\nUse command "
             "CMDHISTORYRESTORE to bring this command set back into history buffers.",
             name);
}

void PcmdHistoryRestore(SessionContext* s, const char* parameter) {
    char name[200], file[VYN_PATH_MAX], path[VYN_PATH_MAX];
    HistoryNameTake(parameter ? parameter : "", name, sizeof name);
    if (HistoryNameCheck(s, "CMDHISTORYRESTORE", name) != 0) return;
    OptFileName("VynPcmdHistory", name, file, sizeof file);
    // Tested before the buffers are emptied, so an unknown name leaves the current history in
    // place.
    if (PathJoin(path, sizeof path, s->userOptionsDir, file) != 0 || !FileExists(path)) {
        MsgShowF(s, "CMDHISTORY07", "CMDHISTORY not found:\n\n%s", path);
        return;
    }
    // BufsRead fills no more buffers than the file has lines; without this, older commands would
    // remain below a shorter set.
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) s->commandHistory[i][0] = '\0';
    if (PcmdHistoryLoad(s, file) != 0) {
        s->commandHistoryCount = 0;
        s->commandHistoryPos = 1;
        MsgShowF(s, "CMDHISTORY06", "CMDHISTORY  '%s'  not restored.  Command history buffers are now empty.", name);
        return;
    }
    MsgShowF(s, "CMDHISTORY05", "CMDHISTORYRESTORE:  primary command history buffers restored from:  %s", name);
}

// ---------------------------------------------------------------------------------------------
// File history, shared by the running instances through one file.

void FileHistoryLoad(SessionContext* s) {
    // Read into a fresh set first: the file is the whole history, so entries another instance
    // took out must not survive here; a file that cannot be read changes nothing.
    char fresh[VYN_HISTORY_ENTRIES][256] = {};
    char* rows[VYN_HISTORY_ENTRIES];
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) rows[i] = fresh[i];
    if (BufsRead(s, rows, kFileHistoryName) != 0) return;
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) StrCopyField(s->fileHistory[i], 256, fresh[i]);
}

// Puts text first among count slots, ignoring case in the search; returns 0 when it already stands
// first, whose spelling is then kept, else 1. For slots A, B, C, D and text "c", C's buffer is
// taken, A and B move down, and the result is c, A, B, D. A text not found takes over the last
// slot's buffer, dropping what it held.
int MruListAdd(char** slots, const char* text, int count, size_t size) {
    assert(slots && text && count >= 1);
    int at = count - 1, found = 0;
    for (int i = 0; i < count && !found; i++)
        if (_stricmp(slots[i], text) == 0) at = i, found = 1;
    if (found && at == 0) return 0;
    char* moved = slots[at];
    memmove(slots + 1, slots, static_cast<size_t>(at) * sizeof *slots);
    slots[0] = moved;
    StrCopyField(moved, size, text);  // in the form given
    return 1;
}

void FileHistoryRecord(SessionContext* s, const char* fullName) {
    if (!fullName || !fullName[0]) return;
    // Read again first, so that entries another instance has written since are kept when the file
    // is written back. A 0 from MruListAdd means nothing changed and saves the write.
    FileHistoryLoad(s);
    if (MruListAdd(s->fileHistory, fullName, VYN_HISTORY_ENTRIES)) BufsWrite(s, s->fileHistory, kFileHistoryName);
}

// Matches the stored spelling exactly, while FileHistoryRecord ignores case.
void FileHistoryRemove(SessionContext* s, const char* fullName) {
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) {
        if (strcmp(s->fileHistory[i], fullName) == 0) {
            EntryRemove(s->fileHistory, i + 1);
            BufsWrite(s, s->fileHistory, kFileHistoryName);
            return;
        }
    }
}

void FileHistoryClear(SessionContext* s) {
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) s->fileHistory[i][0] = '\0';
    // With no filled buffer left this writes an empty file, so another instance's next
    // FileHistoryLoad empties its history too.
    BufsWrite(s, s->fileHistory, kFileHistoryName);
    TaskPop(s);
}

// Writes the list without the header line, which RecentListDlg does not require, and stops at the
// first empty entry.
void FileHistoryToRecent(SessionContext* s) {
    char path[VYN_PATH_MAX];
    if (PathJoin(path, sizeof path, s->userOptionsDir, "VynStaticLst.Recent.txt") != 0) return;
    FILE* f = fopen(path, "w");
    if (!f) return;
    for (int i = 0; i < VYN_HISTORY_ENTRIES && s->fileHistory[i][0]; i++) fprintf(f, "%s\n", s->fileHistory[i]);
    fclose(f);
}

// ---------------------------------------------------------------------------------------------
// Static lists.

void StaticListPath(SessionContext* s, const char* dir, const char* listName, char* out, size_t size) {
    // Set before the path is built, so it holds dir even when the path does not fit and out
    // becomes empty; callers test path[0] for that.
    VarPut(s, "ZPATH.STATICLIST", dir);
    char file[VYN_PATH_MAX];
    OptFileName("VynStaticLst", listName, file, sizeof file);
    if (PathJoin(out, size, dir, file) != 0) out[0] = '\0';
}

int StaticListCreate(SessionContext* s) {
    char dir[VYN_PATH_MAX], path[VYN_PATH_MAX];
    StrCopyField(dir, s->userOptionsDir);
    StrTrimBlanks(dir);
    StaticListPath(s, dir, "FAVORITES", path, sizeof path);
    // Mode "w" empties a list that already exists.
    FILE* f = path[0] ? fopen(path, "w") : nullptr;
    if (!f) return 0;
    fputs(kStaticListHeader, f);
    fclose(f);
    return 0;
}

// The rows of the static lists: the name padded to the longest one, a blank, "In: " and the folder;
// by name the names are compared upper-cased, and a name met again goes before the first row of it.
static const FileRowsForm kStaticListRows = {0, " ", 1, 1, 0};

// Fills <dialogName>.List from the named static list. The result is 0 when the file had at least
// one line, be it just the header, and -1 when it is empty or cannot be opened.
int RecentListDlg(SessionContext* s, const char* dialogName, const char* listName) {
    char upper[64];
    StrCopyField(upper, listName);
    StrUpper(upper);
    // RECENT keeps the order of its file unless ZRECENTSORT is TRUE; other lists are sorted by
    // name whatever that variable says.
    int sorted = strcmp(upper, "RECENT") != 0 || strcmp(VarGet(s, "ZRECENTSORT"), "TRUE") == 0;
    char path[VYN_PATH_MAX];
    StaticListPath(s, s->userOptionsDir, listName, path, sizeof path);
    FILE* f = path[0] ? fopen(path, "rb") : nullptr;
    if (!f) return -1;
    const size_t capacity = 64 * 4;
    std::vector<std::string> files;
    int lines = 0;
    char line[258];
    while (fgets(line, sizeof line, f)) {
        lines++;
        line[strcspn(line, "\r\n")] = '\0';
        if (strcmp(line, kStaticListHeader) == 0) continue;
        // A line without a backslash has no folder to show after "In: "; paths past the capacity
        // of 256 are read but left out.
        if (!strchr(line, '\\') || files.size() >= capacity) continue;
        files.push_back(line);
    }
    fclose(f);
    std::vector<const char*> specs;
    // The pointers are taken once files has stopped growing, as a push_back could move the strings
    // and leave them dangling.
    for (const std::string& file : files) specs.push_back(file.c_str());
    const std::string list = std::string(dialogName) + ".List";
    FileRowsWrite(s, kStaticListRows, list.c_str(), specs.data(), static_cast<int>(specs.size()), sorted);
    return lines > 0 ? 0 : -1;
}

// Turns the rows of Favorites.List back into paths, the reverse of FileRowText: "a.txt   In:
// C:\src\" becomes "C:\src\a.txt". Opening empties the file, so the rows must be in the variables
// before the call.
void FavoritesDlg(SessionContext* s) {
    char path[VYN_PATH_MAX];
    StaticListPath(s, s->userOptionsDir, "Favorites", path, sizeof path);
    FILE* f = path[0] ? fopen(path, "w") : nullptr;
    if (!f) return;
    fprintf(f, "%s\n", kStaticListHeader);
    for (const std::string& entry : ListRowsGet(s, "Favorites.List")) {
        char row[600];
        StrCopyField(row, entry.c_str());
        // The first "In:" is the separator, since a Windows file name can hold no colon; a row
        // without it is left out.
        char* in = strstr(row, "In:");
        if (!in) continue;
        const char* dir = in + 3;
        while (*dir == ' ') dir++;
        *in = '\0';
        size_t len = strlen(row);
        while (len > 0 && row[len - 1] == ' ') row[--len] = '\0';
        fprintf(f, "%s%s\n", dir, row);
    }
    fclose(f);
}

// Takes fullName out of the list: up to 64 other lines are held in memory and written back under
// the header, while a line equal to fullName in any case is passed over. HistoryRemove relies on
// this.
void StaticListAdd(SessionContext* s, const char* listName, const char* fullName) {
    char file[VYN_PATH_MAX], path[VYN_PATH_MAX];
    OptFileName("VynStaticLst", listName, file, sizeof file);
    if (PathJoin(path, sizeof path, s->userOptionsDir, file) != 0) return;
    // As bytes: in text mode a x'1A' would end the read, and the entries after it would be left out
    // of the file written back.
    FILE* f = fopen(path, "rb");
    if (!f) return;
    static char kept[64][258];
    int n = 0;
    char line[258];
    while (fgets(line, sizeof line, f) && n < 64) {
        line[strcspn(line, "\r\n")] = '\0';
        if (strcmp(line, kStaticListHeader) == 0 || _stricmp(line, fullName) == 0) continue;
        StrCopyField(kept[n++], 258, line);
    }
    fclose(f);
    // Opened for writing once the reading is done, because "w" empties the file.
    f = fopen(path, "w");
    if (!f) return;
    fprintf(f, "%s\n", kStaticListHeader);
    for (int i = 0; i < n; i++) fprintf(f, "%s\n", kept[i]);
    fclose(f);
}

// ---------------------------------------------------------------------------------------------
// The stores of file names.

const HistoryForm kHistoryFormsShared[HISTORY_STORES] = {
    {HISTORY_IN_LIST, "FAVORITES", 0, 0},
    {HISTORY_IN_STACK, "ZFLIST.PATH", 0, 0},
    {HISTORY_IN_STACK, "ZFLIST.TYPE", 0, 0},
};

const HistoryForm& HistoryFormOf(int store) {
    assert(store >= 0 && store < HISTORY_STORES);
    // An edition's table replaces the shared one as a whole, so it needs an entry for every store
    // number.
    const HistoryForm* forms = Edition().historyForms;
    const HistoryForm& f = (forms ? forms : kHistoryFormsShared)[store];
    assert(f.keep != HISTORY_IN_FILE || (f.entries >= 1 && f.entries <= VYN_HISTORY_ENTRIES));
    return f;
}

// The session's entries of an IN_FILE store, made empty at their first use.
static char** StoreSlots(SessionContext* s, int store, const HistoryForm& f) {
    char** slots = s->historyStores[store];
    // The slots are allocated together, so a null first one means that none exist yet. HistoryAdd
    // copies entries with the same size of 256.
    if (!slots[0]) {
        for (int i = 0; i < f.entries; i++) {
            slots[i] = static_cast<char*>(MemAlloc(256));
            slots[i][0] = '\0';
        }
    }
    return slots;
}

// A store not kept in a file gives null and a count of 0, so a loop over its entries does not run.
char* const* HistorySlots(SessionContext* s, int store, int* count) {
    const HistoryForm& f = HistoryFormOf(store);
    *count = f.keep == HISTORY_IN_FILE ? f.entries : 0;
    return f.keep == HISTORY_IN_FILE ? StoreSlots(s, store, f) : nullptr;
}

std::vector<std::string> HistoryEntries(SessionContext* s, int store) {
    const HistoryForm& f = HistoryFormOf(store);
    if (f.keep == HISTORY_IN_STACK) return ListRowsGet(s, f.name);
    std::vector<std::string> rows;
    int count = 0;
    char* const* entries = HistorySlots(s, store, &count);
    // Stops at the first empty slot, which relies on removals closing the gap. A list store has a
    // count of 0 and yields no rows here.
    for (int k = 0; k < count && entries[k][0]; k++) rows.push_back(entries[k]);
    return rows;
}

int HistoryLoad(SessionContext* s, int store) {
    const HistoryForm& f = HistoryFormOf(store);
    // The other kinds have no slots to fill and report success.
    return f.keep == HISTORY_IN_FILE ? BufsRead(s, StoreSlots(s, store, f), f.name, f.entries) : 0;
}

int HistoryWrite(SessionContext* s, int store) {
    const HistoryForm& f = HistoryFormOf(store);
    return f.keep == HISTORY_IN_FILE ? BufsWrite(s, StoreSlots(s, store, f), f.name, f.entries) : 0;
}

// The Favorites list written from the dialog's rows, the rows the file gives them and a row of
// the entry last.
static int FavoritesListAdd(SessionContext* s, const char* list, const char* entry) {
    const char* slash = strrchr(entry, '\\');
    // Reloads the rows from the file, so the new one joins what is saved rather than rows changed
    // in the dialog. Without a file this fails and nothing is added.
    if (!slash || RecentListDlg(s, "Favorites", list) != 0) return -1;
    const long count = VarGetInt(s, "Favorites.List.0") + 1;
    char var[64], row[VYN_PATH_MAX + 8];
    snprintf(var, sizeof var, "Favorites.List.%ld", count);
    // The precision includes the last backslash: for C:\src\a.txt it is 6 + 1, giving "a.txt In:
    // C:\src\", which FavoritesDlg joins into the path again.
    snprintf(row, sizeof row, "%s In: %.*s", slash + 1, static_cast<int>(slash - entry + 1), entry);
    VarPut(s, var, row);
    VarPutInt(s, "Favorites.List.0", count);
    FavoritesDlg(s);
    return 0;
}

// A file store changes in memory here and reaches its file through HistoryWrite, while a list
// store is written at once.
int HistoryAdd(SessionContext* s, int store, const char* entry) {
    const HistoryForm& f = HistoryFormOf(store);
    if (!entry || !*entry) return 0;
    switch (f.keep) {
    case HISTORY_IN_FILE: {
        char** slots = StoreSlots(s, store, f);
        // With onTop the newest entry stands first and a full store drops its last. Otherwise the
        // entry takes the first empty slot, repeated or not, and a full store gives -1.
        if (f.onTop) {
            MruListAdd(slots, entry, f.entries, 256);
            return 0;
        }
        for (int i = 0; i < f.entries; i++) {
            if (slots[i][0]) continue;
            StrCopyField(slots[i], 256, entry);
            return 0;
        }
        return -1;
    }
    case HISTORY_IN_LIST: return FavoritesListAdd(s, f.name, entry);
    case HISTORY_IN_STACK: VarPushValue(s, f.name, entry); return 0;
    default: return -1;
    }
}

int HistoryRemove(SessionContext* s, int store, const char* entry) {
    const HistoryForm& f = HistoryFormOf(store);
    if (f.keep == HISTORY_IN_LIST) {
        StaticListAdd(s, f.name, entry);
        return 0;
    }
    if (f.keep != HISTORY_IN_FILE) return -1;
    char** slots = StoreSlots(s, store, f);
    // The same pointer move as in EntryRemove, but ending at f.entries, since StoreSlots allocates
    // no slots beyond that. Unlike an addition, a removal is written to the file at once.
    for (int i = 0; i < f.entries; i++) {
        if (strcmp(slots[i], entry) != 0) continue;
        char* freed = slots[i];
        for (int j = i; j + 1 < f.entries; j++) slots[j] = slots[j + 1];
        freed[0] = '\0';
        slots[f.entries - 1] = freed;
        HistoryWrite(s, store);
        return 0;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// The favourites' and the recent files' rows in an edition's form.

int FavoriteRowsPut(SessionContext* s, const FileRowsForm& form, const char* list) {
    int count = 0;
    char* const* slots = HistorySlots(s, HISTORY_FAVORITES, &count);
    const int n = FileRowsWrite(s, form, list, slots, count, true);
    // Blanks rows left from a longer list: with 10 slots and 3 rows written, rows 4 to 10 are
    // cleared.
    for (int i = n + 1; i <= count; i++) VarPut(s, (std::string(list) + "." + std::to_string(i)).c_str(), "");
    return n;
}

int FavoriteRowFile(SessionContext* s, const FileRowsForm& form, const char* list, int row, char* out, int size) {
    int count = 0;
    char* const* slots = HistorySlots(s, HISTORY_FAVORITES, &count);
    // The form, the list and the order by name must be those of FavoriteRowsPut, because
    // FileRowSpec builds the rows again and gives -1 when the text at this row differs.
    return FileRowSpec(s, form, list, slots, count, true, row, out, size);
}

int RecentRowsPut(SessionContext* s, const FileRowsForm& form, const char* list, bool byName) {
    FileHistoryLoad(s);
    // A width of 0 means there is no file name to show; returning before the write leaves the
    // list's variables as they were.
    if (FileRowsNameWidth(form, s->fileHistory, VYN_HISTORY_ENTRIES) == 0) return -1;
    return FileRowsWrite(s, form, list, s->fileHistory, VYN_HISTORY_ENTRIES, byName);
}

int RecentRowFile(SessionContext* s, const FileRowsForm& form, const char* list, bool byName, int row, char* out,
                  int size) {
    // The history is not read again here, as that could reorder the paths under the rows already
    // shown. byName must be what RecentRowsPut was given.
    return FileRowSpec(s, form, list, s->fileHistory, VYN_HISTORY_ENTRIES, byName, row, out, size);
}

void HistoriesLoad(SessionContext* s) {
    PcmdHistoryLoad(s, "VynPcmdHistory.txt");
    FileHistoryLoad(s);
    // HistoryLoad does nothing for a store not kept in a file, so the loop needs no test of the
    // edition's forms. The results are ignored: a file that cannot be read does not stop the other
    // loads.
    for (int store : {HISTORY_PATHS, HISTORY_TYPES, HISTORY_FAVORITES}) HistoryLoad(s, store);
}
