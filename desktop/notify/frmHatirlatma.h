#pragma once
// The classic reminder window: always on top, closed only by its buttons. Each reminder opens
// a window of its own over the core's HatirlatmaPenceresi; the ezan notice reuses one shared
// window with the controls for reminding again hidden.

#include <QWidget>
#include <memory>

#include "notify/HatirlatmaPenceresi.h"

namespace Ui {
class frmHatirlatma;
}

namespace ms::gui {

class frmHatirlatma : public QWidget {
    Q_OBJECT
public:
    // A reminder (`pencere` given) or the shared ezan notice (null).
    explicit frmHatirlatma(std::shared_ptr<HatirlatmaPenceresi> pencere, bool turkce = true);
    ~frmHatirlatma() override;

    void Form_Load();
    // The notice that a time has come: two texts, no reminding again.
    void NotGoster(const QString& hatirlatma, const QString& metin);

    void cmdTekrarHatirlat_Click();
    void cmdTamam_Click();
    Ui::frmHatirlatma& Controls() { return *ui_; }
    HatirlatmaPenceresi* Mantik() const { return pencere_.get(); }

private:
    void Doldur();

    std::unique_ptr<Ui::frmHatirlatma> ui_;
    std::shared_ptr<HatirlatmaPenceresi> pencere_;
    bool turkce_;
};

}  // namespace ms::gui
