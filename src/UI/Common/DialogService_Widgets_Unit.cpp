#include "UI/Common/DialogService_Widgets_Unit.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "UI/Kit/KitTastiera_Unit.h"

namespace DialogService_Widgets_Unit_detail {

// The box belongs to the window in use, so that the window manager keeps it over that window and
// gives that window back the keyboard when it closes; FParent only where none of ours is in use.
int Mostra(QWidget* a_riserva, QMessageBox::Icon a_icona, const QString& a_testo, QMessageBox::StandardButtons a_pulsanti,
           QMessageBox::StandardButton a_predefinito) {
    QPointer<QWidget> finestra = TKitTastiera::FinestraInUso();
    if (!finestra) finestra = a_riserva;
    QMessageBox box(a_icona, QString(), a_testo, a_pulsanti, finestra);
    box.setDefaultButton(a_predefinito);
    const int r = box.exec();
    // Closed, the window it came from is in front and active again.
    TKitTastiera::TornaAllaFinestra(finestra);
    return r;
}

}  // namespace DialogService_Widgets_Unit_detail

namespace DSW_D = DialogService_Widgets_Unit_detail;

TDialogService_Widgets::TDialogService_Widgets(QWidget* a_parent) : FParent(a_parent) {}

bool TDialogService_Widgets::ChiediSiNo(const QString& a_testo) {
    return DSW_D::Mostra(FParent, QMessageBox::Question, a_testo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void TDialogService_Widgets::MostraMessaggio(const QString& a_testo) {
    (void)DSW_D::Mostra(FParent, QMessageBox::Information, a_testo, QMessageBox::Ok, QMessageBox::Ok);
}
