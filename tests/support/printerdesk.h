#pragma once

#include "app/desk/printjobs.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"

#include "support/fakeprinterhost.h"
#include "support/printlog.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace testsupport {

// What the badge page and the printer dialogs stand on: the host's printer plug-in played by a
// fake, a shown window of `size`, and a registry that holds the printer setup, none saved yet.
// False when the window could not be shown.
inline bool openPrinterDesk(std::unique_ptr<FakePrinterHost> &host,
    std::unique_ptr<QWidget> &window, std::unique_ptr<kavrin::app::StateRegistry> &registry,
    QSize size)
{
    host = std::make_unique<FakePrinterHost>();
    window = std::make_unique<QWidget>();
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return false;
    registry = std::make_unique<kavrin::app::StateRegistry>();
    kavrin::app::ZebraPrinterService &printer = host->printer();
    registry->add<kavrin::app::PrinterProvider>(
        [&printer] { return new kavrin::app::PrinterProvider(printer); });
    addPrintLog(*registry, printer);
    // Each label CUPS takes is followed to paper, as in the program.
    kavrin::app::StateRegistry *made = registry.get();
    registry->add<kavrin::app::PrintJobs>([made, &printer] {
        return new kavrin::app::PrintJobs(printer, made->get<kavrin::app::PrintLogProvider>(),
            kavrin::app::PrintJobs::Timing {
                std::chrono::milliseconds(100), std::chrono::seconds(5) });
    });
    registry->get<kavrin::app::PrintJobs>();
    return true;
}

} // namespace testsupport
