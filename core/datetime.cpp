/*
 * Byte shuffling of buffers, date and time text, and the loading of palette colours. BufTranspose
 * and BufIntegrate undo each other block by block, provided both get the same length.
 * DateTimeFormat builds its text piece by piece from the session's ZDATE and ZTIME variables,
 * cutting it where the buffer ends. DateFormatOfSystem hands the user's Windows short date pattern
 * to DateFormatOfPattern, which reduces it to the order of its parts. PaletteEntryLoad takes a
 * colour from a session variable and puts the default there when the value is empty or refused.
 */
#include "core/datetime.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"

// Interleaves the two halves of each block, the second half going to the even places: "ABCDE" has
// h = 2 and becomes "CADBE", the odd last byte staying put.
void BufTranspose(char* buffer, int32_t length) {
    char block[TRANSPOSE_BLOCK];
    // A single byte left over, or a length of zero or less, is left as it is.
    for (int32_t at = 0; length - at > 1; at += TRANSPOSE_BLOCK) {
        int32_t n = length - at < TRANSPOSE_BLOCK ? length - at : TRANSPOSE_BLOCK;
        int32_t h = n / 2;
        char* b = buffer + at;
        for (int32_t k = 0; k < h; k++) {
            block[2 * k] = b[h + k];
            block[2 * k + 1] = b[k];
        }
        if (n & 1) block[n - 1] = b[n - 1];
        // The block is built aside because writing in place would overwrite bytes of the first
        // half before they are read.
        memcpy(b, block, (size_t)n);
    }
}

// The inverse of BufTranspose: "CADBE" becomes "ABCDE" again. It must cut the buffer into the same
// blocks, so both use TRANSPOSE_BLOCK.
void BufIntegrate(char* buffer, int32_t length) {
    char block[TRANSPOSE_BLOCK];
    for (int32_t at = 0; length - at > 1; at += TRANSPOSE_BLOCK) {
        int32_t n = length - at < TRANSPOSE_BLOCK ? length - at : TRANSPOSE_BLOCK;
        int32_t h = n / 2;
        char* b = buffer + at;
        // Odd places hold the first half, even places the second; an odd block's last byte ends it.
        for (int32_t k = 0; k < h; k++) {
            block[k] = b[2 * k + 1];
            block[h + k] = b[2 * k];
        }
        if (n & 1) block[n - 1] = b[n - 1];
        memcpy(b, block, (size_t)n);
    }
}

// Appends text to out as far as it fits.
static void TextAppend(char* out, size_t size, size_t* used, const char* text) {
    size_t n = strlen(text);
    // Keeps one byte for the terminator: with size 8 and 5 used, "2024" is cut to 2 characters.
    // This relies on *used staying below size, or the subtraction would wrap.
    if (*used + n >= size) n = size - 1 - *used;
    memcpy(out + *used, text, n);
    *used += n;
    out[*used] = '\0';
}

// The match is exact and case-sensitive; any other word gives an empty part, though the caller
// still adds the separators around it.
static void DatePartText(const char* which, int32_t year, int32_t month, int32_t day, char* out, size_t size) {
    out[0] = '\0';
    if (strcmp(which, "YYYY") == 0) snprintf(out, size, "%04d", (int)year);
    else if (strcmp(which, "MM") == 0) snprintf(out, size, "%02d", (int)month);
    else if (strcmp(which, "DD") == 0) snprintf(out, size, "%02d", (int)day);
}

