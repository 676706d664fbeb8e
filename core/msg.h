// Every message to the user goes through MsgShow: pop-up, short message on the message line, or
// the message log of a long operation. Also the progress window and the question boxes.
#pragma once
#include <windows.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "core/lists.h"

struct SessionContext;

const int MSG_TEXT_MAX = 1023;
const int MSG_POPUP_LINES = 6;
const int MSG_POPUP_WIDTH = 80;

// One display rule of the session's msgRuleList; the first rule whose id equals the message id
// decides.
struct MsgIdAction {
    SListNode link;
    char msgId[24];
    char action[16];  // "ShowPopupMsg" or "ShowShortMsg"
};

void MsgShow(SessionContext* s, const char* msgId, const char* text);
// How an edition's own entry shows a message where it differs from MsgShow; the id's rule, the
// message log and the sound are the one display's.
struct MsgShowForm {
    int tooLongBox;      // 1: a text longer than MSG_TEXT_MAX comes as a box saying so
    int shortSwitched;   // 1: a short rule holds only while the session's shortMessages is set
    int shortPanelForm;  // the short line in MsgShortLine's panel form
    // Shows the short line (after the sound); null: the status line (CallStatusMsgShow).
    void (*shortShow)(SessionContext* s, const char* line);
    // Shows a pop-up message, with or without an id, and its focus, after the display's one sound;
    // null: the plain box, the box with the id for DLGC ids, else the edition's messagePopup.
    int (*popup)(SessionContext* s, const char* msgId, const char* text);
};
// The form of MsgShow.
extern const MsgShowForm kMsgShowShared;
// Shows a message as the form says.
void MsgShowAs(SessionContext* s, const MsgShowForm& form, const char* msgId, const char* text);
// printf-style form of MsgShowAs (the text formatted as MsgShowF formats it).
void MsgShowAsV(SessionContext* s, const MsgShowForm& form, const char* msgId, const char* format, va_list ap);
// A message as an edition words it: its id ("" for none) and its text.
struct MsgForm {
    const char* id;
    const char* text;
};
// printf-style form: formats into a text of at most MSG_TEXT_MAX characters, then MsgShow.
void MsgShowF(SessionContext* s, const char* msgId, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// A screen's way of showing a message with its id, printf-style: MsgShowF, or an edition's own.
typedef void (*MsgShowFormatted)(SessionContext* s, const char* msgId, const char* format, ...);
// How a shared step shows a message with its id in the running edition's way (null: MsgShow).
typedef void (*MsgSay)(SessionContext* s, const char* msgId, const char* text);
// Formats the text as MsgShowF does (one byte past what a message holds, so that a text too long is
// seen as such) and shows it through say.
void MsgSayF(SessionContext* s, MsgSay say, const char* msgId, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The same with the arguments as a va_list, for a step's own printf-style wrapper.
void MsgSayV(SessionContext* s, MsgSay say, const char* msgId, const char* format, va_list ap);
void MsgSound(SessionContext* s);
// "Show this message once": shows the message (printf-style, as MsgShowF) unless *shown is set,
// and sets it. The flag lives where the once belongs: in the session for once in a program run,
// in the edit for once per edit, in the load for once per load. Returns 1 when it was shown.
int MsgShowOnce(SessionContext* s, int32_t* shown, const char* msgId, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Questions: each returns the button answered, UI_ANSWER_YES or UI_ANSWER_NO (and UI_ANSWER_CANCEL
// for the second), or 0 when the box gave none of them. For macros the answer is also left in ZYESNOANSWER ("YES" or
// "NO"), or in ZYESNOCANCELANSWER ("YES", "NO" or "CANCEL"); no answer leaves it as it was.
int MsgAskYesNo(SessionContext* s, const char* text);
// MsgAskYesNo without its sound: the question of a message whose sound has been made.
int MsgAskYesNoSilent(SessionContext* s, const char* text);
int MsgAskYesNoCancel(SessionContext* s, const char* text);
// Says that a known command has no handler in this build yet.
void PcmdNotAvailable(SessionContext* s, const char* verb);

// The message log of a long multi-file operation: while it is open every message goes to the
// file "VYNmsglog.txt" in ZPATH.TEMP and nothing is shown.
void MsgLogOpen(SessionContext* s, const char* operationName);
void MsgLogClose(SessionContext* s);
void MsgLogWrite(SessionContext* s, const char* msgId, const char* text);
// After the operation: offers the log (ask 1) or browses it at once (ask 0).
void MsgLogOffer(SessionContext* s, int ask);

void ProgressShow(SessionContext* s, const char* text);
void ProgressText(SessionContext* s, const char* text);
void ProgressHide(SessionContext* s);

// Gives the keyboard focus to the current task.
void TaskFocus(SessionContext* s);

// Building blocks of the message display, kept apart for their callers and tests.
// Appends a display rule; returns it, or null when the id or action does not fit.
MsgIdAction* MsgRuleAdd(SessionContext* s, const char* msgId, const char* action);
// Takes a rule of the session's list out and frees it; the rule being edited is forgotten with it.
void MsgRuleRemove(SessionContext* s, MsgIdAction* rule);
// The action of the first rule for the id ("ShowPopupMsg" when there is none or the id is empty).
const char* MsgRuleAction(SessionContext* s, const char* msgId);
// The first rule for the id, or null.
MsgIdAction* MsgRuleFind(SessionContext* s, const char* msgId);
// The line shown on the message line for a short message (out holds at least 1024 bytes). The
// panel form (an edition that draws the line itself) has no leading blank and keeps '&' as it is.
void MsgShortLine(const char* msgId, const char* text, char* out, size_t size, int panelForm = 0);
// The pop-up of a message with its id as the PopupMsg dialog (KalverEdition's messagePopup): the
// text cut into its lines, the id and the display mode the user may change. 0 when shown, -1 when
// the dialog could not be.
int MsgPopupDialog(SessionContext* s, const char* msgId, const char* text);
// Cuts a text into at most MSG_POPUP_LINES lines of at most MSG_POPUP_WIDTH characters; returns
// the number of lines filled.
int MsgPopupLines(const char* text, char lines[MSG_POPUP_LINES][MSG_POPUP_WIDTH + 2]);
// A form's message shown by show: its text, with %s taking the argument when one is given.
void MsgFormShow(SessionContext* s, void (*show)(SessionContext* s, const char* msgId, const char* text),
                 const MsgForm& m, const char* argument = nullptr);
// How an edition words the box of a message with its id: the width of the rule under the text,
// the most of the text it shows, and what the box closes with (how to see the message short).
struct MsgIdBoxForm {
    int ruleWidth;  // below 128
    int textMax;  // -1: all of it
    const char* closing;
};
// The box's text: the id, the text (cut to the form's most), the rule and the form's closing.
void MsgIdBoxText(const char* msgId, const char* text, const MsgIdBoxForm& form, char* out, size_t size);
// A message line longer than width characters cut to width, its last three characters '.' (as
// many of them as the width holds); a shorter line stays as it is.
void MsgLineFit(char* line, int width);
