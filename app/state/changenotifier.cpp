/*
 * Gives the shared notifier base its out-of-line constructor and destructor.
 */
#include "app/state/changenotifier.h"

namespace kavrin::app {

ChangeNotifier::ChangeNotifier(QObject *parent)
    : QObject(parent)
{ }

ChangeNotifier::~ChangeNotifier() = default;

} // namespace kavrin::app
