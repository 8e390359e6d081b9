#include "app/main.h"

#include "app/core/utils/appbinding.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/appsettings.h"
#include "app/database/databaseservice.h"
#include "app/myapp.h"
#include "app/screens/common/theme.h"

#include "engine/engine.h"

#include <QPointer>

namespace kavrin::app {

void appMain(engine::Engine &engine)
{
    AppBinding::ensureInitialized(engine.messenger());
    Theme::apply();
    if (AppSettings::apiToken().isEmpty())
        qCDebug(lcApp).noquote() << QStringLiteral(
            "KAVRIN_API_TOKEN is not set for this backend: walk-ins are posted without a token");
    const QPointer<engine::Engine> target(&engine);
    QCoro::connect(DatabaseService::instance().initialize(), &engine, [target] {
        if (target)
            target->setRootWidget(new MyApp);
    });
}

} // namespace kavrin::app
