// The HELPIX dialog: the help files of the installation searched for a text; a File List keeps the
// files that hold it.
#pragma once

struct SessionContext;

const int HELPIX_TEXT_MAX = 250;  // the longest search text: quoted, it stays a FIND string

// The search text as FIND takes it: as typed when it begins with a quote, else enclosed in double
// quotes (in apostrophes when it holds a double quote and no apostrophe); a c in front for an exact
// search. out holds at least HELPIX_TEXT_MAX + 4 bytes.
void HelpIxSearchString(const char* text, int exact, char* out, unsigned size);
// The completion of HELPIX: a File List of the help files, narrowed by FIND to those that hold
// HelpIx.Text, with what the raw-markup quick references are and how to browse them; none found:
// the File List goes again and the dialog comes back. A text too long says so; the dialog comes back.
void DlgHelpIxCommit(SessionContext* s);
