/*
 * Builds a fixed list of printer instructions, once, in the constructor. The platform chosen at
 * compile time decides which set of three steps goes in, and one loop turns each step into a row
 * with a number badge, a title and a wrapped description. Nothing is updated afterwards.
 */
#include "app/screens/home_screen/widgets/printersetupguide.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavrin::app {

PrinterSetupGuide::PrinterSetupGuide(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(sectionHeading(tr("Printer Setup Guide"), Icons::Kind::Help, this));

    // The number is plain text, not the position in the array, so a step put in between means
    // renumbering those after it by hand.
    struct Step
    {
        QString number;
        QString title;
        QString description;
    };
#ifdef Q_OS_MACOS
    // The line breaks are joined on outside tr(), so each bullet is a translation text of its own
    // and can change without touching its neighbours.
    const Step steps[] = {
        { QStringLiteral("1"), tr("Open Settings"), tr("Go to Settings > Printers & Scanners.") },
        { QStringLiteral("2"), tr("Add a Printer"),
            tr("Click on the Add Printer / Scanner button.") + QLatin1Char('\n')
                + tr("• Select your USB-connected printer from the list.") + QLatin1Char('\n')
                + tr("• Click Add Printer to complete the setup.") },
        { QStringLiteral("3"), tr("Restart the App"),
            tr("Close the app and reopen it to ensure the printer is detected and ready to use.") },
    };
#else
    // A desk on Linux prints through CUPS: its queues are what the list shows.
    const Step steps[] = {
        { QStringLiteral("1"), tr("Open CUPS"),
            tr("Open http://localhost:631 in a browser, or the desktop's printer settings.") },
        { QStringLiteral("2"), tr("Add a Printer"),
            tr("Choose Administration > Add Printer, then the printer.") + QLatin1Char('\n')
                + tr("• For a label printer, choose the make “Raw”: badges go to it as ZPL.")
                + QLatin1Char('\n') + tr("• Or, as root: lpadmin -p Zebra -E -v usb://… -m raw") },
        { QStringLiteral("3"), tr("Refresh the List"),
            tr("Press Refresh here: the new queue shows without a restart.") },
    };
#endif
    for (const Step &step : steps) {
        // Each row is a child of the guide and is deleted with it.
        auto *line = new QWidget(this);
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(12);
        auto *number = new QLabel(step.number, line);
        // A fixed square of 24 with a corner radius of 12, half its side, makes the badge a
        // circle. Change one and the other has to follow.
        number->setFixedSize(24, 24);
        number->setAlignment(Qt::AlignCenter);
        number->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 12px;"
                                             " font-weight: 600;")
                                  .arg(ColorClass::css(ColorClass::primaryBase)));
        lineLayout->addWidget(number, 0, Qt::AlignTop);
        // Made without a parent; addLayout() below hands it to the row's layout.
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(styledLabel(step.title, line, { .weight = QFont::DemiBold }));
        auto *description = styledLabel(step.description, line,
            { .scale = 0.92, .objectName = QStringLiteral("stepDescriptionLabel") });
        // Without wrapping, the longest line would set the least width of the whole guide. The
        // stretch of 1 below gives the texts the room left beside the badge.
        description->setWordWrap(true);
        texts->addWidget(description);
        lineLayout->addLayout(texts, 1);
        layout->addWidget(line);
    }
}

PrinterSetupGuide::~PrinterSetupGuide() = default;

} // namespace kavrin::app
