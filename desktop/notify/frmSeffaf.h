#pragma once
// The countdown window: a small borderless strip on top of every other window that shows the
// time left to the next prayer time. The user drags it anywhere; its place is saved when the
// mouse lets go. It can be translucent as a whole or show only its text.

#include <QWidget>
#include <memory>
#include <optional>

#include "desktop/notify/QtKatmanliPencereler.h"
#include "notify/frmSeffafAyarMantigi.h"
#include "notify/frmSeffafMantigi.h"

namespace Ui {
class frmSeffaf;
}
class QLabel;

namespace ms::gui {

class frmSeffaf : public QWidget, public ISeffafPencere, public RenkAnahtarli {
    Q_OBJECT
public:
    frmSeffaf(clsAppINI& ayarlar, QtKatmanliPencereler& katman);
    ~frmSeffaf() override;

    // Place and colours from the settings; on top of the others.
    void Form_Load();
    bool Yuklu() const { return yuklu_; }
    // lblVakit's caption; loads the window, hidden, when it is not loaded.
    void SetLblVakit(const QString& text);
    QLabel* lblVakit() const;

    // ISeffafPencere
    void Goster() override;
    void Kapat() override;
    bool TranslucentForm(std::uint8_t TranslucenceLevel) override;
    WinHandle hWnd() override;
    std::uint32_t ArkaRenk() override { return arkaRenk_; }
    void ArkaRenk(std::uint32_t colour) override;
    std::uint32_t YaziRengi() override { return yaziRengi_; }
    void YaziRengi(std::uint32_t colour) override;

    // RenkAnahtarli
    void RenkAnahtari(std::optional<QColor> key) override;
    std::optional<QColor> Anahtar() const { return anahtar_; }

    frmSeffafMantigi& Mantik() { return mantik_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Yerlestir();
    void Boyutla();

    std::unique_ptr<Ui::frmSeffaf> ui_;
    clsAppINI& ayarlar_;
    QtKatmanliPencereler& katman_;
    frmSeffafMantigi mantik_;
    bool yuklu_ = false;
    std::uint32_t arkaRenk_ = 0x7B2010;
    std::uint32_t yaziRengi_ = 0;
    std::optional<QColor> anahtar_;
};

}  // namespace ms::gui
