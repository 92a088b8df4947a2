#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// A font as the program stores it: face name, whole points, bold and italic.
struct FontSpec {
    std::string name;
    std::int16_t size = 12;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

}  // namespace vantrel
