// A command typed on a dialog shown in text cells: the button its word names, and the move of
// UP and DOWN over the list.
#include "dialogs/typedcmds.h"

#include <cctype>
#include <cstring>

const char* DialogButtonCommandOf(const DialogDef* def, const char* typed) {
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
    switch (toupper(static_cast<unsigned char>(word[0]))) {
    case '\0':
    case 'P': m.rows = page; break;
    case 'H': m.rows = page / 2; break;
    case 'C':
        if (down) m.rows = caret > 0 ? caret : page;
        else m.rows = caret >= 0 ? page - caret : page;
        break;
    case 'M': m.kind = LISTMOVE_END; break;
    default: m.kind = LISTMOVE_BAD; break;
    }
    return m;
}
