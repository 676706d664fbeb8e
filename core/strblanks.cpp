// Blanks dropped from a typed text.
#include "core/strblanks.h"

std::string StrBlanksDropped(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}
