/*
 * Checks the rules for picking a beach spot to add to a booking or to move one to: first date,
 * titles and labels, free days per umbrella and the state of one tapped spot. Most occupancy tests
 * build a small topology, put bookings into a reading of July 2024 and pass it to the static
 * functions of TRegole. CalcolaGiorniLiberi answers for a whole beach and LeggiStatoPosto for one
 * spot, and some tests hold the two against each other on the same reading. The last two tests
 * check a date record and the editor's state on their own.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "../Data/BookingDbTestSupport.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"
#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"
#include "App/SelezionaPostoSpiaggia_Regole_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace SelezionaPostoSpiaggia_Regole_Test_detail {

using DateTimeCore::EncodeDate;
using TFunzione = TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum;
using TRegole = TSelezionaPosto_Regole;

namespace {

// A TDateTime counts days, with the time of day as the fraction: J(9) + 0.4 is still 9 July, at
// 09:36.
TDateTime J(int a_day) { return EncodeDate(2024, 7, a_day); }

// Beach {S1} of umbrellas {U1}..{U4} (numbers 11..14, row 3) and a walkway {W}.
std::shared_ptr<TTopologia> Topologia() {
    auto t = std::make_shared<TTopologia>();
    auto s = std::make_unique<TSpiaggia>();
    s->Id = u"{S1}"_s;
    s->Larghezza = 20;
    s->Altezza = 10;
    auto st = std::make_unique<TSettore>();
    st->SettoreId = u"{A}"_s;
    for (int i = 1; i <= 4; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = u"{U%1}"_s.arg(i);
        c->Numero = 10 + i;
        c->FilaPerListino = 3;
        // Cells of this kind are labelled "Ombrellone" in the label tests below.
        c->TipoCella = 11;
        c->Visibile = true;
        st->Add(std::move(c));
    }
    // The walkway has no number or row. It is there to show that cells that can't be booked stay
    // out of the free-day maps.
    auto w = std::make_unique<TCellaNelSettore>();
    w->CellaId = u"{W}"_s;
    w->TipoCella = 651;
    w->Visibile = true;
    st->Add(std::move(w));
    s->Settori()->Add(std::move(st));
    (void)t->Spiagge()->Add(std::move(s));
    return t;
}

std::unique_ptr<TPrenotazione> Booking(const QString& a_id, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
    auto b = booking_db_test::Booking(a_id, a_da, a_a, a_cella);
    b->Id = a_id;
    return b;
}

// Read from 1 to 31 July: {U1} held from 1 to 12 July, {U2} from 14 to 20 July by {MOVE}.
std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Lettura(std::shared_ptr<const TTopologia> a_t,
                                                                  bool a_conPeriodo = true) {
    // With a_conPeriodo false the result gets no period and no occupation state is generated,
    // which is the case CalcolaGiorniLiberi has to refuse.
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Booking(u"{B1}"_s, J(1), J(12), u"{U1}"_s));
    list->Add(Booking(u"{MOVE}"_s, J(14), J(20), u"{U2}"_s));
    TPeriodoDiOsservazione_PiuGiorni letto(J(1), true, J(31), true);
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), a_conPeriodo ? &letto : nullptr,
                                                                         std::move(list), nullptr);
    r->SetTopologia(a_t);
    if (a_conPeriodo) r->GeneraStatoOccupazione(&letto, 0);
    return r;
}

// Read from 1 to 31 July with a_bookings; a_giornoMostrato > 0: only that day on show (as the
// beach window observes one day while it reads more).
std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> LetturaDi(std::shared_ptr<const TTopologia> a_t,
                                                                    std::vector<std::unique_ptr<TPrenotazione>> a_bookings,
                                                                    int a_giornoMostrato = 0) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    // The bookings are moved out one by one; the vector came by value, so the emptied pointers end
    // with this function.
    for (auto& b : a_bookings) list->Add(std::move(b));
    TPeriodoDiOsservazione_PiuGiorni letto(J(1), true, J(31), true);
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
    r->SetTopologia(a_t);
    // Built even when no single day is asked for, so max turns 0 into 1 to keep the date valid;
    // the period is then not used.
    TPeriodoDiOsservazione_PiuGiorni mostrato(J(std::max(1, a_giornoMostrato)), true, J(std::max(1, a_giornoMostrato)), true);
    // With a_giornoMostrato 10 the state is generated for 10 July alone, while the reading itself
    // still spans 1 to 31 July.
    r->GeneraStatoOccupazione(a_giornoMostrato > 0 ? static_cast<const TPeriodoDiOsservazione*>(&mostrato) : &letto, 0);
    return r;
}

// {AB} holds {U3} (its spot 1) and {U4} (its spot 2) from 12 to 14 July; {H} holds {U1} on the
// morning of 11 July only; {ONE} holds {U2} from 20 to 22 July.
std::vector<std::unique_ptr<TPrenotazione>> DueSpotEMezzaGiornata() {
    std::vector<std::unique_ptr<TPrenotazione>> v;
    auto ab = Booking(u"{AB}"_s, J(12), J(14), u"{U3}"_s);
    // Booking made the first position on {U3}; this one is appended and so becomes spot 2. Spots
    // are numbered from 1 in the order of the list, and each has dates of its own.
    auto p2 = std::make_unique<TPosizioneSullaSpiaggia>();
    p2->CellaId = u"{U4}"_s;
    p2->DataDa = J(12);
    p2->DataA = J(14);
    ab->PosizioniSullaSpiaggia()->Add(std::move(p2));
    v.push_back(std::move(ab));
    auto h = Booking(u"{H}"_s, J(11), J(11), u"{U1}"_s);
    // Narrows the one-day stay to the morning, so the day is only half taken.
    h->ImpostaPermanenza(J(11), TSingoloGiorno_Porzione_Enum::SoloMattina);
    v.push_back(std::move(h));
    v.push_back(Booking(u"{ONE}"_s, J(20), J(22), u"{U2}"_s));
    return v;
}

// Sets the default locale before each test, so that texts depending on it come out in Italian
// whatever the machine's own settings.
class SelezionaPostoRegole : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};

}  // namespace

TEST_F(SelezionaPostoRegole, TheStartDateIsNeverInThePast) {
    struct TCaso {
        TFunzione Funzione;
        TDateTime DataDa, DataIniziale, Min, Atteso;
    };
    const TDateTime oggi = J(10);
    // A date of 0 means not given, and time is dropped: 15 July with 0.7 of a day gives 15 July.
    // Adding starts from the initial date and ignores the move date, moving prefers the move date
    // (18 over 15 July), and the result is never before the minimum or today.
    const TCaso casi[] = {
        {TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(9) + 0.4, J(1), J(10)},  // yesterday: today
        {TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(15) + 0.7, J(1), J(15)},
        {TFunzione::supnsf_SelezionaIlPostoDaAggiungere, J(20), 0, J(12), J(12)},  // a move date is for moves only
        {TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, 0, J(10)},
        {TFunzione::supnsf_SpostaPosto, J(18), J(15), J(1), J(18)},
        {TFunzione::supnsf_SpostaPosto, J(3), 0, J(1), J(10)},
    };
    for (const TCaso& c : casi)
        EXPECT_EQ(TRegole::DataIniziale(c.Funzione, c.DataDa, c.DataIniziale, c.Min, oggi), c.Atteso) << c.Atteso;
}

TEST_F(SelezionaPostoRegole, MoveTitleOfTheBookedSpotFromTheReading) {
    auto t = Topologia();
    auto l = Lettura(t);
    // Spot 2 of {MOVE} is the same umbrella for its last two days.
    auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
    // Added after the reading's occupation state was generated, so MoveSource has to find this
    // spot in the booking itself.
    pss->CellaId = u"{U1}"_s;
    pss->DataDa = J(19);
    pss->DataA = J(20);
    l->POList()->Find(u"{MOVE}"_s)->PosizioniSullaSpiaggia()->Add(std::move(pss));
    TSelezionaPosto_MoveSource src;
    ASSERT_TRUE(TRegole::MoveSource(l.get(), t.get(), u"{MOVE}"_s, 2, src));
    EXPECT_EQ(src.DisplayText, u"Ombrellone 11 @3"_s);
    // Both ends count: 19 and 20 July make 2 days.
    EXPECT_EQ(src.Days, 2);
    EXPECT_EQ(TRegole::Titolo(TFunzione::supnsf_SpostaPosto, src), u"Sposta da Ombrellone 11 @3  (19/07/2024 - 20/07/2024, 2 giorni)"_s);
    // A sector with a name still gives the spot's kind.
    t->Spiagge()->List().front()->Settori()->ToArray().front()->SettoreNome = u"Centrale"_s;
    ASSERT_TRUE(TRegole::MoveSource(l.get(), t.get(), u"{MOVE}"_s, 2, src));
    EXPECT_EQ(TRegole::Titolo(TFunzione::supnsf_SpostaPosto, src), u"Sposta da Ombrellone 11 @3  (19/07/2024 - 20/07/2024, 2 giorni)"_s);
    // The first spot: the whole booking.
    ASSERT_TRUE(TRegole::MoveSource(l.get(), t.get(), u"{MOVE}"_s, 1, src));
    // From 14 to 20 July, both included, is 7 days.
    EXPECT_EQ(src.Days, 7);
    // The booking has two spots, so number 3 is not found. The failed call must also empty the
    // text left by the call before, or the title would name the wrong spot.
    EXPECT_FALSE(TRegole::MoveSource(l.get(), t.get(), u"{MOVE}"_s, 3, src));
    EXPECT_TRUE(src.DisplayText.isEmpty());
    // With no source text the move title shrinks to its bare verb; the title for adding takes
    // nothing from the source.
    EXPECT_EQ(TRegole::Titolo(TFunzione::supnsf_SpostaPosto, src), u"Sposta"_s);
    EXPECT_EQ(TRegole::Titolo(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, src), u"Seleziona il posto da aggiungere"_s);
    src.DisplayText = u"X"_s;
    // One day takes the singular. Only the ending is checked, since the dates in src are not set
    // here.
    src.Days = 1;
    EXPECT_TRUE(TRegole::Titolo(TFunzione::supnsf_SpostaPosto, src).endsWith(u", 1 giorno)"_s));
}

// The label takes the first one present of code, number and number within the sector, then adds
// the row after @. Each step below removes the winner so that the next one shows.
TEST_F(SelezionaPostoRegole, SpotLabelFromCodeNumberOrSectorNumberAndRow) {
    TCellaNelSettore c;
    c.TipoCella = 11;
    c.Codice = u"A7"_s;
    c.Numero = 12;
    c.FilaPerListino = 2;
    EXPECT_EQ(TRegole::SpotLabel(&c), u"Ombrellone A7 @2"_s);
    c.Codice.clear();
    EXPECT_EQ(TRegole::SpotLabel(&c), u"Ombrellone 12 @2"_s);
    // A number of 0 counts as none, so the 4 of the sector is used; a row of 0 likewise drops the
    // @ part.
    c.Numero = 0;
    c.NumeroNelSettore = 4;
    c.FilaPerListino = 0;
    EXPECT_EQ(TRegole::SpotLabel(&c), u"Ombrellone 4"_s);
    c.NumeroNelSettore = 0;
    c.FilaPerListino = 5;
    // With no code and no number the kind and the row are still shown, with a single space between
    // them.
    EXPECT_EQ(TRegole::SpotLabel(&c), u"Ombrellone @5"_s);
    EXPECT_TRUE(TRegole::SpotLabel(nullptr).isEmpty());
}

// A spot is named by its own kind, whatever its sector is called.
TEST_F(SelezionaPostoRegole, SpotLabelGivesTheSpotsKindNotItsSectorsName) {
    struct TCaso {
        int32_t Tipo;
        const char16_t* Codice;
        int32_t Fila;
        QString Atteso;
    };
    // The number in the sector is 12 in all rows and shows only where the code is empty. Kind 0
    // still gets a readable name, and kinds 11 and 12 both read "Ombrellone".
    const TCaso casi[] = {
        {12, u"", 3, u"Ombrellone 12 @3"_s},
        {401, u"L12", 0, u"Lettino L12"_s},
        {0, u"", 0, u"Non specificato 12"_s},
    };
    for (const TCaso& k : casi) {
        SCOPED_TRACE(k.Atteso.toStdString());
        TCellaNelSettore c;
        c.TipoCella = k.Tipo;
        c.Codice = QString::fromUtf16(k.Codice);
        c.NumeroNelSettore = 12;
        c.FilaPerListino = k.Fila;
        EXPECT_EQ(TRegole::SpotLabel(&c), k.Atteso);
    }
}

TEST_F(SelezionaPostoRegole, ButtonAndCalendarTexts) {
    // The colour is an out parameter set along with the text, so one call settles both the wording
    // and the look of the button.
    uint32_t colore = 0;
    EXPECT_EQ(TRegole::TestoPulsanteData(J(15), colore), u"Data 15/07/2024\nTocca per modificare"_s);
    EXPECT_EQ(colore, 0xFF1E90FFu);
    EXPECT_EQ(TRegole::TestoPulsanteData(0, colore), u"Seleziona la data iniziale."_s);
    EXPECT_EQ(colore, 0xFFFF4500u);
    // With no date chosen yet, the later of the minimum and today is shown.
    EXPECT_EQ(TRegole::DataDaMostrare(0, J(5), J(10)), J(10));  // a minimum in the past: today
    EXPECT_EQ(TRegole::DataDaMostrare(0, J(12), J(10)), J(12));
    EXPECT_EQ(TRegole::TitoloCalendario(J(1)), u"Seleziona la data iniziale della prenotazione.\nData minima 01/07/2024"_s);
    // A day picked before the minimum is raised to it, and the time of day is dropped.
    EXPECT_EQ(TRegole::DataDalCalendario(J(3), J(5)), J(5));
    EXPECT_EQ(TRegole::DataDalCalendario(J(7) + 0.5, J(5)), J(7));
    // No pick stays 0 and must not be raised to the minimum, or closing the calendar without a
    // choice would look like one.
    EXPECT_EQ(TRegole::DataDalCalendario(0, J(5)), 0);
    EXPECT_TRUE(TRegole::TestoInfo(J(15)).startsWith(
        u"Su ciascun posto nella spiaggia viene stampato il numero di giorni liberi consecutivi a partire dal giorno 15/07/2024 (incluso).\n"_s));
}

TEST_F(SelezionaPostoRegole, FreeAndBusyDaysOfEverySpotButTheWalkway) {
    auto t = Topologia();
    auto l = Lettura(t);
    const TSelezionaPosto_GiorniLiberi r = TRegole::CalcolaGiorniLiberi(l, u"{S1}"_s, J(10), QString());
    ASSERT_TRUE(r.OK) << r.ErrorText;
    // {U1} is held on the start day itself, so it has no free days and its busy run is counted
    // instead.
    EXPECT_EQ(r.GGLiberi->value(u"{U1}"_s), 0);
    EXPECT_EQ(r.GGOccupati->value(u"{U1}"_s), 3);  // 10, 11, 12 July
    EXPECT_EQ(r.GGLiberi->value(u"{U2}"_s), 4);    // 10 to 13 July
    // {U3} has no booking, so the count stops at the last day read: 10 to 31 July is 22 days.
    EXPECT_EQ(r.GGLiberi->value(u"{U3}"_s), 22);   // to the end of the reading
    // Asks for the key itself, because value() would give 0 for a missing cell as well as for a
    // busy one.
    EXPECT_FALSE(r.GGLiberi->contains(u"{W}"_s));
    // Whatever lock the calculation takes on the reading must be given back by the time it
    // returns.
    EXPECT_EQ(l->LockCount(), 0);
    // The booking being moved counts as free.
    const TSelezionaPosto_GiorniLiberi m = TRegole::CalcolaGiorniLiberi(l, u"{S1}"_s, J(10), u"{MOVE}"_s);
    // With {MOVE} left out nothing holds {U2}, so its 4 days grow to the full 22.
    EXPECT_EQ(m.GGLiberi->value(u"{U2}"_s), 22);
}

// A move leaves out only the booked spot that moves: the booking's other spots stay busy on their
// days (no spot offered twice to one booking), a half day of another booking keeps its day
// busy, and the tapped spot's panel sees the same.
TEST_F(SelezionaPostoRegole, AMoveLeavesOutOnlyTheSpotThatMoves) {
    auto t = Topologia();
    auto l = LetturaDi(t, DueSpotEMezzaGiornata());
    // Ignora and Posto name the booked spot that moves, and Cella the umbrella looked at. The same
    // case is put to the map and to the panel.
    struct TCaso {
        const char* Nome;
        QString Ignora;
        int32_t Posto;
        QString Cella;
        int32_t Liberi, Occupati;  // from 10 July; Occupati -1: none
        int OccupatoIl;            // a day the panel's state must find busy, 0: none
        int LiberoIl;              // a day it must find free
    };
    // Moving spot 1 of {AB} frees {U3} but leaves {U4} busy from 12 July, so {U4} has only 10 and
    // 11 July, 2 days. {U1} has 1 day, because the morning booking on 11 July ends the run.
    const TCaso casi[] = {
        {"the other spot of the moving booking", u"{AB}"_s, 1, u"{U4}"_s, 2, -1, 12, 11},
        {"the spot that moves", u"{AB}"_s, 1, u"{U3}"_s, 22, -1, 0, 12},
        {"moving the other one instead", u"{AB}"_s, 2, u"{U3}"_s, 2, -1, 13, 10},
        {"a half day of another booking", u"{ONE}"_s, 1, u"{U1}"_s, 1, -1, 11, 12},
        {"the moving booking's own spot", u"{ONE}"_s, 1, u"{U2}"_s, 22, -1, 0, 21},
        {"no move: nothing left out", QString(), 0, u"{U4}"_s, 2, -1, 13, 15},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        const TSelezionaPosto_GiorniLiberi r = TRegole::CalcolaGiorniLiberi(l, u"{S1}"_s, J(10), c.Ignora, nullptr, c.Posto);
        ASSERT_TRUE(r.OK) << r.ErrorText.toStdString();
        // The defaults -9 and -1 can't be real counts, so a missing key shows up as such. A spot
        // free on the start day has no entry among the busy ones, hence the -1 in the table.
        EXPECT_EQ(r.GGLiberi->value(c.Cella, -9), c.Liberi);
        EXPECT_EQ(r.GGOccupati->value(c.Cella, -1), c.Occupati);
        // The panel's state is read with the same ignored booking and spot number, then counted
        // over the same 10 to 31 July; a difference would offer days that the map denies.
        auto p = TRegole::LeggiStatoPosto(l, t, c.Cella, c.Ignora, QString(), nullptr, c.Posto);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->GetSpotStateRef());
        if (c.OccupatoIl) EXPECT_TRUE(p->GetSpotStateRef()->IsGiornoOccupato(J(c.OccupatoIl)));
        EXPECT_FALSE(p->GetSpotStateRef()->IsGiornoOccupato(J(c.LiberoIl)));
        EXPECT_EQ(p->GetSpotStateRef()->GetNumeroDiGGLiberi_Consecutivi(J(10), J(31)), c.Liberi);
    }
    // Without the spot number the booking is left out whole, as for a booking being edited.
    const TSelezionaPosto_GiorniLiberi w = TRegole::CalcolaGiorniLiberi(l, u"{S1}"_s, J(10), u"{AB}"_s);
    // Spot number 0 stands for the whole booking, so {U4} is free to the end: 22 days rather than
    // 2.
    EXPECT_EQ(w.GGLiberi->value(u"{U4}"_s), 22);
    EXPECT_EQ(l->LockCount(), 0);
}

// With one day on show and the month read, the map's count runs as far as the tapped spot's
// panel offers: both to the last day read.
TEST_F(SelezionaPostoRegole, TheMapsFreeDaysAreThoseThePanelOffers) {
    auto t = Topologia();
    // Only 10 July is on show. A count that stopped at the observed day would give at most 1.
    auto l = LetturaDi(t, DueSpotEMezzaGiornata(), 10);
    const TSelezionaPosto_GiorniLiberi r = TRegole::CalcolaGiorniLiberi(l, u"{S1}"_s, J(10), QString());
    ASSERT_TRUE(r.OK) << r.ErrorText.toStdString();
    EXPECT_EQ(r.DateEnd, J(31));
    for (const QString& cella : {u"{U1}"_s, u"{U2}"_s, u"{U3}"_s}) {
        SCOPED_TRACE(cella.toStdString());
        auto p = TRegole::LeggiStatoPosto(l, t, cella, QString(), QString());
        ASSERT_TRUE(p);
        // The model picks its own start date. If that is not 10 July, the spot is taken on that
        // day and the map must say 0.
        TSelectedSpot_StayModel m;
        m.ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(10), p);
        EXPECT_EQ(r.GGLiberi->value(cella), m.SelectedStartDate() == J(10) ? m.MaxNumeroDiGG() : 0);
    }
    // {ONE} holds {U2} from 20 July, so the run is 10 to 19 July.
    EXPECT_EQ(r.GGLiberi->value(u"{U2}"_s), 10);  // 10 to 19 July
    EXPECT_EQ(r.GGLiberi->value(u"{U3}"_s), 2);
}

// On failure the maps stay null, so OK must be checked before they are used. A null reading fails
// the same way, with a text instead of a crash.
TEST_F(SelezionaPostoRegole, AReadingWithoutPeriodFailsWithItsReason) {
    auto t = Topologia();
    const TSelezionaPosto_GiorniLiberi r = TRegole::CalcolaGiorniLiberi(Lettura(t, false), u"{S1}"_s, J(10), QString());
    EXPECT_FALSE(r.OK);
    EXPECT_EQ(r.ErrorText, u"Giorni liberi: la lettura della spiaggia non ha un periodo di osservazione."_s);
    EXPECT_FALSE(r.GGLiberi);
    const TSelezionaPosto_GiorniLiberi n = TRegole::CalcolaGiorniLiberi(nullptr, u"{S1}"_s, J(10), QString());
    EXPECT_FALSE(n.OK);
    EXPECT_FALSE(n.ErrorText.isEmpty());
}

TEST_F(SelezionaPostoRegole, TheTappedSpotsStateOverTheReadPeriod) {
    auto t = Topologia();
    auto l = Lettura(t);
    auto p = TRegole::LeggiStatoPosto(l, t, u"{U1}"_s, QString(), u"{TEMP}"_s);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetSpotId(), u"{U1}"_s);
    EXPECT_EQ(p->GetSpotModelRef()->Numero, 11);
    // The panel gets a copy of the cell, so changing it leaves the shared topology as it was.
    EXPECT_NE(p->GetSpotModelRef(), t->TrovaCella_SoloCella(u"{U1}"_s));  // a clone
    EXPECT_EQ(p->GetBookingIdTemporary(), u"{TEMP}"_s);
    // The limits are those of the whole reading, 1 to 31 July, and not those of the spot's
    // booking.
    EXPECT_EQ(p->GetObservedMinDate(), J(1));
    EXPECT_EQ(p->GetObservedMaxDate(), J(31));
    EXPECT_TRUE(p->GetSpotStateRef());
    // A cell that the topology doesn't have gives no state object at all, so callers must check
    // for null.
    EXPECT_FALSE(TRegole::LeggiStatoPosto(l, t, u"{NONE}"_s, QString(), QString()));
}

TEST(AggiungiPostoDataRec, LastDayAndClear) {
    TCalvexa_Prenotazione_AggiungiPosto_Data_Rec r{u"{U1}"_s, J(10) + 0.5, 3};
    // The first day counts, so 3 days from 10 July end on 12 July, and the half day in the start
    // date is dropped. With 0 days there is no last day and the result is 0.
    EXPECT_EQ(r.GetDataA(), J(12));
    r.Giorni = 0;
    EXPECT_EQ(r.GetDataA(), 0);
    r.Clear();
    EXPECT_TRUE(r.CellaId.isEmpty());
    EXPECT_EQ(r.DataDa, 0);
    EXPECT_EQ(r.GetDataA(), 0);
}

// The order of calls matters: the beach is looked up when its id is set, so the topology has to
// come first.
TEST(EditorControllerState, TheBeachIsLookedUpInTheTopology) {
    TEditor_ControllerState s;
    s.SetSpiaggiaId(u"{S1}"_s);
    EXPECT_FALSE(s.FSpiaggiaModel);  // no topology yet
    s.SetTopologia(Topologia());
    // A new topology clears the beach id, so the caller must choose the beach again, as the next
    // line does.
    EXPECT_TRUE(s.FSpiaggiaId.isEmpty());
    s.SetSpiaggiaId(u"{S1}"_s);
    ASSERT_TRUE(s.FSpiaggiaModel);
    EXPECT_EQ(s.FSpiaggiaModel->Id, u"{S1}"_s);
    // An empty id drops the beach but keeps the topology, which only Clear removes here.
    s.SetSpiaggiaId(QString());
    EXPECT_FALSE(s.FSpiaggiaModel);
    s.Clear();
    EXPECT_FALSE(s.FTopologiaModel);
}

}  // namespace SelezionaPostoSpiaggia_Regole_Test_detail
