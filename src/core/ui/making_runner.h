#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "core/step_status.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace vantrel {

class Platform;

// What the runner needs of an engine stepper: one tick, a cancel request
// that the next tick honours, and the progress label's text after a turn
// (Windows-1252; may be left empty when the label does not change).
struct MakingSteps {
    std::function<StepStatus()> step;
    std::function<void()> requestCancel;
    std::function<std::string()> progressText;
};

// The steps of any stepper with step() and requestCancel(), and with
// progressText() when it has one. The stepper must outlive the run.
template <class Stepper>
MakingSteps stepsOf(Stepper& stepper)
{
    MakingSteps steps;
    steps.step = [&stepper] { return stepper.step(); };
    steps.requestCancel = [&stepper] { stepper.requestCancel(); };
    if constexpr (requires { stepper.progressText(); })
        steps.progressText = [&stepper] { return std::string(stepper.progressText()); };
    return steps;
}

// How one making shows itself.
struct MakingPlan {
    QString title = QStringLiteral("Making up Puzzle");
    QString progress;        // the progress label's first text
    QPointF cancelBoxAt;     // twips in the content area
    int startDelayMs = 20;   // before the first turn
    int finishDelayMs = 20;  // between the last step and the report
};

// Runs a making on the GUI thread and shows the `CancelBox` meanwhile.
//
// The first turn comes `startDelayMs` after start(); each turn is a 1 ms
// one-shot timer that runs steps until one ends the run or about 8 ms have
// passed, so the window repaints and reacts between turns. The longest turn
// is recorded. The box's Cancel button asks the stepper to cancel, which the
// next turn honours; cancel() (any command, a top menu opening) ends the run
// at once: a run whose steps are over but whose report is still waiting is
// reported as finished, any other gets its cancel request and one more step.
// At the end the box is hidden, the pointer restored and `ended` called with
// Finished, Failed or Cancelled.
class MakingRunner : public QObject {
    Q_OBJECT
public:
    static constexpr double kBoxWidth = 2775;  // twips
    static constexpr double kBoxHeight = 1320;

    MakingRunner(QWidget* content, Platform& platform, std::function<void(StepStatus)> ended);

    void start(MakingSteps steps, const MakingPlan& plan);
    bool running() const { return running_; }
    void cancel();

    QFrame* cancelBox() const { return cancelBox_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* progressLabel() const { return progressLabel_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // The longest event-loop turn of the last run, in milliseconds.
    double longestTurnMs() const { return longestTurnMs_; }

private:
    void turn();
    void end(StepStatus status);

    Platform& platform_;
    std::function<void(StepStatus)> ended_;
    MakingSteps steps_;
    QFrame* cancelBox_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QTimer startTimer_;
    QTimer turnTimer_;
    QTimer finishTimer_;
    bool running_ = false;
    StepStatus last_ = StepStatus::Running;
    double longestTurnMs_ = 0;
};

}  // namespace vantrel
