// File profiles: the settings that every file of one type shares, kept in VynFileProf.<name>.txt.
#pragma once
#include <cstdint>

struct SessionContext;
struct ClrSpec;

const int PROF_MAXRECLEN_MIN = 8;
const int PROF_MAXRECLEN_MAX = 128000;
const int PROF_TAB_STOPS = 64;       // at most 63 are set; the last word is always 0
const int PROF_NAME_MAX = 63;        // profile names hold at most 63 characters

// CharsetFile / CharsetDisplay
enum { CHARSET_ISO8859 = 1, CHARSET_IBMPC = 2, CHARSET_EBCDIC = 3 };
// The name of a character set as option files, dialogs and QUERY spell it (ASCII-ISO8859,
// ASCII-IBMPC, EBCDIC); any code that is none of the three is named ASCII-ISO8859, the set a
// profile falls back to.
const char* CharsetName(uint32_t code);
// The code of a character set's name, without regard to case; 0 for a name that is none of the
// three.
int CharsetCodeOf(const char* name);
// Whether a code is one of the three character sets.
bool CharsetKnown(int code);
// NumberType
enum { NUMTYPE_NONE = 0, NUMTYPE_COBOL = 1, NUMTYPE_STANDARD = 2, NUMTYPE_COBSTD = 3, NUMTYPE_HEXOFFSET = 4,
       NUMTYPE_OTHER = 5 };
// NumberAuto
enum { NUMAUTO_NONE = 0, NUMAUTO_FULL = 1, NUMAUTO_INCR = 2 };
// CapsMode
enum { CAPS_OFF = 0, CAPS_ON = 1, CAPS_AUTO = 2 };

struct FileProfile {
    char tag[9];                  // "FILEPROF" while the record is live
    ClrSpec* clrBrowse;           // colorization of Browse, Edit and View mode; owned, may be null
    ClrSpec* clrEdit;
    ClrSpec* clrView;
    uint32_t CharsetFile;         // CHARSET_*
    uint32_t CharsetDisplay;      // CHARSET_ISO8859 or CHARSET_IBMPC
    uint32_t NumberType;          // NUMTYPE_*
    uint32_t NumberAuto;          // NUMAUTO_*
    uint32_t CapsMode;            // CAPS_*
    int32_t AnnotationWidth;      // width in use
    int32_t annotationWidthRequested;
    int32_t MaxRecLen;            // 8 .. 128000
    int32_t Offset;               // leading columns scrolled out on home / LOCATE
    int32_t PromptKeystrokeLimit; // 0 = never ask
    int32_t boundsLeft;           // 1-based, left <= right <= MaxRecLen
    int32_t boundsRight;
    int32_t TabsIn;               // 0 .. 9, tab width on read (0 = no expansion)
    int32_t TabsOut;              // 0 .. 9, tab width on write (0 = none)
    int32_t tabStops[PROF_TAB_STOPS];  // ascending, ended by the first 0
    int32_t NumberStart;
    int32_t NumberIncrement;
    int32_t NumberStepdownIncrement;
    int32_t NumberColStart;
    int32_t NumberColEnd;
    int32_t RDPAddToReclen;       // added to the 2-byte RDP length field (may be negative)
    uint32_t tabStopsRepeated;    // tabStops was extended by an "An" element
    uint32_t BOOLhexview;
    uint32_t BOOLbackup;
    uint32_t capsInEffect;
    uint32_t BOOLlock;
    uint32_t BOOLnewfileUTF16;
    uint32_t BOOLeofread;
    uint32_t BOOLeofwrite;
    uint32_t BOOLreadeorstrict;
    uint32_t BOOLruler;           // TobelEdition's Ruler row of the profile sheet; written only when set
    uint32_t saveEach;            // the profile in editing of a sheet that applies each change at
                                  // once: FileProfilePropertySet writes it (never in the file)
    char Recfm;                   // 'F', 'V' or 'R'
    char RDPReclenByteOrder[8];   // "Intel" or "IBM"
    char RDPStaticBefore[16];     // hexadecimal text
    char RDPStaticAfter[16];
    char LongRecordOption[32];    // "AutoIncrease", "Fold", "IgnoreExcessBlanks", "Notify"
    char MaxRecordOption[16];     // "Fold", "Notify"
    char TrailingBlanksOption[24];  // "StripBlanksOnWrite", "PadBlanksOnWrite", "LeaveBlanksAsIs"
    char AsciiRecordTerminator[12];   // "CR", "CR+LF", "LF"
    char EbcdicRecordTerminator[12];  // "ASCII_LF", "ASCII_CRLF", "EBCDIC_LF", "EBCDIC_NL"
    char TabKeyStopsAt[256];
    char profileName[64];         // upper-cased
    char ColorBrowse[8];
    char ColorEdit[8];
    char ColorView[8];
    char Template[8];
    char Imacro[16];
    char Xmacro[16];
    char MaskLine[131];
};

// The file's character set is EBCDIC; its pad byte (x'40' for EBCDIC, else a blank) and its TAB
// byte (x'05' for EBCDIC, else x'09').
inline int FileProfIsEbcdic(const FileProfile* prof) { return prof->CharsetFile == CHARSET_EBCDIC; }
inline uint8_t FileProfPadChar(const FileProfile* prof) { return FileProfIsEbcdic(prof) ? 0x40 : ' '; }
inline uint8_t FileProfTabChar(const FileProfile* prof) { return FileProfIsEbcdic(prof) ? 0x05 : 0x09; }

// Chooses the profile name for a file (out holds at least PROF_NAME_MAX + 1 characters).
void FileProfChoose(SessionContext* s, const char* fullName, char* outName);
// Builds a record from VynFileProf.<name>.txt, else VynFileProf.default.txt, else built-in
// defaults; never returns null (the allocator ends the program when memory runs out).
FileProfile* FileProfRead(SessionContext* s, const char* name);
// A new live record of that name (upper-cased), every other field 0 or empty; FileProfFree frees it.
FileProfile* FileProfNew(const char* name);
// The built-in defaults that FileProfRead gives when there is no profile file: RECFM V, ASCII-ISO8859
// both ways, MaxRecLen 64000, bounds 1 (Offset + 1) to 255, TabsIn 2, TabsOut 0, backup on, and the
// record options Notify, Notify and StripBlanksOnWrite; the record terminators stay empty.
void FileProfDefaults(FileProfile* prof);
// Writes the record to VynFileProf.<profileName>.txt in the first profile directory:
// 0 written or skipped (locked, unnamed), -1 when the file could not be opened.
int FileProfWrite(SessionContext* s, FileProfile* prof, int honourLock);
// 1 for a live record: one that carries the tag.
int FileProfIsLive(const FileProfile* prof);
// Releases a record that carries the tag, with its colorizations.
void FileProfFree(FileProfile* prof);
// A run of many background edits (a File List's multi-file FIND or CHANGE): between Begin and End
// each profile file is looked for once and each profile parsed once, the files being taken to stay
// as they are for the length of the run; End forgets what was kept.
void FileProfRunBegin();
void FileProfRunEnd();
