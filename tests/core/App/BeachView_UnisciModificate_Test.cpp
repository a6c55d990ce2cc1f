// A peer's changes merged into the state on show with the locks held only to put them in: many
// bookings are counted beside the state first, then swapped in; a few among many are put in place,
// a few at a time. What shows afterwards is what a fresh reading of the same bookings shows, on
// the period on show and on another one, also after a local save was counted in place before the
// merge; the markers move on.
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <mutex>
#include <random>

#include "../Data/BookingDbTestSupport.h"
#include "../Modelli/BeachStateReadingTestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "BeachViewTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace BeachView_UnisciModificate_Test_detail {

using booking_db_test::Booking;
using DateTimeCore::EncodeDate;

constexpr int kPosti = 300;
constexpr int kPrenotazioni = 2000;
constexpr int kCambiate = 1300;

TDateTime Luglio(int a_day) { return EncodeDate(2024, 7, a_day); }

QString IdDi(int a_i) { return u"{P%1}"_s.arg(a_i, 5, 10, QLatin1Char('0')); }

// Booking a_i of the season, on one of the spots for a stay of 1 to 7 days in July.
std::unique_ptr<TPrenotazione> Generata(std::mt19937& a_rng, int a_i) {
    const int da = 1 + int(a_rng() % 25);
    const int giorni = int(a_rng() % 7);
    auto b = Booking(u"C%1"_s.arg(a_i), Luglio(da), Luglio(std::min(31, da + giorni)),
                     u"{A%1}"_s.arg(1 + int(a_rng() % kPosti)));
    b->Id = IdDi(a_i);
    return b;
}

// A reading of July drawn for a_disegno, from these bookings in this order.
std::shared_ptr<TBeachView_ReadResult_Lettura> LetturaDi(const std::vector<std::unique_ptr<TPrenotazione>>& a_bookings,
                                                         const TPeriodoDiOsservazione& a_disegno) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (const auto& b : a_bookings) list->Add(b->DeepClone());
    TPeriodoDiOsservazione_PiuGiorni letto(Luglio(1), true, Luglio(31), true);
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
    r->SetTopologia(beach_reading_test::Beach(kPosti));
    r->GeneraStatoOccupazione(&a_disegno, kPosti);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_disegno);
    return std::make_shared<TBeachView_ReadResult_Lettura>(r, kPosti);
}

// The server's answer: the events of these bookings, its last booking-event id a_lastId.
std::shared_ptr<IParseBookingEventsResult> Risposta(const std::vector<std::unique_ptr<TPrenotazione>>& a_bookings,
                                                    int64_t a_lastId) {
    return beach_view_test::RispostaEventi(a_bookings, a_lastId);
}

// What differs between two readings (empty when none).
QString Differenze(const TBeachView_ReadResult_Lettura& a, const TBeachView_ReadResult_Lettura& b) {
    QString testo;
    if (!a.Lettura()->Compare(b.Lettura(), testo) && testo.isEmpty()) testo = u"different"_s;
    return testo;
}

// The spots whose state or free days differ between two readings as the map draws them (the
// comparison of one day's occupancies is not made by the readings themselves).
QStringList PostiDiversi(const TBeachView_ReadResult_Lettura& a, const TBeachView_ReadResult_Lettura& b) {
    QStringList diversi;
    for (int c = 1; c <= kPosti; ++c) {
        const QString id = u"{A%1}"_s.arg(c);
        TInfoCella ia, ib;
        const bool ha = a.StatoCelle()->GetInfoCella(id, ia), hb = b.StatoCelle()->GetInfoCella(id, ib);
        int32_t la = 0, oa = 0, lb = 0, ob = 0;
        a.GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(id, la, oa);
        b.GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(id, lb, ob);
        if (ha != hb || ia.a_statoPO != ib.a_statoPO || la != lb || oa != ob) diversi << id;
    }
    return diversi;
}

// As the merge leaves a list: the untouched ones in their order, each changed one once (its last
// copy, as the answer carries it), at the end in the order of the answer.
std::vector<std::unique_ptr<TPrenotazione>> DopoLaRisposta(const std::vector<std::unique_ptr<TPrenotazione>>& a_prima,
                                                           const std::vector<std::unique_ptr<TPrenotazione>>& a_cambi) {
    std::vector<std::unique_ptr<TPrenotazione>> copie = Risposta(a_cambi, 1)->GetBookingList(true)->TakeAll();
    QHash<QString, int> ultimo;
    for (int i = 0; i < int(copie.size()); ++i) ultimo.insert(copie[size_t(i)]->Id, i);
    std::vector<std::unique_ptr<TPrenotazione>> dopo;
    for (const auto& b : a_prima)
        if (!ultimo.contains(b->Id)) dopo.push_back(b->DeepClone());
    for (int i = 0; i < int(copie.size()); ++i)
        if (ultimo.value(copie[size_t(i)]->Id) == i) dopo.push_back(std::move(copie[size_t(i)]));
    return dopo;
}

