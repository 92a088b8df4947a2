#pragma once

#include <memory>

#include "core/class_set.h"
#include "wordscrambler/wordscrambler_document.h"

namespace vantrel {

// The versions of a class set of a Word Scrambler sheet: each the same words
// scrambled again. The source copies `document` (a made puzzle); its
// `settings` outlive the source.
std::unique_ptr<VersionSource> wordscramblerVersions(const WordScramblerDocument& document, AppSettings& settings);

}  // namespace vantrel
