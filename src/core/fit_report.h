#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Why a word of the list was left out of a crossword or a word search, as the
// teacher can act on it.
enum class MissingReason {
    SharesNoLetter,  // crossword: no other word has one of its letters
    LongerThanGrid,  // it cannot lie in the grid at all
    DiagonalsOnly,   // word search: as long as the grid, and only diagonals are on
    NoRoom,          // it could lie there, but the other words took the room
};

struct MissingWord {
    std::string word;  // as typed in its row
    MissingReason reason = MissingReason::NoRoom;

    bool operator==(const MissingWord&) const = default;
};

// One line for a missing word: the word in double quotes (which no word box
// can hold), a colon and the reason, e.g.
//   "xyzzy": it shares no letter with the other words.
// `advice` ("try a larger size or more directions") ends the reasons that
// room or directions can cure; it may be empty.
std::string missingWordLine(const MissingWord& missing, std::string_view advice = {});

// The lines of all missing words, each preceded by a line feed, ready to be
// appended to a "Sorry! I have only managed ..." message.
std::string missingWordLines(const std::vector<MissingWord>& missing, std::string_view advice = {});

}  // namespace vantrel
