/*
 * Decides whether the popup can be placed at a position and, where it cannot, sends the notice
 * over the session bus to the freedesktop notification service.
 */
#include "desktop/notify/MasaustuBildirimi.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QGuiApplication>
#include <QVariantMap>

namespace ms::gui {

bool PopUpYerlestirilebilir() {
    // Any Wayland platform name counts as unable to place windows. Under XWayland the platform
    // name is "xcb", so the popup is used there.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool MasaustuBildirimiGonder(const QString& metin, int sureMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusInterface servis(QStringLiteral("org.freedesktop.Notifications"),
                          QStringLiteral("/org/freedesktop/Notifications"),
                          QStringLiteral("org.freedesktop.Notifications"), bus);
    if (!servis.isValid()) return false;
    // The arguments follow the Notify call of the notification spec. A replaces id of 0 asks for a
    // new notification, and the last argument is the expiry in milliseconds. The call is
    // asynchronous, so true means only that the request was sent.
    servis.asyncCall(QStringLiteral("Notify"), QStringLiteral("MinareSaat"), 0u,
                     QStringLiteral("minaresaat"), QStringLiteral("MinareSaat"), metin,
                     QStringList(), QVariantMap(), sureMs);
    return true;
}

}  // namespace ms::gui
