/*
 * Builds the help pages and the dialogs that show them, and the About box. helpContent returns a
 * caption and one or two pages of paragraphs for a HelpPage. HelpWindow keeps that content and
 * hands its HelpSurface a pointer to one page at a time. The surface splits each paragraph into
 * black and red pieces with piecesOf and wraps them word by word as it paints. Back and Next swap
 * the page pointer and which buttons are enabled, Enter clicks the focused button, and each dialog
 * is sized before it is moved to the middle of the primary screen.
 */
#include "core/ui/help_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include "core/draw_list.h"
#include "core/ui/artwork.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

// Verdana where it is installed, else the program's own window face (the
// set-up installs DejaVu, which shares Verdana's proportions).
QFont helpFont()
{
    QFont f;
    // setFamilies gives Qt an ordered list of faces to try, so the second face is used only when
    // the first cannot be matched.
    f.setFamilies({QStringLiteral("Verdana"), QString::fromLatin1(kWindowFontFace)});
    f.setPointSizeF(9.75);
    return f;
}

// Works from the widget's current width and height, so it must run after the size is fixed.
// Example: an available area of 1920 by 1040 at the origin and a 500 by 400 widget give a position
// of (710, 320).
void centre(QWidget& w)
{
    // With no primary screen the widget keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w.move(area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2);
    }
}

// A run of a paragraph drawn in one colour; red marks text that stood between braces.
struct Piece {
    QString text;
    bool red;
};

// Cuts a paragraph at every brace. Example: "Press {Ctrl+D} now" gives "Press " black, "Ctrl+D"
// red and " now" black. Braces are not counted or matched: the last brace seen decides the colour
// of what follows.
std::vector<Piece> piecesOf(const QString& paragraph)
{
    std::vector<Piece> out;
    QString current;
    bool red = false;
    for (QChar c : paragraph) {
        if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
            // Skips the empty run before a leading brace or between two adjacent braces, so no
            // piece is ever empty.
            if (!current.isEmpty())
                out.push_back({current, red});
            current.clear();
            // The brace itself is dropped. An opening brace starts red text and a closing brace
            // starts black text, whatever the colour was before.
            red = c == QLatin1Char('{');
            continue;
        }
        current += c;
    }
    if (!current.isEmpty())
        out.push_back({current, red});
    return out;
}

}  // namespace

