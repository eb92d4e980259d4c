#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class frmKlas;
class frmVoortgang;

// The class's part of the lesson maker: "Klas…" and "Hoe gaat het?" in a
// menu of the window, the class in use (the one put ready until another is
// opened) and what could not be read of it, for the problems list.
class KlasMenu final : public QObject {
    Q_OBJECT

public:
    struct Les {
        QStringList woorden;
        QString naam;
    };
    KlasMenu(QWidget* venster, QMenu* menu, std::function<Les()> les);

    const QString& klasMap() const { return klasMap_; }
    // The name of the class in use as it shows (empty: none).
    QString klasNaam() const;
    const QStringList& meldingen() const { return meldingen_; }

    QAction* actKlas;
    QAction* actHoeGaatHet;
    frmKlas* klasVenster();
    frmVoortgang* voortgangVenster();

    void toonKlas();
    void toonVoortgang();

Q_SIGNALS:
    void meldingenVeranderd();

private:
    void zetMeldingen(const QStringList& meldingen);

    QWidget* venster_;
    std::function<Les()> les_;
    QString klasMap_;
    QStringList meldingen_;
    QPointer<frmKlas> klas_;
    QPointer<frmVoortgang> voortgang_;
};
