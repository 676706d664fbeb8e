// The print device: until printing exists, a printed file is copied to a device file beside it.
#pragma once

struct SessionContext;

// The file-print service: prints a text file under the given name (0, or -1). Until printing
// exists the printer is a device file: the pages are copied to "VYNPrintDevice.txt" beside the file.
int FilePrintByName(SessionContext* s, const char* path, const char* printName);
