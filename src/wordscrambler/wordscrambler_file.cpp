// The `.vns` worksheet file and the two sibling word files the Word Scrambler
// opens for their words.
//
// `.vns`, one record per line: 25 pairs (word as typed, scrambled form as
// stored), five empty lines where older files kept the heading lines,
// answerHeading, puzzleFont name / bold / italic, headingFont name / bold /
// italic, WordCase, the two font sizes, numberLines, doubleSpace and last the
// worksheetHeading, quoted with its CR LF pairs inside. The older layout has
// 20 pairs and ends after the six font lines; its five heading lines are
// joined into worksheetHeading when that is empty.
//
// Values that cannot belong to the document are handled in two ways. Row
// texts that no word box can hold (a control character such as a line break,
// or more than kMaxFileWordLength characters) make the read fail like a
// damaged file: the list itself would be wrong. Display values (WordCase
// outside 0 to 2, a font size outside 1 to 1638, an empty font name) are
// taken as not given and leave the value as it was, as a missing value at the
// end of the file does, so that a sound word list is not lost over a setting.
#include <array>
#include <optional>

#include "core/doc_paths.h"
#include "core/field_reader.h"
#include "core/font_fields.h"
#include "core/list_fields.h"
#include "core/record_writer.h"
#include "core/tool_files.h"
#include "core/unicode_text.h"
#include "wordscrambler/wordscrambler_document.h"

