#pragma once
// A list of packages that other screens place inside themselves to let the operator choose one:
// the select-package step of the add-booking wizard (each row with the price the booked spot
// would cost with that package, and a "SPIEGA" button that explains it) and the settings of the
// quick buttons (all the project's packages, enabled or not). A search box narrows it by name.
// It reports the chosen package's id and never changes a package. Main thread only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class TElencoDi_Pacchetto;
class TPacchetto;
class TPacchetto_ViewModel_List;
class TPOS_Acquisto;
class TQBX_ListView;
class TQBX_ListViewItem;
enum class TElencoDi_Pacchetto_OrderBy_Enum : int32_t;

class TFrame_Pacchetti_ElencoEmbedded : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    // The list and the tapped package's id ("" from the "SPIEGA" button).
    using TElencoPacchettiEmbedded_OnItemClick_PROC = std::function<void(TFrame_Pacchetti_ElencoEmbedded* a_list, const QString& a_id)>;

    explicit TFrame_Pacchetti_ElencoEmbedded(QWidget* a_owner = nullptr);
    ~TFrame_Pacchetti_ElencoEmbedded() override;

    void PreparaPer_AggiungiPrenotazione_Popup() { FUsatoIn_AggiungiPrenotazione_Popup = true; }
    // The booking step: the packages sorted by a_orderBy, each priced for the purchase row with
    // insertion number a_rowNum (on a copy of a_purchase).
    void Aggiorna(const TPOS_Acquisto* a_purchase, int32_t a_rowNum, const QList<TPacchetto*>& a_packages,
                  TElencoDi_Pacchetto_OrderBy_Enum a_orderBy);
    // The quick-buttons settings: every package of the list, by price.
    void AggiornaDaElenco(const TElencoDi_Pacchetto* a_list);
    void ClearView();
    void MostraPrimaRiga();
    void MostraTriangoloADestra(bool a_show);
    void NascondiSearchBox();
    void PrimaDiChiamareFree() override;

    TElencoPacchettiEmbedded_OnItemClick_PROC FOnItemClick;

    // Handlers.
    void lvElencoItemClick(TQBX_ListViewItem* a_item, qreal a_mouseDownY);
    // The "SPIEGA" button of a row.
    void lvElencoButtonClick(TQBX_ListViewItem* a_item);

    TQBX_ListView* lvElenco() const { return FLv; }
    // The package id of a list row ("" for none).
    QString PacchettoIdDi(const TQBX_ListViewItem* a_item) const;
    // The ids of the rows on show (after the search box), in their order.
    QStringList IdsVisibili() const;
    // The detail line of that package's row (in the booking step, its price; "" when not listed).
    QString DettaglioTesto(const QString& a_pacchettoId) const;

private:
    void Rebuild();

    const TElencoDi_Pacchetto* FModelli_Weak = nullptr;
    QList<TPacchetto*> FPacchettiArray;
    TElencoDi_Pacchetto_OrderBy_Enum FPacchettiArray_UltimoOrdinamento{};
    std::unique_ptr<TPOS_Acquisto> FPurchase;
    int32_t FPurchase_RowNum = 0;
    std::unique_ptr<TPacchetto_ViewModel_List> FVMList;
    qreal FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 0;
    bool FUsatoIn_AggiungiPrenotazione_Popup = false;
    bool FTriangolo = true;
    bool FPremutoSpiega = false;  // the last release fell on a row's "SPIEGA" button
    TQBX_ListView* FLv = nullptr;
};
