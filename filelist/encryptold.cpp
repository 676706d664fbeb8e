// The ciphers of the encrypted-file formats 1, 2 and 3, which are only read: key setup and the
// steps of one chunk. The tables below are fixed for good.
#include "filelist/encryptold.h"

#include <cassert>
#include <cstring>
#include <windows.h>

#include "core/datetime.h"
#include "core/memory.h"
#include "filelist/encrypt.h"

// Turns chunks of the three older formats back into clear text. Key setup builds a state from the
// key; the chunk routine then substitutes byte by byte and finally undoes the transposition of the
// whole chunk. Formats 2 and 3 use schedule entries to pick a pair of these bit shuffles for each
// byte, while format 1 looks bytes up in rotors. The state moves on as bytes are decrypted, so
// chunks must come in file order, cut where the writer cut them, and a new file needs a new key
// setup.
static const uint8_t kBitShuffles[24][8] = {
    {3, 1, 6, 0, 5, 4, 2, 7}, {5, 7, 6, 1, 3, 2, 4, 0}, {0, 3, 6, 2, 1, 4, 5, 7}, {6, 4, 1, 3, 2, 0, 5, 7},
    {6, 5, 0, 4, 3, 7, 1, 2}, {5, 7, 1, 0, 3, 2, 6, 4}, {1, 3, 4, 0, 7, 5, 6, 2}, {3, 0, 1, 7, 2, 6, 5, 4},
    {0, 4, 5, 1, 6, 7, 2, 3}, {3, 5, 6, 0, 4, 7, 1, 2}, {0, 3, 5, 4, 7, 2, 1, 6}, {6, 0, 5, 2, 3, 1, 4, 7},
    {2, 1, 0, 5, 7, 6, 4, 3}, {2, 7, 1, 4, 6, 0, 3, 5}, {2, 0, 4, 1, 5, 3, 6, 7}, {2, 3, 5, 7, 4, 0, 1, 6},
    {0, 4, 6, 7, 5, 1, 3, 2}, {0, 4, 5, 2, 1, 3, 6, 7}, {6, 1, 5, 4, 7, 3, 2, 0}, {1, 7, 0, 3, 6, 4, 5, 2},
    {4, 6, 2, 0, 1, 7, 5, 3}, {4, 2, 7, 1, 6, 3, 5, 0}, {0, 4, 1, 6, 5, 2, 3, 7}, {5, 0, 2, 1, 7, 3, 6, 4},
};

// Indexed by schedule code: the first number is the shuffle applied, the second the one undone.
// Equal numbers, as {6, 6} for code 10, cancel out and leave the byte unchanged.
const uint8_t kFmt3Selectors[62][2] = {
    {17, 1}, {12, 16}, {2, 1}, {23, 16}, {11, 8}, {20, 13}, {3, 8}, {19, 13}, {11, 7}, {19, 22},
    {6, 6}, {16, 20}, {15, 13}, {6, 7}, {18, 8}, {3, 13}, {14, 15}, {14, 13}, {1, 0}, {22, 14},
    {13, 14}, {5, 9}, {2, 0}, {6, 11}, {12, 20}, {5, 16}, {2, 9}, {10, 5}, {23, 3}, {13, 9},
    {20, 7}, {13, 13}, {11, 13}, {23, 22}, {17, 3}, {23, 3}, {2, 3}, {0, 6}, {9, 18}, {19, 5},
    {0, 10}, {4, 4}, {19, 3}, {13, 3}, {14, 21}, {0, 16}, {5, 5}, {23, 7}, {19, 7}, {19, 13},
    {20, 11}, {7, 20}, {13, 17}, {2, 15}, {5, 18}, {0, 19}, {15, 5}, {2, 4}, {23, 23}, {12, 1},
    {9, 19}, {13, 0},
};

