// Where the macro language's built-in functions hand back their text results.
#pragma once

const int RUNTIME_RESULT_SIZE = 1024;

extern char RuntimeResultBuffer[RUNTIME_RESULT_SIZE];
