#pragma once
// The name and the in-use flag of one grid kind of a price list. The edited info belongs to the
// caller.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class TListino_GrigliaInfo;

class TFrame_Listino_AddEdit_Griglia_Nome final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 80;

    explicit TFrame_Listino_AddEdit_Griglia_Nome(QWidget* a_owner = nullptr);
    ~TFrame_Listino_AddEdit_Griglia_Nome() override;

    // Keeps the info and shows it; without one the switch is off and the name empty.
    void ModelToView(TListino_GrigliaInfo* a_model);
    // False without an info; otherwise writes the switch and the name into it.
    [[nodiscard]] bool ViewToModel();
    void PrimaDiChiamareFree() {}

    QCheckBox* SwitchUsato() const { return FSwitchUsato; }
    QLineEdit* Nome() const { return edtNome; }

private:
    TListino_GrigliaInfo* FModel_Weak = nullptr;
    QCheckBox* FSwitchUsato = nullptr;
    QLineEdit* edtNome = nullptr;
};
