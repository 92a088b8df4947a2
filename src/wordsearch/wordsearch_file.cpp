#include "wordsearch/wordsearch_file.h"

#include <algorithm>

#include "core/document_file.h"
#include "core/doc_paths.h"
#include "core/field_reader.h"
#include "core/font_fields.h"
#include "core/file_io.h"
#include "core/input_rules.h"
#include "core/list_fields.h"
#include "core/record_writer.h"
#include "core/tool_files.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

static_assert(kWordsearchRows == kListRows, "a row of the list for each row of the file");
constexpr int kSpareHeadingLines = 5;
constexpr int kLargestMark = kWordsearchSlots + 10;

void cutToWord(std::string& word)
{
    word = wordsearchCut(word);
}

// A cell's code: any byte, as the grid has always been stored, or the code
// point of a letter beyond Windows-1252 (cellCode).
std::int32_t readCellCode(FieldReader& r)
{
    const std::int32_t code = r.readInt32();
    if (code < 0 || (code > 255 && cellFromCode(code) == 0))
        throw FieldReadError(FileErrorKind::BadContent);
    return code;
}

// Open step 4: what Open clears before reading, and the empty state the
// older layout starts from.
void clearForReading(WordsearchDocument& document)
{
    WordsearchPuzzle& p = document.puzzle();
    p.clearCells();
    for (auto& s : p.words)
        s.clear();
    for (auto& s : p.clues)
        s.clear();
    for (auto& s : p.sortedWords)
        s.clear();
    for (auto& s : p.sortedClues)
        s.clear();
    p.sortPosition.fill(0);
    p.fitted.fill(false);
    p.wordCount = 0;
    p.longestLength = 0;
    p.puzzleExists = false;
    document.app().worksheetHeading.clear();
    document.app().answerHeading.clear();
    document.app().clueMode = 1;
}

// The word list of both layouts, as the Wordsearch Maker takes it: the size
// and word count are checked before they are used to read further; words are
// cut to what a word holds.
void readList(FieldReader& r, VnwRows layout, WordsearchDocument& document)
{
    WordsearchSettings& settings = document.settings();
    AppSettings& app = document.app();
    WordsearchPuzzle& p = document.puzzle();
    readWordsearchList(r, layout, [&](VnwField field, int row, ListValue value) {
        const auto i = static_cast<std::size_t>(row);
        switch (field) {
        case VnwField::Directions:
            settings.directions = value.number.int32();
            break;
        case VnwField::LetterCase:
            app.caseMode = value.number.int16();
            break;
        case VnwField::Size:
            settings.size = value.number.int16In(kWordsearchMinSize, kWordsearchMaxSize);
            break;
        case VnwField::WordCount:
            p.wordCount = value.number.int16In(0, kWordsearchSlots);
            break;
        case VnwField::ClueMode:
            app.clueMode = value.number.int16();
            break;
        case VnwField::Word:
            p.words[i] = listWord(std::move(value.text));
            cutToWord(p.words[i]);
            break;
        case VnwField::Clue:
            p.clues[i] = listClue(std::move(value.text));
            break;
        case VnwField::SortedWord:
            p.sortedWords[i] = listWord(std::move(value.text));
            cutToWord(p.sortedWords[i]);
            break;
        case VnwField::SortedClue:
            p.sortedClues[i] = listClue(std::move(value.text));
            break;
        case VnwField::SortPosition:
            p.sortPosition[i] = value.number.int16In(0, kWordsearchSlots);
            break;
        case VnwField::Fitted:
            p.fitted[i] = value.number.boolean();
            break;
        }
    });
}

void readCells(FieldReader& r, WordsearchPuzzle& p, int size)
{
    for (int cell = 0; cell < size * size; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        p.grid[i] = readCellCode(r);
        p.marks[i] = r.readInt16In(0, kLargestMark);
    }
}

void readFontStyle(FieldReader& r, FontSpec& font)
{
    takeFontName(font, r.readString());
    font.bold = r.readBool();
    font.italic = r.readBool();
}

