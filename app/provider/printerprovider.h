#pragma once

#include "app/provider/changenotifier.h"

namespace kavrin::app {

// The printer setup saved in this run.
class KAVRIN_APP_EXPORT PrinterProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterProvider)

public:
    explicit PrinterProvider(QObject *parent = nullptr);
    ~PrinterProvider() override;
};

} // namespace kavrin::app
