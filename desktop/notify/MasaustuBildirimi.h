#pragma once
// A notice as a desktop notification (org.freedesktop.Notifications over the session bus), for
// a session where the popup cannot be placed next to the panel (Wayland without XWayland).

#include <QString>

namespace ms::gui {

// Whether the popup can stand at a chosen place on this desktop.
bool PopUpYerlestirilebilir();

// Sends the notice; `sureMs` 0 keeps it until the user closes it. False when no notification
// service could be asked.
bool MasaustuBildirimiGonder(const QString& metin, int sureMs);

}  // namespace ms::gui
