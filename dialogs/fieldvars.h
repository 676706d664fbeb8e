// A dialog's fields that each edit one option variable as it stands: the variables copied into
// the fields before the dialog shows and the fields back into the variables on its answer.
#pragma once

struct SessionContext;

// A dialog field and the option variable it edits.
struct DialogFieldVar {
    const char* field;
    const char* var;
};

// Each variable's value into its field.
void DialogFieldsFromVars(SessionContext* s, const DialogFieldVar* pairs, int count);
// Each field's text into its variable, unchecked (each setting takes effect where it is read).
void DialogFieldsToVars(SessionContext* s, const DialogFieldVar* pairs, int count);

// The same over a whole table of pairs.
template <int N> void DialogFieldsFromVars(SessionContext* s, const DialogFieldVar (&pairs)[N]) {
    DialogFieldsFromVars(s, pairs, N);
}
template <int N> void DialogFieldsToVars(SessionContext* s, const DialogFieldVar (&pairs)[N]) {
    DialogFieldsToVars(s, pairs, N);
}
