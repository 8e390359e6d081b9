#include "host/labeldocument.h"

#include "host/hostlog.h"

#include "app/core/printing/labelpainter.h"

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <optional>

namespace kavrin::host {
namespace {

constexpr qreal PointsPerInch = 72.0;

// The size of a PPD PageSize choice in points: a standard name ("A4", "Letter"), or the
// "w216h108" form label printer drivers use.
std::optional<QSizeF> choiceSize(const QString &choice)
{
    static const QRegularExpression dimensions(
        QStringLiteral("^w(\\d+(?:\\.\\d+)?)h(\\d+(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch match = dimensions.match(choice);
    if (match.hasMatch()) {
        const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
        // "w0h0" names no page a label fits on, nor does a page under a point (a page size is
        // whole points) or wider or longer than any printer's paper (200 inches).
        constexpr qreal Largest = 200 * PointsPerInch;
        if (!(size.width() >= 1 && size.height() >= 1 && size.width() <= Largest
                && size.height() <= Largest))
            return std::nullopt;
        return size;
    }
    // QPageSize::Custom has an empty key and no size: a lone "*" is no page.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
        if (id != QPageSize::Custom && size.key() == choice)
            return size.size(QPageSize::Point);
    }
    return std::nullopt;
}

bool sameSize(const QSizeF &a, const QSizeF &b)
{
    constexpr qreal tolerance = 1.5; // points: PPD sizes are rounded to whole points
    return qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

QString inchText(qreal inches)
{
    return QString::number(inches, 'g', 6);
}

} // namespace

LabelPage LabelDocument::pageFor(const QSizeF &labelInches, const QString &lpoptionsList)
{
    const QPageSize labelSize(
        labelInches, QPageSize::Inch, QStringLiteral("Label"), QPageSize::ExactMatch);
    const QSizeF labelPoints = labelInches * PointsPerInch;

    // PageSize/Media Size: Letter *A4 w216h108 Custom.WIDTHxHEIGHT
    QStringList choices;
    for (const QString &line : lpoptionsList.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("PageSize/"))) {
            choices = line.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            break;
        }
    }

    bool custom = false;
    std::optional<LabelPage> defaultPage;
    for (QString choice : std::as_const(choices)) {
        const bool isDefault = choice.startsWith(QLatin1Char('*'));
        if (isDefault)
            choice.remove(0, 1);
        if (choice.startsWith(QLatin1String("Custom."))) {
            custom = true;
            continue;
        }
        const std::optional<QSizeF> size = choiceSize(choice);
        if (!size)
            continue;
        if (sameSize(*size, labelPoints) || sameSize(size->transposed(), labelPoints))
            return { labelSize, choice, true };
        if (isDefault) {
            const QPageSize page(*size, QPageSize::Point, choice, QPageSize::ExactMatch);
            if (page.isValid())
                defaultPage = LabelPage { page, choice, false };
        }
    }
    if (custom) {
        return { labelSize,
            QStringLiteral("Custom.%1x%2in")
                .arg(inchText(labelInches.width()), inchText(labelInches.height())),
            true };
    }
    if (defaultPage)
        return *defaultPage;
    // A queue that names no page sizes gets the label's own page and decides for itself.
    return { labelSize, QString(), true };
}

bool LabelDocument::writePdf(
    const app::LabelLayout &label, const LabelPage &page, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(page.size);
    printer.setPageMargins(QMarginsF());
    printer.setFullPage(true);
    printer.setCreator(QStringLiteral("Kavrin"));

    QPainter painter;
    if (!painter.begin(&printer)) {
        HostLog::write(QStringLiteral("Label PDF could not be started"));
        return false;
    }
    const qreal dotsPerInch = printer.resolution();
    const QRectF pageRect(QPointF(), QSizeF(printer.width(), printer.height()));
    QRectF target(QPointF(), label.inches() * dotsPerInch);
    if (target.width() > pageRect.width() || target.height() > pageRect.height()) {
        // A page smaller than the label: the whole label, smaller, rather than a part of it.
        target.setSize(target.size().scaled(pageRect.size(), Qt::KeepAspectRatio));
    }
    app::LabelPainter::paint(painter, label, target);
    if (!page.labelSized) {
        // Where to cut the label out of the larger sheet: a thin grey line just outside it.
        QPen cut(QColor(0x80, 0x80, 0x80));
        cut.setWidthF(dotsPerInch / PointsPerInch * 0.5);
        cut.setStyle(Qt::DashLine);
        painter.setPen(cut);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target);
    }
    if (!painter.end()) {
        HostLog::write(QStringLiteral("Label PDF could not be written"));
        return false;
    }
    return true;
}

} // namespace kavrin::host
