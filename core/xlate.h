// Display translate tables between EBCDIC, ASCII-ISO8859 and ASCII-IBMPC, and the EBCDIC and
// hexadecimal helpers.
//
// Tables 1 to 6 belong to the process. Each starts "not loaded" (a flag of its own, so that any
// byte may stand in any entry) and is read from its file VynXlateTbl<n>.txt, found along
// ZPATH.XLATETBLS, on first use:
//   1 EBCDIC to ASCII-ISO8859    2 ASCII-ISO8859 to EBCDIC
//   3 EBCDIC to ASCII-IBMPC      4 ASCII-IBMPC to EBCDIC
//   5 ASCII-IBMPC to ASCII-ISO8859    6 ASCII-ISO8859 to ASCII-IBMPC (typed characters while
//                                       the session's keyTranslation is on)
#pragma once
#include <cstdint>

struct SessionContext;

const int XLATE_TABLES = 6;
const int XLATE_TABLE_SIZE = 256;

// Every table back to "not loaded" (tests reset the process's state with it).
void XlateTblsReset();
// Table n (1 to 6), or null for any other number.
uint8_t* XlateTblGet(int n);
// 1 when table n (1 to 6) has been loaded, else 0.
int XlateTblLoaded(int n);
// Fills table from VynXlateTbl<n>.txt. 0 when the file holds exactly 256 values; -1 otherwise, and
// the table is then left as it was. Loading table n of the process (XlateTblGet(n)) marks it loaded.
int XlateTblLoad(SessionContext* s, uint8_t* table, int n);

// Translate count bytes from input to output (which may be the same buffer) through table 1, 2,
// 3 or 4, loading the table first when it is not loaded. A table that cannot be loaded is reported
// (once per session) and nothing is translated: the result is then -1, else 0.
int XlateBuf1(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count);
int XlateBuf2(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count);
int XlateBuf3(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count);
int XlateBuf4(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count);
// The same through table 5 (ASCII-IBMPC to ASCII-ISO8859) and table 6 (ASCII-ISO8859 to
// ASCII-IBMPC), whose callers convert whole files or take typed keys: a table that cannot be
// loaded is named at every call while it stays unloaded.
int XlateBuf5(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count);
int XlateBuf6(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count);
// One byte through table 6, as XlateBuf1 does.
int XlateChar6(SessionContext* s, const char* input, char* output);
// A character the user typed or pasted (0 to 255): one of code 128 or above is translated through
// table 6 while the session's key translation is on (the file opened last is of ASCII-IBMPC), so
// that it reaches the file, a command or a field in the file's character set; any other comes back
// as it is.
int XlateTypedChar(SessionContext* s, int ch);
// Table n loaded for a caller that refuses its work without it: 0 when it is loaded (it is loaded
// first when it is not), else -1 after "Error on initialization of display character Translate
// Table:  %d" with n, shown at every refusal.
int XlateTblRequire(SessionContext* s, int n);

// The table file's text: 16 lines of 16 values, each two upper-case hexadecimal digits and a
// comma, every line ended by a line feed (the reader above takes exactly this back).
// The byte as two upper-case digits and a terminator (three bytes).
void XlateByteToHex(uint8_t value, char* output);
const int XLATE_LINE_SIZE = 16 * 3 + 1;  // one line's text and its terminator
// One line of the file from 16 table bytes, without its line feed (XLATE_LINE_SIZE bytes).
void XlateTblLineFormat(const uint8_t* bytes, char* output);
// Writes the whole table to the file at path, which is replaced only once it is complete. 0; -1
// when the file could not be opened, -2 when it could not be completed (an earlier file then
// stays as it was either way).
int XlateTblFileWrite(SessionContext* s, const uint8_t* table, const char* path);

// XLATETBLEDIT n: opens the table editor dialog on table n.
void XlateTblEditCmd(SessionContext* s, int n);

// EBCDIC letters and zoned digits; codes are 0 to 255.
uint32_t EbcdicCharUpper(uint32_t code);
uint32_t EbcdicCharLower(uint32_t code);
char* EbcdicStrUpper(char* text);
int EbcdicIsAlpha(uint32_t code);
int EbcdicIsLower(uint32_t code);
// The number in zoned digits (F0 to F9) at the start of text; 0 for a text of 16 or more bytes.
int32_t EbcdicZonedToNum(const char* text);

// Hexadecimal digits and bytes.
int HexIsDigit(int c);
uint8_t HexPairToByte(int high, int low);
// Pairs of digits into bytes (output holds at least half the text's length). 0, or -1 at the first
// pair that is not two digits; count receives the bytes stored.
int HexToBytes(const char* text, uint8_t* output, int32_t* count);
// Two upper-case digits into output[0] and output[1], no terminator.
void ByteToHex(char* output, uint8_t value);
// Eight upper-case digits and a terminator (nine bytes).
void WordToHex(char* output, uint32_t value);
