#include "toolkit/Controls.h"

#include <algorithm>
#include <cmath>

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/Screen.h"
#include "toolkit/Style.h"
#include "toolkit/TextFit.h"

QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

namespace {

// The keyboard's focus mark goes over whatever the control drew.
void markFocus(QWidget* control)
{
    if (!FocusMark::shows(control))
        return;
    QPainter painter(control);
    FocusMark::paint(painter, control);
}

} // namespace

ImageControl::ImageControl(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
}

void ImageControl::setPicture(const QPixmap& picture)
{
    source_ = nullptr;
    own_ = QImage();
    shownAt_ = QSize();
    picture_ = picture;
    update();
}

void ImageControl::setFittedPicture(std::function<QImage()> source)
{
    source_ = std::move(source);
    stretch_ = true;
    picture_ = QPixmap();
    own_ = QImage();
    shownAt_ = QSize();
    update();
}

namespace {

// Drawn as a stretched picture is drawn, so that both forms look the same.
void drawStretched(QPainter& painter, const QRect& target, const QImage& source)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(target), source, QRectF(source.rect()));
}

QPixmap drawnAt(const QSize& size, const QImage& source)
{
    QPixmap fitted(size);
    fitted.fill(Qt::transparent);
    QPainter painter(&fitted);
    drawStretched(painter, fitted.rect(), source);
    painter.end();
    return fitted;
}

} // namespace

void ImageControl::fit() const
{
    const QImage source = own_.isNull() ? source_() : own_;
    picture_ = QPixmap();
    own_ = QImage();
    shownAt_ = size();
    if (source.isNull() || size().isEmpty())
        return;
    const qsizetype fittedBytes = qsizetype(size().width()) * size().height() * 4;
    if (source.sizeInBytes() < fittedBytes)
        own_ = source;
    else
        picture_ = drawnAt(size(), source);
}

QPixmap ImageControl::picture() const
{
    if (!source_)
        return picture_;
    if (stale())
        fit();
    return own_.isNull() ? picture_ : drawnAt(size(), own_);
}

qsizetype ImageControl::pictureBytes() const
{
    return own_.sizeInBytes() + qsizetype(picture_.width()) * picture_.height() * picture_.depth() / 8;
}

void ImageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The old size is let go now, not when next painted.
    if (stale())
        picture_ = QPixmap();
}

void ImageControl::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void ImageControl::setBorder(bool border)
{
    border_ = border;
    update();
}

void ImageControl::setTip(const QString& tip)
{
    setToolTip(tip);
    setAccessibleName(tip);
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (stale())
        fit();
    QPainter painter(this);
    if (!own_.isNull()) {
        drawStretched(painter, rect(), own_);
    } else if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_) {
            painter.drawPixmap(rect(), picture_);
        } else {
            const Screen* screen = Screen::of(this);
            const double scale = screen ? screen->scale() : 1.0;
            painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(picture_.size()) * scale), picture_,
                               QRectF(picture_.rect()));
        }
    }
    if (border_) {
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.end();
    markFocus(this);
}

ImageControl* makeIcon(Screen& screen, const char* name, const QPixmap& picture, const QString& tip)
{
    auto* icon = new ImageControl(&screen, QString::fromLatin1(name));
    icon->setPicture(picture);
    icon->setTip(tip);
    return icon;
}

namespace {

// A click is a left press and its release over the same control.
bool isClick(bool& pressed, const QWidget* control, const QMouseEvent* release)
{
    const bool click =
        pressed && release->button() == Qt::LeftButton && control->rect().contains(release->position().toPoint());
    pressed = false;
    return click && control->isEnabled();
}

} // namespace

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(pressed_, this, event))
        Q_EMIT clicked();
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent)
{
    setObjectName(name);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (property("autoSize").toBool())
        adjustSize();
}

void Label::setForeColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    setPalette(pal);
}

void Label::setBackColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Label::setAutoSize(bool autoSize)
{
    setProperty("autoSize", autoSize);
    setWordWrap(!autoSize);
    if (autoSize)
        adjustSize();
}

void Label::setHorizontalAlignment(Qt::Alignment alignment)
{
    setAlignment(alignment | Qt::AlignTop);
}

void Label::setShrinkToFit(bool shrink)
{
    shrinkToFit_ = shrink;
    update();
}

void Label::setBreakAtBlankRuns(bool breakAtRuns)
{
    breakAtBlankRuns_ = breakAtRuns;
    update();
}

