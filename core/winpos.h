// Window position files: the main window's stored position and size under a name.
#pragma once

struct SessionContext;

// The path of the window position file of the name (out holds VYN_PATH_MAX characters). 0, or
// -1 when the name is empty or holds path characters (\ / : * ? " < > |) and so names no file of
// the options directory.
int WinPosFilePath(SessionContext* s, char* out, const char* name);
// The position and size used when no file gives them: from the work area's height, centred.
void WinPosDefault(int* x, int* y, int* width, int* height, int* maximized);
// The same for a work area of W x H.
void WinPosDefaultFor(int W, int H, int* x, int* y, int* width, int* height, int* maximized);
// The desktop work area's width and height.
void WinPosWorkArea(int* W, int* H);
// The main window's outer rectangle saved under a name, or the default one (with a message for
// names other than "Current"); a position off the screen follows ZOFFSCREEN, and the size is cut
// to the work area.
void WinPosRead(SessionContext* s, int* x, int* y, int* width, int* height, int* maximized, const char* name);
// Saves the main window's outer rectangle (as the window gives it, else as last known) and its
// maximized state under a name.
void WinPosWrite(SessionContext* s, const char* name);
