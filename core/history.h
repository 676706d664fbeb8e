// The command and file histories of the session, the named command-history sets
// (CMDHISTORYSAVE, CMDHISTORYRESTORE), the static file lists (Favorites, Recent) and the stores of
// file names (the favourites and the File List path and type histories).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FileRowsForm;
struct SessionContext;

// What the command history keeps, as the running edition has it (EditionRecord::pcmdHistory).
// Whatever the rules, a line that carries a key (core/cmdsecret.h) is never kept.
struct PcmdHistoryRules {
    int32_t minLength, maxLength;  // lines shorter or longer are not kept (maxLength below
                                   // VYN_PCMD_HISTORY_WIDTH)
    int32_t numbersKept;           // a line of digits alone (a line number) is kept
    const char* const* bareVerbs;  // verbs not kept when the line is the verb alone (null-ended;
                                   // null: the shared rules' verbs)
    const char* const* bareVerbsToo;  // more verbs of that kind, beside bareVerbs (null-ended, or null)
    const char* const* neverVerbs; // verbs of lines never kept, whatever follows (null-ended, or null)
};
// The shared rules: lines of 3 to 255 characters, no line numbers, the bare scrolling, clipboard
// and recall verbs left out.
extern const PcmdHistoryRules kPcmdHistoryRules;
// The running edition's rules.
const PcmdHistoryRules& PcmdHistoryRulesOf();

// Reads the command history from the file: 0, or -1 when it cannot be read (nothing changes then).
// Sets the entry count and puts the retrieve position on the newest entry.
int PcmdHistoryLoad(SessionContext* s, const char* fileName);
// Records a command line that was run: kept once, as the newest entry (an entry already there moves
// to the top), unless the edition's rules leave it out or it carries a key.
void PcmdHistoryRecord(SessionContext* s, const char* commandLine);
// Whether the rules keep the line (a line that carries a key is refused by PcmdHistoryRecord).
int PcmdHistoryKept(const PcmdHistoryRules& rules, const char* commandLine);
// The entry at the retrieve position; the position then moves to the next older entry, and back
// to the newest after the last. "" when the history is empty.
const char* PcmdHistoryNext(SessionContext* s);
// RETRIEVE from the history: BACK (any case) moves the retrieve position back one entry (from the
// newest round to the oldest) and puts that entry into the command field; anything else puts the
// next entry (PcmdHistoryNext) there. The keyboard focus then goes to the command field.
void PcmdHistoryRetrieve(SessionContext* s, const char* parameter);
// Removes entry n (1..32): the later entries move up and the last becomes empty.
void PcmdHistoryRemove(SessionContext* s, int n);
// Moves every entry down one place (the 32nd is dropped); entry 1 becomes empty.
void PcmdHistoryShift(SessionContext* s);
// CMDHISTORYSAVE name and CMDHISTORYRESTORE name.
void PcmdHistorySave(SessionContext* s, const char* parameter);
void PcmdHistoryRestore(SessionContext* s, const char* parameter);

// Puts text at the top of count slots of size bytes: a slot equal to it (case ignored) moves to the
// top, in the form given, the slots above it down by one; without one, the last slot's buffer takes
// the text and moves to the top (the oldest entry is lost). 1 when the slots changed, 0 when the
// text was on top already (its first form stays).
int MruListAdd(char** slots, const char* text, int count, size_t size = 256);

// Reads the shared file history anew; entries the file no longer holds are dropped. A file that
// cannot be read leaves the history as it was.
void FileHistoryLoad(SessionContext* s);
// Records a file opened for editing as the newest entry (one entry per file, case ignored) and
// writes the shared file.
void FileHistoryRecord(SessionContext* s, const char* fullName);
// Removes the first entry equal to the file name (case counts) and writes the shared file.
void FileHistoryRemove(SessionContext* s, const char* fullName);
// Empties the file history, writes the shared file and ends the task on top (the Recent dialog).
void FileHistoryClear(SessionContext* s);
// Writes the Recent static list from the file history (newest first, no header).
void FileHistoryToRecent(SessionContext* s);

// The header line of a static list file.
extern const char kStaticListHeader[];
// The full file name of a static list in dir; sets ZPATH.STATICLIST to dir.
void StaticListPath(SessionContext* s, const char* dir, const char* listName, char* out, size_t size);
// Creates the Favorites list file holding only its header; 0.
int StaticListCreate(SessionContext* s);
// Loads a static list into the rows <dialog>.List.1..n and <dialog>.List.0: 0 when the file held
// a line (the header counts), -1 when it is missing or empty (the rows are left as they were).
int RecentListDlg(SessionContext* s, const char* dialogName, const char* listName);
// Writes the Favorites list file from the rows of the Favorites dialog.
void FavoritesDlg(SessionContext* s);
// Removes every entry equal to the file name (case ignored) from a static list file.
void StaticListAdd(SessionContext* s, const char* listName, const char* fullName);

