// Colorizations: the colouring rules of a colorization type (COBOL, C, JCL, ...),
// kept in VynClrSource.<type>.txt along ZPATH.COLORIZATION. A file profile holds one loaded
// colorization per mode; the colorization dialogs edit one and write it back.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct SessionContext;
struct EditRecord;

const int CLR_FIELDS = 8;            // fields of a field colorization
const int CLR_WORD_SETS = 8;         // word sets of a word colorization
const int CLR_WORD_MAX = 31;         // characters of a word; longer words are cut
const int CLR_COMMENT_MAX = 15;      // characters of each comment text
const int CLR_DELIMITERS_MAX = 30;   // delimiter characters
const int CLR_FIELD_NAME_MAX = 63;   // characters of a field name
const int CLR_TYPE_MAX = 7;          // characters of a colorization type name
const int CLR_LINE_MAX = 255;        // characters of a line of a colorization file

// One fixed column range of a field colorization (columns 1-based, inclusive). A field named
// "Undefined" is an empty slot and colours nothing.
struct ClrField {
    int32_t from;
    int32_t to;
    int32_t fg;
    int32_t bg;
    char name[CLR_FIELD_NAME_MAX + 1];
};

// One word of a word set, in the bucket of its first byte.
struct ClrWord {
    DListNode link;
    uint32_t length;                 // 1 to 31
    char text[CLR_WORD_MAX + 1];     // upper-cased when the colorization is not case sensitive
};

// A set of words shown in one colour pair. Within a bucket the words stand in order of ascending
// length; words of equal length keep the order in which they were added.
struct ClrWordSet {
    DList buckets[256];
    int32_t fg;
    int32_t bg;
    uint32_t hasWords;
};

// Colour pairs of equal values mean "not coloured" for integers and literals. Colour numbers are
// indexes into the session's 16-entry palette; the reader does not check them.
struct ClrSpec {
    ClrField fields[CLR_FIELDS];
    ClrWordSet wordSets[CLR_WORD_SETS];
    int32_t integersFg, integersBg;  // integers and hexadecimal literals
    int32_t literalsFg, literalsBg;  // quoted literals
    int32_t begEndFg, begEndBg;      // comments between a begin and an end text
    int32_t toEndFg, toEndBg;        // comments to the end of the line
    int32_t colToEndFg, colToEndBg;  // comments to the end of the line from a fixed column
    int32_t colToEndColumn;          // 1-based column where a column comment must start
    int32_t beginLength, endLength, toEndLength, colToEndLength;  // 0 = not defined
    int32_t fieldCount;              // fields in use; 0 = word colorization
    uint32_t blankIsDelimiter;       // 1 (the default): a blank always separates tokens
    uint32_t caseSense;              // 0 (the default): words stored and matched upper-cased
    uint32_t oneLetterWords;         // some word set holds a word of one letter
    char beginText[CLR_COMMENT_MAX + 1];
    char endText[CLR_COMMENT_MAX + 1];
    char toEndText[CLR_COMMENT_MAX + 1];
    char colToEndText[CLR_COMMENT_MAX + 1];
    char delimiters[CLR_DELIMITERS_MAX + 2];
    char typeName[CLR_TYPE_MAX + 1];  // upper-cased
};

// Words and comment texts of a colorization without case sense are compared upper-cased (ASCII).
inline uint8_t ClrCharUpper(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 'a' + 'A') : c; }
inline int ClrCharIsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A zero-filled record (tracked allocator) with the type name upper-cased (cut to 7 characters)
// and blank is delimiter set.
ClrSpec* ClrSpecNew(const char* typeName);
// The colorization of a type from VynClrSource.<type>.txt, or null: for an empty name, a name
// that cannot be a file name part (more than 7 characters, a path separator, ':' or a character
// Windows refuses in file names), a type whose file is not found (no message), and after a faulty
// line (message shown).
ClrSpec* ClrSpecRead(SessionContext* s, const char* typeName);
// Writes the colorization to VynClrSource.<type>.txt in the first directory of
// ZPATH.COLORIZATION. 0, or -1 after "Unable to open '%s' for write.".
int ClrSpecWrite(SessionContext* s, const ClrSpec* spec);
// Releases the words and the record; nothing for null.
void ClrSpecFree(ClrSpec* spec);
// Number of fields a colorization defines (0 for a word colorization or null).
int ClrSpecFieldCount(const ClrSpec* spec);

// Adds the blank-separated words of a COLOR_WORD value to a word set (null: no COLOR_WORD_SET
// came first; reported once in a program run).
void ClrWordAdd(SessionContext* s, ClrSpec* spec, ClrWordSet* set, const char* text, int caseSense);
// Forgets that the once-in-a-run message was shown (for a fresh run in tests).
void ClrSpecOnceMessagesReset();
// Decodes one character of a delimiter or word text at *in into **out and advances both: a
// backslash, d or D and a decimal code 1 to 255 stand for the byte with that code; any other
// character, a lone backslash included, stands for itself.
void ClrEscapeParse(char** out, const char** in);
// The set (0-based) that first holds the one-character word c, or -1.
int ClrOneCharWordSet(const ClrSpec* spec, uint8_t c);

// The consistency check of a colorization being edited, before it is written: 0, or -1 after a
// message naming a word or comment text that clashes with a delimiter.
int ClrWordDelimCheck(SessionContext* s, const ClrSpec* spec);
// -1 (after the message) when the comment text holds the delimiter, else 0.
int ClrCommentDelimConflict(SessionContext* s, const char* comment, int length, char delimiter);

// The colorization of the edit's mode (Browse, View, otherwise Edit) from its profile, or null.
ClrSpec* EditClrSpec(EditRecord* e);
