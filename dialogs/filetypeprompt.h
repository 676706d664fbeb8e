// The one-field prompts NEWEXT (a new file-name mask for the File List) and NOMATCHONFP (the file
// profile for a file whose type has none), whose answers their callers read back from variables.
#pragma once

struct SessionContext;

// After NewExt ended with a button: the mask typed becomes ZFLIST.TYPE and heads its history.
void DlgNewExtCommit(SessionContext* s);
// After NoMatchOnFP ended with a button: the profile typed becomes ZNOMATCHRESPONSE.
void DlgNoMatchOnFPCommit(SessionContext* s);
