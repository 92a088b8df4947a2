/*
 * Builds the lines that explain why words were left out of a grid, one line per word, with
 * optional advice added after the reasons that more room or more directions could cure.
 */
#include "core/fit_report.h"

namespace vantrel {

std::string missingWordLine(const MissingWord& missing, std::string_view advice)
{
    std::string line = "\"" + missing.word + "\": ";
    // Only DiagonalsOnly and NoRoom set this, so the advice never follows the other two reasons.
    bool curable = false;
    switch (missing.reason) {
    case MissingReason::SharesNoLetter:
        line += "it shares no letter with the other words";
        break;
    case MissingReason::LongerThanGrid:
        line += "it is longer than the grid";
        break;
    case MissingReason::DiagonalsOnly:
        line += "it is as long as the grid, too long for the diagonal directions";
        curable = true;
        break;
    case MissingReason::NoRoom:
        line += "there was no room left";
        curable = true;
        break;
    }
    // With NoRoom and the advice "try a larger size", the line reads "w": there was no room left
    // (try a larger size).
    if (curable && !advice.empty()) {
        line += " (";
        line += advice;
        line += ")";
    }
    line += ".";
    return line;
}

std::string missingWordLines(const std::vector<MissingWord>& missing, std::string_view advice)
{
    std::string lines;
    for (const MissingWord& m : missing) {
        // Each line starts with a line feed, so an empty list gives an empty string.
        lines += "\n";
        lines += missingWordLine(m, advice);
    }
    return lines;
}

}  // namespace vantrel
