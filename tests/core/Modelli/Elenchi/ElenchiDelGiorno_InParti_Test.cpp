// The day's lists made in parts on several threads give what one thread gives: the same rows in
// the same order with the same texts (numbers running across the parts), on a generated season
// over the 40-spot beach split in parts of a few items; and a season's bookings chosen and sorted
// by name in parts keep the order of the whole list.
#include <gtest/gtest.h>

#include <QCollator>
#include <QStringList>
#include <atomic>
#include <stdexcept>
#include <random>

#include "../ElenchiDelGiorno_Fixture.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace ElenchiDelGiorno_InParti_Test_detail {

using ElenchiDelGiorno_Fixture::ElenchiTest;
using prenotazione_test::D;
using Q = TTabellaCelleLibereOccupate_Quale_Enum;

const QString kCelle[] = {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s, u"{A5}"_s, u"{A6}"_s, u"{A7}"_s, u"{A8}"_s,
                          u"{A9}"_s, u"{A10}"_s, u"{A15}"_s, u"{A20}"_s, u"{B1}"_s, u"{B2}"_s, u"{B6}"_s, u"{B7}"_s,
                          u"{B8}"_s, u"{B11}"_s, u"{B20}"_s};
constexpr int kQuanteCelle = int(std::size(kCelle));

void AggiungiStagione(TElencoDi_Prenotazione& a_list) {
    std::mt19937 rng(101);
    auto caso = [&rng](int n) { return int(rng() % unsigned(n)); };
    for (int n = 0; n < 600; ++n) {
        const TDateTime da = D(7, 1) + caso(20);
        const TDateTime a = da + caso(6);
        QStringList celle{kCelle[caso(kQuanteCelle)]};
        if (n % 4 == 0) celle << kCelle[caso(kQuanteCelle)];
        if (n % 9 == 0) celle << celle.front();  // the same spot twice
        auto b = ElenchiDelGiorno_Fixture::Booking(u"P-%1"_s.arg(n, 3, 10, QChar(u'0')),
                                                   n % 13 == 0 ? QString() : u"Ospite %1"_s.arg(n * 37 % 211), da, a,
                                                   celle);
        if (n % 3 == 0) b->SetOspiteTelefono(u"333 %1"_s.arg(n));
        if (n % 17 == 0) b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
        if (n % 19 == 0) {
            b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
            b->ArrivatoDataOra = da + 0.4;
        }
        b->Pagato = n % 2 == 0;
        const auto& posti = b->PosizioniSullaSpiaggia()->List();
        if (n % 5 == 0) posti.front()->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
        if (n % 11 == 0) posti.back()->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
        if (n % 6 == 0) ElenchiDelGiorno_Fixture::NoShow(b.get(), celle.front(), da, da + caso(3));
        if (n % 7 == 0) posti.front()->PacchettoId = u"{PK}"_s;
        a_list.Add(std::move(b));
    }
}

// Every text of the three lists, one row a line, in the lists' order.
struct TTestiDegliElenchi {
    QStringList Tabella, Occupati, Ospiti;
};

