#include "shell/EenSpel.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Generous for a game that is busy starting; small enough for a user.
constexpr int WachtMs = 3000;
constexpr qsizetype MaxVraag = 16 * 1024;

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

// A descriptor that is closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// False when the path does not fit in a socket address.
bool adres(const QByteArray& pad, sockaddr_un& uit)
{
    uit = {};
    uit.sun_family = AF_UNIX;
    if (pad.isEmpty() || size_t(pad.size()) >= sizeof(uit.sun_path))
        return false;
    std::memcpy(uit.sun_path, pad.constData(), size_t(pad.size()));
    return true;
}

// The running game's answer to vraag, or nothing when no game listens at pad.
// A game that listens but does not answer gives an empty answer.
std::optional<QByteArray> vraagAan(const QByteArray& pad, const QByteArray& vraag)
{
    sockaddr_un doel;
    if (!adres(pad, doel))
        return std::nullopt;
    const Descriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (s.get() < 0)
        return std::nullopt;
    const timeval wacht{WachtMs / 1000, (WachtMs % 1000) * 1000};
    ::setsockopt(s.get(), SOL_SOCKET, SO_SNDTIMEO, &wacht, sizeof(wacht));
    ::setsockopt(s.get(), SOL_SOCKET, SO_RCVTIMEO, &wacht, sizeof(wacht));
    if (::connect(s.get(), reinterpret_cast<const sockaddr*>(&doel), sizeof(doel)) != 0)
        return std::nullopt;

    QByteArray antwoord;
    if (::send(s.get(), vraag.constData(), size_t(vraag.size()), MSG_NOSIGNAL) != vraag.size())
        return antwoord;
    char blok[64];
    while (!antwoord.contains('\n') && antwoord.size() < MaxVraag) {
        const ssize_t n = ::recv(s.get(), blok, sizeof(blok), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        antwoord.append(blok, n);
    }
    return antwoord;
}

} // namespace

EenSpel::EenSpel(QString naam, QObject* parent) : QObject(parent), pad_(QFile::encodeName(naam)) {}

EenSpel::~EenSpel()
{
    if (luisterSocket_ >= 0) {
        delete luisteraar_;
        ::close(luisterSocket_);
        ::unlink(pad_.constData());
    }
}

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

    if (const auto antwoord = vraagAan(pad_, inhoud_.toUtf8() + '\n'))
        // A running game that does not answer is still a running game.
        return antwoord->left(antwoord->indexOf('\n') + 1) == zelfde() ? Uitkomst::Overgedragen
                                                                       : Uitkomst::AndereInhoud;
    // Without the socket the game still plays; only the guard is missing.
    luister();
    return Uitkomst::Eerste;
}

void EenSpel::luister()
{
    sockaddr_un hier;
    if (!adres(pad_, hier))
        return;
    Descriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (s.get() < 0)
        return;
    // Nobody listens: a socket file that is left is a crashed game's.
    ::unlink(pad_.constData());
    // For the user alone; the mode is the new socket file's from the start.
    ::fchmod(s.get(), S_IRWXU);
    if (::bind(s.get(), reinterpret_cast<const sockaddr*>(&hier), sizeof(hier)) != 0)
        return;
    if (::listen(s.get(), SOMAXCONN) != 0) {
        ::unlink(pad_.constData());
        return;
    }
    luisterSocket_ = s.release();
    luisteraar_ = new QSocketNotifier(luisterSocket_, QSocketNotifier::Read, this);
    connect(luisteraar_, &QSocketNotifier::activated, this, &EenSpel::neemAan);
}

void EenSpel::neemAan()
{
    int verbinding;
    while ((verbinding = ::accept4(luisterSocket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        auto* wacht = new QSocketNotifier(verbinding, QSocketNotifier::Read, this);
        auto gelezen = std::make_shared<QByteArray>();
        connect(wacht, &QSocketNotifier::activated, this,
                [this, verbinding, wacht, gelezen] { beantwoord(verbinding, wacht, *gelezen); });
    }
}

void EenSpel::beantwoord(int verbinding, QSocketNotifier* wacht, QByteArray& gelezen)
{
    char blok[512];
    ssize_t n;
    while ((n = ::recv(verbinding, blok, sizeof(blok), 0)) > 0)
        gelezen.append(blok, n);
    const qsizetype einde = gelezen.indexOf('\n');
    const bool open = n < 0 && (errno == EAGAIN || errno == EINTR);
    if (einde < 0 && open && gelezen.size() <= MaxVraag)
        return;

    bool gelijk = false;
    if (einde >= 0) {
        gelijk = QString::fromUtf8(gelezen.left(einde)) == inhoud_;
        const QByteArray antwoord = gelijk ? zelfde() : ander();
        ::send(verbinding, antwoord.constData(), size_t(antwoord.size()), MSG_NOSIGNAL);
    }
    wacht->setEnabled(false);
    ::close(verbinding);
    wacht->deleteLater();
    if (gelijk)
        Q_EMIT naarVoren();
}
