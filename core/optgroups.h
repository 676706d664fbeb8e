// The option groups that start-up reads, and the session defaults' helpers around them.
#pragma once
#include <string>
#include <vector>

#include "core/lists.h"
#include "core/msg.h"
#include "core/session.h"

struct ColorSelectorSet;
struct OptKeyword;

// Option group BackupPaths: one source directory and its backup directory per pair.
struct BackupPathPair {
    BackupPathPair* next;
    char sourcePath[256];
    char backupPath[256];
};
// The pair list, loaded on first use (null when empty); kept for the whole run.
BackupPathPair* OptBackupPathsRead();
// Releases the list; the next use reads the option file again (for a fresh run in tests).
void OptBackupPathsReset();
void OptBackupPathsWrite();
// The list's head, loaded first when it is not yet, for the dialogs that change the pairs; the
// pairs are MemNew'ed and owned by the list.
BackupPathPair** OptBackupPathsHead();

// Keyword groups.
void OptEditorRead(SessionContext* s);
void OptEditorWrite(SessionContext* s);
void OptFlistRead(SessionContext* s);
void OptFlistWrite(SessionContext* s);
void OptGeneralRead(SessionContext* s);
void OptGeneralWrite(SessionContext* s);
// The built-in default of a General group variable ("Sound1" for ZMSGSOUND), or null when no row
// of the group sets that variable or the row has none.
const char* OptGeneralDefault(const char* var);
// The Display, Editor, Misc, Flist and General groups hold the shared rows and then the running
// edition's own rows of them (EditionRecord::displayRows, editorRows, miscRows, flistRows,
// generalRows).
void OptDisplayRead(SessionContext* s);
void OptDisplayColorsRead(SessionContext* s);
void OptDisplayColorsWrite(SessionContext* s);
void OptDisplayWrite(SessionContext* s);
void OptMiscRead(SessionContext* s);
void OptMiscWrite(SessionContext* s);
// What the Misc group's keyword allows (OptKeyword::allowed), null for any text or no such keyword.
const char* OptMiscAllowed(const char* keyword);
// The row of an option keyword (compared without regard to case) of the Editor, Flist, General,
// Display, Misc or DisplayColors group, the running edition's own rows included, and the group's
// name: 1, or 0 when no group has it.
int OptKeywordFind(const char* keyword, OptKeyword* row, const char** group);