// One after the other, or (a_affiancati) as the lists view makes them: the index first, then the
// three side by side from it.
TTestiDegliElenchi Elenchi(TDateTime a_da, TDateTime a_a, const TElencoDi_Prenotazione& a_list, const TSpiaggia* a_spiaggia,
                           bool a_affiancati = false) {
    // Each way makes its own index: the lists of the two ways share nothing.
    const_cast<TElencoDi_Prenotazione&>(a_list).SegnaModificata();
    const TPeriodoDiOsservazione_PiuGiorni periodo(a_da, true, a_a, true);
    const TStatoOccupazioneCelle_PiuGiorni stato(&periodo, &a_list, 40, QString());
    const TDisegnaSpiaggia_StatoCelle_DaOccupazione statoCelle(&stato);
    TTestiDegliElenchi t;
    std::unique_ptr<TTabellaCelleLibereOccupate_Model> m;
    std::shared_ptr<const IBusySlot_Resources_Customer_List> o;
    std::shared_ptr<const IGuestList_inObservedDate> g;
    const auto tabella = [&] {
        TTabellaCelleLibereOccupate_Model_Factory f;
        m = f.CreateModel(a_da, a_a, &a_list, a_spiaggia, static_cast<const IDisegnaSpiaggia_StatoCelle*>(&statoCelle));
    };
    const auto occupati = [&] {
        o = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(a_da, a_a, &a_list, nullptr, a_spiaggia,
                                                                                nullptr, nullptr, nullptr);
    };
    const auto ospiti = [&] {
        TGuestList_inObservedDate_Factory gf;
        g = gf.Genera(a_da, a_a, &a_list, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    if (a_affiancati) {
        const auto indice = TElenchiDelGiorno_Indice::Condiviso(a_da, a_a, &a_list);
        ElenchiDelGiorno_Affiancati({occupati, ospiti, tabella});
    } else {
        tabella();
        occupati();
        ospiti();
    }
    for (const auto* it : m->ToArray(Q::tcloq_Libere_e_Occupate))
        t.Tabella << QStringList{it->CellaId, it->CellaCodice, it->CellaRigaColonna, it->State_to_DisplayText(),
                                 it->OccupataDa_to_DisplayText(), QString::number(it->OccupataDa_NumeroDiPO)}
                         .join(u'|');
    for (const auto* r : o->GetSortedRows()) {
        QStringList campi{QString::number(r->NumeroProgressivo)};
        for (TBusySlot_Resources_Customer_FieldId id : TBusySlot_Resources_Customer_FieldIdHelper::All())
            campi << r->GetFieldValueAsString(id);
        t.Occupati << campi.join(u'|');
    }
    for (const auto* r : g->GetSortedRows()) {
        QStringList campi{QString::number(int(r->RowKind)), QString::number(r->NumeroProgressivo)};
        for (int id = 0; id <= int(TGuestList_inObservedDate_FieldId::glodfid_BookingSpot_Days); ++id)
            campi << r->GetFieldValue(TGuestList_inObservedDate_FieldId(id));
        t.Ospiti << campi.join(u'|');
    }
    return t;
}

class ElenchiDelGiorno_InParti : public ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        AggiungiStagione(FList);
        // Four parts on a machine of any size.
        TInParti_ImpostaThread(4);
    }
    void TearDown() override {
        ElenchiDelGiorno_ImpostaParti(0, 0);
        TInParti_ImpostaThread(0);
        ElenchiTest::TearDown();
    }
};

TEST_F(ElenchiDelGiorno_InParti, ListsMadeInPartsEqualTheListsMadeOnOneThread) {
    for (const auto& [da, a] : {std::pair{D(7, 10), D(7, 10)}, std::pair{D(7, 4), D(7, 10)}, std::pair{D(7, 1), D(7, 1)}}) {
        SCOPED_TRACE(testing::Message() << int(da) << " " << int(a));
        ElenchiDelGiorno_ImpostaParti(1);
        const TTestiDegliElenchi uno = Elenchi(da, a, FList, Spiaggia());
        // Parts of 3 items: the 40 spots and the period's bookings each split four ways.
        ElenchiDelGiorno_ImpostaParti(4, 3);
        ASSERT_EQ(ElenchiDelGiorno_Parti(40, 1000).Quante, 4u);
        const TTestiDegliElenchi parti = Elenchi(da, a, FList, Spiaggia());
        EXPECT_EQ(parti.Tabella, uno.Tabella);
        EXPECT_EQ(parti.Occupati, uno.Occupati);
        EXPECT_EQ(parti.Ospiti, uno.Ospiti);
        // Rows enough in each list for every part to make some.
        EXPECT_GE(uno.Occupati.size(), 8);
        EXPECT_GE(uno.Ospiti.size(), 40);
    }
}

