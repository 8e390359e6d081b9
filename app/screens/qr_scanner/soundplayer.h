#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace kavrin::app {

// Plays the scanner's short sounds from the assets, without waiting for them. A sound that cannot
// play, as on a computer without a sound device, is only logged.
class SoundPlayer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoundPlayer)

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    void playSuccess();
    void playError();

private:
    void play(const QString &relative, const QString &failurePrefix);

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    QString m_failurePrefix;
};

} // namespace kavrin::app
