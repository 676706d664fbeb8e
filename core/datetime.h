// Buffer transposition, date and time formats, palette entries.
#pragma once
#include <cstddef>
#include <cstdint>

struct SessionContext;

const int32_t TRANSPOSE_BLOCK = 1024;

// Interleaves the two halves of each block of up to 1024 bytes (second half first); an odd block's
// last byte stays last. A length of 0 or less does nothing.
void BufTranspose(char* buffer, int32_t length);
// Undoes BufTranspose on the same length.
void BufIntegrate(char* buffer, int32_t length);

// The date and time in the order, separators and hour form of ZDATE.1 to ZDATE.3,
// ZDATE.SEPARATOR.1/2, ZTIME.SEPARATOR.1/2 and ZTIME.SUFFIX, into out (`size` bytes). A text
// longer than the buffer is cut to fit.
void DateTimeFormat(SessionContext* s, char* out, size_t size, int32_t year, int32_t month, int32_t day,
                    int32_t hour, int32_t minute, int32_t second);

// The File List date form ("USA", "EUR", "ISO" or "JIS") whose order of month, day and year is
// that of a short-date pattern such as "M/d/yyyy" (the first such form: "ISO" before "JIS"), or
// "ISO" when the pattern has none of them.
const char* DateFormatOfPattern(const char* pattern);
// The same for the short date of the user's locale.
const char* DateFormatOfSystem();

// Palette entry n (0 to 15) from ZCOLOR.PALETTE.nn; an empty variable first gets the default, made
// persistent.
void PaletteEntryLoad(SessionContext* s, uint32_t defaultValue, int n);
