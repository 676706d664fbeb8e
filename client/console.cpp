// Console input and output of the thin-client installer (see console.h).
#include "client/console.h"

#include <windows.h>

#include <cassert>
#include <cstdio>

bool ConsoleLineRead(std::string* line) {
    assert(line);
    line->clear();
    // Kept as int so that EOF stays distinct from a byte 0xFF.
    int c = getchar();
    if (c == EOF) return false;
    // A last line without a line end still counts: "ab" at the end of input returns true, and the
    // next call returns false.
    while (c != EOF && c != '\n') {
        line->push_back((char)c);
        c = getchar();
    }
    // A line ended by CR LF (a file or pipe written on Windows) ends before its CR.
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}

// Writes all of the bytes, however many calls the handle takes.
static void BytesWrite(HANDLE out, const char* bytes, size_t size) {
    while (size > 0) {
        // Capped before the cast, so a large size_t is never truncated: 150000 bytes go as 65536,
        // 65536 and 18928.
        DWORD chunk = size > 65536 ? 65536 : (DWORD)size, written = 0;
        // Zero bytes written also ends the loop, which would otherwise never finish.
        if (!WriteFile(out, bytes, chunk, &written, nullptr) || written == 0) return;
        bytes += written;
        size -= written;
    }
}

void ConsoleWrite(const std::wstring& text) {
    if (text.empty()) return;
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) return;
    DWORD mode;
    // Succeeds for a console handle only, which tells a console from a file or pipe.
    if (GetConsoleMode(out, &mode)) {
        const wchar_t* p = text.c_str();
        size_t left = text.size();
        while (left > 0) {
            DWORD chunk = left > 8192 ? 8192 : (DWORD)left, written = 0;
            if (!WriteConsoleW(out, p, chunk, &written, nullptr) || written == 0) return;
            p += written;
            left -= written;
        }
        return;
    }
    // Asks for the UTF-8 length first; with the size passed explicitly, no terminating null is
    // counted or written.
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    if (n <= 0) return;
    std::string bytes((size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), &bytes[0], n, nullptr, nullptr);
    BytesWrite(out, bytes.data(), bytes.size());
}

void ConsoleClear() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (out == nullptr || out == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(out, &info)) return;
    // Counts the whole screen buffer, including rows scrolled out of the window.
    DWORD cells = (DWORD)info.dwSize.X * (DWORD)info.dwSize.Y, done = 0;
    COORD home = {0, 0};
    FillConsoleOutputCharacterW(out, L' ', cells, home, &done);
    FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &done);
    // The fills leave the cursor where it was.
    SetConsoleCursorPosition(out, home);
}
