#pragma once
// "Importa da Mac OS": the import of a Calvexa database in the Mac OS format copied from
// another computer. Its first step asks for the database file, picked or dropped.

#include "UI/Importa_DaV2019_AV2020/Frame_ImportFromFiles_Base_Unit.h"

class QLineEdit;

class TFrame_ImportFromOSX final : public TFrame_ImportFromFiles_Base {
public:
    explicit TFrame_ImportFromOSX(QWidget* a_owner = nullptr);

    QLineEdit* DatabaseEdit() const;
    QPushButton* SelezionaButton() const;
    QLabel* DropTarget() const { return lblDropTarget; }

private:
    QLabel* lblDropTarget = nullptr;
};
