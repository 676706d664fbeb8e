// KalverEdition's edition record: what shared code reads to tell this program from the other.
#pragma once
#include "core/edition.h"

extern const EditionRecord kEditionKalver;
