#include "app/desk.h"

namespace kavrin::app {

Desk::Desk()
    : Desk(Options())
{ }

Desk::Desk(Options options)
    : m_database(std::make_unique<DatabaseService>(std::move(options.databasePath)))
{ }

// The database's worker finishes the writes it was given before it stops.
Desk::~Desk() = default;

} // namespace kavrin::app
