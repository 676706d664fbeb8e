// UP, DOWN, LEFT and RIGHT: moving the view of an edit by an amount or a scroll mode.
#pragma once

struct EditRecord;

// Each takes the amount text of the command (a number, CSR, DATA, HALF, MAX or PAGE; judged by its
// first character) or none, which takes ZEDIT.SCROLL.V.MODE (UP, DOWN) or ZEDIT.SCROLL.H.MODE
// (LEFT, RIGHT). An amount of another kind says "Invalid scroll amount" and moves nothing.
void EditUpCmd(EditRecord* e, const char* amount);
void EditDownCmd(EditRecord* e, const char* amount);
void EditLeftCmd(EditRecord* e, const char* amount);
void EditRightCmd(EditRecord* e, const char* amount);

// Lines in a page of the edit's view (HEX mode: line groups), at least 1; and data columns shown.
int EditScrollPageRows(EditRecord* e);
int EditScrollPageColumns(EditRecord* e);
