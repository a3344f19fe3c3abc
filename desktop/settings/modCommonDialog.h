#pragma once
// The colour chooser the dialogs open: full, with the sixteen custom colours that stay for the
// whole run (each starts as 254, 254, 254), centred over its owner.

#include <QWidget>

#include "notify/frmSeffafAyarMantigi.h"

namespace ms::gui {

// Hands the run's custom colours to the chooser, and takes back what the user changed there.
void OzelRenkleriVer();
void OzelRenkleriAl();

class RenkSecici final : public IRenkSecici {
public:
    explicit RenkSecici(QWidget* owner) : owner_(owner) {}
    std::optional<std::uint32_t> RenkSec(std::uint32_t baslangic) override;

private:
    QWidget* owner_;
};

}  // namespace ms::gui
