#pragma once
// A bitmap as the notifier sees it: a size and rows of colours (0x00BBGGRR, red in the lowest
// byte). The desktop wraps a decoded image file; tests and benchmarks use MemoryPicture.

#include <cstdint>
#include <vector>

namespace ms {

inline constexpr std::uint32_t RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}
inline constexpr std::uint32_t kMagenta = RGB(255, 0, 255);

class Picture {
public:
    virtual ~Picture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Writes the Width() colours of row y to `out`.
    virtual void Row(int y, std::uint32_t* out) const = 0;
};

class MemoryPicture final : public Picture {
public:
    MemoryPicture(int width, int height, std::uint32_t fill = 0)
        : w_(width < 0 ? 0 : width),
          h_(height < 0 ? 0 : height),
          pixels_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), fill) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Row(int y, std::uint32_t* out) const override {
        const auto* row =
            pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w_);
        for (int x = 0; x < w_; ++x) out[x] = row[x];
    }
    void Set(int x, int y, std::uint32_t colour) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) +
                static_cast<std::size_t>(x)] = colour;
    }
    // Fills [left, right) × [top, bottom).
    void Fill(int left, int top, int right, int bottom, std::uint32_t colour) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) Set(x, y, colour);
    }

private:
    int w_, h_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace ms
