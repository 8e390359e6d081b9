#pragma once

#include "app/models/qrscannermodel.h"

#include <QFrame>

class QLabel;

namespace kavrin::app {

// The last scan's outcome at a glance, beside the camera: green with the attendee's name, ticket
// type and number when the badge printed, red with the reason when it did not. Until the first
// scan it says what it is for. Assistive technology hears each new result.
class ScanResultPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScanResultPanel)

public:
    explicit ScanResultPanel(QWidget *parent = nullptr);
    ~ScanResultPanel() override;

    void show(const ScanResult &result);
    // What became of the shown badge: "Sent to the printer" until it came out ("Badge
    // printed") or never will ("Did not print").
    void setPrintState(PrintRecord::State state);
    // The registration of the shown result, if one was found.
    QString shownId() const { return m_shownId; }
    // What assistive technology is told of the shown result, such as "José Álvarez, badge
    // printed".
    static QString spokenText(const ScanResult &result);

Q_SIGNALS:
    // Each result as assistive technology is told it, once its events are out.
    void announced(const QString &text);

private:
    void setLook(QRgb background);
    void showLook(const ScanResult &result);

    QLabel *m_icon;
    QLabel *m_name;
    QLabel *m_details;
    QLabel *m_outcome;
    QString m_shownId;
    std::optional<ScanResult> m_shown;
};

} // namespace kavrin::app
