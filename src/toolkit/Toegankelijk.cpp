/*
 * Makes the hand-made widgets known to screen readers and holds the rules for pressing,
 * availability, focus mark and reading order that the keyboard code uses too. Once installed, the
 * factory picks an interface by class name. Those interfaces read a side table, filled through
 * noemNaar and zetBeschikbaar, for a control's name and whether it can be used now. A press from a
 * screen reader ends in druk, the same path the keys take.
 */
#include "toolkit/Toegankelijk.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <algorithm>

#include "toolkit/Controls.h"
#include "toolkit/Screen.h"

namespace {

// What a control carries besides its own properties. The label pointer turns null when the label
// is destroyed, after which the name comes from the next source; an empty function sets no limit.
struct Extra {
    QPointer<QLabel> naamLabel;
    std::function<bool()> beschikbaar;
};

// Keyed by the control; an entry goes when its control is destroyed.
QHash<const QObject*, Extra>& extras()
{
    static QHash<const QObject*, Extra> map;
    return map;
}

// Finds or makes the entry of a control. The reference points into the hash and may go stale at
// the next insertion, so assign through it at once and don't keep it.
Extra& extraVoor(QWidget* control)
{
    auto& map = extras();
    // Tested before map[control] makes the entry, so the clean-up is connected once per control.
    // Without the clean-up, a new control at the same address would inherit the old one's name and
    // limit.
    if (!map.contains(control))
        QObject::connect(control, &QObject::destroyed, [control] { extras().remove(control); });
    return map[control];
}

// Looks without adding: null means nothing was ever set for this control. Like the reference
// above, the pointer is for immediate use only.
const Extra* zoekExtra(const QWidget* control)
{
    const auto& map = extras();
    const auto it = map.constFind(control);
    return it == map.cend() ? nullptr : &it.value();
}

// Both the class and the property count. A control on which the property was never set yields an
// invalid value, which reads as false.
bool isKlikbaar(const QWidget* control)
{
    return (qobject_cast<const ImageControl*>(control) || qobject_cast<const Label*>(control)) &&
           control->property("klikbaar").toBool();
}

// A picture or a label: a push button when it can be clicked, otherwise a
// graphic or plain text.
class KlikInterface : public QAccessibleWidget {
public:
    KlikInterface(QWidget* control, QAccessible::Role rustRol) : QAccessibleWidget(control), rustRol_(rustRol) {}

    // Worked out on each call, so a picture becomes a button, or a graphic again, as soon as its
    // property changes.
    QAccessible::Role role() const override { return isKlikbaar(widget()) ? QAccessible::Button : rustRol_; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // The name comes from the first source that applies: the linked label, the accessible
        // name, then the control's own text. A linked label wins even while its text is empty, and
        // is read afresh each time.
        if (const Extra* extra = zoekExtra(widget()); extra && extra->naamLabel)
            return extra->naamLabel->text();
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A control that Qt counts as enabled can still be refused by its callback; the reader
        // then hears it as disabled.
        if (isKlikbaar(widget()) && !Toegankelijk::isBeschikbaar(widget()))
            s.disabled = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // As for Qt's own buttons, a disabled control offers no press.
        if (isKlikbaar(widget()) && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && isKlikbaar(widget()))
            Toegankelijk::druk(widget());
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction() && isKlikbaar(widget()))
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    QAccessible::Role rustRol_;
};

// A screen is named by its title, not by the scrolling caption, and a
// screen reader walks its controls in reading order, not in the order they
// are stacked.
class SchermInterface : public QAccessibleWidget {
public:
    explicit SchermInterface(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Window) {}

    int childCount() const override { return int(kinderen().size()); }

