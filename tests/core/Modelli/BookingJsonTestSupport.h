/*
 * FullBooking builds one heap-allocated booking in a fixed sequence: plain fields, customer, two
 * purchases, resources, beach positions, events, payments, a no-show and a displacement. List
 * items are filled through a unique_ptr and then moved into the booking's lists, so the caller
 * receives the whole graph behind a single pointer. The parts refer to one another by repeated ids
 * and progressive numbers, not by pointers, so a changed literal has to be changed in its
 * counterparts too. Dates come from DTm and amounts from Money, all from literals, which keeps the
 * content the same from run to run. Golden supplies the stored text that such a booking can be
 * compared with.
 */
#pragma once
// Helpers of the booking-document tests: a booking that fills every field the document carries
// (every kind of nested object, a discount with both "sc" members, a card payment, accented
// texts), the golden documents under tests/data/booking, and a guard that runs a piece of a
// test in another time zone.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "../../support/TimeZone_TestSupport.h"

namespace booking_json_test {

// Parts left out are zero, so a call with a date alone means midnight: DTm(2024, 7, 1) is 1 July
// at 00:00. The last argument counts milliseconds.
inline TDateTime DTm(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTimeCore::EncodeDateTime(y, mo, d, h, mi, s, ms);
}

// The decimal point is passed explicitly, so amounts are written as "120.5" whatever separator the
// program shows to users. A text that does not parse records a non-fatal failure carrying that
// text, and the test goes on with whatever v then holds.
inline Currency Money(const char* a_text) {
    Currency v;
    EXPECT_TRUE(Currency::TryParse(QString::fromLatin1(a_text), v, QLatin1Char('.'))) << a_text;
    return v;
}

// A file that cannot be opened fails the test without stopping it: readAll then gives no bytes and
// the caller compares against an empty string.
inline QString Golden(const char* a_name) {
    QFile f(calvexa_test::TestDataDir() + QStringLiteral("/booking/") + QString::fromLatin1(a_name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << a_name;
    // All CR and LF bytes at the end are dropped, so "{}\r\n" becomes "{}". Line breaks inside the
    // text stay as stored, because the file is opened without QIODevice::Text.
    QByteArray bytes = f.readAll();
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);  // an editor's final line break
    return QString::fromUtf8(bytes);
}

using calvexa_test::TTimeZoneGuard;

// Every field and every nested list of a booking set to a value of its own.
inline std::unique_ptr<TPrenotazione> FullBooking() {
    using namespace Qt::StringLiterals;
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B0000000-0000-0000-0000-000000000001}"_s;
    b->Codice = u"24.000042.M"_s;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
    // The 250 ms here and the 1 ms of DataOraUltimaModifica test different things: 1 needs leading
    // zeros when milliseconds are written as three digits, so lost padding would show there and
    // not here.
    b->DataOraDiCreazione = DTm(2024, 6, 20, 8, 15, 30, 250);
    b->CreataSorgente = TPO_Sorgente_Enum::PO_Sorgente_Locale;
    b->SetCreatoDa(u"{U1}"_s);
    b->DataOraUltimaModifica = DTm(2024, 7, 2, 9, 0, 0, 1);
    b->NumeroDiModifiche = 3;
    b->SetModificatoDa(u"{U2}"_s);
    b->Ripristina_Permanenza(true, DTm(2024, 7, 1, 13, 0), false, DTm(2024, 7, 5), true);
    // UTC and local moments are two hours apart, as in Italian summer time: 08:16 and 10:16 here,
    // 12:05 and 14:05 at check-in. Both are literals, so nothing is converted and the values do
    // not depend on the time zone in which the test runs.
    b->ConfirmedDateTimeUTC = DTm(2024, 6, 20, 8, 16);
    b->ConfirmedDateTimeLocal = DTm(2024, 6, 20, 10, 16);
    b->CheckInDateTimeUTC = DTm(2024, 7, 1, 12, 5);
    b->ArrivatoDataOra = DTm(2024, 7, 1, 14, 5);
    b->ConcludedDateTimeUTC = 0;
    b->ConclusoDataOra = 0;
    b->SetOspiteId(u"{C1}"_s);
    b->OspiteNome = u"Niccolò Rossi"_s;
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Famiglia;
    b->TotaleAdulti = 2;
    b->TotaleMinori = 1;
    b->PacchettoId = u"{PK}"_s;
    b->SetContoId(u"{CC}"_s);
    b->SetListinoId(u"{LS}"_s);
    // The three totals agree: 120.5 due less 100 paid leaves 20.5, which is why Pagato is false.
    // They are set by hand, not added up from the lists, so the 100 and the -3.25 of the refunds
    // must be kept equal to the two payments further down.
    b->TotaleDaPagare = Money("120.5");
    b->TotalePagato = Money("100");
    b->TotaleResiduo = Money("20.5");
    b->Pagato = false;
    b->TotaleRimborsi = Money("-3.25");
    b->ColorId = 7;
    b->SetOspiteTelefono(u"+39 333 1234567"_s);
    b->SetOspiteEmail(u"n.rossi@example.it"_s);
    b->SetModalitaDiPagamento(u"Contanti"_s);
    b->TotaleBambini = 1;
    b->ClientRowState = 2;
    b->ContractType = TBookingContractKind::bck_Giornaliero;
    // 1 to 5 July counted with both ends gives 5 days; this goes with the dates of the stay set
    // above.
    b->TotGG = 5;
    // A line break and double quotes, both of which JSON has to escape inside a string.
    b->SetDatiUlteriori(u"riga 1\nriga \"2\""_s);

    // c is a reference into the booking, so the customer is filled in place and needs no adding.
    TCliente_NellaPrenotazione& c = *b->ClienteNellaPO();
    c.NomeVisualizzato = u"Rossi Niccolò"_s;
    c.Cognome = u"Rossi"_s;
    c.Nome = u"Niccolò"_s;
    c.Richieste = u"Ombrellone in prima fila"_s;
    c.Targhe = u"AB123CD"_s;
    c.FlagLeale = true;
    c.CustomerFlag_Star = true;
    c.Importanza = 2;
    c.ContattaPerPubblicita = true;
    c.Telefono = u"+39 333 1234567"_s;
    c.WhatsApp = true;
    c.CodiceFiscale = u"RSSNCC80A01H501U"_s;
    // The euro sign lies outside Latin-1 and takes three bytes in UTF-8, against two for the
    // accented letters. A writer or reader that passed through Latin-1 would keep "ò" and lose
    // this one.
    c.Note = u"€ caparra"_s;
    // This has to follow the assignments above: the mask is taken from the customer as it stands
    // now, and a flag set later would be missing from it.
    b->OspiteFlag = c.Flags_to_Mask();

    // Purchase number 1, with its row 1, is the one that the first resource, the first position
    // and the payment {PG1} cite by number.
    auto acquisto = std::make_unique<TPOS_Acquisto>();
    acquisto->DataDiCreazione = DTm(2024, 6, 20, 10, 20);
    acquisto->NumeroProgressivo = 1;
    acquisto->ScontoDescrizione.Modo = TScontoTipo_Enum::stUsato_Percentuale;
    acquisto->ScontoDescrizione.Causale = 3;
    acquisto->ScontoDescrizione.Descrizione = u"Fedeltà"_s;
    acquisto->ScontoDescrizione.Sconto = Money("10");
    acquisto->ConvenzioneId = u"{CV}"_s;
    acquisto->ConvenzioneNome = u"Hotel"_s;
    acquisto->ConvenzionePerc = Money("5");
    // The card data is fetched before PaymentMode is set and written after it, so these lines rely
    // on the change of mode leaving that object in place.
    TPOS_Acquisto_Pagamento_Card_Info* card = acquisto->PagamentoInfo()->CardInfo();
    acquisto->PagamentoInfo()->PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Card;
    card->Amount = Money("35.5");
    card->CardType = 1;
    card->CardCircuit = 2;
    card->SetAccountNumber(u"4111 1111 1111 1234"_s);
    card->CardPresent = true;
    auto row = std::make_unique<TAcquisti_RowModel>();
    row->ModelId = u"{A1}"_s;
    row->ModelType = TModelTypes::Posto;
    row->Nome = u"A1"_s;
    row->PrezzoManuale = true;
    // The amounts agree with the bought time below: 25 a day for 4 days and one piece makes 100.
    row->PrezzoTotale = Money("100");
    row->PrezzoUnitario = Money("25");
    row->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
    row->Qta = 1;
    row->DataDa = DTm(2024, 7, 1);
    row->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 4, 0);
    row->CellaId = u"{A1}"_s;
    row->NumeroProgressivoDiInserimento = 1;
    row->PSS_NumeroProgressivo = 1;
    // row is null after the move, so its fields have to be set before this line. The same holds
    // for the other objects handed over below.
    acquisto->Add(std::move(row));
    // The second row covers what the first does not: it is deleted, hangs from row 1 through its
    // parent number, and has a discount by value where the purchase has one by percentage.
    auto row2 = std::make_unique<TAcquisti_RowModel>();
    row2->ModelId = u"{SDR}"_s;
    row2->ModelType = TModelTypes::Risorsa;
    row2->IsDeleted = true;
    row2->PrezzoUnitario = Money("4.25");
    row2->Qta = 2;
    row2->ScontoDescrizione.Modo = TScontoTipo_Enum::stUsato_Valore;
    row2->ScontoDescrizione.Sconto = Money("1");
    row2->NumeroProgressivoDiInserimento = 2;
    row2->Parent_NumeroProgressivoDiInserimento = 1;
    row2->EsclusoDaConvenzione = true;
    acquisto->Add(std::move(row2));
    b->POS_Acquisti()->Add(std::move(acquisto));
    auto cassa = std::make_unique<TPOS_Acquisto>();
    cassa->DataDiCreazione = DTm(2024, 7, 1, 14, 30);
    cassa->NumeroProgressivo = 2;
    // Going through Pay_Cash gives the document a cash payment beside the card payment of the
    // first purchase.
    cassa->PagamentoInfo()->Pay_Cash(Money("20"), Money("50"));
    b->POS_Acquisti()->Add(std::move(cassa));

