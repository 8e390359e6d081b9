#pragma once

#include "app/core/printing/labellayout.h"

#include <QPageSize>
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

// A label as a document for a CUPS driver queue: a PDF page, drawn by the label painter.
class LabelDocument
{
public:
    // The page for a label of `labelInches` on a queue whose `lpoptions -p QUEUE -l` answered
    // `lpoptionsList`: a page size it lists that is the label's size, else a custom page of the
    // label's size when it takes custom sizes, else its default page.
    static LabelPage pageFor(const QSizeF &labelInches, const QString &lpoptionsList);

    // Writes `label` on `page` as a one-page PDF to the existing file `path`.
    static bool writePdf(const app::LabelLayout &label, const LabelPage &page, const QString &path);
};

} // namespace kavrin::host
