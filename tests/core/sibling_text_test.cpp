// The text a text tool takes from a sibling tool's file.
#include <gtest/gtest.h>

#include <string>

#include "core/input_rules.h"
#include "core/sibling_text.h"

namespace vantrel {
namespace {

// One case: the file bytes, whether asterisks are removed, and the error, read flag and text
// expected.
struct SiblingRow {
    const char* name;
    std::string bytes;
    bool withoutAsterisks;
    FileErrorKind error;
    // False only when no value could be read at all, as for the empty file; a value that is too
    // long still counts as read.
    bool read;
    std::string text;
};

class SiblingTextTest : public testing::TestWithParam<SiblingRow> {};

TEST_P(SiblingTextTest, ReadsTheFirstValueOnly)
{
    const SiblingRow& row = GetParam();
    // Only the file's first quoted value is taken, so later lines are never parsed, even ones that
    // are not numbers.
    const SiblingText got = readSiblingFileText(row.bytes, row.withoutAsterisks);
    EXPECT_EQ(got.error, row.error);
    EXPECT_EQ(got.read, row.read);
    EXPECT_EQ(got.text, row.text);
}

// Exactly kTextBoxLimit characters is the longest value that passes. One more is reported as
// BadContent with the text kept, but two asterisks past the limit pass when they are removed, so
// the limit is checked after removal.
const std::string kFull(kTextBoxLimit, 'b');

INSTANTIATE_TEST_SUITE_P(
    Rows, SiblingTextTest,
    testing::Values(
        SiblingRow{"RestOfTheFileUnread", "\"a *cat*\"\r\nArial\r\nnot a number\r\n", false, FileErrorKind::None, true,
                   "a *cat*"},
        SiblingRow{"AsterisksRemovedWhenAsked", "\"a *cat*\"\r\n", true, FileErrorKind::None, true, "a cat"},
        SiblingRow{"LoneLineFeedsBecomeBreaks", "\"one\ntwo\"\r\n", false, FileErrorKind::None, true, "one\r\ntwo"},
        SiblingRow{"ControlCharactersDropped",
                   "\"a\x01"
                   "b\"\r\n",
                   false, FileErrorKind::None, true, "ab"},
        SiblingRow{"EmptyFileHasNoText", "", true, FileErrorKind::InputPastEnd, false, ""},
        SiblingRow{"AsLongAsABoxTakes", "\"" + kFull + "\"", false, FileErrorKind::None, true, kFull},
        SiblingRow{"LongerIsDamageKeptAsRead", "\"" + kFull + "*\"", false, FileErrorKind::BadContent, true,
                   kFull + "*"},
        SiblingRow{"AsterisksDoNotCountAgainstTheLimit", "\"" + kFull + "**\"", true, FileErrorKind::None, true,
                   kFull}),
    [](const testing::TestParamInfo<SiblingRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
