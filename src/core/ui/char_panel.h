#pragma once

#include <QFrame>
#include <QToolButton>
#include <array>

namespace vantrel {

// The extended character panel: 66 buttons in 11 rows of 6. Button k (0 to
// 63) holds the Windows-1252 character 192 + k, button 64 the inverted
// question mark (191) and button 65 the inverted exclamation mark (161); each
// button's tag is its code as four digits ("0192" ... "0255", "0191",
// "0161"). The buttons never take the focus, so the box being edited keeps it.
class CharPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kCount = 66;

    explicit CharPanel(QWidget* parent = nullptr);

    static unsigned char codeOf(int button);
    static QString tagOf(int button);
    QToolButton* button(int k) const { return buttons_[k]; }

signals:
    // The button index and the character's code.
    void chosen(int button, char32_t code);

private:
    std::array<QToolButton*, kCount> buttons_{};
};

}  // namespace vantrel
