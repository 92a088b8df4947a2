#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The plain text of Copy Puzzle (on the clipboard, and from vantrel-cli
// copy) ends its lines with a line feed alone. A tool builds it from parts
// joined by line feeds, while its headings and texts hold CR LF breaks; this
// turns each CR LF inside them, and a lone CR, into one line feed.
std::string withLineFeeds(std::string_view text);

}  // namespace vantrel
