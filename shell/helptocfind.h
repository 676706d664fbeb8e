// FIND and RFIND in the help's table of contents: the title that holds a text, and the messages
// of a find that has none.
#pragma once
#include <string>

struct DialogDialect;
struct SessionContext;

// FIND (repeat 0: from the first title) or RFIND (repeat 1: from title next) of text in the
// titles of the contents without those about native windows: a title that holds it (any case)
// becomes the contents' first row (HelpTOC.List.Top). Where an RFIND goes on is returned: after
// the title found, at the first after a find that found none (after its message), or next as it
// was for an empty text (after its message: RFIND needs an earlier FIND, FIND a string).
int HelpTocTitleFind(SessionContext* s, const DialogDialect& d, const std::string& text, int repeat, int next);
