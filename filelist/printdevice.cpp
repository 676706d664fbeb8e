// The print device: until printing exists, a printed file is copied to a device file beside it.
#include "filelist/printdevice.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/session.h"

int FilePrintByName(SessionContext* s, const char* path, const char* printName) {
    char device[VYN_PATH_MAX];
    StrCopyField(device, path);
    char* slash = strrchr(device, '\\');
    char* cut = slash ? slash + 1 : device;
    *cut = 0;
    if (strlen(device) + sizeof "VYNPrintDevice.txt" > sizeof device) return -1;
    strcat(device, "VYNPrintDevice.txt");
    return CopyFileA(path, device, FALSE) ? 0 : -1;
}
