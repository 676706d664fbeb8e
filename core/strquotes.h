// Quotes a user typed around a name or an operand.
#pragma once
#include <string>

// The text without one pair of enclosing quotes (double or single, the same at both ends); a text
// not so enclosed comes back as it is.
std::string StrQuotePairCut(const std::string& text);
