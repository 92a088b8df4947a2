#pragma once

#include <memory>

#include "core/class_set.h"
#include "crossword/crossword_document.h"

namespace vantrel {

// The versions of a class set of a crossword: each the same words and clues
// laid again. The source copies `document` (a made puzzle); its `settings`
// outlive the source.
std::unique_ptr<VersionSource> crosswordVersions(const CrosswordDocument& document, AppSettings& settings);

}  // namespace vantrel
