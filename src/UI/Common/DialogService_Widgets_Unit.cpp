#include "UI/Common/DialogService_Widgets_Unit.h"

#include <QMessageBox>

bool TDialogService_Widgets::ChiediSiNo(const QString& a_testo) {
    return QMessageBox::question(FParent, QString(), a_testo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void TDialogService_Widgets::MostraMessaggio(const QString& a_testo) {
    QMessageBox::information(FParent, QString(), a_testo);
}