struct TScena {
    std::vector<std::unique_ptr<TPrenotazione>> Lette;    // as read at first
    std::vector<std::unique_ptr<TPrenotazione>> Cambi;   // what the peer changed or added
    std::vector<std::unique_ptr<TPrenotazione>> Dopo;    // the bookings once merged, in list order
};

// 1,300 of the 2,000 read bookings changed elsewhere (moved, stays changed), 40 of them new.
TScena Scena() {
    TScena s;
    std::mt19937 rng(31);
    for (int i = 0; i < kPrenotazioni; ++i) s.Lette.push_back(Generata(rng, i));
    for (int i = 0; i < kCambiate; ++i) {
        const int quale = i < kCambiate - 40 ? int(rng() % kPrenotazioni) : kPrenotazioni + i;
        auto b = Generata(rng, quale);
        s.Cambi.push_back(std::move(b));
    }
    s.Dopo = DopoLaRisposta(s.Lette, s.Cambi);
    return s;
}

class BeachViewPeerMergeTest : public testing::Test {
protected:
    // On the season's first day: the answers carry July's bookings with their spots (an ended
    // stay comes as taken out).
    void SetUp() override {
        calvexa_test::EnsureApp();
        TClock::SetFixedNow(Luglio(1) + 0.4);
    }
    void TearDown() override { TClock::SetFixedNow(0); }
};

}  // namespace BeachView_UnisciModificate_Test_detail

using namespace BeachView_UnisciModificate_Test_detail;

// The merge on the period on show, on a reading as read and on one where a local save was counted
// in place first: the state equals a fresh reading of the bookings it ends with, the locks were
// held for one step, the markers moved on and the answer's bookings left it.
TEST_F(BeachViewPeerMergeTest, ThousandsOfChangesMergedBesideTheStateShowWhatAFreshReadingShows) {
    const TPeriodoDiOsservazione_PiuGiorni stagione(Luglio(1), true, Luglio(31), true);
    for (const bool salvataPrima : {false, true}) {
        SCOPED_TRACE(salvataPrima ? "a local save counted in place first" : "as read");
        TScena s = Scena();
        auto r = LetturaDi(s.Lette, stagione);
        r->Lettura()->LastModifiedBookingEventsId = 40;
        r->Lettura()->ModTimeMax = 2900;
        if (salvataPrima) {
            // Saved here, then changed again by the peer.
            auto locale = s.Cambi.front()->DeepClone();
            locale->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = u"{A1}"_s;
            ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(std::move(locale)));
        }
        auto parsed = Risposta(s.Cambi, 77);
        ASSERT_TRUE(parsed->GetSuccess());
        // One booking per id, however many events the answer has for it.
        const int32_t arrivate = parsed->GetBookingListRef()->Count();
        ASSERT_GT(arrivate, 900);
        std::recursive_mutex finestra;
        double ms = -1;
        EXPECT_EQ(r->UnisciModificate(*parsed, &stagione, &finestra, &ms), arrivate);
        EXPECT_GE(ms, 0);
        EXPECT_EQ(parsed->GetBookingList(true), nullptr);
        EXPECT_EQ(r->Lettura()->LastModifiedBookingEventsId, 77);
        EXPECT_EQ(r->Lettura()->ModTimeMax, 2900);  // the answer's copies carry no newer stamp
        ASSERT_EQ(r->Bookings()->Count(), int(s.Dopo.size()));

        auto fresca = LetturaDi(s.Dopo, stagione);
        fresca->Lettura()->LastModifiedBookingEventsId = 77;
        fresca->Lettura()->ModTimeMax = 2900;
        EXPECT_EQ(Differenze(*r, *fresca), QString());
        // Every spot as the map draws it as well.
        EXPECT_EQ(PostiDiversi(*r, *fresca), QStringList());
        // A later save on the merged state still counts in place as on the fresh one.
        std::mt19937 rng(5);
        auto dopo = Generata(rng, 17);
        auto dopoF = dopo->DeepClone();
        (void)r->AggiungiPO_e_AggiornaStatoOccupazione(std::move(dopo));
        (void)fresca->AggiungiPO_e_AggiornaStatoOccupazione(std::move(dopoF));
        EXPECT_EQ(Differenze(*r, *fresca), QString());
    }
}

