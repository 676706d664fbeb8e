// An INPUT_CHOICE's choices as a list, as a dialog laid out in text cells offers them: read from its
// CHOICES text, the n-th of them, and whether a text typed into the field is one of them.
#pragma once
#include <string>
#include <vector>

struct DialogObj;

// The choices of a CHOICES text (DialogChoiceNext), quotes removed; an unquoted choice ends at its
// last non-blank.
std::vector<std::string> DialogChoiceList(const char* text);
// The n-th choice (from 1) of an INPUT_CHOICE, quotes removed; "" when there is none (out holds
// size bytes).
const char* DialogChoiceNth(const DialogObj* obj, int n, char* out, int size);
// Whether a text is one of the object's choices, without regard to case.
bool DialogChoiceListed(const DialogObj* obj, const char* text);
