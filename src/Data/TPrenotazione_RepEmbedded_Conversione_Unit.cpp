#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TRepository_PO_Unit.h"

#include <QUuid>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// a_scorta, for a selection of many rows: the texts the booking alone holds (id, code, guest
// name) laid in a block with those of the stock's next bookings, the repeated ones shared with the
// stock's other bookings. A season keeps 100,000 of each for as long as it is shown: a block of
// the allocator for each was the larger part of what they cost, and scattered among the blocks of
// the season shown meanwhile they kept its pages when it went.
void ColumnsToBooking(const TDBRec_PO& r, TPrenotazione& b, TCalvexa_Prenotazione_JsonReader_Scorta* a_scorta = nullptr) {
    const auto condiviso = [a_scorta](const auto& a_v) -> QString {
        if constexpr (std::is_same_v<std::decay_t<decltype(a_v)>, QUuid>)
            return a_scorta ? a_scorta->Condiviso(a_v) : TQBX_GUIDHelper::GUIDToString(a_v);
        else
            return a_scorta ? a_scorta->Condiviso(a_v) : a_v;
    };
    if (a_scorta) {
        const QString id = TQBX_GUIDHelper::GUIDToString(r.POId);
        a_scorta->TestiPropri({{&b.Id, &id}, {&b.Codice, &r.Codice}, {&b.OspiteNome, &r.OspiteNome}});
    } else {
        b.Id = TQBX_GUIDHelper::GUIDToString(r.POId);
        b.Codice = r.Codice;
        b.OspiteNome = r.OspiteNome;
    }
    b.DataOraDiCreazione = r.DataOraCreazione;
    b.CreataSorgente = TPO_Sorgente_Enum(r.CreataSorgente);
    b.SetCreatoDa(condiviso(r.CreataDa));
    b.DataOraUltimaModifica = r.DataOraUltimaModifica;
    b.NumeroDiModifiche = r.NumeroDiModifiche;
    b.SetModificatoDa(condiviso(r.ModificatoDa));
    b.ClientRowState = r.ClientRowState;
    b.ImpostaStato_Force(TPOTipo_Enum(r.Stato));
    b.Ripristina_Permanenza(r.UsaDataOraA, r.DataOraDa, r.DataOraDa_IncludeMattina, r.DataOraA,
                            r.DataOraA_IncludePomeriggio);
    b.ContractType = TBookingContractKind(r.ContractType);
    b.TotGG = r.TotGG;
    b.ArrivatoDataOra = r.DOIn;
    b.ConclusoDataOra = r.DOOut;
    b.PacchettoId = condiviso(r.PacchettoId);
    b.SetOspiteId(condiviso(r.ClienteId));
    b.OspiteTipo = TOspiteTipo_Enum(r.OspiteTipo);
    b.TotaleAdulti = r.TotAdulti;
    b.TotaleMinori = r.TotMinori;
    b.TotaleBambini = r.TotBambini;
    b.OspiteFlag = r.OspiteFlag;
    b.SetContoId(condiviso(r.ContoId));
    b.SetListinoId(condiviso(r.ListinoId));
    b.TotaleDaPagare = r.TotDaPagare;
    b.TotalePagato = r.TotPagato;
    b.TotaleResiduo = r.TotResiduo;
    b.Pagato = r.Pagato;
}

// The columns are the guard of the next update: the document of a row written by an earlier
// release may lag one modification behind them.
void AfterDocument(const TDBRec_PO& r, TPrenotazione& b) {
    b.NumeroDiModifiche = r.NumeroDiModifiche;
    b.DataOraUltimaModifica = r.DataOraUltimaModifica;
    b.SetDatiUlteriori(r.DatiUlteriori);
}

}  // namespace

