// The tolerant field reader on arbitrary bytes: every read either returns a
// field or throws FieldReadError, and always moves forward.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/field_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the sequence of field kinds asked for.
    const unsigned pattern = data[0];
    vantrel::FieldReader reader(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    for (unsigned i = 0; !reader.atEnd(); ++i) {
        const std::size_t before = reader.position();
        try {
            switch ((pattern >> (i % 4 * 2)) & 3) {
            case 0:
                (void)reader.readString();
                break;
            case 1:
                (void)reader.readInt16();
                break;
            case 2:
                (void)reader.readInt32();
                break;
            default:
                (void)reader.readBool();
                break;
            }
        } catch (const vantrel::FieldReadError&) {
            return 0;
        }
        if (reader.position() <= before)
            __builtin_trap();  // a read that consumes nothing would loop for ever
    }
    return 0;
}
