// Registered extensions: finds the program registered for a file's extension and starts it on the
// file through the external-command runner.
#include "filelist/regext.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/vars.h"

void FileExtOf(const char* path, char* out) {
    out[0] = 0;
    if (!path) return;
    const char* name = strrchr(path, '\\');
    name = name ? name + 1 : path;
    const char* dot = strrchr(name, '.');
    if (!dot || strlen(dot + 1) >= 64) return;
    char* o = out;
    for (const char* c = dot + 1; *c; ++c) *o++ = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
    *o = 0;
}

int RegExtFind(SessionContext* s, const char* ext) {
    long count = VarGetInt(s, "ZREGEXT.0");
    for (long n = 1; n <= count; ++n) {
        char name[40];
        snprintf(name, sizeof name, "ZREGEXT.EXTENSION.%ld", n);
        if (_stricmp(VarGet(s, name), ext) == 0) return static_cast<int>(n);
    }
    return 0;
}

int RegExtOpen(SessionContext* s, const char* path) {
    if (!path || !path[0]) {
        MsgShow(s, "", "REGEXTEXECUTE: not filespec specified.");
        return -1;
    }
    char ext[64];
    FileExtOf(path, ext);
    if (!ext[0]) {
        MsgShowF(s, "", "This file has no file extension, can not apply application:\n\n%s", path);
        return -1;
    }
    int row = RegExtFind(s, ext);
    if (row == 0) {
        MsgShowF(s, "",
                 "This file's extension is not registered.\n\nInvoke menu 'Options', item 'RegisterExt' to "
                 "register.\n\n%s",
                 path);
        return -1;
    }
    char name[40];
    snprintf(name, sizeof name, "ZREGEXT.EXECUTE.%d", row);
    // The path goes in as &ZDSN, which the runner replaces by its value as it is: written in
    // itself, an "&ZUSER" in a name would be replaced, and a '%' taken by the command interpreter.
    DsnVarsSet(s, path);
    std::string command = std::string("\"") + VarGet(s, name) + "\" \"&ZDSN\"";
    snprintf(name, sizeof name, "ZREGEXT.INTERPRET.%d", row);
    if (strcmp(VarGet(s, name), "TRUE") == 0) CallXcmdRun(s, command.c_str(), "TRUE", "FALSE", "TRUE");
    else CallXcmdRun(s, command.c_str(), "FALSE", "FALSE", "FALSE");
    return 0;
}
