#pragma once
// The size of a cell and the gaps between cells of the furnishings grid printout, in cm, with
// limits that follow the sheet's orientation.

#include <QWidget>
#include <functional>

#include "Printing/GrigliaArredi_Stampa_Cfg_CellSize_ViewModelHelper_Unit.h"

class QLineEdit;
struct TGrigliaArredi_Stampa_Cfg;

class TFrame_GrigliaArredi_Stampa_Cfg_CellSize : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_GrigliaArredi_Stampa_Cfg_CellSize(QWidget* AOwner);
    ~TFrame_GrigliaArredi_Stampa_Cfg_CellSize() override;

    // Not owned; without one the edits are emptied.
    void PreparaDaModello(const TGrigliaArredi_Stampa_Cfg* a_model, bool a_isLandscape);
    float GetCellWidth() const;
    float GetCellHeight() const;
    float GetCellDistanceH() const;
    float GetCellDistanceV() const;
    [[nodiscard]] bool CanSave(QString& a_errorText) const;
    [[nodiscard]] bool Save(TGrigliaArredi_Stampa_Cfg* a_dest_model, QString& a_errorText) const;
    bool IsLandscape() const { return FIsLandscape; }
    void SetIsLandscape(bool a_value) { FIsLandscape = a_value; }
    void PrimaDiChiamareFree();

    std::function<void()> FOnChanged;

    QLineEdit* edtWidth = nullptr;
    QLineEdit* edtHeight = nullptr;
    QLineEdit* edtDistanceH = nullptr;
    QLineEdit* edtDistanceV = nullptr;

private:
    TGrigliaArredi_Stampa_CellSize_Testi Testi() const;
    const TGrigliaArredi_Stampa_Cfg* FModel_Weak = nullptr;
    bool FIsLandscape = false;
};
