#pragma once

#include <memory>

#include "core/class_set.h"
#include "textmaze/textmaze_document.h"

namespace vantrel {

// The versions of a class set of a text maze: each the same text along a new
// path through a grid of the same size. The source copies `document` (a made
// puzzle); its `settings` outlive the source.
std::unique_ptr<VersionSource> textmazeVersions(const TextMazeDocument& document, AppSettings& settings);

}  // namespace vantrel
