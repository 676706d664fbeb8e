// The report of a file operation that failed.
#pragma once

struct SessionContext;

// operation "MAKEDIR" gives "New directory not created:"; otherwise its first letter C, D, M or R
// gives "File not copied:", "deleted", "moved" or "renamed"; each with the path.
void FileOpResultMsg(SessionContext* s, const char* path, const char* operation);
