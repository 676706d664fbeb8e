// General commands that set one thing from their operand: PFSHOW ON | OFF, KEY INSERT,
// OPTIONSRESTORE's option groups, MENUSTYLE's style and FONTLIST's font context. Each checks its operand, sets or writes
// what it names and shows a refusal through the screen's message display (a MsgSay, never null);
// showing the result is the screen's.
#pragma once

#include "core/msg.h"

struct SessionContext;

// PFSHOW [ON | OFF] (any case): ZPFSHOW.GLOBAL set, or turned over with no operand; 1, else 0 after
// PCMDGEN15 "PFSHOW: '<operand>' is not a valid parameter.".
int PfShowOperandPut(SessionContext* s, const char* operand, MsgSay show);
// KEY INSERT (any case): the insert mode turned over; 1, else 0 after the message saying that the
// operand is missing or not valid.
int KeyInsertToggle(SessionContext* s, const char* operand, MsgSay show);
// OPTIONSRESTORE word (any case): the user's copy of the option group the word names removed, so
// that its defaults apply at the next start, or for COLORSPALETTE the palette's step; any other
// word does nothing.
void OptionsRestoreRun(SessionContext* s, const char* operand, void (*palette)(SessionContext* s));
// MENUSTYLE style: ZMENUSTYLE MenuBar for "MENUBAR" as typed ("menubar" chooses Legacy), else
// Legacy, and the Display options written; 1 for the menu bar.
int MenuStyleWrite(SessionContext* s, const char* operand);
// FONTLIST context: a font context the edition knows (any case) becomes ZFONTCONTEXT, upper case;
// another, or none, leaves it as it is.
void FontContextPut(SessionContext* s, const char* operand);