std::unique_ptr<TDBRec_PO> TPrenotazione_RepEmbedded_Conversione::Model_to_Record(const TPrenotazione& b) {
    auto r = std::make_unique<TDBRec_PO>();
    r->POId = TQBX_GUIDHelper::StringToGUID(b.Id);
    r->DataOraCreazione = b.DataOraDiCreazione;
    r->CreataSorgente = int32_t(b.CreataSorgente);
    r->CreataDa = b.CreatoDa();
    r->DataOraUltimaModifica = b.DataOraUltimaModifica;
    r->NumeroDiModifiche = b.NumeroDiModifiche;
    r->ModificatoDa = b.ModificatoDa();
    r->ClientRowState = b.ClientRowState;
    r->Codice = b.Codice;
    r->Stato = int32_t(b.Stato());
    r->UsaDataOraA = b.UsaDataDaA();
    r->DataOraDa_IncludeMattina = b.DataOraDa_IncludeMattina();
    r->DataOraA_IncludePomeriggio = b.DataOraA_IncludePomeriggio();
    r->DataOraDa = b.DataOraDa();
    r->DataOraA = b.DataOraA();
    r->ContractType = int32_t(b.ContractType);
    r->TotGG = b.TotGG;
    r->DOIn = b.ArrivatoDataOra;
    r->DOOut = b.ConclusoDataOra;
    r->PacchettoId = TQBX_GUIDHelper::StringToGUID(b.PacchettoId);
    r->ClienteId = TQBX_GUIDHelper::StringToGUID(b.OspiteId());
    r->OspiteNome = b.OspiteNome;
    r->OspiteTipo = int32_t(b.OspiteTipo);
    r->TotAdulti = b.TotaleAdulti;
    r->TotMinori = b.TotaleMinori;
    r->TotBambini = b.TotaleBambini;
    r->OspiteFlag = b.OspiteFlag;
    r->ContoId = TQBX_GUIDHelper::StringToGUID(b.ContoId());
    r->ListinoId = TQBX_GUIDHelper::StringToGUID(b.ListinoId());
    r->TotDaPagare = b.TotaleDaPagare;
    r->TotPagato = b.TotalePagato;
    r->TotResiduo = b.TotaleResiduo;
    r->Pagato = b.Pagato;
    r->Dati = TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(&b, false);
    r->DatiUlteriori = b.DatiUlteriori();
    return r;
}

std::unique_ptr<TPrenotazione> TPrenotazione_RepEmbedded_Conversione::Record_to_Model(const TDBRec_PO& a_rec) {
    auto b = std::make_unique<TPrenotazione>();
    ColumnsToBooking(a_rec, *b);
    // A document that cannot be read whole leaves the booking with what it could read over the
    // columns, and with its damage mark: it is shown, holds its spots, and is never stored.
    TCalvexa_Prenotazione_JsonReader reader;
    (void)reader.FromString(a_rec.Dati, b.get());
    AfterDocument(a_rec, *b);
    return b;
}

std::unique_ptr<TPrenotazione> TPrenotazione_RepEmbedded_Conversione::Record_to_Model_Tolerant(
    const TDBRec_PO& a_rec, const QByteArray& a_datiUtf8, TCalvexa_Prenotazione_JsonReader_Scorta* a_scorta) {
    auto b = std::make_unique<TPrenotazione>();
    ColumnsToBooking(a_rec, *b, a_scorta);
    // As Record_to_Model. Bytes that are not UTF-8 are read as the text the column gives (with
    // replacement characters), as the text column reads them.
    TCalvexa_Prenotazione_JsonReader reader;
    if (QByteArrayView(a_datiUtf8).isValidUtf8())
        (void)reader.FromBytes(a_datiUtf8, b.get(), a_scorta);
    else
        (void)reader.FromString(QString::fromUtf8(a_datiUtf8), b.get());
    AfterDocument(a_rec, *b);
    return b;
}

std::unique_ptr<TPrenotazione> TPrenotazione_RepEmbedded_Conversione::Record_to_Model_Tolerant(const TDBRec_PO& a_rec) {
    return Record_to_Model(a_rec);
}
