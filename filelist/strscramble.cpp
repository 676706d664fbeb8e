// ENCRYPTSTRING and DECRYPTSTRING: the scramble of a short text under a numeric key.
#include "filelist/strscramble.h"

#include <cstring>
#include <windows.h>

#include "core/datetime.h"
#include "core/session.h"
#include "core/vars.h"

// The order of the scramble's 62 characters: a table of the scramble, fixed for good.
static const char* const kScrambleOrder = "aZ0bY1cX2dW3eV4fU5gT6hS7iR8jQ9kPlOmNnMoLpKqJrIsHtGuFvEwDxCyBzA";

// Shift relies on these checks: an empty key would make its remainder divide by zero, and a
// character outside the table would make strchr return null.
static int Checked(const char* key, const char* text) {
    if (!key || !text || !*key || !*text) return 0;
    for (const char* k = key; *k; ++k)
        if (*k < '0' || *k > '9') return 0;
    for (const char* t = text; *t; ++t)
        if (!strchr(kScrambleOrder, *t)) return 0;
    return strlen(text) <= (size_t)STRSCRAMBLE_TEXT_MAX;
}

static void Shift(const char* key, char* text, int direction) {
    const size_t kn = strlen(key);
    for (size_t i = 0; text[i]; ++i) {
        // The key repeats along the text: key 12 moves the characters by 1, 2, 1, 2 and so on.
        const int d = key[i % kn] - '0';
        const int at = (int)(strchr(kScrambleOrder, text[i]) - kScrambleOrder);
        // Adding 62 before the second remainder keeps the index in 0..61 when going backwards. Key
        // digit 3 turns 'a' (0) into 'b' (3); decrypting 'a' gives -3, hence 59, which is 'B'.
        text[i] = kScrambleOrder[((at + direction * d) % 62 + 62) % 62];
    }
}

int StrEncrypt(const char* key, const char* text, char* out) {
    out[0] = '\0';
    if (!Checked(key, text)) return -1;
    strcpy(out, text);
    BufTranspose(out, (int32_t)strlen(out));
    Shift(key, out, 1);
    return 0;
}

int StrDecrypt(const char* key, const char* text, char* out) {
    out[0] = '\0';
    if (!Checked(key, text)) return -1;
    strcpy(out, text);
    // StrEncrypt shifts last, so the shift has to come off first.
    Shift(key, out, -1);
    BufIntegrate(out, (int32_t)strlen(out));
    return 0;
}

void EncryptStringCmd(SessionContext* s, const char* operands, int decrypt) {
    const char* p = operands ? operands : "";
    while (*p == ' ') p++;
    char key[STRSCRAMBLE_KEY_MAX + 1];
    size_t n = strcspn(p, " ");
    if (n > (size_t)STRSCRAMBLE_KEY_MAX) n = STRSCRAMBLE_KEY_MAX;
    memcpy(key, p, n);
    key[n] = '\0';
    p += n;
    while (*p == ' ') p++;
    char text[STRSCRAMBLE_TEXT_MAX + 1];
    n = strcspn(p, " ");
    if (n > (size_t)STRSCRAMBLE_TEXT_MAX) n = STRSCRAMBLE_TEXT_MAX;
    memcpy(text, p, n);
    text[n] = '\0';
    char out[STRSCRAMBLE_TEXT_MAX + 1];
    // The return code is not needed: a refusal leaves out empty, and that is what the variable
    // receives.
    if (decrypt) StrDecrypt(key, text, out);
    else StrEncrypt(key, text, out);
    VarPut(s, decrypt ? "ZCLRSTR" : "ZENCSTR", out);
    // Unlike a plain memset before the buffers go out of scope, this call is not optimised away.
    SecureZeroMemory(key, sizeof key);
    SecureZeroMemory(text, sizeof text);
}
