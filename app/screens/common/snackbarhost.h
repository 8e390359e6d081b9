#pragma once

#include "app/app_export.h"

#include <QColor>
#include <QPointer>
#include <QQueue>
#include <QWidget>

#include <chrono>

class QLabel;
class QTimer;
class QToolButton;

namespace kavrin::app {

// Short messages at the bottom of a window, one at a time: a message waits until the one shown
// before it is gone.
class KAVRIN_APP_EXPORT SnackBarHost final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SnackBarHost)

public:
    struct Message
    {
        QString text;
        QColor background;
        std::chrono::milliseconds duration;
        bool closeIcon = true;
        bool floating = true;
    };

    static SnackBarHost *forWindow(QWidget *window);
    // The standard short message at the bottom of `context`'s window: on primaryBase, with a
    // close icon, for the normal duration.
    static void showNormal(const QString &text, QWidget *context);

    void enqueue(Message message);
    void dismiss();
    // While the window is not the staff's (self-service mode), no message shows: the one shown
    // and those waiting go, and new ones are dropped.
    void setSilenced(bool silenced);
    bool isSilenced() const { return m_silenced; }

    // How long a standard message stays; tests shorten it.
    std::chrono::milliseconds normalDuration() const { return m_normalDuration; }
    void setNormalDuration(std::chrono::milliseconds duration) { m_normalDuration = duration; }

    QString currentText() const;
    qsizetype pending() const { return m_queue.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit SnackBarHost(QWidget *window);
    ~SnackBarHost() override;

    void showNext();
    void place();

    QQueue<Message> m_queue;
    Message m_current;
    bool m_showing = false;
    bool m_silenced = false;
    std::chrono::milliseconds m_normalDuration { 2000 };
    QLabel *m_label;
    QToolButton *m_closeButton;
    QTimer *m_timer;
};

} // namespace kavrin::app
