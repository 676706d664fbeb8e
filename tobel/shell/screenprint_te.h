// The screen print of a menu or dialog panel: its rows as plain text lines in the work file
// VynPrintScreen.txt of ZPATH.TEMP, printed through the file printer.
#pragma once

struct TextPanel;

// Writes the work file (the title line, then the panel's rows from the first row below the
// primary-command row) and prints it under "Menu '<name>'", "Dialog '<name>'" or
// "CurrentDisplayFrame". A work file that cannot be made is reported (DLM145) and nothing printed.
void PanelScreenPrint(TextPanel* p);
// Row r as the panel shows it, one character a column from position 1: each object's shown text
// at its column (a later object over an earlier one), check boxes, buttons and choices in
// brackets, an empty input field as underscores; cut to the panel's columns and after its last
// non-blank character. out holds at least the panel's columns + 2 bytes.
void PanelRowTextGet(TextPanel* p, char* out, int r);
