#pragma once
// The operator's questions and messages as modal message boxes.
#include "Foundation/DialogService_Unit.h"

class QWidget;

class TDialogService_Widgets final : public IDialogService {
public:
    explicit TDialogService_Widgets(QWidget* a_parent = nullptr) : FParent(a_parent) {}
    bool ChiediSiNo(const QString& a_testo) override;
    void MostraMessaggio(const QString& a_testo) override;

private:
    QWidget* FParent;
};
