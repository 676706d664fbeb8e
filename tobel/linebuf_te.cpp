// Text buffers and line helpers: the allocator's byte blocks and the shared line primitives with
// this edition's limits and messages.
#include "tobel/linebuf_te.h"

#include "core/memory.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "tobel/msgte.h"

// A length no text buffer has: reported; 1 when refused.
static int LengthRefused(EditRecord* e, int length) {
    if (length >= 1 && length <= TEXTBUF_MAX) return 0;
    MsgShowTeF(e ? e->session : nullptr, "",
               "TextBufAlloc: length requested %d, must be between 1 and %d, can not continue.", length, TEXTBUF_MAX);
    return 1;
}

uint8_t* TextBufAlloc(EditRecord* e, int* capacity, int length) {
    *capacity = 0;
    if (LengthRefused(e, length)) return nullptr;
    *capacity = length;
    return static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(length)));
}

void TextBufFree(void* buffer) {
    if (buffer) MemFree(buffer);
}

void LineIncreaseLength(EditRecord* e, LineRecord* line, int capacity) {
    if (!line) {
        MsgShowTe(e ? e->session : nullptr, "LINE70", "LineIncreaseLength(), NULL line pointer");
        return;
    }
    if (line->TextCapacity() >= capacity) return;
    if (LengthRefused(e, capacity)) return;
    LineTextGrow(e, line, capacity);
}
