// The Filters group kept as pairs: filter n is ZFILTERS.FILETYPE.n (patterns separated by ';') and
// ZFILTERS.ANNOTATE.n (its description), one line "<file type> <annotation>" each.
#pragma once

#include "core/msg.h"

struct SessionContext;

// How many filters the group keeps.
const int FILTER_PAIRS_MAX = 12;
// A filter's description and file types in their two variables; a variable left empty is set only
// where it holds something.
void FilterPairPut(SessionContext* s, int n, const char* note, const char* type);
// Reads at most FILTER_PAIRS_MAX filters from the file, or sets the 11 built-in ones when there is
// none. A line past the last one kept is reported through show (printf-style, with its id), and
// it and the lines after it are left out.
void FilterPairsRead(SessionContext* s, MsgShowFormatted show);
// Writes the filters from 1 up to the first one that lacks its file type or its annotation.
void FilterPairsWrite(SessionContext* s);
