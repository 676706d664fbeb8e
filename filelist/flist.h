// The File List record: one per File List task, with its directory list, its windows and the
// state of its view; starting, building and destroying a File List.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/lists.h"
#include "core/msg.h"

struct SessionContext;
struct DirList;
struct DirEntry;

// One directory of a File List over several paths.
struct FListPathNode {
    FListPathNode* next;
    char path[256];  // ends with a backslash
};

// One entry whose pending line command is set.
struct FListPendingNode {
    FListPendingNode* next;
    DirEntry* entry;
};

// The kinds of queued line commands: a queue per kind, run kind after kind by an edition whose
// form queues by kind; FLQ_LIST holds every kind in display order for one that does not.
enum FListLcmdKind {
    FLQ_A, FLQ_BEV, FLQ_C, FLQ_D, FLQ_I, FLQ_M, FLQ_O, FLQ_P, FLQ_R, FLQ_RESTORE, FLQ_SHRED, FLQ_T, FLQ_U, FLQ_X,
    FLQ_LIST, FLQ_COUNT,
};

// One queued line command.
struct FListLcmdNode {
    FListLcmdNode* next;
    DirEntry* entry;
    char command[16];   // the pending text queued: a letter, a user line command (A7), a word
};

struct FListLcmdQueue {
    FListLcmdNode* head;
    FListLcmdNode* tail;
    int32_t count;
};

// An earlier directory list of a File List, released once no pending node is left.
struct FListRetired {
    FListRetired* next;
    DirList* list;
};

struct FList {
    DListNode link;             // in the session's flistList
    char path[256];             // the listed directory; empty for a multi-path File List
    struct {
        FListPathNode* head;
        FListPathNode* tail;
    } paths;                    // the directories of a multi-path File List, in order
    struct {
        FListPendingNode* head;
        FListPendingNode* tail;
    } pendingCmds;              // entries whose pending line command is set
    DirList* dirList;           // the entries, rebuilt by FListBuild
    struct FListRetired* retired;  // earlier dirLists kept while pending nodes may point into them
    // The edition's own record of this File List's pane, opaque here: made by the screen's
    // flistPaneOpen and freed by its flistPaneClose; null while there is none.
    struct FListPane* pane;
    int32_t headerUsed;         // FLC_* of the header control whose value the next apply takes
    int32_t shownDirs, shownFiles;  // shown directory and file entries
    uint32_t shownBytes;        // total size of the shown files, at most 2,147,000,000
    int32_t number;             // the File List number (ID(n), the task name's front)
    int32_t mainWidth, mainHeight;  // the main window's client size at the last layout
    int32_t cursorRow, cursorCol;   // the cursor in the list pane: row 1-based (0 = none), column
    int32_t savedRow, savedCol;     // the cursor kept across FILELIST OPEN
    int32_t widthChars;         // frame width in characters
    int32_t rowsPerPage;        // list rows that fit the pane, at most 200
    int32_t level;              // result level of FIND, SEARCH, CHANGE and EXCLUDE (0 = the plain list)
    int32_t nameColWidth;       // the name column width, at least 12
    int32_t nameWidth;          // the name width rows use: 14 up to nameColWidth
    int32_t rowGap;             // extra pixels per row: 0 in multi-column style, else 2
    int32_t hOffset;            // horizontal scroll offset of the rows, in characters
    int32_t topIndex;           // index of the first shown entry in the pane
    int32_t lastIndex;          // shownDirs + shownFiles - 1 (0 when none)
    int32_t frameTop, frameWidth, frameHeight;  // the frame's place in the main window (pixels)
    int32_t longestDirName, longestFileName;
    int32_t helpList;           // a help list: files open in Notepad
    int32_t sortPending;        // re-sort at the next frame paint
    int32_t highViz;            // ZHIGHVIZ was TRUE at start
    int32_t recycleView;        // the path's last directory is ".VynDeletedFiles"
    int32_t showSize, showDate, showAttr, showAction;  // columns shown
    int32_t reposList;          // ZFLIST.OPTION.REPOSLIST was TRUE at start
    int32_t dragging;           // a mouse selection drag is in progress
    int32_t showDirs, showFiles;  // directory and file entries are shown
    int32_t locked;             // a result list: path, type, recursion and show cannot change
    int32_t frameRepaint;       // the frame repaints its border at the next paint
    int32_t refreshNeeded;      // a file service changed the listed folder
    int32_t resizePending;      // post "FILELIST RESIZE" at the next list-pane focus
    int32_t mouseSelect;        // mouse selection allowed
    int32_t bytesOverflow;      // the shown files total more than 2,147,000,000 bytes
    int32_t actionRefresh;      // an entry got a new action code since its row was drawn
    int32_t lockedAt[32];       // locked flag saved per result level
    char mode[16];              // Browse, Edit or View (first letter decides)
    char show[16];              // DirOnly, FileOnly or Dir+File
    char sort[16];
    char sortAd[16];
    char prof[16];
    char recurs[16];            // "TRUE" means recursive
    char style[16];             // 'S'... single-column, 'M'... multi-column (first letter)
    char levelText[256];        // what made the current result level
    char popupWord[16];         // pop-up menu choice, used once by FILELIST OPEN
    char type[256];             // file masks separated by ';' or blanks
    char dirMask[32];           // directory masks
    FListLcmdQueue lcmdQueues[FLQ_COUNT];  // the line commands of a run, by kind (filelist/flistlcmd.h)
};

