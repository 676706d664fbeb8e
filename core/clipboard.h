// The Windows clipboard's text (CF_TEXT): the one place that opens it, so that every command that
// exchanges text with other programs goes through these two calls.
#pragma once
#include <cstddef>

struct SessionContext;

// Replaces the clipboard's content by the text (length bytes; a x'00' is added). 0 when placed,
// -1 when the memory or the clipboard could not be had (nothing shown).
int ClipboardTextPut(SessionContext* s, const char* text, size_t length);
// The clipboard's text up to its first x'00', as a block from MemAlloc that the caller frees
// (always terminated); *length gets its length. Null when the clipboard holds no text or could
// not be opened.
char* ClipboardTextGet(SessionContext* s, size_t* length);