QStringList Label::shownLines(QFont* font) const
{
    QString caption = text();
    if (breakAtBlankRuns_)
        caption = TextFit::breakAtBlankRuns(caption);
    QFont shown = this->font();
    QStringList lines;
    const Screen* screen = Screen::of(this);
    if (!wordWrap() || shrinkToFit_) {
        lines = caption.split(QLatin1Char('\n'));
    } else if (screen) {
        // The lines and the size the text has in its box at the design size.
        QFont design = screen->designFont(this);
        const int designFull = design.pixelSize();
        const QRectF twips = screen->twipsOf(this);
        const int designHeight =
            twips.isNull()
                ? height()
                : int(std::lround(twips.bottom() / kTwipsPerPixel) - std::lround(twips.top() / kTwipsPerPixel));
        lines = TextFit::fittingLines(caption, design, QSize(screen->designWidth(this), designHeight));
        if (design.pixelSize() != designFull && shown.pixelSize() > 0)
            shown.setPixelSize(
                std::max(1, int(std::lround(shown.pixelSize() * double(design.pixelSize()) / designFull))));
    } else {
        lines = TextFit::wrapLines(caption, shown, width());
    }
    if (wordWrap()) {
        const int full = shown.pixelSize();
        for (int px = full; px > full / 2 && !TextFit::fits(lines, shown, size());)
            shown.setPixelSize(--px);
    }
    if (font)
        *font = shown;
    return lines;
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!wordWrap() || text().isEmpty()) {
        // Sized to its text: nothing to fit.
        QLabel::paintEvent(event);
    } else {
        QFont shown;
        const QStringList lines = shownLines(&shown);
        QPainter painter(this);
        painter.setFont(shown);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect(), static_cast<int>(alignment()), lines.join(QLatin1Char('\n')));
    }
    markFocus(this);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = isClick(pressed_, this, event);
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}

Button::Button(QWidget* parent, const QString& name, const QString& caption, const QColor& face)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    if (face.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Button, face);
        pal.setColor(QPalette::ButtonText, Qt::black);
        setPalette(pal);
        setProperty(kFaceColourProperty, face);
    }
    setAutoDefault(false);
}

QStringList Button::shownLines(QFont* font) const
{
    const QString plain = QString(text()).remove(QLatin1Char('&'));
    QFont shown = this->font();
    const QStringList lines = QFontMetrics(shown).horizontalAdvance(plain) <= faceRoom().width()
                                  ? QStringList{plain}
                                  : TextFit::fittingLines(plain, shown, faceRoom().size());
    if (font)
        *font = shown;
    return lines;
}

QRect Button::faceRoom() const
{
    return rect().adjusted(4, 2, -4, -2);
}

void Button::paintEvent(QPaintEvent* event)
{
    QFont shown;
    if (shownLines(&shown).size() == 1 && shown == font()) {
        QPushButton::paintEvent(event);
        markFocus(this);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int shift = isDown() && property(kFaceColourProperty).isValid() ? 1 : 0;
    painter.setFont(shown);
    painter.drawText(faceRoom().translated(shift, shift), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     text());
    painter.end();
    markFocus(this);
}

Frame::Frame(QWidget* parent, const QString& name, const QString& caption) : QGroupBox(caption, parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
}

void Frame::setBackColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void Frame::setForeColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void Frame::setBorderless()
{
    setFlat(true);
    setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(caption, parent)
{
    setObjectName(name);
}

void CheckBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    markFocus(this);
}

void CheckBox::setColors(const QColor& back, const QColor& fore)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, fore);
    setPalette(pal);
    // A button fills itself from the Button role; this one lies on its panel.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption) : QRadioButton(caption, parent)
{
    setObjectName(name);
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    markFocus(this);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    // Qt takes the other buttons of the group out of the Tab chain; each tune
    // stays a Tab stop of its own.
    QRadioButton::focusInEvent(event);
    for (OptionButton* button : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(Qt::StrongFocus);
}

void OptionButton::setBackColor(const QColor& back)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

TextBox::TextBox(QWidget* parent, const QString& name) : QPlainTextEdit(parent)
{
    setObjectName(name);
}

bool TextBox::event(QEvent* event)
{
    const bool done = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint)
        markFocus(this);
    return done;
}

bool TextBox::viewportEvent(QEvent* event)
{
    const bool done = QPlainTextEdit::viewportEvent(event);
    if (event->type() == QEvent::Paint)
        markFocus(viewport());
    return done;
}

Shape::Shape(QWidget* parent, const QString& name, const QColor& fill) : QWidget(parent), fill_(fill)
{
    setObjectName(name);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(QWidget* parent, const QString& name, const QColor& colour) : QWidget(parent), colour_(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

void Clickable::becomeClickable(QWidget& control)
{
    clickable_ = true;
    control.setFocusPolicy(Qt::TabFocus);
}

void ImageControl::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&ImageControl::clicked))
        becomeClickable(*this);
    QWidget::connectNotify(signal);
}

void Label::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Label::clicked))
        becomeClickable(*this);
    QLabel::connectNotify(signal);
}
