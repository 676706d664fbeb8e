// The operands of FIND, RFIND, CHANGE, RCHANGE and EXCLUDE: one parameter record per edit, filled
// by FindParmsParse and read by the search engine and the commands.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct EditRecord;
struct LineRecord;

const int FIND_STR_MAX = 255;      // strings, terms and the operand text hold at most 255 characters
const int FIND_LABEL_FIELD = 8;    // a label with its dot: at most 7 characters

// Occurrence
enum { OCC_FIRST = 0, OCC_LAST = 1, OCC_PREV = 2, OCC_NEXT = 3, OCC_ALL = 4 };
// LineFilter
enum { FILTER_ALL = 0, FILTER_X = 1, FILTER_NX = 2 };
// Constraint
enum { CONSTR_NONE = 0, CONSTR_ANNOTATION = 1, CONSTR_DUPLINES = 2, CONSTR_EOL = 3, CONSTR_PREFIX = 4,
       CONSTR_SUFFIX = 5, CONSTR_WORD = 6 };

// One cell of a picture string: class 'P' (a picture character) or 'D' (a data character), and the
// character. A cell of class 0 ends the picture.
struct PictureCell {
    char cls;
    char ch;
};

// Forms of PictureCellsBuild.
enum { PICTURE_SEARCH = 0, PICTURE_CHANGE = 1 };

// One term of ANY(...) or ALL(...).
struct FindTerm {
    FindTerm* prev;
    FindTerm* next;
    int32_t hitCol;
    int32_t hit;
    int32_t exact;    // C'..'
    int32_t hex;      // X'..': text holds the bytes the digits spell
    int32_t picture;  // P'..'
    int32_t length;   // bytes of text, or cells of the picture
    PictureCell cells[FIND_STR_MAX + 1];
    char text[FIND_STR_MAX + 1];
    char lower[FIND_STR_MAX + 1];
    char upper[FIND_STR_MAX + 1];
};

struct FindParms {
    DList AnyTerms;
    DList AllTerms;
    int32_t Occurrence;
    int32_t LineFilter;
    int32_t Constraint;
    int32_t ColStart;
    int32_t ColEnd;
    int32_t Str1Len;
    int32_t Str2Len;
    int32_t EmptyLine;
    int32_t DataShift;
    int32_t Expression;
    int32_t Error;
    int32_t Quiet;
    int32_t Str1AllBlank;
    int32_t Str1AnyPicture;
    int32_t Str1Exact;
    int32_t Str1Hex;
    int32_t Str1Picture;
    int32_t Str1EndsBlank;
    int32_t Str2AllBlank;
    int32_t Str2Exact;
    int32_t Str2Hex;
    int32_t Str2Picture;
    int32_t Str2Given;
    PictureCell Str1Cells[FIND_STR_MAX + 1];
    PictureCell Str2Cells[FIND_STR_MAX + 1];
    char Str1[FIND_STR_MAX + 1];
    char Str2[FIND_STR_MAX + 1];
    char Str1Lower[FIND_STR_MAX + 1];
    char Str1Upper[FIND_STR_MAX + 1];
    char Label1[FIND_LABEL_FIELD];
    char Label2[FIND_LABEL_FIELD];
};

// The edit's parameter record, made on first use (never null).
FindParms* FindParmsOf(EditRecord* e);
// Frees the record and its terms; the edit keeps none afterwards.
void FindParmsFree(EditRecord* e);

// Parses an operand text into the edit's FindParms (its Error field tells whether it failed).
// required: strings that must be given; allowed: strings that may be given; str1Required: STRING1
// must be there. With remember set a successful parse keeps the text as the last FIND operands
// (allowed 1) or the last CHANGE operands (allowed 2), and empties the other.
void FindParmsParse(EditRecord* e, const char* text, int required, int allowed, int str1Required, int remember = 0);

// Cells of a picture text up to the end character (or the text's end); returns the number of
// cells. endsBlank (may be null) is set when a blank stands right before the end.
int PictureCellsBuild(const char* text, PictureCell* cells, int form, char endChar, int32_t* endsBlank);
// Parses the terms of one ANY( or ALL( list (text points after the parenthesis) onto the list.
// Returns the offset after the closing parenthesis and its following blanks, 0 when the text ends
// before it, -1 after a bad hex term (its message shown).
int FindTermsParse(EditRecord* e, DList* list, const char* text);
void FindTermsFree(DList* list);
// 1 when node is reached from first by the next links (first included), else 0.
int ListHasNode(DListNode* first, DListNode* node);

// Text of an EBCDIC file to the display text the user types, in place.
void FindTextFromEbcdic(EditRecord* e, char* text, int length);

// Previous strings and remembered operands kept with the edit.
void FindLastStrsSave(EditRecord* e, int which);
void FindLastFindParmsSave(EditRecord* e, const char* text);
void FindLastChangeParmsSave(EditRecord* e, const char* text);
