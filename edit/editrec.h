// The edit record: the state of one file open in Edit, View or Browse, and its life cycle.
#pragma once
#include <cstdint>

#include "core/lists.h"
#include "edit/profile.h"

struct SessionContext;
struct LineRecord;
struct LoadBuffer;
struct EditPane;
struct UndoEntry;
struct UndoChunk;
struct HitTable;
struct FindParms;

const int EDIT_FRAME_ROWS = 200;   // the screen shows at most 200 rows
const int EDIT_TEXT_FIELD = 256;

// Pending block line commands and destinations: one {first line, last line} pair each.
enum {
    SLOT_AB = 0,       // A/B destination
    SLOT_COLSHIFTL,    // ( and ((
    SLOT_COLSHIFTR,    // ) and ))
    SLOT_DATASHIFTL,   // < and <<
    SLOT_DATASHIFTR,   // > and >>
    SLOT_ANN,
    SLOT_CC,
    SLOT_DD,
    SLOT_HXX,
    SLOT_LCC,
    SLOT_MDD,
    SLOT_MUU,
    SLOT_MM,
    SLOT_OO,
    SLOT_RR,
    SLOT_UCC,
    SLOT_XX,
    SLOT_ZZ,
    EDIT_LINE_SLOTS    // 18
};

// Repeat counts kept beside the slots of (, ), <, > and R, and the copy counts of the A and B
// destinations (SLOT_AB holds the A line as first, the B line as last).
enum { REPEAT_COLSHIFTL = 0, REPEAT_COLSHIFTR, REPEAT_DATASHIFTL, REPEAT_DATASHIFTR, REPEAT_RR, REPEAT_A, REPEAT_B,
       EDIT_REPEATS };

struct EditLineSlot {
    LineRecord* first;
    LineRecord* last;
};

// A record-sized work buffer on the edit's scratch list; the data follows the header.
struct ScratchRecBuf {
    DListNode link;
    uint32_t marker;    // 0xFFFFFFFF while the buffer is sound
    int32_t capacity;   // data bytes: MaxRecLen + 8 when made
    int32_t inUse;      // 1 while lent out
};
const uint32_t SCRATCH_MARKER = 0xFFFFFFFFu;

// Node of the list of lines whose prefix field holds a typed entry.
struct LcmdLineRef {
    DListNode link;
    LineRecord* line;
    int32_t position;     // place in the line list when the entries were last ordered
    int32_t repeatCount;  // parsed count; 0 when none was typed
    int32_t done;         // consumed: removed at the end of the line-command run
    int32_t pending;      // its block waits for a sister or a partner
    char verb[12];        // upper case; a label's whole ".name"
};

