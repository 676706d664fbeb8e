// The command field's text while a File List is on top.
#pragma once

struct FList;

void FListBarApply(FList* fl, const char* text);
