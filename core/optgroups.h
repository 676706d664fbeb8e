// The option groups that start-up reads, and the session defaults' helpers around them.
#pragma once
#include "core/lists.h"
#include "core/session.h"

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
void OptDisplayRead(SessionContext* s);
void OptDisplayColorsRead(SessionContext* s);
void OptDisplayColorsWrite(SessionContext* s);
void OptDisplayWrite(SessionContext* s);
void OptMiscRead(SessionContext* s);
void OptMiscWrite(SessionContext* s);
// What the Misc group's keyword allows (OptKeyword::allowed), null for any text or no such keyword.
const char* OptMiscAllowed(const char* keyword);

// Groups with line forms of their own.
void OptAliasCmdsRead(SessionContext* s, SList* list);
void OptAliasCmdsWrite(SessionContext* s, SList* list);
void OptAliasProfsRead(SessionContext* s, SList* list);
void OptAliasProfsWrite(SessionContext* s, SList* list);
// Filters: one filter a line, ZFILTERS.1 on; written up to the last filter that holds text.
const int OPT_FILTERS_MAX = 999;
void OptFiltersRead(SessionContext* s);
void OptFiltersWrite(SessionContext* s);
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
// Keys: the key maps (ZALT.*, ZCTRL.*, ZESC.*, ZPFnn.MAP and .LABEL); lines naming any other
// variable are refused. Unset maps receive their built-in values.
void OptKeysRead(SessionContext* s);
void OptKeysWrite(SessionContext* s);
// Extensions of FLIST_EXT_FILEn colour classes, one entry per word.
void FlistExtColorAdd(SessionContext* s, const char* text, int colorClass);

// One extension of a File List colour class.
struct FlistExtColor {
    SListNode link;
    uint32_t colorClass;  // 1 to 8
    char extension[64];   // upper case
};

// Session defaults' helpers.
void PaletteDefaults(SessionContext* s);
void PfShowDefaults(SessionContext* s);
void ColorPairCheck(SessionContext* s, int selector, const char* text);
void FileProfListBuild(SessionContext* s);
// The list of a stored object's list dialog: the files <base>.<name>.txt of every directory of
// the path variable, names upper-cased into <listVar>.1 ... (count in <listVar>.0), a name an
// earlier directory holds listed once; with more than one directory each directory's rows follow
// a marker row "<<markerLabel> for: User|AllUser|Default>" (without a label "<In: <directory>>",
// the directory upper-cased) and <dirVar><k> holds directory k.
// rowMake, when given, makes an object's row from its name (the name with its description, say).
typedef void (*StoredObjRowMake)(SessionContext* s, const char* name, char* row, size_t size);
void StoredObjListBuild(SessionContext* s, const char* pathVar, const char* base, const char* listVar,
                        const char* dirVar, const char* markerLabel, StoredObjRowMake rowMake = nullptr);
void ProductBanner(SessionContext* s, char* out, size_t size);
