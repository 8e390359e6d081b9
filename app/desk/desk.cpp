#include "app/desk/desk.h"

namespace kavrin::app {

Desk::Desk()
    : Desk(Options())
{ }

Desk::Desk(Options options)
    : m_settings(options.settings ? std::move(*options.settings) : AppSettings::fromEnvironment())
    , m_spoken(options.speaks ? m_language.install(DeskLanguage::chosen(m_settings.language))
                              : QStringLiteral("en"))
    , m_printer(std::make_unique<ZebraPrinterService>(options.printerHost))
    , m_database(std::make_unique<DatabaseService>(std::move(options.databasePath)))
    , m_backend(std::make_unique<GetServiceUtils>(m_settings, options.timeouts))
{ }

// The backend's requests under way end first, as failures; the database's worker finishes the
// writes it was given before it stops.
Desk::~Desk() = default;

} // namespace kavrin::app
