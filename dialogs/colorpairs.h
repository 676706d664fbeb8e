// A dialog of the colour pairs of a set of colour selectors (core/colorsel.h): each selector's pair
// shown in three fields named by the selector's word, <stem>.Color.<word> ("fg,bg"),
// <stem>.<word>.FG and <stem>.<word>.BG, and the pairs typed checked and stored in the set.
#pragma once

struct ColorSelectorSet;
struct SessionContext;

// How a dialog names and orders its pairs' fields.
struct ColorPairsForm {
    const char* stem;                   // the dialog's variables' first word ("Colors")
    const char* (*word)(int selector);  // a selector's middle word ("Edit")
    const int* putOrder;                // every selector of the set, in the order its fields are put
                                        // (null: a form for storing only)
    const int* storeOrder;              // the selectors the dialog shows, in the order their pairs
                                        // are checked and stored
    int storeCount;                     // how many storeOrder holds (0: every selector of the set)
    // What else keeps a pair once the set has taken it (null: nothing).
    void (*stored)(SessionContext* s, int selector, int fg, int bg);
};

// Each selector's pair of the set into its three fields.
void ColorPairsFieldsPut(SessionContext* s, const ColorSelectorSet& set, const ColorPairsForm& f);
// The pairs typed (an absent or non-numeric field reads as 0) checked and stored in the set in the
// form's order, each then handed to the form's stored: the first pair refused (after its message)
// stops it, and it and those after it keep their pairs.
void ColorPairsFieldsStore(SessionContext* s, const ColorSelectorSet& set, const ColorPairsForm& f);
