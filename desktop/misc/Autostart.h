#pragma once
// Start with the session: an XDG autostart entry that launches this executable. The file is
// written whole beside the old one and renamed over it.

#include <QString>

namespace ms::gui {

// $XDG_CONFIG_HOME/autostart/MinareSaat.desktop (~/.config/autostart/… when unset).
QString AutostartYolu();
// The entry's text for `executable` (an absolute path).
QString AutostartMetni(const QString& executable);
bool AutostartYaz(const QString& executable);
// Removes the entry when there is one.
void AutostartSil();

}  // namespace ms::gui
