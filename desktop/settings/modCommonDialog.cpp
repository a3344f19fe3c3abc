#include "desktop/settings/modCommonDialog.h"

#include <QColorDialog>

#include "desktop/notify/QtKatmanliPencereler.h"

namespace ms::gui {

std::optional<std::uint32_t> RenkSecici::RenkSec(std::uint32_t baslangic) {
    auto& ozel = OzelRenkler();
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, RenkCevir(ozel[static_cast<std::size_t>(i)]));
    const QColor c = QColorDialog::getColor(RenkCevir(baslangic), owner_);
    for (int i = 0; i < 16; ++i)
        ozel[static_cast<std::size_t>(i)] = RenkCevir(QColorDialog::customColor(i));
    if (!c.isValid()) return std::nullopt;
    return RenkCevir(c);
}

}  // namespace ms::gui
