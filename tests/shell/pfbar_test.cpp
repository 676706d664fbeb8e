// The function-key label bar's buttons: a click runs the key's mapping value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "shell/pfbar.h"
#include "support/ui_script.h"

namespace {

TEST(PfButtons, ClickRunsTheKeysMappingValue) {
    TestSession t;
    VarPut(t.s, "ZPF15.MAP", "DIALOG NOSUCHDLG");  // the F3 button of the Shift row
    PfButtonClick(t.s, 15);
    PfButtonClick(t.s, 16);
    PfButtonClick(t.s, 49);
    EXPECT_EQ(Ui().messages,
              (std::vector<std::string>{
                  "Dialog unknown:  NOSUCHDLG",
                  "PFKey 16  has no mapping value\n\nInvoke OPTIONS, item KEYS, to assign a mapping value.",
                  "Invalid function key number: 49"}));
}

}  // namespace
