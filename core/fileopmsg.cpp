/*
 * Tells the user through MsgShowF that a file operation failed or that a file name element holds a
 * character that is not allowed; both functions accept null texts.
 */
#include "core/fileopmsg.h"

#include <cstring>

#include "core/edition.h"
#include "core/msg.h"

void FileOpResultMsg(SessionContext* s, const char* path, const char* operation) {
    if (!path) path = "";
    if (!operation) operation = "";
    // Tested before the switch, whose 'M' case would otherwise report a directory as "moved".
    if (strcmp(operation, "MAKEDIR") == 0) {
        MsgShowF(s, "", "New directory not created:\n%s", path);
        return;
    }
    // An operation with another first letter is shown as given.
    const char* done = operation;
    switch (operation[0]) {
    case 'C': done = "copied"; break;
    case 'D': done = "deleted"; break;
    case 'M': done = "moved"; break;
    case 'R': done = "renamed"; break;
    }
    MsgShowF(s, "", "File not %s:\n\n%s", done, path);
}

int FileNameElemCheck(SessionContext* s, const char* text) {
    if (!text || !strpbrk(text, "\\/:*?\"<>|")) return 0;
    const char* subject = Edition().nameCheckSubject ? Edition().nameCheckSubject : "File name element";
    MsgShowF(s, "",
             "%s has invalid character:\n\n%s\n\nThe following characters are not allowed:\n\n"
             "\\   back slash\n/   forward slash\n:   colon\n*   asterisk\n?   question mark\n"
             "\"   double quote\n<   less than\n>   greater than\n|   vertical bar\n",
             subject, text);
    return 1;
}