void readVnw(FieldReader& r, VnwRows layout, WordsearchDocument& document,
             std::array<std::string, kSpareHeadingLines>& spare)
{
    WordsearchPuzzle& p = document.puzzle();
    AppSettings& app = document.app();
    readList(r, layout, document);
    if (p.wordCount == 0)
        return;
    readCells(r, p, document.settings().size);
    for (auto& line : spare)
        line = r.readString();
    app.answerHeading = r.readString();
    readFontStyle(r, app.puzzleFont);
    readFontStyle(r, app.headingFont);
    if (layout == VnwRows::Older)
        return;

    // The last three fields came later: each is read only when the file still
    // has it, and one that cannot be read is taken as missing.
    auto optionalSize = [&r](FontSpec& font) {
        if (r.atEnd())
            return false;
        try {
            const std::int16_t size = r.readInt16();
            if (size >= 1)
                font.size = size;
        } catch (const FieldReadError&) {
            return false;
        }
        return true;
    };
    if (!optionalSize(app.puzzleFont) || !optionalSize(app.headingFont) || r.atEnd())
        return;
    try {
        app.worksheetHeading = r.readString();
    } catch (const FieldReadError&) {
    }
}

// A Word Scrambler file gives its words' letters, cut to what a Wordsearch
// word holds; the scrambled forms are passed over.
void readVns(FieldReader& r, WordsearchPuzzle& p)
{
    readScramblerPairs(r, kWordsearchRows, [&p](int row, PairValue which, std::string value) {
        if (which != PairValue::Word)
            return;
        std::string& word = p.words[static_cast<std::size_t>(row)];
        word = lettersOf(value);
        cutToWord(word);
    });
}

// A Crossword Maker file gives its words, cut, and clues; the first line is
// read as numbers, the entry fields pass as text whatever they hold.
void readVnx(FieldReader& r, WordsearchPuzzle& p)
{
    readCrosswordList(r, VnxEntries::Text, [&p](VnxField field, int row, ListValue value) {
        const auto i = static_cast<std::size_t>(row);
        if (field == VnxField::Word) {
            p.words[i] = listWord(std::move(value.text));
            cutToWord(p.words[i]);
        } else if (field == VnxField::Clue) {
            p.clues[i] = listClue(std::move(value.text));
        } else if (value.isNumber) {
            value.number.int16();
        }
    });
}

void headingFromSpareLines(AppSettings& app, std::array<std::string, kSpareHeadingLines>& spare)
{
    if (app.worksheetHeading.empty()) {
        for (const auto& line : spare) {
            if (!line.empty())
                app.worksheetHeading += line + "\r\n";
        }
    }
    for (auto& line : spare)
        line.clear();
}

// A document that a failed read leaves behind holds no puzzle.
void dropPuzzle(WordsearchDocument& document)
{
    document.puzzle().puzzleExists = false;
    document.puzzle().wordCount = 0;
}

}  // namespace

std::string WordsearchDocument::fileBytes()
{
    WordsearchPuzzle& p = puzzle_;
    const AppSettings& app = app_;
    const WordsearchSettings& settings = settings_;
    if (!p.puzzleExists)
        p.wordCount = 0;

    RecordWriter w;
    w.numbers({settings.directions, app.caseMode, settings.size, p.wordCount, app.clueMode});
    for (std::size_t i = 0; i < kWordsearchRows; ++i) {
        w.text(p.words[i]);
        w.quoted(p.clues[i]);
        w.text(p.sortedWords[i]);
        w.quoted(p.sortedClues[i]);
        w.number(p.sortPosition[i]);
        w.boolean(p.fitted[i]);
    }
    if (p.wordCount == 0)
        return w.take();

    const int size = std::clamp<int>(settings.size, 0, kWordsearchMaxSize);
    for (int cell = 0; cell < size * size; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        w.numbers({p.grid[i], p.marks[i]});
    }
    for (int i = 0; i < kSpareHeadingLines; ++i)
        w.plain("");
    w.quoted(app.answerHeading);
    w.text(app.puzzleFont.name);
    w.boolean(app.puzzleFont.bold);
    w.boolean(app.puzzleFont.italic);
    w.text(app.headingFont.name);
    w.boolean(app.headingFont.bold);
    w.boolean(app.headingFont.italic);
    w.number(app.puzzleFont.size);
    w.number(app.headingFont.size);
    w.quoted(app.worksheetHeading);
    return w.take();
}

