// The platform's floor for the File List benchmarks and the paint of an edit panel: the plainest
// Win32 program doing the same I/O or drawing as the editor, so that bench/run can print the
// editor's time over what Windows (or Wine) needs at the least. It links nothing of the editor.
//
//   floor walk DIR             every directory below DIR walked with FindFirstFileExW (basic
//                              information, large fetch), one search per directory; prints the
//                              directories and files met and the sum of the file sizes
//   floor read DIR THREADS     the same walk, then every file opened, read whole and closed by
//                              THREADS threads; prints the files read and the bytes read
//   floor paint COLS ROWS N    N times: ROWS rows of COLS cells drawn into a bitmap in the editor's
//                              display font and cell (8 x 15 pixels, rows 19 apart), each row one
//                              ExtTextOut of a line number and a record of 98 characters over the
//                              row's background; prints the milliseconds a paint
//   floor hold FILE            FILE read whole into one buffer of its size and held; prints its
//                              bytes and the process's peak working set (what holding a file
//                              costs at the least, the process's own start included)
//   floor copy FILE OUT        FILE read whole as hold reads it, then written whole to OUT in
//                              writes of 1 MB; prints the bytes and the peak working set (the I/O
//                              of an open, a command over the whole file and a SAVE, at the least)
//
// Each prints one line "floor key=value ..." with the time of the work inside the process.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

static double Seconds() {
    LARGE_INTEGER f, n;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&n);
    return static_cast<double>(n.QuadPart) / static_cast<double>(f.QuadPart);
}

struct Walk {
    long long dirs = 0, files = 0, bytes = 0;
    std::vector<std::wstring>* paths = nullptr;  // the files met, when wanted
};

// dir ends with a backslash.
static void WalkDir(const std::wstring& dir, Walk& w) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileExW((dir + L"*").c_str(), FindExInfoBasic, &fd, FindExSearchNameMatch, nullptr,
                                FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE) return;
    std::vector<std::wstring> subs;
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (wcscmp(fd.cFileName, L".") == 0 || wcscmp(fd.cFileName, L"..") == 0) continue;
            ++w.dirs;
            subs.push_back(dir + fd.cFileName + L"\\");
        } else {
            ++w.files;
            w.bytes += (static_cast<long long>(fd.nFileSizeHigh) << 32) | fd.nFileSizeLow;
            if (w.paths) w.paths->push_back(dir + fd.cFileName);
        }
    } while (FindNextFileW(h, &fd));
    FindClose(h);
    for (const std::wstring& s : subs) WalkDir(s, w);
}

struct Reader {
    const std::vector<std::wstring>* paths;
    volatile LONG next;
    volatile LONG64 bytes;
    volatile LONG read;
};

static DWORD WINAPI ReadMain(void* p) {
    Reader* r = static_cast<Reader*>(p);
    std::vector<char> buf(1 << 16);
    for (;;) {
        LONG i = InterlockedIncrement(&r->next) - 1;
        if (i >= static_cast<LONG>(r->paths->size())) break;
        HANDLE f = CreateFileW((*r->paths)[static_cast<size_t>(i)].c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (f == INVALID_HANDLE_VALUE) continue;
        DWORD got = 0;
        long long total = 0;
        while (ReadFile(f, buf.data(), static_cast<DWORD>(buf.size()), &got, nullptr) && got > 0) total += got;
        CloseHandle(f);
        InterlockedAdd64(&r->bytes, total);
        InterlockedIncrement(&r->read);
    }
    return 0;
}

// The paint floor: milliseconds a paint of cols x rows cells, or -1 without a bitmap.
static double PaintFloor(int cols, int rows, int count) {
    const int cw = 8, ch = 15, lh = 19, width = cols * cw + 8, height = rows * lh + 8;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = dc ? CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    if (!bitmap || !font) return -1;
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap), oldFont = SelectObject(dc, font);
    SetBkColor(dc, RGB(0, 0, 128));
    SetTextColor(dc, RGB(0, 255, 255));
    std::vector<std::string> lines(static_cast<size_t>(rows));
    char text[128];
    for (int r = 0; r < rows; ++r) {
        snprintf(text, sizeof text, "%06d %08d ", 500000 + r, 500000 + r);
        std::string l = text;
        for (int i = 0; l.size() < 105; ++i) l += static_cast<char>('a' + (r + i) % 26);
        lines[static_cast<size_t>(r)] = l.substr(0, static_cast<size_t>(cols));
    }
    const double t0 = Seconds();
    for (int i = 0; i < count; ++i)
        for (int r = 0; r < rows; ++r) {
            const RECT cells = {2, r * lh, 2 + cols * cw, r * lh + lh};
            const std::string& l = lines[static_cast<size_t>(r)];
            ExtTextOutA(dc, 2, r * lh + lh - ch, ETO_OPAQUE, &cells, l.data(), static_cast<UINT>(l.size()), nullptr);
        }
    GdiFlush();
    const double ms = (Seconds() - t0) * 1000.0 / count;
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ms;
}

