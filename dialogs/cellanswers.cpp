// A dialog in text cells: line commands kept beside its rows, the answer made from them, typed words and choices.
#include "dialogs/cellanswers.h"

#include <cctype>
#include <cstring>

#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

// The name carries the row number alone, not the list: row 3 of whichever list is shown uses
// ZLISTLCMD.3.
std::string DialogLcmdVar(int n) { return "ZLISTLCMD." + std::to_string(n); }

DialogAnswer DialogAnswerOfLcmds(SessionContext* s, const char* list, int rows) {
    DialogAnswer a;
    // A negative count means all the rows the list has now.
    const int n = rows >= 0 ? rows : DialogListCountOf(s, list);
    for (int i = 1; i <= n; i++) {
        // Rows without a command are left out, so the answer holds just the commanded rows, in
        // ascending order. The variables keep their text until DialogLcmdTake or DialogLcmdsClear
        // empties them.
        std::string lcmd = StrUpperCopy(StrBlanksCut(VarGet(s, DialogLcmdVar(i).c_str())).c_str());
        if (lcmd.size() > 63) lcmd.resize(63);
        if (!lcmd.empty()) a.rows.push_back({i, DialogListEntryOf(s, list, i), lcmd});
    }
    return a;
}

int DialogLcmdKeep(SessionContext* s, void (*say)(SessionContext* s, const char* msgId, const char* text),
                   DialogObj* list, int n, const char* typed) {
    const std::string command = StrBlanksDropped(typed);
    // Stored before the count is checked, so an empty text also wipes a command kept earlier for
    // this row.
    VarPut(s, DialogLcmdVar(n).c_str(), command.c_str());
    // The first command brings the count to 1 and is accepted. The second makes it 2: the message
    // is shown, the count returns to 0 and the commands of all rows are emptied, the first one
    // included.
    if (command.empty() || ++list->lcmdCount <= 1) return 0;
    say(s, "", "Not allowed to specify more than one line command at a time in this list.");
    list->lcmdCount = 0;
    DialogLcmdsClear(s, list->var);
    return -1;
}

void DialogLcmdTake(SessionContext* s, const DialogAnswerRow& row) { VarPut(s, DialogLcmdVar(row.n).c_str(), ""); }

void DialogLcmdsClear(SessionContext* s, const char* list) {
    // Clears up to the list's present count, so call it while the list still has the rows the
    // commands were typed on.
    const int n = DialogListCountOf(s, list);
    for (int i = 1; i <= n; i++) VarPut(s, DialogLcmdVar(i).c_str(), "");
}

// ---------------------------------------------------------------------------------------------
// A command typed on a dialog shown in text cells: the button its word names, and the move of
// UP and DOWN over the list.

const char* DialogButtonCommandOf(const DialogDef* def, const char* typed) {
    // Null means no button has that text, while an empty string means a button was found that
    // carries no command. Case is ignored, and buttons whose text starts with a blank are passed
    // over.
    for (const DListNode* n = def ? def->objects.head : nullptr; n; n = n->next) {
        const DialogObj* o = reinterpret_cast<const DialogObj*>(n);
        if (o->type == DLGOBJ_BUTTON && o->text && o->text[0] != ' ' && !_stricmp(o->text, typed))
            return o->command ? o->command : "";
    }
    return nullptr;
}

ListMove ListMoveOf(const char* parameter, int down, int page, int caret) {
    const char* word = parameter ? parameter : "";
    while (*word == ' ') word++;
    ListMove m = {LISTMOVE_ROWS, 0, word};
    if (isdigit(static_cast<unsigned char>(word[0]))) {
        m.rows = DialogNumber(word);
        return m;
    }
    // Only the first letter counts. With a page of 20, nothing or P moves 20 rows and H moves 10.
    switch (toupper(static_cast<unsigned char>(word[0]))) {
    case '\0':
    case 'P': m.rows = page; break;
    case 'H': m.rows = page / 2; break;
    case 'C':
        // With the caret at 5 and a page of 20, down moves 5 rows and up moves 15. A caret below 0
        // gives a full page either way, as does 0.
        if (down) m.rows = caret > 0 ? caret : page;
        else m.rows = caret >= 0 ? page - caret : page;
        break;
    case 'M': m.kind = LISTMOVE_END; break;
    default: m.kind = LISTMOVE_BAD; break;
    }
    return m;
}

// ---------------------------------------------------------------------------------------------
// An INPUT_CHOICE's choices as a list: read from the CHOICES text, one by number, and a text looked
// up among them.

std::vector<std::string> DialogChoiceList(const char* text) {
    std::vector<std::string> out;
    char item[DLG_REPLY_MAX + 1];
    for (const char* p = text ? text : "";;) {
        // The opening character is noted before DialogChoiceNext moves p on, since it tells
        // whether the choice was quoted.
        const char first = p[strspn(p, ", ")];
        if (!DialogChoiceNext(&p, item, sizeof item)) break;
        out.push_back(item);
        // Blanks at the end are kept only inside quotes. For an item of nothing but blanks the
        // search gives npos, and adding 1 wraps to 0, so the whole text is erased.
        if (first != '"' && first != '\'') out.back().erase(out.back().find_last_not_of(' ') + 1);
    }
    return out;
}

const char* DialogChoiceNth(const DialogObj* obj, int n, char* out, int size) {
    out[0] = '\0';
    std::vector<std::string> choices = DialogChoiceList(obj ? obj->choices : nullptr);
    // Numbers count from 1, so 2 gives choices[1]. Out of range, out keeps the empty string set
    // above.
    if (n >= 1 && n <= static_cast<int>(choices.size())) StrCopyField(out, static_cast<size_t>(size), choices[n - 1].c_str());
    return out;
}

bool DialogChoiceListed(const DialogObj* obj, const char* text) {
    // Both sides are upper-cased, so case does not matter, but blanks do. Unlike in
    // DialogChoiceNth, obj must not be null.
    const std::string upper = StrUpperCopy(text);
    for (const std::string& c : DialogChoiceList(obj->choices))
        if (StrUpperCopy(c.c_str()) == upper) return true;
    return false;
}
