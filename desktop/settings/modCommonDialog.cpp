#include "desktop/settings/modCommonDialog.h"

#include <QColorDialog>

#include "desktop/notify/QtKatmanliPencereler.h"

namespace ms::gui {

void OzelRenkleriVer() {
    const auto& ozel = OzelRenkler();
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, RenkCevir(ozel[static_cast<std::size_t>(i)]));
}

void OzelRenkleriAl() {
    auto& ozel = OzelRenkler();
    for (int i = 0; i < 16; ++i)
        ozel[static_cast<std::size_t>(i)] = RenkCevir(QColorDialog::customColor(i));
}

std::optional<std::uint32_t> RenkSecici::RenkSec(std::uint32_t baslangic) {
    OzelRenkleriVer();
    const QColor c = QColorDialog::getColor(RenkCevir(baslangic), owner_);
    OzelRenkleriAl();
    if (!c.isValid()) return std::nullopt;
    return RenkCevir(c);
}

}  // namespace ms::gui
