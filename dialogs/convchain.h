// The record format convert chain: small dialogs that ask step by step how a file is to be
// converted, keep each answer in a ZCONVERT variable and end in the conversion's own dialog.
#pragma once

struct SessionContext;

void DlgConvv1Commit(SessionContext* s);
void DlgConvv2Open(SessionContext* s);
void DlgConvv2Commit(SessionContext* s);
void DlgConvf1Open(SessionContext* s);
void DlgConvf1Commit(SessionContext* s);
void DlgConvf2Commit(SessionContext* s);
void DlgConvf3Open(SessionContext* s);
void DlgConvf3Commit(SessionContext* s);
void DlgConvf4Open(SessionContext* s);
void DlgConvf4Commit(SessionContext* s);
void DlgConvc1Open(SessionContext* s);
void DlgConvc1Commit(SessionContext* s);
// 1 when text is a record length: digits only, 1 or more.
int ConvLengthValid(const char* text);
