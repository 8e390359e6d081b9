/*
 * Turns one registration into a fixed-size badge: a coloured header on top, then scrollable
 * details beside a QR panel. The constructor calls the three build methods in that order, and each
 * returns a finished widget for the layout. Values are copied into labels as they are built and
 * aren't updated afterwards, so changed data needs a new card. The helpers at the top keep fonts,
 * tints and detail rows uniform.
 */
#include "app/screens/badge_display/widgets/badgecard.h"

#include "app/screens/badge_display/widgets/qrcodeimage.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/elidedlabel.h"
#include "app/screens/common/styledlabel.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

constexpr QSize CardSize(500, 650);
// Side of the code in logical units; buildQrPanel() multiplies it by the device pixel ratio to get
// the image size.
constexpr int QrSide = 140;

QColor primary(qreal alpha = 1.0)
{
    QColor color = QColor::fromRgba(ColorClass::primaryBase);
    color.setAlphaF(float(alpha));
    return color;
}

// Writes a colour with its alpha for use in a style sheet, as ColorClass values are passed through
// primary() to get a tint. An alpha of 0.1 comes out as 0.10.
QString rgba(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'f', 2);
}

// Starts from the label's own font and changes size and weight, so the family is inherited. Text
// that doesn't fit in maxLines is left to ElidedLabel to shorten.
ElidedLabel *text(const QString &value, int pixelSize, QFont::Weight weight, const QColor &color,
    int maxLines, QWidget *parent)
{
    auto *label = new ElidedLabel(maxLines, parent);
    label->setFont(sizedFont(label->font(), pixelSize, weight));
    label->setColor(color);
    label->setText(value);
    return label;
}

// An icon on a 36-unit square tinted with the primary colour, then a label over a value.
QWidget *infoRow(Icons::Kind icon, const QString &label, const QString &value,
    const QString &objectName, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(objectName);
    // Joins both texts so that a screen reader gets the label and its value as one phrase on the
    // row.
    row->setAccessibleName(label + QStringLiteral(": ") + value);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *square = new QLabel(row);
    square->setFixedSize(36, 36);
    square->setAlignment(Qt::AlignCenter);
    square->setPixmap(Icons::icon(icon, primary(), 18).pixmap(18, 18));
    square->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;").arg(rgba(primary(0.1))));
    layout->addWidget(square, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        text(label, 12, QFont::Medium, QColor::fromRgba(ColorClass::textSoft), 1, row));
    auto *valueLabel
        = text(value, 14, QFont::DemiBold, QColor::fromRgba(ColorClass::textMain), 2, row);
    // The value's name is derived from the row's: emailRow gives emailRowValue. Renaming a row
    // therefore renames its value label too.
    valueLabel->setObjectName(objectName + QStringLiteral("Value"));
    texts->addWidget(valueLabel);
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

// The card's size is fixed, so long content has to scroll or be shortened inside it rather than
// stretch it.
BadgeCard::BadgeCard(const TicketRegistrationList &registration, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("badgeCard"));
    setFixedSize(CardSize);
    setStyleSheet(QStringLiteral("QFrame#badgeCard { background: white; border: 1px solid %1;"
                                 " border-radius: 20px; }")
                      .arg(ColorClass::css(ColorClass::strokeSoft)));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(30);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(14, 18, 27, 30));
    setGraphicsEffect(shadow);

    auto *layout = new QVBoxLayout(this);
    // Keeps the children off the 1px border. The header's corner radius of 19 follows from this:
    // the card's 20 less the 1 of the margin.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(buildHeader(registration));
    auto *body = new QHBoxLayout;
    body->setContentsMargins(24, 24, 24, 24);
    body->setSpacing(20);
    // The factors 3 and 2 share the width left after margins and spacing: 500 - 2 - 48 - 20 = 430,
    // so about 258 for the details and 172 for the QR panel.
    body->addWidget(buildDetails(registration), 3);
    body->addWidget(buildQrPanel(registration), 2, Qt::AlignCenter);
    layout->addLayout(body, 1);
}

BadgeCard::~BadgeCard() = default;

// Single source of the encoded text for this card; buildQrPanel() uses its result for both the
// image and the accessible name, so the two can't differ.
QString BadgeCard::generateQRData(const TicketRegistrationList &registration)
{
    return registration.qrPayload();
}

// Adds avatar, name and, if there is one, designation from top to bottom. The name line is always
// created, with N/A standing in for a missing name.
QWidget *BadgeCard::buildHeader(const TicketRegistrationList &registration)
{
    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("badgeHeader"));
    header->setStyleSheet(
        QStringLiteral("QFrame#badgeHeader { border: none; border-top-left-radius: 19px;"
                       " border-top-right-radius: 19px; background: qlineargradient(x1:0, y1:0,"
                       " x2:1, y2:1, stop:0 %1, stop:1 %2); }")
            .arg(rgba(primary()), rgba(primary(0.9))));
    auto *layout = new QVBoxLayout(header);
    layout->setContentsMargins(24, 28, 24, 24);
    layout->setSpacing(10);

    // The avatar is drawn for the screen's pixel ratio as it is at construction, and both the
    // circle and the icon inside it get the same ratio.
    const qreal ratio = devicePixelRatioF();
    auto *avatar = new QLabel(header);
    avatar->setPixmap(Assets::circleBadge(100, Qt::white,
        Icons::icon(Icons::Kind::Person, primary(), 52).pixmap(QSize(52, 52), ratio), ratio));
    layout->addWidget(avatar, 0, Qt::AlignHCenter);

    auto *name = text(registration.fullName.value_or(QStringLiteral("N/A")), 28, QFont::Bold,
        Qt::white, 2, header);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setAlignment(Qt::AlignHCenter);
    layout->addWidget(name);
    // formData is tested first because the second condition reads through it. An empty designation
    // adds no label, so no blank line is left under the name.
    if (registration.formData && !registration.formData->designation.isEmpty()) {
        QColor soft(Qt::white);
        soft.setAlphaF(0.9f);
        auto *designation
            = text(registration.formData->designation, 18, QFont::Normal, soft, 1, header);
        designation->setObjectName(QStringLiteral("designationLabel"));
        designation->setAlignment(Qt::AlignHCenter);
        layout->addWidget(designation);
    }
    return header;
}

