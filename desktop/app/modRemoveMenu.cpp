#include "desktop/app/modRemoveMenu.h"

#include <QCloseEvent>
#include <QWidget>

namespace ms::gui {
namespace {

constexpr char kKapatiliyor[] = "minaresaat_kapatiliyor";
constexpr char kEngelli[] = "minaresaat_kapatma_engelli";

class KapatmaEngeli final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close && !o->property(kKapatiliyor).toBool()) {
            e->ignore();
            return true;
        }
        return false;
    }
};

void Bayrak(QWidget* form, Qt::WindowType flag, bool on) {
    const bool visible = form->isVisible();
    Qt::WindowFlags flags = form->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(flag, on);
    form->setWindowFlags(flags);
    if (visible) form->show();  // changing the flags hides a shown window
}

}  // namespace

void RemoveSystemMenuItem(QWidget* form, int position) {
    if (!form) return;
    switch (position) {
        case 6:
            Bayrak(form, Qt::WindowCloseButtonHint, false);
            if (!form->property(kEngelli).toBool()) {
                form->setProperty(kEngelli, true);
                form->installEventFilter(new KapatmaEngeli(form));
            }
            break;
        case 4:
            Bayrak(form, Qt::WindowMaximizeButtonHint, false);
            break;
        case 3:
            Bayrak(form, Qt::WindowMinimizeButtonHint, false);
            break;
        case 2:
            form->setFixedSize(form->size());
            break;
        default:
            break;
    }
}

void Kapat(QWidget* form) {
    if (!form) return;
    form->setProperty(kKapatiliyor, true);
    form->close();
    form->setProperty(kKapatiliyor, false);
}

void PencereyiKirp(QWidget* form) {
    for (int position : {6, 4, 3, 2}) RemoveSystemMenuItem(form, position);
}

}  // namespace ms::gui
