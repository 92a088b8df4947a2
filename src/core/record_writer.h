#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vantrel {

// Builds a worksheet file in memory, one record per line, CR LF line ends.
// Texts come in as the engine holds them (UTF-8); bytes() and take() give the
// file's bytes, Windows-1252 when it holds every character and UTF-8 marked
// by the byte-order mark otherwise (core/text_codec.h).
//   plain line:  the text unchanged
//   quoted line: the text between double quotes; a double quote inside the
//                text is written as a typographic quote (“ opening, ”
//                closing, alternately; 147 and 148 in Windows-1252) so that
//                the file always reads back whole
//   number line: each number as a sign position (space or "-"), its digits and
//                one space; further numbers start at the next print zone
//                (columns 15, 29, 43 ...)
// Booleans are numbers: -1 for true, 0 for false.
class RecordWriter {
public:
    void plain(std::string_view text);
    void quoted(std::string_view text);
    // A plain line when a plain line carries the text whole; otherwise (a
    // comma, a line break, a leading space or double quote) a quoted line,
    // which readers of a plain line's place take back the same way.
    void text(std::string_view text);
    static bool plainLineKeeps(std::string_view text);
    void number(std::int32_t value) { numbers({value}); }
    void numbers(std::initializer_list<std::int32_t> values);
    void boolean(bool value) { number(value ? -1 : 0); }

    std::string bytes() const;
    std::string take();

private:
    std::string out_;  // UTF-8
};

// The text of one number in a number line: " 12 " or "-3 ".
std::string numberField(std::int32_t value);

}  // namespace vantrel
