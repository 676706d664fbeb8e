// Option files: the opener, the common reader and writer of keyword groups, RESTORE and the
// start-up migration of stored-object names.
#pragma once
#include <cstdio>

#include "core/pathsearch.h"
#include "core/session.h"

const int OPT_LINE_MAX = 511;  // characters of an option-file line
const int OPT_WORD_MAX = 255;  // characters of a keyword or a value

// Sets ZPATH.OPTIONS (user, all users, the install's Profiles folder) and opens the group's file
// along it: mode "r" the first copy found (null when none), "w" the user's copy, created or emptied.
FILE* OptFileOpen(SessionContext* s, const char* group, const char* mode);
// The group's user copy, written through a file beside it. A failure shows the edition's message
// (EditionRecord::optionWriteFailed) with the group, under msgId, and leaves the earlier copy whole.
int OptFileWriteOpen(SessionContext* s, const char* group, PathWriteFile* w, const char* msgId = "");
int OptFileWriteClose(SessionContext* s, const char* group, PathWriteFile* w, const char* msgId = "");

// A settings file being read line by line: the stream, the name messages give it and the number
// of the line last read.
struct OptReader {
    SessionContext* s;
    FILE* f;
    char file[VYN_PATH_MAX];
    int number;      // the line the last piece came from, counting from 1
    int lineEnded;   // the last piece read ended its line
    int badLines;    // the bad lines met so far (OptReaderBadLine)
    int notText;     // the file holds NUL bytes: none of its lines is read
    const char* msgId;  // the id of its messages about the file
};
// How many bad lines of one file are shown each by its own message; the rest are counted, and
// OptReaderClose names the file and their number in one message.
const int OPT_BAD_LINES_SHOWN = 3;
// Opens the group's file for reading as OptFileOpen does; 0, or -1 when there is none.
int OptReaderOpen(SessionContext* s, const char* group, OptReader* r);
// A reader over a stream opened otherwise (as bytes: "rb"), named `file` in its messages. A file
// that holds a NUL byte is no text: it is named once as such (OPTIONS96) and gives no line, so
// that its reader keeps the defaults. msgId: the id of its messages.
void OptReaderStart(SessionContext* s, FILE* f, const char* file, OptReader* r, const char* msgId = "OPTIONS96");
// Closes the stream; with more bad lines than OPT_BAD_LINES_SHOWN, one message names the file and
// how many more were left out.
void OptReaderClose(OptReader* r);
// Counts a bad line of the file: 1 while the caller is to show its message (the first
// OPT_BAD_LINES_SHOWN of the file), 0 once it is only counted. Every reader of a settings file
// reports its bad lines through it, so a damaged file never gives a message per line.
int OptReaderBadLine(OptReader* r);
// Reads the next line (cut at its line feed, the CR before it dropped; a longer line than `size`
// holds comes in pieces of the same line number). A line holding a control character is reported
// by file and line (OPTIONS96, through OptReaderBadLine) and passed over; the lines after it are
// read. 0 at the end.
int OptLineRead(OptReader* r, char* line, size_t size);
// Passes over the rest of a line that came in pieces, for readers that keep only its beginning.
void OptLineRestSkip(OptReader* r);
// As OptLineRead for readers that keep only a line's beginning: the rest of a longer line than
// `size` holds is passed over.
int OptLineReadCut(OptReader* r, char* line, size_t size);
// As OptLineRead for readers whose lines are never taken in pieces: a line longer than `size`
// holds is reported by file and line (OPTIONS96) and left out whole.
int OptLineReadWhole(OptReader* r, char* line, size_t size);
// The first control character of a line read from a text file of settings (a byte below a blank
// other than TAB, or DEL), or -1 when it has none.
int TextLineControlByte(const char* line);
// Keyword (up to the first blank, upper-cased) and value (the rest after the blanks). 0, or -1 for
// a keyword longer than OPT_WORD_MAX; a longer value is cut to OPT_WORD_MAX characters.
int OptLineSplit(const char* line, char* keyword, char* value);
// The same split without copies: the name is the first *nameLength characters of the line (up to
// its first blank), the value what the result points at (after the blanks that follow the name,
// to the end of the line; "" when the line has no blank).
const char* OptLineNameValue(const char* line, size_t* nameLength);

