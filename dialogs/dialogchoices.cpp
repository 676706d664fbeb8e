// An INPUT_CHOICE's choices as a list: read from the CHOICES text, one by number, and a text looked
// up among them.
#include "dialogs/dialogchoices.h"

#include <cstring>

#include "core/session.h"
#include "dialogs/dialogdef.h"

// Splits a CHOICES text by letting DialogChoiceNext move a cursor along it, and answers the
// by-number and by-text lookups from a list rebuilt on each call, so both see the same choices.
std::vector<std::string> DialogChoiceList(const char* text) {
    std::vector<std::string> out;
    char item[DLG_REPLY_MAX + 1];
    for (const char* p = text ? text : "";;) {
        // Read before the call, because DialogChoiceNext moves p past the item and its opening
        // quote.
        const char first = p[strspn(p, ", ")];
        if (!DialogChoiceNext(&p, item, sizeof item)) break;
        out.push_back(item);
        // An item of blanks alone becomes empty: npos + 1 wraps to 0, so the erase starts at the
        // front.
        if (first != '"' && first != '\'') out.back().erase(out.back().find_last_not_of(' ') + 1);
    }
    return out;
}

const char* DialogChoiceNth(const DialogObj* obj, int n, char* out, int size) {
    out[0] = '\0';
    std::vector<std::string> choices = DialogChoiceList(obj ? obj->choices : nullptr);
    if (n >= 1 && n <= static_cast<int>(choices.size())) StrCopyField(out, static_cast<size_t>(size), choices[n - 1].c_str());
    return out;
}

bool DialogChoiceListed(const DialogObj* obj, const char* text) {
    const std::string upper = StrUpperCopy(text);
    for (const std::string& c : DialogChoiceList(obj->choices))
        if (StrUpperCopy(c.c_str()) == upper) return true;
    return false;
}