// Every non-empty page begins with an empty paragraph, which paints as a blank line above the
// first text. A second page that is left empty makes a one-page window.
HelpContent helpContent(HelpPage page)
{
    switch (page) {
    case HelpPage::General:
        return {QStringLiteral("Vantrel"),
                {QString(),
                 QStringLiteral("Vantrel holds six tools for making worksheets. Three of them work on a list of words "
                                "and three on a passage of text. Each tool works on its own and saves its work in a "
                                "file of its own type."),
                 QString(),
                 QStringLiteral("-  Word tools: {Crossword Maker}, {Wordsearch Maker} and {Word Scrambler}."),
                 QStringLiteral("-  Text tools: {Text Maze}, {Code Breaker} and {Text Scrambler}."), QString(),
                 QStringLiteral("Words typed into one word tool come along when you move to another word tool with "
                                "the {Tools} menu, and a text typed into one text tool comes along to the other text "
                                "tools, so you can make several worksheets from the same words or text."),
                 QString(),
                 QStringLiteral("A file saved by another tool of the same kind can be opened too: choose "
                                "{All Compatible Files} in the {Open} dialog."),
                 QString(),
                 QStringLiteral("{View} > {Extended Character Set} opens a panel with a choice of 66 foreign "
                                "characters. Click one to put it where you are typing.")},
                {QString(),
                 QStringLiteral("The word boxes take letters only. Press {Ctrl+D} to let them accept spaces, digits "
                                "and other characters as well, and {Ctrl+D} again to turn this off."),
                 QString(),
                 QStringLiteral("The double-quote character is not permitted anywhere, as it causes problems when "
                                "files are saved."),
                 QString(),
                 QStringLiteral("To reopen a saved file, choose {File} > {Open} in the tool that made it, or "
                                "double-click the file in the system's file browser: Vantrel starts with the file "
                                "open in its tool.")}};
    // The empty second page gives the crossword help a one-page window with Close only.
    case HelpPage::Crossword:
        return {QStringLiteral("Crossword Maker"),
                {QString(),
                 QStringLiteral("Type up to 25 words in the left-hand column and a clue for each word in the "
                                "right-hand column."),
                 QString(),
                 QStringLiteral("{Edit} > {Make Puzzle} (Ctrl+M) fits the words together. Choose it again for a "
                                "different layout."),
                 QString(),
                 QStringLiteral("{View} > {Options} sets the font of the clues and of the answer sheet. "
                                "{View} > {Headings} sets the heading and instructions."),
                 QString(),
                 QStringLiteral("{File} > {Print} prints the crossword with numbered clues or with a list of the "
                                "words; {File} > {Print Answers} prints the solution."),
                 QString(),
                 QStringLiteral("{File} > {Save} keeps the words, clues and puzzle in a file for another day.")},
                {}};
    case HelpPage::Wordsearch:
        return {QStringLiteral("Wordsearch Maker"),
                {QString(),
                 QStringLiteral("Type up to 25 words in the {Words} column. The {Clues} column is optional: use it "
                                "only when you want the worksheet to show clues in place of the hidden words."),
                 QString(), QStringLiteral("{View} > {Options} lets you choose:"),
                 QStringLiteral("-  upper or lower case letters;"),
                 QStringLiteral("-  which of the eight directions the words may run in;"),
                 QStringLiteral("-  the size of the square (up to 20 X 20);"),
                 QStringLiteral("-  distracters: beginnings of the words hidden as well, to mislead;"),
                 QStringLiteral("-  the font the puzzle is printed in;"),
                 QStringLiteral("-  whether the screen shows all letters or the hidden words only.")},
                {QString(),
                 QStringLiteral("{Edit} > {Make Puzzle} (Ctrl+M) hides the words in the square. Choose it again for a "
                                "new arrangement."),
                 QString(),
                 QStringLiteral("{View} > {Headings} sets the heading and instructions of the worksheet and the "
                                "heading of the answer sheet."),
                 QString(),
                 QStringLiteral("{File} > {Print} prints the puzzle with the list of hidden words or with your own "
                                "clues. {File} > {Print Answers} shows the hidden words only."),
                 QString(),
                 QStringLiteral("{File} > {Save} keeps the words and the puzzle in a file for another day.")}};
    case HelpPage::WordScrambler:
        return {QStringLiteral("Word Scrambler"),
                {QString(), QStringLiteral("Type up to 25 words, one in each box."), QString(),
                 QStringLiteral("{Edit} > {Scramble All Words} (Ctrl+M) mixes up the letters of every word; "
                                "{Edit} > {Scramble Current Word} (Ctrl+A) mixes up only the word you are in."),
                 QString(), QStringLiteral("{View} > {Options} sets the letter case and the print font.")},
                {QString(), QStringLiteral("{View} > {Headings} sets the heading and instructions."), QString(),
                 QStringLiteral("{File} > {Print} prints the scrambled words with single or double line spacing, "
                                "numbered if you wish. {File} > {Print Answers} takes the same choices."),
                 QString(), QStringLiteral("{File} > {Save} keeps the words in a file for another day.")}};
    case HelpPage::TextMaze:
        return {QStringLiteral("Text Maze"),
                {QString(),
                 QStringLiteral("Type or paste a text. You are allowed up to 400 characters, but a 20 X 20 maze "
                                "holds far fewer: a compact maze takes a text of about 150 to 200 letters, a spread "
                                "one about 100 to 125."),
                 QString(), QStringLiteral("{View} > {Options} lets you choose:"),
                 QStringLiteral("-  the letter case;"),
                 QStringLiteral("-  the width and height of the maze (up to 20 X 20);"),
                 QStringLiteral("-  a compact or a spread maze, and boxed letters;"),
                 QStringLiteral("-  the print font, and a fill character (blank for none).")},
                {QString(), QStringLiteral("{Edit} > {Make Puzzle} takes longer for long texts and small mazes."),
                 QString(),
                 QStringLiteral("For a compact maze, make it large first, save it, then make it again a little "
                                "smaller each time until it no longer fits."),
                 QString(),
                 QStringLiteral("{View} > {Headings} sets the heading and instructions. {File} > {Print} prints the "
                                "maze; {File} > {Print Answers} prints the text as you typed it."),
                 QString(), QStringLiteral("{File} > {Save} keeps the text and the maze in a file.")}};
    case HelpPage::CodeBreaker:
        return {QStringLiteral("Code Breaker"),
                {QString(),
                 QStringLiteral("Type or paste a text. Accents are ignored when coding: \u00E0 and \u00E4 count as a, "
                                "\u00DF as ss."),
                 QString(), QStringLiteral("{View} > {Options} lets you choose:"),
                 QStringLiteral("-  moving the letters a number of places forward, or a random mix;"),
                 QStringLiteral("-  coding all letters, the vowels only or the consonants only, and whether y "
                                "counts as a vowel;"),
                 QStringLiteral("-  the letter case and the print font."), QString(),
                 QStringLiteral("{Edit} > {Make Puzzle} shows the coded text with the key underneath.")},
                {QString(),
                 QStringLiteral("Click letters of the key to give them away on the worksheet; a double click gives "
                                "away all of them."),
                 QString(),
                 QStringLiteral("{View} > {Headings} sets the heading and instructions. {File} > {Print} prints with "
                                "the line spacing and numbering of lines you choose; {File} > {Print Answers} prints "
                                "the text as typed, with the same choices."),
                 QString(), QStringLiteral("{File} > {Save} keeps the text and the code in a file.")}};
    case HelpPage::TextScrambler:
        return {QStringLiteral("Text Scrambler"),
                {QString(), QStringLiteral("Type or paste a text."), QString(),
                 QStringLiteral("Scrambling words works section by section: a section ends at a full stop, a comma, "
                                "a line break and the like. Put an asterisk (*) where you want a further break."),
                 QString(), QStringLiteral("To scramble sentences, type one sentence on each line."), QString(),
                 QStringLiteral("{View} > {Options} chooses letters, words or sentences, the letter case and the "
                                "print font.")},
                {QString(), QStringLiteral("{Edit} > {Make Puzzle} scrambles the text."), QString(),
                 QStringLiteral("{View} > {Headings} sets the heading and instructions. {File} > {Print} prints with "
                                "the line spacing and numbering you choose; {File} > {Print Answers} prints the text "
                                "as typed."),
                 QString(), QStringLiteral("{File} > {Save} keeps the text in a file.")}};
    case HelpPage::Printing:
        return {QStringLiteral("Printing"),
                {QString(),
                 QStringLiteral("The font of the puzzle is chosen under {View} > {Options}; the font of the headings "
                                "in the heading dialogs, with their {Font} button."),
                 QString(),
                 QStringLiteral("{Edit} > {Copy Puzzle} puts the puzzle on the clipboard so that you can paste it "
                                "into a word processor. There the letters line up only in a fixed-width font such as "
                                "Liberation Mono or DejaVu Sans Mono, and lines must be drawn by hand (a table suits "
                                "a crossword)."),
                 QString(),
                 QStringLiteral("{Preview} in the heading dialog shows the pages as they will print. {Print} there "
                                "goes on to the printer; {Back} returns to the heading dialog."),
                 QString(),
                 QStringLiteral("{Fill the page} in the heading dialog of the Wordsearch Maker, the Crossword Maker "
                                "and the Text Maze prints the grid, with its letters and list, as large as the page "
                                "holds: large print for pupils who need it."),
                 QString(), QStringLiteral("Without a printer, choose to print to a PDF file in the {Print} dialog.")},
                {QString(),
                 QStringLiteral("{File} > {Print Worksheet and Answers} prints the worksheet and then its answer "
                                "sheet in one job."),
                 QString(),
                 QStringLiteral("{File} > {Print Class Set} prints the puzzle in several versions, made from the same "
                                "words or text, so that neighbours cannot copy: each sheet is headed with its "
                                "version (Version A, Version B, ...), worksheets first, then answer sheets. The class "
                                "set number makes the same versions again; {New Number} makes another set. The "
                                "answer sheets of a wordsearch, crossword or Word Scrambler set can go four to a "
                                "page, to mark a class from a few pages."),
                 QString(),
                 QStringLiteral("{File} > {Export Picture} saves a picture of the worksheet or of the answer sheet, "
                                "with its heading or without, as a PNG image or an SVG picture. {Edit} > "
                                "{Copy Picture} puts the worksheet's picture on the clipboard."),
                 QString(),
                 QStringLiteral("A picture pastes into a word processor or a presentation with its grid intact. "
                                "The PNG image is made at 300 dots per inch on white; the SVG picture keeps its "
                                "letters as text.")}};
    }
    // Reached for any HelpPage the switch does not list: an empty caption and two empty pages, so
    // the window has no title text and nothing to draw.
    return {};
}

