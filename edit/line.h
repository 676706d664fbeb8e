// Line records: one per record of an open file plus the special lines shown between them, and the
// primitives that make, copy, free, pad, trim, shift, join, overlay and case-convert a line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/lists.h"
#include "core/memory.h"

struct EditRecord;
struct LineRecord;
struct SessionContext;

// Line types (the type byte).
enum {
    LINE_TOP = 1,        // "*** Top of File ***"
    LINE_BOTTOM = 2,     // "*** Bottom of File ***"
    LINE_BOUNDS = 3,     // <BNDS>
    LINE_COLS = 4,       // <COLS>
    LINE_EXCLUDED = 5,   // excluded-lines marker
    LINE_HEX_HIGH = 6,   // hex row, high nibbles (HEX ON)
    LINE_HEX_LOW = 7,    // hex row, low nibbles (HEX ON)
    LINE_HEX_SEP = 8,    // hex separator row (HEX ON)
    LINE_MASK = 9,       // <MASK>
    LINE_NOTE = 10,      // <NOTE>; with a hex-row flag an HX row, <HEX>
    LINE_TABS = 11,      // <TABS>
    LINE_DATA = 12,      // a record of the file
};

const int LINE_FIELD_WIDTH = 9;       // line-command and label fields, without the NUL
const int LINE_ANNOT_CAPACITY = 256;  // annotation buffer
const int LINE_EXCLUDE_MAX_WIDTH = 256;

extern const char LINE_TEXT_TOP[];     // "*** Top of File ***"
extern const char LINE_TEXT_BOTTOM[];  // "*** Bottom of File ***"

// What only some lines carry: colour attributes, a display copy, an annotation, a line command or
// label, a selection and a search's saved length. A plain record carries none:
// the extras of the lines that have them are kept in a table beside the lines, found through
// LineExtrasOf, so that a record pays nothing for any of them.
struct LineExtras {
    uint8_t* colour1;      // colour attribute buffers (text-capacity bytes each), null when not colorized
    uint8_t* colour2;
    uint8_t* displayCopy;  // text translated for display (data and mask lines of EBCDIC files)
    char* annotation;      // NUL-terminated, 256-byte buffer, or null
    int16_t annotCapacity; // 256 once an annotation buffer exists
    int32_t selFrom, selTo;   // the columns a selection holds on the line, 0 when none
    int32_t findSavedLength;  // a blank-sensitive search padded the line: its former length plus 1, else 0
    char lineCmd[LINE_FIELD_WIDTH + 1];  // blanks when empty
    char label[LINE_FIELD_WIDTH + 1];    // ".A" and blanks; blanks when none
};

// A line's extras for reading: the table's entry, or a record with nothing (null buffers, zero
// numbers, blank fields) for a line that has none.
extern const LineExtras g_lineNoExtras;
const LineExtras* LineExtrasFind(const LineRecord* line);

// Made zero-filled by LineNew from one byte block that holds the record and, behind it, its text;
// owned by the edit record's line list. A file holds one per record, so it is packed: the links,
// two numbers, the type and the yes/no flags one bit each, then the body. The body holds the text
// itself while it fits (the block's size gives its capacity); a text that outgrew it lives in a
// block of its own, and the body holds that block's address and capacity.
struct LineRecord {
    LineRecord* prev;
    LineRecord* next;
    union {
        int32_t lineNumber;     // a data line: its 1-based position among the data lines (edit/lineprim.h)
        int32_t excludedCount;  // an excluded-lines marker: the lines it stands for
    };
    int32_t textLength;
    uint8_t type;
    uint8_t hexRowHigh : 1, hexRowLow : 1;
    uint8_t ebcdicText : 1;
    uint8_t error : 1;
    uint8_t findHit : 1;
    uint8_t insertedUntyped : 1;
    uint8_t destinationHeld : 1;
    uint8_t changed : 1;
    uint8_t numberChecked : 1;
    uint8_t journalled : 1;
    uint8_t visible : 1;
    uint8_t wasCols : 1, wasNote : 1;
    uint8_t xstacked : 1;  // an XSTACK run has held the line
    uint8_t hasExtras : 1;    // the extras table holds an entry for the line
    uint8_t textOutside : 1;  // the text lives in a block of its own
    uint8_t body[];        // the body, to the end of the line's block

    // The text (not NUL-terminated: textLength rules) and the bytes it may grow to in place.
    uint8_t* Text() const;
    int32_t TextCapacity() const;
    // What the extras hold, for reading.
    const char* LineCmd() const { return Extras()->lineCmd; }
    const char* Label() const { return Extras()->label; }
    int32_t SelFrom() const { return Extras()->selFrom; }
    int32_t SelTo() const { return Extras()->selTo; }
    int32_t FindSavedLength() const { return Extras()->findSavedLength; }
    int32_t ExcludedCount() const { return type == LINE_EXCLUDED ? excludedCount : 0; }
    const LineExtras* Extras() const { return hasExtras ? LineExtrasFind(this) : &g_lineNoExtras; }
};
// Where the body starts, and the least it holds (room for an outside text's address and capacity).
const int LINE_BODY_OFFSET = static_cast<int>(offsetof(LineRecord, body));
const int LINE_BODY_MIN = static_cast<int>(sizeof(uint8_t*) + sizeof(int32_t));
// The longest text kept in the record's own block; a longer one lives outside from the start.
const int LINE_INLINE_MAX = 4096;
static_assert(sizeof(void*) != 8 || LINE_BODY_OFFSET == 27, "a line record grew: it is paid once per record");

