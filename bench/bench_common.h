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

// The profile of a generated file of record format recfm (records of BENCH_RECORD_BYTES when F),
// TABs in expanded every tabsIn columns.
inline FileProfile* BenchProfileNew(char recfm, int tabsIn) {
    FileProfile* p = MemNew<FileProfile>();
    StrCopyField(p->tag, "FILEPROF");
    p->Recfm = recfm;
    p->CharsetFile = CHARSET_ISO8859;
    p->CharsetDisplay = CHARSET_ISO8859;
    p->MaxRecLen = recfm == 'F' ? BENCH_RECORD_BYTES : 64000;
    p->boundsLeft = 1;
    p->boundsRight = recfm == 'F' ? BENCH_RECORD_BYTES : 255;
    p->TabsIn = tabsIn;
    StrCopyField(p->LongRecordOption, "Notify");
    StrCopyField(p->MaxRecordOption, "Notify");
    StrCopyField(p->TrailingBlanksOption, "StripBlanksOnWrite");
    StrCopyField(p->AsciiRecordTerminator, "CR+LF");
    StrCopyField(p->EbcdicRecordTerminator, "EBCDIC_NL");
    StrCopyField(p->RDPReclenByteOrder, "IBM");
    StrCopyField(p->profileName, "BENCH");
    return p;
}
