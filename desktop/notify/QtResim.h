#pragma once
// Pictures for the popup: a decoded image file as the core's Picture, and the loader that finds
// the program's own pictures.

#include <QImage>
#include <memory>

#include "notify/PopUpKontrolu.h"

namespace ms::gui {

class QtResim final : public Picture {
public:
    explicit QtResim(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    void Row(int y, std::uint32_t* out) const override;
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

// Any picture as an image (a Picture not made here is copied row by row).
QImage Goruntu(const Picture& p);

class QtResimYukleyici final : public IPictureLoader {
public:
    std::shared_ptr<const Picture> LoadPicture(const std::string& name) override;
};

}  // namespace ms::gui