TEST_F(ElenchiDelGiorno_InParti, TheThreeListsMadeSideBySideEqualTheThreeMadeInTurn) {
    for (const auto& [da, a] : {std::pair{D(7, 10), D(7, 10)}, std::pair{D(7, 4), D(7, 10)}}) {
        SCOPED_TRACE(testing::Message() << int(da) << " " << int(a));
        ElenchiDelGiorno_ImpostaParti(1);
        const TTestiDegliElenchi inFila = Elenchi(da, a, FList, Spiaggia());
        // Side by side, each list also split in four parts on the pool's threads.
        ElenchiDelGiorno_ImpostaParti(4, 3);
        for (int volta = 0; volta < 3; ++volta) {
            const TTestiDegliElenchi affiancati = Elenchi(da, a, FList, Spiaggia(), true);
            EXPECT_EQ(affiancati.Tabella, inFila.Tabella);
            EXPECT_EQ(affiancati.Occupati, inFila.Occupati);
            EXPECT_EQ(affiancati.Ospiti, inFila.Ospiti);
        }
        // Asked one list at a time, the three are made in turn on the caller, with the same rows.
        ElenchiDelGiorno_ImpostaParti(1);
        const TTestiDegliElenchi unoAllaVolta = Elenchi(da, a, FList, Spiaggia(), true);
        EXPECT_EQ(unoAllaVolta.Tabella, inFila.Tabella);
        EXPECT_EQ(unoAllaVolta.Occupati, inFila.Occupati);
        EXPECT_EQ(unoAllaVolta.Ospiti, inFila.Ospiti);
    }
}

// A failure of one list reaches the caller once all are done.
TEST(ElenchiDelGiorno_InPartiAffiancati, AFailingListIsRethrownAfterTheOthersAreMade) {
    std::atomic<int> fatti{0};
    EXPECT_THROW(ElenchiDelGiorno_Affiancati({[&] { ++fatti; }, [] { throw std::runtime_error("guest list"); },
                                              [&] { ++fatti; }}),
                 std::runtime_error);
    EXPECT_EQ(fatti.load(), 2);
}

// A July of 40,000 bookings on twenty spots, one in ten cancelled: every a_ogni-th guest takes
// one of a_nomi, the others one of 9,000 numbered names. a_perArrivo: in the order of their
// arrivals, as a reading of the season gives them, so that a day's bookings lie together.
void StagioneDiNomi(TElencoDi_Prenotazione& a_lista, unsigned a_seme, const QString& a_id, const QStringList& a_nomi,
                    int a_ogni, bool a_perArrivo = false) {
    std::mt19937 rng(a_seme);
    auto caso = [&rng](int n) { return int(rng() % unsigned(n)); };
    for (int n = 0; n < 40000; ++n) {
        const QString nome = n % a_ogni == 0 ? a_nomi[caso(int(a_nomi.size()))] : u"Ospite %1"_s.arg(caso(9000));
        const TDateTime da = D(7, 1) + (a_perArrivo ? n * 30 / 40000 : caso(30));
        auto b = ElenchiDelGiorno_Fixture::Booking(a_id.arg(n), nome, da, da + caso(5), {u"{A%1}"_s.arg(caso(20) + 1)});
        if (n % 10 == 0) b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
        a_lista.Add(std::move(b));
    }
}

// The day's bookings by name as a plain walk of the list and a plain stable sort by the names'
// collator of the locale in use give them.
QList<const TPrenotazione*> PerNomeAtteso(const TElencoDi_Prenotazione& a_lista, TDateTime a_giorno) {
    QList<const TPrenotazione*> attese;
    for (const auto& b : a_lista.List())
        if (b->Stato() != TPOTipo_Enum::POTipo_Prenotazione_Annullata && DateTimeCore::DateOf(b->DataOraDa()) <= a_giorno &&
            DateTimeCore::DateOf(b->DataOraA()) >= a_giorno)
            attese << b.get();
    const QCollator collator = TElencoDi_Prenotazione::CollatorNomi();
    std::stable_sort(attese.begin(), attese.end(), [&collator](const TPrenotazione* x, const TPrenotazione* y) {
        if (int c = collator.compare(x->OspiteNome, y->OspiteNome)) return c < 0;
        if (x->DataOraDa() != y->DataOraDa()) return x->DataOraDa() < y->DataOraDa();
        if (x->DataOraA() != y->DataOraA()) return x->DataOraA() < y->DataOraA();
        return x->Stato() < y->Stato();
    });
    return attese;
}

