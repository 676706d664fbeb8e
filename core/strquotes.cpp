// Enclosing quotes taken off a typed text.
#include "core/strquotes.h"

std::string StrQuotePairCut(const std::string& text) {
    if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0])
        return text.substr(1, text.size() - 2);
    return text;
}