    // Child numbers count in reading order. child, childCount and indexOfChild must share the list
    // from kinderen, or a reader would land on a different control than the number it was given.
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> lijst = kinderen();
        return index >= 0 && index < lijst.size() ? QAccessible::queryAccessibleInterface(lijst[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        // An interface that belongs to no widget, or to one outside the list, gives -1.
        return kind ? int(kinderen().indexOf(qobject_cast<QWidget*>(kind->object()))) : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return widget()->windowTitle().trimmed();
    }

private:
    // Direct children only, hidden ones included; child windows are left out because they stand on
    // their own. The list is rebuilt on each call, so a number holds only until a control moves,
    // comes or goes.
    QList<QWidget*> kinderen() const
    {
        QList<QWidget*> lijst;
        for (QObject* o : widget()->children()) {
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                lijst << w;
        }
        return Toegankelijk::leesVolgorde(lijst);
    }
};

// Qt asks with the object's own class name first and then with those of its base classes, so a
// subclass of Screen is served here as well. Null means this factory has no answer and Qt looks
// further.
QAccessibleInterface* fabriek(const QString& klasse, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (klasse == QLatin1String("ImageControl"))
        return new KlikInterface(widget, QAccessible::Graphic);
    if (klasse == QLatin1String("Label"))
        return new KlikInterface(widget, QAccessible::StaticText);
    if (klasse == QLatin1String("Screen"))
        return new SchermInterface(widget);
    // Decoration: the lines round the field and the bar behind the icons.
    if (klasse == QLatin1String("Line"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (klasse == QLatin1String("Shape"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

namespace Toegankelijk {

void installeer()
{
    static bool klaar = false;
    // A second call does nothing, so the factory is installed once however many callers there are.
    if (klaar)
        return;
    klaar = true;
    QAccessible::installFactory(fabriek);
}

bool isDrukbaar(const QWidget* control)
{
    return control && (isKlikbaar(control) || qobject_cast<const QAbstractButton*>(control));
}

// The one way to press a control from code. A real button goes through click(), which ignores
// disabled buttons itself; a picture or label has its clicked invoked by name, so that name must
// stay callable without arguments. The availability callback isn't asked here.
void druk(QWidget* control)
{
    if (!control)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return;
    }
    if (isKlikbaar(control) && control->isEnabled())
        QMetaObject::invokeMethod(control, "clicked");
}

void noemNaar(QWidget* control, QLabel* label)
{
    extraVoor(control).naamLabel = label;
}

// Replaces an earlier callback. It runs whenever the state is asked for, so whatever it captures
// must live as long as the control.
void zetBeschikbaar(QWidget* control, std::function<bool()> beschikbaar)
{
    extraVoor(control).beschikbaar = std::move(beschikbaar);
}

bool isBeschikbaar(const QWidget* control)
{
    // A disabled control is unavailable whatever its callback would say, and the callback isn't
    // run.
    if (!control->isEnabled())
        return false;
    const Extra* extra = zoekExtra(control);
    return !extra || !extra->beschikbaar || extra->beschikbaar();
}

// Focus alone isn't enough: the window must also be in keyboard mode, which Toetsen switches on at
// the first Tab.
bool toontFocus(const QWidget* control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void tekenFocusMerk(QPainter& painter, const QWidget* control)
{
    if (!toontFocus(control))
        return;
    // A black edge round a broad blue band: it shows on the grey tiles, the
    // yellow and green buttons, the capsules and the pictures alike.
    const Screen* screen = Screen::of(control);
    const double scale = screen ? screen->scale() : 1.0;
    // The widths grow with the screen but have a floor, so the mark stays visible on a small one:
    // at scale 0.5 the edge is 2 and the band 3 pixels.
    const qreal rand = std::max(2.0, 2.0 * scale);
    const qreal band = std::max(3.0, 3.5 * scale);
    const QRectF buiten = QRectF(control->rect()).adjusted(rand / 2, rand / 2, -rand / 2, -rand / 2);
    // A pen draws half its width to either side of the line, hence the halves. At scale 1 the edge
    // is 2 wide and covers 0 to 2 pixels from the rim; the band is 3.5 wide, centred at 3.75, and
    // covers 2 to 5.5.
    const QRectF midden = buiten.adjusted((rand + band) / 2, (rand + band) / 2, -(rand + band) / 2, -(rand + band) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x10, 0x50, 0xFF), band));
    painter.drawRoundedRect(midden, band, band);
    painter.setPen(QPen(Qt::black, rand));
    painter.drawRoundedRect(buiten, rand + band, rand + band);
    painter.restore();
}

QList<QWidget*> leesVolgorde(QList<QWidget*> controls)
{
    // Places are taken relative to the window, so controls with different parents can be compared.
    auto plek = [](const QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)); };
    // Top to bottom, then left to right, by exact pixel: a control at x 200, y 10 comes before one
    // at x 0, y 11. Controls at the same place keep the order they came in.
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint pa = plek(a);
        const QPoint pb = plek(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return controls;
}

} // namespace Toegankelijk
