#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/tool_kind.h"

namespace vantrel {

// The help windows, one per tool plus the general and printing pages.
enum class HelpPage { General, Crossword, Wordsearch, WordScrambler, TextMaze, CodeBreaker, TextScrambler, Printing };

// One tool as the main menu, the Tools and Help menus and its window show it.
// The captions differ between places on purpose (the main menu's "T&ext
// Scrambler" against the menus' "&Text Scrambler"), so each place has its own
// text. Filters are lists of description and pattern pairs joined by "|".
struct ToolEntry {
    ToolKind kind = ToolKind::Wordsearch;
    QString title;          // in the caption: "Wordsearch Maker"
    QString buttonCaption;  // the main menu's button
    QString toolsMenuText;  // the Tools menus and Help > Tools
    HelpPage helpPage = HelpPage::General;
    bool textTool = false;      // " Show Text " and View > Text
    bool hasPuzzleView = true;  // View > Words and View > Puzzle exist
    // From the table of tool files (kToolFiles): own first, then siblings.
    std::string ownExtension;  // ".vnw"
    std::vector<std::string> acceptedExtensions;
    QString openFilter;
    QString saveFilter;
    QColor background;
    QPoint charPanelAt;    // twips, in the content area
    QString makeItem;      // Edit menu: "&Make Puzzle"
    QString copyListItem;  // Edit menu; empty when the tool has no Copy List
    QString toolbarItem;   // View menu: "&Toolbar" or "Tool&bar"
};

// A tool's window traits are its catalogue entry.
using ToolWindowTraits = ToolEntry;

const ToolEntry& toolEntry(ToolKind kind);

// The order of the main menu's buttons and of every Tools menu; a separator
// stands between the third and the fourth.
const std::array<ToolKind, 6>& menuOrder();

}  // namespace vantrel
