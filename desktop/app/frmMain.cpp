#include "desktop/app/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextOption>
#include <chrono>

#include "data/Windows1254.h"
#include "data/modString.h"
#include "desktop/app/Metin.h"
#include "desktop/app/modRemoveMenu.h"
#include "desktop/misc/Autostart.h"
#include "desktop/misc/frmAbout.h"
#include "desktop/notify/BildirimYuzeyleri.h"
#include "desktop/notify/frmSeffaf.h"
#include "desktop/notify/frmSysTray.h"
#include "desktop/notify/modMp3Play.h"
#include "desktop/platform/Kaynaklar.h"
#include "desktop/settings/frmEzan.h"
#include "desktop/settings/frmHatirAyar.h"
#include "desktop/settings/frmSeffafAyar.h"
#include "desktop/web/frmUlkeSehir.h"
#include "platform/Olay.h"
#include "ui_frmMain.h"

Q_LOGGING_CATEGORY(lcOlcum, "minaresaat.olcum", QtWarningMsg)

namespace ms::gui {
namespace {

// Shown, in front, with the keyboard.
void OneGetir(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

frmMain::frmMain(Hizmetler h, QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(std::make_unique<Ui::frmMain>()), h_(std::move(h)) {
    KaynaklariHazirla();
    ui_->setupUi(this);
    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    gunDenetimi_.setInterval(frmMainMantigi::kGunDenetimiAraligiMs);
    connect(&gunDenetimi_, &QTimer::timeout, this, [this] {
        if (!unloaded_ && !mesguliyet_.Mesgul()) mantik_->GunuDenetle();
    });
    mantik_ = std::make_unique<frmMainMantigi>(
        frmMainMantigi::Hizmetler{*this, h_.messages, h_.ses, yuzeyler_, &h_.pump, h_.clock},
        h_.programFolder, h_.locale, /*ayarlarYazilir=*/true, h_.http);
    // The program's own surfaces always exist: the countdown window and its dialog stand on
    // them even when the notices are sent elsewhere.
    kendiYuzeyleri_ = std::make_unique<BildirimYuzeyleri>(mantik_->Ayarlar(), Turkce());
    yuzeyler_.hedef = h_.yuzeyler ? h_.yuzeyler : kendiYuzeyleri_.get();

    connect(ui_->cmdUlkeSehir, &QPushButton::clicked, this, &frmMain::cmdUlkeSehir_Click);
    connect(ui_->cmdIndir, &QPushButton::clicked, this, &frmMain::cmdIndir_Click);
    connect(ui_->cmdEzan, &QPushButton::clicked, this, &frmMain::cmdEzan_Click);
    connect(ui_->cmdPopUp, &QPushButton::clicked, this, &frmMain::cmdPopUp_Click);
    connect(ui_->cmdSeffafPencere, &QPushButton::clicked, this, &frmMain::cmdSeffafPencere_Click);
    connect(ui_->cmdAbout, &QPushButton::clicked, this, &frmMain::cmdAbout_Click);
    connect(ui_->cmdYardim, &QPushButton::clicked, this, &frmMain::cmdYardim_Click);
    connect(ui_->cmdHide, &QPushButton::clicked, this, &frmMain::cmdHide_Click);
    connect(ui_->chkAutostart, &QCheckBox::toggled, this, &frmMain::chkAutostart_Click);

    // The clipboard guard of the times text: whatever is copied from it is gone at once.
    ui_->Text3->setContextMenuPolicy(Qt::NoContextMenu);
    ui_->Text3->installEventFilter(this);
    ui_->Text3->viewport()->installEventFilter(this);
    connect(ui_->Text3, &QPlainTextEdit::textChanged, this, &frmMain::PanoyuTemizle);
    mnuText_ = new QMenu(QStringLiteral("TextMenu"), this);
    mnuText_->setObjectName(QStringLiteral("mnuText"));
    mnuText_->addAction(QStringLiteral("MinareSaat"))->setObjectName(QStringLiteral("mnuTest1"));

    connect(&h_.ses, &QtSesCalar::calmaDegisti, this, [this](bool calanVar) {
        if (m_frmSysTray) m_frmSysTray->EzanDurdurGoster(calanVar);
    });
}

frmMain::~frmMain() {
    if (!unloaded_) RemoveSysTray();
    delete frmAbout_;
    delete frmEzan_;
    delete frmHatirAyar_;
    delete frmUlkeSehir_;
    delete frmSeffafAyar_;
}

void frmMain::Form_Load() {
    timer1_.stop();
    mnuText_->menuAction()->setVisible(false);
    SetSysTrayMenu();
    hide();
    PencereyiKirp(this);
    // A ticked box that was clear writes the autostart entry again, so it follows the
    // executable wherever it now lies.
    ui_->chkAutostart->setChecked(std::atoi(mantik_->Ayarlar().Autostart.c_str()) != 0);
    // The countdown window's stored settings go through its dialog, loaded and not shown,
    // whose handlers show and shape the window.
    frmSeffafAyar_ = new frmSeffafAyar(mantik_->Ayarlar(), kendiYuzeyleri_->Seffaf(),
                                       kendiYuzeyleri_->Katman(), h_.messages, Turkce());
    frmSeffafAyar_->Form_Load();
    frmSeffafAyar_->AyarlariUygula();
    Basliklar();
    ui_->lblBaslik->setText(Q(mantik_->Metinler().Baslik()));
    SutunlariHizala();
    mantik_->Form_Load();
}

void frmMain::SutunlariHizala() {
    // The times text separates its columns with tabs; the tab stops are put under the names of
    // the header, whatever font the desktop gives.
    const QString header = ui_->lblBaslik->text();
    const QFontMetricsF fm(ui_->lblBaslik->font());
    const auto& adlar = mantik_->Metinler().VakitAdlari;
    const qreal shift = ui_->Text3->geometry().x() + ui_->Text3->frameWidth() +
                        ui_->Text3->document()->documentMargin() - ui_->lblBaslik->geometry().x();
    QList<QTextOption::Tab> tabs;
    int from = 0;
    for (const std::string& ad : adlar) {
        const int at = header.indexOf(Q(ad), from);
        if (at < 0) break;
        from = at + 1;
        tabs.append(
            QTextOption::Tab(fm.horizontalAdvance(header.left(at)) - shift, QTextOption::LeftTab));
    }
    QTextOption option = ui_->Text3->document()->defaultTextOption();
    option.setTabs(tabs);
    ui_->Text3->document()->setDefaultTextOption(option);
    const QFontMetricsF bm(ui_->txtBuguen->font());
    qreal widest = 0;
    for (const std::string& ad : adlar)
        widest = std::max(widest, bm.horizontalAdvance(Q(ad) + QStringLiteral(": ")));
    ui_->txtBuguen->setTabStopDistance(widest + bm.horizontalAdvance(QLatin1Char(' ')));
}

void frmMain::Basliklar() {
    const bool tr = Turkce();
    setWindowTitle(QStringLiteral("MinareSaat v") + Q(mantik_->Metinler().Surum));
    ui_->cmdUlkeSehir->setText(Baslik("Ülke ve Şehir Seç", tr));
    ui_->cmdIndir->setText(Baslik("Bir aylık vakitleri yükle", tr));
    ui_->cmdEzan->setText(Baslik("Ezan Ayarları", tr));
    ui_->cmdPopUp->setText(Baslik("Hatırlatma Ayarları", tr));
    ui_->cmdAbout->setText(Baslik("Hakkında", tr));
    ui_->cmdYardim->setText(Baslik("Yardım", tr));
    ui_->cmdHide->setText(Baslik("Kapat", tr));
    ui_->cmdSeffafPencere->setText(Baslik("Şeffaf Pencere Ayarları", tr));
    ui_->chkAutostart->setText(Baslik("Baslangıçta Çalıstır", tr));
}

void frmMain::SetSysTrayMenu() {
    m_frmSysTray = new frmSysTray(this);
    const QString site = WebSitesi();
    QString siteName = site;
    siteName.remove(QRegularExpression(QStringLiteral("^[a-z]+://")));
    m_frmSysTray->AddMenuItem(QStringLiteral("&Ayarlar"), QStringLiteral("open"), true);
    m_frmSysTray->AddMenuItem(QStringLiteral("-"), QString(), false);
    m_frmSysTray->AddMenuItem(QStringLiteral("&") + siteName, QStringLiteral("minaresaat"), false);
    m_frmSysTray->AddMenuItem(QStringLiteral("Son &Sürüm"), QStringLiteral("lastversion"), false);
    m_frmSysTray->AddMenuItem(QStringLiteral("&Hakkında..."), QStringLiteral("about"), false);
    m_frmSysTray->AddMenuItem(QStringLiteral("-"), QString(), false);
    m_frmSysTray->AddMenuItem(QStringLiteral("&Çıkış"), QStringLiteral("close"), false);
    m_frmSysTray->SetToolTip(QStringLiteral("MinareSaat v") + Q(mantik_->Metinler().Surum));
    SetSysTrayIcon();
    // For the start-up benchmark: the moment the icon was handed to the tray, in the clock
    // a script can compare with the moment it started the program.
    qCInfo(lcOlcum, "tepsi simgesi %lld",
           static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count()));
    connect(m_frmSysTray, &frmSysTray::MenuClick, this, &frmMain::m_frmSysTray_MenuClick);
    connect(m_frmSysTray, &frmSysTray::SysTrayDoubleClick, this,
            &frmMain::m_frmSysTray_SysTrayDoubleClick);
    connect(m_frmSysTray, &frmSysTray::SysTrayMouseDown, this,
            &frmMain::m_frmSysTray_SysTrayMouseDown);
    connect(m_frmSysTray, &frmSysTray::EzanDurdur, &h_.ses, &QtSesCalar::HepsiniDurdur);
}

void frmMain::SetSysTrayIcon() { m_frmSysTray->SetIconHandle(ProgramIkonu()); }

void frmMain::RemoveSysTray() {
    delete m_frmSysTray;
    m_frmSysTray = nullptr;
}

void frmMain::Unload() {
    if (unloaded_) return;
    mesguliyet_.Sonra([this] {
        if (unloaded_) return;
        unloaded_ = true;
        timer1_.stop();
        gunDenetimi_.stop();
        RemoveSysTray();  // Form_QueryUnload
        h_.ses.HepsiniDurdur();
        kendiYuzeyleri_->Kapat();
        for (QWidget* w :
             {static_cast<QWidget*>(frmAbout_), static_cast<QWidget*>(frmEzan_),
              static_cast<QWidget*>(frmHatirAyar_), static_cast<QWidget*>(frmUlkeSehir_),
              static_cast<QWidget*>(frmSeffafAyar_)})
            delete w;
        hide();
        emit unloaded();
    });
}

// --- the controls the core writes

void frmMain::SetMinareSaatTxt(std::string_view text) { ui_->lblMinareSaatTxt->setText(Q(text)); }

void frmMain::SetText3(std::string_view text) { ui_->Text3->setPlainText(Q(text)); }

void frmMain::SetBuguen(std::string_view text) { ui_->txtBuguen->setPlainText(Q(text)); }

void frmMain::SetTimer1Enabled(bool enabled) {
    if (enabled)
        timer1_.start();
    else
        timer1_.stop();
}

void frmMain::SetGunDenetimi(bool enabled) {
    if (enabled)
        gunDenetimi_.start();
    else
        gunDenetimi_.stop();
}

void frmMain::SetBusyCursor(bool busy) {
    if (busy) {
        if (mesgulImlec_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (mesgulImlec_ > 0 && --mesgulImlec_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

// --- handlers

void frmMain::Timer1_Timer() {
    if (unloaded_) return;
    mantik_->Timer1_Timer();
}

void frmMain::cmdUlkeSehir_Click() {
    if (!frmUlkeSehir_) {
        frmUlkeSehir_ = new frmUlkeSehir(mantik_->UlkeSehirAc(), mesguliyet_, Turkce());
        frmUlkeSehir_->Form_Load();
    }
    OneGetir(frmUlkeSehir_);
}

void frmMain::cmdIndir_Click() {
    if (mesguliyet_.Mesgul()) return;
    Mesguliyet::Kapsam kapsam(mesguliyet_);
    ui_->cmdIndir->setEnabled(false);
    const bool ok = mantik_->cmdIndir_Click();
    ui_->cmdIndir->setEnabled(true);
    const clsAppINI& a = mantik_->Ayarlar();
    qCInfo(lcOlay).noquote() << "indirme" << (ok ? "tamam" : "olmadi")
                             << Q(HexToStr(a.Ulke)) + QLatin1Char('/') + Q(HexToStr(a.Sehir));
}

void frmMain::cmdEzan_Click() {
    if (!frmEzan_) {
        frmEzan_ = new frmEzan(mantik_->Ayarlar(), h_.ses, h_.messages, Turkce());
        frmEzan_->Form_Load();
    }
    OneGetir(frmEzan_);
}

void frmMain::cmdPopUp_Click() {
    if (!frmHatirAyar_) {
        frmHatirAyar_ =
            new frmHatirAyar(mantik_->Ayarlar(), mantik_->Metinler(), h_.messages,
                             [this] { mantik_->Zaman().HatirlatmalariHesapla(h_.clock.Now()); });
        frmHatirAyar_->Form_Load();
    }
    OneGetir(frmHatirAyar_);
}

frmSeffafAyar* frmMain::SeffafAyar() const { return frmSeffafAyar_; }

void frmMain::cmdSeffafPencere_Click() {
    if (frmSeffafAyar_) OneGetir(frmSeffafAyar_);
}

void frmMain::cmdAbout_Click() {
    if (!frmAbout_) {
        frmAbout_ = new frmAbout(mantik_->Metinler());
        frmAbout_->Form_Load();
    }
    OneGetir(frmAbout_);
}

void frmMain::cmdYardim_Click() {
    frmAbout::schellExe(KaynakYolu(QStringLiteral("Yardim/BeniOku.html")));
}

void frmMain::cmdHide_Click() { hide(); }

void frmMain::chkAutostart_Click() {
    const bool ticked = ui_->chkAutostart->isChecked();
    SetBusyCursor(true);
    if (ticked)
        AutostartYaz(QCoreApplication::applicationFilePath());
    else
        AutostartSil();
    SetBusyCursor(false);
    mantik_->Ayarlar().Autostart = ticked ? "1" : "0";
    mantik_->Ayarlar().Update();
    qCInfo(lcOlay).noquote() << "ayar Autostart" << (ticked ? 1 : 0);
}

void frmMain::Goster() { OneGetir(this); }

void frmMain::m_frmSysTray_MenuClick(int, const QString& sKey) {
    if (sKey == QLatin1String("open")) {
        Goster();
    } else if (sKey == QLatin1String("minaresaat")) {
        frmAbout::schellExe(WebSitesi());
    } else if (sKey == QLatin1String("lastversion")) {
        frmAbout::schellExe(WebSitesi() + QStringLiteral("/lastversion.php"));
    } else if (sKey == QLatin1String("about")) {
        cmdAbout_Click();
    } else if (sKey == QLatin1String("close")) {
        Unload();
    } else {
        h_.messages.Show(Ansi(QStringLiteral("Clicked item with key ") + sKey), "MinareSaat",
                         MsgIcon::Information);
    }
}

void frmMain::m_frmSysTray_SysTrayDoubleClick(int) { Goster(); }

void frmMain::m_frmSysTray_SysTrayMouseDown(int eButton) {
    if (eButton == 2 && m_frmSysTray) m_frmSysTray->ShowMenu();
}

void frmMain::PanoyuTemizle() {
    QClipboard* c = QGuiApplication::clipboard();
    c->clear(QClipboard::Clipboard);
    // On X11 a selection is copied by selecting it; that copy goes too.
    if (c->supportsSelection()) c->clear(QClipboard::Selection);
}

void frmMain::SetNewPopUpMenu(int button, QWidget* ctl) {
    if (button != 2) return;
    ctl->setEnabled(false);
    ctl->setEnabled(true);
    mnuText_->popup(QCursor::pos());
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Text3 || watched == ui_->Text3->viewport()) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::FocusOut:
                PanoyuTemizle();
                break;
            case QEvent::KeyRelease:
            case QEvent::MouseButtonRelease:
                // The text box copies while it handles the release (the copy shortcut, the
                // selection of X11); clear after it.
                PanoyuTemizle();
                QMetaObject::invokeMethod(this, &frmMain::PanoyuTemizle, Qt::QueuedConnection);
                break;
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                    SetNewPopUpMenu(2, ui_->Text3);
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ms::gui
