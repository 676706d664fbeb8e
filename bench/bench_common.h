// What the benchmark programs share: a message box that prints instead of asking, a clock, and
// the file profile of the generated files.
#pragma once
#include <windows.h>

#include <cstdio>

#include "core/memory.h"
#include "core/session.h"
#include "edit/profile.h"

const int BENCH_RECORD_BYTES = 80;

inline int BenchMessageBox(HWND, const char* text, const char*, UINT) {
    printf("message: %s\n", text);
    return IDOK;
}

inline double Seconds() {
    static LARGE_INTEGER freq;
    if (!freq.QuadPart) QueryPerformanceFrequency(&freq);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

// The profile of a generated file: the built-in defaults (FileProfDefaults) in record format recfm
// (records of BENCH_RECORD_BYTES when F), TABs in expanded every tabsIn columns, with the record
// terminators a profile file's end rules give.
inline FileProfile* BenchProfileNew(char recfm, int tabsIn) {
    FileProfile* p = FileProfNew("BENCH");
    FileProfDefaults(p);
    p->Recfm = recfm;
    if (recfm == 'F') p->MaxRecLen = p->boundsRight = BENCH_RECORD_BYTES;
    p->TabsIn = tabsIn;
    StrCopyField(p->AsciiRecordTerminator, "CR+LF");
    StrCopyField(p->EbcdicRecordTerminator, "EBCDIC_NL");
    StrCopyField(p->RDPReclenByteOrder, "IBM");
    return p;
}
