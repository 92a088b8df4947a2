#pragma once

#include <memory>

#include "codebreaker/codebreaker_document.h"
#include "core/class_set.h"

namespace vantrel {

// The versions of a class set of a code breaker: each the same text under a
// new key. Letters the teacher gave away stay given away: the same plain
// letters are revealed under each version's key. The source copies `document`
// (a made puzzle); its `settings` outlive the source.
std::unique_ptr<VersionSource> codebreakerVersions(const CodeBreakerDocument& document, AppSettings& settings);

}  // namespace vantrel
