#include "core/memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/session.h"
#include "core/ui.h"

MemAccounting g_memAccounting = {};

// The fatal report is built in static buffers: it runs when the system allocator may have nothing left.
static char s_fatalBytes[16];
static char s_fatalBlocks[16];
static char s_fatalText[256];

void* MemAlloc(uint32_t size) {
    MemAccounting& m = g_memAccounting;
    if (g_session) {
        if (!m.ownerWindow) m.ownerWindow = g_session->mainWindow;
        if (!m.reserve) {
            m.reserve = malloc(MEM_RESERVE_BYTES);
            m.bytesInUse += MEM_RESERVE_BYTES;
            m.blocksInUse += 1;
        }
    }
    if (size == 0 || size > MEM_MAX_REQUEST) {
        MemFatal(MEMERR_SIZE);
        return nullptr;
    }
    uint32_t blockSize = ((size + 7u) & ~7u) + 8u;
    unsigned char* block = static_cast<unsigned char*>(malloc(blockSize));
    if (!block) {
        MemFatal(MEMERR_SYSTEM);
        return nullptr;
    }
    memset(block, 0, blockSize);
    m.blocksInUse += 1;
    m.bytesInUse += blockSize;
    MemBlockHeader* h = reinterpret_cast<MemBlockHeader*>(block);
    h->magic = MEM_MAGIC;
    h->blockSize = blockSize;
    if (m.bytesInUse > m.peakBytes) m.peakBytes = m.bytesInUse;
    if (m.bytesInUse > MEM_THRESHOLD) {
        UiMessageBox(m.ownerWindow,
                     "Vyn at max RAM threshold, continued operation may lead to unpredictable results", "",
                     MB_OK);
        MemFatal(MEMERR_THRESHOLD);
    }
    return block + sizeof(MemBlockHeader);
}

void MemFree(void* p) {
    if (!p) {
        MemFatal(MEMERR_NULLFREE);
        return;
    }
    MemBlockHeader* h = reinterpret_cast<MemBlockHeader*>(static_cast<unsigned char*>(p) - sizeof(MemBlockHeader));
    if (h->magic != MEM_MAGIC) return;
    g_memAccounting.bytesInUse -= h->blockSize;
    g_memAccounting.blocksInUse -= 1;
    h->magic = 0;
    free(h);
}

void MemFatal(int id) {
    MemAccounting& m = g_memAccounting;
    if (!m.reserve) return;
    free(m.reserve);
    m.reserve = nullptr;
    m.blocksInUse -= 1;
    m.bytesInUse -= MEM_RESERVE_BYTES;
    NumFormatThousands(s_fatalBytes, m.bytesInUse);
    NumFormatThousands(s_fatalBlocks, m.blocksInUse);
    snprintf(s_fatalText, sizeof s_fatalText,
             "Memory allocation error ID = %d\n\nBYTES allocated to Vyn = %s\nBYTES will always be less than max "
             "hardware RAM.\n\nBLOCKS allocated to Vyn = %s\nBLOCKS per process limited by Windows.\n\nVyn "
             "terminating now.",
             id, s_fatalBytes, s_fatalBlocks);
    UiMessageBox(m.ownerWindow, s_fatalText, "", MB_OK);
    UiProcessExit(0);
}

void NumFormatThousands(char* out, uint32_t count) {
    if (count > MEM_THRESHOLD) {
        strcpy(out, "2Gig+");
        return;
    }
    char digits[16];
    int n = snprintf(digits, sizeof digits, "%u", count);
    int o = 0;
    for (int i = 0; i < n; i++) {
        if (i > 0 && (n - i) % 3 == 0) out[o++] = ',';
        out[o++] = digits[i];
    }
    out[o] = '\0';
}
