#pragma once
// The payments and refunds of a set of bookings flattened into one row per payment, each with a
// copy of what an export needs of its booking and guest; filtered by operation date and booking
// state, sorted by date or guest, and written as the payments CSV. Built on a worker task and
// then only read; the list owns its items.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Modelli/Pagamenti/CSV_Base_Unit.h"
#include "Modelli/Pagamenti/PeriodoPagamenti_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;
class TPrenotazione_Pagamento;

class TElencoPagamenti_Item {
public:
    TElencoPagamenti_Item();
    ~TElencoPagamenti_Item();
    // Fills the item from a payment of a booking.
    void Imposta(const TPrenotazione* a_po, const TPrenotazione_Pagamento* a_pagamento);

    int32_t FViewModelId = 0;
    std::unique_ptr<TPrenotazione_Pagamento> FBookingPayment;
    TDateTime PaymentDataOraRegistrazione = 0;
    int32_t PaymentCausale = 0;
    QString PaymentCausaleAsDisplayText;
    QString PaymentDescription;
    Currency PaymentPos;
    Currency PaymentNeg;  // given back, as a positive number
    QString BookingId;
    QString BookingCode;
    TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_Prenotazione;
    QString BookingStateAsDisplayText;
    TDateTime BookingDateStart = 0;
    TDateTime BookingDateEnd = 0;
    TDateTime BookingDateClosed = 0;
    QString GuestId;
    QString GuestName;
    QString GuestPhone;
    QString GuestEMail;
    TOspiteTipo_Enum GuestKind = TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO;
    QString ListinoId;
    Currency TotaleDaPagare;
    Currency TotalePagato;
    Currency TotaleRimborsi;
    Currency TotaleResiduo;
    bool Pagato = false;
    QString ModalitaDiPagamento;
    TBookingContractKind ContractType = TBookingContractKind::bck_NotSpecified;
    int32_t BookingSlotsCount = 0;
    QString BookingSlotsSummaryText;
};

enum class TElencoPagamentiSortGroupBy : int32_t {
    plgb_Date = 0,
    plgb_Guest = 1,
};

class TElencoPagamenti_Parametri {
public:
    bool IncludiPrenotazioniAnnullate = false;
};

class TElencoPagamenti {
public:
    TElencoPagamenti();
    ~TElencoPagamenti();
    TElencoPagamenti(const TElencoPagamenti&) = delete;
    TElencoPagamenti& operator=(const TElencoPagamenti&) = delete;

    void Clear();
    int Count() const { return int(FList.size()); }
    // The payments of the bookings made on a day of a_periodo (open: every payment).
    void CreaRiepilogoPrenotazione(const QList<const TPrenotazione*>& a_bookings, bool a_includiAnnullate,
                                   const TPeriodoPagamenti& a_periodo = {});
    // Items whose operation day lies within the bounds (0: open; both inclusive), sorted.
    // "GroupBy: %d." for an unknown grouping.
    QList<TElencoPagamenti_Item*> ToSortedArray(bool a_includiAnnullate, TElencoPagamentiSortGroupBy a_groupBy,
                                                TDateTime a_primoGiorno, TDateTime a_ultimoGiorno) const;

private:
    std::vector<std::unique_ptr<TElencoPagamenti_Item>> FList;
};

class TElencoPagamenti_CSVHelper : public TCSV_Base {
public:
    void AddDataRow(const TElencoPagamenti_Item* a_item);
    // The whole text of a list of items ("" for none).
    static QString CSVText(const QList<TElencoPagamenti_Item*>& a_items);

protected:
    void WriteHeaderRow() override;

private:
    // The texts of one export: the same amount, day or moment comes back in many rows and is
    // formatted once (the locale does not change while a text is built).
    QString Soldi(Currency a_value);
    QString Giorno(TDateTime a_value);
    QString Momento(TDateTime a_value);
    QHash<int64_t, QString> FSoldi;
    QHash<int64_t, QString> FGiorni;
    QHash<double, QString> FMomenti;
};
