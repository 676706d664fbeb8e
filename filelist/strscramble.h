// ENCRYPTSTRING and DECRYPTSTRING: a short text of letters and digits scrambled under a numeric
// key, keeping its length and its characters' class. A scramble, not a cipher.
#pragma once

struct SessionContext;

const int STRSCRAMBLE_KEY_MAX = 32;
const int STRSCRAMBLE_TEXT_MAX = 256;

// 0 with the result in out (at least 257 bytes), or -1 with out empty: an empty key or text, a
// key character that is not a digit, or a text character that is not a letter or a digit.
int StrEncrypt(const char* key, const char* text, char* out);
int StrDecrypt(const char* key, const char* text, char* out);
// The commands: key (first word, at most 32 characters) and text (next word, at most 256); the
// result goes into ZENCSTR or ZCLRSTR (empty when refused). No message in any case.
void EncryptStringCmd(SessionContext* s, const char* operands, int decrypt);
