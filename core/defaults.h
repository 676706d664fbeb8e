// Session defaults: the start-up step that fills the variable pool before any window exists.
#pragma once

struct SessionContext;

// Persistent variables, path variables, option groups, palette and the other defaults.
void SessionDefaults(SessionContext* s);
