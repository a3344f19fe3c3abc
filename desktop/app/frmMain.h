#pragma once
// The main window: today's times and the month's text, the status line, the buttons that open
// the dialogs, and the two event sources of the notification area. It is hidden most of the
// time; the tray brings it up. Its work is done by the core's frmMainMantigi.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "app/IfrmMain.h"
#include "app/frmMainMantigi.h"
#include "desktop/app/Mesguliyet.h"
#include "desktop/notify/YuzeyAktarici.h"

class QMenu;
namespace Ui {
class frmMain;
}

namespace ms::gui {

class frmSysTray;
class QtSesCalar;
class frmAbout;
class frmEzan;
class frmHatirAyar;
class frmUlkeSehir;
class frmSeffafAyar;
class BildirimYuzeyleri;

class frmMain : public QWidget, public IfrmMain {
    Q_OBJECT
public:
    struct Hizmetler {
        IMessageBox& messages;
        QtSesCalar& ses;
        // Where notices go; null: the program's own windows.
        IBildirimYuzeyleri* yuzeyler;
        IEventPump& pump;
        const IClock& clock;
        std::string programFolder;
        LocaleValues locale;
        HttpOptions http = {};
    };

    explicit frmMain(Hizmetler h, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load handler: the tray, the captions, the stored choices, then the start.
    void Form_Load();
    // The orderly end ("&Çıkış", a signal, the session's end): the tray icon goes, the other
    // windows close, and the program's event loop ends. Waits for a running download.
    void Unload();
    bool Unloaded() const { return unloaded_; }

    // IfrmMain
    void SetMinareSaatTxt(std::string_view text) override;
    void SetText3(std::string_view text) override;
    void SetBuguen(std::string_view text) override;
    void SetTimer1Enabled(bool enabled) override;
    void SetBusyCursor(bool busy) override;
    void SetGunDenetimi(bool enabled) override;

    frmMainMantigi& Mantik() { return *mantik_; }
    frmSysTray* SysTray() const { return m_frmSysTray; }
    BildirimYuzeyleri& Yuzeyler() { return *kendiYuzeyleri_; }
    frmSeffafAyar* SeffafAyar() const;
    QTimer& Timer1() { return timer1_; }
    QTimer& GunDenetimi() { return gunDenetimi_; }
    QMenu* mnuText() const { return mnuText_; }
    Ui::frmMain& Controls() { return *ui_; }
    bool Turkce() const { return mantik_->Metinler().DilKisaltmasi == "TRK"; }

    // Handlers, public so that the tray, the tests and the other windows reach them.
    void Timer1_Timer();
    void cmdUlkeSehir_Click();
    void cmdIndir_Click();
    void cmdEzan_Click();
    void cmdPopUp_Click();
    void cmdSeffafPencere_Click();
    void cmdAbout_Click();
    void cmdYardim_Click();
    void cmdHide_Click();
    void chkAutostart_Click();
    void m_frmSysTray_MenuClick(int lIndex, const QString& sKey);
    void m_frmSysTray_SysTrayDoubleClick(int eButton);
    void m_frmSysTray_SysTrayMouseDown(int eButton);
    void Goster();  // "open": shown, in front

    void PanoyuTemizle();

signals:
    // The end has run; the program's loop may stop.
    void unloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetSysTrayMenu();
    void SetSysTrayIcon();
    void RemoveSysTray();
    void SetNewPopUpMenu(int button, QWidget* ctl);
    void Basliklar();
    void SutunlariHizala();

    std::unique_ptr<Ui::frmMain> ui_;
    QTimer timer1_;
    QTimer gunDenetimi_;  // once a minute while today is missing from the table
    Hizmetler h_;
    YuzeyAktarici yuzeyler_;
    std::unique_ptr<BildirimYuzeyleri> kendiYuzeyleri_;
    std::unique_ptr<frmMainMantigi> mantik_;
    frmSysTray* m_frmSysTray = nullptr;
    QMenu* mnuText_ = nullptr;
    QPointer<frmAbout> frmAbout_;
    QPointer<frmEzan> frmEzan_;
    QPointer<frmHatirAyar> frmHatirAyar_;
    QPointer<frmUlkeSehir> frmUlkeSehir_;
    QPointer<frmSeffafAyar> frmSeffafAyar_;
    Mesguliyet mesguliyet_;
    int mesgulImlec_ = 0;
    bool unloaded_ = false;
};

}  // namespace ms::gui
