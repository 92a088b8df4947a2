/*
 * Checks that every font dialog opened from the options, headings and print dialogs starts at the
 * font held in the settings. The scripted platform drives this. fontAnswers give what each font
 * dialog returns, dialogHandlers click through each modal dialog, and fontPresets records the font
 * each font dialog was opened with. ToolFontDialogs runs once for each built tool window through
 * its Options and Headings commands, while HeadingFontDialogs builds the two print dialogs
 * directly.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "core/ui/heading_dialogs.h"
#include "core/ui/options_dialog.h"
#include "support/program_fixture.h"
#include "support/tool_windows.h"

namespace vantrel {
namespace {

// The dialog's font button: the one whose caption names the font.
QPushButton* fontButtonOf(QDialog& dialog)
{
    // The '&' mnemonic marker is stripped first, so a caption like "&Font" still matches; the
    // first matching button wins, and nullptr means none matched.
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')).contains(QStringLiteral("Font")))
            return b;
    return nullptr;
}

class ToolFontDialogs : public ProgramFixture, public ::testing::WithParamInterface<ToolKind> {
protected:
    void SetUp() override
    {
        startProgram("vantrel-fonts-");
        window_ = makeToolWindow(GetParam(), *context_);
        ASSERT_TRUE(window_) << "the build lists this tool's window";
        bringUp(*window_);
    }
    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    // Opens the options dialog, clicks its font button (the font dialog
    // answering `answer`) and closes it with OK. Returns the font dialog's
    // preset.
    std::optional<FontSpec> fontPresetOfOptions(std::optional<FontSpec> answer)
    {
        // The count taken first lets a call that never reached the font dialog return nullopt
        // instead of an older preset.
        const std::size_t before = platform_.fontPresets.size();
        platform_.fontAnswers.push_back(answer);
        platform_.dialogHandlers.push_back([](QDialog& d) {
            QPushButton* font = fontButtonOf(d);
            EXPECT_NE(font, nullptr) << d.metaObject()->className();
            if (font)
                font->click();
            // A font button may close the dialog itself.
            if (d.result() != QDialog::Accepted)
                static_cast<OptionsDialog&>(d).okButton()->click();
            return d.result();
        });
        window_->trigger(ToolWindow::CmdOptions);
        if (platform_.fontPresets.size() != before + 1)
            return std::nullopt;
        return platform_.fontPresets.back();
    }

    std::unique_ptr<ToolWindow> window_;
};

TEST_P(ToolFontDialogs, OptionsFontDialogStartsAtThePuzzleFontAndThenAtTheChoice)
{
    const FontSpec start{"Liberation Mono", 17, true, false};
    const FontSpec chosen{"DejaVu Serif", 15, false, true};
    settings_.puzzleFont = start;
    // The first call starts at the settings font and stores the chosen one; the second answers
    // nothing, so the preset is the earlier choice and the setting keeps it.
    EXPECT_EQ(fontPresetOfOptions(chosen), start);
    EXPECT_EQ(settings_.puzzleFont, chosen);
    EXPECT_EQ(fontPresetOfOptions(std::nullopt), chosen);
    EXPECT_EQ(settings_.puzzleFont, chosen);
}

TEST_P(ToolFontDialogs, HeadingsFontDialogStartsAtTheHeadingFont)
{
    settings_.headingFont = FontSpec{"Liberation Sans", 20, false, true};
    platform_.fontAnswers.push_back(std::nullopt);
    platform_.dialogHandlers.push_back([](QDialog& d) {
        static_cast<HeadingDialogBase&>(d).fontButton()->click();
        // Cancel closes the dialog without applying anything; only the font dialog's preset is
        // checked.
        static_cast<HeadingDialogBase&>(d).cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdHeadings);
    ASSERT_EQ(platform_.fontPresets.size(), 1u);
    EXPECT_EQ(platform_.fontPresets[0], (FontSpec{"Liberation Sans", 20, false, true}));
}

// One instance per entry of kBuiltToolWindows, named by toolRowName.
INSTANTIATE_TEST_SUITE_P(SixTools, ToolFontDialogs, ::testing::ValuesIn(kBuiltToolWindows), toolRowName);

// The print dialogs' Font buttons start at the heading font, whatever its
// size (the boxes show it a little smaller).
TEST(HeadingFontDialogs, GetPrintAndGetTitleStartAtTheHeadingFont)
{
    // Several sizes, so a preset that changes the size on the way would fail for at least one of
    // them.
    for (std::int16_t size : {8, 12, 20, 36}) {
        // Fresh settings and platform each round, so fontPresets holds exactly this round's two
        // entries.
        AppSettings settings;
        settings.headingFont = FontSpec{"Liberation Serif", size, true, true};
        ScriptedPlatform platform;
        // One empty answer for each of the two Font clicks below.
        platform.fontAnswers = {std::nullopt, std::nullopt};
        GetPrintDialog print(settings, platform, nullptr);
        print.prepare(PrintChoices{});
        print.fontButton()->click();
        GetTitleDialog title(settings, platform, nullptr);
        title.prepare(PrintChoices{});
        title.fontButton()->click();
        ASSERT_EQ(platform.fontPresets.size(), 2u);
        EXPECT_EQ(platform.fontPresets[0], settings.headingFont) << size;
        EXPECT_EQ(platform.fontPresets[1], settings.headingFont) << size;
    }
}

}  // namespace
}  // namespace vantrel
