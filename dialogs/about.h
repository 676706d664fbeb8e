// The About dialog: the product, its options directories and program file, and a copy of them in
// a text file.
#pragma once

struct SessionContext;

// The information file's name in the user's options directory.
#define ABOUT_INFO_FILE "VynAboutInfo.txt"

void DlgAboutOpen(SessionContext* s);
// Pops the dialog task; after CopyToFile writes the information file and opens it in Browse.
void DlgAboutCommit(SessionContext* s);
// Writes the About fields to the information file and opens it in Browse (the dialog's task stays).
void AboutInfoCopy(SessionContext* s);
