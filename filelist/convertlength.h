// A conversion's record length field: a whole number within the conversion's limit, refused in
// the edition's words.
#pragma once
#include <cstdint>

#include "core/msg.h"

struct SessionContext;

// How an edition takes a record length: its message display by id, its refusal (%d the largest
// length, %s the length as given), and whether the blanks round a field's number are cut first.
struct ConvertLengthForm {
    void (*say)(SessionContext* s, const char* msgId, const char* text);
    MsgForm refusal;
    int blanksCut;  // 1: the field is read as a panel field holds it, without its blanks
};
// The length in the variable var, from 1 to max, into *value: 0, or -1 after the form's refusal
// naming what the field holds.
int ConvertLengthTake(SessionContext* s, const ConvertLengthForm& f, const char* var, int32_t max, int32_t* value);
// The form's refusal of a length outside 1 .. max, the length as given (text).
void ConvertLengthRefuse(SessionContext* s, const ConvertLengthForm& f, int32_t max, const char* text);
