// Lists of recent values kept in persistent variables: NAME.1 .. NAME.10 (1 the most recent),
// their capacity NAME.SIZE and their count NAME.0.
#pragma once

struct SessionContext;

// Makes the list's variables persistent with a capacity of 10: an empty list gets the first value
// (and the count 1); a list that holds values keeps them and its count.
void ListVarInit(SessionContext* s, const char* name, const char* firstValue);
