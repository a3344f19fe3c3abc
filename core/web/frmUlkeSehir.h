#pragma once
// The country and city choice without its window: two lists, the chosen entries and the status
// line, the loading of the lists file and its rebuilding from the service. The dialog of the
// desktop binds its widgets to this and forwards the user's clicks.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/OturumDurumu.h"
#include "platform/IEventPump.h"
#include "platform/IMessageBox.h"
#include "settings/clsAppINI.h"
#include "web/HttpCommon.h"

namespace ms {

// A drop-down list: its entries and the selected one (-1: none).
struct ListeModeli {
    std::vector<std::string> items;
    int ListIndex = -1;
    std::string Text() const {
        return ListIndex >= 0 && ListIndex < static_cast<int>(items.size())
                   ? items[static_cast<std::size_t>(ListIndex)]
                   : std::string();
    }
};

class frmUlkeSehir {
public:
    struct Baglam {
        IMessageBox& messages;
        IEventPump* pump;  // may be null
        clsAppINI& ayarlar;
        OturumDurumu& oturum;
        std::string programFolder;
        bool turkce = true;  // the user's language is Turkish
        HttpOptions options = {};
        // The pause after opening the connection for a country's cities.
        std::chrono::milliseconds bekleme{500};
    };

    explicit frmUlkeSehir(Baglam baglam);

    void Form_Load();
    // The user chose entry `index` of a list (also what selecting from code runs).
    void Combo1_Click(int index);
    void Combo2_Click(int index);
    // Rebuilds the lists file from the service. A second call while one runs does nothing.
    void cmdBasla_Click();
    // Closes the dialog; the owner learns of it through `Tamam`.
    void cmdOK_Click() {
        if (Tamam) Tamam();
    }

    void FillCombo(const std::string& listText, int combo, int index);
    // Loads the lists file; when there is none yet, writes one from the built-in places first.
    void ListeleriYukle();
    // Writes the lists file from the built-in places; false when it could not be written.
    bool YerlesikListeleriYaz();
    // The 1-based position of `ad` in a ";"-list: `konum` itself when it names `ad` (or `ad`
    // is not in the list), else the position of the first entry of that name.
    static int AdlaKonum(const std::string& listText, const std::string& ad, int konum);
    std::string UlkeleriYukle();
    std::string SehirleriYukle(const std::string& ulke);

    std::string ListsFilePath() const { return b_.programFolder + "/MinareSaat2.cry"; }
    bool Calisiyor() const { return calisiyor_; }

    // Told after every change the window shows.
    std::function<void()> Degisti;
    // Told when the user closes the dialog with "Tamam".
    std::function<void()> Tamam;
    // Told when a city is chosen (by the user, not by the loading of the lists).
    std::function<void()> YerSecildi;

    ListeModeli Combo1, Combo2;
    std::string txtUlke, txtUlkeIndx, txtSehir, txtSehirIndx;
    std::string lblMinareSaatTxt;
    std::string ilerleme;  // "12 / 200": which country of how many while the lists are rebuilt
    std::string Caption, lblUlke, lblSehir, cmdBaslaCaption;

private:
    void Durum(std::string text);
    void Bildir() {
        if (Degisti) Degisti();
    }
    void Sec(int combo, int index);

    Baglam b_;
    std::vector<std::string> satirlar_;  // the lines of the lists file
    bool calisiyor_ = false;
    bool yukleniyor_ = false;  // ListeleriYukle selects the saved entries again
};

}  // namespace ms
