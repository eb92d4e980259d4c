#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

#include "toolkit/Clickable.h"

class Screen;

// A picture, stretched to the control or drawn at its own size (times the
// screen's scale). Clicking it emits clicked() when it is enabled.
class ImageControl : public QWidget, public Clickable {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent, const QString& name);

    void setPicture(const QPixmap& picture);
    // A picture that fills the control, kept in one form only: drawn at the
    // size shown, or, when the control is larger than the picture's own
    // pixels (a big screen), as those pixels, stretched as they are painted.
    // Made from source when painted at a new size.
    void setFittedPicture(std::function<QImage()> source);
    // The same with the picture already drawn at the control's size (by
    // drawnImage, on any thread); source makes it again at another size.
    void setFittedPicture(std::function<QImage()> source, const QImage& drawn);
    // A picture drawn at `size` as a fitted picture is drawn (in its own
    // shape when it has no transparency and `keepOpaqueShape`).
    static QImage drawnImage(const QSize& size, const QImage& source, bool keepOpaqueShape);
    // The pixels a pixmap made of `image` holds: premultiplied, or without
    // alpha when no pixel lets anything through, as the raster platform
    // converts them. Drawn from these, a picture looks exactly as drawn
    // from its pixmap. Safe on any thread.
    static QImage pixmapPixels(const QImage& image);
    // The picture as shown; a fitted one is drawn at the control's size.
    QPixmap picture() const;
    // The bytes the control keeps for its picture.
    qsizetype pictureBytes() const;
    void clearPicture() { setPicture(QPixmap()); }

    void setStretch(bool stretch);
    // A stretched picture without transparency (a photo) drawn in its own
    // shape, as large as fits and centred, instead of filling the control:
    // round it the control shows what lies behind, as it does through the
    // transparent edges of a drawing, which is still stretched.
    void setKeepOpaqueShape(bool keep);
    bool keepsOpaqueShape() const { return keepOpaqueShape_; }
    void setBorder(bool border);
    bool hasBorder() const { return border_; }
    void setTag(const QString& tag) { tag_ = tag; }
    const QString& tag() const { return tag_; }
    // The tooltip, also announced by screen readers.
    void setTip(const QString& tip);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void fit() const;
    QPixmap drawnAt(const QSize& size, const QImage& source) const;
    // A fitted picture not yet made for the control's present size.
    bool stale() const { return source_ && shownAt_ != size(); }

    mutable QPixmap picture_;
    // The source's own pixels, kept instead of picture_ when they are fewer bytes.
    mutable QImage own_;
    // Drawn ahead for the size it names, until painted.
    mutable QImage drawn_;
    mutable QSize shownAt_;
    std::function<QImage()> source_;
    QString tag_;
    bool stretch_ = true;
    bool keepOpaqueShape_ = false;
    bool border_ = false;
    bool pressed_ = false;
};

// An icon of a screen's icon bar: a kIconTwips square picture (Layout.h) with
// its tooltip; the screen places it.
ImageControl* makeIcon(Screen& screen, const char* name, const QPixmap& picture, const QString& tip);