// One pair for each character of kFmt2Codes, in the same order. A schedule holds 89 different
// codes, so three of the 92 pairs go unused with any one key.
const uint8_t kFmt2Selectors[92][2] = {
    {17, 18}, {8, 6}, {2, 14}, {16, 14}, {2, 7}, {6, 0}, {19, 15}, {12, 14}, {2, 18}, {1, 22},
    {0, 21}, {13, 21}, {13, 5}, {22, 12}, {2, 19}, {17, 1}, {0, 23}, {11, 7}, {17, 3}, {2, 9},
    {2, 13}, {8, 9}, {5, 17}, {0, 9}, {2, 8}, {13, 2}, {19, 0}, {9, 13}, {16, 20}, {21, 23},
    {16, 7}, {17, 23}, {2, 11}, {11, 19}, {19, 13}, {17, 0}, {6, 23}, {3, 21}, {5, 5}, {10, 15},
    {20, 13}, {2, 23}, {22, 10}, {5, 22}, {20, 0}, {12, 18}, {13, 18}, {23, 21}, {8, 18}, {5, 15},
    {2, 9}, {16, 2}, {3, 22}, {7, 14}, {18, 6}, {4, 14}, {19, 2}, {23, 16}, {19, 23}, {7, 20},
    {17, 17}, {11, 16}, {3, 16}, {15, 8}, {4, 5}, {6, 3}, {20, 17}, {7, 21}, {7, 11}, {17, 5},
    {15, 1}, {11, 4}, {22, 21}, {18, 19}, {23, 0}, {17, 18}, {18, 2}, {21, 11}, {5, 22}, {3, 12},
    {17, 17}, {21, 22}, {2, 23}, {5, 0}, {14, 11}, {4, 1}, {16, 5}, {15, 4}, {14, 0}, {2, 19},
    {12, 2}, {8, 21},
};

// A character's position is its code: A is 0, 9 is 1, # is 2. Moving one would change both the
// schedules and the selector pairs they lead to.
const char* const kFmt2Codes =
    "A9#nWfcTZ7?]hstUKmqQ=b{<NC/[e:p65w+Sd^Iy>Ek2r*P&V$v);'xu41}iFgG\"X@z0(BRJj,lM-aO~Do.Y%8|HL!3_";

// Format 1: the rotor machine's parameters.
static const int kFmt1SubstituteStep0 = 7;   // in place of a step of 0
static const int kFmt1SubstituteStep1 = 11;  // in place of a step of 1, from version 3 on
static const int kFmt1WarmUp = 37;           // bytes run idle first, before version 3

// With selector 0, whose first entry is 3, direction 0 turns 0x08 into 0x01 and direction 1 turns
// 0x01 back into 0x08. Each row names 0 to 7 once, so no bit is lost.
uint8_t BitShuffle(int selector, int direction, uint8_t byte) {
    assert(selector >= 0 && selector < 24);
    const uint8_t* p = kBitShuffles[selector];
    uint8_t out = 0;
    for (int i = 0; i < 8; ++i) {
        if (direction == 0) {
            if (byte & (1u << p[i])) out |= (uint8_t)(1u << i);
        } else {
            if (byte & (1u << i)) out |= (uint8_t)(1u << p[i]);
        }
    }
    return out;
}

// Class 3 takes whatever is not a letter or digit. Format 3 has no such codes and so cycles
// through three classes, format 2 through four.
static int CodeClass(char c) {
    if (c >= 'a' && c <= 'z') return 0;
    if (c >= 'A' && c <= 'Z') return 1;
    if (c >= '0' && c <= '9') return 2;
    return 3;
}

// The key's codes in key order, each once, then the free codes taken a class at a time in turn
// (the lowest free code of the class), until size codes are taken.
static void ScheduleFill(const char* key, const char* codes, int classes, int size, uint8_t* sched) {
    const int count = (int)strlen(codes);
    bool taken[128] = {};
    int n = 0;
    for (const char* k = key; *k && n < size; ++k) {
        const char* at = strchr(codes, *k);
        // Skipping repeats keeps the codes in the schedule different. With the format 2 codes, A9A
        // gives 0, 1, and the filling below goes on with 3 (n), 4 (W), 9 (7) and 2 (#).
        if (!at || taken[at - codes]) continue;
        taken[at - codes] = true;
        sched[n++] = (uint8_t)(at - codes);
    }
    // A turn whose class has run out adds nothing. The loop ends only because the classes together
    // hold at least size codes: 62 of 62 for format 3, 89 of 92 for format 2.
    for (int turn = 0; n < size; ++turn) {
        const int cls = turn % classes;
        for (int i = 0; i < count; ++i)
            if (!taken[i] && CodeClass(codes[i]) == cls) {
                taken[i] = true;
                sched[n++] = (uint8_t)i;
                break;
            }
    }
}

// ---------------------------------------------------------------------------------------------
// Format 3

void Fmt3KeySetup(const char* key, Fmt3State* st) {
    ScheduleFill(key, kEncryptAlphabet3, 3, 62, st->sched);
    st->steps = 0;
}

