#include "toolkit/Toetsen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>

#include "toolkit/Screen.h"
#include "toolkit/Toegankelijk.h"

namespace {

bool volledig = false;

bool neemtTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

bool heeftTabStop(const QWidget* w)
{
    if (neemtTab(w))
        return true;
    for (const QWidget* kind : w->findChildren<QWidget*>()) {
        if (!kind->isWindow() && neemtTab(kind))
            return true;
    }
    return false;
}

// The Tab stops under a parent in reading order; a panel's controls stay
// together where the panel stands.
void tabStops(QWidget* ouder, QList<QWidget*>& uit)
{
    QList<QWidget*> delen;
    for (QWidget* kind : ouder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!kind->isWindow() && heeftTabStop(kind))
            delen << kind;
    }
    for (QWidget* deel : Toegankelijk::leesVolgorde(delen)) {
        if (neemtTab(deel))
            uit << deel;
        tabStops(deel, uit);
    }
}

// A control being painted on behalf of the focus mark (see eventFilter).
QWidget* inVerf = nullptr;

} // namespace

Toetsen::Toetsen(Screen& screen, bool maximaal) : QObject(&screen), screen_(screen), maximaal_(maximaal)
{
    setObjectName(QStringLiteral("Toetsen"));
    screen_.installEventFilter(this);
}

Toetsen* Toetsen::van(const Screen& screen)
{
    return screen.findChild<Toetsen*>(QStringLiteral("Toetsen"), Qt::FindDirectChildrenOnly);
}

void Toetsen::zetCijfers(const QList<QWidget*>& controls)
{
    cijfers_.clear();
    for (QWidget* control : controls)
        cijfers_ << control;
}

void Toetsen::zetStandaard(const QList<QAbstractButton*>& knoppen)
{
    standaard_.clear();
    for (QAbstractButton* knop : knoppen)
        standaard_ << knop;
}

bool Toetsen::volledigScherm()
{
    return volledig;
}

void Toetsen::bijEersteKeer()
{
    if (klaar_)
        return;
    klaar_ = true;
    // Every control exists once the screen shows: chain the Tab stops, and
    // watch the controls for keys before they act on them themselves.
    QList<QWidget*> stops;
    tabStops(&screen_, stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    for (QWidget* stop : stops)
        stops_ << stop;
    // The window starts with its focus on the first control in reading
    // order, where a screen reader begins; no mark shows until Tab.
    for (QWidget* stop : stops) {
        if (stop->isVisibleTo(&screen_) && stop->isEnabled()) {
            stop->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    for (QWidget* kind : screen_.findChildren<QWidget*>()) {
        if (!kind->isWindow())
            kind->installEventFilter(this);
    }
}

bool Toetsen::inFocusStand() const
{
    return screen_.testAttribute(Qt::WA_KeyboardFocusChange);
}

void Toetsen::volgFocus(QWidget* control)
{
    if (!inFocusStand() || !screen_.isActiveWindow() || !control->isVisible() || !control->isEnabled())
        return;
    const bool volgt = (!cijfers_.isEmpty() && control == cijfers_.first()) ||
                       std::any_of(standaard_.cbegin(), standaard_.cend(),
                                   [control](const QPointer<QAbstractButton>& knop) { return knop == control; });
    if (volgt)
        control->setFocus(Qt::OtherFocusReason);
}

// Tab walks the stops in reading order itself: Qt's chain would start a
// round wherever the window stands in it, and enters a group of option
// buttons only at its checked one.
bool Toetsen::tab(bool vooruit)
{
    const qsizetype n = stops_.size();
    if (n == 0)
        return false;
    // The first Tab shows the mark on the first control in reading order,
    // wherever the unseen focus happens to be.
    const qsizetype hier = inFocusStand() ? stops_.indexOf(QApplication::focusWidget()) : -1;
    for (qsizetype stap = 1; stap <= n; ++stap) {
        const qsizetype i = hier < 0 ? (vooruit ? stap - 1 : n - stap) : (hier + (vooruit ? stap : n - stap)) % n;
        QWidget* stop = stops_[i];
        if (stop && stop->isVisible() && stop->isEnabled()) {
            screen_.setAttribute(Qt::WA_KeyboardFocusChange);
            stop->setFocus(vooruit ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool Toetsen::drukStandaard()
{
    for (const QPointer<QAbstractButton>& knop : std::as_const(standaard_)) {
        if (knop && knop->isVisible() && knop->isEnabled()) {
            knop->click();
            return true;
        }
    }
    return false;
}

bool Toetsen::toets(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event->key();
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier)))
        return tab(false);
    if (key == Qt::Key_Tab)
        return tab(true);
    if (key == Qt::Key_F11 && maximaal_) {
        if (!event->isAutoRepeat() && screen_.isVisible()) {
            volledig = !volledig;
            if (volledig)
                screen_.showFullScreen();
            else
                screen_.showMaximized();
        }
        return true;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        const qsizetype n = key - Qt::Key_1;
        if (n >= cijfers_.size())
            return false;
        if (!event->isAutoRepeat() && cijfers_[n] && cijfers_[n]->isVisible())
            Toegankelijk::druk(cijfers_[n]);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus && screen_.isAncestorOf(focus) && Toegankelijk::toontFocus(focus) && Toegankelijk::isDrukbaar(focus)) {
        if (!event->isAutoRepeat())
            Toegankelijk::druk(focus);
        return true;
    }
    // Without the mark the focus is nowhere a player can see: these keys
    // belong to the screen's own buttons, and never press a control unseen.
    if (!standaard_.isEmpty()) {
        if (!event->isAutoRepeat())
            drukStandaard();
        return true;
    }
    return focus && Toegankelijk::isDrukbaar(focus);
}

bool Toetsen::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &screen_)
            bijEersteKeer();
        else if (auto* w = qobject_cast<QWidget*>(watched))
            volgFocus(w);
        break;
    case QEvent::EnabledChange:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w != &screen_)
            volgFocus(w);
        break;
    case QEvent::KeyPress:
        return toets(static_cast<QKeyEvent*>(event));
    case QEvent::Paint: {
        // The control paints itself first, then the mark goes on top.
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w == &screen_ || w == inVerf || !Toegankelijk::toontFocus(w))
            break;
        QWidget* vorige = inVerf;
        inVerf = w;
        QCoreApplication::sendEvent(w, event);
        inVerf = vorige;
        QPainter painter(w);
        Toegankelijk::tekenFocusMerk(painter, w);
        return true;
    }
    default:
        break;
    }
    return false;
}