    auto risorsa = std::make_unique<TPrenotazione_Risorsa>();
    risorsa->PosizioneOrdinale = 1;
    risorsa->Sorgente = TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Pacchetto;
    risorsa->RisorsaId = u"{LET}"_s;
    risorsa->RisorsaNome = u"Lettino"_s;
    // The quantities add up: 2 in total are 2 included and none extra, while the resource added by
    // hand below has 1 in total, all of it extra.
    risorsa->QtaTotale = 2;
    risorsa->QtaInclusa = 2;
    risorsa->PrezzoExtra = Money("0");
    risorsa->AggiuntaDT = DTm(2024, 6, 20, 10, 20);
    // The period runs to the last millisecond of 5 July, whereas the positions below give their
    // last day as midnight.
    risorsa->ImpostaDataDa_DataA(DTm(2024, 7, 1), DTm(2024, 7, 5, 23, 59, 59, 999));
    risorsa->Gruppo = 1;
    risorsa->PacchettoId = u"{PK}"_s;
    risorsa->CellaId = u"{A1}"_s;
    risorsa->AcquistoNumeroProgressivo = 1;
    risorsa->AcquistoRiga_NumeroProgressivoDiInserimento = 1;
    risorsa->PostoNellaPrenotazione_NumeroProgressivo = 1;
    b->Risorse()->Add_JSONReader(std::move(risorsa));
    auto extra = std::make_unique<TPrenotazione_Risorsa>();
    extra->Sorgente = TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Manuale;
    extra->RisorsaId = u"{SDR}"_s;
    extra->QtaTotale = 1;
    extra->QtaExtra = 1;
    extra->PrezzoExtra = Money("4.25");
    extra->RimossaDT = DTm(2024, 7, 2, 9, 0);
    extra->TempoGG = 1;
    extra->TempoOre = 3;
    extra->Acquisto_RowCella_NumProgr = 2;
    b->Risorse()->Add_JSONReader(std::move(extra));

