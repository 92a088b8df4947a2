// The CLI's words-file and text-file parsers on arbitrary bytes: a refusal
// carries a message; an accepted file gives at most 25 rows with no line
// breaks inside them, or a text whose line breaks are all CR LF, and what it
// gives is valid UTF-8 in NFC, as the engine holds its texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/input_files.h"
#include "core/unicode_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const vantrel::cli::WordsFile words = vantrel::cli::parseWordsFile(bytes);
    if (words.error.empty()) {
        if (words.rows.size() > vantrel::cli::kMaxWordRows)
            __builtin_trap();
        for (const auto& row : words.rows) {
            if (row.word.find_first_of("\n\t") != std::string::npos || row.clue.find('\n') != std::string::npos)
                __builtin_trap();
            if (!vantrel::checkText(row.word).ok() || vantrel::checkText(row.word).text != row.word ||
                !vantrel::checkText(row.clue).ok())
                __builtin_trap();
        }
    } else if (!words.rows.empty()) {
        __builtin_trap();
    }

    const vantrel::cli::TextFile text = vantrel::cli::parseTextFile(bytes);
    if (text.error.empty()) {
        const std::string& t = text.text;
        if (!vantrel::checkText(t).ok() || vantrel::checkText(t).text != t)
            __builtin_trap();
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n'))
                __builtin_trap();
            if (t[i] == '\n' && (i == 0 || t[i - 1] != '\r'))
                __builtin_trap();
        }
    }
    return 0;
}
