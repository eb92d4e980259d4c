#include "media/Muziek.h"

#include "media/frmMuziek.h"
#include "toolkit/Paths.h"

namespace {

constexpr int StartTune = 8;
constexpr int Repetitions = 20;

QString tunePath(const QString& file)
{
    return Paden::contentPath({QStringLiteral("\\Geluid"), QLatin1Char('\\') + file});
}

} // namespace

QString MuziekBestand(int nummer)
{
    switch (nummer) {
    case 1: return QStringLiteral("wilucome.mid");
    case 2: return QStringLiteral("ballet.mid");
    case 3: return QStringLiteral("highreel.mid");
    case 4: return QStringLiteral("furelise2.mid");
    case 5: return QStringLiteral("duits.mid");
    case 6: return QStringLiteral("singingrain.mid");
    case 7: return QStringLiteral("pipeswed.mid");
    case 8: return QStringLiteral("cooleys.mid");
    default: return {};
    }
}

void StartMuziek(frmMuziek& host)
{
    host.MediaPlayer1.setFile(tunePath(MuziekBestand(StartTune)));
    host.MediaPlayer1.play();
}

void MuziekAanUit(frmMuziek& host)
{
    IMediaPlayer& player = host.MediaPlayer1;
    if (player.state() == IMediaPlayer::Speelt)
        player.stop();
    else if (player.state() == IMediaPlayer::Gestopt)
        player.play();
}

void KiesMuziek(frmMuziek& host)
{
    IMediaPlayer& player = host.MediaPlayer1;
    player.stop();
    bool ok = false;
    const QString file = MuziekBestand(host.txtMuziek.toInt(&ok));
    if (ok && !file.isEmpty())
        player.setFile(tunePath(file));
    player.setRepeatCount(Repetitions);
    player.play();
}