void DateTimeFormat(SessionContext* s, char* out, size_t size, int32_t year, int32_t month, int32_t day,
                    int32_t hour, int32_t minute, int32_t second) {
    if (!out || !size) return;
    out[0] = '\0';
    size_t used = 0;
    const char* suffixMode = VarGet(s, "ZTIME.SUFFIX");
    // Only "24" selects the 24-hour clock; any other value, an empty one included, shows 12 hours.
    int h24 = strcmp(suffixMode, "24") == 0;
    int shownHour = hour;
    if (!h24) {
        // 13 becomes 1 and 0 becomes 12, while 12 stays.
        if (shownHour > 12) shownHour -= 12;
        else if (shownHour == 0) shownHour = 12;
    }
    const char* suffix = "";
    // Judged by the original hour, since the shown one is 12 both at midnight (am) and at noon
    // (pm).
    if (strcmp(suffixMode, "12am/pm") == 0) suffix = hour < 12 ? "am" : "pm";
    else if (strcmp(suffixMode, "12AM/PM") == 0) suffix = hour < 12 ? "AM" : "PM";

    static const char* const kParts[3] = {"ZDATE.1", "ZDATE.2", "ZDATE.3"};
    static const char* const kDateSeps[2] = {"ZDATE.SEPARATOR.1", "ZDATE.SEPARATOR.2"};
    char part[16];
    for (int i = 0; i < 3; i++) {
        DatePartText(VarGet(s, kParts[i]), year, month, day, part, sizeof part);
        TextAppend(out, size, &used, part);
        if (i < 2) TextAppend(out, size, &used, VarGet(s, kDateSeps[i]));
    }
    TextAppend(out, size, &used, "  ");
    snprintf(part, sizeof part, "%02d", shownHour);
    TextAppend(out, size, &used, part);
    TextAppend(out, size, &used, VarGet(s, "ZTIME.SEPARATOR.1"));
    snprintf(part, sizeof part, "%02d", (int)minute);
    TextAppend(out, size, &used, part);
    TextAppend(out, size, &used, VarGet(s, "ZTIME.SEPARATOR.2"));
    snprintf(part, sizeof part, "%02d", (int)second);
    TextAppend(out, size, &used, part);
    TextAppend(out, size, &used, suffix);
}

const char* DateFormatOfPattern(const char* pattern) {
    static const struct {
        const char* order;  // the first letters of month, day and year in the form's order
        const char* form;
    } kForms[] = {{"MDY", "USA"}, {"DMY", "EUR"}, {"YMD", "ISO"}, {"YMD", "JIS"}};
    // Zero-filled, so the at most three letters stored are always terminated for strcmp.
    char order[4] = "";
    int n = 0;
    for (const char* c = pattern ? pattern : ""; *c && n < 3; ++c) {
        // Case matters: in Windows patterns a small m means minutes. Only the first letter of each
        // part counts, so "dd.MM.yyyy" gives "DMY" and thus "EUR".
        const char part = *c == 'M' ? 'M' : *c == 'd' ? 'D' : *c == 'y' ? 'Y' : 0;
        if (part && !memchr(order, part, static_cast<size_t>(n))) order[n++] = part;
    }
    for (const auto& f : kForms)
        if (!strcmp(order, f.order)) return f.form;
    // A pattern that is null, lacks a part or has another order ends here: "dd/MM" gives only
    // "DM".
    return "ISO";
}

const char* DateFormatOfSystem() {
    char pattern[80] = "";
    // On failure the pattern is emptied, which leads to "ISO".
    if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, pattern, sizeof pattern)) pattern[0] = 0;
    return DateFormatOfPattern(pattern);
}

void PaletteEntryLoad(SessionContext* s, uint32_t defaultValue, int n) {
    if (n < 0 || n > 15) return;
    char name[32];
    snprintf(name, sizeof name, "ZCOLOR.PALETTE.%02d", n);
    const char* value = VarGet(s, name);
    if (*value && !OptValueAllowed("0..16777215", value)) {
        // A colour is 0x00BBGGRR: anything else is refused, and the built-in colour replaces it
        // here and in the file at the next write.
        char def[16];
        snprintf(def, sizeof def, "%lu", (unsigned long)defaultValue);
        OptValueRefused(s, PERSISTENT_VARS_FILE, name, value, def);
        // Emptying the variable lets the next step store the default, just as for a variable that
        // was never set.
        VarPut(s, name, "");
    }
    if (!*VarGet(s, name)) {
        VarPutInt(s, name, (long)defaultValue);
        VarSetPersistent(s, name, 1);
    }
    s->palette[n] = (uint32_t)VarGetInt(s, name);
    // Holds for a stored value through the range check above; a default is not checked, so the
    // caller must pass at most 0xFFFFFF.
    assert(s->palette[n] <= 0xFFFFFF);
}
