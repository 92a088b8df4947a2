/*
 * Keeps the Word Scrambler's rows and its document state on top of the shared AppSettings. Words
 * come in through editWord, which unscrambles the row; scrambled forms are made by scrambleRow
 * through scrambleWord, and label shows them in the case held in settings. Undo is one snapshot:
 * recordUndo copies the rows, caseMode and the puzzle font, and undo puts them back once. The
 * saved state is taken after set-up, New, Open and a successful save, and compareWithSaved
 * compares against it. Opening runs beginOpen, then either cancelOpen or open, and open and
 * openBytes both end in finishOpen.
 */
#include "wordscrambler/wordscrambler_document.h"

#include <algorithm>
#include <cmath>

#include "core/document_file.h"
#include "core/page_layout.h"
#include "core/doc_paths.h"
#include "core/file_io.h"
#include "core/tool_files.h"
#include "wordscrambler/wordscrambler_scramble.h"

namespace vantrel {

void WordScramblerDocument::emptyRows()
{
    for (ScramblerRow& r : rows_) {
        r.word.clear();
        r.scrambled.clear();
    }
}

// settings_ is not assigned, so headings, fonts and case changed since the copy was made stay as
// they are.
void WordScramblerDocument::restore(const WordScramblerDocument& copy)
{
    rows_ = copy.rows_;
    numberLines_ = copy.numberLines_;
    doubleSpace_ = copy.doubleSpace_;
    currentRow_ = copy.currentRow_;
    lastEditedRow_ = copy.lastEditedRow_;
    snapshot_ = copy.snapshot_;
    undoAvailable_ = copy.undoAvailable_;
    saved_ = copy.saved_;
}

void WordScramblerDocument::setUp()
{
    for (ScramblerRow& r : rows_)
        r.scrambled.clear();
    settings_.caseMode = static_cast<std::int16_t>(WordCase::AsTyped);
    settings_.puzzleFont.size = 11;
    settings_.puzzleFontUndo = settings_.puzzleFont;
    numberLines_ = false;
    doubleSpace_ = false;
    settings_.documentName.clear();
    settings_.documentPath.clear();
    settings_.modified = false;
    settings_.worksheetHeading.clear();
    settings_.answerHeading.clear();
    settings_.clueMode = 0;
    currentRow_ = 0;
    lastEditedRow_ = 0;
    undoAvailable_ = false;
    // The saved state is recorded last, so the fresh set-up counts as unchanged.
    recordSaved();
}

void WordScramblerDocument::newDocument()
{
    emptyRows();
    settings_.worksheetHeading.clear();
    settings_.answerHeading.clear();
    settings_.documentName.clear();
    settings_.documentPath.clear();
    settings_.modified = false;
    currentRow_ = 0;
    lastEditedRow_ = 0;
    undoAvailable_ = false;
    recordSaved();
}

void WordScramblerDocument::editWord(int index, std::string text)
{
    // at() throws for an index outside the rows.
    ScramblerRow& r = rows_.at(static_cast<std::size_t>(index));
    r.word = std::move(text);
    r.scrambled.clear();
    lastEditedRow_ = index;
}

std::string WordScramblerDocument::label(int index) const
{
    const WordCase shown = wordCase();
    // As typed, shownInCase returns the text unchanged, so scanning every word for its language is
    // skipped.
    return shownInCase(row(index).scrambled, shown,
                       shown == WordCase::AsTyped ? CaseLanguage::General : caseLanguage());
}

CaseLanguage WordScramblerDocument::caseLanguage() const
{
    std::u32string letters;
    for (const ScramblerRow& r : rows_) {
        letters += decodeUtf8(r.word);
        // A space between words keeps the end of one word from joining the start of the next.
        letters += U' ';
    }
    return caseLanguageOf(letters, programLocale());
}

FontSpec WordScramblerDocument::labelFont() const
{
    FontSpec font = settings_.puzzleFont;
    // Integer division: 11 gives 11 - 2 = 9, 14 gives 12, and 4 stays 4.
    font.size = static_cast<std::int16_t>(font.size - font.size / 5);
    return font;
}

void WordScramblerDocument::setCurrentRow(int index)
{
    // An index outside the rows is ignored and the current row is kept.
    if (index >= 0 && index < kScramblerRowCount)
        currentRow_ = index;
}

void WordScramblerDocument::scrambleRow(int index, Random& random)
{
    ScramblerRow& r = rows_.at(static_cast<std::size_t>(index));
    r.scrambled = scrambleWord(r.word, random);
}

void WordScramblerDocument::scrambleCurrentWord(Random& random)
{
    recordUndo();
    scrambleRow(currentRow_, random);
}

void WordScramblerDocument::scrambleAllWords(Random& random)
{
    recordUndo();
    for (int i = 0; i < kScramblerRowCount; ++i)
        scrambleRow(i, random);
}

bool WordScramblerDocument::hasWords() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const ScramblerRow& r) { return !r.word.empty(); });
}

bool WordScramblerDocument::puzzleExists() const
{
    // Rows without a word count as done. With words in rows 0 and 3 and only row 0 scrambled, the
    // result is false.
    return hasWords() && std::all_of(rows_.begin(), rows_.end(),
                                     [](const ScramblerRow& r) { return r.word.empty() || !r.scrambled.empty(); });
}

void WordScramblerDocument::recordUndo()
{
    snapshot_.rows = rows_;
    snapshot_.wordCase = settings_.caseMode;
    // The font's undo copy lives in the settings, not in the snapshot.
    settings_.puzzleFontUndo = settings_.puzzleFont;
    undoAvailable_ = true;
}

