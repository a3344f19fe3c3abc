// Feeds arbitrary bytes to the times-text reader as if they were the body of a times file that
// a disk damaged or a user edited, then asks for a day's rows and today's text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "data/VakitVerileri.h"

namespace {

class NoBoxes final : public ms::IMessageBox {
public:
    ms::MsgResult Show(std::string_view, std::string_view, ms::MsgIcon, ms::MsgButtons) override {
        return ms::MsgResult::Ok;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ms::LocaleValues locale;
    static const ms::OrtakMetinler metinler = ms::OrtakMetinler::FromLocale(locale);
    ms::frmMainState form;
    NoBoxes boxes;
    ms::VakitVerileri vakitler(form, boxes, metinler, locale, "/nonexistent");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vakitler.VakitleriOku(text);
    // Every date the text named, and one it did not.
    for (const ms::VakitSatiri& row : vakitler.Tablo) {
        vakitler.GununTarihi = row.Tarih;
        vakitler.Gundegisimi();
    }
    vakitler.GununTarihi = ms::DateTime::FromCivil(2026, 12, 12);
    vakitler.Gundegisimi();
    return 0;
}
