// The range of files a Shift+click selects in a File List: from an entry selected already to the
// one clicked, in the order the entries are shown.
#pragma once

struct FList;
struct DirEntry;

// Where an edition's range runs from.
struct FListRangeForm {
    int nearestFile;  // from the nearest selected file, before the target first, else after it
                      // (else from the first selected entry shown, of any kind)
    int targetAlone;  // with nothing to run from, the target alone is selected (else nothing is)
};
// Selects the files shown from the form's selected entry to target, both included.
void FListSelectRange(FList* fl, DirEntry* target, const FListRangeForm& form);
