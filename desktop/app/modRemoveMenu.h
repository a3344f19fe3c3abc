#pragma once
// Windows that must not close from their title bar. There is no system menu to cut here: the
// positions name the title-bar buttons they stood for (6 close, 4 maximise, 3 minimise, 2 size),
// and every close request (the title bar's box, Alt+F4, close()) is refused; the program's own
// code closes such windows with Kapat.

class QWidget;

namespace ms::gui {

void RemoveSystemMenuItem(QWidget* form, int position);

// The four cuts every trimmed window makes: 6, 4, 3, 2.
void PencereyiKirp(QWidget* form);

// Closes a window whose close requests are refused otherwise.
void Kapat(QWidget* form);

}  // namespace ms::gui
