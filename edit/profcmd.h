// CHANGEFP and CHARSET: reopen the current file under another profile or character set.
#pragma once

struct EditRecord;

// The Edit primary commands CHANGEFP (a profile name) and CHARSET (EBCDIC or ASCII).
void ChangeFpCmd(EditRecord* e, const char* parm);
void CharsetCmd(EditRecord* e, const char* parm);
