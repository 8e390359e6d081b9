/*
 * Builds a static page: the tinted logo, a title and a note in a centred column, all set up in the
 * constructor.
 */
#include "app/screens/common/placeholderpage.h"

#include "app/core/constants/colorclass.h"
#include "app/screens/common/assets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kavrin::app {

PlaceholderPage::PlaceholderPage(const QString &title, const QString &note, QWidget *parent)
    : QWidget(parent)
{
    auto *logo = new QLabel(this);
    // Rendered for the screen's pixel ratio, so the logo stays sharp on a high-density display.
    logo->setPixmap(Assets::tintedSvg(QStringLiteral("assets/images/morvane_logo.svg"), 40,
        QColor::fromRgba(ColorClass::primaryBase), devicePixelRatioF()));
    // The label holds only a picture, so a screen reader needs a name for it.
    logo->setAccessibleName(tr("Kavrin"));

    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("titleLabel"));
    QFont font = heading->font();
    // Scaled from the label's own font, so the title follows the application's font size: 10 pt
    // becomes 18 pt.
    font.setPointSizeF(font.pointSizeF() * 1.8);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);

    auto *body = new QLabel(note, this);
    body->setObjectName(QStringLiteral("noteLabel"));
    body->setAlignment(Qt::AlignHCenter);
    // A palette role, not a fixed colour, so the note follows the palette in use.
    body->setForegroundRole(QPalette::PlaceholderText);

    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(heading, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(body, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

PlaceholderPage::~PlaceholderPage() = default;

} // namespace kavrin::app
