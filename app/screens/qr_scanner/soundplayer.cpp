#include "app/screens/qr_scanner/soundplayer.h"

#include "app/core/utils/applog.h"
#include "app/screens/common/assets.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace kavrin::app {

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error, const QString &text) {
            qCDebug(lcApp).noquote() << m_failurePrefix + text;
        });
}

SoundPlayer::~SoundPlayer()
{
    // Qt 6.4's GStreamer player, destroyed with a sound still set up, takes its decoder apart
    // while it is half destroyed itself and crashes. Let go of the sound while it is whole.
    m_player->stop();
    m_player->setSource(QUrl());
}

void SoundPlayer::playSuccess()
{
    play(Assets::successSound, QStringLiteral("Error playing success sound: "));
}

void SoundPlayer::playError()
{
    play(Assets::errorSound, QStringLiteral("Error playing error sound: "));
}

void SoundPlayer::play(const QString &relative, const QString &failurePrefix)
{
    m_failurePrefix = failurePrefix;
    const QUrl source = Assets::url(relative);
    if (source.isEmpty()) {
        qCDebug(lcApp).noquote() << failurePrefix + relative + QStringLiteral(" is missing");
        return;
    }
    m_player->stop();
    m_player->setSource(source);
    m_player->play();
}

} // namespace kavrin::app