void WordScramblerDocument::undo()
{
    // A second undo without a new snapshot does nothing.
    if (!undoAvailable_)
        return;
    undoAvailable_ = false;
    settings_.puzzleFont = settings_.puzzleFontUndo;
    settings_.caseMode = snapshot_.wordCase;
    // The print choices, the current row and the last edited row are not restored.
    rows_ = snapshot_.rows;
}

ScramblerOptionsChoice WordScramblerDocument::beginOptions()
{
    // The snapshot is taken when the dialog opens, so Undo after OK brings back the previous case
    // and font.
    recordUndo();
    ScramblerOptionsChoice choice;
    choice.wordCase = wordCase();
    choice.fontName = settings_.puzzleFont.name;
    choice.fontSize = settings_.puzzleFont.size;
    choice.bold = settings_.puzzleFont.bold;
    choice.italic = settings_.puzzleFont.italic;
    return choice;
}

void WordScramblerDocument::applyOptions(const ScramblerOptionsChoice& choice)
{
    settings_.caseMode = static_cast<std::int16_t>(choice.wordCase);
    if (!choice.fontName.empty())
        settings_.puzzleFont.name = choice.fontName;
    // A size the font dialog cannot give (not a number, or out of every
    // font's range) leaves the size as it was.
    if (std::isfinite(choice.fontSize)) {
        // 10.6 becomes 11. 0.4 becomes 0, which is below kMinFontSize, so the size is kept.
        const double rounded = std::round(choice.fontSize);
        if (rounded >= kMinFontSize && rounded <= kMaxFontSize)
            settings_.puzzleFont.size = static_cast<std::int16_t>(rounded);
    }
    settings_.puzzleFont.bold = choice.bold;
    settings_.puzzleFont.italic = choice.italic;
}

void WordScramblerDocument::setPrintChoices(bool numberLines, bool doubleSpace)
{
    numberLines_ = numberLines;
    doubleSpace_ = doubleSpace;
}

WordScramblerDocument::SavedState WordScramblerDocument::currentState() const
{
    // The document name, path and current row are not compared, so changing them never marks the
    // document modified.
    SavedState s;
    s.worksheetHeading = settings_.worksheetHeading;
    s.answerHeading = settings_.answerHeading;
    s.puzzleFont = settings_.puzzleFont;
    s.headingFont = settings_.headingFont;
    s.wordCase = settings_.caseMode;
    s.numberLines = numberLines_;
    s.doubleSpace = doubleSpace_;
    s.rows = rows_;
    return s;
}

void WordScramblerDocument::recordSaved()
{
    saved_ = currentState();
}

bool WordScramblerDocument::compareWithSaved()
{
    // This only ever sets `modified`; it never clears it, even when the document matches the saved
    // state again.
    if (!(currentState() == saved_))
        settings_.modified = true;
    return settings_.modified;
}

void WordScramblerDocument::beginOpen()
{
    // The snapshot comes before the words are emptied, so cancelOpen can bring them back.
    recordUndo();
    for (ScramblerRow& r : rows_)
        r.word.clear();
}

void WordScramblerDocument::cancelOpen()
{
    undo();
    recordUndo();
}

FileResult WordScramblerDocument::open(const std::string& path)
{
    const FileBytes file = readWholeFile(path);
    if (file.ok())
        return openBytes(path, file.bytes);
    // The file could not be read at all: what it held is unknown, so the list
    // is emptied as the reader would have done first.
    settings_.worksheetHeading.clear();
    settings_.answerHeading.clear();
    emptyRows();
    FileResult result = FileResult::failure(file.error, readErrorMessage(file.error).value_or(kScramblerReadError));
    // A failed read of a path that ends in the word search or crossword file type is marked with
    // the sibling layout.
    if (endsWithType(path, fileTypeOf(ToolKind::Wordsearch)) || endsWithType(path, fileTypeOf(ToolKind::Crossword)))
        result.layout = FileLayout::Sibling;
    finishOpen(path, result);
    return result;
}

FileResult WordScramblerDocument::openBytes(const std::string& path, std::string_view bytes)
{
    settings_.worksheetHeading.clear();
    settings_.answerHeading.clear();
    const FileResult result = readBytes(path, bytes);
    finishOpen(path, result);
    return result;
}

void WordScramblerDocument::finishOpen(const std::string& path, const FileResult& result)
{
    // The flag is true only when the read succeeded and the path has the scrambler's own
    // extension.
    takeOpenedPlace(settings_, path, result.ok() && hasAcceptedExtension(path, {kScramblerExtension}));
    currentRow_ = 0;
    lastEditedRow_ = 0;
    undoAvailable_ = false;
    // Even a failed open counts as saved from here on, with undo gone.
    recordSaved();
}

FileResult WordScramblerDocument::saveTo(const std::string& path)
{
    const FileResult result = writeDocumentFile(settings_, path, fileBytes());
    // A failed write leaves the saved state as it was, so the document still differs from it.
    if (result.ok())
        recordSaved();
    return result;
}

std::string WordScramblerDocument::suggestedWorksheetHeading() const
{
    // An empty heading falls back to the document's title, but only when the document has a name.
    if (settings_.worksheetHeading.empty() && !settings_.documentName.empty())
        return documentTitle(settings_.documentName);
    return settings_.worksheetHeading;
}

std::string WordScramblerDocument::suggestedAnswerHeading() const
{
    if (!settings_.answerHeading.empty())
        return settings_.answerHeading;
    return vantrel::suggestedAnswerHeading(settings_.documentName);
}

}  // namespace vantrel