void Fmt3ChunkDecrypt(Fmt3State* st, uint8_t* chunk, int n) {
    // The position restarts with each chunk, but the schedule carries on. A chunk of 4096 bytes
    // steps it 66 times, and its last 4 bytes use the first entries of a schedule that the next
    // chunk starts on again.
    int p = 0;
    for (int i = 0; i < n; ++i) {
        const uint8_t* sel = kFmt3Selectors[st->sched[p]];
        // The order matters, as two shuffles seldom commute: the writer applied the second and
        // then undid the first.
        chunk[i] = BitShuffle(sel[1], 1, BitShuffle(sel[0], 0, chunk[i]));
        if (++p == 62) {
            // Adding 1 with 61 going to 0 keeps the 62 codes different and within the selector
            // table.
            for (int j = 0; j < 62; ++j) st->sched[j] = (uint8_t)((st->sched[j] + 1) % 62);
            BufTranspose(reinterpret_cast<char*>(st->sched), 62);
            // The count lives in the state, so the extra rotation by one place falls on every 62nd
            // step of the file, not of the chunk.
            if (++st->steps % 62 == 0) {
                uint8_t first = st->sched[0];
                memmove(st->sched, st->sched + 1, 61);
                st->sched[61] = first;
            }
            p = 0;
        }
    }
    // This has to wait until every byte is substituted, because the schedule follows the
    // transposed order of the bytes.
    BufIntegrate(reinterpret_cast<char*>(chunk), n);
    BlockIntegrate(chunk, n, 3);
}

// ---------------------------------------------------------------------------------------------
// Format 2

void Fmt2KeySetup(const char* key, Fmt2State* st) {
    ScheduleFill(key, kFmt2Codes, 4, FMT2_SCHEDULE, st->sched);
    st->step = 2;
}

// Moves every s-th entry to the front and puts the others behind. Step 2 takes positions 1, 3 up
// to 87, which is 44 entries, and the remaining 45 are block transposed; an odd step also
// transposes the whole result. A step of 0 would never leave the picking loop, so the state must
// come from Fmt2KeySetup.
static void Fmt2Reorder(Fmt2State* st) {
    uint8_t out[FMT2_SCHEDULE];
    bool picked[FMT2_SCHEDULE] = {};
    int n = 0;
    const int s = st->step;
    for (int pos = s - 1; pos < FMT2_SCHEDULE; pos += s) {
        out[n++] = st->sched[pos];
        picked[pos] = true;
    }
    const int first = n;
    for (int pos = 0; pos < FMT2_SCHEDULE; ++pos)
        if (!picked[pos]) out[n++] = st->sched[pos];
    if (n - first > 3) BlockTranspose(out + first, n - first, 3);
    if (s & 1) BufTranspose(reinterpret_cast<char*>(out), FMT2_SCHEDULE);
    memcpy(st->sched, out, sizeof out);
    // The step runs 2 to 10 and then starts at 2 again.
    st->step = s >= 10 ? 2 : s + 1;
}

void Fmt2ChunkDecrypt(Fmt2State* st, uint8_t* chunk, int n) {
    // As in format 3, only the position restarts: 4096 bytes make 46 re-orderings with 2 bytes
    // left over.
    int p = 0;
    for (int i = 0; i < n; ++i) {
        const uint8_t* sel = kFmt2Selectors[st->sched[p]];
        chunk[i] = BitShuffle(sel[1], 1, BitShuffle(sel[0], 0, chunk[i]));
        if (++p == FMT2_SCHEDULE) {
            Fmt2Reorder(st);
            p = 0;
        }
    }
    BufIntegrate(reinterpret_cast<char*>(chunk), n);
    BlockIntegrate(chunk, n, 3);
}

// ---------------------------------------------------------------------------------------------
// Format 1

struct Fmt1State {
    uint8_t inverse[FMT1_ROTORS][256];  // value -> position of each rotor as built
    uint8_t steps[FMT1_ROTORS];
    // Kept to notice when the transposed steps are back in their first order.
    uint8_t firstSteps[FMT1_ROTORS];
    int version;
    int next;       // the count of the next byte, 0..R-1
    int afterWrap;  // the count restarted: its first byte uses rotor R-1
    int wraps;      // restarts since the rotors were built
    int k;          // rotation per restart
    int offset;     // total rotation of every rotor since it was built
};