namespace vantrel {

namespace {

static_assert(kScramblerRowCount == kListRows, "a row of the list for each row of the file");

constexpr int kHeadingLineCount = 5;

constexpr std::size_t kMaxFileWordLength = 255;

using HeadingLines = std::array<std::string, kHeadingLineCount>;

// A row text already read: a list word of at most kMaxFileWordLength
// letters (code points).
std::string rowText(std::string value)
{
    std::string text = listWord(std::move(value));
    if (decodeUtf8(text).size() > kMaxFileWordLength)
        throw FieldReadError(FileErrorKind::BadContent);
    return text;
}

void takeWordCase(AppSettings& settings, std::int16_t value)
{
    if (isWordCaseValue(value))
        settings.caseMode = value;
}

void takeFontSize(FontSpec& font, std::int16_t size)
{
    if (size >= kMinFontSize && size <= kMaxFontSize)
        font.size = size;
}

// The six font lines both layouts share.
void readFontLines(FieldReader& reader, AppSettings& settings)
{
    takeFontName(settings.puzzleFont, reader.readString());
    settings.puzzleFont.bold = reader.readBool();
    settings.puzzleFont.italic = reader.readBool();
    takeFontName(settings.headingFont, reader.readString());
    settings.headingFont.bold = reader.readBool();
    settings.headingFont.italic = reader.readBool();
}

// A Wordsearch Maker file gives its words and its letter case; every other
// number of it is read as a 16-bit number.
void readWordsearchWords(FieldReader& reader, ScramblerRows& rows, AppSettings& settings)
{
    readWordsearchList(reader, VnwRows::Current, [&](VnwField field, int i, ListValue value) {
        if (field == VnwField::Word)
            rows[static_cast<std::size_t>(i)].word = rowText(std::move(value.text));
        else if (field == VnwField::Directions)
            value.number.int32();
        else if (field == VnwField::LetterCase)
            takeWordCase(settings, value.number.int16());
        else if (value.isNumber)
            value.number.int16();
    });
}

// A Crossword Maker file gives its words; every number of it is read as a
// 16-bit number.
void readCrosswordWords(FieldReader& reader, ScramblerRows& rows)
{
    readCrosswordList(reader, VnxEntries::Numbers, [&rows](VnxField field, int i, ListValue value) {
        if (field == VnxField::Word)
            rows[static_cast<std::size_t>(i)].word = rowText(std::move(value.text));
        else if (value.isNumber)
            value.number.int16();
    });
}

// A value at the end of a `.vns` file, read only if the file has it.
template <typename Read>
void readOptional(Read read)
{
    try {
        read();
    } catch (const FieldReadError&) {
    }
}

}  // namespace

std::string WordScramblerDocument::fileBytes() const
{
    RecordWriter w;
    for (const ScramblerRow& r : rows_) {
        w.quoted(r.word);
        w.quoted(r.scrambled);
    }
    for (int i = 0; i < kHeadingLineCount; ++i)
        w.plain("");
    w.quoted(settings_.answerHeading);
    w.text(settings_.puzzleFont.name);
    w.boolean(settings_.puzzleFont.bold);
    w.boolean(settings_.puzzleFont.italic);
    w.text(settings_.headingFont.name);
    w.boolean(settings_.headingFont.bold);
    w.boolean(settings_.headingFont.italic);
    w.number(static_cast<std::int16_t>(wordCase()));
    w.number(settings_.puzzleFont.size);
    w.number(settings_.headingFont.size);
    w.boolean(numberLines_);
    w.boolean(doubleSpace_);
    w.quoted(settings_.worksheetHeading);
    return w.take();
}

FileResult WordScramblerDocument::readBytes(const std::string& path, std::string_view bytes)
{
    emptyRows();
    HeadingLines headingLines;
    FileResult result;
    if (endsWithType(path, fileTypeOf(ToolKind::Wordsearch)) || endsWithType(path, fileTypeOf(ToolKind::Crossword)))
        result.layout = FileLayout::Sibling;

    auto readPairs = [&](FieldReader& reader, int count) {
        readScramblerPairs(reader, count, [this](int row, PairValue which, std::string value) {
            ScramblerRow& r = rows_[static_cast<std::size_t>(row)];
            (which == PairValue::Word ? r.word : r.scrambled) = rowText(std::move(value));
        });
    };
    auto readHeadingAndFonts = [&](FieldReader& reader) {
        for (std::string& line : headingLines)
            line = reader.readString();
        settings_.answerHeading = reader.readString();
        readFontLines(reader, settings_);
    };

    if (result.layout == FileLayout::Sibling) {
        try {
            FieldReader reader(bytes);
            if (endsWithType(path, fileTypeOf(ToolKind::Wordsearch)))
                readWordsearchWords(reader, rows_, settings_);
            else
                readCrosswordWords(reader, rows_);
        } catch (const FieldReadError& e) {
            result.error = e.kind();
        }
    } else {
        try {
            FieldReader reader(bytes);
            readPairs(reader, kScramblerRowCount);
            readHeadingAndFonts(reader);
            readOptional([&] { takeWordCase(settings_, reader.readInt16()); });
            readOptional([&] { takeFontSize(settings_.puzzleFont, reader.readInt16()); });
            readOptional([&] { takeFontSize(settings_.headingFont, reader.readInt16()); });
            readOptional([&] { numberLines_ = reader.readBool(); });
            readOptional([&] { doubleSpace_ = reader.readBool(); });
            readOptional([&] { settings_.worksheetHeading = reader.readString(); });
        } catch (const FieldReadError&) {
            emptyRows();
            headingLines = HeadingLines{};
            settings_.worksheetHeading.clear();
            settings_.answerHeading.clear();
            result.layout = FileLayout::OlderOwn;
            try {
                FieldReader reader(bytes);
                readPairs(reader, kOlderListRows);
                readHeadingAndFonts(reader);
            } catch (const FieldReadError& e) {
                result.error = e.kind();
            }
        }
    }

    if (settings_.worksheetHeading.empty()) {
        for (const std::string& line : headingLines) {
            if (!line.empty())
                settings_.worksheetHeading += line + "\r\n";
        }
    }

    if (!result.ok()) {
        for (ScramblerRow& r : rows_)
            r.scrambled.clear();
        result.message = kScramblerReadError;
        return result;
    }
    // A scrambled form belongs to its word: one under an empty word would be
    // shown and printed with no answer.
    for (ScramblerRow& r : rows_) {
        if (r.word.empty())
            r.scrambled.clear();
    }
    return result;
}

}  // namespace vantrel
