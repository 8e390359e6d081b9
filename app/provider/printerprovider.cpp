#include "app/provider/printerprovider.h"

namespace kavrin::app {

PrinterProvider::PrinterProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

PrinterProvider::~PrinterProvider() = default;

} // namespace kavrin::app