struct EditRecord {
    DList lines;                 // LineRecord list: Top of File, records, Bottom of File, special lines
    DList scratchBufs;           // ScratchRecBuf
    DList prefixEntries;         // LcmdLineRef, ordered by line number
    DList xstack;                // XstackRun, newest first (XSTACK PUSH)
    UndoEntry* undoHead;         // newest journal entry
    UndoEntry* undoTail;
    UndoChunk* undoChunks;       // the blocks the entries are packed into, newest first
    int32_t undoCommandDepth;    // commands under way that can be taken back whole (UndoCommandBegin)
    int32_t undoForced;          // of them, those that journal although UNDO is off
    int32_t undoDropped;         // the journal was discarded while a command was under way
    int32_t undoTextRefused;     // a line's text was refused room while a command was under way
    SessionContext* session;
    FileProfile* profile;
    LoadBuffer* loadBuffer;
    EditPane* pane;              // the edition's own record of the edit's pane; null for a background edit
    LineRecord* entryLine;       // line being entered during insertion / text entry
    LineRecord* lastFindHit;
    LineRecord* frame[EDIT_FRAME_ROWS + 1];  // line on each screen row, row 1 first; last slot null
    EditLineSlot slots[EDIT_LINE_SLOTS];
    int32_t selectionActive;
    int32_t focusPlace;          // 2 command field, 3 edit window
    FindParms* findParms;        // the parsed FIND/CHANGE/EXCLUDE parameters, made on first use
    int32_t taskNumber;
    int32_t encryptOnEnd;        // 0 or the cipher format 1..4
    int32_t hexRowsPerLine;      // 3 while HEX is on
    int32_t prefixWidth;
    int32_t wordWrapColumn;
    int32_t framePixelHeight;
    int32_t cursorCol;
    int32_t cursorRow;           // 1-based, 0 = none
    int32_t vScrollPercent;
    int32_t horizOffset;
    int32_t linesChangedInInteraction;
    int32_t undoSequence;
    int32_t repeatCounts[EDIT_REPEATS];
    int32_t annotationsShown;
    int32_t hasAnnotations;
    int32_t labelsChanged;
    int32_t fieldBarShown;
    int32_t hexRowsPresent;
    int32_t hexMode;
    int32_t hideX;
    int32_t repaintAll;
    int32_t scrollHAtEdge;
    int32_t scrollVAtEdge;
    int32_t cursorMoved;
    int32_t dataShiftMsgShown;
    int32_t writeLock;
    int32_t modified;
    int32_t newFile;
    int32_t newFileSaved;
    // The record numbers of the data lines after renumberResume (from the first data line when it is
    // null) may be stale; they are counted again as far as they are asked for (edit/lineprim.h).
    int32_t renumberPending;
    LineRecord* renumberResume;
    // The lines a blank-sensitive search padded since the padding was last taken off (edit/line.h).
    LineRecord** paddedLines;
    uint32_t paddedCount, paddedRoom;
    int32_t quietSave;
    int32_t ending;
    char mode;                   // 'E' Edit, 'V' View, 'B' Browse
    char lastChangeParms[EDIT_TEXT_FIELD];
    char lastFindParms[EDIT_TEXT_FIELD];
    char findStr1[EDIT_TEXT_FIELD];
    char findStr2[EDIT_TEXT_FIELD];
    char exportParms[EDIT_TEXT_FIELD];   // CREATE / REPLACE waiting for its block
    char extension[EDIT_TEXT_FIELD];     // text after the file name's first '.'
    char fullName[EDIT_TEXT_FIELD];      // file specification as given to EditStart
    char fileName[EDIT_TEXT_FIELD];      // after the last '\'
    char directory[EDIT_TEXT_FIELD];     // up to and including the last '\'
    // Kept for the status line.
    int32_t lcmdPending;         // a block line command waits for its other end
    // Find state: lastFindHit with foundFlag and lastHitCol describe the hit of the last scan;
    // hitCount and hitLines count the last FIND, CHANGE or EXCLUDE run.
    int32_t foundFlag;
    int32_t lastHitCol;
    int32_t hitCount;
    int32_t hitLines;
    int32_t rfindActive, rchangeActive;  // a repeat is running
    int32_t rfindWrap, rchangeWrap;      // the last repeat ran off the end: the next one starts over
    int32_t rfindOperands;               // the parse belongs to an RFIND given with operands
    int32_t keepFindHighlights;          // FINDHK ON
    HitTable* hits;                      // the FIND highlights (edit/hits.h), null when none
    // Text selection: anchor and end line and column, mode 1 rectangle, 2 stream, 3 whole line.
    LineRecord* selAnchorLine;
    LineRecord* selEndLine;
    int32_t selMode;
    int32_t selAnchorCol, selEndCol;
    // A whole-line selection whose later line in the file is not part of it: the line the cursor
    // stands on while the selection follows it (set after the fields, cleared with them).
    int32_t selEndExclusive;
    // The interaction cycle: special lines typed into, line insertion / text entry in progress.
    LineRecord* editedBoundsLine;
    LineRecord* editedMaskLine;
    LineRecord* editedTabsLine;
    int32_t boundsEdited, maskEdited, tabsEdited;
    LineRecord* lastEnteredLine;
    int32_t noteEntry;           // IN: entered lines become NOTE lines
    int32_t blockWaiting;        // CREATE / REPLACE waits for a CC or MM block
    // Where the view goes after the line commands F, L, S, X and XX of one Enter have run.
    int32_t viewRestore;
    LineRecord* viewRestoreTop;
    LineRecord* viewRestoreCursor;
    // The lines those commands hid or showed, first and last: only their runs get new markers.
    // Null when there is none, or when more than one span or a line of one went (all are rebuilt).
    LineRecord* viewRestoreFirst;
    LineRecord* viewRestoreLast;
    int32_t viewRestoreSpans;  // spans recorded since the last restore
    int32_t mouseSelecting;      // the edit window's mouse selection is in progress
    // The edit window: mouse, scroll bars, keystroke count, remembered position, display switches.
    int32_t mouseButtonDown;     // left button held after a press in the text
    int32_t mouseX, mouseY;      // last mouse point
    int32_t hScrollPercent;
    int32_t typingCount;         // data-area keystrokes since the last SAVE reminder
    int32_t rememberedRecord, rememberedCol;
    int32_t fieldBarRuler;       // RULER ON
    int32_t showEol;             // SHOWEOL
    // Colorization: a begin/end comment left open by the lines colorized so far, the line on which
    // it began and its colours; and whether the x'00' message was shown for this edit.
    int32_t clrCommentOpen;
    LineRecord* clrCommentLine;
    int32_t clrCommentFg, clrCommentBg;
    int32_t clrNulMsgShown;
    // SORT: a sort of this edit is running; the question before sorting a modified file was asked.
    int32_t sortActive;
    int32_t sortWarned;
};

