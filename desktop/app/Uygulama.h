#pragma once
// The running desktop program: one instance per program folder, the main window loaded and
// hidden, the tray, the signals and the session's end that close it in order.

namespace ms::gui {

// Runs the program until it ends; the process's exit status.
int Calistir(int& argc, char** argv);

// Before the application object exists: X11 (XWayland on a Wayland session) unless the user
// chose a platform, since positions and always-on-top need it. False when there is no desktop
// to show anything on.
bool MasaustuHazirla();

}  // namespace ms::gui