// The white fill needs both the palette's Window colour and autoFillBackground. The help font is
// set on the widget itself, so the metrics in paintEvent come from it.
HelpSurface::HelpSurface(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFont(helpFont());
}

// Keeps only the pointer, so the vector must live as long as the surface uses it; HelpWindow
// passes vectors from its own content_. update() schedules a repaint with the new page.
void HelpSurface::setPage(const std::vector<QString>* lines)
{
    lines_ = lines;
    update();
}

// Uses the same piecesOf as paintEvent, so the list matches what is painted red. With no page set,
// the list is empty.
QStringList HelpSurface::redPieces() const
{
    QStringList out;
    if (!lines_)
        return out;
    for (const QString& line : *lines_)
        for (const Piece& piece : piecesOf(line))
            if (piece.red)
                out << piece.text;
    return out;
}

void HelpSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!lines_)
        return;
    // All measures come from the help font. One column is the font's average character width.
    const QFontMetrics fm(font());
    const int column = fm.averageCharWidth();
    // Text wraps two columns short of the right edge.
    const int right = width() - column * 2;
    int y = 0;
    for (const QString& paragraph : *lines_) {
        // An empty paragraph adds one line's height and draws nothing.
        if (paragraph.isEmpty()) {
            y += fm.lineSpacing();
            continue;
        }
        // Plain paragraphs start one column in and list items two columns in. A list item's
        // continuation lines start after the width of its "-  " marker, so they line up under the
        // item's text.
        const bool listItem = paragraph.startsWith(QStringLiteral("-  "));
        const int start = listItem ? column * 2 : column;
        const int indent = listItem ? start + fm.horizontalAdvance(QStringLiteral("-  ")) : start;
        int x = start;
        // Word by word, so that a red name never splits across lines.
        for (const Piece& piece : piecesOf(paragraph)) {
            p.setPen(piece.red ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
            // Splitting on single spaces keeps runs of spaces. "-  Word" gives "-", "" and "Word",
            // and adding a space after every word but the last draws "-  " exactly as wide as the
            // indent measured above. The last word of a piece gets no space, because any gap
            // before the next piece lies in that piece's own text.
            const QStringList words = piece.text.split(QLatin1Char(' '));
            for (int i = 0; i < words.size(); ++i) {
                QString word = words[i];
                if (i + 1 < words.size())
                    word += QLatin1Char(' ');
                const int w = fm.horizontalAdvance(word);
                // The fit test leaves out the trailing space, so a word may end right at the
                // margin. A wrap happens only when x is past the indent, so a word wider than the
                // whole line is drawn on a line of its own rather than after an empty line.
                // Example: with right at 400, x at 380 and a word 60 wide, 440 exceeds 400, so y
                // moves down one line and x goes back to the indent.
                if (x + fm.horizontalAdvance(words[i]) > right && x > indent) {
                    y += fm.lineSpacing();
                    x = indent;
                }
                // y is the top of the line, so the baseline sits one ascent lower.
                p.drawText(x, y + fm.ascent(), word);
                x += w;
            }
        }
        // Each paragraph ends with a line break, so two paragraphs never share a line.
        y += fm.lineSpacing();
    }
}

