#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_reader.h"
#include "core/record_writer.h"
#include "core/text_codec.h"
#include "core/unicode_text.h"
#include "support/named_rows.h"

namespace vantrel {
namespace {

using testing_support::rowName;

const std::string kMark = "\xEF\xBB\xBF";

// --- Writing and reading back -----------------------------------------------

struct RoundTripRow {
    const char* name;
    std::string contents;  // UTF-8
    FileEncoding encoding;
    std::string bytes;  // the file as written
};

class RoundTrips : public testing::TestWithParam<RoundTripRow> {};

TEST_P(RoundTrips, WriteTheNeededEncodingAndReadBackTheSameText)
{
    const RoundTripRow& row = GetParam();
    EXPECT_EQ(encodingFor(row.contents), row.encoding);
    const EncodedFile encoded = encodeWorksheetFile(row.contents);
    ASSERT_TRUE(encoded.ok);
    EXPECT_EQ(encoded.encoding, row.encoding);
    EXPECT_EQ(encoded.bytes, row.bytes);
    const DecodedFile decoded = decodeWorksheetFile(encoded.bytes);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.encoding, row.encoding);
    EXPECT_EQ(decoded.text, row.contents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTrips,
    testing::Values(RoundTripRow{"Empty", "", FileEncoding::Windows1252, ""},
                    RoundTripRow{"Ascii", "Animals\r\n 1  20 \r\n", FileEncoding::Windows1252,
                                 "Animals\r\n 1  20 \r\n"},
                    // Every character Windows-1252 holds is written as its one byte, as
                    // the program always wrote it.
                    RoundTripRow{"Windows1252Letters", "Café naïve, “quoted” €5 Œuvre š", FileEncoding::Windows1252,
                                 "Caf\xE9 na\xEFve, \x93quoted\x94 \x80"
                                 "5 \x8Cuvre \x9A"},
                    RoundTripRow{"GermanFitsWindows1252", "Straße Ärger", FileEncoding::Windows1252,
                                 "Stra\xDF"
                                 "e \xC4rger"},
                    RoundTripRow{"FrenchFitsWindows1252", "L'élève à Noël", FileEncoding::Windows1252,
                                 "L'\xE9l\xE8ve \xE0 No\xEBl"},
                    RoundTripRow{"Polish", "Zażółć\r\n", FileEncoding::Utf8, kMark + "Zażółć\r\n"},
                    RoundTripRow{"Czech", "kůň", FileEncoding::Utf8, kMark + "kůň"},
                    RoundTripRow{"Turkish", "Işık", FileEncoding::Utf8, kMark + "Işık"},
                    RoundTripRow{"Romanian", "țară", FileEncoding::Utf8, kMark + "țară"},
                    RoundTripRow{"Greek", "Η γλώσσα", FileEncoding::Utf8, kMark + "Η γλώσσα"},
                    RoundTripRow{"Russian", "ёжик", FileEncoding::Utf8, kMark + "ёжик"},
                    RoundTripRow{"Ukrainian", "ґава", FileEncoding::Utf8, kMark + "ґава"},
                    RoundTripRow{"CapitalSharpS", "GROẞ", FileEncoding::Utf8, kMark + "GROẞ"},
                    // One letter beyond Windows-1252 makes the whole file UTF-8, the
                    // letters Windows-1252 holds included.
                    RoundTripRow{"OneLetterDecides", "café\r\nż", FileEncoding::Utf8, kMark + "café\r\nż"},
                    // Written in Windows-1252 these three characters would be the mark
                    // itself, and the file would read back as UTF-8: so it is UTF-8.
                    RoundTripRow{"TextThatLooksLikeTheMark", "ï»¿abc", FileEncoding::Utf8, kMark + "ï»¿abc"},
                    RoundTripRow{"MarkLikeTextLaterOn", "abc ï»¿", FileEncoding::Windows1252, "abc \xEF\xBB\xBF"}),
    rowName<RoundTripRow>);

TEST(FileEncodingOfTexts, IsUtf8WhenAnyTextNeedsIt)
{
    const std::vector<std::string> fits = {"Animals", "café", "Öl"};
    EXPECT_EQ(encodingForAll(fits), FileEncoding::Windows1252);
    const std::vector<std::string> needs = {"Animals", "café", "dağ"};
    EXPECT_EQ(encodingForAll(needs), FileEncoding::Utf8);
    EXPECT_EQ(encodingForAll(std::vector<std::string>{}), FileEncoding::Windows1252);
}

TEST(FileEncodingOfTexts, MalformedContentsAreNotWritten)
{
    const EncodedFile encoded = encodeWorksheetFile("caf\xC3");
    EXPECT_FALSE(encoded.ok);
    EXPECT_TRUE(encoded.bytes.empty());
}

// A worksheet's records as the field reader takes them: written to bytes and
// read back, every field reads back whole in either encoding, and the file is
// marked exactly when Windows-1252 cannot hold it.
TEST(FileEncodingOfTexts, RecordsReadBackThroughTheFieldReader)
{
    struct Row {
        const char* word;
        bool marked;
    };
    for (const Row row : {Row{"caf\xC3\xA9", false}, Row{"Zażółć", true}, Row{"Μάιος", true}}) {
        const std::string word = row.word;
        RecordWriter writer;
        writer.plain(word);
        writer.numbers({3, -20});
        writer.text("a, " + word);
        const std::string bytes = writer.bytes();
        EXPECT_EQ(bytes.starts_with(kUtf8Mark), row.marked) << word;
        FieldReader reader(bytes);
        EXPECT_EQ(reader.readString(), word);
        EXPECT_EQ(reader.readInt16(), 3);
        EXPECT_EQ(reader.readInt16(), -20);
        EXPECT_EQ(reader.readString(), "a, " + word);
        EXPECT_TRUE(reader.atEnd());
    }
}

// What the engine cannot hold makes a field damaged, as any other damage does:
// the reader's first read throws BadContent.
TEST(FileEncodingOfTexts, FieldsTheEngineCannotHoldAreDamage)
{
    struct Row {
        const char* name;
        std::string bytes;
    };
    const Row rows[] = {
        {"MarkedButNotUtf8", std::string(kUtf8Mark) + "caf\xE9\r\n"},
        {"HebrewWord", std::string(kUtf8Mark) + "\xD7\xA9\xD7\x9C\r\n"},
        {"LoneAccent", std::string(kUtf8Mark) + "a\xCC\xA3\xCC\x84\xCC\x86\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FieldReader reader(row.bytes);
        try {
            reader.readString();
            ADD_FAILURE() << "read without damage";
        } catch (const FieldReadError& e) {
            EXPECT_EQ(e.kind(), FileErrorKind::BadContent);
        }
    }
    // A decomposed accent in a marked file is joined to its letter.
    FieldReader joined(std::string(kUtf8Mark) + "cafe\xCC\x81\r\n");
    EXPECT_EQ(joined.readString(), "caf\xC3\xA9");
}

// Grid cells kept as numbers: Windows-1252 codes where it holds the letter,
// code points elsewhere, and back.
TEST(CellCodes, Windows1252CodesFirstThenCodePoints)
{
    struct Row {
        const char* name;
        char32_t cell;
        std::int32_t code;
    };
    const Row rows[] = {{"A", U'A', 65},
                        {"e acute", U'\u00E9', 233},
                        {"euro sign", U'\u20AC', 128},
                        {"s caron", U'\u0161', 154},
                        {"l stroke", U'\u0142', 0x142},
                        {"omega", U'\u03C9', 0x3C9},
                        {"zhe", U'\u0436', 0x436}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cellCode(row.cell), row.code);
        EXPECT_EQ(cellFromCode(row.code), row.cell);
    }
    // Codes that stand for no cell: a code point Windows-1252 has its own code
    // for, negative numbers, surrogates and numbers beyond Unicode.
    for (std::int32_t code : {0x20AC, -1, 0xD800, 0x110000})
        EXPECT_EQ(cellFromCode(code), U'\0') << code;
}

// --- Reading ----------------------------------------------------------------

struct DecodeRow {
    const char* name;
    std::string bytes;
    bool ok;
    FileEncoding encoding;
    std::string text;       // when ok
    std::size_t badOffset;  // when not
};

class Decoding : public testing::TestWithParam<DecodeRow> {};

TEST_P(Decoding, TheMarkAloneDecides)
{
    const DecodeRow& row = GetParam();
    const DecodedFile decoded = decodeWorksheetFile(row.bytes);
    EXPECT_EQ(decoded.ok, row.ok);
    EXPECT_EQ(decoded.encoding, row.encoding);
    if (row.ok) {
        EXPECT_EQ(decoded.text, row.text);
        EXPECT_EQ(decoded.error, FileErrorKind::None);
    } else {
        EXPECT_TRUE(decoded.text.empty());
        EXPECT_EQ(decoded.error, FileErrorKind::BadContent);
        EXPECT_EQ(decoded.badOffset, row.badOffset);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Decoding,
    testing::Values(
        DecodeRow{"Windows1252",
                  "\xE9t\xE9 \x93"
                  "ok\x94",
                  true, FileEncoding::Windows1252, "été “ok”", 0},
        // Without the mark UTF-8 bytes are Windows-1252 characters, as an
        // older copy of the program would read them.
        DecodeRow{"UnmarkedUtf8IsWindows1252", "\xC3\xA9", true, FileEncoding::Windows1252, "Ã©", 0},
        DecodeRow{"UndefinedBytesAreControls", "\x81\x9D", true, FileEncoding::Windows1252, "\u0081\u009D", 0},
        DecodeRow{"PartOfAMark",
                  "\xEF\xBB"
                  "a",
                  true, FileEncoding::Windows1252, "ï»a", 0},
        DecodeRow{"MarkOnly", kMark, true, FileEncoding::Utf8, "", 0},
        DecodeRow{"MarkedGreek", kMark + "Μάιος\r\n", true, FileEncoding::Utf8, "Μάιος\r\n", 0},
        // A second mark is text, not a mark.
        DecodeRow{"TwoMarks", kMark + kMark + "x", true, FileEncoding::Utf8, "\uFEFFx", 0},
        // A marked file is never taken for Windows-1252: bytes that are not
        // UTF-8 after the mark are damage, at the offset in the file.
        DecodeRow{"MarkedWindows1252Byte", kMark + "caf\xE9", false, FileEncoding::Utf8, "", 6},
        DecodeRow{"MarkedCutSequence", kMark + "ab\xC5", false, FileEncoding::Utf8, "", 5},
        DecodeRow{"MarkedOverlong", kMark + "\xC0\xAF", false, FileEncoding::Utf8, "", 3},
        DecodeRow{"MarkedSurrogate", kMark + "a\xED\xA0\x80", false, FileEncoding::Utf8, "", 4},
        DecodeRow{"MarkedDamageLateInTheFile", kMark + "Zażółć\r\n\xFF", false, FileEncoding::Utf8, "", 15}),
    rowName<DecodeRow>);

}  // namespace
}  // namespace vantrel