// A few of a peer's changes among many bookings (moved, a new one, one cancelled) are put in place,
// a few at a time: the occupancies on show are the same objects, counted again only on the
// changed bookings' spots, and the state equals a fresh reading of the bookings it ends with; the
// markers move on. After a local save counted in place as an update, the list is counted anew
// beside it as before, and the state again equals a fresh reading. So for 40 changes (more than
// one step of the locks' hold) and for a tenth of the list (six steps).
TEST_F(BeachViewPeerMergeTest, AFewChangesAmongManyBookingsArePutInPlaceAndShowWhatAFreshReadingShows) {
    const TPeriodoDiOsservazione_PiuGiorni stagione(Luglio(1), true, Luglio(31), true);
    const TPeriodoDiOsservazione_SingoloGiorno giorno(Luglio(12), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    for (const int spostate : {38, kPrenotazioni / 10 - 2}) {
        for (const TPeriodoDiOsservazione* disegno : {static_cast<const TPeriodoDiOsservazione*>(&stagione),
                                                      static_cast<const TPeriodoDiOsservazione*>(&giorno)})
            for (const bool salvataPrima : {false, true}) {
                SCOPED_TRACE(spostate + 2);
                SCOPED_TRACE(disegno == &giorno ? "one day drawn" : "the season drawn");
                SCOPED_TRACE(salvataPrima ? "a local save counted in place first" : "as read");
                std::mt19937 rng(41);
                std::vector<std::unique_ptr<TPrenotazione>> lette;
                for (int i = 0; i < kPrenotazioni; ++i) lette.push_back(Generata(rng, i));
                // Moved ones, a new one and a cancelled one.
                std::vector<std::unique_ptr<TPrenotazione>> cambi;
                for (int i = 0; i < spostate; ++i) cambi.push_back(Generata(rng, int(rng() % kPrenotazioni)));
                cambi.push_back(Generata(rng, kPrenotazioni + 1));  // new
                auto annullata = lette[17]->DeepClone();
                annullata->AnnullaPrenotazione();
                cambi.push_back(std::move(annullata));
                std::vector<std::unique_ptr<TPrenotazione>> dopo = DopoLaRisposta(lette, cambi);

                auto r = LetturaDi(lette, *disegno);
                r->Lettura()->LastModifiedBookingEventsId = 40;
                r->Lettura()->PreparaIndiciPerISalvataggi();
                if (salvataPrima) {
                    // Saved here, then changed again by the peer.
                    auto locale = cambi.front()->DeepClone();
                    locale->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = u"{A1}"_s;
                    ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(std::move(locale)));
                }
                const TStatoOccupazioneCelle_Abstract* occupazione = r->Lettura()->StatoOccupazioneCelle();
                const TStatoOccupazioneCelle_Abstract* disegnata = r->Lettura()->StatoOccupazioneCelle_Disegno();
                auto parsed = Risposta(cambi, 77);
                const int32_t arrivati = parsed->GetBookingListRef()->Count();
                std::recursive_mutex finestra;
                EXPECT_EQ(r->UnisciModificate(*parsed, disegno, &finestra), arrivati);
                EXPECT_EQ(r->Lettura()->LastModifiedBookingEventsId, 77);
                ASSERT_EQ(r->Bookings()->Count(), int(dopo.size()));
                EXPECT_EQ(r->Lettura()->StatoOccupazioneCelle() == occupazione, !salvataPrima);
                EXPECT_EQ(r->Lettura()->StatoOccupazioneCelle_Disegno() == disegnata, !salvataPrima);
                // The list's order: the untouched ones in theirs, the merged ones last in the answer's.
                for (int i = 0; i < int(dopo.size()); ++i) ASSERT_EQ(r->Bookings()->List()[size_t(i)]->Id, dopo[size_t(i)]->Id) << i;

                auto fresca = LetturaDi(dopo, *disegno);
                fresca->Lettura()->LastModifiedBookingEventsId = 77;
                fresca->Lettura()->ModTimeMax = r->Lettura()->ModTimeMax;
                // One day's occupancies are compared spot by spot only.
                const bool stagioneDisegnata = disegno == &stagione;
                if (stagioneDisegnata) EXPECT_EQ(Differenze(*r, *fresca), QString());
                EXPECT_EQ(PostiDiversi(*r, *fresca), QStringList());
                // A later save on the merged state still counts in place as on the fresh one.
                auto poi = Generata(rng, 23);
                auto poiF = poi->DeepClone();
                (void)r->AggiungiPO_e_AggiornaStatoOccupazione(std::move(poi));
                (void)fresca->AggiungiPO_e_AggiornaStatoOccupazione(std::move(poiF));
                if (stagioneDisegnata) EXPECT_EQ(Differenze(*r, *fresca), QString());
                EXPECT_EQ(PostiDiversi(*r, *fresca), QStringList());
            }
    }
}