// Groups with line forms of their own.
void OptAliasCmdsRead(SessionContext* s, SList* list);
void OptAliasCmdsWrite(SessionContext* s, SList* list);
void OptAliasProfsRead(SessionContext* s, SList* list);
void OptAliasProfsWrite(SessionContext* s, SList* list);
// Filters: one filter a line, ZFILTERS.1 on; written up to the last filter that holds text.
const int OPT_FILTERS_MAX = 999;
void OptFiltersRead(SessionContext* s);
void OptFiltersWrite(SessionContext* s);
// The Filters group kept as pairs: filter n is ZFILTERS.FILETYPE.n (patterns separated by ';') and
// ZFILTERS.ANNOTATE.n (its description), one line "<file type> <annotation>" each.
// How many filters the group keeps as pairs.
const int FILTER_PAIRS_MAX = 12;
// A filter's description and file types in their two variables; a variable left empty is set only
// where it holds something.
void FilterPairPut(SessionContext* s, int n, const char* note, const char* type);
// Reads at most FILTER_PAIRS_MAX filters from the file, or sets the 11 built-in ones when there is
// none. A line past the last one kept is reported through show (printf-style, with its id), and
// it and the lines after it are left out.
void FilterPairsRead(SessionContext* s, MsgShowFormatted show);
// Writes the filters from 1 up to the first one that lacks its file type or its annotation.
void FilterPairsWrite(SessionContext* s);
void OptMessagesRead(SessionContext* s);
void OptMessagesWrite(SessionContext* s);
void OptPathAssociateRead(SessionContext* s);
void OptPathAssociateWrite(SessionContext* s);
// RegExt, along ZPATH.FILEPROFILES: 0, or -1 when there is no file.
int OptRegExtRead(SessionContext* s);
void OptRegExtWrite(SessionContext* s);
// SaveDeletedTypes: the flag ZSAVEDELETED and the kept file types.
void OptSaveDeletedTypesRead(SessionContext* s);
void OptSaveDeletedTypesWrite(SessionContext* s);
// Appends a file type (upper-cased) to the kept types: 0, or -1 after a message when it is empty,
// not a file type (longer than 31 characters, or holding a blank or . \ / : * ?) or listed already.
int SaveDeletedTypeAdd(SessionContext* s, const char* type);
// Takes the kept type equal to the text (exactly, as listed) off the list: 1 when one went, else 0.
int SaveDeletedTypeRemove(SessionContext* s, const char* type);
// Key-map groups: each line "NAME value" maps a key (its variable NAME) to the command line value.
struct OptKeyDefault {
    const char* var;
    const char* value;
};
struct OptKeyDefaults {
    const OptKeyDefault* list;
    int count;
};
struct OptKeyMapGroup {
    const char* group;                                // the option group
    void (*names)(std::vector<std::string>* names);  // its variables, in the writer's order
    OptKeyDefaults defaults[3];  // given to the variables still empty after reading
    int lineMax;                 // characters of a line; a longer one is reported and left out
    const char* writeMsgId;      // id of the message when the file cannot be written
    void (*line)(SessionContext* s, const char* name);  // called for each variable read or written (null: none)
};
// Reads the group: each line sets its variable; a line naming a variable that is not the group's
// is reported (file, name, value) and left out. Then the defaults. A missing file gives the
// defaults alone.
void OptKeyMapRead(SessionContext* s, const OptKeyMapGroup& g);
// Writes "NAME value" for each of the group's variables that holds a value, in the group's order.
void OptKeyMapWrite(SessionContext* s, const OptKeyMapGroup& g);
// The names of the key families: prefix and A..Z; prefix and A..Z, 0..9 and the eleven
// punctuation keys (APOSTROPHE ... SLASHBACK); ZCTRL.A..Z, DEL and END; ZPF01.MAP, ZPF01.LABEL ...
// ZPF48.LABEL.
void KeyMapNamesLetters(const char* prefix, std::vector<std::string>* names);
void KeyMapNamesAlt(const char* prefix, std::vector<std::string>* names);
void KeyMapNamesCtrl(std::vector<std::string>* names);
void KeyMapNamesPf(std::vector<std::string>* names);
// The function keys' built-in mappings.
extern const OptKeyDefault kPfKeyDefaults[];
extern const int kPfKeyDefaultCount;
// The Ctrl keys' built-in mappings: COPY, PRINT, SAVE, PASTE, CUT, UNDO and DELEOL.
extern const OptKeyDefault kCtrlKeyDefaults[];
extern const int kCtrlKeyDefaultCount;
// Keys: the key maps (ZALT.*, ZCTRL.*, ZESC.*, ZPFnn.MAP and .LABEL) in one group. Unset maps
// receive their built-in values.
void OptKeysRead(SessionContext* s);
void OptKeysWrite(SessionContext* s);
// The Keys group itself, for the steps that take a group.
extern const OptKeyMapGroup kKeysGroup;
// Extensions of FLIST_EXT_FILEn colour classes, one entry per word.
void FlistExtColorAdd(SessionContext* s, const char* text, int colorClass);

// One extension of a File List colour class.
struct FlistExtColor {
    SListNode link;
    uint32_t colorClass;  // 1 to 8
    char extension[64];   // upper case
};

// Session defaults' helpers.
// The built-in palette, each colour 0x00BBGGRR.
extern const uint32_t kPaletteBuiltIn[16];
// The palette from the persistent variables ZCOLOR.PALETTE.nn, the built-in colour for each one
// that is unset.
void PaletteDefaults(SessionContext* s);
void PfShowDefaults(SessionContext* s);
// A pair given as text "fg,bg" (blanks before each number skipped) for a selector of the set
// (null: the session's own): equal numbers, where the set does not allow them, give the selector
// 0,3 and a message; anything else goes through ColorSelectorCheck.
void ColorPairCheck(SessionContext* s, int selector, const char* text, const ColorSelectorSet* set = nullptr);
void FileProfListBuild(SessionContext* s);
// The list of a stored object's list dialog: the files <base>.<name>.txt of every directory of
// the path variable, names upper-cased into <listVar>.1 ... (count in <listVar>.0), a name an
// earlier directory holds listed once; with more than one directory each directory's rows follow
// a marker row "<<markerLabel> for: User|AllUser|Default>" and <dirVar><k> holds directory k.
// rowMake, when given, makes an object's row from its name (the name with its description, say);
// markerMake, when given, makes the marker rows instead, from the directory (with its trailing
// '\\') and its place k.
typedef void (*StoredObjRowMake)(SessionContext* s, const char* name, char* row, size_t size);
typedef void (*StoredObjMarkerMake)(const char* dir, int location, char* row, size_t size);
void StoredObjListBuild(SessionContext* s, const char* pathVar, const char* base, const char* listVar,
                        const char* dirVar, const char* markerLabel, StoredObjRowMake rowMake = nullptr,
                        StoredObjMarkerMake markerMake = nullptr);
// A marker maker for lists that show each directory as "<In: DIR>" (the directory upper-cased).
void StoredObjMarkerIn(const char* dir, int location, char* row, size_t size);
void ProductBanner(SessionContext* s, char* out, size_t size);
