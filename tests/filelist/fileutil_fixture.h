// A session with ZPATH.TEMP in the test's folder and the shipped translate tables, for the tests
// of the whole-file utilities.
#pragma once
#include <windows.h>

#include <cstring>
#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "support/ui_script.h"

struct FileUtilFixture {
    TestSession t;
    FileUtilFixture() {
        for (int n = 1; n <= XLATE_TABLES; n++) XlateTblGet(n)[0] = XLATE_NOT_LOADED;
        VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
        VarPut(t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
        // Messages with an id come as plain boxes, so that every message is recorded as a box.
        Ui().onDialog = [](SessionContext*, const char* name) { return strcmp(name, "PopupMsg") == 0 ? 4 : 0; };
    }
    ~FileUtilFixture() {
        for (int n = 1; n <= XLATE_TABLES; n++) XlateTblGet(n)[0] = XLATE_NOT_LOADED;
    }
    SessionContext* s() { return t.s; }
    std::string Path(const std::string& name) const { return t.Path(name); }
    std::string Write(const std::string& name, const std::string& bytes) {
        FileWrite(Path(name), bytes);
        return Path(name);
    }
    std::string Read(const std::string& name) const { return FileRead(Path(name)); }
};

// A fixed local time on a file, so that reports showing it can be compared byte for byte.
inline void FileTimeFix(const std::string& path) {
    SYSTEMTIME st{};
    st.wYear = 2024, st.wMonth = 3, st.wDay = 5, st.wHour = 6, st.wMinute = 7, st.wSecond = 8;
    FILETIME local, utc;
    SystemTimeToFileTime(&st, &local);
    LocalFileTimeToFileTime(&local, &utc);
    HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    SetFileTime(h, nullptr, nullptr, &utc);
    CloseHandle(h);
}
