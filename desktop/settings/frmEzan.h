#pragma once
// The ezan settings: per slot (Sabah, Öğle, İkindi, Akşam, Yatsı) the sound file, whether it
// plays and whether a notice shows; and how many minutes before sunrise the Sabah ezan plays.
// Each row can be heard and stopped.

#include <QCloseEvent>
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "notify/IBildirimYuzeyleri.h"
#include "platform/IMessageBox.h"
#include "settings/clsAppINI.h"

class QCheckBox;
class QLineEdit;
namespace Ui {
class frmEzan;
}

namespace ms::gui {

class frmEzan : public QDialog {
    Q_OBJECT
public:
    frmEzan(clsAppINI& ayarlar, ISesCalar& ses, IMessageBox& messages, bool turkce,
            QWidget* parent = nullptr);
    ~frmEzan() override;

    void Form_Load();
    void cmdSec_Click(int index);
    void cmdDinle_Click(int index);
    void cmdDurdur_Click(int index);
    void txtSabah_Change();
    void cmdTamam_Click();
    void cmdIptal_Click();
    void cmdEzanIndir_Click();

    // The file dialog; tests answer in its place. An empty answer is a cancelled dialog.
    std::function<QString(QWidget* parent, const QString& title, const QString& folder,
                          const QString& filter)>
        DosyaSec;

    QLineEdit* txtPath(int i) const { return txtPath_[static_cast<std::size_t>(i)]; }
    QCheckBox* chkEzan(int i) const { return chkEzan_[static_cast<std::size_t>(i)]; }
    QCheckBox* chkPopUp(int i) const { return chkPopUp_[static_cast<std::size_t>(i)]; }
    Ui::frmEzan& Controls() { return *ui_; }

    static const QString kBaslik;
    static const QString kFiltre;

protected:
    // QDialog would turn a close into reject(); here only Kapat closes (the rest is refused).
    void closeEvent(QCloseEvent* e) override { e->accept(); }
    void reject() override { cmdIptal_Click(); }

private:
    std::unique_ptr<Ui::frmEzan> ui_;
    clsAppINI& ayarlar_;
    ISesCalar& ses_;
    IMessageBox& messages_;
    bool turkce_;
    std::array<QLineEdit*, 5> txtPath_{};
    std::array<QCheckBox*, 5> chkEzan_{};
    std::array<QCheckBox*, 5> chkPopUp_{};
};

}  // namespace ms::gui
