/*
 * Storage for the one answer buffer that RtAnswer fills anew.
 */
#include "macro/runtimebuf.h"

char RuntimeResultBuffer[RUNTIME_RESULT_SIZE];
