#pragma once
// The files that ship with the program (the popup's pictures, the help page) are found in the
// program folder first, so that a user's own copy wins; then beside the executable (the build
// tree), then in the installed data folder, then in the source tree.

#include <QIcon>
#include <QString>

namespace ms::gui {

// The full path of `relative` ("Yardim/BeniOku.html"), or the path in the program folder when
// it is found nowhere (so that a message can name where it was looked for).
QString KaynakYolu(const QString& relative);

// Makes the pictures compiled into the program reachable (":/icons/…"); once is enough.
void KaynaklariHazirla();

// The program's own icon, drawn for every size the tray asks for.
QIcon ProgramIkonu();

// The product's web site and contact address.
QString WebSitesi();
QString EPosta();

}  // namespace ms::gui
