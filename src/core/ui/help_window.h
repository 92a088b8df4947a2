#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/ui/app_context.h"

class QPushButton;

namespace vantrel {

// One page of help: paragraphs drawn one below the other. In a paragraph,
// text between braces is a menu or command name and is drawn in red; a
// paragraph that starts with "-  " is a list item and is indented, its
// continuation lines too; an empty paragraph is an empty line.
struct HelpContent {
    QString caption;
    std::vector<QString> page1;
    std::vector<QString> page2;  // empty for a one-page window
};

HelpContent helpContent(HelpPage page);

// The drawing surface of a help window: white, Verdana 9.75 point, paragraph
// lines from print column 2, list lines from column 3, wrapped at the width.
class HelpSurface : public QWidget {
    Q_OBJECT
public:
    explicit HelpSurface(QWidget* parent);
    void setPage(const std::vector<QString>* lines);
    // The pieces drawn in red on the current page, in order (for tests).
    QStringList redPieces() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<QString>* lines_ = nullptr;
};

// A help window: a fixed dialog with its page and Back, Next and Close (a
// one-page window has only Close). It always opens on page 1. Enter presses
// the focused button, Escape closes the window.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(HelpPage page);
    void showFirstPage();
    void showSecondPage();
    int pageShown() const { return page_; }
    bool twoPages() const { return !content_.page2.empty(); }
    QPushButton* backButton() const { return back_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* closeButton() const { return close_; }
    HelpSurface* surface() const { return surface_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpContent content_;
    HelpSurface* surface_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
    int page_ = 1;
};

// Help > About Vantrel.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);
    QPushButton* closeButton() const { return close_; }

private:
    QPushButton* close_ = nullptr;
};

}  // namespace vantrel
