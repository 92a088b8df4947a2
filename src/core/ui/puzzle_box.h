#pragma once

#include <QWidget>

#include "core/draw_list.h"

namespace vantrel {

// The puzzle picture `Box`: paints the draw list the engine built, in twips
// from its top-left corner, and keeps it so that a covered window repaints.
// An item without a colour takes the colour last set, which carries over from
// one drawing to the next as on a real picture.
class PuzzleBox : public QWidget {
    Q_OBJECT
public:
    explicit PuzzleBox(QWidget* parent);
    void setDrawList(DrawList list);
    void clear();
    const DrawList& drawList() const { return list_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawList list_;
    Rgb carried_ = kBlack;
};

}  // namespace vantrel
