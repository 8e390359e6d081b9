#pragma once

#include "printing/labellayout.h"

#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>

namespace kavrin::host {

// The page a driver queue prints a label on, and the PageSize choice that asks the queue for it.
struct LabelPage
{
    QPageSize size;
    // Empty: the queue's own default page.
    QString pageSizeOption;
    // The page is the label's own size; else the label sits at its top left inside a cut line.
    bool labelSized = true;
};

// How a driver queue's job of many labels is laid out: a grid of labels on each sheet of the
// queue's paper, with cut lines, or one label on each page.
struct SheetLayout
{
    QPageSize paper;
    // Empty: the queue's own default page.
    QString pageSizeOption;
    // Where the grid sits, in points from the page's top left.
    QRectF grid;
    int columns = 1;
    int rows = 1;
    // Each label is turned a quarter, when more of them fit that way.
    bool turned = false;
    // The page is the label's own size: nothing to cut.
    bool labelSized = false;

    int perPage() const { return columns * rows; }
};

// A label as a document for a CUPS driver queue: a PDF page, drawn by the label painter.
class LabelDocument
{
public:
    // The page for a label of `labelInches` on a queue whose `lpoptions -p QUEUE -l` answered
    // `lpoptionsList`: a page size it lists that is the label's size, else a custom page of the
    // label's size when it takes custom sizes, else its default page.
    static LabelPage pageFor(const QSizeF &labelInches, const QString &lpoptionsList);

    // As many labels of `labelInches` as fit on a sheet of `paperPoints` inside `margins`,
    // turned when more fit that way, the grid in the middle of what the printer can print on.
    // A badge is never scaled (holders and stock are cut to its size): one larger than that
    // gets a sheet of its own, in the middle of the paper.
    static SheetLayout sheetsFor(
        const QSizeF &labelInches, const QSizeF &paperPoints, const QMarginsF &margins);
    // One label on each page, the page as `pageFor` chooses it.
    static SheetLayout onePerPage(const QSizeF &labelInches, const QString &lpoptionsList);

    // Writes `label` on `page` as a one-page PDF to the existing file `path`.
    static bool writePdf(const app::LabelLayout &label, const LabelPage &page, const QString &path);
    // Writes `labels` laid out as `sheets` as one PDF to the existing file `path`, each page
    // drawn and written as it is made.
    static bool writePdf(
        const QList<app::LabelLayout> &labels, const SheetLayout &sheets, const QString &path);
};

} // namespace kavrin::host
