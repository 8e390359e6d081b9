/*
 * Finds files compiled into the program's resources and turns images into pixmaps for the screens.
 * The other lookups go through path, whose empty result stands for a missing file: missing lists
 * it, url returns an empty address and tintedSvg a null pixmap. Both drawing methods take sizes in
 * logical pixels and allocate the pixmap in device pixels.
 */
#include "app/screens/common/assets.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace kavrin::app {

QString Assets::path(const QString &relative)
{
    const QString compiled = QStringLiteral(":/kavrin/") + relative;
    return QFileInfo::exists(compiled) ? compiled : QString();
}

QStringList Assets::missing()
{
    QStringList absent;
    for (const QString &relative : { logo, chevronDown, successSound, errorSound }) {
        if (path(relative).isEmpty())
            absent.append(relative);
    }
    return absent;
}

QUrl Assets::url(const QString &relative)
{
    const QString compiled = path(relative);
    // The path already starts with a colon, so the prefix completes it to "qrc:/kavrin/...".
    return compiled.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + compiled);
}

QPixmap Assets::tintedSvg(
    const QString &relative, int height, const QColor &color, qreal devicePixelRatio)
{
    QSvgRenderer renderer(path(relative));
    if (!renderer.isValid() || height <= 0)
        return QPixmap();
    const QSizeF natural = renderer.defaultSize();
    // A 200 by 50 drawing at height 20 becomes 80 wide; at a ratio of 2 the image is 160 by 40
    // pixels.
    const qreal width = natural.height() > 0 ? natural.width() * height / natural.height() : height;
    QImage image(QSize(qCeil(width * devicePixelRatio), qCeil(height * devicePixelRatio)),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // SourceIn keeps the transparency of what was drawn and replaces its colour, so soft edges
        // survive.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    // Set only after painting, because the drawing above fills the image in device pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

QPixmap Assets::circleBadge(
    int diameter, const QColor &fill, const QPixmap &content, qreal devicePixelRatio)
{
    QPixmap badge(QSize(diameter, diameter) * devicePixelRatio);
    // Set before painting, so everything below is in logical pixels.
    badge.setDevicePixelRatio(devicePixelRatio);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, diameter, diameter));
    const QSizeF natural = content.deviceIndependentSize();
    // Content 160 wide on a circle of 100 is scaled by 80 / 160 = 0.5. Smaller content is never
    // enlarged, and the height is not checked.
    const qreal scale = natural.width() > 0 ? std::min(1.0, diameter * 0.8 / natural.width()) : 1.0;
    const QSizeF drawn = natural * scale;
    const QPointF origin((diameter - drawn.width()) / 2, (diameter - drawn.height()) / 2);
    // The target is in logical pixels, but the source rectangle is in the content's own device
    // pixels.
    painter.drawPixmap(QRectF(origin, drawn), content, QRectF(QPointF(0, 0), content.size()));
    return badge;
}

} // namespace kavrin::app
