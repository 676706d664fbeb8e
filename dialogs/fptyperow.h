// The file of one row of the list of file profiles (FPType.List, built by FileProfListBuild): the
// profile file of the directory the row lists, deleted.
#pragma once

struct DialogAnswerRow;
struct DialogDialect;
struct SessionContext;

// The profile file of the name in the directory whose profiles the row (its number) lists: the one
// of the last marker row above it, or the first directory of ZPATH.FILEPROFILES when the list has
// no markers. Deleted when it is there (a read-only one asked about); one that stays is told by the
// dialect's "Unable to delete" under msgId, naming the file.
void FPTypeRowFileDelete(SessionContext* s, const DialogDialect& d, const char* msgId, const DialogAnswerRow& row,
                         const char* name);
