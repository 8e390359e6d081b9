/*
 * Passes the parent on to ChangeNotifier and adds nothing more.
 */
#include "app/provider/authprovider.h"

namespace kavrin::app {

AuthProvider::AuthProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

AuthProvider::~AuthProvider() = default;

} // namespace kavrin::app
