// Worksheets in the pupils' own alphabet in each of the six tool windows: a
// real word list or passage typed key by key (a Greek, Russian, Polish ...
// keyboard sends its letters as any other), made into a puzzle, copied, saved
// and opened again. Built only when every tool window is.
#ifdef VANTREL_EVERY_TOOL_WINDOW

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "core/random.h"
#include "core/ui/qt_text.h"
#include "support/file_lines.h"
#include "support/program_fixture.h"
#include "support/tool_windows.h"

namespace vantrel {
namespace {

struct Language {
    const char* name;
    const char* words;    // space-separated
    const char* passage;  // one line
    const char* letters;  // a character class every output must hold one of
    bool marked;          // the file needs UTF-8
};

const Language kLanguages[] = {
    {"Polish", "żółw jeż łabędź ślimak", "Żółty żółw pełznie przez łąkę.", "[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]", true},
    {"Czech", "čáp řeka šnek žába kůň", "Příliš žluťoučký kůň úpěl ódy.", "[čďěňřšťůžČĎĚŇŘŠŤŮŽ]", true},
    {"Turkish", "kırmızı şiir ağaç gözlük", "Kırmızı ağaçta iki küçük kuş.", "[çğıöşüÇĞİÖŞÜ]", true},
    {"Romanian", "școală țară pâine fată", "Pâinea caldă și țara frumoasă.", "[ăâîșțĂÂÎȘȚ]", true},
    {"Greek", "γάτα σκύλος θάλασσα ψάρι", "Ο ήλιος λάμπει πάνω από τη θάλασσα.",
     "[αβγδεζηθικλμνξοπρστυφχψωςάέήίόύώϊϋΐΰΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ]", true},
    {"Russian", "кошка собака ёжик щука", "Съешь же ещё этих мягких булок.",
     "[абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ]", true},
    {"Ukrainian", "їжак ґудзик єнот сова", "Їжак ґречно привітав єнота.",
     "[абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ]", true},
    {"German", "Straße Fuß Käse Größe", "Der große Fuß steht auf der Straße.", "[äöüßÄÖÜẞ]", false},
    {"French", "éléphant garçon forêt cœur", "Le garçon mange une crêpe.", "[éèêàçœÉÈÊÀÇŒ]", false},
};

const ToolKind kTools[] = {ToolKind::Wordsearch, ToolKind::Crossword,   ToolKind::WordScrambler,
                           ToolKind::TextMaze,   ToolKind::CodeBreaker, ToolKind::TextScrambler};

// One key press and release carrying `text`, sent to the box that has the
// focus now (a word list moves the focus on Down).
void press(int key, const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &up);
}

class LanguagesAllTools : public ProgramFixture, public testing::WithParamInterface<std::tuple<ToolKind, Language>> {
protected:
    ToolKind kind() const { return std::get<0>(GetParam()); }
    const Language& language() const { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        startProgram("vantrel-languages-");
        settings_.currentFolder = dir_ + "/";
        window_ = makeToolWindow(kind(), *context_);
        ASSERT_NE(window_, nullptr);
        window_->setRandom(random_);
        ASSERT_NO_FATAL_FAILURE(bringUp(*window_));
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    // Types the language's input key by key where the window put the focus.
    void typeInput()
    {
        if (toolEntry(kind()).textTool) {
            for (QChar c : QString::fromUtf8(language().passage))
                press(0, QString(c));
            return;
        }
        for (const QString& word : QString::fromUtf8(language().words).split(' ')) {
            for (QChar c : word)
                press(0, QString(c));
            press(Qt::Key_Down, QString());
        }
    }

    // What the input holds: the words (as the character panel reads them) or the text.
    std::string input() const
    {
        std::string held = window_->inputText();
        held.erase(held.find_last_not_of(' ') + 1);
        return held;
    }

    QString copied()
    {
        platform_.clipboard.clear();
        window_->trigger(ToolWindow::CmdCopyPuzzle);
        return platform_.clipboard;
    }

    SeededRandom random_{20261216};
    std::unique_ptr<ToolWindow> window_;
};

TEST_P(LanguagesAllTools, TypedMadeCopiedSavedAndOpenedAgain)
{
    const Language& lang = language();
    ASSERT_NO_FATAL_FAILURE(typeInput());
    const std::string typed = input();
    EXPECT_EQ(typed, toolEntry(kind()).textTool ? lang.passage : lang.words) << "every letter reaches the box";

    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 30000));
    QApplication::processEvents();
    // A crossword may leave out a word that crosses no other, and says so,
    // in any alphabet.
    if (kind() == ToolKind::Crossword && platform_.messages.size() == 1 &&
        platform_.messages[0].text.startsWith(QStringLiteral("Sorry! I have only managed")))
        platform_.messages.clear();
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages.front().text.toStdString();
    ASSERT_TRUE(window_->commandEnabled(ToolWindow::CmdCopyPuzzle));
    const QString copy = copied();
    const QRegularExpression letters(QString::fromUtf8(lang.letters));
    EXPECT_TRUE(copy.contains(letters)) << copy.toStdString();
    // No letter lost on the way: no "?" for a letter and no broken character.
    EXPECT_FALSE(copy.contains(QLatin1Char('?'))) << copy.toStdString();
    EXPECT_FALSE(copy.contains(QChar(0xFFFD))) << copy.toStdString();

    const std::string path = dir_ + "/" + lang.name + toolEntry(kind()).ownExtension;
    platform_.fileAnswers.push_back(path);
    window_->trigger(ToolWindow::CmdSaveAs);
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string bytes = wholeFile(path);
    EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), lang.marked);

    // Opened again: the same input and the same puzzle.
    platform_.fileAnswers.push_back(path);
    window_->trigger(ToolWindow::CmdOpen);
    QApplication::processEvents();
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages.front().text.toStdString();
    EXPECT_EQ(input(), typed);
    EXPECT_EQ(copied().toStdString(), copy.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LanguagesAllTools, testing::Combine(testing::ValuesIn(kTools), testing::ValuesIn(kLanguages)),
    [](const auto& info) {
        return QString(toolEntry(std::get<0>(info.param)).title).remove(QLatin1Char(' ')).toStdString() + "_" +
               std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace vantrel

#endif
