#pragma once

#include "app/state/changenotifier.h"

namespace kavrin::app {

// Holds no state of its own; screens may listen to it all the same.
class KAVRIN_APP_EXPORT PlenwickSettingProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlenwickSettingProvider)

public:
    explicit PlenwickSettingProvider(QObject *parent = nullptr);
    ~PlenwickSettingProvider() override;
};

} // namespace kavrin::app
