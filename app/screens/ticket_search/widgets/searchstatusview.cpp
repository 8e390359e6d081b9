/*
 * Shows one state at a time in widgets that are built once: the constructor lays out the icon,
 * spinner, title and hint in a column, and show only changes their contents and visibility. The
 * texts are kept in the labels alone, and the getters read them back from there.
 */
#include "app/screens/ticket_search/widgets/searchstatusview.h"

#include "app/screens/common/activityspinner.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QVBoxLayout>

namespace kavrin::app {

SearchStatusView::SearchStatusView(QWidget *parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_spinner(new ActivitySpinner(18, QColor::fromRgba(ColorClass::primaryBase), this))
    , m_title(styledLabel(QString(), this,
          { .pixelSize = 18,
              .weight = QFont::DemiBold,
              .color = QColor::fromRgba(ColorClass::textMain),
              .alignment = Qt::AlignHCenter,
              .objectName = QStringLiteral("statusTitleLabel") }))
    , m_hint(styledLabel(QString(), this,
          { .pixelSize = 14,
              .color = QColor::fromRgba(ColorClass::textSoft),
              .alignment = Qt::AlignHCenter,
              .objectName = QStringLiteral("statusHintLabel") }))
{
    setObjectName(QStringLiteral("searchStatusView"));
    m_icon->setFixedSize(64, 64);
    m_icon->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 48, 24, 24);
    layout->setSpacing(12);
    // The free height is split 1 to 2, so the message sits above the middle: of 300 spare units,
    // 100 go above it and 200 below.
    layout->addStretch(1);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    layout->addWidget(m_title);
    layout->addWidget(m_hint);
    layout->addStretch(2);
}

SearchStatusView::~SearchStatusView() = default;

// Hides QWidget::show() for calls through this type, and does not make the view itself visible:
// that is up to the widget that holds it.
void SearchStatusView::show(
    std::optional<Icons::Kind> icon, const QString &title, const QString &hint)
{
    m_icon->setVisible(icon.has_value());
    m_spinner->setVisible(!icon);
    if (icon)
        m_icon->setPixmap(Icons::icon(*icon, QColor::fromRgba(ColorClass::strokeMain), 64)
                              .pixmap(QSize(64, 64), devicePixelRatioF()));
    m_title->setText(title);
    m_hint->setText(hint);
    // A hidden label takes no room in the layout, so no gap is left below a title without a hint.
    m_hint->setVisible(!hint.isEmpty());
    setAccessibleName(hint.isEmpty() ? title : title + QStringLiteral(". ") + hint);
}

QString SearchStatusView::title() const
{
    return m_title->text();
}

QString SearchStatusView::hint() const
{
    return m_hint->text();
}

} // namespace kavrin::app
