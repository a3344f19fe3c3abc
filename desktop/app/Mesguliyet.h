#pragma once
// While a download runs, the window's events keep coming (the core lets them run so that the
// progress shows). An end requested then (the tray's "Çıkış", a signal) must wait until the
// download has returned, or it would pull the objects from under it.

#include <functional>

namespace ms::gui {

class Mesguliyet {
public:
    class Kapsam {
    public:
        explicit Kapsam(Mesguliyet& m) : m_(m) { ++m_.sayac_; }
        ~Kapsam() {
            if (--m_.sayac_ == 0 && m_.bekleyen_) {
                auto f = std::move(m_.bekleyen_);
                m_.bekleyen_ = nullptr;
                f();
            }
        }
        Kapsam(const Kapsam&) = delete;
        Kapsam& operator=(const Kapsam&) = delete;

    private:
        Mesguliyet& m_;
    };

    bool Mesgul() const { return sayac_ > 0; }
    // Runs `f` now when nothing runs, else as soon as the last running operation returns.
    void Sonra(std::function<void()> f) {
        if (sayac_ == 0)
            f();
        else
            bekleyen_ = std::move(f);
    }

private:
    int sayac_ = 0;
    std::function<void()> bekleyen_;
};

}  // namespace ms::gui
