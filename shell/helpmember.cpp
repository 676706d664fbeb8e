// The line command beside a help member list's row.
#include "shell/helpmember.h"

#include <string>

#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "shell/help.h"

int HelpMemberVerbShow(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    const std::string selector = VarGet(s, "ZHELP.SELECTOR");
    HelpTopicShow(s, selector.c_str(), row.text.c_str());
    HelpMemberList(s, selector.c_str());
    return LIST_DONE;
}
