/*
 * Draws the two-band focus frame and places the per-window FocusMark overlay around a target
 * widget. The same FocusFrame::paint draws both this mark and the cell cursor of a grid.
 */
#include "gui/qt/FocusMark.h"

#include <QPainter>

namespace gui {

void FocusFrame::paint(QPainter& painter, const QRect& rect) {
    // bottom() is top + height - 1, so bottom() - kBand + 1 is the first of the last kBand rows.
    // The corners of the bands overlap.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), kBand), outer());
    painter.fillRect(QRect(rect.left(), rect.bottom() - kBand + 1, rect.width(), kBand), outer());
    painter.fillRect(QRect(rect.left(), rect.top(), kBand, rect.height()), outer());
    painter.fillRect(QRect(rect.right() - kBand + 1, rect.top(), kBand, rect.height()), outer());
    // The inner band starts kBand in from each side: a 20×20 rectangle leaves a 16×16 inner
    // rectangle at offset (2, 2).
    const QRect in = rect.adjusted(kBand, kBand, -kBand, -kBand);
    painter.fillRect(QRect(in.left(), in.top(), in.width(), kBand), inner());
    painter.fillRect(QRect(in.left(), in.bottom() - kBand + 1, in.width(), kBand), inner());
    painter.fillRect(QRect(in.left(), in.top(), kBand, in.height()), inner());
    painter.fillRect(QRect(in.right() - kBand + 1, in.top(), kBand, in.height()), inner());
}

// The mark lets every mouse event through, never takes focus, and stays hidden until follow places
// it.
FocusMark::FocusMark(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::follow(QWidget* target) {
    if (!target) {
        hide();
        return;
    }
    // The frame lies around the control, its inner band touching the control's edge.
    const int margin = 2 * FocusFrame::kBand;
    const QPoint corner = target->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(corner, target->size()).adjusted(-margin, -margin, margin, margin));
    // Raising the mark keeps it above sibling widgets that were created after it.
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    FocusFrame::paint(painter, rect());
}

} // namespace gui
