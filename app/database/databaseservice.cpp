#include "app/database/databaseservice.h"

namespace kavrin::app {

DatabaseService &DatabaseService::instance()
{
    static DatabaseService service;
    return service;
}

DatabaseService::DatabaseService() = default;
DatabaseService::~DatabaseService() = default;

QCoro::Task<> DatabaseService::initialize()
{
    m_initialized = true;
    co_return;
}

} // namespace kavrin::app
