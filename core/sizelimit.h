// The main window's size kept within its limits, as each edition counts it (pixels, or the cells
// of its panel), with one message naming every limit it was brought to.
#pragma once

struct SessionContext;

// An edition's limits and the words of its message.
struct SizeLimitForm {
    int minWidth, minHeight, maxWidth, maxHeight;
    int margin;  // a size brought to a limit ends this far inside it (0: on it)
    // The message's line for each limit reached: the minimum width and depth, the maximum width
    // and depth.
    const char* lines[4];
    void (*show)(SessionContext* s, const char* msgId, const char* text);
};
// Brings the width and the height within the limits, in the lines' order; 1 after one message
// of the lines of the limits reached, else 0 (nothing changed).
int SizeLimitApply(SessionContext* s, const SizeLimitForm& form, int* width, int* height);
