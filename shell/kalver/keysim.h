// KalverEdition's simulated keys: KEY's key-downs and characters sent to a real window.
#pragma once

struct SessionContext;
struct EditRecord;

// The keySimulate hook: sends a key-down (virtualKey) or a character synchronously to the window
// of the focus target.
void KalverKeySimulate(SessionContext* s, EditRecord* e, int target, int virtualKey, int character);
