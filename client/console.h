// Console input and output of the thin-client installer: answers are read a line at a time, texts
// are written whole, and the screen is cleared through the console itself (no command interpreter).
#pragma once
#include <string>

// Reads one line of the standard input into line, without its line end. Returns false at the end
// of input when nothing came before it (line is then empty).
bool ConsoleLineRead(std::string* line);

// Writes text to the standard output: to a console as it is, to a file or pipe as UTF-8.
void ConsoleWrite(const std::wstring& text);

// Clears the console window and puts the cursor at its top left. Output that goes to a file or a
// pipe has no screen and is left as it is.
void ConsoleClear();