// A season's bookings chosen and ordered by guest name (collation order, then arrival, departure,
// state, then the list's order), as a plain walk and a plain stable sort give them.
TEST(ElenchiDelGiorno_InPartiStagione, ASeasonsBookingsChosenInPartsKeepTheNameOrderOfTheWholeList) {
    TElencoDi_Prenotazione lista;
    StagioneDiNomi(lista, 7, u"S-%1"_s,
                   {u"rossi"_s, u"Rossi"_s, u"Ròssi"_s, u"Élise"_s, u"elise"_s, QString(), u"Zoe"_s, u"  Anna"_s}, 5);
    const TDateTime giorno = D(7, 15);
    const QList<TPrenotazione*> scelte = TElencoDi_Prenotazione::Estrai_Aprile2016(
        &lista, TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NomeCliente, giorno, giorno);
    const QList<const TPrenotazione*> attese = PerNomeAtteso(lista, giorno);
    ASSERT_GT(attese.size(), 3000);  // keys made and ranges sorted in parts
    EXPECT_TRUE(QList<const TPrenotazione*>(scelte.begin(), scelte.end()) == attese);
}

// The index of the day: its bookings by name, and each spot's in that order, as expected.
void VerificaIndice(TElencoDi_Prenotazione& a_lista, TDateTime a_giorno) {
    a_lista.SegnaModificata();
    const auto indice = TElenchiDelGiorno_Indice::Condiviso(a_giorno, a_giorno, &a_lista);
    const QList<const TPrenotazione*> attese = PerNomeAtteso(a_lista, a_giorno);
    ASSERT_GT(attese.size(), 3000);
    const QList<const TPrenotazione*> perNome(indice->PerNome().begin(), indice->PerNome().end());
    EXPECT_TRUE(perNome == attese);
    for (int c = 1; c <= 20; ++c) {
        const QString cella = u"{A%1}"_s.arg(c);
        QList<const TPrenotazione*> delPosto;
        for (const TPrenotazione* b : attese)
            if (b->PosizioniSullaSpiaggia()->List().front()->CellaId == cella) delPosto << b;
        const auto trovate = indice->DelPosto(cella);
        EXPECT_TRUE(QList<const TPrenotazione*>(trovate.begin(), trovate.end()) == delPosto) << cella.toStdString();
    }
}

// The index keeps the names' order from one index to the next: names changed in place, new
// names among the kept ones (each moving those after it), and another locale, whose collation
// orders the same names otherwise, all give the order a fresh sort gives.
TEST(ElenchiDelGiorno_InPartiStagione, TheDaysIndexKeepsTheNameOrderAcrossChangedNamesAndLocales) {
    const QLocale prima;
    TElencoDi_Prenotazione lista;
    StagioneDiNomi(lista, 11, u"N-%1"_s,
                   {u"Örn"_s, u"Oliva"_s, u"Zoe"_s, u"zoe"_s, u"Åsa"_s, u"Ärla"_s, QString(), u"Rossi"_s}, 4);
    const TDateTime giorno = D(7, 15);
    VerificaIndice(lista, giorno);
    // Renamed: to names never seen, some between kept ones, one to no name, one to a kept name.
    for (int n = 0; n < 40000; n += 97) {
        TPrenotazione* b = lista.List()[size_t(n)].get();
        b->OspiteNome = n % 3 == 0 ? u"Ospite %1b"_s.arg(n) : n % 3 == 1 ? QString() : u"Aaron %1"_s.arg(n % 7);
    }
    lista.List()[5]->OspiteNome = u"Ospite 17"_s;
    VerificaIndice(lista, giorno);
    // A single new name among thousands kept.
    lista.List()[8]->OspiteNome = u"Ospite 4500a"_s;
    VerificaIndice(lista, giorno);
    // Swedish collation puts Å, Ä and Ö after Z; Italian among the A and O.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    VerificaIndice(lista, giorno);
    QLocale::setDefault(prima);
    VerificaIndice(lista, giorno);
}

// A season in arrival order, as a reading gives it: the day's bookings lie in a few of the
// walk's parts, the others choosing none, and the index still gives the plain walk's order.
TEST(ElenchiDelGiorno_InPartiStagione, TheDaysIndexOfASeasonInArrivalOrderKeepsTheNameOrder) {
    TElencoDi_Prenotazione lista;
    StagioneDiNomi(lista, 13, u"A-%1"_s, {u"Rossi"_s, u"rossi"_s, QString(), u"Élise"_s}, 6, true);
    for (const TDateTime giorno : {D(7, 5), D(7, 15), D(7, 30)}) VerificaIndice(lista, giorno);
}

}  // namespace ElenchiDelGiorno_InParti_Test_detail
