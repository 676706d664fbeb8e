// TobelEdition's edition record, installed first thing at the program's entry.
#pragma once
#include "core/edition.h"

const EditionRecord* TobelEditionRecord();