// A few changes with the season drawn, the free-days bars of their spots made again in parts on
// several threads: the same bars, changed in place, and what shows is what a fresh reading shows.
TEST_F(BeachViewPeerMergeTest, TheFreeDaysBarsOfAFewChangesMadeInPartsShowWhatAFreshReadingShows) {
    const TPeriodoDiOsservazione_PiuGiorni stagione(Luglio(1), true, Luglio(31), true);
    TInParti_ImpostaThread(4);
    TStatoPO_PiuCelle_UnGiorno::GiorniDiCellaPerParte(1);
    const auto ripristina = qScopeGuard([] {
        TInParti_ImpostaThread(0);
        TStatoPO_PiuCelle_UnGiorno::GiorniDiCellaPerParte(0);
    });
    std::mt19937 rng(43);
    std::vector<std::unique_ptr<TPrenotazione>> lette;
    for (int i = 0; i < kPrenotazioni; ++i) lette.push_back(Generata(rng, i));
    std::vector<std::unique_ptr<TPrenotazione>> cambi;
    for (int i = 0; i < 30; ++i) cambi.push_back(Generata(rng, int(rng() % kPrenotazioni)));
    // And some on their own spots, a day earlier or later: each of those spots loses the old days
    // and takes the new ones (still few among many: put in place).
    for (int i = 0; i < 8; ++i) {
        auto b = lette[size_t(kPrenotazioni - 1 - i * 7)]->DeepClone();
        const int passo = b->DataOraDa() > Luglio(1) ? -1 : 1;
        b->ImpostaPermanenza(b->DataOraDa() + passo, true, b->DataOraA() + passo, true);
        for (const auto& p : b->PosizioniSullaSpiaggia()->List()) {
            p->DataDa = p->DataDa + passo;
            p->DataA = p->DataA + passo;
        }
        cambi.push_back(std::move(b));
    }
    const std::vector<std::unique_ptr<TPrenotazione>> dopo = DopoLaRisposta(lette, cambi);
    auto r = LetturaDi(lette, stagione);
    r->Lettura()->LastModifiedBookingEventsId = 40;
    r->Lettura()->PreparaIndiciPerISalvataggi();
    const TStatoPO_PiuCelle_UnGiorno* barre = r->Lettura()->StatoPO_GiorniLiberiPerCiascunaCella();
    auto parsed = Risposta(cambi, 77);
    const int32_t arrivati = parsed->GetBookingListRef()->Count();
    std::recursive_mutex finestra;
    EXPECT_EQ(r->UnisciModificate(*parsed, &stagione, &finestra), arrivati);
    EXPECT_EQ(r->Lettura()->StatoPO_GiorniLiberiPerCiascunaCella(), barre);
    auto fresca = LetturaDi(dopo, stagione);
    fresca->Lettura()->LastModifiedBookingEventsId = 77;
    fresca->Lettura()->ModTimeMax = r->Lettura()->ModTimeMax;
    EXPECT_EQ(Differenze(*r, *fresca), QString());
    EXPECT_EQ(PostiDiversi(*r, *fresca), QStringList());
}

