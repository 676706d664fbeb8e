// The find in the help's table of contents.
#include "shell/helptocfind.h"

#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "shell/help.h"

// Walks the titles from the start position and compares upper-cased copies, so case never matters;
// the index after a hit is returned for the caller to hand back as next on an RFIND.
int HelpTocTitleFind(SessionContext* s, const DialogDialect& d, const std::string& text, int repeat, int next) {
    if (text.empty()) {
        if (repeat) d.say(s, "HELP30", "Table of Contents, RFIND requires previous FIND.");
        else d.say(s, "HELP35", "Table of Contents, FIND command requires string.");
        return next;
    }
    const std::string upper = StrUpperCopy(text.c_str());
    const std::vector<const char*> titles = HelpTocTitles(false);
    int from = repeat ? next : 0;
    // A hit on the last of 12 titles returned 12. That is out of range here, so the RFIND after it
    // starts again at title 0.
    if (from < 0 || from >= static_cast<int>(titles.size())) from = 0;
    for (int i = from; i < static_cast<int>(titles.size()); i++) {
        if (StrUpperCopy(titles[static_cast<size_t>(i)]).find(upper) == std::string::npos) continue;
        VarPutInt(s, "HelpTOC.List.Top", i);
        return i + 1;
    }
    if (repeat) d.say(s, "HELP20", "RFIND at end of Table of Contents, press RFIND again to resume search at top.");
    else DialectSayF(d, s, "HELP25", "Table of Contents, string '%s' not found.", upper.c_str());
    return 0;
}
