// The text listing of a File List: what LISTTOFILE browses and PRINT prints.
#pragma once

struct SessionContext;

// Writes the listing of the current File List to path (replacing it): 0, or -1 when there is no
// File List with entries or the file cannot be written.
int FListListingWrite(SessionContext* s, const char* path);
