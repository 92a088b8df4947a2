/*
 * Builds the traits of the six tools once, on first use, into a table indexed by ToolKind's
 * integer value. wordTool fills the fields every tool shares and takes the text-tool flag and the
 * extensions from toolFiles. textTool starts from that and changes only the Copy List item and the
 * toolbar caption. makeCatalogue then adds each tool's filters, colour and its own positions and
 * captions. menuOrder gives the separate order in which the menus list the tools.
 */
#include "core/ui/tool_catalogue.h"

#include "core/tool_files.h"

namespace vantrel {

namespace {

// acceptedExtensions puts the tool's own extension first and then the first two siblings, so
// siblings must hold at least two entries. The panel position and the Edit and View captions are
// defaults that makeCatalogue overrides for some tools.
ToolEntry wordTool(ToolKind kind, const char* title, const char* caption, HelpPage page)
{
    const ToolFiles& files = toolFiles(kind);
    ToolEntry e;
    e.kind = kind;
    e.title = QString::fromLatin1(title);
    e.buttonCaption = QString::fromLatin1(caption);
    e.toolsMenuText = e.buttonCaption;
    e.helpPage = page;
    e.textTool = files.textTool;
    e.ownExtension = files.own;
    e.acceptedExtensions = {files.own, files.siblings[0], files.siblings[1]};
    // In twips within the content area. Wordsearch and Crossword keep this position; the other
    // tools move the panel.
    e.charPanelAt = QPoint(3345, 1680);
    e.makeItem = QStringLiteral("&Make Puzzle");
    e.copyListItem = QStringLiteral("&Copy &List");
    e.toolbarItem = QStringLiteral("&Toolbar");
    return e;
}

ToolEntry textTool(ToolKind kind, const char* title, const char* caption, HelpPage page)
{
    // Text tools have no Copy List, and the header marks that with an empty copyListItem.
    ToolEntry e = wordTool(kind, title, caption, page);
    e.copyListItem.clear();
    e.toolbarItem = QStringLiteral("Tool&bar");
    return e;
}

std::array<ToolEntry, 6> makeCatalogue()
{
    std::array<ToolEntry, 6> all;
    // Each entry lands at its kind's index, so the array follows ToolKind's values rather than the
    // order of the put calls.
    auto put = [&all](ToolEntry e) { all[static_cast<int>(e.kind)] = std::move(e); };

    ToolEntry wordsearch =
        wordTool(ToolKind::Wordsearch, "Wordsearch Maker", "&Wordsearch Maker", HelpPage::Wordsearch);
    wordsearch.openFilter =
        QStringLiteral("Wordsearch Files (*.vnw)|*.vnw|All Compatible Files (*.vn*)|*.vn*|All Files (*.*)|*.*");
    wordsearch.saveFilter = QStringLiteral("WordSearch Puzzle (*.vnw)|*.vnw");
    wordsearch.background = QColor(0xC0, 0xFF, 0xFF);
    put(wordsearch);

    ToolEntry crossword = wordTool(ToolKind::Crossword, "Crossword Maker", "&Crossword Maker", HelpPage::Crossword);
    crossword.openFilter =
        QStringLiteral("Crossword Files (*.vnx)|*.vnx|All Compatible Files (*.vn*)|*.vn*|All Files (*.*)|*.*");
    crossword.saveFilter = QStringLiteral("Crossword Puzzle (*.vnx)|*.vnx");
    crossword.background = QColor(0xFF, 0xFF, 0xC8);
    // Crossword's item keeps only the second access key of the default "&Copy &List".
    crossword.copyListItem = QStringLiteral("Copy &List");
    put(crossword);

    ToolEntry scrambler =
        wordTool(ToolKind::WordScrambler, "Word Scrambler", "Word &Scrambler", HelpPage::WordScrambler);
    scrambler.openFilter =
        QStringLiteral("WordScrambler (*.vns)|*.vns|All Compatible Files (*.vn*)|*.vn*|All Files (*.*)|*.*");
    scrambler.saveFilter = QStringLiteral("WordScrambler (*.vns)|*.vns|");
    scrambler.background = QColor(0xFF, 0xFF, 0xFF);
    scrambler.charPanelAt = QPoint(4320, 1560);
    // Word Scrambler has no puzzle view, so View > Words and View > Puzzle are left out, and its
    // Make item scrambles all the words instead.
    scrambler.hasPuzzleView = false;
    scrambler.makeItem = QStringLiteral("Scramble &All Words");
    put(scrambler);

    ToolEntry maze = textTool(ToolKind::TextMaze, "Text Maze", "Text &Maze", HelpPage::TextMaze);
    maze.openFilter =
        QStringLiteral("Text Maze Files (*.txm)|*.txm|All Compatible Files (*.tx*)|*.tx*|All Files (*.*)|*.*");
    maze.saveFilter = QStringLiteral("Text Maze (*.txm)|*.txm");
    maze.background = QColor(0xE0, 0xE0, 0xE0);
    maze.charPanelAt = QPoint(3855, 3000);
    put(maze);

    ToolEntry code = textTool(ToolKind::CodeBreaker, "Code Breaker", "Code &Breaker", HelpPage::CodeBreaker);
    code.openFilter =
        QStringLiteral("Code Breaker Files (*.txc)|*.txc|All Compatible Files (*.tx*)|*.tx*|All Files (*.*)|*.*");
    code.saveFilter = QStringLiteral("Code Breaker (*.txc)|*.txc");
    code.background = QColor(0xFF, 0xE0, 0xC0);
    code.charPanelAt = QPoint(7620, 1080);
    put(code);

    ToolEntry text = textTool(ToolKind::TextScrambler, "Text Scrambler", "T&ext Scrambler", HelpPage::TextScrambler);
    // Only Text Scrambler shows a different text in the Tools menus than on its button, so the two
    // places use different access keys.
    text.toolsMenuText = QStringLiteral("&Text Scrambler");
    text.openFilter =
        QStringLiteral("Text Scrambler Files (*.txs)|*.txs|All Compatible Files (*.tx*)|*.tx*|All Files (*.*)|*.*");
    text.saveFilter = QStringLiteral("Text Scrambler (*.txs)|*.txs");
    text.background = QColor(0x14, 0xFF, 0xC8);
    text.charPanelAt = QPoint(7620, 1080);
    put(text);
    return all;
}

}  // namespace

const ToolEntry& toolEntry(ToolKind kind)
{
    // Function-local static: built on the first call, initialised once under the C++ rules for
    // such statics, and returned by reference for the rest of the program.
    static const std::array<ToolEntry, 6> catalogue = makeCatalogue();
    return catalogue[static_cast<int>(kind)];
}

const std::array<ToolKind, 6>& menuOrder()
{
    // The menus list Crossword first. buildMenus inserts a separator before the fourth entry,
    // which splits the three word tools from the three text tools.
    static const std::array<ToolKind, 6> order = {ToolKind::Crossword, ToolKind::Wordsearch,  ToolKind::WordScrambler,
                                                  ToolKind::TextMaze,  ToolKind::CodeBreaker, ToolKind::TextScrambler};
    return order;
}

}  // namespace vantrel
