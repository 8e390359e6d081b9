#pragma once

#include "printing/printing_export.h"

#include <QString>

namespace kavrin::app {

// ZPL travels between the app and the host with CR LF line endings: CR LF pairs and lone CRs
// become LF, then every LF becomes CR LF. The generator writes it so and the host makes sure
// of it again before a job goes to a printer.
KAVRIN_PRINTING_EXPORT QString normalizeZplLineEndings(QString text);

} // namespace kavrin::app