inline uint8_t* LineRecord::Text() const {
    if (!textOutside) return const_cast<uint8_t*>(body);
    uint8_t* text;
    memcpy(&text, body, sizeof text);
    return text;
}

inline int32_t LineRecord::TextCapacity() const {
    int32_t capacity;
    if (textOutside) {
        memcpy(&capacity, body + sizeof(uint8_t*), sizeof capacity);
        return capacity;
    }
    return static_cast<int32_t>(MemBlockCapacity(this)) - LINE_BODY_OFFSET;
}

inline const LineExtras* LineExtrasOf(const LineRecord* line) { return line->Extras(); }
// A line's extras for writing: made (null buffers, zero numbers, blank fields) when it has none.
LineExtras* LineExtrasMake(LineRecord* line);
// Gives the extras back once they hold nothing.
void LineExtrasTrim(LineRecord* line);
// Drops the display copy (it is made again when next painted).
void LineDisplayCopyFree(LineRecord* line);
// The writers of the numbers the extras hold: a zero on a line without extras makes none.
void LineSelSet(LineRecord* line, int32_t from, int32_t to);
// Ends the line's selected range at the column, or clears the range when it has no start or the
// column lies before it.
void LineSelEndSet(LineRecord* line, int32_t endColumn);
void LineFindSavedLengthSet(LineRecord* line, int32_t length);
// A blank-sensitive search pads the line: its former length is kept (the first time) and the line
// is remembered, so that the padding comes off again without a walk of the file.
void LinePaddedRemember(EditRecord* edit, LineRecord* line);
// The newest remembered padded line, forgotten; null once there is none.
LineRecord* EditPaddedTake(EditRecord* edit);
// A marker's count (a marker holds no text of its own: what it shows is made as it is shown).
void LineExcludedCountSet(LineRecord* line, int32_t count);

// The file's lines: a DList whose nodes are LineRecords (a LineRecord begins with the node links).
typedef DList LineList;

// The three rows HEX ON shows under a line (high nibbles, low nibbles, separator).
inline int LineIsHexRow(const LineRecord* line) {
    return line->type == LINE_HEX_HIGH || line->type == LINE_HEX_LOW || line->type == LINE_HEX_SEP;
}
// An HX row: a NOTE line with a hex-row flag, shown as <HEX>.
inline int LineIsHxRow(const LineRecord* line) {
    return line->type == LINE_NOTE && (line->hexRowHigh || line->hexRowLow);
}

inline LineRecord* LineFirst(const LineList* list) { return reinterpret_cast<LineRecord*>(list->head); }
inline LineRecord* LineLast(const LineList* list) { return reinterpret_cast<LineRecord*>(list->tail); }
inline DListNode* LineNode(LineRecord* line) { return reinterpret_cast<DListNode*>(line); }

// What the edit's profile says, with the values an edit without a profile has: the record format
// ('V'), the maximum record length (128), whether the file is EBCDIC (no), its pad character
// (x'40' for EBCDIC, else ' ') and the bounds (1..255).
char EditRecfm(EditRecord* edit);
int32_t EditMaxRecLen(EditRecord* edit);
int EditIsEbcdic(EditRecord* edit);
uint8_t EditPadChar(EditRecord* edit);
void EditBounds(EditRecord* edit, int* left, int* right);

// The longest text a line holds (the longest record), and what a text buffer may be asked for.
const int TEXTBUF_MAX = 128000;
// The length TextBufAlloc allows, TEXTBUF_MAX unless a test set a smaller one (0 restores it).
int TextBufMax();
void TextBufMaxSet(int length);
// A zero-filled text buffer of length bytes, its size in *capacity. A length outside 1..TextBufMax()
// is refused with its message ("TextBufAlloc: length requested ..."), and then there is no buffer
// (null, *capacity 0); a command under way at the refusal is taken back whole when it ends
// (UndoCommandEnd), and the message is shown once in it.
uint8_t* TextBufAlloc(EditRecord* edit, int* capacity, int length);
// 1 when no text buffer of length bytes may be made, after TextBufAlloc's message (shown once in a
// command, which is then taken back); 0 when one may. What refuses a line's room refuses it by the
// length alone: a command that gives many lines one length asks this before it changes any.
int TextBufLengthRefused(EditRecord* edit, int length);
// Frees a text buffer; null frees nothing.
void TextBufFree(void* buffer);
// Makes room for capacity bytes of text on the line, its text, annotation and colours kept (an
// empty line's colours go): the one way a line's text grows. 0 once the line holds them; -1 when
// refused (LINE70 for no line, a capacity beyond TextBufMax() as TextBufAlloc refuses it), the line
// as it was. A caller writes nothing past the line's capacity before this said 0.
int LineIncreaseLength(EditRecord* edit, LineRecord* line, int capacity);

