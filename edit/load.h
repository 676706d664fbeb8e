// File load and record reader: opens the file of an edit and reads its records (RECFM F, V, RDP)
// into data lines.
#pragma once
#include <cstdint>
#include <cstdio>

struct EditRecord;
struct SessionContext;

const int LOAD_MAX_RECLEN = 128000;    // absolute maximum record length (x'1F400')
const int LOAD_CHUNK_RECORDS = 200;    // records per chunk of a lazy load
const int LOAD_READ_BUF_SIZE = 65536;  // read buffer of RECFM V and RDP files
const int LOAD_CHUNK_MIN_BYTES = 4096; // smallest chunk buffer of RECFM F
const uint32_t LOAD_AHEAD_MIN_BYTES = 8u << 20;  // a rest this large is loaded with fresh memory made ready ahead

// The file's last write time and size as the edit last saw them (at the load or its last save).
struct DiskState {
    int32_t known;  // 0: the file was not there
    uint64_t writeTime;
    uint64_t size;
};
void DiskStateRead(DiskState* d, const char* path);

// One per edit, allocated zero-filled by EditFileOpen and freed with the edit record.
struct LoadBuffer {
    FILE* file;               // null once closed
    const uint8_t* memBytes;  // the file's bytes read already (LoadPrereadOffer): read from here, not
                              // from the file; null otherwise and once the load ended
    uint32_t memSize;
    uint32_t memPos;          // the next byte of memBytes to read
    uint8_t* readBuf;         // LOAD_READ_BUF_SIZE bytes for RECFM V and RDP; the chunk buffer for RECFM F
    uint8_t* readPos;         // next byte in the read buffer
    uint32_t fileSize;        // size of the file when opened
    int32_t bytesInBuffer;    // bytes of the last read
    int32_t bufIndex;         // index of the next byte
    uint32_t bytesRead;       // total bytes read from the file
    int32_t bufSize;          // LOAD_READ_BUF_SIZE, or the RECFM F chunk size
    int32_t replacedChars;    // UTF-16 characters above x'FF' replaced by '?'
    int32_t oddLastByte;      // the UTF-16 text ended in a lone byte, which no character holds
    int32_t recordsRead;      // records made into lines so far
    int32_t loadCompletely;   // the whole file must be loaded at start
    int32_t endOfFile;        // no more records to read; also set when the load is aborted
    int32_t recordHasTab;     // the record being read holds a TAB character
    int32_t bomChecked;       // the first two bytes of a RECFM V file have been examined
    int32_t utf16;            // the file is UTF-16 text
    int32_t bomWritten;       // set by the writer once the mark has been written in the current save
    char modTime[32];         // modification time as text, stored after each successful save
    DiskState disk;           // the file on disk when last loaded or saved; SAVE asks when it changed
    char recordTerminator[12];  // "CR+LF", "CR", "LF" (ASCII) or the EBCDIC terminator; empty until known
    uint8_t bom[2];           // first two bytes of the file (FF FE little-endian, FE FF big-endian)

    // Reader state of this load.
    int32_t pushedBack;       // a byte is waiting to be read again
    int32_t pushedByte;
    int32_t foldedAtMaxRecLen;   // records folded at MaxRecLen
    int32_t foldedAtAbsMax;      // records folded at the absolute maximum
    int32_t aborted;             // the load was aborted
    int32_t staticsReady;        // RDP static bytes converted
    int32_t staticBeforeLen, staticAfterLen;
    uint8_t staticBefore[8], staticAfter[8];
    int32_t maxRecLenAtStart;    // profile MaxRecLen when the load began, then as the bounds last followed it
    int32_t maxRecLenSound;      // MaxRecLen as sound records raised it, damaged ones aside; 0 while not raised
    uint32_t readEorStrictAtStart;  // the profile's BOOLreadeorstrict before an EBCDIC load forced it
    int32_t lastReportedBytes;   // FileLoadAll progress in the title
    int32_t tabMsgShown;         // the message on TABs that cannot be expanded was shown
    uint32_t loadChanges;        // LOAD_CHANGED_* bits: bytes the load changed, which a save writes so
    int32_t loadChangesTold;     // the first save has said what the load changed
    uint32_t lineEndsSeen;       // 1 << kind of every ASCII line end that ended a record
};

// What a load may change in the bytes of a file, which its first save then writes as changed.
enum {
    LOAD_CHANGED_TABS = 1,      // TABs expanded to blanks (TabsIn)
    LOAD_CHANGED_BLANKS = 2,    // trailing blanks removed (TrailingBlanksOption=StripBlanksOnWrite)
    LOAD_CHANGED_LINE_END = 4,  // the last record had no line end; a save writes one
    LOAD_CHANGED_LINE_ENDS = 8, // records ended by other line ends than the one a save writes
    LOAD_CHANGED_EOF_BYTE = 16, // reading stopped at an end-of-file byte x'1A' (BOOLeofread)
    LOAD_HOLDS_CONTROL = 32,    // a text file holding NUL or other control bytes, written as read
    LOAD_HOLDS_NUL = 64,        // among them NUL bytes: the file is likely no text at all
};
// The changes of the edit's load as a short text for the title ("TABs expanded, blanks stripped"),
// empty when there are none or the first save has told them. Control bytes alone change nothing:
// they are named only beside a change.
void LoadChangesShort(const EditRecord* edit, char* out, size_t size);
// Called before a save writes the file: when the load changed bytes the user did not edit, the
// first save asks whether to write them so, naming each change and the file profile keyword that
// keeps the bytes as they were (and a file that holds NUL bytes or mixed line ends as such). 1 when
// the save goes on (nothing to ask, asked before, or Yes), 0 after No: nothing is to be written.
int LoadChangesAsk(EditRecord* edit);

int EditFileOpen(EditRecord* edit);
// Bytes of a file that were read already (by the File List's readers): the next quiet Browse open
// of that very path takes them instead of opening and reading the file. The bytes stay the
// caller's and must last until that edit is ended; null bytes withdraw the offer.
void LoadPrereadOffer(const char* path, const uint8_t* bytes, uint32_t size);
int FileLoadChunk(EditRecord* edit);
int FileLoadAll(EditRecord* edit);
int LoadGetByte(EditRecord* edit);
void LoadRecordToLine(EditRecord* edit);
void NetDriveMap(SessionContext* s, const char* fileName, char* out, size_t outSize);
void FileLoadClose(EditRecord* edit);
// Frees the load buffer and its read buffer (the file is closed first).
void LoadBufferFree(LoadBuffer* lb);
