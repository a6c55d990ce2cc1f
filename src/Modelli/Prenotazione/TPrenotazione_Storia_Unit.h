#pragma once
// The history of a booking: one event per thing that happened to it (a state change, new dates,
// a spot added, deleted or moved, a resource, a payment, a replaced code ...). The events of one
// operator action share an events-group number. Also the summary of a booking's spots by
// temporal state that the list of bookings of a spot shows.
//
// Events are sorted by their full time stamp, stably, so that the same history always comes out
// in the same order (two saves of one booking write the same text).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

class TPrenotazione;

// Ordinals are stored: never reorder.
enum class TPrenotazione_Storia_EventoTipo_Enum : uint8_t {
    Prenotazione_Storia_EventoTipo_NonSpecificato = 0,
    Prenotazione_Storia_EventoTipo_Altro = 1,
    Prenotazione_Storia_EventoTipo_ModificatoStato = 2,
    Prenotazione_Storia_EventoTipo_ModificaContratto = 3,
    Prenotazione_Storia_EventoTipo_ModificaDate = 4,
    Prenotazione_Storia_EventoTipo_EliminaRisorsa = 5,
    Prenotazione_Storia_EventoTipo_ModificaDateRisorsa = 6,
    Prenotazione_Storia_EventoTipo_ModificaDateOmbrellone = 7,
    Prenotazione_Storia_EventoTipo_AggiungiOmbrellone = 8,
    Prenotazione_Storia_EventoTipo_EliminaOmbrellone = 9,
    Prenotazione_Storia_EventoTipo_AggiungiRisorsa = 10,
    Prenotazione_Storia_EventoTipo_AggiungiPacchetto = 11,
    Prenotazione_Storia_EventoTipo_EliminaOmbrellone_PerSposta = 12,
    Prenotazione_Storia_EventoTipo_ConcludiOmbrellone_PerSposta = 13,
    Prenotazione_Storia_EventoTipo_AggiuntoOmbrellone_PerSposta = 14,
    Prenotazione_Storia_EventoTipo_ModificateDateVecchioOmbrellone_PerSposta = 15,
    Prenotazione_Storia_EventoTipo_ModificaManualeDelTotale = 16,
    Prenotazione_Storia_EventoTipo_Spostato_DaClient_AServer = 17,
    Prenotazione_Storia_EventoTipo_Rimborso_RisorsaEliminata = 18,
    Prenotazione_Storia_EventoTipo_Importata = 19,
    Prenotazione_Storia_EventoTipo_ConversioneDaAnnoPrecedente = 20,
    Prenotazione_Storia_EventoTipo_Pagamento_Modificato = 21,
    Prenotazione_Storia_EventoTipo_Pagamento_Aggiunto = 22,
    Prenotazione_Storia_EventoTipo_RimoborsoPerEliminazioneRisorsa = 23,
    Prenotazione_Storia_EventoTipo_SostituitoBookingCode = 24,
    Prenotazione_Storia_EventoTipo_ImpostatoNoShowPercheClienteAndatoViaPrima = 25,
    Prenotazione_Storia_EventoTipo_Pagato_SetTrue = 26,
    Prenotazione_Storia_EventoTipo_Pagato_SetFalse = 27,
};

struct TPrenotazione_Storia_EventoTipo_Enum_Helper {
    TPrenotazione_Storia_EventoTipo_Enum_Helper() = delete;
    // The fixed Italian text of the kind; a kind without one is shown as its number.
    static QString ToDisplayText(TPrenotazione_Storia_EventoTipo_Enum a_value);
};

class TPrenotazione_Storia_Item {
public:
    std::unique_ptr<TPrenotazione_Storia_Item> DeepClone() const;
    void DeepCopyFrom(const TPrenotazione_Storia_Item* a_sorgente);
    // All eight fields equal (dates exactly).
    bool UgualeA(const TPrenotazione_Storia_Item* AOther) const;
    // "DateTime: ..., EventKind: 2, Description: 5 chars \"...\", GroupId: null, Data: null."
    QString GetDebugDisplayTextOneLine() const;

    TDateTime CreateDateTimeUTC = 0;
    TDateTime DataOra = 0;  // local
    QString CreatedByUserId;
    int32_t EventsGroupNumber = 0;
    TPrenotazione_Storia_EventoTipo_Enum EventoTipo =
        TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_NonSpecificato;
    QString Descrizione;
    QString GroupId;
    QString DataJSON;
};

class TPrenotazione_Storia_List {
public:
    TPrenotazione_Storia_List();
    ~TPrenotazione_Storia_List();
    TPrenotazione_Storia_List(const TPrenotazione_Storia_List&) = delete;
    TPrenotazione_Storia_List& operator=(const TPrenotazione_Storia_List&) = delete;

    std::unique_ptr<TPrenotazione_Storia_List> DeepClone() const;
    void DeepCopyFrom(const TPrenotazione_Storia_List* a_sorgente);
    void Clear();
    int Count() const { return int(FList.size()); }
    int32_t GetMaxEventsGroupNumber() const;
    // A new event stamped now (local and UTC).
    TPrenotazione_Storia_Item* Add(TPrenotazione_Storia_EventoTipo_Enum a_eventoTipo, int32_t AEventsGroupNumber,
                                   const QString& a_text, const QString& ADataAsJSONText);
    // Takes the event as it is; nothing for null.
    void AddFromDeserializer(std::unique_ptr<TPrenotazione_Storia_Item> a_item);
    QList<TPrenotazione_Storia_Item*> ToArray() const;
    // By CreateDateTimeUTC, earlier first; stable.
    QList<TPrenotazione_Storia_Item*> ToSortedArray() const;
    // By DataOra (local time), earlier first; stable.
    QList<TPrenotazione_Storia_Item*> ToSortedArray_DataOra() const;
    // Equal histories; the differences are written to ASB when given.
    bool UgualeA(const TPrenotazione_Storia_List* AOther, QString* ASB) const;

private:
    std::vector<std::unique_ptr<TPrenotazione_Storia_Item>> FList;
};

// How many booked spots of a booking are current, future, ended or deleted, with their numbers.
class TBooking_PSS_Info_Result {
public:
    void Clear();
    void AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum APSS_TemporalState, int32_t APSS_Num);
    // "2 in corso: A1 (1/7 - 5/7), A2 (mer 3/7)" and "5 in futuro" (ended and deleted not shown).
    QString GetText_Count(const TPrenotazione* ABooking);

    QList<int32_t> PSS_InCorso;
    QList<int32_t> PSS_Futuro;
    QList<int32_t> PSS_Terminato;
    QList<int32_t> PSS_Eliminato;
    int32_t PSS_Count_InCorso = 0;
    int32_t PSS_Count_Futuro = 0;
    int32_t PSS_Count_Terminato = 0;
    int32_t PSS_Count_Eliminato = 0;

private:
    QString FSB;
};
