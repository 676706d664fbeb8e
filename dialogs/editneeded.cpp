// A dialog over the edit on top refused without one.
#include "dialogs/editneeded.h"

#include "dialogs/listwalk.h"
#include "edit/editrec.h"

EditRecord* DialogEditNeeded(SessionContext* s, const DialogDialect& d, const char* msgId, const char* name) {
    EditRecord* e = EditOfTopTask(s);
    if (!e) DialectSayF(d, s, msgId, "No task active, can not launch %s dialog", name);
    return e;
}