namespace {

// The Word Scrambler's and the Crossword Maker's files give only their words.
bool isSiblingPath(std::string_view path)
{
    return endsWithType(path, fileTypeOf(ToolKind::WordScrambler)) ||
           endsWithType(path, fileTypeOf(ToolKind::Crossword));
}

// Reads `bytes` as the file at `path` (its last three characters choose the
// layout) into the cleared document. On failure what was read stays, but the
// document holds no puzzle.
FileResult readBytes(WordsearchDocument& document, std::string_view bytes, std::string_view path)
{
    FileResult result;
    const bool sibling = isSiblingPath(path);
    if (sibling)
        result.layout = FileLayout::Sibling;
    std::array<std::string, kSpareHeadingLines> spare;
    AppSettings& app = document.app();
    clearForReading(document);
    try {
        FieldReader reader(bytes);
        if (sibling && endsWithType(path, fileTypeOf(ToolKind::WordScrambler)))
            readVns(reader, document.puzzle());
        else if (sibling)
            readVnx(reader, document.puzzle());
        else
            readVnw(reader, VnwRows::Current, document, spare);
        // A sibling's file stores no clue choice: its clues make it.
        if (sibling)
            app.clueMode = document.hasClues() ? 2 : 1;
        headingFromSpareLines(app, spare);
        document.puzzle().puzzleExists = document.puzzle().wordCount >= 1;
        return result;
    } catch (const FieldReadError& e) {
        // The older layout is the Wordsearch Maker's own: a sibling's file
        // that does not read is damaged, whatever else its bytes would fit.
        if (sibling) {
            dropPuzzle(document);
            result.error = e.kind();
            result.message = kCannotReadFile;
            return result;
        }
    }

    // Not readable in the current layouts: try the older Wordsearch layout
    // from an empty state.
    clearForReading(document);
    for (auto& line : spare)
        line.clear();
    result.layout = FileLayout::OlderOwn;
    try {
        FieldReader reader(bytes);
        readVnw(reader, VnwRows::Older, document, spare);
    } catch (const FieldReadError& e) {
        dropPuzzle(document);
        result.error = e.kind();
        result.message = kCannotReadFile;
        return result;
    }
    document.puzzle().sortPosition.fill(0);
    headingFromSpareLines(app, spare);
    std::int32_t& directions = document.settings().directions;
    if (directions == 1)
        directions = 101;
    else if (directions == 2)
        directions = 1111;
    else if (directions == 3)
        directions = 11111111;
    document.puzzle().puzzleExists = document.puzzle().wordCount >= 1;
    return result;
}

// What every open does after reading, whether or not the read succeeded.
void finishOpen(WordsearchDocument& document, const std::string& path, const FileResult& result)
{
    takeOpenedPlace(document.app(), path,
                    result.ok() && hasAcceptedExtension(path, {toolFiles(ToolKind::Wordsearch).own}));
    document.skipSnapshot = false;
    document.recordSaved();
}

}  // namespace

FileResult WordsearchDocument::open(const std::string& path)
{
    const FileBytes file = readWholeFile(path);
    if (file.ok())
        return openBytes(path, file.bytes);
    app_.documentName.clear();
    clearForReading(*this);
    dropPuzzle(*this);
    FileResult result = FileResult::failure(file.error, readErrorMessage(file.error).value_or(kCannotReadFile));
    if (isSiblingPath(path))
        result.layout = FileLayout::Sibling;
    finishOpen(*this, path, result);
    savableAfterOpen_ = true;
    return result;
}

FileResult WordsearchDocument::openBytes(const std::string& path, std::string_view bytes)
{
    app_.documentName.clear();
    const FileResult result = readBytes(*this, bytes, path);
    finishOpen(*this, path, result);
    savableAfterOpen_ = true;
    return result;
}

FileResult WordsearchDocument::saveTo(const std::string& path)
{
    const FileResult result = writeDocumentFile(app_, path, fileBytes());
    if (result.ok())
        recordSaved();
    return result;
}

}  // namespace vantrel
