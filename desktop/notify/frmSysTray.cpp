#include "desktop/notify/frmSysTray.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace ms::gui {
namespace {

// "-" makes an entry a separator; the caption is kept so that entries can move up.
void Yaz(QAction* a, const QString& caption, const QVariant& key) {
    a->setProperty("caption", caption);
    a->setData(key);
    a->setSeparator(caption == QLatin1String("-"));
    a->setText(a->isSeparator() ? QString() : caption);
}

}  // namespace

frmSysTray::frmSysTray(QObject* parent)
    : QObject(parent),
      tray_(new QSystemTrayIcon(this)),
      menu_(new QMenu(QStringLiteral("&Popup"))) {
    // Element 0 exists from the start, empty until the first entry is added.
    entries_.push_back(menu_->addAction(QString()));
    durdurAyirici_ = menu_->addSeparator();
    durdur_ = menu_->addAction(QStringLiteral("Ezanı Durdur"));
    durdurAyirici_->setVisible(false);
    durdur_->setVisible(false);
    connect(durdur_, &QAction::triggered, this, &frmSysTray::EzanDurdur);
    connect(menu_, &QMenu::triggered, this, &frmSysTray::Secildi);
    // Qt shows the menu on a right click itself (and exports it where the tray speaks
    // StatusNotifierItem); ShowMenu then finds it open.
    tray_->setContextMenu(menu_);
    connect(tray_, &QSystemTrayIcon::activated, this, &frmSysTray::Etkinlesti);
}

frmSysTray::~frmSysTray() {
    tray_->hide();  // the icon goes with the form
    delete menu_;
}

void frmSysTray::SetToolTip(const QString& tip) {
    tip_ = tip.left(kTipUzunlugu);
    tray_->setToolTip(tip_);
}

void frmSysTray::SetIconHandle(const QIcon& icon) {
    if (icon.cacheKey() == icon_.cacheKey()) return;
    icon_ = icon;
    tray_->setIcon(icon_);
    ++ikonDegisiklikleri_;
    // The icon enters the tray with its first picture; without one Qt refuses to show it.
    if (!tray_->isVisible()) tray_->show();
}

int frmSysTray::AddMenuItem(const QString& sCaption, const QString& sKey, bool bDefault) {
    int index = 0;
    if (firstUsed_) {
        index = Count();
        entries_.push_back(new QAction(menu_));
        menu_->insertAction(durdurAyirici_, entries_.back());
    } else {
        firstUsed_ = true;
    }
    QAction* a = entries_[static_cast<std::size_t>(index)];
    a->setVisible(true);
    Yaz(a, sCaption, sKey);
    if (bDefault) SetDefaultMenuIndex(index);
    return index;
}

void frmSysTray::EnableMenuItem(int index, bool bState) {
    if (Gecerli(index)) entries_[static_cast<std::size_t>(index)]->setEnabled(bState);
}

void frmSysTray::RemoveMenuItem(int index) {
    if (!Gecerli(index)) return;
    if (index == 0) {
        Yaz(entries_[0], QString(),
            entries_[0]->data());  // element 0 cannot go; only its caption is cleared
        return;
    }
    for (int j = index + 1; j < Count(); ++j) {
        QAction* to = entries_[static_cast<std::size_t>(j - 1)];
        QAction* from = entries_[static_cast<std::size_t>(j)];
        Yaz(to, from->property("caption").toString(), from->data());
    }
    delete entries_.back();
    entries_.pop_back();
    if (defaultMenuIndex_ >= Count()) SetDefaultMenuIndex(defaultMenuIndex_);
}

void frmSysTray::SetDefaultMenuIndex(int index) {
    defaultMenuIndex_ = Gecerli(index) ? index : 0;
    menu_->setDefaultAction(entries_[static_cast<std::size_t>(defaultMenuIndex_)]);
}

void frmSysTray::ShowMenu() {
    if (menu_->isVisible()) return;
    menu_->setDefaultAction(defaultMenuIndex_ < 0 || !Gecerli(defaultMenuIndex_)
                                ? nullptr
                                : entries_[static_cast<std::size_t>(defaultMenuIndex_)]);
    menu_->activateWindow();
    menu_->popup(QCursor::pos());
}

void frmSysTray::EzanDurdurGoster(bool goster) {
    durdurAyirici_->setVisible(goster);
    durdur_->setVisible(goster);
}

QAction* frmSysTray::Entry(int index) const {
    return Gecerli(index) ? entries_[static_cast<std::size_t>(index)] : nullptr;
}

QString frmSysTray::Key(int index) const {
    return Gecerli(index) ? entries_[static_cast<std::size_t>(index)]->data().toString()
                          : QString();
}

QString frmSysTray::Caption(int index) const {
    return Gecerli(index)
               ? entries_[static_cast<std::size_t>(index)]->property("caption").toString()
               : QString();
}

void frmSysTray::Etkinlesti(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            emit SysTrayMouseDown(1);
            emit SysTrayMouseUp(1);
            break;
        case QSystemTrayIcon::DoubleClick:
            emit SysTrayDoubleClick(1);
            break;
        case QSystemTrayIcon::Context:
            emit SysTrayMouseDown(2);
            emit SysTrayMouseUp(2);
            break;
        case QSystemTrayIcon::MiddleClick:
            // The numbered events know no middle button; it stops a sounding ezan.
            if (durdur_->isVisible()) emit EzanDurdur();
            break;
        default:
            break;
    }
}

void frmSysTray::Secildi(QAction* action) {
    for (int i = 0; i < Count(); ++i)
        if (entries_[static_cast<std::size_t>(i)] == action) emit MenuClick(i, Key(i));
}

}  // namespace ms::gui
