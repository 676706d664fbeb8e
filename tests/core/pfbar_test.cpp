// The function-key label bar, window-free: the rows shown, the three label styles, cut labels,
// and the MapVal budget running out.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/pfbar.h"
#include "core/session.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

struct PfSession {
    TestSession t;
    PfButtonPlace places[PF_KEYS];
    PfSession(const char* style, std::vector<const char*> rowsOn) {
        t.s->charWidth = 10;
        t.s->pfRowHeight = 20;
        VarPut(t.s, "ZPFSHOW.GLOBAL", "TRUE");
        VarPut(t.s, "ZPFSHOW.STYLE", style);
        t.s->pfRowCount = 0;
        for (const char* r : {"ZPFSHOW.BASE", "ZPFSHOW.SHIFT", "ZPFSHOW.CTRL", "ZPFSHOW.ALT"}) {
            bool on = false;
            for (const char* o : rowsOn) on |= std::string(o) == r;
            VarPut(t.s, r, on ? "TRUE" : "FALSE");
            t.s->pfRowCount += on;
        }
    }
    std::vector<std::string> Captions(int first, int last) {
        std::vector<std::string> out;
        for (int k = first; k <= last; k++) out.push_back(places[k - 1].shown ? places[k - 1].caption : "<hidden>");
        return out;
    }
};

TEST(PfBar, RowsShownAndNumbers) {
    PfSession none("Numbers", {});
    EXPECT_EQ(PfBarLayout(none.t.s, 1211, none.places), 0);
    for (const PfButtonPlace& p : none.places) EXPECT_EQ(p.shown, 0);

    PfSession p("", {"ZPFSHOW.BASE", "ZPFSHOW.ALT"});
    EXPECT_EQ(PfBarLayout(p.t.s, 1211, p.places), (20 + 1) * 2 + 1);
    EXPECT_EQ(p.Captions(1, 3), (std::vector<std::string>{"F1", "F2", "F3"}));
    EXPECT_EQ(p.Captions(37, 48).back(), "F48");
    EXPECT_EQ(p.places[13].shown, 0);  // the Shift row is off
    // b = (1211 - 11) / 12 = 100, margin 0: buttons at 1, 102, ...; rows at y 2 and 23.
    EXPECT_EQ(p.places[0].x, 1);
    EXPECT_EQ(p.places[1].x, 102);
    EXPECT_EQ(p.places[0].w, 100);
    EXPECT_EQ(p.places[0].y, 2);
    EXPECT_EQ(p.places[36].y, 23);
    EXPECT_EQ(p.places[36].h, 20);
}

TEST(PfBar, LabelsBlankOrCut) {
    PfSession p("Labels", {"ZPFSHOW.BASE"});
    VarPut(p.t.s, "ZPF01.LABEL", "Help");
    VarPut(p.t.s, "ZPF02.LABEL", "A-long-label-text");
    PfBarLayout(p.t.s, 1211, p.places);  // limit 100 / 10 - 1 = 9
    EXPECT_EQ(p.Captions(1, 3), (std::vector<std::string>{"Help", "A-long-l>", " "}));
    char out[256];
    PfLabelText(p.t.s, out, sizeof out, 49);
    EXPECT_STREQ(out, "");
    VarPut(p.t.s, "ZPFSHOW.STYLE", "Other");
    PfLabelText(p.t.s, out, sizeof out, 1);
    EXPECT_STREQ(out, "");
}

TEST(PfBar, MapValBudgetRunsOut) {
    PfSession p("MapVal", {"ZPFSHOW.SHIFT"});
    // Width 300 at 10 pixels a character: a budget of 28 characters for the row.
    VarPut(p.t.s, "ZPF13.MAP", "FIND abc");        // 10
    VarPut(p.t.s, "ZPF14.MAP", "CHANGE x y ALL");  // 16 -> 2 left
    VarPut(p.t.s, "ZPF15.MAP", "RFIND");           // does not fit: ">" in what is left
    PfBarLayout(p.t.s, 300, p.places);
    EXPECT_EQ(p.Captions(13, 16), (std::vector<std::string>{"FIND abc", "CHANGE x y ALL", ">", "<hidden>"}));
    EXPECT_EQ(p.places[12].w, 100);
    EXPECT_EQ(p.places[14].w, 20);
    VarPut(p.t.s, "ZPF14.MAP", "CHANGE");  // 8 -> 10 left: RFIND's 7 fits, then 3 left
    VarPut(p.t.s, "ZPF16.MAP", "SWAP LIST");
    PfBarLayout(p.t.s, 300, p.places);
    EXPECT_EQ(p.Captions(13, 17), (std::vector<std::string>{"FIND abc", "CHANGE", "RFIND", ">", "<hidden>"}));
}

// Both bars fit a caption through one step: the cells it takes and the caption it leaves.
TEST(PfBar, CaptionFitsItsButton) {
    struct Case {
        const char* caption;
        int mapValues, room, limit;
        int cells;
        const char* shown;
    } cases[] = {
        {"RFIND", 1, 7, 9, 7, "RFIND"},          // the caption and a cell on each side fit
        {"RFIND", 1, 6, 9, 6, ">>>>"},           // one cell short: arrows in what is left
        {"RFIND", 1, 3, 9, 3, ">"},              // three cells or fewer hold one arrow
        {"RFIND", 1, -4, 9, 0, ""},              // nothing left: no cells
        {"A-long-label", 0, 0, 9, 9, "A-long-l>"},  // cut to the limit, its last cell '>'
        {"Help", 0, 0, 9, 9, "Help"},
        {"Help", 0, 0, 0, 0, "Help"},            // no limit cuts nothing
    };
    for (const Case& c : cases) {
        char caption[64];
        snprintf(caption, sizeof caption, "%s", c.caption);
        EXPECT_EQ(PfCaptionFit(caption, sizeof caption, c.mapValues, c.room, c.limit), c.cells) << c.caption << " " << c.room;
        EXPECT_STREQ(caption, c.shown) << c.caption << " " << c.room;
    }
}

}  // namespace
