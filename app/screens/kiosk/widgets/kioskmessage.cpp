#include "app/screens/kiosk/widgets/kioskmessage.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/styledlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

// The message is an alert to assistive technology: a screen reader says an alert as it shows,
// as it does a web page's live region, wherever the focus is.
QAccessibleInterface *alertOf(const QString &className, QObject *object)
{
    if (className == QLatin1String(KioskMessage::staticMetaObject.className())
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

KioskMessage::KioskMessage(QWidget *parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_title(styledLabel(QString(), this,
          { .weight = QFont::Bold,
              .color = Qt::white,
              .alignment = Qt::AlignCenter,
              .objectName = QStringLiteral("kioskMessageTitle") }))
    , m_line(styledLabel(QString(), this,
          { .color = Qt::white,
              .alignment = Qt::AlignCenter,
              .objectName = QStringLiteral("kioskMessageLine") }))
{
    static const bool alertsInstalled = [] {
        QAccessible::installFactory(alertOf);
        return true;
    }();
    Q_UNUSED(alertsInstalled)
    setObjectName(QStringLiteral("kioskMessage"));
    setAccessibleDescription(tr("Message"));
    m_title->setWordWrap(true);
    m_line->setWordWrap(true);
    m_icon->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 40);
    layout->setSpacing(20);
    layout->addStretch(1);
    layout->addWidget(m_icon);
    layout->addWidget(m_title);
    layout->addWidget(m_line);
    layout->addStretch(1);
}

KioskMessage::~KioskMessage() = default;

void KioskMessage::show(Tone tone, const QString &title, const QString &line)
{
    m_tone = tone;
    m_title->setText(title);
    m_line->setText(line);
    setAccessibleName(title + QStringLiteral(". ") + line);
    fit();
    update();
    // Nobody moves the focus here: the screen reader is told.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString KioskMessage::title() const
{
    return m_title->text();
}

QString KioskMessage::line() const
{
    return m_line->text();
}

void KioskMessage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fit();
}

void KioskMessage::fit()
{
    // Readable from a metre away, on a tablet or a wall screen.
    const int base = std::clamp(std::min(width(), height() * 2) / 16, 28, 72);
    m_title->setFont(sizedFont(m_title->font(), base, QFont::Bold));
    m_line->setFont(sizedFont(m_line->font(), base * 5 / 8, QFont::Normal));
    const int icon = base * 2;
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = Icons::icon(
        m_tone == Tone::Welcome ? Icons::Kind::Check : Icons::Kind::Warning, Qt::white, icon)
                          .pixmap(QSize(icon, icon), ratio);
    m_icon->setPixmap(picture);
    // The new sizes count now, not at the next turn of the event loop.
    layout()->activate();
}

void KioskMessage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 28, 28);
    // Deep shades, so white text stands out on them.
    p.fillPath(box,
        QColor::fromRgba(
            m_tone == Tone::Welcome ? ColorClass::successText : ColorClass::attentionDeep));
}

} // namespace kavrin::app
