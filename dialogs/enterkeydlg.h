// The Enter-key dialog's answers: the action of each action key in its field EnterKey.<key>, and
// ENTER binding them, with 3270Enter kept on one key at least.
#pragma once

struct ActionKeyStore;
struct DialogDialect;
struct SessionContext;

// How a screen's Enter-key dialog takes its answer.
struct EnterKeyForm {
    const DialogDialect* dialect;  // its message, and the way back from the dialog
    const ActionKeyStore* keys;
    int fallback;                  // the key given 3270Enter when no key has it
    // After the Misc group is written: what names the keys that enter is shown anew.
    void (*taken)(SessionContext* s);
};

// Before the dialog is shown: each key's action in its field.
void EnterKeyFieldsPut(SessionContext* s, const EnterKeyForm& f);
// ENTER: each field's action bound to its key (3270Enter and CarriageReturn in their own spelling,
// whatever case was typed); with no key on 3270Enter the fallback key gets it, said so; the Misc
// group written, the form's refresh, and back from the dialog.
void EnterKeyAnswer(SessionContext* s, const EnterKeyForm& f);
