// The one reader of the Word Scrambler's word pairs, with a tool's rules
// standing in as the taker.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/field_reader.h"
#include "core/list_fields.h"

namespace vantrel {
namespace {

// One case: the bytes handed to the reader, how many word pairs to ask for, and the values and
// error expected back.
struct PairsRow {
    const char* name;
    std::string bytes;
    // The number of pairs asked for; each pair is two values, so 2 asks for four values even when
    // the bytes hold more, and "left" in the first row is never handed on.
    int rows;
    // The values taken, "W0=..." for row 0's word, "S0=..." for its
    // scrambled form, in the order they were read.
    std::vector<std::string> taken;
    // The error kind the read ends with, or none when every asked value was read.
    std::optional<FileErrorKind> error;
};

class ScramblerPairsTest : public testing::TestWithParam<PairsRow> {};

TEST_P(ScramblerPairsTest, HandsEachValueOnAsItIsRead)
{
    const PairsRow& row = GetParam();
    std::vector<std::string> taken;
    std::optional<FileErrorKind> error;
    // The reader works over the row's bytes, and readScramblerPairs is given it together with the
    // pair count.
    FieldReader reader(row.bytes);
    try {
        // The callback runs once per value, a word before its scrambled form, so a throw inside it
        // leaves the earlier values already pushed and stops any later read.
        readScramblerPairs(reader, row.rows, [&taken](int r, PairValue which, std::string value) {
            // A word with a control character is refused, as the Word
            // Scrambler refuses it; whatever came before it stays taken.
            value = listWord(std::move(value));
            taken.push_back((which == PairValue::Word ? "W" : "S") + std::to_string(r) + "=" + value);
        });
    } catch (const FieldReadError& e) {
        // The reader running out of input and the callback's refusal both arrive here as
        // FieldReadError; only the kind is compared.
        error = e.kind();
    }
    EXPECT_EQ(taken, row.taken);
    EXPECT_EQ(error, row.error);
}

// In the last row the literal is split after \x01 so that the hex escape does not also take the
// following a as one of its digits.
INSTANTIATE_TEST_SUITE_P(Rows, ScramblerPairsTest,
                         testing::Values(PairsRow{"WordThenScrambledPerRow",
                                                  "\"pear\"\r\n\"reap\"\r\n\"fig\"\r\n\"gif\"\r\n\"left\"\r\n",
                                                  2,
                                                  {"W0=pear", "S0=reap", "W1=fig", "S1=gif"},
                                                  std::nullopt},
                                         PairsRow{"EmptyRowsAreEmptyValues",
                                                  "\"\"\r\n\"\"\r\n\"owl\"\r\n\"low\"\r\n",
                                                  2,
                                                  {"W0=", "S0=", "W1=owl", "S1=low"},
                                                  std::nullopt},
                                         PairsRow{"EndingEarlyKeepsWhatWasRead",
                                                  "\"pear\"\r\n\"reap\"\r\n\"fig\"\r\n",
                                                  2,
                                                  {"W0=pear", "S0=reap", "W1=fig"},
                                                  FileErrorKind::InputPastEnd},
                                         PairsRow{"ARefusedValueStopsTheRead",
                                                  "\"pear\"\r\n\"re\x01"
                                                  "ap\"\r\n\"fig\"\r\n\"gif\"\r\n",
                                                  2,
                                                  {"W0=pear"},
                                                  FileErrorKind::BadContent}),
                         [](const testing::TestParamInfo<PairsRow>& info) { return std::string(info.param.name); });

// lettersOf drops spaces, digits, punctuation and apostrophes, and keeps letters of any script,
// accented ones included.
TEST(LettersOf, KeepsLettersOnly)
{
    EXPECT_EQ(lettersOf("St. Ive's 7 caf\u00E9"), "StIvescaf\u00E9");
    EXPECT_EQ(lettersOf("\u03BA\u03B1-\u03BB\u03CC\u03C2 2 \u0436"), "\u03BA\u03B1\u03BB\u03CC\u03C2\u0436");
    // With no letter at all, the result is the empty string rather than an error.
    EXPECT_EQ(lettersOf("-- 42 --"), "");
}

}  // namespace
}  // namespace vantrel
