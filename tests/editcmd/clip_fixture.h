// Helpers of the selection, clipboard and column tests: the real clipboard's text placed and read
// back, and the cursor put on a text column of a data line of an opened edit.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/clipboard.h"
#include "core/memory.h"
#include "edit/edit_open_fixture.h"

inline void ClipSet(const std::string& text) { ASSERT_EQ(0, ClipboardTextPut(nullptr, text.data(), text.size())); }

// The clipboard's text, "<none>" when it holds none.
inline std::string ClipGet() {
    size_t n = 0;
    char* p = ClipboardTextGet(nullptr, &n);
    if (!p) return "<none>";
    std::string out(p, n);
    MemFree(p);
    return out;
}

inline void CursorAt(OpenEdit& o, int line, int col) {
    o.CursorOn(o.Data(line));
    o.e->cursorCol = o.e->prefixWidth + col - o.e->horizOffset;
}
