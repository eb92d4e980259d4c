#include "toolkit/Style.h"

#include "toolkit/DesignFonts.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// Buttons that were given a face colour carry it in this property.
bool hasFace(const QWidget* widget)
{
    return widget && widget->property(kFaceColourProperty).isValid();
}

// The style the faces are drawn over: the one asked for, when Qt knows it.
QStyle* createBase(const QString& name)
{
    QStyle* base = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    return base ? base : QStyleFactory::create(QStringLiteral("Fusion"));
}

// Fusion (or the style asked for) for everything, except the buttons with a face colour: those are
// drawn as the classic graphical button, the face flat in its colour inside a
// thin bevel that is raised, or sunken while the button is down; and panels,
// which keep their colour inside an etched line that their caption interrupts.
class KwekeloStyle : public QProxyStyle {
public:
    explicit KwekeloStyle(const QString& base) : QProxyStyle(createBase(base)) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (!hasFace(widget)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool down = option->state & (State_Sunken | State_On);
        switch (element) {
        case CE_PushButton:
            if (auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
                QStyleOptionButton label(*button);
                label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
                proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
                if (button->state & State_HasFocus)
                    proxy()->drawPrimitive(PE_FrameFocusRect, button, painter, widget);
                return;
            }
            break;
        case CE_PushButtonBevel: {
            const QColor face = option->palette.color(QPalette::Button);
            drawFace(option->rect, option->state & State_Enabled ? face : disabledFace(face), down, painter);
            return;
        }
        case CE_PushButtonLabel: {
            // The caption moves with the face while the button is down.
            if (auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
                button && (down || !(option->state & State_Enabled))) {
                QStyleOptionButton shown(*button);
                if (down)
                    shown.rect.translate(1, 1);
                if (!(option->state & State_Enabled))
                    shown.palette.setColor(QPalette::ButtonText, kDisabledCaption);
                QProxyStyle::drawControl(element, &shown, painter, widget);
                return;
            }
            break;
        }
        default:
            break;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = classicFrame(control, option);
        if (!box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The caption interrupts the top line, as on a classic frame.
        const QRect label = proxy()->subControlRect(control, option, SC_GroupBoxLabel, widget);
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(*box);
        frame.rect = proxy()->subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        QRegion outside(box->rect);
        if (!box->text.isEmpty())
            outside -= label.adjusted(-kCaptionGap, 0, kCaptionGap, 0);
        painter->setClipRegion(outside);
        proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
        painter->restore();
        if (!box->text.isEmpty())
            proxy()->drawItemText(painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
                                  box->state & State_Enabled, box->text, QPalette::WindowText);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* box = classicFrame(control, option);
        if (!box)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const int height = box->fontMetrics.height();
        switch (part) {
        case SC_GroupBoxFrame:
            return box->rect.adjusted(0, height / 2, 0, 0);
        case SC_GroupBoxLabel:
            return QRect(height / 2, 0, box->fontMetrics.horizontalAdvance(box->text) + 1, height)
                .intersected(box->rect);
        case SC_GroupBoxContents:
            return box->rect.adjusted(2, height, -2, -2);
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect && hasFace(widget)) {
            // A dotted line inside the bevel; the face keeps its colour.
            painter->save();
            QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(widget->rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
            painter->restore();
            return;
        }
        if (element == PE_FrameGroupBox) {
            // An etched line around the panel; inside, the panel's own colour
            // (the standard frame shades it a little darker).
            painter->save();
            const QRect r = option->rect.adjusted(0, 0, -2, -2);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QColor(0x80, 0x80, 0x80));
            painter->drawRect(r);
            painter->setPen(Qt::white);
            painter->drawRect(r.translated(1, 1));
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static constexpr int kFocusInset = 3;
    static constexpr int kCaptionGap = 2; // line left open on each side of a frame's caption

    // A panel with a line around it (not a flat one, not a check box title).
    static const QStyleOptionGroupBox* classicFrame(ComplexControl control, const QStyleOptionComplex* option)
    {
        if (control != CC_GroupBox)
            return nullptr;
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (!box || (box->features & QStyleOptionFrame::Flat) || (box->subControls & SC_GroupBoxCheckBox))
            return nullptr;
        return box;
    }

    static void drawFace(const QRect& rect, const QColor& face, bool down, QPainter* painter)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(rect, face);
        const QColor light = Qt::white;
        const QColor shadow(0x80, 0x80, 0x80);
        const QColor dark = Qt::black;
        const QRect outer = rect;
        const QRect inner = rect.adjusted(1, 1, -1, -1);
        auto edges = [painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
            painter->setPen(topLeft);
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->setPen(bottomRight);
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomRight());
        };
        if (down) {
            edges(outer, dark, light);
            edges(inner, shadow, face);
        } else {
            edges(outer, light, dark);
            edges(inner, face, shadow);
        }
        painter->restore();
    }
};

} // namespace

QColor disabledFace(const QColor& face)
{
    const QColor grey(0xC0, 0xC0, 0xC0);
    return QColor((face.red() * 2 + grey.red() * 3) / 5, (face.green() * 2 + grey.green() * 3) / 5,
                  (face.blue() * 2 + grey.blue() * 3) / 5);
}

void applyStyle(const QString& baseStyle)
{
    QApplication::setStyle(new KwekeloStyle(baseStyle));
    DesignFonts::nameSubstitutes();
}

namespace {

// Where the mark goes: the whole control, but beside the tick of a check box
// and the circle of an option button, which must stay readable.
QRect markedArea(const QWidget* control)
{
    const bool isCheckBox = qobject_cast<const QCheckBox*>(control) != nullptr;
    if (!isCheckBox && !qobject_cast<const QRadioButton*>(control))
        return control->rect();
    QStyleOptionButton option;
    option.initFrom(control);
    const QStyle::SubElement indicator = isCheckBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
    const QRect box = control->style()->subElementRect(indicator, &option, control);
    QRect area = control->rect();
    area.setLeft(std::min(box.right() + 1, area.right()));
    return area;
}

} // namespace

namespace FocusMark {

bool shows(const QWidget* control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paint(QPainter& painter, const QWidget* control)
{
    if (!shows(control))
        return;
    // A black edge round a broad blue band: it shows on the grey tiles, the
    // yellow and green buttons, the capsules and the pictures alike.
    const Screen* screen = Screen::of(control);
    const double scale = screen ? screen->scale() : 1.0;
    const qreal edge = std::max(2.0, 2.0 * scale);
    const qreal band = std::max(3.0, 3.5 * scale);
    const QRectF outer = QRectF(markedArea(control)).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    const QRectF middle = outer.adjusted((edge + band) / 2, (edge + band) / 2, -(edge + band) / 2, -(edge + band) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x10, 0x50, 0xFF), band));
    painter.drawRoundedRect(middle, band, band);
    painter.setPen(QPen(Qt::black, edge));
    painter.drawRoundedRect(outer, edge + band, edge + band);
    painter.restore();
}

void paintOver(QWidget* control)
{
    if (!shows(control))
        return;
    QPainter painter(control);
    paint(painter, control);
}

} // namespace FocusMark
