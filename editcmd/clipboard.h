// COPY, CUT and PASTE: the selection's text on the Windows clipboard in the editor's layout (an
// EBCDIC banner, line ends, annotation records), the column-block writer, and the paste reader.
#pragma once
#include <cstddef>

struct EditRecord;
struct LineRecord;

// The banner in front of text copied from an EBCDIC file, and the header of an annotation record.
extern const char CLIP_EBCDIC_PREFIX[];   // 56 characters
extern const char CLIP_ANNOT_HEADER[];    // "(VYN-LINE-ANNOTATION LENGTH=", 28 characters
// A text larger than this (by its estimate) is never placed.
const size_t CLIP_SIZE_MAX = 64000000;

// COPY's selection step: 0 when the text reached the clipboard, 1 when nothing was copied (no
// selection, a refused tail, or the clipboard could not take it), after a message.
int SelectionCopy(EditRecord* e, const char* tail);
// Removes the selected text; filter "X" / "NX" applies to whole-line selections only.
void SelectionCut(EditRecord* e, const char* filter);
// Writes the lines first..last by their selection marks. 0 placed, -1 after a message.
int ClipboardPutSelection(EditRecord* e, LineRecord* first, LineRecord* last);
// Writes columns c1..c2 of the data lines first..last (filter 0 all, 1 excluded, 2 shown); short
// lines are padded in the file first. 0 placed, -1 after a message.
int ClipboardPutColumns(EditRecord* e, LineRecord* first, LineRecord* last, int c1, int c2, int filter);
// PASTE [STREAM | LINE]: 0, the character insertion's code when a stream was refused, else -1.
int EditPasteCmd(EditRecord* e, const char* tail);
// Translates pasted text in place between the file's character set and the text's.
void ClipboardTranslate(EditRecord* e, char* text, int length, int textIsEbcdic);
// The selection taken from the cursor's data line when none exists (whole line, and the Z/ZZ pair).
void SelectionFromCursor(EditRecord* e);