// ---------------------------------------------------------------------------------------------
// The stores of file names: the favourites and the File List path and type histories. Shared code
// and both editions reach them here; the running edition's forms (EditionRecord::historyForms;
// null: kHistoryFormsShared) say how each is kept, byte for byte as that edition keeps it.
enum { HISTORY_FAVORITES = 0, HISTORY_PATHS = 1, HISTORY_TYPES = 2, HISTORY_STORES = 3 };
// Where a store is kept.
enum {
    HISTORY_IN_FILE = 1,  // the session holds its entries; a file of the user's options
                          // directory holds them, one a line in order (BufsRead, BufsWrite)
    HISTORY_IN_LIST = 2,  // the Favorites static list holds it (StaticListCreate, FavoritesDlg,
                          // StaticListAdd), read afresh at each use
    HISTORY_IN_STACK = 3, // the persistent variable stack of that name holds it (VarPushValue)
};
struct HistoryForm {
    int keep;          // HISTORY_IN_*
    const char* name;  // the file, the static list or the variable stack
    int entries;       // HISTORY_IN_FILE: how many it holds (at most VYN_HISTORY_ENTRIES)
    int onTop;         // HISTORY_IN_FILE: 1 an entry added goes on top, once (case ignored), the
                       // oldest lost; 0 into the first empty place, refused when there is none
};
// The shared forms: the favourites in the FAVORITES static list, the paths and types in the
// ZFLIST.PATH and ZFLIST.TYPE stacks.
extern const HistoryForm kHistoryFormsShared[HISTORY_STORES];
// The running edition's form of a store.
const HistoryForm& HistoryFormOf(int store);
// An IN_FILE store read from its file (entries after the file's lines emptied): 0, or -1 when the
// file cannot be read (the entries stay as they were). Other stores: 0.
int HistoryLoad(SessionContext* s, int store);
// An IN_FILE store written to its file (its non-empty entries): 0, or -1 after the message. Other
// stores are written as they change: 0.
int HistoryWrite(SessionContext* s, int store);
// The entries of an IN_FILE store, its form's count of them in *count ("" when not in use); null
// for a store kept elsewhere.
char* const* HistorySlots(SessionContext* s, int store, int* count);
// The store's entries from its first, as a list shows them: an IN_FILE store's up to its first
// empty entry, an IN_STACK store's by its count (<name>.1 .. <name>.<count>); none for a store kept
// elsewhere.
std::vector<std::string> HistoryEntries(SessionContext* s, int store);
// Adds an entry (an empty one is none): IN_FILE as the form says (not written); IN_STACK pushed;
// IN_LIST appended to the rows the Favorites dialog shows and the list written from them. 0, or -1
// when the store is full or the list cannot be read (nothing changes).
int HistoryAdd(SessionContext* s, int store, const char* entry);
// Removes an entry and writes the store: IN_FILE the first entry exactly equal (the later ones
// move up); IN_LIST every one equal without regard to case. 0, or -1 when none was there (IN_FILE).
int HistoryRemove(SessionContext* s, int store, const char* entry);

// The rows of the lists of files kept in the stores (the favourites and the recent-file history)
// in an edition's form (core/filerows.h), and the file each row stands for.
// The favourites into <list> rows in the form, by file name; the rows past them, up to the store's
// size, emptied. The number of rows.
int FavoriteRowsPut(SessionContext* s, const FileRowsForm& form, const char* list);
// The favourite row n of <list> stands for, the rows as FavoriteRowsPut made them (a row whose
// name was cut maps to its slot, never to the cut text): 0, or -1 (out empty) when the row is none
// of the list's.
int FavoriteRowFile(SessionContext* s, const FileRowsForm& form, const char* list, int row, char* out, int size);
// The recent-file history read anew into <list> rows in the form, by file name or in history order
// (newest first). The number of rows; -1, and nothing written, when the history names no file.
int RecentRowsPut(SessionContext* s, const FileRowsForm& form, const char* list, bool byName);
// The recent file row n of <list> stands for, the rows as RecentRowsPut made them: 0, or -1 (out
// empty).
int RecentRowFile(SessionContext* s, const FileRowsForm& form, const char* list, bool byName, int row, char* out,
                  int size);

// The histories a run starts with: the command history (VynPcmdHistory.txt), the recent files and
// the stores kept in files.
void HistoriesLoad(SessionContext* s);
