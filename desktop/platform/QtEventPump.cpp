/*
 * Each call runs pending events for at most 20 ms, then returns.
 */
#include "desktop/platform/QtEventPump.h"

#include <QCoreApplication>

namespace ms::gui {

void QtEventPump::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

}  // namespace ms::gui