// One row of a keyword group: the keyword in the writer's spelling, its variable, its default
// (null: none) and what its value may be (null: any text). `allowed` lists alternatives separated
// by '|': a word (compared without regard to case; a list that begins with '=' compares with
// case), a decimal range "lo..hi", "@font" (face[,size 1..72[,weight[,charset]]]) or "@colors"
// (two colour numbers 0..15 separated by a comma).
struct OptKeyword {
    const char* keyword;
    const char* var;
    const char* def;
    const char* allowed;
};

// 1 when the value is one that the allowed list accepts (an empty value always is: it stands for
// the default).
int OptValueAllowed(const char* allowed, const char* value);
// Reports a value its keyword does not allow: one message naming the file, the keyword and the
// value (cut when long) and the default that is used instead (null: the line is left out).
void OptValueRefused(SessionContext* s, const char* file, const char* keyword, const char* value, const char* def);
// Called, after the variable has been set, for each line whose keyword matches a row and for each
// default given to an unset variable.
typedef void (*OptKeywordHook)(SessionContext* s, const OptKeyword* row, const char* value);

// The option reader: each matching line sets its variable; a value its row does not allow is
// reported (OptValueRefused) and the variable emptied, so that it takes the default; afterwards
// every variable that is unset or empty receives its default. A missing file gives the defaults.
void OptKeywordsRead(SessionContext* s, const char* group, const OptKeyword* table, int count,
                     OptKeywordHook hook);
// One line "Keyword value\n"; the value ends at its first line break, if any.
void OptLineWrite(FILE* f, const char* keyword, const char* value);
// "Keyword value\n" for each row, in table order.
void OptKeywordLinesWrite(SessionContext* s, FILE* f, const OptKeyword* table, int count);
// The option writer: the group's file holds one line per row. 0, or -1 after the message.
int OptKeywordsWrite(SessionContext* s, const char* group, const OptKeyword* table, int count);

// RESTORE: removes the user's copy of a group (or of the menu's group) so that the next start
// reads the defaults.
void OptRestore(SessionContext* s, const char* group);
void OptMenuRestore(SessionContext* s, const char* menu);
// A word of a restore command and the option group it names.
struct OptRestoreWord {
    const char* word;
    const char* group;
};
// The words an edition's restore command knows: its groups' (ended by a null word), the palette's
// with the palette's step, and whether MENU and a menu name restore that menu's group.
struct OptRestoreForm {
    const OptRestoreWord* groups;
    const char* paletteWord;
    void (*palette)(SessionContext* s);
    int menus;
};
// The word, compared exactly, names what is restored in the form; anything else does nothing.
void OptRestoreIn(SessionContext* s, const char* word, const OptRestoreForm& form);
// The RESTORE command: the parameter, exactly as typed, names what is restored (the groups in
// capitals, COLORPALETTE, or MENU and a menu name); anything else does nothing.
void OptRestoreCommand(SessionContext* s, const char* params);
// The 16 palette colours back to their built-in values, then the palette dialog.
void OptPaletteRestore(SessionContext* s);
// Removes the user's copy of display translate table n.
void XlateTblRestore(SessionContext* s, int n);

// Renames the files of one kind from the former name form in one directory / in both options
// directories.
void OptKindMigrateDir(SessionContext* s, const char* dir, const char* pattern, const char* kind);
void OptKindMigrate(SessionContext* s, const char* kind);

// The file name of a stored object of a kind ("<kind>.<name>.txt"), bounded by size.
void OptFileName(const char* kind, const char* name, char* out, size_t size);
// The same name lower-cased, as the stored objects' files are named on disk
// ("VynMenu", "Tools" -> "vynmenu.tools.txt"), bounded by size.
void StoredObjFileName(const char* kind, const char* name, char* out, size_t size);
// Renames files of the older per-kind names (such as COBOL.fp) to <Kind>.<name>.txt.
void OptKindsMigrate(SessionContext* s);
