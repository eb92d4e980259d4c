/*
 * Draws a picture scaled to fit the widget and lets the user drag out a piece of it with the left
 * button. The drag is kept in widget coordinates and converted to picture pixels on release, when
 * uitsnede is emitted. Painting, clipping and conversion all rely on doel() for where the picture
 * lies.
 */
#include "lesmaker/PlaatjeVak.h"

#include <QMouseEvent>
#include <QPainter>

#include "lesmaker/PlaatjePassen.h"

namespace {

// A smaller drag is a click, not a piece to keep.
constexpr int kMinSlepen = 8;

} // namespace

PlaatjeVak::PlaatjeVak(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setStyleSheet(QStringLiteral("background: #e8f0e0; border: 1px solid #b0b0b0;"));
    setCursor(Qt::CrossCursor);
    setToolTip(QStringLiteral("Sleep over het plaatje om alleen dat stuk te houden"));
}

void PlaatjeVak::zetPlaatje(const QPixmap& plaatje)
{
    plaatje_ = plaatje;
    slepen_ = {};
    update();
}

QSize PlaatjeVak::sizeHint() const
{
    return PlaatjePassen::kVak / 2;
}

QSize PlaatjeVak::minimumSizeHint() const
{
    return PlaatjePassen::kVak / 5;
}

// The picture's place in the widget, centred with its shape kept: in an area of 248 by 238, a
// picture of 1000 by 500 gets 248 by 124.
QRect PlaatjeVak::doel() const
{
    const QRect vak = contentsRect().adjusted(1, 1, -1, -1);
    QSize maat = plaatje_.size();
    maat.scale(vak.size(), Qt::KeepAspectRatio);
    QRect uit(QPoint(), maat);
    uit.moveCenter(vak.center());
    return uit;
}

void PlaatjeVak::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (plaatje_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(doel(), plaatje_);
    if (!slepen_.isNull()) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 60));
        // A one-pixel pen draws past the right and bottom of the rectangle, hence one less.
        p.drawRect(slepen_.adjusted(0, 0, -1, -1));
    }
}

void PlaatjeVak::mousePressEvent(QMouseEvent* event)
{
    // An x of -1 in begin_ means no drag is under way, so moves after a press beside the picture
    // select nothing.
    if (event->button() == Qt::LeftButton && !plaatje_.isNull() && doel().contains(event->position().toPoint()))
        begin_ = event->position().toPoint();
    else
        begin_ = {-1, -1};
    QLabel::mousePressEvent(event);
}

void PlaatjeVak::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && begin_.x() >= 0) {
        // normalized() allows dragging up or left; the intersection keeps the selection on the
        // picture.
        slepen_ = QRect(begin_, event->position().toPoint()).normalized() & doel();
        update();
    }
    QLabel::mouseMoveEvent(event);
}

void PlaatjeVak::mouseReleaseEvent(QMouseEvent* event)
{
    const QRect stuk = slepen_;
    slepen_ = {};
    begin_ = {-1, -1};
    update();
    if (event->button() == Qt::LeftButton && stuk.width() >= kMinSlepen && stuk.height() >= kMinSlepen) {
        // From the widget to the picture's own pixels.
        const QRect d = doel();
        // One factor serves both directions because doel() keeps the shape: 1000 pixels drawn 250
        // wide gives 4, so an offset of 30 becomes 120.
        const double schaal = double(plaatje_.width()) / d.width();
        const QRect inPlaatje(qRound((stuk.x() - d.x()) * schaal), qRound((stuk.y() - d.y()) * schaal),
                              qRound(stuk.width() * schaal), qRound(stuk.height() * schaal));
        // Rounding can carry the piece just over the edge, so it is clipped to the picture.
        Q_EMIT uitsnede(inPlaatje & plaatje_.rect());
    }
    QLabel::mouseReleaseEvent(event);
}
