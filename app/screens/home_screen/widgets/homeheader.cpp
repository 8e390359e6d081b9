#include "app/screens/home_screen/widgets/homeheader.h"

#include "app/core/constants/colorclass.h"
#include "app/screens/common/assets.h"
#include "app/screens/common/icons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kavrin::app {

HomeHeader::HomeHeader(QWidget *parent)
    : QWidget(parent)
{
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    const qreal ratio = devicePixelRatioF();
    QColor fill = primary;
    fill.setAlphaF(0.1f);
    const QPixmap badge = Assets::circleBadge(120, fill,
        Icons::icon(Icons::Kind::QrScanner, primary, 48).pixmap(QSize(48, 48), ratio), ratio);
    auto *icon = new QLabel(this);
    icon->setPixmap(badge);

    const auto text
        = [this](const QString &value, int size, QFont::Weight weight, const char *color) {
              auto *label = new QLabel(value, this);
              QFont font = label->font();
              font.setPixelSize(size);
              font.setWeight(weight);
              label->setFont(font);
              label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(color)));
              label->setAlignment(Qt::AlignHCenter);
              return label;
          };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addWidget(text(tr("Kavrin"), 36, QFont::Bold, "#0A0D14"));
    layout->addSpacing(6);
    layout->addWidget(text(tr("Scan tickets to generate badges"), 18, QFont::Normal, "#6B7280"));
}

HomeHeader::~HomeHeader() = default;

} // namespace kavrin::app
