// DATALINE as the line after the cursor line: the text checked, taken as the file takes it, and put
// in a new data line below the cursor line.
#pragma once

#include "core/msg.h"

struct EditRecord;
struct MsgForm;

// DATALINE text: a data line holding the text after the cursor line, the cursor on it. An EBCDIC
// file takes the text without one leading and one trailing quote, translated; other files take it
// as typed, quotes included. 0, or -1 after a message: without text the form's missing, shown
// through say (null: MsgShow).
int EditDataLineAfterCmd(EditRecord* e, const char* operand, const MsgForm& missing, MsgSay say);
