/*
 * Gives the shared result buffer its single definition, in static, zero-filled storage.
 */
#include "core/runtimebuf.h"

char RuntimeResultBuffer[RUNTIME_RESULT_SIZE];
