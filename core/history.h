// The command and file histories of the session, the named command-history sets
// (CMDHISTORYSAVE, CMDHISTORYRESTORE) and the static file lists (Favorites, Recent).
#pragma once
#include <cstddef>
#include <cstdint>

struct SessionContext;

// What the command history keeps, as the running edition has it (EditionRecord::pcmdHistory).
// Whatever the rules, a line that carries a key (core/cmdsecret.h) is never kept.
struct PcmdHistoryRules {
    int32_t minLength, maxLength;  // lines shorter or longer are not kept (maxLength below
                                   // VYN_PCMD_HISTORY_WIDTH)
    int32_t numbersKept;           // a line of digits alone (a line number) is kept
    const char* const* bareVerbs;  // verbs not kept when the line is the verb alone (null-ended)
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