// The header controls of a File List window, as the edition seam and the header apply name them.
enum FListHeaderCtrl {
    FLC_NONE,     // none: the directory-mask field's text is applied
    FLC_SHOW,     // Show choice box
    FLC_MODE,     // Mode choice box
    FLC_SORT,     // Sort choice box
    FLC_SORTAD,   // sort-direction choice box
    FLC_PROF,     // file profile choice box
    FLC_TYPE,     // file type choice box
    FLC_RECURS,   // Recurs check box
    FLC_BACK,     // "<" beside the path
    FLC_HISTORY,  // path history button
    FLC_NEWPATH,  // new-path button
    FLC_NEWTYPE,  // new-extension button
    FLC_LEFT,     // left scroll button (multi-column)
    FLC_RIGHT,    // right scroll button (multi-column)
    FLC_DIRMASK,  // directory-mask field
    FLC_PATH,     // path field
};

// The File List of the session's top task, or null.
FList* FListCurrent(SessionContext* s);
// The first path of the File List ("" for none).
const char* FListFirstPath(const FList* fl);
// The folder of what is shown (out, size bytes): the edited file's folder for an edit (and the
// FLISTQUICK dialog), the path of a File List, else the process's current directory. Macros are
// looked for there first, and relative names are taken from it. The edition's own form when it
// has one (EditionRecord::quickDir).
void FListQuickDir(SessionContext* s, char* out, size_t size);
// Its three steps, given what is shown: ZDSNPATH when an edit is, else the File List's path, else
// the process's current directory.
void FListQuickDirOf(SessionContext* s, bool editShown, const char* listPath, char* out, size_t size);
// Where an edition's FILELIST takes its folder and mask from, and how it starts the list.
struct FListLaunchForm {
    const char* pathVar;  // the folder (ZMULTILIST set: the ZMULT.PATH.n folders)
    const char* typeVar;  // the mask ("*.*" when empty)
    int cwdDefault;       // an empty folder is the current directory, used as it is (else the
                          // install root, and it and an empty mask are set and pushed)
    void (*start)(SessionContext* s, const char* path, const char* type);  // null: FListStart
};
// A File List from ZMULTILIST and the form's folder and mask.
void FListLaunchIn(SessionContext* s, const FListLaunchForm& form);
// FILELIST NEW, LISTFILE: a File List from ZMULTILIST, ZFLIST.PATH and ZFLIST.TYPE.
void FListLaunch(SessionContext* s);
// LISTFILE: without an operand FListLaunch; with one, a File List of that directory (resolved
// against FListQuickDir), which becomes ZFLIST.PATH. A name that is no directory is
// refused with a message and opens nothing.
void FListLaunchCmd(SessionContext* s, const char* operand);
// Where a File List goes when its folder does not exist: after "Directory does not exist", to the
// folder's drive root (toDriveRoot; a root itself or a folder naming no drive has none), else to the
// install root, which becomes ZFLIST.PATH and is pushed. 0 with p (VYN_PATH_MAX bytes) an existing
// folder, -1 when none was found (its message out).
int FListFolderFallback(SessionContext* s, char* p, int toDriveRoot);
// What an edition's File List start checks first, and how it words what it coerces.
struct FListStartForm {
    MsgForm outOfRam;       // a start refused while memory has run out (text null: not looked at)
    int toDriveRoot;        // a folder that is not there falls back to its drive's root before the
                            // list is made (FListFolderFallback), else to the install root
    void (*noFolder)(SessionContext* s);  // what is offered when no folder was found (null: nothing)
    int pathKept;           // the folder and the type listed become ZFLIST.PATH and ZFLIST.TYPE
    MsgForm recursCoerced;  // the directory mask made "*" for a recursive list
    // Shows a message with an id (null: MsgShow).
    void (*say)(SessionContext* s, const char* id, const char* text);
};
// A File List of path (or "ZMULTILIST": the ZMULT.PATH.n paths) with the file type, in the form.
void FListStartIn(SessionContext* s, const char* path, const char* type, const FListStartForm& form);
// The same in the shared form.
void FListStart(SessionContext* s, const char* path, const char* type);
// Frees the File List and its windows and takes it off the session's list; the caller pops the task.
void FListDestroy(SessionContext* s, FList* fl);
// The frame's place and width in characters from the main window's present size.
void FListFrameGeometry(SessionContext* s, FList* fl);
// Reads the top File List's directories into a new directory list: 0, or -1 when refused or cancelled.
int FListBuild(SessionContext* s);
// 1 when the entry's attributes pass the File List options' attribute filters (ZFLIST.OPTION.ATTR.*),
// as a build keeps it.
int FListAttrsAdmit(SessionContext* s, const DirEntry* e);
// Visits each mask of a list of masks separated by ';' or blanks ("*.*" when there is none).
void FListMasksEach(const char* masks, void (*visit)(const char* mask, void* data), void* data);
// The pending-command list is empty now: releases the directory lists kept for it.
void FListRetiredRelease(FList* fl);
// Drops every pending-command node (the entries keep their pending text) and releases what was kept.
void FListPendingClear(FList* fl);
// Program-wide state of File Lists (the File List counter, the once-told messages); tests reset it.
void FListStateReset();
