#pragma once
// The bookings grid of the arrivals view: one row per line of the totals per customer, sorted by a
// header click, the selected booking kept across refreshes, its spots on the observed day in the
// detail grid below, and the buttons that open the booking, print and export the rows as CSV
// (written whole from a snapshot of the lines, on a pool task). Main thread only otherwise.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"

class QPushButton;
class QTableWidget;

class TFrame_ArriviEPartenze_Grid : public QWidget {
public:
    explicit TFrame_ArriviEPartenze_Grid(QWidget* a_owner = nullptr);
    ~TFrame_ArriviEPartenze_Grid() override;

    // The list is held until the next Aggiorna or Clear; a running export keeps its own hold.
    void Aggiorna(std::shared_ptr<const TRiepilogoTotaliPerCliente_List> ARiepilogo);
    void Clear();
    void SetCanPrint(bool AValue);
    void PrimaDiChiamareFree();

    // A header click (column index of the bookings grid).
    void HeaderClick(int a_column);
    void Export(bool a_includeSpots);
    QString SelectedBookingId() const;

    std::function<void(const QString&)> OnBookingEditProc;
    std::function<void()> OnBtnPrintProc;
    std::function<bool()> FPuoVedereImporti;
    std::function<void(const QString&)> FShowMessage;

    TRiepilogoTotaliPerCliente_SortBy_Enum OrderBy() const { return FOrderBy; }
    bool OrderDirectionAZ() const { return FOrderDirectionAZ; }
    const QList<TRiepilogoTotaliPerCliente_Item*>& Lines() const { return FItemArray; }

    QTableWidget* sgrid = nullptr;
    QTableWidget* sgDetail = nullptr;
    QPushButton* sbtnSelectedBookingOpen = nullptr;
    QPushButton* sbtnPrint = nullptr;
    QPushButton* sbtnSaveToFile = nullptr;
    QPushButton* sbtnSaveSpots = nullptr;

private:
    void Fill();
    void FillDetail();

    bool FDestroied = false;
    std::shared_ptr<const TRiepilogoTotaliPerCliente_List> FRiepilogo;
    QList<TRiepilogoTotaliPerCliente_Item*> FItemArray;
    TRiepilogoTotaliPerCliente_SortBy_Enum FOrderBy = TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_OspiteNome;
    bool FOrderDirectionAZ = true;
    bool FColumnClick_InProgress = false;
    bool FUtentePuoVedereImporti = false;
};
