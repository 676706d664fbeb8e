// The Attributes dialog: sets the Archive, Read-only, System and Hidden attributes of the files of
// the File List below it, then makes that File List show files by those attributes.
#pragma once
#include <cstdint>

struct DialogDialect;
struct FList;
struct SessionContext;

// Runs the dialog; result 0 commits, a cancelled or failed dialog pops its task.
void DlgAttributesOpen(SessionContext* s);
// Sets exactly the checked attributes on every file the File List below shows (unchecked ones are
// cleared); names each file that refuses; when one file changed, the attribute filter settings
// become MustBeOn for the checked attributes and Ignore for the others and the File List is
// rebuilt when next shown. Nothing checked, or a failure: the dialog comes back.
void DlgAttributesCommit(SessionContext* s);
// How an edition's Attributes dialog takes its answer (AttributesAnswer).
struct AttributesForm {
    const DialogDialect* dialect;
    FList* (*flist)(SessionContext* s);  // the File List the dialog was opened over, or null
    const char* noneId;                  // the message id of the refusal of nothing checked
    int noneWay;                         // the way after it (dialogs/listwalk.h)
    int filesSet;                        // 1: the checked attributes are set on the list's files
};
// The commit: nothing checked is refused; else the files get the attributes (when the form sets
// them) and, when one changed or none is to be, the filter follows them and the File List is
// listed anew when next shown. A failure shows the dialog again, else it is done.
void AttributesAnswer(SessionContext* s, const AttributesForm& f);
// KalverEdition's form: the File List of the task beneath the dialog's, its files set.
extern const AttributesForm kAttributesShared;
// The attribute bits (FILE_ATTRIBUTE_*) of the check boxes ticked, 0 for none.
uint32_t AttributesChecked(SessionContext* s);
// The File List's attribute filter: MustBeOn for each attribute of bits, Ignore for the others.
void AttributesFilterSet(SessionContext* s, uint32_t bits);