// Life cycle.
EditRecord* EditStart(SessionContext* s, const char* fileSpec, char mode);
int EditLoad(EditRecord* e);
// Ends the edit: 1 when it ended, 0 when it stays (the question was cancelled, the save failed, or a
// modified View edit). A modified Edit-mode file is saved; EDIT_END_PROMPT first asks whether to
// save when ZEDIT.PROMPTONEXIT is TRUE, EDIT_END_SAVE saves without asking.
enum { EDIT_END_PROMPT = 0, EDIT_END_SAVE = 1 };
int EditEnd(EditRecord* e, int how = EDIT_END_PROMPT);
void EditFree(EditRecord* e);

// Frame buffer.
// A prefix that shows line numbers widens (to at most nine columns) once the last record's number
// has more digits than it holds, so that no number is shown cut; the cursor keeps its place.
void EditPrefixFit(EditRecord* e);
void EditFrameBuild(EditRecord* e);
// The screen frame of every edit of the session built again (after a change of what a frame shows).
void EditFramesBuild(SessionContext* s);
int EditLineInFrame(EditRecord* e, LineRecord* line);
void EditHexRowsTrim(EditRecord* e);

// References held by the record.
void EditLineRefsForget(EditRecord* e, LineRecord* line);
void EditLineSlotsClear(EditRecord* e, LineRecord* line);
char* EditScratchBufGet(EditRecord* e);
char* EditFindStrField(EditRecord* e, int n);

// Small lookups.
LineRecord* EditCursorLine(EditRecord* e);
LineRecord* EditFrameLastLine(EditRecord* e);
int EditLineRow(EditRecord* e, LineRecord* line);
// Position of a line in the edit's list (0 for the first), or -1 when it is not there.
int EditLinePosition(EditRecord* e, LineRecord* line);
void EditCursorToLine(EditRecord* e, LineRecord* line);
LineRecord* EditNthDataLine(EditRecord* e, int n);
int EditMaxRecPercent(EditRecord* e, int percent);
int EditShownLinesPercent(EditRecord* e, int percent);
int FileProfUsedByEdit(SessionContext* s, const char* profileName);

// The task that carries the edit, or null (a background edit has none).
struct TaskNode;
TaskNode* EditTaskOf(SessionContext* s, EditRecord* e);
// The edit record of the active task, or null when the head task carries none.
EditRecord* EditOfTopTask(SessionContext* s);
// 1 when an edit in Edit or View mode has the file (compared without regard to case).
int TaskFileInEdit(SessionContext* s, const char* fileName);
// Splits a file specification into directory, file name and extension as an edit keeps them.
void EditNameSplit(EditRecord* e, const char* fileSpec);
// 1 when the file lies in the help folder of the install directory ("<install>\help..."); such
// files, opened by HELP, are kept out of the file history.
int EditIsHelpFile(SessionContext* s, const char* fullName);
// The word of an edit's mode as a user reads it: "Browse" for 'B', "View" for 'V', else "Edit".
const char* EditModeWord(char mode);
