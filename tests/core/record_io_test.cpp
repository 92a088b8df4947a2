/*
 * Checks that RecordWriter's records read back through FieldReader. Numbers carry a sign place and
 * a trailing space, number lines are laid out in print zones, booleans are written -1 and 0, and
 * strings are written plain or quoted. The round-trip tests feed the writer's bytes straight into
 * a reader. Each failing numeric read throws a FieldReadError whose kind tells end of input, wrong
 * type, overflow and out-of-range content apart.
 */
#include <gtest/gtest.h>

#include "core/field_reader.h"
#include "core/record_writer.h"

namespace vantrel {
namespace {

TEST(RecordWriter, NumberLineUsesPrintZonesByteForByte)
{
    RecordWriter w;
    w.numbers({1111, 2, 20});
    EXPECT_EQ(w.bytes(), " 1111"
                         " "
                         "        "
                         " 2 "
                         "           "
                         " 20 \r\n");
    // Each number but the last fills a 14-column zone. " 1111 " is 6 columns plus 8 spaces, so the
    // second zone starts at index 14, and its sign space puts the digit at index 15.
    EXPECT_EQ(w.bytes().find('2', 6), 15u);  // the second number's digit sits in column 16
}

TEST(RecordWriter, FormsOfEachRecord)
{
    RecordWriter w;
    w.plain("cat");
    w.plain("");
    w.quoted("a, b");
    w.number(-5);
    w.boolean(true);
    w.boolean(false);
    w.numbers({11111111, -1, 20, 25, 2});
    // A negative number puts its minus in the sign place, so -5 is "-5 ", and true is written as
    // -1.
    EXPECT_EQ(w.bytes(), "cat\r\n"
                         "\r\n"
                         "\"a, b\"\r\n"
                         "-5 \r\n"
                         "-1 \r\n"
                         " 0 \r\n"
                         " 11111111     -1             20            25            2 \r\n");
}

TEST(RecordWriter, DoubleQuoteInQuotedLineBecomesTypographicQuotes)
{
    RecordWriter w;
    // Straight quotes inside alternate between opening and closing typographic quotes, so the
    // third, unpaired one opens.
    w.quoted("say \"hi\" \"x");
    // Windows-1252 holds the typographic quotes: 147 and 148 in the file.
    EXPECT_EQ(w.bytes(), std::string("\"say \x93hi\x94 \x93x\"\r\n"));
    FieldReader r(w.bytes());
    // The reader turns the typographic quotes into their Unicode characters, so straight quotes do
    // not survive a round trip.
    EXPECT_EQ(r.readString(), "say \u201Chi\u201D \u201Cx");
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordWriter, TextsAPlainLineCannotCarryAreQuotedAndReadBackExactly)
{
    struct Row {
        const char* text;
        bool quoted;
    };
    // Quoting is needed only where a plain line would read back differently: a comma splits it
    // into fields, leading spaces are skipped and a line break ends it. Inner spaces and the empty
    // string stay plain.
    for (const Row& row : {Row{"CAT", false}, Row{"ice, cream", true}, Row{"  lead", true}, Row{"two words", false},
                           Row{"", false}, Row{"line\r\nbreak", true}}) {
        RecordWriter w;
        w.text(row.text);
        EXPECT_EQ(w.bytes().front() == '"', row.quoted) << row.text;
        FieldReader r(w.bytes());
        EXPECT_EQ(r.readString(), row.text);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(FieldReader, ReadsNumbersFieldByField)
{
    RecordWriter w;
    w.numbers({1111, 2, 20});
    w.number(7);
    w.numbers({-32768, 32767});
    FieldReader r(w.bytes());
    // Reads go field by field, whatever line the field is on: the three numbers of one zone line
    // take three reads, and a single number can follow them.
    EXPECT_EQ(r.readInt32(), 1111);
    EXPECT_EQ(r.readInt16(), 2);
    EXPECT_EQ(r.readInt16(), 20);
    EXPECT_EQ(r.readInt16(), 7);
    // The int16 limits themselves are accepted.
    EXPECT_EQ(r.readInt16(), -32768);
    EXPECT_EQ(r.readInt16(), 32767);
    EXPECT_TRUE(r.atEnd());
}

TEST(FieldReader, TextFieldsAndTheirLimits)
{
    const std::string file = "  word\r\n"          // leading spaces skipped
                             "a, b\r\n"            // plain line with a comma: two fields
                             "\"a, b\"\r\n"        // quoted keeps it whole
                             "\r\n"                // empty line: empty string
                             "\"one\r\ntwo\"\r\n"  // a quoted field spans line breaks
                             "\"x\" tail\r\n"      // text after the closing quote is dropped
                             "last";               // no line end at the end of the file
    FieldReader r(file);
    EXPECT_EQ(r.readString(), "word");
    EXPECT_EQ(r.readString(), "a");
    // The second field keeps nothing of the space after the comma, since leading spaces are
    // skipped.
    EXPECT_EQ(r.readString(), "b");
    EXPECT_EQ(r.readString(), "a, b");
    EXPECT_EQ(r.readString(), "");
    EXPECT_EQ(r.readString(), "one\r\ntwo");
    EXPECT_EQ(r.readString(), "x");
    EXPECT_EQ(r.readString(), "last");
    EXPECT_TRUE(r.atEnd());
}

TEST(FieldReader, EmptyLineReadsAsZeroAndBooleansAsNonZero)
{
    FieldReader r("\r\n-1 \r\n 0 \r\n");
    // An empty line reads as the number 0 rather than failing.
    EXPECT_EQ(r.readInt16(), 0);
    // The writer's -1 for true reads back as true.
    EXPECT_TRUE(r.readBool());
    EXPECT_FALSE(r.readBool());
}

TEST(FieldReader, LoneLineFeedsEndLinesToo)
{
    // A bare line feed ends a field just as CR LF does.
    FieldReader r("cat\n 3 \n");
    EXPECT_EQ(r.readString(), "cat");
    EXPECT_EQ(r.readInt16(), 3);
}

struct BadNumberRow {
    const char* name;
    std::string file;
    // Chooses readInt32 over readInt16 for the row.
    bool wide;
    FileErrorKind kind;
};

class FieldReaderFailures : public testing::TestWithParam<BadNumberRow> {};

TEST_P(FieldReaderFailures, ThrowsWithKind)
{
    const BadNumberRow& row = GetParam();
    FieldReader r(row.file);
    try {
        if (row.wide)
            r.readInt32();
        else
            r.readInt16();
        // Reached only if the read returns. Another exception type escapes the catch and fails the
        // test too.
        FAIL() << "no error";
    } catch (const FieldReadError& e) {
        EXPECT_EQ(e.kind(), row.kind);
    }
}

// Nothing left to read, whether end of file or only spaces, is InputPastEnd. Text, a bare sign or
// a decimal is TypeMismatch. A value past the width's range is Overflow, even with more digits
// than any integer holds.
INSTANTIATE_TEST_SUITE_P(Cases, FieldReaderFailures,
                         testing::Values(BadNumberRow{"EndOfFile", "", false, FileErrorKind::InputPastEnd},
                                         BadNumberRow{"OnlySpaces", "   ", false, FileErrorKind::InputPastEnd},
                                         BadNumberRow{"TextForNumber", "cat\r\n", false, FileErrorKind::TypeMismatch},
                                         BadNumberRow{"SignAlone", "-\r\n", false, FileErrorKind::TypeMismatch},
                                         BadNumberRow{"Decimal", "1.5\r\n", false, FileErrorKind::TypeMismatch},
                                         BadNumberRow{"Int16Overflow", "32768\r\n", false, FileErrorKind::Overflow},
                                         BadNumberRow{"Int16Underflow", "-32769\r\n", false, FileErrorKind::Overflow},
                                         BadNumberRow{"Int32Overflow", "2147483648\r\n", true, FileErrorKind::Overflow},
                                         BadNumberRow{"HugeDigits", "99999999999999999999999\r\n", true,
                                                      FileErrorKind::Overflow}),
                         [](const testing::TestParamInfo<BadNumberRow>& info) { return info.param.name; });

TEST(FieldReader, ANumberOutsideItsRangeIsDamage)
{
    FieldReader r(" 1 \r\n 5 \r\n 0 \r\n 6 \r\n");
    // The bounds are inclusive: 1 and 5 both pass.
    EXPECT_EQ(r.readInt16In(1, 5), 1);
    EXPECT_EQ(r.readInt16In(1, 5), 5);
    for (int outside = 0; outside < 2; ++outside) {  // 0, then 6
        try {
            r.readInt16In(1, 5);
            FAIL() << "no error";
        } catch (const FieldReadError& e) {
            // A number that parses but falls outside the given bounds is BadContent, not Overflow.
            EXPECT_EQ(e.kind(), FileErrorKind::BadContent);
        }
    }
}

TEST(FieldReader, StringAtEndOfFileThrows)
{
    FieldReader r("cat\r\n");
    r.readString();
    // Once every field has been read, another string read throws instead of giving an empty
    // string.
    EXPECT_THROW(r.readString(), FieldReadError);
}

TEST(FieldReader, UnclosedQuoteTakesTheRestOfTheFile)
{
    FieldReader r("\"abc\r\ndef");
    // With no closing quote the field runs to the end, line breaks included, and the reader ends
    // there.
    EXPECT_EQ(r.readString(), "abc\r\ndef");
    EXPECT_TRUE(r.atEnd());
}

}  // namespace
}  // namespace vantrel
