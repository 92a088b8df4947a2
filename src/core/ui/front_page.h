#pragma once

#include <QLabel>
#include <QMainWindow>
#include <array>

#include "core/tool_kind.h"

class QAction;
class QPushButton;

namespace vantrel {

class AppContext;

// A picture that reports single and double clicks.
class ClickPicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The main menu window: six buttons with their pictures, one per tool, on a
// teal content area of 9600 x 6600 twips kept centred. A tool whose window
// does not exist yet has its button, picture and menu item disabled.
class FrontPage : public QMainWindow {
    Q_OBJECT
public:
    explicit FrontPage(AppContext& context);

    QPushButton* toolButton(int k) const { return buttons_[k]; }
    ClickPicture* toolPicture(int k) const { return pictures_[k]; }
    QAction* toolsAction(int k) const { return toolsActions_[k]; }
    QAction* exitAction() const { return exit_; }
    QWidget* content() const { return content_; }
    void updateAvailableTools();

    // The tool of button k, in the order of the buttons.
    static ToolKind toolOf(int k);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void open(int k);

    AppContext& context_;
    QWidget* content_ = nullptr;
    std::array<QPushButton*, 6> buttons_{};
    std::array<ClickPicture*, 6> pictures_{};
    std::array<QAction*, 6> toolsActions_{};
    QAction* exit_ = nullptr;
};

// The splash window: grey, borderless, centred, with the picture and the
// name "Vantrel" in Arial 36 bold red. It shows the hourglass while it stands.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();
};

}  // namespace vantrel
