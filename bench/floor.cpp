// The platform's floor for the File List benchmarks: the plainest Win32 program doing the same
// I/O as the editor, so that bench/run can print the editor's time over what Windows (or Wine)
// needs at the least. It links nothing of the editor.
//
//   floor walk DIR             every directory below DIR walked with FindFirstFileExW (basic
//                              information, large fetch), one search per directory; prints the
//                              directories and files met and the sum of the file sizes
//   floor read DIR THREADS     the same walk, then every file opened, read whole and closed by
//                              THREADS threads; prints the files read and the bytes read
//
// Each prints one line "floor key=value ..." with the time of the work inside the process.
#include <windows.h>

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

int wmain(int argc, wchar_t** argv) {
    const bool walk = argc == 3 && wcscmp(argv[1], L"walk") == 0;
    const bool read = argc == 4 && wcscmp(argv[1], L"read") == 0;
    const int threads = read ? _wtoi(argv[3]) : 0;
    if ((!walk && !read) || (read && (threads < 1 || threads > 64))) {
        fprintf(stderr, "usage: floor walk DIR | floor read DIR THREADS (1 to 64)\n");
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
