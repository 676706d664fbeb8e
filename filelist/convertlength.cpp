// A conversion's record length field, taken and refused in the edition's words.
#include "filelist/convertlength.h"

#include <cstdio>
#include <string>

#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/filehead.h"

int ConvertLengthTake(SessionContext* s, const ConvertLengthForm& f, const char* var, int32_t max, int32_t* value) {
    std::string text = VarGet(s, var);
    if (f.blanksCut) {
        char field[64];
        StrCopyField(field, text.c_str());
        text = StrBlanksCut(field);
    }
    if (NumberOperand(text.c_str(), 1, max, value) == 0) return 0;
    ConvertLengthRefuse(s, f, max, text.c_str());
    return -1;
}

void ConvertLengthRefuse(SessionContext* s, const ConvertLengthForm& f, int32_t max, const char* text) {
    // One byte more than a message holds, so that the display sees a text that came out too long.
    char message[MSG_TEXT_MAX + 2];
    snprintf(message, sizeof message, f.refusal.text, static_cast<int>(max), text);
    f.say(s, f.refusal.id, message);
}
