// The IMPORT dialog: the file, an optional line range and the notes choice, composed into the
// operand text of the IMPORT command.
#pragma once
#include <cstddef>

struct SessionContext;

// Longest operand text the dialog composes.
const int IMPORT_PARMS_MAX = 399;

// Runs the dialog and leaves the operand text in ZIMPORTPARMS (empty when the user cancelled).
void DlgImportOpen(SessionContext* s);
// The operand text for the dialog's answers: " <from> <to>" when a first line is given (the first
// again when no last one is), " ASNOTES" when asNotes is "TRUE", then " " and the file (kept as
// typed when it starts with a quote; in apostrophes, or in double quotes when it holds an
// apostrophe). Returns -1 when the text would exceed size-1 characters (out is then empty).
int ImportParmsCompose(const char* file, const char* fromLine, const char* toLine, const char* asNotes, char* out,
                       size_t size);
