#pragma once
// The translucent-window settings: whether the countdown window shows, how transparent it is,
// whether only its text shows, and its colours. Every change reaches the window at once;
// "Tamam" stores. The controls mirror the core's frmSeffafAyarMantigi, which runs the handlers.

#include <QDialog>
#include <memory>

#include "notify/frmSeffafAyarMantigi.h"

namespace Ui {
class frmSeffafAyar;
}

namespace ms::gui {

class frmSeffafAyar : public QDialog {
    Q_OBJECT
public:
    // `renkler` null: the desktop's colour chooser.
    frmSeffafAyar(clsAppINI& ayarlar, ISeffafPencere& pencere, ILayeredWindows& katman,
                  IMessageBox& messages, bool turkce, IRenkSecici* renkler = nullptr,
                  QWidget* parent = nullptr);
    ~frmSeffafAyar() override;

    void Form_Load();
    // The stored values into the controls, as the program's start does.
    void AyarlariUygula();
    void cmdTamam_Click();
    void cmdIptal_Click();

    frmSeffafAyarMantigi& Mantik() { return *mantik_; }
    Ui::frmSeffafAyar& Controls() { return *ui_; }

protected:
    void reject() override { cmdIptal_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls show what the core holds; their own signals are quiet meanwhile.
    void Yansit();

    std::unique_ptr<Ui::frmSeffafAyar> ui_;
    std::unique_ptr<IRenkSecici> kendiRenkleri_;
    std::unique_ptr<frmSeffafAyarMantigi> mantik_;
};

}  // namespace ms::gui