// content_ is the first member declared, so it is filled before the caption is read from it. The
// flags give a title bar and close button without the other title-bar buttons.
HelpWindow::HelpWindow(HelpPage page)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      content_(helpContent(page))
{
    setWindowTitle(content_.caption);
    setModal(true);
    // The Word Scrambler help gets a shorter window, with its button row moved up to match: 4680
    // high against 5490, and buttons at 4080 against 4920.
    const bool scrambler = page == HelpPage::WordScrambler;
    const double height = scrambler ? 4680 : 5490;
    const double buttonY = scrambler ? 4080 : 4920;
    setFixedSize(twipsSize(7425, height));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    surface_ = new HelpSurface(this);
    // The surface takes the full width and ends 60 above the button row.
    surface_->setGeometry(twipsRect(0, 0, 7425, buttonY - 60));
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    // Back and Next are created only for two-page content. In a one-page window they stay null,
    // and the code that follows guards them with twoPages or a null test.
    if (twoPages()) {
        back_ = new QPushButton(QStringLiteral("&Back"), this);
        next_ = new QPushButton(QStringLiteral("&Next"), this);
        back_->setGeometry(twipsRect(1920, buttonY, 1095, 375));
        next_->setGeometry(twipsRect(3240, buttonY, 1095, 375));
        close_->setGeometry(twipsRect(4560, buttonY, 1095, 375));
        connect(back_, &QPushButton::clicked, this, &HelpWindow::showFirstPage);
        connect(next_, &QPushButton::clicked, this, &HelpWindow::showSecondPage);
    } else {
        close_->setGeometry(twipsRect(3120, buttonY, 1095, 375));
    }
    // With autoDefault off, a button does not become the dialog's default when it takes the focus;
    // Enter is handled in keyPressEvent instead.
    for (QPushButton* b : {back_, next_, close_})
        if (b)
            b->setAutoDefault(false);
    // Called last, after setFixedSize, because centre works from the final size. The surface has
    // no page yet and paints nothing until showFirstPage is called.
    centre(*this);
}

