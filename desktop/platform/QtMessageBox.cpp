/*
 * Shows the core's message requests as a modal QMessageBox: the Windows-1254 text is converted,
 * the core's icons and button sets are mapped onto Qt's, and the button pressed is mapped back to
 * MsgResult.
 */
#include "desktop/platform/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "data/Windows1254.h"

namespace ms::gui {

MsgResult QtMessageBox::Show(std::string_view prompt, std::string_view title, MsgIcon icon,
                             MsgButtons buttons) {
    // activeWindow may be null; the box then has no parent window.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(Cp1254ToQString(title));
    box.setText(Cp1254ToQString(prompt));
    switch (icon) {
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Exclamation:
            // The core's Exclamation has no Qt namesake; Warning stands for it.
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::None:
            break;
    }
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        // Ok and any other way of closing land here: No for a Yes/No box, Ok otherwise. Example:
        // pressing Ok in an OkCancel box returns MsgResult::Ok.
        default:
            return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
}

}  // namespace ms::gui
