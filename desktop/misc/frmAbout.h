#pragma once
// The about box: version, date, the notice, and two links. It also holds schellExe, the one
// place where the program hands a file or an address to the desktop.

#include <QCloseEvent>
#include <QDialog>
#include <memory>

#include "app/OrtakMetinler.h"

namespace Ui {
class frmAbout;
}

namespace ms::gui {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const OrtakMetinler& metinler, QWidget* parent = nullptr);
    ~frmAbout() override;

    void Form_Load();
    void cmdOK_Click();
    void lblEMail_Click();
    void lblURL_Click();

    // A path, a "mailto:" address or a web address, opened with the desktop's default action.
    // Whether it could be opened is not looked at.
    static void schellExe(const QString& target);
    // The three lines of the notice, each ended by CR LF.
    static QString Bildirim();

    Ui::frmAbout& Controls() { return *ui_; }

protected:
    // QDialog would turn a close into reject(); here only Kapat closes (the rest is refused).
    void closeEvent(QCloseEvent* e) override { e->accept(); }
    void reject() override {}  // Escape does not close it; "Tamam" does

private:
    std::unique_ptr<Ui::frmAbout> ui_;
    const OrtakMetinler& metinler_;
};

}  // namespace ms::gui
