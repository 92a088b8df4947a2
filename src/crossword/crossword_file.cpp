/*
 * Reads and writes the crossword worksheet format, and reads only the words and clues of
 * Wordsearch and Word Scrambler files into the same rows. read picks one of three readers by the
 * path's ending. Each reader fills the caller's rows straight from a FieldReader, and the
 * crossword reader also fills the puzzle and settings. Any FieldReadError thrown along the way
 * ends the read, and its kind is returned. write lays the fields down in the order readCrossword
 * takes them back, and stops after the row groups when no word is placed, just as the reader
 * returns there.
 */
#include "crossword/crossword_file.h"

#include <array>

#include "core/doc_paths.h"
#include "core/field_reader.h"
#include "core/font_fields.h"
#include "core/input_rules.h"
#include "core/list_fields.h"
#include "core/record_writer.h"
#include "core/tool_files.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

// The count of heading lines the format keeps before the answer heading; write still emits this
// many empty lines so that the layout lines up with the reader.
constexpr int kHeadingLines = 5;

// Turns a rejected value into a FieldReadError, which read catches and returns as its kind.
[[noreturn]] void badContent()
{
    throw FieldReadError(FileErrorKind::BadContent);
}

// rows[i] below is indexed by the list's row index, so the two counts must agree.
static_assert(kCrosswordRows == kListRows, "a row of the list for each row of the file");

void readCrossword(FieldReader& in, CrosswordRows& rows, CrosswordPuzzle& puzzle, AppSettings& settings)
{
    // Held here until ClueMode is read, where it is copied into the puzzle; it is read within 0 to
    // 25.
    std::int16_t placedCount = 0;
    readCrosswordList(in, VnxEntries::Numbers, [&](VnxField field, int i, ListValue value) {
        switch (field) {
        case VnxField::PlacedCount:
            placedCount = value.number.int16In(0, kCrosswordRows);
            break;
        case VnxField::ClueMode:
            settings.clueMode = value.number.int16In(0, 2);
            puzzle.placedCount = placedCount;
            break;
        case VnxField::Word:
            rows[i].word = listWord(std::move(value.text));
            break;
        case VnxField::Clue:
            rows[i].clue = listClue(std::move(value.text));
            break;
        case VnxField::EntryIndex:
            // Only the range 0 to 24 is enforced here; the later check against wordCount covers
            // only placed entries.
            puzzle.entryOfRow[i] = value.number.int16In(0, kCrosswordRows - 1);
            break;
        case VnxField::EntryClue:
            puzzle.entries[i].clue = listClue(std::move(value.text));
            break;
        case VnxField::StartCell:
            puzzle.entries[i].startCell = value.number.int16In(0, kCrosswordCells - 1);
            break;
        case VnxField::Direction:
            puzzle.entries[i].direction = value.number.int16In(kCrosswordAcross, kCrosswordDown);
            break;
        case VnxField::Placed:
            puzzle.entries[i].placed = value.number.boolean();
            break;
        }
    });
    // wordCount is recounted from the row words rather than read, so it equals the count
    // orderWords gives for the same rows.
    int wordCount = 0;
    for (const CrosswordRow& row : rows)
        wordCount += crosswordTakesWord(row.word) ? 1 : 0;
    puzzle.wordCount = wordCount;

    // A file with no placed word ends here, matching write, which stops after the row groups in
    // that case.
    if (placedCount == 0)
        return;

    // Every placed entry must be the entry of a row, and its word must lie
    // inside the grid.
    std::array<int, kCrosswordRows> lengths{};
    for (int e = 0; e < kCrosswordRows; ++e) {
        const CrosswordEntry& entry = puzzle.entries[e];
        if (!entry.placed)
            continue;
        int length = 0;
        // The length comes from the takeable row whose entry is e; with no such row it stays 0 and
        // the file is rejected.
        for (int r = 0; r < kCrosswordRows; ++r) {
            if (crosswordTakesWord(rows[r].word) && puzzle.entryOfRow[r] == e)
                length = static_cast<int>(crosswordLength(rows[r].word));
        }
        if (length == 0 || e >= wordCount)
            badContent();
        // Example: startCell 47 is row 2, column 7; a 5-letter across word ends at column 11 and
        // passes, while a 14-letter one would end at column 20 and fail.
        const int row = entry.startCell / kCrosswordSide;
        const int col = entry.startCell % kCrosswordSide;
        const int last = (entry.direction == kCrosswordAcross ? col : row) + length - 1;
        if (last >= kCrosswordSide)
            badContent();
        // Kept so that the gap check below walks exactly the cells of each placed word.
        lengths[static_cast<std::size_t>(e)] = length;
    }

    // Any byte, as the grid has always been stored, or the code point of a
    // letter beyond Windows-1252 (cellCode).
    for (int cell = 0; cell < kCrosswordCells; ++cell) {
        const std::int32_t code = in.readInt32();
        // Codes up to 255 are taken as they stand; a larger one passes only when cellFromCode maps
        // it, and a negative one always fails.
        if (code < 0 || (code > 255 && cellFromCode(code) == 0))
            badContent();
        puzzle.grid[static_cast<std::size_t>(cell)] = code;
    }

    // A placed word has a letter in every one of its cells; an empty cell on
    // its path would show a word with a gap in it.
    for (int e = 0; e < kCrosswordRows; ++e) {
        const CrosswordEntry& entry = puzzle.entries[static_cast<std::size_t>(e)];
        if (!entry.placed)
            continue;
        // Across steps one cell to the right; down steps one grid row of 20 cells.
        const int step = entry.direction == kCrosswordAcross ? 1 : kCrosswordSide;
        for (int k = 0; k < lengths[static_cast<std::size_t>(e)]; ++k) {
            if (!puzzle.occupied(entry.startCell + k * step))
                badContent();
        }
    }

    // Read only to build a worksheet heading for files that carry none.
    std::string headingLines[kHeadingLines];
    for (std::string& line : headingLines)
        line = in.readString();
    settings.answerHeading = in.readString();
    takeFontName(settings.puzzleFont, in.readString());
    settings.puzzleFont.bold = in.readBool();
    settings.puzzleFont.italic = in.readBool();
    takeFontName(settings.headingFont, in.readString());
    settings.headingFont.bold = in.readBool();
    settings.headingFont.italic = in.readBool();

    // Written by later releases only: each is taken when the file has it.
    auto optionalSize = [&](FontSpec& font) {
        try {
            const std::int16_t size = in.readInt16();
            if (size >= 1)
                font.size = size;
        } catch (const FieldReadError&) {
        }
    };
    optionalSize(settings.puzzleFont);
    optionalSize(settings.headingFont);
    // A file that ends before the worksheet heading leaves it as it was, possibly empty.
    try {
        settings.worksheetHeading = in.readString();
    } catch (const FieldReadError&) {
    }

    // Example: heading lines "A", "" and "B" give "A\r\nB\r\n"; empty lines are dropped.
    if (settings.worksheetHeading.empty()) {
        for (const std::string& line : headingLines) {
            if (!line.empty())
                settings.worksheetHeading += line + "\r\n";
        }
    }
}

