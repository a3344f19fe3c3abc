/*
 * Converts between decoded images and the core's Picture rows, and loads the program's pictures by
 * name.
 */
#include "desktop/notify/QtResim.h"

#include <vector>

#include "desktop/platform/Kaynaklar.h"

namespace ms::gui {

// Each pixel's red, green and blue go through RGB into the core's colour word; out must hold at
// least Width() entries.
void QtResim::Row(int y, std::uint32_t* out) const {
    const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    for (int x = 0; x < image_.width(); ++x)
        out[x] = RGB(static_cast<std::uint8_t>(qRed(line[x])),
                     static_cast<std::uint8_t>(qGreen(line[x])),
                     static_cast<std::uint8_t>(qBlue(line[x])));
}

QImage Goruntu(const Picture& p) {
    // A QtResim gives back its own image; any other picture is rebuilt row by row, with red read
    // from the low byte, then green, then blue.
    if (const auto* q = dynamic_cast<const QtResim*>(&p)) return q->Image();
    QImage img(p.Width(), p.Height(), QImage::Format_RGB32);
    // max(0, ...) keeps a negative width from turning into a huge unsigned size.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(std::max(0, p.Width())));
    for (int y = 0; y < p.Height(); ++y) {
        p.Row(y, row.data());
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < p.Width(); ++x) {
            const std::uint32_t c = row[static_cast<std::size_t>(x)];
            line[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    return img;
}

std::shared_ptr<const Picture> QtResimYukleyici::LoadPicture(const std::string& name) {
    QImage img(KaynakYolu(QString::fromStdString(name)));
    // A missing or undecodable file gives null, not an empty picture.
    if (img.isNull()) return nullptr;
    return std::make_shared<QtResim>(std::move(img));
}

}  // namespace ms::gui
