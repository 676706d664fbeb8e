// FILEHEAD and FILEPARTITION: the first records of a file copied into a new file, or a file cut
// into numbered files of a fixed number of records; and the operand helpers of the file utilities.
#pragma once
#include <cstddef>
#include <cstdint>

struct SessionContext;

const int VYN_OPERAND_MAX = 256;  // a file name operand: at most 255 characters

// Takes the next blank-separated operand from *p (one in double quotes may hold blanks; the
// quotes are dropped) into out and moves *p past it. 0, or -1 when there is none or it does not
// fit (out is then empty).
int OperandTake(const char** p, char* out, size_t size);
// A decimal number that is the whole text, from low to high, into *value. 0, or -1 (an empty
// text, other characters or a value out of range).
int NumberOperand(const char* text, int32_t low, int32_t high, int32_t* value);

// kind is "Head" or "Partition"; operands "file format count".
void FileHeadPartition(SessionContext* s, const char* kind, const char* operands);
