#pragma once

#include <QWidget>

class QLabel;

namespace kavrin::app {

// What an attendee reads after a scan: a large title and a line under it, on green for a welcome
// and on a warm colour for a problem. A screen reader is told each as it appears.
class KioskMessage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KioskMessage)

public:
    enum class Tone
    {
        Welcome,
        Problem
    };

    explicit KioskMessage(QWidget *parent = nullptr);
    ~KioskMessage() override;

    void show(Tone tone, const QString &title, const QString &line);
    QString title() const;
    QString line() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    Tone m_tone = Tone::Welcome;
    QLabel *m_icon;
    QLabel *m_title;
    QLabel *m_line;
};

} // namespace kavrin::app
