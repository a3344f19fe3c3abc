#pragma once
// Windows that must not close from their title bar. There is no system menu to cut here: the
// positions name the title-bar buttons they stood for (6 close, 4 maximise, 3 minimise, 2 size),
// and a close request from the window manager is refused. The program's own code still
// closes such windows.

class QWidget;

namespace ms::gui {

void RemoveSystemMenuItem(QWidget* form, int position);

// The four cuts every trimmed window makes: 6, 4, 3, 2.
void PencereyiKirp(QWidget* form);

}  // namespace ms::gui
