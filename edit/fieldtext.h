// A field's text as a fixed run of cells padded with blanks (a prefix field, a panel's input
// field): the steps that put a character in, take one out, blank its end and measure what it
// holds, whatever record holds the text. Positions are 0-based cells of the run.
#pragma once

// The cells up to the last one that is not a blank.
int FieldTextUsed(const char* text, int width);
// Puts c at cell at, overtyping, or inserting and pushing the rest right. Returns 0 (nothing
// changed) when at lies outside the run, or an insert would push a character off its end.
int FieldTextPut(char* text, int width, int at, char c, int insert);
// Takes the character at cell at out: the rest moves left and a blank fills the last cell.
// Nothing outside the run.
void FieldTextDelete(char* text, int width, int at);
// Blanks the cells from at (0 or more) to the end.
void FieldTextClearFrom(char* text, int width, int at);
