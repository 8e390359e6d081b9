#pragma once

#include "app/app_export.h"

#include <QObject>

#include <qcoro/qcorotask.h>

namespace kavrin::app {

// The local store of the current event's registrations.
class KAVRIN_APP_EXPORT DatabaseService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatabaseService)

public:
    static DatabaseService &instance();

    QCoro::Task<> initialize();
    bool isInitialized() const { return m_initialized; }

private:
    DatabaseService();
    ~DatabaseService() override;

    bool m_initialized = false;
};

} // namespace kavrin::app
