// Command lines that carry a key: they never go into the command history, which is kept on disk.
#pragma once

struct SessionContext;

// 1 when a segment of the line has a cipher verb (ENCRYPT, ENCRYPT4, ENCRYPTSTRING, DECRYPT,
// DECRYPT2 to DECRYPT4, DECRYPTSTRING; by the verb or by an alias of it) or carries a KEY= operand,
// in any case and with blanks before the '='.
int PcmdLineHoldsKey(SessionContext* s, const char* commandLine);
