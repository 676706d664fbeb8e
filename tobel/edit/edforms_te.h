// TobelEdition's own forms of three shared operations: the launch of a new instance on the source
// file that TAGFIND found, DATALINE (the line goes after the cursor line, an ASCII file's text as
// typed), and the current date and time as text in one of the national forms.
#pragma once

struct EditRecord;
struct SessionContext;
struct tm;

// Characters of the date-time text, its end included ("2024-03-05 13:05:09").
const int DATETIME_TEXT_MAX = 32;

// TagFind's launch (EditionRecord::tagSourceLaunch): the program started on the arguments TagFind
// made, without waiting for it, while a ("task", "tagfind") panel entry stands on top; going back
// over that entry shows the current panel as before. 0, or -1 after TAGFIND70.
int TagfindLaunchTe(SessionContext* s, const char* arguments);
// DATALINE text (EditionRecord::dataLineCmd): a data line holding the text after the cursor line,
// the cursor on it. An EBCDIC file takes the text without one leading and one trailing quote,
// translated; other files take it as typed, quotes included. 0, or -1 after a message (TASK45
// without text).
int DatalineCmdTe(EditRecord* e, const char* operand);
// The date and the time of t in the form (USA, EUR, ISO or JIS, compared exactly), a blank
// between: " 3/05/2024 1:05:09pm", " 5.03.2024 13.05.09", "2024-03-05 13.05.09",
// "2024-03-05 13:05:09". Another form gives "??/??/???? ??:??:??" and -1; else 0.
int DateTimeFormTe(const char* form, const tm* t, char* out, int size);
// The current local date and time in the form, in the program's one date-time text (each call
// overwrites it); "00/00/0000 00:00:00" when the clock cannot be read. An unknown form gives the
// question marks and XMAC-ENVQRY35.
const char* DateTimeTextTe(SessionContext* s, const char* form);
