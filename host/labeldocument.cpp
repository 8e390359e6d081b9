#include "host/labeldocument.h"

#include "host/hostlog.h"

#include "printing/labelpainter.h"

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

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

// One label on each `page`, at its top left, smaller when the page is smaller than the label.
SheetLayout onePage(const LabelPage &page, const QSizeF &labelInches)
{
    SheetLayout sheets;
    sheets.paper = page.size;
    sheets.pageSizeOption = page.pageSizeOption;
    sheets.labelSized = page.labelSized;
    const QSizeF paper = page.size.size(QPageSize::Point);
    QSizeF label = labelInches * PointsPerInch;
    if (label.width() > paper.width() || label.height() > paper.height())
        label = label.scaled(paper, Qt::KeepAspectRatio);
    sheets.grid = QRectF(QPointF(), label);
    return sheets;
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

SheetLayout LabelDocument::sheetsFor(
    const QSizeF &labelInches, const QSizeF &paperPoints, const QMarginsF &margins)
{
    SheetLayout sheets;
    sheets.paper = QPageSize(paperPoints, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    const QRectF printable = QRectF(QPointF(), paperPoints).marginsRemoved(margins);
    const QSizeF label = labelInches * PointsPerInch;
    // A label exactly as wide as the paper fits: page sizes are rounded to whole points.
    const auto across = [](qreal room, qreal side) { return int((room + 0.5) / side); };
    const int upright
        = across(printable.width(), label.width()) * across(printable.height(), label.height());
    const int turned
        = across(printable.width(), label.height()) * across(printable.height(), label.width());
    sheets.turned = turned > upright;
    const QSizeF cell = sheets.turned ? label.transposed() : label;
    sheets.columns = std::max(1, across(printable.width(), cell.width()));
    sheets.rows = std::max(1, across(printable.height(), cell.height()));
    const QSizeF grid(cell.width() * sheets.columns, cell.height() * sheets.rows);
    sheets.grid = QRectF(QPointF(), grid);
    const bool fits
        = grid.width() <= printable.width() + 0.5 && grid.height() <= printable.height() + 0.5;
    sheets.grid.moveCenter(fits ? printable.center() : QRectF(QPointF(), paperPoints).center());
    return sheets;
}

SheetLayout LabelDocument::onePerPage(const QSizeF &labelInches, const QString &lpoptionsList)
{
    return onePage(pageFor(labelInches, lpoptionsList), labelInches);
}

bool LabelDocument::writePdf(
    const app::LabelLayout &label, const LabelPage &page, const QString &path)
{
    return writePdf(QList<app::LabelLayout> { label }, onePage(page, label.inches()), path);
}

bool LabelDocument::writePdf(
    const QList<app::LabelLayout> &labels, const SheetLayout &sheets, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A designed badge's bands and logo keep their colours on a colour printer.
    printer.setColorMode(QPrinter::Color);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(sheets.paper);
    printer.setPageMargins(QMarginsF());
    printer.setFullPage(true);
    printer.setCreator(QStringLiteral("Kavrin"));

    QPainter painter;
    if (!painter.begin(&printer)) {
        HostLog::write(QStringLiteral("Label PDF could not be started"));
        return false;
    }
    const qreal dots = printer.resolution() / PointsPerInch;
    const QRectF grid(sheets.grid.topLeft() * dots, sheets.grid.size() * dots);
    const QSizeF cell(grid.width() / sheets.columns, grid.height() / sheets.rows);
    // Where to cut each label out of a larger sheet: a thin grey line around it.
    QPen cut(QColor(0x80, 0x80, 0x80));
    cut.setWidthF(dots * 0.5);
    cut.setStyle(Qt::DashLine);
    const int perPage = sheets.perPage();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const int place = int(i % perPage);
        if (i > 0 && place == 0 && !printer.newPage()) {
            HostLog::write(QStringLiteral("Label PDF could not take another page"));
            painter.end();
            return false;
        }
        const QRectF target(grid.topLeft()
                + QPointF((place % sheets.columns) * cell.width(),
                    (place / sheets.columns) * cell.height()),
            cell);
        if (sheets.turned) {
            // A quarter turn clockwise about the cell's top right corner.
            painter.save();
            painter.translate(target.topRight());
            painter.rotate(90);
            app::LabelPainter::paint(
                painter, labels.at(i), QRectF(QPointF(), target.size().transposed()));
            painter.restore();
        } else {
            app::LabelPainter::paint(painter, labels.at(i), target);
        }
        if (!sheets.labelSized) {
            painter.setPen(cut);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(target);
        }
    }
    if (!painter.end()) {
        HostLog::write(QStringLiteral("Label PDF could not be written"));
        return false;
    }
    return true;
}

} // namespace kavrin::host
