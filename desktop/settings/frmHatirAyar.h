#pragma once
// The reminder settings: per time whether and how many minutes before to remind, the
// reminder before the afternoon kerahat time, and the form and stay time of the notice.

#include <QCloseEvent>
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/OrtakMetinler.h"
#include "platform/IMessageBox.h"
#include "settings/clsAppINI.h"

class QCheckBox;
class QLineEdit;
namespace Ui {
class frmHatirAyar;
}

namespace ms::gui {

class frmHatirAyar : public QDialog {
    Q_OBJECT
public:
    // `hesapla` computes the day's reminder moments again with the new minutes.
    frmHatirAyar(clsAppINI& ayarlar, const OrtakMetinler& metinler, IMessageBox& messages,
                 std::function<void()> hesapla, QWidget* parent = nullptr);
    ~frmHatirAyar() override;

    void Form_Load();
    void chkHatPencAuto_Click();
    // Stores and closes; text that is not a whole number in range is named in a message,
    // nothing is stored and the dialog stays open. False then.
    bool cmdTamam_Click();
    void cmdIptal_Click();

    QCheckBox* chkVakit(int i) const { return chkVakit_[static_cast<std::size_t>(i)]; }
    QLineEdit* txtHatirZaman(int i) const { return txtHatirZaman_[static_cast<std::size_t>(i)]; }
    Ui::frmHatirAyar& Controls() { return *ui_; }

protected:
    // QDialog would turn a close into reject(); here only Kapat closes (the rest is refused).
    void closeEvent(QCloseEvent* e) override { e->accept(); }
    void reject() override { cmdIptal_Click(); }

private:
    std::optional<long long> Sayi(QLineEdit* box, const QString& ad, long long min, long long max,
                                  bool bosSifir);

    std::unique_ptr<Ui::frmHatirAyar> ui_;
    clsAppINI& ayarlar_;
    const OrtakMetinler& metinler_;
    IMessageBox& messages_;
    std::function<void()> hesapla_;
    bool turkce_;
    std::array<QCheckBox*, 6> chkVakit_{};
    std::array<QLineEdit*, 6> txtHatirZaman_{};
};

}  // namespace ms::gui
