#pragma once

#include <QDialog>

#include "core/app_settings.h"
#include "core/font_spec.h"
#include "core/ui/platform.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vantrel {

// The font of the heading boxes. The boxes show a font of s points at
// s - floor(s / 10) points; the Font button presets the font dialog with the
// shown size d read back as d + floor(d / 9), and a chosen size s is shown at
// s - floor(s / 10) again. OK stores the read-back size.
class HeadingFontBox {
public:
    void takeStored(const FontSpec& stored);
    FontSpec stored() const;
    const FontSpec& shown() const { return shown_; }
    // Runs the font dialog; true when the user chose a font.
    bool choose(Platform& platform, QWidget* parent);

private:
    FontSpec shown_;
};

// The common base of the three heading dialogs: fixed size, centred, no
// system menu, and the Font, OK and Cancel buttons; F1 shows the printing
// help page above the dialog. The two dialogs that start
// a print job add Preview, which stores what OK stores and closes with
// kPreviewResult, so that the job shows the sheet before the print dialog.
// Platform::runDialog runs them, so tests can fill and click them.
class HeadingDialogBase : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPreviewResult = 2;

    QPushButton* fontButton() const { return fontButton_; }
    QPushButton* previewButton() const { return previewButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    const HeadingFontBox& font() const { return font_; }

protected:
    HeadingDialogBase(AppSettings& settings, Platform& platform, QWidget* parent, const QString& caption,
                      double widthTwips, double heightTwips);
    void addPreviewButton();
    void placeButtons(double y);
    virtual void applyFont() = 0;
    virtual void store() = 0;
    virtual void clearBoxes() = 0;
    // The box the font shows in; it takes the focus back from the font dialog.
    virtual QWidget* headingBox() const = 0;

    AppSettings& settings_;
    Platform& platform_;
    HeadingFontBox font_;
    QPushButton* fontButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// View > Headings: the worksheet heading and the answer-sheet heading.
class HeadingsDialog : public HeadingDialogBase {
    Q_OBJECT
public:
    HeadingsDialog(AppSettings& settings, Platform& platform, QWidget* parent);
    // Fills the boxes from the settings and sets the focus, as on opening.
    void prepare();
    QPlainTextEdit* instText() const { return instText_; }
    QLineEdit* answerText() const { return answerText_; }

protected:
    void applyFont() override;
    void store() override;
    void clearBoxes() override;
    QWidget* headingBox() const override;

private:
    QPlainTextEdit* instText_ = nullptr;
    QLineEdit* answerText_ = nullptr;
};

// What the caller of GetPrint or GetTitle shows and the choices it reads
// back. Fill the page is one choice of the three grid tools: OK or Preview
// in either dialog stores it in the settings (fillPage), where the next
// print of any of them finds it.
struct PrintChoices {
    bool showClueChoice = false;  // word tools
    bool ownCluesEnabled = true;
    std::int16_t clueMode = 1;     // 1 hidden words, 2 own clues, 0 none
    bool showNumbering = false;    // text tools
    bool numberingEnabled = true;  // false: the box stands unticked and disabled
    bool numberLines = false;
    bool showSpacing = false;
    bool doubleSpace = false;
    bool showFillPage = false;  // grid tools
    bool fillPage = false;
};

// File > Print: the heading and instructions and the tool's print choices.
class GetPrintDialog : public HeadingDialogBase {
    Q_OBJECT
public:
    GetPrintDialog(AppSettings& settings, Platform& platform, QWidget* parent);
    void prepare(const PrintChoices& choices);
    PrintChoices choices() const;
    QPlainTextEdit* instText() const { return instText_; }
    QRadioButton* clueOption(int mode) const;  // 1, 2 or 0
    QCheckBox* numberBox() const { return check1_; }
    QRadioButton* doubleSpaceOption() const { return doubleOption_; }
    QCheckBox* fillPageBox() const { return fillPage_; }

protected:
    void applyFont() override;
    void store() override;
    void clearBoxes() override;
    QWidget* headingBox() const override;

private:
    QPlainTextEdit* instText_ = nullptr;
    QRadioButton* wordsOption_ = nullptr;
    QRadioButton* cluesOption_ = nullptr;
    QRadioButton* noneOption_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QRadioButton* singleOption_ = nullptr;
    QRadioButton* doubleOption_ = nullptr;
    QCheckBox* fillPage_ = nullptr;
    PrintChoices setup_;
};

// File > Print Answers: the answer-sheet heading.
class GetTitleDialog : public HeadingDialogBase {
    Q_OBJECT
public:
    GetTitleDialog(AppSettings& settings, Platform& platform, QWidget* parent);
    void prepare(const PrintChoices& choices);
    PrintChoices choices() const;
    QLineEdit* answerText() const { return answerText_; }
    QCheckBox* numberBox() const { return check1_; }
    QCheckBox* fillPageBox() const { return fillPage_; }

protected:
    void applyFont() override;
    void store() override;
    void clearBoxes() override;
    QWidget* headingBox() const override;

private:
    QLineEdit* answerText_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QRadioButton* singleOption_ = nullptr;
    QRadioButton* doubleOption_ = nullptr;
    QCheckBox* fillPage_ = nullptr;
    PrintChoices setup_;
};

}  // namespace vantrel
