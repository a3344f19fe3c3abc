#include "desktop/app/modRemoveMenu.h"

#include <QCloseEvent>
#include <QWidget>

namespace ms::gui {
namespace {

// Refuses the close requests that come from outside (the title bar's close box, Alt+F4);
// close() called by the program is not spontaneous and passes.
class KapatmaEngeli final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close && e->spontaneous()) {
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
            if (!form->findChild<KapatmaEngeli*>(QString(), Qt::FindDirectChildrenOnly))
                form->installEventFilter(new KapatmaEngeli(form));
            break;
        case 4: Bayrak(form, Qt::WindowMaximizeButtonHint, false); break;
        case 3: Bayrak(form, Qt::WindowMinimizeButtonHint, false); break;
        case 2: form->setFixedSize(form->size()); break;
        default: break;
    }
}

void PencereyiKirp(QWidget* form) {
    for (int position : {6, 4, 3, 2}) RemoveSystemMenuItem(form, position);
}

}  // namespace ms::gui
