#include "printing/logoimport.h"

#include "printing/badgedesign.h"
#include "printing/pngreader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace kavrin::app {
namespace {

LogoImport::Prepared failed(LogoImport::Problem problem)
{
    return { {}, problem };
}

LogoImport::Prepared asPng(const QImage &image)
{
    if (image.isNull())
        return failed(LogoImport::Problem::NotAnImage);
    QImage logo = image;
    const QSize kept = logo.size().boundedTo(QSize(BadgeDesign::LogoSide, BadgeDesign::LogoSide));
    if (logo.size() != logo.size().scaled(kept, Qt::KeepAspectRatio)) {
        const QSize to = logo.size().scaled(kept, Qt::KeepAspectRatio);
        // Smooth scaling reads every pixel of the source for each it writes: from many times
        // the size, a plain halving first to twice the size costs a third of it and looks the
        // same.
        if (logo.width() > 4 * to.width())
            logo = logo.scaled(to * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        logo = logo.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Transparent parts stay so: the badge's paper shows through them.
    logo = logo.convertToFormat(
        logo.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A middle compression: a logo's flat colours pack well at a fraction of the effort.
    if (!logo.save(&buffer, "PNG", 60))
        return failed(LogoImport::Problem::NotAnImage);
    return { png, LogoImport::Problem::None, logo };
}

// An SVG drawn at the logo's largest size, keeping its proportions.
LogoImport::Prepared fromSvg(const QByteArray &bytes)
{
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return failed(LogoImport::Problem::NotAnImage);
    QSizeF size = renderer.viewBoxF().size();
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        return failed(LogoImport::Problem::NotAnImage);
    const QSize drawn
        = size.scaled(QSizeF(BadgeDesign::LogoSide, BadgeDesign::LogoSide), Qt::KeepAspectRatio)
              .toSize()
              .expandedTo(QSize(1, 1));
    QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawn)));
    painter.end();
    return asPng(image);
}

} // namespace

LogoImport::Prepared LogoImport::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Problem::NotAnImage);
    if (file.size() > MostFileBytes)
        return failed(Problem::TooLarge);
    return fromBytes(file.read(MostFileBytes + 1));
}

LogoImport::Prepared LogoImport::fromBytes(const QByteArray &bytes)
{
    if (bytes.size() > MostFileBytes)
        return failed(Problem::TooLarge);
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format == "svg" || format == "svgz")
        return fromSvg(bytes);
    if (format != "png" && format != "jpeg" && format != "jpg")
        return failed(Problem::NotAnImage);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return failed(Problem::NotAnImage);
    if (size.width() > MostSide || size.height() > MostSide
        || qint64(size.width()) * size.height() > MostPixels)
        return failed(Problem::TooManyPixels);
    // A PNG of the common kinds is read straight down to the size it is kept at, a third of the
    // work of reading it whole; the others go through Qt's reader.
    if (format == "png") {
        if (std::optional<QImage> read
            = PngReader::read(bytes, QSize(BadgeDesign::LogoSide, BadgeDesign::LogoSide)))
            return asPng(*read);
    }
    // A JPEG decodes straight to the size it is kept at, at a fraction of the work.
    if (format != "png" && reader.supportsOption(QImageIOHandler::ScaledSize)
        && (size.width() > BadgeDesign::LogoSide || size.height() > BadgeDesign::LogoSide)) {
        reader.setScaledSize(
            size.scaled(QSize(BadgeDesign::LogoSide, BadgeDesign::LogoSide), Qt::KeepAspectRatio));
    }
    reader.setAutoTransform(true);
    QImage image;
    if (!reader.read(&image))
        return failed(Problem::NotAnImage);
    return asPng(image);
}

} // namespace kavrin::app