// Asked for another period than the one drawn, the merge recomputes that period whole; an answer
// without bookings changes nothing, the markers included.
TEST_F(BeachViewPeerMergeTest, AnotherPeriodIsRecomputedWholeAndAnEmptyAnswerChangesNothing) {
    const TPeriodoDiOsservazione_PiuGiorni stagione(Luglio(1), true, Luglio(31), true);
    const TPeriodoDiOsservazione_SingoloGiorno giorno(Luglio(12), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    TScena s = Scena();
    auto r = LetturaDi(s.Lette, stagione);
    std::recursive_mutex finestra;
    auto vuota = Risposta({}, 99);
    EXPECT_EQ(r->UnisciModificate(*vuota, &stagione, &finestra), 0);
    EXPECT_EQ(r->Lettura()->LastModifiedBookingEventsId, 0);

    auto parsed = Risposta(s.Cambi, 78);
    const int32_t arrivate = parsed->GetBookingListRef()->Count();
    EXPECT_EQ(r->UnisciModificate(*parsed, &giorno, &finestra), arrivate);
    EXPECT_EQ(r->Lettura()->LastModifiedBookingEventsId, 78);
    auto fresca = LetturaDi(s.Dopo, giorno);
    EXPECT_EQ(r->Bookings()->Count(), fresca->Bookings()->Count());
    EXPECT_EQ(PostiDiversi(*r, *fresca), QStringList());

    TBeachView_ReadResult_Lettura fallita(TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(u"x"_s));
    auto again = Risposta(s.Cambi, 80);
    EXPECT_EQ(fallita.UnisciModificate(*again, &stagione, &finestra), 0);
}

// Answers in turn, each of a few bookings (some the answer before merged, some never changed, one
// new, one cancelled): each is put in place on the state the one before left, and what shows is
// what a fresh reading of the bookings shows.
TEST_F(BeachViewPeerMergeTest, AnswersInTurnAreEachPutInPlaceAndShowWhatAFreshReadingShows) {
    const TPeriodoDiOsservazione_PiuGiorni stagione(Luglio(1), true, Luglio(31), true);
    const TPeriodoDiOsservazione_SingoloGiorno giorno(Luglio(12), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    for (const TPeriodoDiOsservazione* disegno : {static_cast<const TPeriodoDiOsservazione*>(&stagione),
                                                  static_cast<const TPeriodoDiOsservazione*>(&giorno)}) {
        SCOPED_TRACE(disegno == &giorno ? "one day drawn" : "the season drawn");
        std::mt19937 rng(53);
        std::vector<std::unique_ptr<TPrenotazione>> lista;
        for (int i = 0; i < kPrenotazioni; ++i) lista.push_back(Generata(rng, i));
        auto r = LetturaDi(lista, *disegno);
        r->Lettura()->LastModifiedBookingEventsId = 10;
        r->Lettura()->PreparaIndiciPerISalvataggi();
        const TStatoOccupazioneCelle_Abstract* occupazione = r->Lettura()->StatoOccupazioneCelle();
        const TStatoOccupazioneCelle_Abstract* disegnata = r->Lettura()->StatoOccupazioneCelle_Disegno();
        // The bookings each answer changes: the first and last of the list, the one just merged,
        // one in the middle; a new one; a cancellation.
        const std::vector<std::vector<int>> risposte = {{0, 1999, 1000}, {1000, 5, 1999}, {7, 1000}, {1999}};
        int64_t ultimoId = 10;
        for (size_t k = 0; k < risposte.size(); ++k) {
            SCOPED_TRACE(k);
            std::vector<std::unique_ptr<TPrenotazione>> cambi;
            for (const int quale : risposte[k]) cambi.push_back(Generata(rng, quale));
            if (k == 1) cambi.push_back(Generata(rng, kPrenotazioni + 3));
            if (k == 2) {
                auto annullata = lista[40]->DeepClone();
                annullata->AnnullaPrenotazione();
                cambi.push_back(std::move(annullata));
            }
            lista = DopoLaRisposta(lista, cambi);
            auto parsed = Risposta(cambi, ++ultimoId);
            std::recursive_mutex finestra;
            EXPECT_EQ(r->UnisciModificate(*parsed, disegno, &finestra), int32_t(cambi.size()));
            // In place: the same occupancies, changed.
            EXPECT_EQ(r->Lettura()->StatoOccupazioneCelle(), occupazione);
            EXPECT_EQ(r->Lettura()->StatoOccupazioneCelle_Disegno(), disegnata);
            ASSERT_EQ(r->Bookings()->Count(), int(lista.size()));
            for (int i = 0; i < int(lista.size()); ++i) ASSERT_EQ(r->Bookings()->List()[size_t(i)]->Id, lista[size_t(i)]->Id) << i;
            auto fresca = LetturaDi(lista, *disegno);
            fresca->Lettura()->LastModifiedBookingEventsId = ultimoId;
            fresca->Lettura()->ModTimeMax = r->Lettura()->ModTimeMax;
            if (disegno == &stagione) EXPECT_EQ(Differenze(*r, *fresca), QString());
            EXPECT_EQ(PostiDiversi(*r, *fresca), QStringList());
        }
    }
}
