// The code dialog of the translate tables, opened only while one of the tables is being edited.
#pragma once

struct DialogDialect;
struct SessionContext;

// DIALOG XLATECODE over table ZXLATETBLEDIT (1 to XLATE_EDIT_TABLES); with no such table it says,
// in the dialect's words, how to open one, and shows nothing.
void XlateCodeOpenInEditing(SessionContext* s, const DialogDialect& d);