static void Fmt1RotorsBuild(Fmt1State* st) {
    for (int r = 0; r < FMT1_ROTORS; ++r) {
        // A step of 0 would put each value at its own position, leaving the byte unsubstituted.
        // Only this local copy is replaced; the state keeps the key's own step for transposing and
        // comparing.
        int step = st->steps[r];
        if (step == 0) step = kFmt1SubstituteStep0;
        else if (step == 1 && st->version >= 3) step = kFmt1SubstituteStep1;
        bool used[256] = {};
        int pos = step;
        // Puts the values step positions apart, moving to the next free position when one is
        // taken. With step 7, value 0 goes to 7 and value 35 to 252; value 36 starts over at 0,
        // and value 37 finds 7 taken and goes to 8.
        for (int v = 0; v < 256; ++v) {
            while (used[pos]) pos = pos >= 255 ? 0 : pos + 1;
            used[pos] = true;
            st->inverse[r][v] = (uint8_t)pos;
            pos += step;
            if (pos >= 256) pos = 0;
        }
    }
    st->offset = 0;
}

// The rotor of the next byte.
static int Fmt1Rotor(const Fmt1State* st) { return (st->next == 0 && st->afterWrap) ? FMT1_ROTORS - 1 : st->next; }

// Moves the machine on by one byte.
static void Fmt1Advance(Fmt1State* st) {
    if (++st->next == FMT1_ROTORS) {
        st->next = 0;
        // From here count 0 means rotor 78, so rotor 0 serves only the first byte after a build.
        st->afterWrap = 1;
        // One number stands for turning all the rotors, so no table has to be moved.
        st->offset = (st->offset + st->k) & 255;
        // Reached after 256 rounds of 79 bytes, 20224 in all; the rebuild also sets the offset
        // back to 0.
        if (++st->wraps == 256) {
            st->wraps = 0;
            BufTranspose(reinterpret_cast<char*>(st->steps), FMT1_ROTORS);
            Fmt1RotorsBuild(st);
            st->afterWrap = 0;
            if (memcmp(st->steps, st->firstSteps, FMT1_ROTORS) == 0) st->k = st->k >= 254 ? 1 : st->k + 1;
        }
    }
}

Fmt1State* Fmt1Begin(const char* key, int version) {
    Fmt1State* st = static_cast<Fmt1State*>(MemAlloc(sizeof(Fmt1State)));
    if (!st) return nullptr;
    memset(st, 0, sizeof *st);
    st->version = version;
    st->k = 1;
    const char* alpha = kEncryptAlphabet1;
    char ext[128];
    int n = 0;
    // Repeated key characters are kept here, unlike in ScheduleFill, and give rotors with equal
    // steps.
    for (const char* c = key; *c && n < FMT1_ROTORS; ++c) ext[n++] = *c;
    char rest[128];
    int m = 0;
    for (const char* a = alpha; *a; ++a)
        if (!strchr(key, *a)) rest[m++] = *a;
    // Before version 3 only the unused characters are transposed and the key stays in front; from
    // version 3 on the filled list is transposed as a whole.
    if (version < 3) BufTranspose(rest, m);
    for (int i = 0; i < m && n < FMT1_ROTORS; ++i) ext[n++] = rest[i];
    if (version >= 3) BufTranspose(ext, n);
    for (int i = 0; i < FMT1_ROTORS; ++i) {
        const char* at = i < n ? strchr(alpha, ext[i]) : nullptr;
        st->steps[i] = (uint8_t)(at ? at - alpha : 0);
    }
    memcpy(st->firstSteps, st->steps, sizeof st->steps);
    SecureZeroMemory(ext, sizeof ext);
    SecureZeroMemory(rest, sizeof rest);
    Fmt1RotorsBuild(st);
    // The 37 idle bytes are fewer than the 79 rotors, so the first real byte meets rotor 37 with
    // the offset still 0.
    if (version < 3)
        for (int i = 0; i < kFmt1WarmUp; ++i) Fmt1Advance(st);
    return st;
}

void Fmt1ChunkDecrypt(Fmt1State* st, uint8_t* chunk, int n) {
    // The mask wraps a negative result: position 1 with offset 3 gives 254. Each byte uses the
    // machine as it stands before the advance.
    for (int i = 0; i < n; ++i) {
        // The rotor rotated left by the offset: the value's position moves back by as much.
        chunk[i] = (uint8_t)((st->inverse[Fmt1Rotor(st)][chunk[i]] - st->offset) & 255);
        Fmt1Advance(st);
    }
    // Format 1 has no block step to undo, and its rotor count runs on across chunks.
    BufIntegrate(reinterpret_cast<char*>(chunk), n);
}

// Takes null, so the result of a failed Fmt1Begin can be passed. The steps and rotors come from
// the key and are wiped before the memory is given back.
void Fmt1End(Fmt1State* st) {
    if (!st) return;
    SecureZeroMemory(st, sizeof *st);
    MemFree(st);
}
