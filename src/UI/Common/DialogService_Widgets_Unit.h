#pragma once
// The operator's questions and messages as modal message boxes, each over the window in use (the
// active one, or a_parent when none of ours is), which is in front and active again once the box
// has closed.
#include <QPointer>

#include "Foundation/DialogService_Unit.h"

class QWidget;

class TDialogService_Widgets final : public IDialogService {
public:
    explicit TDialogService_Widgets(QWidget* a_parent = nullptr);
    bool ChiediSiNo(const QString& a_testo) override;
    void MostraMessaggio(const QString& a_testo) override;

private:
    QPointer<QWidget> FParent;
};