// Adds a row for each detail the registration has, in a fixed order, and skips the absent ones
// without leaving a gap. The scroll area takes over when they need more height than the card
// offers.
QWidget *BadgeCard::buildDetails(const TicketRegistrationList &registration)
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("detailsScrollArea"));
    // Makes the column follow the viewport's width. With the horizontal bar switched off, long
    // values must wrap or be shortened instead of running sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The child selectors reach the viewport's direct child, the column, but not the rows deeper
    // down, so the card's white shows through while the icon squares keep their tint.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                         "{ background: transparent; border: none; }"));
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    // Tells a usable value from one that is missing or empty. It must pass before a value is
    // dereferenced with * below.
    const auto present
        = [](const std::optional<QString> &value) { return value && !value->isEmpty(); };
    if (present(registration.emailId))
        layout->addWidget(infoRow(Icons::Kind::Email, tr("Email Address"), *registration.emailId,
            QStringLiteral("emailRow"), column));
    if (present(registration.authenticationId))
        layout->addWidget(infoRow(Icons::Kind::Phone, tr("Phone Number"),
            *registration.authenticationId, QStringLiteral("phoneRow"), column));
    if (registration.createdAt)
        layout->addWidget(infoRow(Icons::Kind::Calendar, tr("Registration Date"),
            AppUtils::formatDate(*registration.createdAt), QStringLiteral("dateRow"), column));
    // This row depends on formData alone, as company is a plain member of it and not an optional.
    if (registration.formData)
        layout->addWidget(infoRow(Icons::Kind::Business, tr("Organization"),
            registration.formData->company, QStringLiteral("organizationRow"), column));
    if (present(registration.formattedTicketNumber))
        layout->addWidget(infoRow(Icons::Kind::Ticket, tr("Ticket Number"),
            *registration.formattedTicketNumber, QStringLiteral("ticketNumberRow"), column));

    // The ticket and its title are both optional, and the order of the tests keeps the title from
    // being read through a missing ticket.
    if (registration.ticket && present(registration.ticket->title)) {
        auto *box = new QFrame(column);
        box->setObjectName(QStringLiteral("ticketBox"));
        box->setAccessibleName(
            tr("Event Ticket") + QStringLiteral(": ") + *registration.ticket->title);
        box->setStyleSheet(QStringLiteral("QFrame#ticketBox { background: %1; border: 1px solid %2;"
                                          " border-radius: 12px; }")
                               .arg(rgba(primary(0.1)), rgba(primary(0.2))));
        auto *boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(14, 12, 14, 12);
        boxLayout->setSpacing(12);
        boxLayout->addWidget(iconLabel(Icons::Kind::Event, primary(), 22, box), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(text(
            tr("Event Ticket"), 12, QFont::Normal, QColor::fromRgba(ColorClass::textSoft), 1, box));
        auto *title = text(*registration.ticket->title, 14, QFont::DemiBold,
            QColor::fromRgba(ColorClass::textMain), 2, box);
        title->setObjectName(QStringLiteral("ticketTitleLabel"));
        texts->addWidget(title);
        boxLayout->addLayout(texts, 1);
        layout->addWidget(box);
    }
    // Collects spare height at the bottom, so a short list stays at the top instead of spreading
    // out.
    layout->addStretch(1);
    // Done after the column has its layout and rows, since QScrollArea needs the layout in place
    // before setWidget(). The scroll area takes ownership, which is why the column was created
    // without a parent.
    scroll->setWidget(column);
    return scroll;
}

QWidget *BadgeCard::buildQrPanel(const TicketRegistrationList &registration)
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("qrPanel"));
    panel->setStyleSheet(QStringLiteral("QFrame#qrPanel { background: white; border: 1px solid %1;"
                                        " border-radius: 12px; }")
                             .arg(ColorClass::css(ColorClass::strokeSoft)));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    const QString payload = generateQRData(registration);
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5 this asks for 210 device pixels. Setting the same ratio on the image makes
    // those count as 140 logical units, so the code fills the label exactly and its modules aren't
    // blurred by scaling.
    QImage image = QrCodeImage::render(payload, qRound(QrSide * ratio));
    image.setDevicePixelRatio(ratio);
    auto *qr = new QLabel(panel);
    qr->setObjectName(QStringLiteral("qrImageLabel"));
    qr->setFixedSize(QrSide, QrSide);
    qr->setPixmap(QPixmap::fromImage(image));
    qr->setAccessibleName(tr("QR code of registration %1").arg(payload));
    // A QLabel takes no focus by default; this lets keyboard users tab to the code and hear its
    // accessible name.
    qr->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(qr, 0, Qt::AlignHCenter);
    auto *caption = styledLabel(tr("Scan QR Code for Verification"), panel,
        { .pixelSize = 12,
            .color = QColor::fromRgba(ColorClass::textSoft),
            .alignment = Qt::AlignHCenter });
    // Without wrapping, the one-line caption would set the panel's width and take room from the
    // details.
    caption->setWordWrap(true);
    layout->addWidget(caption);
    return panel;
}

} // namespace kavrin::app
