#pragma once
// The monthly download behind the main window's "Bir aylık vakitleri yükle": one request for the
// chosen city's month, the times table cut out of the answer, the times file replaced and the
// schedule restarted with it.

#include <chrono>
#include <functional>
#include <string>

#include "app/IfrmMain.h"
#include "platform/IClock.h"
#include "platform/IEventPump.h"
#include "platform/IMessageBox.h"
#include "settings/clsAppINI.h"
#include "web/HttpCommon.h"

namespace ms {

class AylikIndirme {
public:
    struct Baglam {
        IfrmMain& form;
        IMessageBox& messages;
        IEventPump* pump;  // may be null
        clsAppINI& ayarlar;
        std::string programFolder;
        const IClock& clock;
        // Loads the new times file and restarts the schedule; true when today's row is there.
        std::function<bool()> baslat;
        HttpOptions options = {};
        // The pause between opening the connection and sending the request.
        std::chrono::milliseconds bekleme{500};
    };

    explicit AylikIndirme(Baglam baglam);

    // True when the new times file was written and loaded with today's row. A call while one
    // runs (a second click during the transfer) does nothing and returns false.
    bool cmdIndir_Click();
    bool Calisiyor() const { return calisiyor_; }

    static constexpr const char* kYol = "/turkish/minaresaat/vakithes_namazsonuc2.asp";

private:
    bool Indir();
    void Durum(std::string_view text);

    Baglam b_;
    bool calisiyor_ = false;
};

}  // namespace ms
