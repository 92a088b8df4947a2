#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

namespace vantrel {

class PictureToolbar;

// One picture button of the toolbar. It paints the bitmap of its current
// state and reports the mouse to the toolbar, which owns the state rules.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    PictureButton(PictureToolbar& bar, int index);
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureToolbar& bar_;
    int index_;
    QPixmap picture_;
};

// The toolbar of a tool window: 17 picture buttons in a row.
//
// `state_[n]` is the button's state: 1 normal, 2 highlighted (the mouse is over
// it), 3 pressed, 4 disabled. The picture of state s is the file
// "button" n "_" s ".bmp" in the bitmap folder; a file that is missing or
// unreadable is replaced by the same picture drawn in code, so the toolbar
// always works. Button 0 (Hide Toolbar) is never highlighted. A click on an
// enabled button emits clicked(n) on release over the button.
class PictureToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCount = 17;

    PictureToolbar(const QString& bitmapFolder, QWidget* parent = nullptr);

    // Enables or disables a button, loading its state-1 or state-4 picture;
    // nothing happens when it is already in that enabled state.
    void enableButton(int button, bool enabled);
    bool isButtonEnabled(int button) const { return state_[button] != 4; }
    int buttonState(int button) const { return state_[button]; }

    // Reloads the pictures of buttons 4 to 12 and 15 from their enabled state,
    // and puts every other button in state 1.
    void refresh();

    // The mouse is over the toolbar background, the content or the window:
    // every highlighted button goes back to normal.
    void clearHighlight();

    void setTip(int button, const QString& tip);
    PictureButton* button(int index) const { return buttons_[index]; }

    // Where the picture of a button in a state was loaded from (empty when
    // it was drawn in code); for tests.
    QString pictureSource(int button) const { return sources_[button]; }

    // The mouse rules, called by the buttons (and by tests).
    void mouseOver(int button);
    void mousePressed(int button);
    void mouseReleased(int button, bool over);

signals:
    void clicked(int button);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void show(int button, int state);

    QString folder_;
    std::array<PictureButton*, kCount> buttons_{};
    std::array<int, kCount> state_{};
    std::array<QString, kCount> sources_{};
};

}  // namespace vantrel
