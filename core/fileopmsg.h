// The report of a file operation that failed, and the check of a file name element.
#pragma once

struct SessionContext;

// operation "MAKEDIR" gives "New directory not created:"; otherwise its first letter C, D, M or R
// gives "File not copied:", "deleted", "moved" or "renamed"; each with the path.
void FileOpResultMsg(SessionContext* s, const char* path, const char* operation);
// 0 when the text holds none of the characters a file name element can not hold (\ / : * ? " < > |;
// an empty text passes), else 1 after a message that names the text and the nine characters.
int FileNameElemCheck(SessionContext* s, const char* text);
