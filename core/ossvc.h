// OS and file services, path helpers.
#pragma once
#include <cstddef>

struct SessionContext;

int FileExists(const char* path);
int PathIsDirectory(const char* path);
int PathIsRoot(const char* path, const char* lastChar);
void PathAddBackslash(char* path);  // path buffer holds VYN_PATH_MAX characters
// dir + one backslash (added only when dir does not end in one) + name, bounded by size.
// Returns 0, or -1 when the result did not fit (out then holds the empty text).
int PathJoin(char* out, size_t size, const char* dir, const char* name);
