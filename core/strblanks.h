// A typed word taken with every blank in it dropped, as line commands and file types are.
#pragma once
#include <string>

// The text without any of its blanks, wherever they stand.
std::string StrBlanksDropped(const std::string& text);
