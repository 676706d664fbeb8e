// FLIP and FUZZYDATE: two small commands of the find family. FLIP turns the set of excluded data
// lines inside out; FUZZYDATE finds the next text that reads as a date and finds it.
#pragma once

struct EditRecord;

void EditFlipCmd(EditRecord* e);
void EditFuzzyDateCmd(EditRecord* e);

// Reads a date at or after column col (1-based) of a text of length len: 1 with its first column
// in *first and its length in *length, else 0.
int FuzzyDateFind(const unsigned char* text, int len, int col, int* first, int* length);