// A Wordsearch Maker file gives its words and clues; every number of it is
// read as a 32-bit number.
void readWordsearch(FieldReader& in, CrosswordRows& rows)
{
    // Fields other than word and clue fill nothing; their numbers are read and the values dropped.
    readWordsearchList(in, VnwRows::Current, [&rows](VnwField field, int i, ListValue value) {
        if (field == VnwField::Word)
            rows[i].word = listWord(std::move(value.text));
        else if (field == VnwField::Clue)
            rows[i].clue = listClue(std::move(value.text));
        else if (value.isNumber)
            value.number.int32();
    });
}

// A Word Scrambler file gives its words' letters; the scrambled forms are
// passed over.
void readWordScrambler(FieldReader& in, CrosswordRows& rows)
{
    // Only Word values reach the rows; the rows' clues stay as they were.
    readScramblerPairs(in, kCrosswordRows, [&rows](int row, PairValue which, std::string value) {
        if (which == PairValue::Word)
            rows[row].word = lettersOf(value);
    });
}

}  // namespace

// Writes per row the row word, its clue, the entry index, then the entry's clue, start, direction
// and placed flag; clues always go out quoted.
std::string CrosswordFile::write(const CrosswordRows& rows, const CrosswordPuzzle& puzzle, const AppSettings& settings)
{
    RecordWriter out;
    out.numbers({puzzle.placedCount, settings.clueMode});
    for (int i = 0; i < kCrosswordRows; ++i) {
        const CrosswordEntry& entry = puzzle.entries[i];
        out.text(rows[i].word);
        out.quoted(rows[i].clue);
        out.number(puzzle.entryOfRow[i]);
        out.quoted(entry.clue);
        out.number(entry.startCell);
        out.number(entry.direction);
        out.boolean(entry.placed);
    }
    if (puzzle.placedCount == 0)
        return out.take();
    for (const std::int32_t cell : puzzle.grid)
        out.number(cell);
    // Five empty lines hold the place of the heading lines; readCrossword reads them, finds them
    // empty and builds nothing from them.
    for (int i = 0; i < kHeadingLines; ++i)
        out.plain("");
    out.quoted(settings.answerHeading);
    out.text(settings.puzzleFont.name);
    out.boolean(settings.puzzleFont.bold);
    out.boolean(settings.puzzleFont.italic);
    out.text(settings.headingFont.name);
    out.boolean(settings.headingFont.bold);
    out.boolean(settings.headingFont.italic);
    // The sizes and the worksheet heading come last, so files without them simply end at this
    // point.
    out.number(settings.puzzleFont.size);
    out.number(settings.headingFont.size);
    out.quoted(settings.worksheetHeading);
    return out.take();
}

// Only a FieldReadError becomes a returned kind; a read that completes returns nullopt.
std::optional<FileErrorKind> CrosswordFile::read(std::string_view path, std::string_view bytes, CrosswordRows& rows,
                                                 CrosswordPuzzle& puzzle, AppSettings& settings)
{
    FieldReader in(bytes);
    try {
        if (endsWithType(path, fileTypeOf(ToolKind::WordScrambler)))
            readWordScrambler(in, rows);
        else if (endsWithType(path, fileTypeOf(ToolKind::Wordsearch)))
            readWordsearch(in, rows);
        else
            readCrossword(in, rows, puzzle, settings);
    } catch (const FieldReadError& error) {
        return error.kind();
    }
    return std::nullopt;
}

}  // namespace vantrel
