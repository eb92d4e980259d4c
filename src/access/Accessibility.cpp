/*
 * Tells assistive technology what the toolkit's controls are, and gives the keyboard code one
 * shared way to press and order them. Once the factory is installed, Qt calls it when a widget's
 * accessible interface is first wanted, and it picks an interface by class name. These interfaces
 * store almost nothing: role, name, state and child order are worked out from the live widget at
 * each query. A press action asked for by a screen reader goes through the same press function
 * that the keyboard handling uses, and a screen's children are sorted by the same reading order
 * that builds the Tab chain.
 */
#include "access/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>

#include "toolkit/Controls.h"

namespace {

// A cross-cast, since Clickable is not reached through QWidget; the result is null for a null
// control and for a widget that does not also derive from Clickable.
const Clickable* clickable(const QWidget* control)
{
    return dynamic_cast<const Clickable*>(control);
}

bool isClickable(const QWidget* control)
{
    const Clickable* c = clickable(control);
    return c && c->isClickable();
}

// A picture or a label: a push button when it can be clicked, otherwise a
// graphic or plain text.
class ClickableInterface : public QAccessibleWidget {
public:
    ClickableInterface(QWidget* control, QAccessible::Role restingRole)
        : QAccessibleWidget(control),
          restingRole_(restingRole)
    {}

    // Asked afresh each time, so the role follows the control when it becomes clickable or stops
    // being so.
    QAccessible::Role role() const override { return isClickable(widget()) ? QAccessible::Button : restingRole_; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // First match wins: the text of a linked name label, then the control's own accessible
        // name, then a label's own text. A picture with none of these gets an empty name.
        if (const Clickable* c = clickable(widget()); c && c->nameLabel())
            return c->nameLabel()->text();
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text();
        return {};
    }

    QAccessible::State state() const override
    {
        // The base state already covers a widget that Qt has disabled; this adds the control that
        // is enabled for Qt but calls itself unavailable.
        QAccessible::State s = QAccessibleWidget::state();
        if (isClickable(widget()) && !Accessibility::isAvailable(widget()))
            s.disabled = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // As for Qt's own buttons, a disabled control offers no press.
        if (isClickable(widget()) && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && isClickable(widget()))
            Accessibility::press(widget());
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction() && isClickable(widget()))
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    QAccessible::Role restingRole_;
};

// A screen is named by its title, not by the scrolling caption, and a
// screen reader walks its controls in reading order, not in the order they
// are stacked.
class ScreenInterface : public QAccessibleWidget {
public:
    explicit ScreenInterface(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Window) {}

    // The count, the child lookup and the index lookup all rebuild the same sorted list, so they
    // agree with each other as long as no control is moved, added or removed in between.
    int childCount() const override { return int(childWidgets().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = childWidgets();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(childWidgets().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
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
    QList<QWidget*> childWidgets() const
    {
        // Direct children only; widgets that are windows of their own are left out, hidden
        // controls are not.
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                list << w;
        }
        return Accessibility::readingOrder(list);
    }
};

// Qt tries the class name of the object first and then those of its base classes, so a subclass of
// Label is served here too. Null lets Qt go on looking.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("ImageControl"))
        return new ClickableInterface(widget, QAccessible::Graphic);
    if (className == QLatin1String("Label"))
        return new ClickableInterface(widget, QAccessible::StaticText);
    if (className == QLatin1String("Screen"))
        return new ScreenInterface(widget);
    // Decoration: the lines round the field and the bar behind the icons.
    if (className == QLatin1String("Line"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String("Shape"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QAccessible::installFactory(factory);
}

bool isPressable(const QWidget* control)
{
    return control && (isClickable(control) || qobject_cast<const QAbstractButton*>(control));
}

void press(QWidget* control)
{
    if (!control)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // No enabled check is needed here, because click() does nothing on a disabled button.
        button->click();
        return;
    }
    if (isClickable(control) && control->isEnabled())
        QMetaObject::invokeMethod(control, "clicked");
}

// The control must not be null, unlike in isPressable. A widget that is not Clickable counts as
// available whenever it is enabled.
bool isAvailable(const QWidget* control)
{
    if (!control->isEnabled())
        return false;
    const Clickable* c = clickable(control);
    return !c || c->isAvailable();
}

QList<QWidget*> readingOrder(QList<QWidget*> controls)
{
    // Window coordinates make controls with different parents comparable.
    auto place = [](const QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint pa = place(a);
        const QPoint pb = place(b);
        // Rows are exact pixel heights: (200,10) comes before (5,11), and (20,10) before both.
        // Controls at the same point keep the order they came in, thanks to the stable sort.
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return controls;
}

} // namespace Accessibility
