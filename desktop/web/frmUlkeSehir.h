#pragma once
// The country and city dialog: the widgets of the core's frmUlkeSehir, which holds the lists,
// the choices and their saving. Each change the core makes is drawn again from it.

#include <QCloseEvent>
#include <QDialog>
#include <memory>

#include "desktop/app/Mesguliyet.h"
#include "web/frmUlkeSehir.h"

class QComboBox;
namespace Ui {
class frmUlkeSehir;
}

namespace ms::gui {

class frmUlkeSehir : public QDialog {
    Q_OBJECT
public:
    frmUlkeSehir(std::unique_ptr<ms::frmUlkeSehir> mantik, Mesguliyet& mesguliyet, bool turkce,
                 QWidget* parent = nullptr);
    ~frmUlkeSehir() override;

    void Form_Load();
    void cmdBasla_Click();
    void cmdOK_Click();

    ms::frmUlkeSehir& Mantik() { return *mantik_; }
    Ui::frmUlkeSehir& Controls() { return *ui_; }

protected:
    // QDialog would turn a close into reject(); here only Kapat closes (the rest is refused).
    void closeEvent(QCloseEvent* e) override { e->accept(); }
    void reject() override {}

private:
    void Ciz();

    std::unique_ptr<Ui::frmUlkeSehir> ui_;
    std::unique_ptr<ms::frmUlkeSehir> mantik_;
    Mesguliyet& mesguliyet_;
    bool turkce_;
};

}  // namespace ms::gui