// Points the surface at page 1. In a two-page window, Next is enabled and focused so that Enter
// moves on, and Back is disabled because there is no earlier page. A one-page window focuses
// Close, so Enter closes it.
void HelpWindow::showFirstPage()
{
    page_ = 1;
    surface_->setPage(&content_.page1);
    if (twoPages()) {
        next_->setEnabled(true);
        back_->setEnabled(false);
        next_->setFocus();
    } else {
        close_->setFocus();
    }
}

void HelpWindow::showSecondPage()
{
    // Does nothing in a one-page window, where back_ and next_ are null.
    if (!twoPages())
        return;
    page_ = 2;
    surface_->setPage(&content_.page2);
    next_->setEnabled(false);
    back_->setEnabled(true);
    // Next is now disabled, so the focus goes to Close and Enter closes the window.
    close_->setFocus();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus (Next, or Close on the
    // last page); Escape closes the page, as QDialog does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only an enabled focused button is clicked. Enter with the focus elsewhere, or on a
        // disabled button, is swallowed here and never reaches QDialog.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        return;
    }
    // All other keys go to QDialog, which rejects the dialog on Escape.
    QDialog::keyPressEvent(event);
}

// A fixed grey box with the program icon, a bold title line and Close.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("About Vantrel"));
    setFixedSize(twipsSize(4590, 3045));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* icon = new QLabel(this);
    // The image is scaled into the 720-square area it is placed in and keeps its aspect ratio, so
    // a non-square image leaves a margin on one side.
    icon->setPixmap(
        QPixmap::fromImage(programIcon()).scaled(twipsSize(720, 720), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setGeometry(twipsRect(240, 240, 720, 720));
    auto* line = new QLabel(QStringLiteral("Vantrel Version 2.0"), this);
    QFont f(QString::fromLatin1(kWindowFontFace));
    f.setPointSizeF(9.75);
    f.setBold(true);
    line->setFont(f);
    line->setGeometry(twipsRect(1200, 480, 3200, 300));
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    close_->setGeometry(twipsRect(1680, 2520, 1095, 375));
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    // As the default button, Close is pressed by Enter.
    close_->setDefault(true);
    close_->setFocus();
    centre(*this);
}

}  // namespace vantrel
