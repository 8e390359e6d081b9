#pragma once

#include "app/app_export.h"

#include <QObject>

namespace kavrin::app {

// A state object with plain fields: its operations change them, then notify.
class KAVRIN_APP_EXPORT ChangeNotifier : public QObject
{
    Q_OBJECT

public:
    explicit ChangeNotifier(QObject *parent = nullptr);
    ~ChangeNotifier() override;

Q_SIGNALS:
    void changed();

protected:
    void notifyListeners() { Q_EMIT changed(); }
};

} // namespace kavrin::app
