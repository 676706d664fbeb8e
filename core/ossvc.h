// OS and file services, path helpers.
//
// Services that can fail return 0 for success and a negative code otherwise: -1 failed, -2 (copies
// only) not done because the user answered No or the overwrite mode is "NEVER". Paths handled here
// hold at most VYN_PATH_MAX - 1 characters; a longer path is refused, never cut.
#pragma once
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>

struct SessionContext;

// Texts built by FileAttrLetters, FileModTimeText and FileInfoText fit in these sizes.
const int FILE_ATTR_LETTERS = 4;
const int FILE_TIME_TEXT_MAX = 64;
const int FILE_INFO_TEXT_MAX = 256;

// Starts `program` as a new process with the command line: the program path in double quotes, a
// blank and `arguments` (none when empty), and waits (bounded) until it is ready for input.
// 0 when started or when there is nothing to start, -1 after "Unable to create process for:".
int ProcessStart(SessionContext* s, const char* program, const char* arguments);

// Overwrite modes of FileCopy and DirTreeCopy: "PROMPT", "ALWAYS" or "NEVER", compared exactly.
int DirTreeCopy(SessionContext* s, const char* source, const char* target, const char* mode);
int DirTreeDelete(SessionContext* s, const char* dir);
int FileCopy(SessionContext* s, const char* source, const char* target, const char* mode);
int FileDelete(SessionContext* s, const char* path);

int FileExists(const char* path);
int PathIsDirectory(const char* path);
// 1 when the two names lead to one file or folder: their full forms equal without regard to case
// (a folder's closing backslash is not counted; a root keeps its own).
int PathsSame(const char* a, const char* b);
// Appends the letters A, H, R, S (or '.') for archive, hidden, read-only and system of `mask` to
// the text in `text` (a buffer of `size` bytes); nothing when the four letters do not fit.
void FileAttrLetters(char* text, size_t size, uint32_t mask);
// 1 when the path exists and carries the read-only attribute (the third of its letters is R).
int FileReadOnlyTest(const char* path);
// "Type=... Size=... Attrs=.... Created=(...) Accessed=(...) Modified=(...)"; empty when the path
// cannot be examined.
void FileInfoText(const char* path, char* out, size_t size);
// The last-modified local time as "y m d h min s"; empty when the file cannot be examined.
void FileModTimeText(const char* path, char* out, size_t size);
// Size in bytes, or -1 after "Unable to retrieve file size for:" (also for a file of 2 GB or more,
// whose size the result cannot hold).
int32_t FileSizeGet(SessionContext* s, const char* path);
int FileTouch(const char* path);
// Renames a file or folder (never over an existing one). A new name that differs only in case goes
// through a passing name ("<from>.vynrename"), since some file systems take such a rename as done
// without changing the name; on a file system that tells case apart, another file of the new name
// is found before anything moves. 0; -1 when it failed and the file keeps its old name; -2 when
// the file could not be put back and is left under the passing name.
int FileRenameTo(const char* from, const char* to);
// The message for a rename that failed with rc (FileRenameTo): it names the file and the new name,
// and the name the file is left under when that is neither.
void FileRenameFailedMsg(SessionContext* s, const char* from, const char* to, int rc);
// The local date and time "yyyy mm dd hh mm ss" into RuntimeResultBuffer; returns that buffer.
const char* DateTimeNowText();

// The process's current directory into out (size bytes); "" when it cannot be read or is longer.
void CurrentDirGet(char* out, size_t size);
// Trims blanks at both ends in place and turns every '/' into '\'.
void StrTrimBlanks(char* text);
// The text without the blanks at both its ends.
std::string StrBlanksCut(const std::string& text);
// The text without any of its blanks, wherever they stand: a typed word taken so, as line commands
// and file types are.
std::string StrBlanksDropped(const std::string& text);
// Copies text into out (size bytes) without its surrounding blanks and without one enclosing pair
// of quotes (" or '): what follows the closing quote is dropped. The text loses its trailing
// blanks in place.
void StrUnquote(char* text, char* out, size_t size);
// The text without one pair of enclosing quotes (double or single, the same at both ends); a text
// not so enclosed comes back as it is.
std::string StrQuotePairCut(const std::string& text);
int PathIsFullyQualified(const char* path);
int PathIsRoot(const char* path, const char* lastChar);
void PathAddBackslash(char* path);  // path buffer holds VYN_PATH_MAX characters
// The full path of `name` typed relative to `dir`, into out (`size` bytes). 0, or -1 when the
// result would be longer than a path may be (out then holds the empty text).
int PathResolve(const char* dir, const char* name, char* out, size_t size);
// dir + one backslash (added only when dir does not end in one) + name, bounded by size.
// Returns 0, or -1 when the result did not fit (out then holds the empty text).
int PathJoin(char* out, size_t size, const char* dir, const char* name);
// The path of the program's own work file `name` (a message log, a report, a batch file) into out
// (size bytes): in ZPATH.TEMP when it names a folder that exists, else in the system's temporary
// folder, so that no work file lands in the root of a drive or in the current folder. An unusable
// ZPATH.TEMP is named once (for each value it takes). 0, or -1 when the path does not fit.
int TempFilePath(SessionContext* s, const char* name, char* out, size_t size);

// Who reads a command line that a value (a file name, a variable's value) is put into.
enum CmdLineReader {
    CMDLINE_EDITOR,   // the editor's own command line: the value is always enclosed in quotes
    CMDLINE_PROGRAM,  // a program started directly: quoted when it holds a blank or one of & | < > ^ % ( )
    CMDLINE_BATCH,    // a line of a batch file: always quoted, and each '%' doubled
};
// Puts value into out (size bytes) as one operand of a command line for reader, so that nothing
// in it ends the operand, starts another command or is taken as a variable; quoted is 1 when the
// operand already stands inside double quotes (none are added). -1 (out empty) when the value
// holds a double quote or a line end, which no quoting keeps inside one operand, or does not fit.
int CmdValueQuote(const char* value, int quoted, CmdLineReader reader, char* out, size_t size);
// A file name as an operand of the editor's command line (CmdValueQuote, CMDLINE_EDITOR): ';' or
// a blank in the name stays part of the name.
int PathQuoteForCommand(const char* path, char* out, size_t size);

struct MsgForm;
// The program's work file `name` (TempFilePath) made anew for writing, its path into path (size
// bytes); null after the message `unable` (its %s the path) when it cannot be made.
FILE* WorkFileCreate(SessionContext* s, const char* name, char* path, size_t size,
                     void (*show)(SessionContext* s, const char* msgId, const char* text), const MsgForm& unable);
