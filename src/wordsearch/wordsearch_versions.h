#pragma once

#include <memory>

#include "core/class_set.h"
#include "core/draw_list.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {

// The versions of a class set of a wordsearch: each the same words, size and
// directions placed again. The source copies `document` (a made puzzle); its
// `settings` and `measure` outlive the source.
std::unique_ptr<VersionSource> wordsearchVersions(const WordsearchDocument& document, AppSettings& settings,
                                                  const TextMeasure& measure);

}  // namespace vantrel
