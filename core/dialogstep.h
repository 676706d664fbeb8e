// Two-step dialogs: an opener fills its dialog's variables and shows it; the answer is handled by a
// step of its own. A dialog that waits for its answer (KalverEdition) has it handled before the
// opener goes on; one that returns as soon as it is shown (DLGRUN_SHOWN) keeps the step with its
// dialog task until the edition hands the answer over with DialogAnswered.
#pragma once

struct SessionContext;

typedef void (*DialogCommitFn)(SessionContext* s);
// name: the dialog shown, as its opener gave it. Returns the answer's own outcome (0, or -1 when
// what the user asked for failed), which an opener answered at once may pass on to its caller.
typedef int (*DialogAnswerFn)(SessionContext* s, const char* name, int result);

// The usual handling of a dialog's result: DLGRUN_OK runs commit; DLGRUN_CANCEL removes the top
// task (TaskPop); DLGRUN_FAILED removes it only when it is this dialog's own task (a missing or
// bad definition pushes none, and the task underneath must stay); help and return do nothing more.
void DialogResultDispatch(SessionContext* s, const char* name, int result, DialogCommitFn commit);

// Shows the dialog by name; its answer is handled as DialogResultDispatch does with commit.
// Returns the runner's result: DLGRUN_SHOWN when the answer comes later, else the answer, already
// handled.
int DialogOpen(SessionContext* s, const char* name, DialogCommitFn commit);
// The same with a handler of the whole result, for dialogs whose answers go beyond the usual.
// answered (when given) receives the handler's outcome, 0 when the answer comes later.
int DialogOpenWith(SessionContext* s, const char* name, DialogAnswerFn answer, int* answered = nullptr);

// The edition's call when the user has answered the dialog on top: runs the step kept with its
// task (once; the step is taken off the task first). Returns 0, or -1 when the task on top is no
// shown dialog waiting for an answer (nothing runs).
int DialogAnswered(SessionContext* s, int result);
// 1 when the task on top is a shown dialog waiting for its answer.
int DialogAnswerPending(SessionContext* s);
