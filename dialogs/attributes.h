// The Attributes dialog: sets the Archive, Read-only, System and Hidden attributes of the files of
// the File List below it, then makes that File List show files by those attributes.
#pragma once
#include <cstdint>

struct SessionContext;

// Runs the dialog; result 0 commits, a cancelled or failed dialog pops its task.
void DlgAttributesOpen(SessionContext* s);
// Sets exactly the checked attributes on every file the File List below shows (unchecked ones are
// cleared); names each file that refuses; when one file changed, the attribute filter settings
// become MustBeOn for the checked attributes and Ignore for the others and the File List is
// rebuilt when next shown. Nothing checked, or a failure: the dialog comes back.
void DlgAttributesCommit(SessionContext* s);
// The attribute bits (FILE_ATTRIBUTE_*) of the check boxes ticked, 0 for none.
uint32_t AttributesChecked(SessionContext* s);
// The File List's attribute filter: MustBeOn for each attribute of bits, Ignore for the others.
void AttributesFilterSet(SessionContext* s, uint32_t bits);
