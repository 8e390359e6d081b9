/*
 * Only passes the parent on; all notifying comes from the base class.
 */
#include "app/state/plenwicksettingprovider.h"

namespace kavrin::app {

PlenwickSettingProvider::PlenwickSettingProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

PlenwickSettingProvider::~PlenwickSettingProvider() = default;

} // namespace kavrin::app
