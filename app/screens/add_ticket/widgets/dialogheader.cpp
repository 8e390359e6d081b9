/*
 * Builds a fixed row, with the icon badge on the left and two lines of text beside it. Everything
 * happens in the constructor and nothing is kept in members, because the Qt parent owns the labels
 * and deletes them.
 */
#include "app/screens/add_ticket/widgets/dialogheader.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavrin::app {

DialogHeader::DialogHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dialogHeader"));
    auto *badge = new QLabel(this);
    badge->setFixedSize(48, 48);
    badge->setAlignment(Qt::AlignCenter);
    // The 26-pixel icon is centred in the 48-pixel square, which leaves 11 pixels of tint on each
    // side.
    badge->setPixmap(
        Icons::icon(Icons::Kind::PersonAdd, QColor::fromRgba(ColorClass::primaryBase), 26)
            .pixmap(26, 26));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;")
                             .arg(ColorClass::css(ColorClass::primaryTint)));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(styledLabel(tr("Add New Member"), this,
        { .scale = 1.45, .weight = QFont::Bold, .objectName = QStringLiteral("titleLabel") }));
    titles->addWidget(styledLabel(tr("Enter member details to register"), this,
        { .color = QColor::fromRgba(ColorClass::textSub),
            .objectName = QStringLiteral("subtitleLabel") }));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(badge);
    // The stretch gives spare width to the texts, and adding the column here also hands its
    // ownership to the row.
    layout->addLayout(titles, 1);
}

DialogHeader::~DialogHeader() = default;

} // namespace kavrin::app
