#pragma once
// The program's icon in the notification area and the menu shown from it. The entries are
// numbered from 0 in the order they were added; the events carry those numbers and the
// entries' keys. Besides the numbered entries the menu can offer "Ezanı Durdur" while a sound
// plays; it stands after them and never changes their numbers.

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <vector>

class QAction;
class QMenu;

namespace ms::gui {

class frmSysTray : public QObject {
    Q_OBJECT
public:
    explicit frmSysTray(QObject* parent = nullptr);
    ~frmSysTray() override;

    // The tip field holds 64 characters; a longer text is cut there.
    static constexpr int kTipUzunlugu = 64;
    QString ToolTip() const { return tip_; }
    void SetToolTip(const QString& tip);

    qint64 IconHandle() const { return icon_.cacheKey(); }
    void SetIconHandle(const QIcon& icon);
    // How often the icon was handed to the tray; setting the same icon again hands nothing.
    int IkonDegisiklikleri() const { return ikonDegisiklikleri_; }

    int AddMenuItem(const QString& sCaption, const QString& sKey, bool bDefault = false);
    void EnableMenuItem(int index, bool bState);
    void RemoveMenuItem(int index);
    int DefaultMenuIndex() const { return defaultMenuIndex_; }
    void SetDefaultMenuIndex(int index);
    void ShowMenu();

    // While a sound plays the menu offers to stop it.
    void EzanDurdurGoster(bool goster);

    // For the window that tests or inspects the menu.
    QMenu* Menu() const { return menu_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    QAction* Entry(int index) const;
    QString Key(int index) const;
    QString Caption(int index) const;
    QAction* EzanDurdurAction() const { return durdur_; }
    bool TepsiVar() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

    // Simulates what the tray reports, for tests and for the icon's own signal.
    void Etkinlesti(QSystemTrayIcon::ActivationReason reason);

signals:
    void SysTrayMouseDown(int eButton);
    void SysTrayMouseUp(int eButton);
    void SysTrayMouseMove();
    void SysTrayDoubleClick(int eButton);
    void MenuClick(int lIndex, const QString& sKey);
    void EzanDurdur();

private:
    bool Gecerli(int index) const { return index >= 0 && index < Count(); }
    void Secildi(QAction* action);

    QSystemTrayIcon* tray_ = nullptr;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> entries_;
    QAction* durdurAyirici_ = nullptr;
    QAction* durdur_ = nullptr;
    bool firstUsed_ = false;
    int defaultMenuIndex_ = 0;
    QString tip_;
    QIcon icon_;
    int ikonDegisiklikleri_ = 0;
};

}  // namespace ms::gui
