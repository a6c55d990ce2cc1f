#pragma once
// "Importa da Mobile o altro Client": the import of another device's data: its database as a zip
// file and its project as a project file (".cxp").

#include "UI/Importa_DaV2019_AV2020/Frame_ImportFromFiles_Base_Unit.h"

class QLineEdit;

class TFrame_ImportFromClientZIPAndCxp final : public TFrame_ImportFromFiles_Base {
public:
    explicit TFrame_ImportFromClientZIPAndCxp(QWidget* a_owner = nullptr);

    QLineEdit* DatabaseZipEdit() const;
    QLineEdit* ProjectCxpEdit() const;
    QPushButton* AvantiButton() const { return btnAvanti; }

private:
    QPushButton* btnAvanti = nullptr;
};