// The whole file in one buffer (*held); -1 when it cannot be read.
static long long HoldFile(const wchar_t* path, unsigned char** held) {
    HANDLE f = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (f == INVALID_HANDLE_VALUE) return -1;
    LARGE_INTEGER size;
    unsigned char* buf = nullptr;
    long long got = -1;
    if (GetFileSizeEx(f, &size) && size.QuadPart > 0 &&
        (buf = static_cast<unsigned char*>(VirtualAlloc(nullptr, static_cast<SIZE_T>(size.QuadPart), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)))) {
        got = 0;
        DWORD n = 0;
        while (got < size.QuadPart) {
            const DWORD want = static_cast<DWORD>(size.QuadPart - got < (1 << 20) ? size.QuadPart - got : (1 << 20));
            if (!ReadFile(f, buf + got, want, &n, nullptr) || n == 0) break;
            got += n;
        }
    }
    CloseHandle(f);
    *held = buf;
    return got;
}

// bytes of buf written to a new file at path in writes of 1 MB: 0, or -1 when it cannot be written.
static int WriteWhole(const wchar_t* path, const unsigned char* buf, long long bytes) {
    HANDLE f = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (f == INVALID_HANDLE_VALUE) return -1;
    long long put = 0;
    DWORD n = 0;
    while (put < bytes) {
        const DWORD want = static_cast<DWORD>(bytes - put < (1 << 20) ? bytes - put : (1 << 20));
        if (!WriteFile(f, buf + put, want, &n, nullptr) || n != want) break;
        put += n;
    }
    return CloseHandle(f) && put == bytes ? 0 : -1;
}

int wmain(int argc, wchar_t** argv) {
    const bool copy = argc == 4 && wcscmp(argv[1], L"copy") == 0;
    if ((argc == 3 && wcscmp(argv[1], L"hold") == 0) || copy) {
        unsigned char* held = nullptr;
        const long long bytes = HoldFile(argv[2], &held);
        if (bytes < 0) {
            fprintf(stderr, "floor: cannot read %ls\n", argv[2]);
            return 1;
        }
        if (copy && WriteWhole(argv[3], held, bytes) != 0) {
            fprintf(stderr, "floor: cannot write %ls\n", argv[3]);
            return 1;
        }
        PROCESS_MEMORY_COUNTERS pmc = {};
        pmc.cb = sizeof pmc;
        GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc);
        printf("floor bytes=%lld peak_ws=%llu\n", bytes, static_cast<unsigned long long>(pmc.PeakWorkingSetSize));
        return 0;
    }
    if (argc == 5 && wcscmp(argv[1], L"paint") == 0) {
        const int cols = _wtoi(argv[2]), rows = _wtoi(argv[3]), count = _wtoi(argv[4]);
        if (cols < 1 || cols > 1000 || rows < 1 || rows > 1000 || count < 1) {
            fprintf(stderr, "usage: floor paint COLS ROWS COUNT (1 to 1000 cells, a count of 1 or more)\n");
            return 2;
        }
        const double ms = PaintFloor(cols, rows, count);
        if (ms < 0) {
            fprintf(stderr, "floor: no bitmap or font to paint with\n");
            return 1;
        }
        printf("floor cols=%d rows=%d paints=%d paint_ms=%.3f\n", cols, rows, count, ms);
        return 0;
    }
    const bool walk = argc == 3 && wcscmp(argv[1], L"walk") == 0;
    const bool read = argc == 4 && wcscmp(argv[1], L"read") == 0;
    const int threads = read ? _wtoi(argv[3]) : 0;
    if ((!walk && !read) || (read && (threads < 1 || threads > 64))) {
        fprintf(stderr, "usage: floor walk DIR | floor read DIR THREADS (1 to 64) | floor paint COLS ROWS COUNT | floor hold FILE | floor copy FILE OUT\n");
        return 2;
    }
    std::wstring dir = argv[2];
    if (dir.empty() || dir.back() != L'\\') dir += L'\\';
    const double t0 = Seconds();
    Walk w;
    std::vector<std::wstring> paths;
    if (read) w.paths = &paths;
    WalkDir(dir, w);
    const double walked = Seconds();
    if (walk) {
        printf("floor dirs=%lld files=%lld bytes=%lld walk_s=%.3f\n", w.dirs, w.files, w.bytes, walked - t0);
        return 0;
    }
    Reader r = {&paths, 0, 0, 0};
    std::vector<HANDLE> hs;
    for (int i = 0; i < threads; ++i) {
        HANDLE h = CreateThread(nullptr, 256 * 1024, ReadMain, &r, 0, nullptr);
        if (!h) {
            fprintf(stderr, "floor: thread %d not started\n", i + 1);
            return 1;
        }
        hs.push_back(h);
    }
    WaitForMultipleObjects(static_cast<DWORD>(hs.size()), hs.data(), TRUE, INFINITE);
    for (HANDLE h : hs) CloseHandle(h);
    printf("floor files=%ld bytes=%lld threads=%d walk_s=%.3f read_s=%.3f\n", r.read, static_cast<long long>(r.bytes),
           threads, walked - t0, Seconds() - walked);
    return 0;
}
