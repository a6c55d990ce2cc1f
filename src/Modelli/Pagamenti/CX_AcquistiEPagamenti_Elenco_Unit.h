#pragma once
// One booking's purchases and payments in the order they happened: each purchase with its grand
// total, each payment with its amount and, when it pays a purchase, which one. The rows, their
// owned list and the factory that builds them from a booking.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TPOS_Acquisto;
class TPrenotazione;
class TPrenotazione_Pagamento;

enum class TCX_AcquistiEPagamenti_OperazioneTipo_Enum : uint8_t { cx_ap_Acquisto = 0, cx_ap_Pagamento = 1 };

class TCX_AcquistiEPagamenti_Elenco_ItemViewModel {
public:
    // The id comes from a counter of this class: 1 for the first row of the run.
    TCX_AcquistiEPagamenti_Elenco_ItemViewModel();
    TCX_AcquistiEPagamenti_Elenco_ItemViewModel(const TCX_AcquistiEPagamenti_Elenco_ItemViewModel&) = delete;
    TCX_AcquistiEPagamenti_Elenco_ItemViewModel& operator=(const TCX_AcquistiEPagamenti_Elenco_ItemViewModel&) = delete;

    const int32_t FViewModelId;
    TDateTime FDataOraOperazione = 0;
    QString FDataOperazione_Local_AsText;
    TCX_AcquistiEPagamenti_OperazioneTipo_Enum FOperazioneTipo = TCX_AcquistiEPagamenti_OperazioneTipo_Enum::cx_ap_Acquisto;
    QString FCausale;
    QString FTotaleAcquisto_AsText;
    QString FTotalePagamento_AsText;
};

class TCX_AcquistiEPagamenti_Elenco_ItemViewModelList {
public:
    void Clear() { FItems.clear(); }
    // Takes the row over; null is ignored.
    void Add(std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModel> AItem);
    TCX_AcquistiEPagamenti_Elenco_ItemViewModel* Find_byVMId(int32_t AId) const;
    int Count() const { return int(FItems.size()); }
    // By date-time, a purchase before a payment of the same instant; the list keeps the rows.
    QList<TCX_AcquistiEPagamenti_Elenco_ItemViewModel*> ToArray() const;

private:
    std::vector<std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModel>> FItems;
};

class TCX_AcquistiEPagamenti_Elenco_ViewModel_Factory {
public:
    // The purchases, then the payments of the booking; an empty list for none.
    std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModelList> CreateList(const TPrenotazione* ABooking) const;
    static std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModel> RigaAcquisto(const TPOS_Acquisto& AAcquisto);
    static std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModel> RigaPagamento(const TPrenotazione& ABooking,
                                                                                       const TPrenotazione_Pagamento& APagamento);
};
