/*
 * Bridges the main window's notices to the sliding popup. Bildir shows a notice at once or queues
 * it while the popup is out. PopUpGoster resets and reconfigures the popup, then shows it, with
 * each step wrapped so a thrown failure is swallowed. Mouse presses and releases are matched
 * through PopUpFareDurumu. The notifier's Unload clears the out flag and takes the next queued
 * notice, so Bagla must link a notifier before anything is shown.
 */
#include "notify/PopUpKontrolu.h"

namespace ms {

namespace {

// Runs one configuration step; its failure does not stop the next.
template <class F>
void Adim(F&& step) {
    // Only std::exception is caught; NotifierError derives from it, so failures the notifier
    // throws under RaiseErrors end here.
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

PopUpKontrolu::PopUpKontrolu(IPictureLoader& pictures, const clsAppINI& ayarlar)
    : pictures_(pictures), ayarlar_(ayarlar) {}

void PopUpKontrolu::Bildir(std::string text) {
    // With no notifier bound the notice is dropped, not queued.
    if (notifier_ == nullptr) return;
    if (out_) {
        waiting_.push_back(std::move(text));
        return;
    }
    // The text is stored before the configuration, which sets no text, so PopUpGoster shows this
    // notice.
    Adim([&] { notifier_->Text(std::move(text)); });
    PopUpGoster();
}

void PopUpKontrolu::PopUpGoster() {
    if (notifier_ == nullptr) return;
    clsTaskbarNotifier& n = *notifier_;
    // Both masks are cleared first, so a mask from an earlier notice does not outlive a picture
    // that now fails to load; writing mask 1 also makes the next Show rescan the text rectangle.
    Adim([&] { n.Mask(0, nullptr); });
    Adim([&] { n.Mask(1, nullptr); });
    Adim([&] { n.Picture(nullptr); });
    Adim([&] { n.Control(nullptr); });
    Adim([&] { n.TimeToShow(500); });
    Adim([&] { n.TimeToHide(200); });
    Adim([&] { n.TimeToStay(ayarlar_.EzanPencereKalmaSuresi); });
    Adim([&] { n.ForeColor(RGB(255, 255, 255)); });
    // One loaded face serves as the picture and as the outline mask 0; a null face leaves both
    // unset.
    std::shared_ptr<const Picture> face = pictures_.LoadPicture(kYuz);
    Adim([&] { n.Picture(face); });
    Adim([&] { n.Mask(0, face); });
    if (auto text = pictures_.LoadPicture(kYaziAlani)) Adim([&] { n.Mask(1, text); });
    Adim([&] { n.AutoClose(ayarlar_.EzanPencereOtomatikKapanma != 0); });
    bool shown = false;
    Adim([&] { shown = n.Show(true); });
    // out_ becomes true only when Show returned true without throwing, so a failed show does not
    // hold later notices in the queue.
    if (shown) out_ = true;
}

bool PopUpKontrolu::PopUpYaziUzerinde(std::int32_t X, std::int32_t Y) const {
    if (notifier_ == nullptr) return false;
    const clsTaskbarNotifier& n = *notifier_;
    // Inclusive bounds in twips; with TextLeft 300 and TextWidth 1500, X from 300 to 1800 counts
    // as on the text.
    return X >= n.TextLeft() && X <= n.TextLeft() + n.TextWidth() && Y >= n.TextTop() &&
           Y <= n.TextTop() + n.TextHeight();
}

bool PopUpKontrolu::PopUpKapatUzerinde(std::int32_t X, std::int32_t Y) {
    return X >= 4305 && X <= 4470 && Y >= 615 && Y <= 780;
}

void PopUpKontrolu::MouseDown(std::int16_t, std::int16_t, std::int32_t X, std::int32_t Y) {
    if (PopUpYaziUzerinde(X, Y))
        PopUpFareDurumu = 1;
    else if (PopUpKapatUzerinde(X, Y))
        PopUpFareDurumu = 2;
    else
        PopUpFareDurumu = 0;
}

void PopUpKontrolu::MouseUp(std::int16_t, std::int16_t, std::int32_t X, std::int32_t Y) {
    // A release acts only over the area where the press began; a press on the text released on the
    // close box does nothing.
    if (PopUpYaziUzerinde(X, Y) && PopUpFareDurumu == 1) {
        PopUpFareDurumu = 0;  // a click on the text has no action
        return;
    }
    if (PopUpKapatUzerinde(X, Y) && PopUpFareDurumu == 2) {
        if (notifier_ != nullptr) notifier_->Show(false);
    }
    PopUpFareDurumu = 0;
}

void PopUpKontrolu::Unload() {
    // Cleared before Bildir runs, otherwise the next notice would be queued again instead of
    // shown.
    out_ = false;
    if (waiting_.empty()) return;
    std::string next = std::move(waiting_.front());
    waiting_.pop_front();
    Bildir(std::move(next));
}

}  // namespace ms
