// The ciphers of the encrypted-file formats 1, 2 and 3, which are only read: their key setup and
// chunk steps. Their tables are fixed: files written by earlier releases decrypt only with them.
#pragma once
#include <cstdint>

struct Fmt3State;

const int FMT2_SCHEDULE = 89;  // codes in the format-2 schedule
const int FMT1_ROTORS = 79;    // rotors of the format-1 machine

struct Fmt2State {
    uint8_t sched[FMT2_SCHEDULE];
    int32_t step;  // the re-ordering step, 2..10
};
void Fmt2KeySetup(const char* key, Fmt2State* st);
void Fmt2ChunkDecrypt(Fmt2State* st, uint8_t* chunk, int n);

// The 24 bit shuffles: direction 0 takes output bit i from input bit kBitShuffles[sel][i];
// direction 1 undoes it.
uint8_t BitShuffle(int selector, int direction, uint8_t byte);
extern const uint8_t kFmt3Selectors[62][2];
extern const uint8_t kFmt2Selectors[92][2];
extern const char* const kFmt2Codes;  // the 92 codes' characters, in code order

// The format-1 rotor machine; Fmt1Begin allocates it (null when memory fails), Fmt1End wipes
// and frees it.
struct Fmt1State;
Fmt1State* Fmt1Begin(const char* key, int version);
void Fmt1ChunkDecrypt(Fmt1State* st, uint8_t* chunk, int n);
void Fmt1End(Fmt1State* st);
