/*
 * Prints a sample receipt with a given page layout, using an invented booking that is built in
 * memory. PrintDemo creates the booking and a configuration holding a copy of the layout, keeps
 * both as members, and passes them to the receipt printer. The booking has one cash purchase of
 * four rows, placed on the first cell of the loaded topology when there is one.
 */
#include "Printing/StampaRicevuta_StampaDemo_Helper_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaRicevuta_StampaDemo_Helper_Unit_detail {

// Each step may find nothing: no controller, no topology, or no cells. The result is then an empty
// id, and the demo booking is built all the same.
QString PrimaCella() {
    const TControllerDelModelloTopologia* c = TCalvexa::Instance().ControllerDelModelloTopologia();
    const TTopologia* t = c ? c->Topologia() : nullptr;
    if (!t) return QString();
    const auto ids = t->ToCellaIdArray(QString());
    return ids && ids->Count() > 0 ? ids->ToArray().first() : QString();
}

// Builds one purchase row. The price is marked as manual and used for both unit and total, so a
// row of 35 for ten days still totals 35 and not 350.
std::unique_ptr<TAcquisti_RowModel> Riga(int a_num, TModelType a_tipo, const QString& a_id, const QString& a_nome,
                                         bool a_conTempo, bool a_determinato, int a_prezzo, const QString& a_cella) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->NumeroProgressivoDiInserimento = a_num;
    r->ModelType = a_tipo;
    r->ModelId = a_id;
    r->Nome = a_nome;
    r->CellaId = a_cella;
    // Without time the quantity and the duration keep the defaults of the row type; the package
    // row is built this way.
    if (a_conTempo) {
        r->Qta = 1;
        r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 10, 0);
    }
    r->PrezzoManuale = true;
    r->PrezzoDeterminato = a_determinato;
    r->PrezzoUnitario = Currency(a_prezzo);
    r->PrezzoTotale = Currency(a_prezzo);
    r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
    return r;
}

}  // namespace StampaRicevuta_StampaDemo_Helper_Unit_detail

namespace SRDemo_D = StampaRicevuta_StampaDemo_Helper_Unit_detail;

TStampaRicevuta_StampaDemo_Helper::TStampaRicevuta_StampaDemo_Helper() = default;
TStampaRicevuta_StampaDemo_Helper::~TStampaRicevuta_StampaDemo_Helper() = default;

std::unique_ptr<TPrenotazione> TStampaRicevuta_StampaDemo_Helper::CreaPrenotazioneDemo() {
    // The clock is read once, so the creation date, the start of the stay and the date of the
    // purchase agree exactly.
    const TDateTime now = TClock::Now();
    auto po = std::make_unique<TPrenotazione>();
    po->Id = u"ID_DEMO"_s;
    po->Codice = u"DEMO"_s;
    po->DataOraDiCreazione = now;
    po->ImpostaStato_InSedeDiAggiungiPrenotazione(TPOTipo_Enum::POTipo_Prenotazione);
    po->ImpostaPermanenza(now, true, now + 10.0, true);
    TCliente_NellaPrenotazione* cliente = po->ClienteNellaPO();
    cliente->Nome = u"Nome del cliente"_s;
    cliente->Telefono = u"Tel."_s;
    cliente->Email = u"Email."_s;
    cliente->IndirizzoR1 = u"Indirizzo (riga 1)"_s;
    cliente->IndirizzoR2 = u"Indirizzo (riga 2)"_s;
    cliente->IndirizzoR3 = u"Indirizzo (riga 3)"_s;
    po->OspiteNome = cliente->Nome;
    po->SetOspiteTelefono(u"Ospite tel."_s);
    po->SetOspiteEmail(u"Ospite email."_s);
    po->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Famiglia;
    po->TotaleAdulti = 3;
    po->TotaleMinori = 2;
    po->TotaleBambini = 1;

    const QString cella = SRDemo_D::PrimaCella();
    auto acquisto = std::make_unique<TPOS_Acquisto>();
    acquisto->DataDiCreazione = now;
    acquisto->NumeroProgressivo = 1;
    acquisto->ScontoDescrizione.ImpostaPercentuale(Currency(15));
    acquisto->Add(SRDemo_D::Riga(1, TModelTypes::Posto, cella, u"Posto DEMO"_s, true, true, 35, cella));
    // The package is the only row without a determined price; it passes 0, and the other three
    // carry 35, 20 and 30.
    acquisto->Add(SRDemo_D::Riga(2, TModelTypes::Pacchetto, u"PACCHETTO_DEMO"_s,
                                 u"Pacchetto 1 Ombrellone, 2 sedia, 1 sdraio"_s, false, false, 0, cella));
    acquisto->Add(SRDemo_D::Riga(3, TModelTypes::Risorsa, u"RISORSA_DEMO_1"_s, u"Prodotto o servizio aggiuntivo #1"_s,
                                 true, true, 20, cella));
    acquisto->Add(SRDemo_D::Riga(4, TModelTypes::Risorsa, u"RISORSA_DEMO_2"_s, u"Prodotto o servizio aggiuntivo #2"_s,
                                 true, true, 30, cella));
    // The totals are taken after the discount and all four rows are in place, because the payment
    // is made from their subtotal.
    const auto totali = acquisto->CalcolaTotali();
    acquisto->PagamentoInfo()->Pay_Cash(totali.SubTotale, Currency(100));
    // The move empties acquisto, so the payment has to be set before this.
    po->POS_Acquisti()->Add(std::move(acquisto));
    return po;
}

// A missing layout is treated as a programming error and throws; a failed print returns false
// instead.
bool TStampaRicevuta_StampaDemo_Helper::PrintDemo(const TCfgPrint_PageLayout* a_layout, QString& a_message) {
    a_message.clear();
    if (!a_layout) throw Exception(u"Error Message"_s);
    // The objects of an earlier demo are released before new ones are built. The new ones stay in
    // the members after the call, until the next demo or the end of this helper.
    FBooking.reset();
    FCfg.reset();
    FBooking = CreaPrenotazioneDemo();
    auto cfg = std::make_shared<TStampaRicevutaCome_Cfg>();
    cfg->SetPrintAs(a_layout->FQuale);
    // The configuration receives its own clone, so the caller keeps its layout and can go on
    // editing it.
    cfg->AddLayout(a_layout->DeepClone());
    FCfg = cfg;
    return TStampaRicevuta::Instance().Stampa(FCfg.get(), FBooking.get(), 1, false, true, a_message);
}
