// Text buffers of line records and the small line helpers of this edition: a text buffer of 1 to
// 128000 bytes (the longest record), freeing one (nothing to free is no fault) and growing a line
// (a line's selected range is ended by LineSelEndSet, edit/line.h).
#pragma once
#include <cstdint>

struct EditRecord;
struct LineRecord;

const int TEXTBUF_MAX = 128000;

// A zero-filled text buffer of length bytes, its size in *capacity; a length outside 1..128000 is
// refused with its message, and then there is no buffer (null, *capacity 0).
uint8_t* TextBufAlloc(EditRecord* e, int* capacity, int length);
// Frees a text buffer; null frees nothing.
void TextBufFree(void* buffer);
// Grows the line's buffers to hold capacity bytes, its text and colours kept (LINE70 for no line;
// a capacity beyond 128000 is refused as TextBufAlloc refuses it and the line stays as it was).
void LineIncreaseLength(EditRecord* e, LineRecord* line, int capacity);
