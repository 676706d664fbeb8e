// The steps on a blank-padded field's text.
#include "edit/fieldtext.h"

#include <cassert>
#include <cstring>

int FieldTextUsed(const char* text, int width) {
    int n = width;
    while (n > 0 && text[n - 1] == ' ') n--;
    return n;
}

int FieldTextPut(char* text, int width, int at, char c, int insert) {
    assert(width > 0);
    // An insert needs a blank last cell, because the shift drops that cell: in a width of 4, "AB
    // " takes a character at 1, while "ABCD" refuses it.
    if (at < 0 || at >= width || (insert && text[width - 1] != ' ')) return 0;
    if (insert) memmove(text + at + 1, text + at, static_cast<size_t>(width - at - 1));
    text[at] = c;
    return 1;
}

void FieldTextDelete(char* text, int width, int at) {
    if (at < 0 || at >= width) return;
    // At the last cell the move covers 0 bytes and only the blank below takes effect.
    memmove(text + at, text + at + 1, static_cast<size_t>(width - at - 1));
    text[width - 1] = ' ';
}

void FieldTextClearFrom(char* text, int width, int at) {
    if (at < 0) at = 0;
    if (at < width) memset(text + at, ' ', static_cast<size_t>(width - at));
}
