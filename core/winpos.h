// Window position files: the main window's stored position and size under a name.
#pragma once

struct SessionContext;

// The path of the window position file of the name (out holds VYN_PATH_MAX characters).
void WinPosFilePath(SessionContext* s, char* out, const char* name);
// The position and size used when no file gives them.
void WinPosDefault(int* x, int* y, int* width, int* height, int* maximized);
void WinPosRead(SessionContext* s, int* x, int* y, int* width, int* height, int* maximized, const char* name);
void WinPosWrite(SessionContext* s, const char* name);
