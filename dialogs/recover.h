// The RecoverOptions dialog: options of an earlier version.
#pragma once

struct SessionContext;

// Applies the dialog's answer.
void DlgRecoverOptionsCommit(SessionContext* s);
