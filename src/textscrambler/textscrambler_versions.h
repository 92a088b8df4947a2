#pragma once

#include <memory>

#include "core/class_set.h"
#include "textscrambler/textscrambler_document.h"

namespace vantrel {

// The versions of a class set of a Text Scrambler sheet: each the same text
// scrambled again in the same style. The sheets print with the document's
// numbering and spacing choices. The source copies `document` (a made puzzle);
// its `settings` outlive the source.
std::unique_ptr<VersionSource> textscramblerVersions(const TextScramblerDocument& document, AppSettings& settings);

}  // namespace vantrel
