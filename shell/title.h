// The main window's caption: the product banner with the apply keys, or the open file's name,
// directory and record format, always followed by the memory in use.
#pragma once

struct SessionContext;

// The title form of an apply-key name, e.g. "[RightCtrl]" (out holds at least 32 characters).
void KeyNameBracket(const char* name, char* out);
// Works out the caption shown while no file is open (s->baseTitle).
void MainTitleBase(SessionContext* s);
// Sets the caption (null text: the caption of the active task): the title text (kept in
// s->titleText), the name of the panel the screen shows on top (UiTitlePanelName) where it names
// one, then three blanks and "RAM <in use>M/<peak>M".
void MainTitleUpdate(SessionContext* s, const char* text);
// The same with panelText, when not empty, after the title text and two blanks (what an edition
// says there of the panel shown).
void MainTitleUpdateWith(SessionContext* s, const char* text, const char* panelText);