    // The two positions describe one move. {P1} on cell {A1} covers 1 to 3 July and is eliminated
    // because of the displacement; {P2} on {A2} takes over for 4 and 5 July. GroupNumRef 2 here
    // matches GroupNum 2 there, and {P2} names {P1} as its origin.
    auto posto = std::make_unique<TPosizioneSullaSpiaggia>();
    posto->SpiaggiaId = u"{S1}"_s;
    posto->CellaId = u"{A1}"_s;
    posto->SettoreCodice = u"A"_s;
    posto->Riga = 1;
    posto->Colonna = 4;
    posto->FilaPerListino = 2;
    posto->Numero_RelativoAlSettore = 1;
    posto->Numero_RelativoAllaSpiaggia = 11;
    posto->SetOspiteDescrizione(u"Famiglia Rossi"_s);
    posto->NumeroDiAdulti = 2;
    posto->NumeroDiMinori = 1;
    posto->NumeroProgressivo = 1;
    posto->DataDa = DTm(2024, 7, 1);
    posto->DataA = DTm(2024, 7, 3);
    posto->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
    posto->DeleteReason = TBooking_Spot_DeleteReason::bsdr_Spostamento;
    posto->DeletedDate = DTm(2024, 7, 3, 18, 0);
    posto->PacchettoId = u"{PK}"_s;
    posto->Acquisto_NumeroProgressivo = 1;
    posto->AcquistoRiga_NumeroProgressivoDiInserimento = 1;
    posto->Id = u"{P1}"_s;
    posto->SetCreatoDateTime(DTm(2024, 6, 20, 10, 20));
    posto->SetCreatoDaUserId(u"{U1}"_s);
    posto->GroupNum = 1;
    posto->GroupNumRef = 2;
    b->PosizioniSullaSpiaggia()->Add(std::move(posto));
    auto nuovo = std::make_unique<TPosizioneSullaSpiaggia>();
    nuovo->CellaId = u"{A2}"_s;
    nuovo->Condivisa = true;
    nuovo->NumeroProgressivo = 2;
    nuovo->DataDa = DTm(2024, 7, 4);
    nuovo->DataA = DTm(2024, 7, 5);
    nuovo->SpostamentoFlag = 1;
    nuovo->Id = u"{P2}"_s;
    // This position has the modification stamp and the first one the creation stamp, so both pairs
    // of fields are filled between them.
    nuovo->SetModificatoDateTime(DTm(2024, 7, 3, 18, 0));
    nuovo->SetModificatoDaUserId(u"{U2}"_s);
    nuovo->SetSpostamentoDaId(u"{P1}"_s);
    nuovo->GroupNum = 2;
    b->PosizioniSullaSpiaggia()->Add(std::move(nuovo));

