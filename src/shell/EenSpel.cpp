#include "shell/EenSpel.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// Generous for a game that is busy starting; small enough for a user.
constexpr int WachtMs = 3000;
constexpr qint64 MaxVraag = 16 * 1024;

QByteArray zelfde()
{
    return QByteArrayLiteral("zelfde\n");
}

QByteArray ander()
{
    return QByteArrayLiteral("ander\n");
}

QString vast(const QString& map)
{
    const QFileInfo info(map);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

EenSpel::EenSpel(QString naam, QObject* parent) : QObject(parent), naam_(std::move(naam)) {}

EenSpel::~EenSpel() = default;

QString EenSpel::standaardNaam()
{
    // The user's own runtime folder: no other user can reach or replace it.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/kwekelo");
}

QString EenSpel::alBezigTekst()
{
    return QStringLiteral("Kwekelo speelt al met andere lessen.\n"
                          "Sluit eerst dat spel af en start dan opnieuw.");
}

EenSpel::Uitkomst EenSpel::begin(const QString& inhoudsMap)
{
    inhoud_ = vast(inhoudsMap);

    QLocalSocket vraag;
    vraag.connectToServer(naam_);
    if (vraag.waitForConnected(WachtMs)) {
        vraag.write(inhoud_.toUtf8() + '\n');
        vraag.waitForBytesWritten(WachtMs);
        while (!vraag.canReadLine() && vraag.waitForReadyRead(WachtMs)) {
        }
        // A running game that does not answer is still a running game.
        return vraag.readLine() == zelfde() ? Uitkomst::Overgedragen : Uitkomst::AndereInhoud;
    }

    // Nobody listens: a socket file that is left is a crashed game's.
    QLocalServer::removeServer(naam_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &EenSpel::beantwoord);
    // Without the socket the game still plays; only the guard is missing.
    server_->listen(naam_);
    return Uitkomst::Eerste;
}

void EenSpel::beantwoord()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxVraag)
                    socket->abort();
                return;
            }
            const QString map = QString::fromUtf8(socket->readLine().chopped(1));
            const bool gelijk = map == inhoud_;
            socket->write(gelijk ? zelfde() : ander());
            socket->disconnectFromServer();
            if (gelijk)
                Q_EMIT naarVoren();
        });
    }
}
