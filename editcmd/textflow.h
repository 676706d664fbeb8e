// Text flow (the TF line command): the paragraph that begins on a line is filled again, word by
// word, between its left margin and an end column.
#pragma once

struct EditRecord;
struct LineRecord;

const int TEXTFLOW_WORD_MAX = 96;  // the longest word text flow moves

// Reflows the paragraph that begins on first up to end column endCol (0: the window's width, but
// not beyond the right bound). 0 when the paragraph was reflowed or had nothing to reflow, -1 when
// TF was refused (message shown, nothing changed).
int TextFlow(EditRecord* e, LineRecord* first, int endCol);
