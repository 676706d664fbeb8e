// The fields a dialog opened afresh starts from, whatever was typed into it before: a dialog's
// variables are kept between its showings.
#pragma once

struct SessionContext;

// Puts the starting values of the dialog's fields (name upper case); nothing for a dialog that has
// none.
void DialogFieldsStartPut(SessionContext* s, const char* name);
