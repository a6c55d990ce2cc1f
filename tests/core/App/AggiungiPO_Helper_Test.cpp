/*
 * Checks how TCreaPO_PerAggiungi turns chosen spots, a purchase and a guest's data into a booking,
 * with the clock, the booking codes and the purchase rows all set by the tests. The fixture holds
 * those inputs and Prepara hands them to a builder; each test then sets the stay, calls CreaPO and
 * reads the booking back. Purchase rows are linked by number: a package or resource row names the
 * spot row it belongs to, and the finished positions and resources carry those numbers. Missing
 * inputs give a null booking, while invalid ones raise an exception whose text is compared. The
 * copy list is shared by the whole process, so it is emptied before and after each test.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "App/AggiungiPO_Helper_Unit.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "App/Esporta_Dati_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Modelli/Occupazione/ElencoDiRisorseImpiegate_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiungiPO_Helper_Test_detail {

using namespace prenotazione_test;

namespace {

using E = TPOTipo_Enum;
using P = TSingoloGiorno_Porzione_Enum;

// Stands in for the code repository: it gives the same code at each call and counts the calls, so
// a test can tell a code that was drawn from one that was not.
class CodiciDiProva : public IBookingCode_Repository {
public:
    // An empty code passed here plays a failed draw, which CreaPO must refuse with its own text.
    explicit CodiciDiProva(QString a_codice = u"PO-0001"_s) : FCodice(std::move(a_codice)) {}
    QString BookingCode_CreateNew() override {
        ++Chiamate;
        return FCodice;
    }
    // The serial number plays no part in these tests: peeking gives 0 and leaves its argument
    // untouched, and setting reports failure.
    int64_t BookingCode_SerialNumber_Peek(QString&) override { return 0; }
    bool BookingCode_SerialNumber_Set(int64_t) override { return false; }
    int Chiamate = 0;

private:
    QString FCodice;
};

// Makes one purchase row. a_num is its own number within the purchase and a_parent the number of
// the spot row it hangs from, 0 for a spot itself: Riga(Pacchetto, {PK}, 2, 1, ...) is row 2, the
// package of spot row 1.
std::unique_ptr<TAcquisti_RowModel> Riga(TModelType a_tipo, const QString& a_modelId, int32_t a_num, int32_t a_parent,
                                         TDateTime a_da, int32_t a_gg, const char* a_totale = "0") {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = a_tipo;
    r->ModelId = a_modelId;
    r->NumeroProgressivoDiInserimento = a_num;
    r->Parent_NumeroProgressivoDiInserimento = a_parent;
    r->DataDa = a_da;
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
    r->Qta = 1;
    // The price is given as a total for the row, so a test reads back the figure it typed: one
    // spot row of "50" makes a booking with 50 to pay.
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = C(a_totale);
    return r;
}

class CreaPO_PerAggiungi : public PrenotazioneTest {
protected:
    // The base set-up runs first. {A1} and {A2} are the chosen spots; {A3} is left out on purpose,
    // so that tests can use it as a spot outside the choice.
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FCelle.AddArray(nullptr, {u"{A1}"_s, u"{A2}"_s});
        FAcquisto.NumeroProgressivo = 1;
        FOspite.OspiteNome = u"Rossi"_s;
        FOspite.TotaleAdulti = 2;
        TCopia_Manager::Copia().Clear();
    }
    // Emptied while the base fixture is still up; entries left in the shared list would reach the
    // next test.
    void TearDown() override {
        TCopia_Manager::Copia().Clear();
        PrenotazioneTest::TearDown();
    }
    // Everything set but the stay.
    void Prepara(TCreaPO_PerAggiungi& a_crea, const QString& a_pacchetto = u"{PK}"_s) {
        // The stay is left to the caller because its setters are what the tests vary. A test may
        // also call one of these setters again afterwards, to replace a good input with a bad one.
        a_crea.ImpostaCelle(&FCelle);
        a_crea.ImpostaPacchetto(a_pacchetto);
        a_crea.ImpostaAcquisti(&FAcquisto, u"Contanti"_s, u"{CV}"_s);
        a_crea.ImpostaPO(&FOspite);
        a_crea.ImpostaBookingCodeRepository(FCodici);
    }
    // The row number is fixed at 1, so a purchase takes this row once; loops clear the purchase
    // before calling it again.
    void UnPosto(TDateTime a_da, int32_t a_gg) {
        FAcquisto.Add(Riga(TModelTypes::Posto, u"{A1}"_s, 1, 0, a_da, a_gg, "50"));
    }

    TInformazioniTopologia_PiuCelle FCelle;
    TPOS_Acquisto FAcquisto;
    TPrenotazione FOspite;
    // Shared with the builder, so the test can still read the call count after CreaPO.
    std::shared_ptr<CodiciDiProva> FCodici = std::make_shared<CodiciDiProva>();
};

// One line of the state table: the moment, the stay, the operator's choice and the state expected.
// Porzione counts when Giorni is 1, ArrivoConMattina when it is more; the other one is then
// ignored.
struct CasoStato {
    const char* Nome;
    TDateTime Adesso;
    int32_t Giorni;         // 1: a single day of the portion below
    TDateTime Dal;
    P Porzione;             // one day
    bool ArrivoConMattina;  // several days
    // POTipo_NON_SPECIFICATO means that the operator chose nothing and the state is worked out
    // from the clock.
    E Scelto;
    E Atteso;
};

// Without a choice, a stay is an occupation when it starts today and its first part has begun; the
// afternoon begins at 14:00, so 13:59 still gives a booking. Arriving without the morning on a
// stay of several days follows the same hour. A stay that began yesterday gives a booking even
// though it covers today, and a state chosen by the operator wins over both day and time.
TEST_F(CreaPO_PerAggiungi, TheStateFollowsTheDayAndTheTimeUnlessTheOperatorChoseOne) {
    const TDateTime oggi = D(7, 10);
    const CasoStato casi[] = {
        {"today, whole day", kNow, 1, oggi, P::TuttoIlGiorno, true, E::POTipo_NON_SPECIFICATO, E::POTipo_Occupazione},
        {"today, morning", kNow, 1, oggi, P::SoloMattina, true, E::POTipo_NON_SPECIFICATO, E::POTipo_Occupazione},
        {"today, afternoon at 13:59", DT(7, 10, 13, 59), 1, oggi, P::SoloPomeriggio, true, E::POTipo_NON_SPECIFICATO,
         E::POTipo_Prenotazione},
        {"today, afternoon at 14:00", DT(7, 10, 14, 0), 1, oggi, P::SoloPomeriggio, true, E::POTipo_NON_SPECIFICATO,
         E::POTipo_Occupazione},
        {"tomorrow, whole day", kNow, 1, oggi + 1, P::TuttoIlGiorno, true, E::POTipo_NON_SPECIFICATO,
         E::POTipo_Prenotazione},
        {"three days from today with the morning", kNow, 3, oggi, P::TuttoIlGiorno, true, E::POTipo_NON_SPECIFICATO,
         E::POTipo_Occupazione},
        {"three days from today without the morning, 10:30", kNow, 3, oggi, P::TuttoIlGiorno, false,
         E::POTipo_NON_SPECIFICATO, E::POTipo_Prenotazione},
        {"three days from today without the morning, 15:00", DT(7, 10, 15, 0), 3, oggi, P::TuttoIlGiorno, false,
         E::POTipo_NON_SPECIFICATO, E::POTipo_Occupazione},
        {"today, on hold chosen", kNow, 1, oggi, P::TuttoIlGiorno, true, E::POTipo_Prenotazione_InAttesa,
         E::POTipo_Prenotazione_InAttesa},
        {"tomorrow, on hold chosen", kNow, 1, oggi + 1, P::TuttoIlGiorno, true, E::POTipo_Prenotazione_InAttesa,
         E::POTipo_Prenotazione_InAttesa},
        {"automatic, stay from yesterday", kNow, 3, oggi - 1, P::TuttoIlGiorno, true, E::POTipo_NON_SPECIFICATO,
         E::POTipo_Prenotazione},
    };
    for (const auto& c : casi) {
        // The clock is set before the builder exists, since the state depends on the current time.
        TClock::SetFixedNow(c.Adesso);
        FAcquisto.Clear();
        UnPosto(c.Dal, c.Giorni);
        TCreaPO_PerAggiungi crea;
        Prepara(crea);
        crea.ImpostaStato(c.Scelto);
        // The two setters take different details: a single day has a portion, several days have an
        // arrival with or without the morning.
        if (c.Giorni == 1)
            crea.ImpostaPermanenza_1G(c.Dal, c.Porzione);
        else
            crea.ImpostaPermanenza_DateStart_GG(c.Giorni, c.Dal, c.ArrivoConMattina);
        const auto po = crea.CreaPO();
        ASSERT_TRUE(po) << c.Nome;
        EXPECT_EQ(po->Stato(), c.Atteso) << c.Nome;
        EXPECT_EQ(po->TotGG, c.Giorni) << c.Nome;
    }
}

// Five rows go in and two positions come out: row 1 with its package, and row 3 without one. Row 2
// is a package, row 4 is for a spot not chosen and row 5 is deleted, so none of them makes a
// position.
TEST_F(CreaPO_PerAggiungi, EachSpotRowOfTheChosenSpotsBecomesAPositionWithItsPurchaseRowAndPackage) {
    FAcquisto.Add(Riga(TModelTypes::Posto, u"{A1}"_s, 1, 0, D(7, 12), 3, "120"));
    FAcquisto.Add(Riga(TModelTypes::Pacchetto, u"{PK}"_s, 2, 1, D(7, 12), 3));
    FAcquisto.Add(Riga(TModelTypes::Posto, u"{A2}"_s, 3, 0, D(7, 13), 1, "40"));
    FAcquisto.Add(Riga(TModelTypes::Posto, u"{A3}"_s, 4, 0, D(7, 12), 3, "10"));  // not among the chosen spots
    auto cancellata = Riga(TModelTypes::Posto, u"{A2}"_s, 5, 0, D(7, 12), 3, "10");
    cancellata->IsDeleted = true;
    FAcquisto.Add(std::move(cancellata));
    TCreaPO_PerAggiungi crea;
    Prepara(crea);
    // The stay is read from the purchase rows: the earliest start is 12 July and the longest row
    // runs 3 days, which gives the start and TotGG checked below.
    crea.ImpostaPermanenza_DaAcquisti(&FAcquisto);
    const auto po = crea.CreaPO();
    ASSERT_TRUE(po);
    EXPECT_EQ(po->Codice, u"PO-0001"_s);
    EXPECT_EQ(po->OspiteNome, u"Rossi"_s);
    EXPECT_EQ(po->TotaleAdulti, 2);
    EXPECT_EQ(po->CreataSorgente, TPO_Sorgente_Enum::PO_Sorgente_Locale);
    EXPECT_EQ(po->DataOraDiCreazione, TClock::NowUTC());
    EXPECT_EQ(po->DataOraDa(), D(7, 12));
    EXPECT_EQ(po->TotGG, 3);
    const auto& posti = po->PosizioniSullaSpiaggia()->List();
    ASSERT_EQ(posti.size(), 2u);
    EXPECT_EQ(posti[0]->CellaId, u"{A1}"_s);
    EXPECT_EQ(posti[0]->SpiaggiaId, u"{S1}"_s);
    EXPECT_EQ(posti[0]->Acquisto_NumeroProgressivo, 1);
    EXPECT_EQ(posti[0]->AcquistoRiga_NumeroProgressivoDiInserimento, 1);
    EXPECT_EQ(posti[0]->PacchettoId, u"{PK}"_s);
    EXPECT_EQ(posti[0]->DataDa, D(7, 12));
    // The last day is included: 3 days from 12 July end on the 14th, and the one-day row of {A2}
    // starts and ends on the 13th.
    EXPECT_EQ(posti[0]->DataA, D(7, 14));
    EXPECT_EQ(posti[1]->CellaId, u"{A2}"_s);
    EXPECT_EQ(posti[1]->AcquistoRiga_NumeroProgressivoDiInserimento, 3);
    EXPECT_TRUE(posti[1]->PacchettoId.isEmpty());
    EXPECT_EQ(posti[1]->DataDa, D(7, 13));
    EXPECT_EQ(posti[1]->DataA, D(7, 13));
    // Set here although {A2} has no package, because Prepara gave {PK} to the builder explicitly.
    // The next test covers the case where none is given.
    EXPECT_EQ(po->PacchettoId, u"{PK}"_s);
    ASSERT_EQ(po->POS_Acquisti()->Count(), 1);
    // The purchase is copied whole, with the deleted row and the row of the spot not chosen.
    EXPECT_EQ(po->POS_Acquisti()->GetLast()->RowCount(), 5);  // the copy keeps the package row with its id
    EXPECT_EQ(po->ListinoId(), u"{CV}"_s);
    EXPECT_EQ(po->ModalitaDiPagamento(), u"Contanti"_s);
}

// The wizard's package tiles put a package on a spot's row, never on the booking it edits: the
// booking then carries the package all its spots share, and the day's equipment and the export's
// main package name it.
TEST_F(CreaPO_PerAggiungi, ABookingMadeFromAPackageTileCarriesItsPackage) {
    struct TCaso {
        const char* Nome;
        // Null and empty differ: null adds no second spot, while an empty text adds the spot
        // without a package row.
        const char16_t* Pacchetto2;  // the second spot's package; null: one spot only
        QString Atteso;
    };
    const TCaso casi[] = {
        {"one spot with the package", nullptr, u"{PK}"_s},
        {"two spots of the same package", u"{PK}", u"{PK}"_s},
        {"a second spot without a package", u"", QString()},
        {"a second spot of another package", u"{ALTRO}", QString()},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TPOS_Acquisto acquisto;
        acquisto.NumeroProgressivo = 1;
        acquisto.Add(Riga(TModelTypes::Posto, u"{A1}"_s, 1, 0, D(7, 10), 3, "120"));
        acquisto.Add(Riga(TModelTypes::Pacchetto, u"{PK}"_s, 2, 1, D(7, 10), 3));
        if (c.Pacchetto2) {
            acquisto.Add(Riga(TModelTypes::Posto, u"{A2}"_s, 3, 0, D(7, 10), 3, "80"));
            // The first character tells an empty text from a package id. The row is number 4 under
            // spot row 3, so the package belongs to the second spot and not to the first.
            if (*c.Pacchetto2) acquisto.Add(Riga(TModelTypes::Pacchetto, QString::fromUtf16(c.Pacchetto2), 4, 3, D(7, 10), 3));
        }
        TCreaPO_PerAggiungi crea;
        crea.ImpostaCelle(&FCelle);
        crea.ImpostaPacchetto(FOspite.PacchettoId);  // as the wizard: the edited booking has none
        crea.ImpostaAcquisti(&acquisto, QString(), QString());
        crea.ImpostaPO(&FOspite);
        crea.ImpostaBookingCodeRepository(FCodici);
        crea.ImpostaPermanenza_DaAcquisti(&acquisto);
        const auto po = crea.CreaPO();
        ASSERT_TRUE(po);
        EXPECT_EQ(po->PosizioniSullaSpiaggia()->List().front()->PacchettoId, u"{PK}"_s);
        // Empty as soon as one spot has no package or a different one; the first position keeps
        // {PK} in every case.
        EXPECT_EQ(po->PacchettoId, c.Atteso);
    }

    // One spot with the package, as the operator books it from the tile.
    TPOS_Acquisto acquisto;
    acquisto.NumeroProgressivo = 1;
    acquisto.Add(Riga(TModelTypes::Posto, u"{A1}"_s, 1, 0, D(7, 10), 3, "120"));
    acquisto.Add(Riga(TModelTypes::Pacchetto, u"{PK}"_s, 2, 1, D(7, 10), 3));
    TCreaPO_PerAggiungi crea;
    crea.ImpostaCelle(&FCelle);
    crea.ImpostaPacchetto(QString());
    crea.ImpostaAcquisti(&acquisto, QString(), QString());
    crea.ImpostaPO(&FOspite);
    crea.ImpostaBookingCodeRepository(FCodici);
    crea.ImpostaPermanenza_DaAcquisti(&acquisto);
    const auto po = crea.CreaPO();
    ASSERT_TRUE(po);
    // The booking is given an id and made an occupation by force before the arrivals view and the
    // export read it, since the builder alone would leave a stay judged by the clock.
    po->Id = u"{PO}"_s;
    po->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_TRUE(po->Risorse()->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO)
                    .isEmpty());  // nothing rented beside the package
    // The arrivals view's equipment of the day: the package's umbrella and two sun-beds.
    TSituazioneArriviEPartenze s;
    // 11 July is the middle day of the stay from the 10th to the 12th, so the equipment is that of
    // a spot in use and not of an arrival or a departure.
    s.Prepara(D(7, 11), 0, QString(), true, false, true, {po.get()});
    QStringList allestimento;
    for (const TRisorsaImpiegataItem* r : s.FResources_Presence->ToArray())
        allestimento << Format(u"%d x %s"_s, {r->Qta, r->RisorsaId});
    EXPECT_EQ(allestimento, (QStringList{u"1 x {OMB}"_s, u"2 x {LET}"_s}));
    // The export's main package.
    const QStringList righe = TEsporta_Dati::CreaClienti({po.get()}, *TCalvexa_TieniDati::Dati()).split(u'\n');
    // Stops the test before righe[1] is read when the export has no second line.
    ASSERT_GE(righe.size(), 2);
    EXPECT_TRUE(righe[1].contains(u",\"Standard\","_s)) << righe[1].toStdString();
}

// The only row is for {A3}, outside the chosen spots, so no position can be made. CreaPO raises an
// exception instead of returning a booking without spots, and its text names the step that failed.
TEST_F(CreaPO_PerAggiungi, NoPositionForTheChosenSpotsIsRefused) {
    FAcquisto.Add(Riga(TModelTypes::Posto, u"{A3}"_s, 1, 0, D(7, 12), 3, "10"));
    TCreaPO_PerAggiungi crea;
    Prepara(crea);
    crea.ImpostaPermanenza_DaAcquisti(&FAcquisto);
    try {
        (void)crea.CreaPO();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"AggiungiPosizioniSullaSpiaggia"_s);
    }
}

// Both resources hang from spot row 1 and end up linked to its position, but their dates differ:
// one without dates takes the spot's 3 days, one with typed dates keeps its single day of 13 July.
TEST_F(CreaPO_PerAggiungi, ResourcesKeepTheirTypedDatesOrFollowTheirSpotRow) {
    FAcquisto.Add(Riga(TModelTypes::Posto, u"{A1}"_s, 1, 0, D(7, 12), 3, "120"));
    // Start 0 and 0 days mean no dates of its own; the parent number 1 is what leads to the spot
    // row they are taken from.
    auto ereditata = Riga(TModelTypes::Risorsa, u"{SDR}"_s, 2, 1, 0, 0, "16.5");
    ereditata->Qta = 3;
    FAcquisto.Add(std::move(ereditata));
    auto digitata = Riga(TModelTypes::Risorsa, u"{LET}"_s, 3, 1, D(7, 13), 1, "5");
    // Marks the dates as typed by the user, so they stand apart from the spot's: 13 July for 1 day
    // within a stay from the 12th to the 14th.
    digitata->DateDigitateDallUtente = true;
    FAcquisto.Add(std::move(digitata));
    FAcquisto.Add(Riga(TModelTypes::Pacchetto, u"{PK}"_s, 4, 1, D(7, 12), 3));
    TCreaPO_PerAggiungi crea;
    Prepara(crea);
    crea.ImpostaPermanenza_DaAcquisti(&FAcquisto);
    const auto po = crea.CreaPO();
    ASSERT_TRUE(po);
    const auto& risorse = po->Risorse()->ReadOnlyList();
    ASSERT_EQ(risorse.size(), 2u);  // the package row adds no resource here
    const int32_t posto = po->PosizioniSullaSpiaggia()->List().front()->NumeroProgressivo;
    EXPECT_EQ(risorse[0]->RisorsaId, u"{SDR}"_s);
    EXPECT_EQ(risorse[0]->QtaTotale, 3);
    EXPECT_EQ(risorse[0]->DataDa(), 0);  // follows its spot: no dates of its own
    EXPECT_EQ(risorse[0]->TempoGG, 3);   // the spot row's days
    EXPECT_EQ(risorse[0]->CellaId, u"{A1}"_s);
    EXPECT_EQ(risorse[0]->AcquistoNumeroProgressivo, 1);
    EXPECT_EQ(risorse[0]->AcquistoRiga_NumeroProgressivoDiInserimento, 2);
    EXPECT_EQ(risorse[0]->Acquisto_RowCella_NumProgr, 1);
    EXPECT_EQ(risorse[0]->PostoNellaPrenotazione_NumeroProgressivo, posto);
    EXPECT_EQ(risorse[1]->RisorsaId, u"{LET}"_s);
    EXPECT_EQ(risorse[1]->DataDa(), D(7, 13));
    EXPECT_EQ(risorse[1]->TempoGG, 1);
    EXPECT_EQ(risorse[1]->PostoNellaPrenotazione_NumeroProgressivo, posto);
}

// What is left is the total less what was paid: 50 - 20 = 30 leaves the booking unpaid, 50 - 50 =
// 0 marks it paid. With nothing paid the payment list stays empty, rather than holding a payment
// of zero.
TEST_F(CreaPO_PerAggiungi, APaymentIsRecordedOnlyWhenSomethingWasPaid) {
    struct Caso {
        const char* Nome;
        const char* Pagato;  // nullptr: nothing paid
        const char* Residuo;
        bool Saldato;
    };
    const Caso casi[] = {{"nothing paid", nullptr, "50", false}, {"20 of 50", "20", "30", false},
                         {"all of it", "50", "0", true}};
    for (const auto& c : casi) {
        FAcquisto.Clear();
        UnPosto(D(7, 12), 3);
        if (c.Pagato) FAcquisto.PagamentoInfo()->Pay_CashExact(C(c.Pagato));
        TCreaPO_PerAggiungi crea;
        Prepara(crea);
        crea.ImpostaPermanenza_DaAcquisti(&FAcquisto);
        const auto po = crea.CreaPO();
        ASSERT_TRUE(po) << c.Nome;
        EXPECT_EQ(po->TotaleDaPagare, C("50")) << c.Nome;
        EXPECT_EQ(po->TotaleResiduo, C(c.Residuo)) << c.Nome;
        EXPECT_EQ(po->Pagato, c.Saldato) << c.Nome;
        if (!c.Pagato) {
            EXPECT_EQ(po->PagamentiList_Count(), 0) << c.Nome;
            continue;
        }
        ASSERT_EQ(po->PagamentiList_Count(), 1) << c.Nome;
        // The count was asserted just above, so the list exists and has a first entry.
        const auto* p = po->PagamentiList_SeEsiste()->LIST()->front().get();
        EXPECT_EQ(p->Descrizione, u"Per prenotazione PO-0001."_s);
        EXPECT_EQ(p->Importo, C(c.Pagato));
        EXPECT_EQ(p->Sorgente_POSAcquisto_NumeroProgressivo, 1);
        EXPECT_EQ(p->DataOraRegistrazione, kNow);
        EXPECT_EQ(po->TotalePagato, C(c.Pagato));
    }
}

// The id for a package typed by hand is a marker and not a real package, so it must not reach the
// booking. Its text is compared literally too, so a change to the constant shows up here.
TEST_F(CreaPO_PerAggiungi, ThePackageTypedByHandIsStoredAsNoPackage) {
    UnPosto(D(7, 12), 3);
    TCreaPO_PerAggiungi crea;
    Prepara(crea, TCreaPO_PerAggiungi::PacchettoIdCustom());
    EXPECT_EQ(TCreaPO_PerAggiungi::PacchettoIdCustom(), u"---pacchetto_id_custom---"_s);
    crea.ImpostaPermanenza_DaAcquisti(&FAcquisto);
    const auto po = crea.CreaPO();
    ASSERT_TRUE(po);
    EXPECT_TRUE(po->PacchettoId.isEmpty());
}

// A builder with an input never set returns null instead of raising. The count of 0 shows that
// this is decided before a code is drawn, so an incomplete attempt uses none up.
TEST_F(CreaPO_PerAggiungi, MissingInputsGiveNoBookingAndNoCode) {
    UnPosto(D(7, 12), 3);
    TCreaPO_PerAggiungi crea;
    Prepara(crea);  // no stay
    EXPECT_EQ(crea.CreaPO(), nullptr);
    EXPECT_EQ(FCodici->Chiamate, 0);

    TCreaPO_PerAggiungi vuoto;
    vuoto.ImpostaPermanenza_1G(D(7, 12));
    vuoto.ImpostaCelle(nullptr);  // ignored: still no spots
    EXPECT_EQ(vuoto.CreaPO(), nullptr);
}

TEST_F(CreaPO_PerAggiungi, InvalidInputsAndAnEmptyCodeRaiseTheirTexts) {
    UnPosto(D(7, 12), 3);
    // Expects CreaPO to raise exactly that text. ADD_FAILURE does not end the test, so the
    // remaining cases still run.
    const auto atteso = [](TCreaPO_PerAggiungi& a_crea, const QString& a_testo) {
        try {
            (void)a_crea.CreaPO();
            ADD_FAILURE() << "no exception for " << a_testo;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), a_testo);
        }
    };
    {
        TCreaPO_PerAggiungi crea;
        Prepara(crea);
        crea.ImpostaPermanenza_DateStart_GG(0, D(7, 12));
        atteso(crea, u"[Crea Prenotazione] Errore: Numero di giorni deve essere >= 1."_s);
    }
    {
        TCreaPO_PerAggiungi crea;
        Prepara(crea);
        // A list that is present but empty is an error with its own text, unlike the null list of
        // the previous test, which is ignored.
        TInformazioniTopologia_PiuCelle nessuna;
        crea.ImpostaCelle(&nessuna);
        crea.ImpostaPermanenza_1G(D(7, 12));
        atteso(crea, u"[Crea Prenotazione] Errore: Numero di posti deve essere >= 1."_s);
    }
    {
        TCreaPO_PerAggiungi crea;
        Prepara(crea);
        crea.ImpostaPO(nullptr);
        crea.ImpostaPermanenza_1G(D(7, 12));
        atteso(crea, u"[Crea Prenotazione] Errore: Modello assente."_s);
    }
    {
        TCreaPO_PerAggiungi crea;
        Prepara(crea);
        crea.ImpostaBookingCodeRepository(std::make_shared<CodiciDiProva>(QString()));
        crea.ImpostaPermanenza_1G(D(7, 12));
        atteso(crea, u"[Crea Prenotazione] Errore: Impossibile generare il codice della prenotazione."_s);
    }
    TCreaPO_PerAggiungi senzaAcquisti;
    // Here the setter itself raises, before any CreaPO, because the stay cannot be read from a
    // purchase that is absent.
    EXPECT_THROW(senzaAcquisti.ImpostaPermanenza_DaAcquisti(nullptr), Exception);
}

// The builder keeps the code it drew: a second CreaPO on the same object leaves the count at 1,
// and NuovoCodice_Creato still answers true.
TEST_F(CreaPO_PerAggiungi, TheCodeIsDrawnOncePerBuild) {
    UnPosto(D(7, 12), 3);
    TCreaPO_PerAggiungi crea;
    Prepara(crea);
    crea.ImpostaPermanenza_DaAcquisti(&FAcquisto);
    ASSERT_TRUE(crea.CreaPO());
    ASSERT_TRUE(crea.CreaPO());
    EXPECT_EQ(FCodici->Chiamate, 1);
    EXPECT_TRUE(crea.NuovoCodice_Creato());
}

// Each spot keeps the dates it was copied with: {A1} ends on 14 July although the stay runs to the
// 16th. The stay counts both ends, so the 12th to the 16th makes 5 days.
TEST_F(CreaPO_PerAggiungi, SpotsFromTheCopyListKeepTheirOwnDates) {
    TCopia_Manager::Copia().Add(u"{A1}"_s, D(7, 12), D(7, 14), 3);
    TCopia_Manager::Copia().Add(u"{A3}"_s, D(7, 15), D(7, 16), 2);
    TCopia_Manager::Copia().Add(u"{nessuno}"_s, D(7, 17), D(7, 17), 1);  // not in the topology
    UnPosto(D(7, 12), 5);
    TCreaPO_PerAggiungi crea;
    Prepara(crea);
    // Called after Prepara, so the copied spots replace {A1} and {A2}; that is why {A3} gets a
    // position here.
    crea.ImpostaCelle_DaCOPIA();
    // Counts the copied entries as they are, with the unknown {nessuno}; it drops out later, when
    // CreaPO makes the positions, leaving 2.
    EXPECT_EQ(crea.NumeroDiCelle(), 3);
    crea.ImpostaPermanenza_DateStart_DateEnd(D(7, 12), D(7, 16));
    const auto po = crea.CreaPO();
    ASSERT_TRUE(po);
    const auto& posti = po->PosizioniSullaSpiaggia()->List();
    ASSERT_EQ(posti.size(), 2u);
    EXPECT_EQ(posti[0]->CellaId, u"{A1}"_s);
    EXPECT_EQ(posti[0]->DataA, D(7, 14));
    EXPECT_EQ(posti[1]->CellaId, u"{A3}"_s);
    EXPECT_EQ(posti[1]->DataDa, D(7, 15));
    // The purchase has a row for {A1} alone, so the position of {A3} is tied to no purchase and
    // keeps 0.
    EXPECT_EQ(posti[1]->Acquisto_NumeroProgressivo, 0);
    EXPECT_EQ(po->TotGG, 5);
}

}  // namespace

}  // namespace AggiungiPO_Helper_Test_detail
