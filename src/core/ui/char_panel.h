#pragma once

#include <QFrame>
#include <QToolButton>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/alphabet.h"

namespace vantrel {

// The extended character panel, in two pages with a strip of two page
// buttons below them.
//
// The first page: 66 buttons in 11 rows of 6. Button k (0 to 63) holds the
// character 192 + k (À to ÿ), button 64 the inverted question mark (191) and
// button 65 the inverted exclamation mark (161); each button's tag is its
// code as four digits ("0192" ... "0255", "0191", "0161").
//
// The alphabet page: the letters a keyboard may lack of one alphabet
// (panelLetters: for Latin alphabets their letters beyond A to Z, for Greek
// and Cyrillic every letter), small then capitals, in rows of six (more
// columns when eleven rows would not hold them). The alphabet is the one the
// teacher picked from the page button's menu, else the one the input is
// written in (chooseAlphabet over the input's text, the program's locale
// breaking ties); a basic Latin input (no letter beyond A to Z) gives the
// locale's alphabet, and with none there the page button reads "Alphabet"
// and a click on it opens the menu. Each letter button's tag is "U+" and its code point in
// hex ("U+03B1"). The page is rebuilt whenever it comes on show.
//
// The buttons never take the focus, so the box being edited keeps it.
class CharPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kCount = 66;

    explicit CharPanel(QWidget* parent = nullptr);

    static unsigned char codeOf(int button);
    static QString tagOf(int button);
    QToolButton* button(int k) const { return buttons_[k]; }

    // Where the alphabet page takes the input's text from (UTF-8); unset, the
    // page follows only the locale and the teacher's pick.
    void setInputSource(std::function<std::string()> source) { inputSource_ = std::move(source); }

    // The page buttons below the pages.
    QToolButton* firstPageButton() const { return firstPage_; }
    QToolButton* alphabetPageButton() const { return alphabetPage_; }
    bool alphabetPageShown() const { return alphabetShown_; }
    void showAlphabetPage();
    void showFirstPage();
    // The teacher's pick from the alphabet button's menu; nullopt follows the input.
    void pickAlphabet(std::optional<AlphabetId> id);
    const Alphabet& shownAlphabet() const { return *alphabet_; }
    // The alphabet page's letter buttons, in order.
    const std::vector<QToolButton*>& letterButtons() const { return letters_; }

signals:
    // The button index (-1 for a letter of the alphabet page) and the
    // character's code point.
    void chosen(int button, char32_t code);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Alphabet& alphabetToShow() const;
    void rebuildLetters();
    void showAlphabetName();
    void setPage(bool alphabet);

    std::array<QToolButton*, kCount> buttons_{};
    std::vector<QToolButton*> letters_;
    QToolButton* firstPage_ = nullptr;
    QToolButton* alphabetPage_ = nullptr;
    std::function<std::string()> inputSource_;
    std::optional<AlphabetId> picked_;
    const Alphabet* alphabet_ = nullptr;
    bool alphabetShown_ = false;
};

}  // namespace vantrel
