// A printf-style message hook for the option stores' tests: every message shown, "<id>: <text>".
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

struct SessionContext;

// The messages shown since a test last cleared them.
inline std::vector<std::string> g_shown;

inline void Shown(SessionContext*, const char* id, const char* format, ...) {
    char text[2048];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    g_shown.push_back(std::string(id) + ": " + text);
}