// A new line with size bytes of text (none when text is null); null when the text is refused (as
// LineIncreaseLength refuses it).
LineRecord* LineNew(EditRecord* edit, const void* text, int size);
// Gives the line size bytes of text (none when text is null: length 0, room for size); 0, or -1
// when the room is refused (as LineIncreaseLength refuses it) and the line is as it was.
int LineSetText(EditRecord* edit, LineRecord* line, const void* text, int size);
// Frees what the line holds besides its record (an outside text, the extras): the line is left
// empty, its body the text's room again.
void LineBufsFree(EditRecord* edit, LineRecord* line);
// Frees the line's buffers and the record itself.
void LineFree(EditRecord* edit, LineRecord* line);
void LineColorBufsFree(EditRecord* edit, LineRecord* line);
// Gives the line two new zero-filled colour buffers of capacity bytes (any old ones are freed);
// returns its extras, which hold them.
LineExtras* LineColorBufsNew(EditRecord* edit, LineRecord* line, int capacity);
LineRecord* LineClone(EditRecord* edit, LineRecord* line);
// Pads the line with its pad character up to length: 0, or -1 when its room is refused (as
// LineIncreaseLength refuses it) and the line is as it was.
int LinePad(EditRecord* edit, LineRecord* line, int length);
// Pads a data line to the record length (LINE72 for any other line): 0, or -1 when refused.
int LinePadToMaxRecLen(EditRecord* edit, LineRecord* line);
void LineTrimPad(EditRecord* edit, LineRecord* line);
// -1 also when the target's room for the source's text is refused (the target as it was).
int LineOverlay(EditRecord* edit, LineRecord* target, LineRecord* source);
// -1 also when the first line's room for the joined text is refused (both lines as they were).
int LineJoin(EditRecord* edit, LineRecord* first, LineRecord* second);
// The shifts within the bounds: 0, or -1 when the line's room to the right bound is refused (as
// LineIncreaseLength refuses it) and the line is as it was.
int LineColShiftLeft(EditRecord* edit, LineRecord* line, int n);
int LineColShiftRight(EditRecord* edit, LineRecord* line, int n);
int LineDataShiftLeft(EditRecord* edit, LineRecord* line, int n);
int LineDataShiftRight(EditRecord* edit, LineRecord* line, int n);
void LineCaseBounds(EditRecord* edit, LineRecord* line, int mode);  // 1 upper, 2 lower
void LineLowerBounds(EditRecord* edit, LineRecord* line);
void LineCaseCols(EditRecord* edit, LineRecord* line, int c1, int c2, int mode);
void LineLowerCols(EditRecord* edit, LineRecord* line, int c1, int c2);
void LineCmdFieldSet(EditRecord* edit, LineRecord* line, const char* text);
void LineLabelClear(EditRecord* edit, LineRecord* line);
// Gives the line the label: '.', then the letters and digits that follow it (the copy stops at any
// other character), upper-cased, at most 9 characters in all. A line that carried the same label
// loses it; the edit's labels-changed flag is set. The caller has checked the name's first letter.
void LineLabelSet(EditRecord* edit, LineRecord* line, const char* name);
// Puts a whole label field (as Label gives it: blanks when none) on the line, as it stands.
void LineLabelPut(LineRecord* line, const char* field);
int LineHasLineCmd(EditRecord* edit, LineRecord* line);
// Gives the marker its count and the width its text is shown in; a text it had goes (the text is
// made as it is shown: a marker costs its record alone).
void LineExcludeMarkerText(EditRecord* edit, LineRecord* marker, int width, int count);
// That width; 0 for a marker given a text of its own.
int LineExcludeMarkerWidth(const LineRecord* marker);
// The text of a marker of count lines over width columns (at most LINE_EXCLUDE_MAX_WIDTH): " n
// lines excluded " centred in dashes, or alone when the width leaves no room for them; returns
// its length. out holds LINE_EXCLUDE_MAX_WIDTH bytes.
int LineExcludeMarkerFormat(int width, int count, uint8_t* out);
const uint8_t* LineDisplayText(EditRecord* edit, LineRecord* line);
int LineIsShown(EditRecord* edit, LineRecord* line);
int LineLastNonPad(EditRecord* edit, LineRecord* line, int column);
void LineAnnotSet(EditRecord* edit, LineRecord* line, const char* text);
// Drops the line's annotation, if it has one.
void LineAnnotFree(LineRecord* line);

// Deletes one line from the edit's line list (Top and Bottom of File lines are kept): the edit
// forgets it first; with freeLine set a line the journal does not keep is freed with its buffers.
void LineDelete(EditRecord* edit, LineRecord* line, int freeLine, int noRepaint);
