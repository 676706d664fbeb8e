// The main window's size within its limits.
#include "core/sizelimit.h"

#include <cassert>
#include <string>

// Minimums are checked before maximums, and each check reads the size an earlier one may have
// changed. With minWidth 400 and margin 2, a width of 390 becomes 402.
int SizeLimitApply(SessionContext* s, const SizeLimitForm& form, int* width, int* height) {
    assert(form.show && form.minWidth <= form.maxWidth && form.minHeight <= form.maxHeight);
    const struct {
        int* size;
        int limit;
        bool minimum;
    } checks[] = {
        {width, form.minWidth, true},
        {height, form.minHeight, true},
        {width, form.maxWidth, false},
        {height, form.maxHeight, false},
    };
    std::string text;
    for (int i = 0; i < 4; i++) {
        const auto& c = checks[i];
        if (c.minimum ? *c.size >= c.limit : *c.size <= c.limit) continue;
        *c.size = c.minimum ? c.limit + form.margin : c.limit - form.margin;
        text += form.lines[i];
    }
    // The collected text doubles as the change flag, so the form's lines must not be empty.
    if (text.empty()) return 0;
    form.show(s, "", text.c_str());
    return 1;
}