    // Two events recorded out of their order of time: the document writes them by time.
    auto tardi = std::make_unique<TPrenotazione_Storia_Item>();
    tardi->CreateDateTimeUTC = DTm(2024, 7, 1, 12, 5);
    tardi->DataOra = DTm(2024, 7, 1, 14, 5);
    tardi->CreatedByUserId = u"{U2}"_s;
    tardi->EventsGroupNumber = 2;
    tardi->EventoTipo = TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificatoStato;
    tardi->Descrizione = u"Stato: da Prenotazione a Occupazione"_s;
    b->EventiAccaduti_AddItem(std::move(tardi));
    auto presto = std::make_unique<TPrenotazione_Storia_Item>();
    presto->DataOra = DTm(2024, 6, 20, 10, 20);
    presto->EventoTipo = TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_NonSpecificato;
    presto->GroupId = u"{G}"_s;
    // JSON text held in a string field: its quotes need escaping when it is written as a string
    // value.
    presto->DataJSON = u"{\"id\":\"x\"}"_s;
    b->EventiAccaduti_AddItem(std::move(presto));

    // Two payments added out of their position order.
    auto p2 = std::make_unique<TPrenotazione_Pagamento>();
    p2->Id = u"{PG2}"_s;
    p2->PosizioneOrdinale = 2;
    p2->DataOraRegistrazione = DTm(2024, 7, 1, 14, 31);
    p2->DataOraOperazione = DTm(2024, 7, 1, 14, 30);
    p2->Causale = 19;
    p2->Descrizione = u"Rimborso"_s;
    p2->Importo = Money("-3.25");
    b->GetPagamentiList()->Add(std::move(p2));
    auto p1 = std::make_unique<TPrenotazione_Pagamento>();
    p1->Id = u"{PG1}"_s;
    p1->PosizioneOrdinale = 1;
    p1->DataOraOperazione = DTm(2024, 6, 20, 10, 21);
    p1->Importo = Money("100");
    p1->Sorgente_POSAcquisto_NumeroProgressivo = 1;
    b->GetPagamentiList()->Add(std::move(p1));

    // The list is asked for first, because the Add below goes through the pointer that NowShowList
    // returns.
    b->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->Id = 1;
    ns->CellaId = u"{A2}"_s;
    ns->DataDa = DTm(2024, 7, 4);
    ns->DataA = DTm(2024, 7, 4);
    ns->Descrizione = u"Non viene"_s;
    // Number 2 is the position on {A2}, whose period of 4 and 5 July contains the day of this
    // no-show.
    ns->PSS_ID = 2;
    ns->EventId = u"{E}"_s;
    ns->DateTimeStart = DTm(2024, 7, 4);
    ns->DateTimeEnd = -1;  // no time stamp, written or not
    ns->DateTimeCreated = DTm(2024, 7, 3, 19, 0);
    b->NowShowList()->Add(std::move(ns));

    // The displacement repeats the move of the two positions: last day 3 July on {A1}, first day 4
    // July on {A2}. Its local time of 18:00 is also the deletion time of {P1} and the modification
    // time of {P2}.
    auto move = std::make_unique<TBooking_Spot_Displacement>();
    move->ID = u"{M1}"_s;
    move->CreateDateTimeUTC = DTm(2024, 7, 3, 16, 0);
    move->CreateDate = DTm(2024, 7, 3, 18, 0);
    move->CreateUserId = u"{U2}"_s;
    // Copied from the booking, so the two ids stay equal if the literal at the top changes.
    move->BookingId = b->Id;
    move->SpostamentoNum = 1;
    move->GroupNumber = 2;
    move->SourceBookingSpotId = u"{P1}"_s;
    move->Da_PSS_Num = 1;
    move->Da_SpotId = u"{A1}"_s;
    move->Da_LastDate = DTm(2024, 7, 3);
    move->DestinationBookingSpotId = u"{P2}"_s;
    move->A_PSS_Num = 2;
    move->A_SpotId = u"{A2}"_s;
    move->A_FirstDate = DTm(2024, 7, 4);
    move->Hide = true;
    move->ClosedByUserId = u"{U3}"_s;
    b->SpotDisplacementList_CreateIfNecessary()->Add(std::move(move));
    return b;
}

}  // namespace booking_json_test
