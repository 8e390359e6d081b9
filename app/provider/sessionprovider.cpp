#include "app/provider/sessionprovider.h"

namespace kavrin::app {

SessionProvider::SessionProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

SessionProvider::~SessionProvider() = default;

} // namespace kavrin::app
