#pragma once

#include "app/provider/changenotifier.h"

namespace kavrin::app {

// Holds no state of its own; screens may listen to it all the same.
class KAVRIN_APP_EXPORT SessionProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SessionProvider)

public:
    explicit SessionProvider(QObject *parent = nullptr);
    ~SessionProvider() override;
};

} // namespace kavrin::app
