/*
 * Each CR LF pair and each lone CR become one line feed; all other bytes are copied unchanged.
 */
#include "core/copy_text.h"

namespace vantrel {

std::string withLineFeeds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Skipping the LF keeps a CR LF pair from giving two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += '\n';
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace vantrel
