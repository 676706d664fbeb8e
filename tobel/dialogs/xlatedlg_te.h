// TobelEdition's step of the translate table list: E or S beside a code's row opens XLATECODE for
// that code. The list is filled, and a code changed and written, by the shared dialog handlers.
#pragma once

struct SessionContext;

// ENTER on XLATETBLEDIT: the row with a line command opens XLATECODE with its code and translation;
// another command, any command while an edit is open, or none, is refused and the list stays.
void DlgXlateTblEditCommitTe(SessionContext* s);
// DIALOG XLATECODE: the code dialog of the table in editing (ZXLATETBLEDIT 1 to 4); without one
// it says so and shows nothing.
void DlgXlateCodeOpenTe(SessionContext* s);
