// The beach window's rules that need no widget: the add-booking wizard's filling, the date menu,
// the caption, the copy check, the map's spot rectangles and highlights, the direct booking
// commands and the calendar model of the observed period.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "../FixedClockTestSupport.h"
#include "App/BeachView_BookingDirectCmd_Unit.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_FastSetParams_Unit.h"
#include "Modelli/Spiaggia/BeachView_ImpostaDati_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Spiaggia/BeachView_MappaGeometria_Unit.h"
#include "App/BeachView_SelectDateMenu_Unit.h"
#include "App/BeachView_Titolo_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "../StagioniTestSupport.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachView_FinestraRegole_Test_detail {

using namespace DateTimeCore;
using P = TSingoloGiorno_Porzione_Enum;
using Forma = TAggiungiPO_ImpostaDati_Forma;

namespace {

// EncodeDate gives a midnight value counted in days, so the tests move it by whole numbers (d + 6
// is six days later) and add a fraction for a time of day.
TDateTime G(int a_y, int a_m, int a_d) { return EncodeDate(a_y, a_m, a_d); }

// Resolves a whole-day period on a single date. Its end is the last instant of that same day, not
// the next midnight, and the wizard case with 3 days and a one-day period relies on this.
TPeriodoDiOsservazione_Risolvi_Result UnGiorno(TDateTime a_d) {
    return TPeriodoDiOsservazione_SingoloGiorno(a_d, P::TuttoIlGiorno).Risolvi();
}
// The two true flags take in the morning of the first day and the afternoon of the last, so both
// ends count: Giorni(d, d + 6) spans seven days.
TPeriodoDiOsservazione_Risolvi_Result Giorni(TDateTime a_da, TDateTime a_a) {
    return TPeriodoDiOsservazione_PiuGiorni(a_da, true, a_a, true).Risolvi();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Filling the add-booking wizard

TEST(AddBookingWizardFilling, TheCommandsDaysAndTheObservedPeriodChooseTheForm) {
    // Table test of one decision. Each row gives the day count asked by the command, the spot and
    // the observed period, and the loop compares every field of the answer with the row's expected
    // value.
    const TDateTime d = G(2024, 7, 10);
    const auto uno = UnGiorno(d);
    const auto sette = Giorni(d, d + 6);
    struct TCaso {
        const char* Nome;
        int32_t Giorni;
        QString Cella;
        TPeriodoDiOsservazione_Risolvi_Result R;
        bool TuttoIlGiornoLibero;
        TAggiungiPO_ImpostaDati Atteso;
    };
    // Builds an expected form B. The fields it doesn't set keep their initial values, and since
    // the loop compares those too, a row also fails if the rule fills a field that belongs to
    // another form.
    auto B = [](TDateTime a_d, P a_p, bool a_tutto) {
        TAggiungiPO_ImpostaDati x;
        x.Forma = Forma::Forma_B;
        x.Data = a_d;
        x.Porzione = a_p;
        x.ConsentiTuttoIlGiorno = a_tutto;
        return x;
    };
    // Builds an expected form C, which works with a first and a last day. Spot, single date and
    // portion stay at their initial values and are compared as such.
    auto C = [](TDateTime a_da, bool a_m, TDateTime a_a, bool a_p) {
        TAggiungiPO_ImpostaDati x;
        x.Forma = Forma::Forma_C;
        x.DataDa = a_da;
        x.DataDaIncludeMattina = a_m;
        x.DataA = a_a;
        x.DataAIncludePomeriggio = a_p;
        return x;
    };
    // Form A is expected to be form B plus the spot. The first table row passes the same spot with
    // a count of 1 and expects an empty CellaId, so a given spot alone doesn't lead to form A.
    TAggiungiPO_ImpostaDati a = B(d, P::SoloPomeriggio, false);
    a.Forma = Forma::Forma_A;
    a.CellaId = u"{S1}"_s;
    // The end date is where the rows differ most. Three days from d end on d + 2, but within a
    // one-day period they stop at that day's 23:59:59.999. Ten days would end on d + 9: they are
    // cut to d + 6 when the 7-day period starts on d itself, and left whole when it starts on d -
    // 1.
    const TCaso casi[] = {
        {"1 day, one-day period", 1, u"{S1}"_s, uno, false, B(d, P::TuttoIlGiorno, true)},
        {"1 day, 7-day period", 1, QString(), sette, false, B(d, P::TuttoIlGiorno, true)},
        {"3 days, one-day period: to the same day's last instant", 3, QString(), uno, false,
         C(d, true, d + EncodeTime(23, 59, 59, 999), true)},
        {"3 days, 7-day period", 3, QString(), sette, false, C(d, true, d + 2, true)},
        {"10 days from the first day of 7: the period's 7", 10, QString(), sette, false, C(d, true, d + 6, true)},
        {"10 days from a later day: not capped", 10, QString(), Giorni(d - 1, d + 5), false, C(d, true, d + 9, true)},
        {"0 days with a spot, one-day period: form A", 0, u"{S1}"_s, uno, false, a},
        {"0 days without a spot, one-day period: form B", 0, QString(), uno, true, B(d, P::SoloPomeriggio, true)},
        {"0 days, 7-day period: the period", 0, u"{S1}"_s, sette, true,
         C(sette.DataOraDa, true, sette.DataOraA, true)},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        // The portion passed is SoloPomeriggio in every row. Rows that expect TuttoIlGiorno
        // therefore show that a one-day command overrides it, while a count of 0 on a one-day
        // period keeps it.
        const TAggiungiPO_ImpostaDati r =
            TAggiungiPO_ImpostaDati_Regola::Decidi(c.Giorni, c.Cella, d, P::SoloPomeriggio, c.R, c.TuttoIlGiornoLibero);
        EXPECT_EQ(int(r.Forma), int(c.Atteso.Forma));
        EXPECT_EQ(r.CellaId, c.Atteso.CellaId);
        EXPECT_DOUBLE_EQ(r.Data, c.Atteso.Data);
        EXPECT_EQ(int(r.Porzione), int(c.Atteso.Porzione));
        EXPECT_EQ(r.ConsentiTuttoIlGiorno, c.Atteso.ConsentiTuttoIlGiorno);
        // Dates are floating-point day counts, and an end such as 23:59:59.999 is a sum with a
        // fraction. The tolerance of 1e-9 days is under a tenth of a millisecond, so an end one
        // millisecond off still fails.
        EXPECT_NEAR(r.DataDa, c.Atteso.DataDa, 1e-9);
        EXPECT_NEAR(r.DataA, c.Atteso.DataA, 1e-9);
        EXPECT_EQ(r.DataDaIncludeMattina, c.Atteso.DataDaIncludeMattina);
        EXPECT_EQ(r.DataAIncludePomeriggio, c.Atteso.DataAIncludePomeriggio);
    }
}

// ---------------------------------------------------------------------------------------------
// Date menu

class DateMenu : public stagioni_test::FixedClockTest {
protected:
    // The base SetUp has to be called by hand, because this override replaces it. The Italian
    // locale is set for the labels compared below, such as "sab 13" and "lun 15".
    void SetUp() override {
        stagioni_test::FixedClockTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
};

TEST_F(DateMenu, WeekButtonsFollowTheWeekday) {
    // Sab and Dom are the days of the week that holds Oggi, even when they are already past.
    // Settimana is the ISO week of Lun, the following Monday, and not that of Oggi.
    struct TCaso {
        const char* Nome;
        TDateTime Oggi;
        TDateTime Sab, Dom;
        bool SabOn, DomOn;
        TDateTime Lun;
        int32_t Settimana;
    };
    const TCaso casi[] = {
        // Wednesday 10 July 2024: the coming weekend, next Monday five days on (week 29).
        {"Wednesday", G(2024, 7, 10), G(2024, 7, 13), G(2024, 7, 14), true, true, G(2024, 7, 15), 29},
        // Saturday: this Saturday is today and off, Sunday tomorrow and on.
        {"Saturday", G(2024, 7, 13), G(2024, 7, 13), G(2024, 7, 14), false, true, G(2024, 7, 15), 29},
        // Sunday: both this week's days, both off; next Monday tomorrow.
        {"Sunday", G(2024, 7, 14), G(2024, 7, 13), G(2024, 7, 14), false, false, G(2024, 7, 15), 29},
        // Next Monday 29 December 2025 lies in ISO week 1 of 2026.
        {"Christmas week", G(2025, 12, 24), G(2025, 12, 27), G(2025, 12, 28), true, true, G(2025, 12, 29), 1},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        // The added 0.4 is 09:36 in the morning. The checks below expect whole dates, so the
        // calculation must drop the time before it derives the other days.
        const TSelectDateMenu_Dati m = TSelectDateMenu_Calcolo::Calcola(c.Oggi + 0.4, false, 0, 0, 0);
        EXPECT_EQ(m.Oggi, c.Oggi);
        EXPECT_EQ(m.Ieri, c.Oggi - 1);
        EXPECT_EQ(m.Domani, c.Oggi + 1);
        EXPECT_EQ(m.ThisSaturday, c.Sab);
        EXPECT_EQ(m.ThisSunday, c.Dom);
        EXPECT_EQ(m.ThisSaturday_Abilitato, c.SabOn);
        EXPECT_EQ(m.ThisSunday_Abilitato, c.DomOn);
        // Saturday and Sunday of next week are fixed offsets from its Monday: from 15 July 2024,
        // plus 5 is the 20th and plus 6 the 21st.
        EXPECT_EQ(m.NextWeek_Mon, c.Lun);
        EXPECT_EQ(m.NextWeek_Sat, c.Lun + 5);
        EXPECT_EQ(m.NextWeek_Sun, c.Lun + 6);
        EXPECT_EQ(m.NextWeek_Numero, c.Settimana);
        EXPECT_EQ(m.NextWeek_Header, QStringLiteral("Prossima settimana (# %1)").arg(c.Settimana));
    }
    const TSelectDateMenu_Dati m = TSelectDateMenu_Calcolo::Calcola(G(2024, 7, 10), false, 0, 0, 0);
    EXPECT_EQ(m.ThisSaturday_Testo, u"sab 13"_s);
    EXPECT_EQ(m.NextWeek_Mon_Testo, u"lun 15"_s);
}

// The first calculation must run before the seasons are set, since it checks the disabled button.
// The same call is then repeated with no arguments, so only the application's seasons have changed
// between the two.
TEST_F(DateMenu, TheSeasonButtonNeedsTheSeasonsOfThisYear) {
    // No seasons: "Stagionale", disabled.
    TSelectDateMenu_Dati m = TSelectDateMenu_Calcolo::Calcola();
    EXPECT_FALSE(m.Season_Abilitato);
    EXPECT_EQ(m.Season_Testo, u"Stagionale"_s);
    EXPECT_EQ(m.Season_Da, 0);
    const auto progetto = stagioni_test::Progetto();
    SetApplicationSeasons(progetto.get());
    m = TSelectDateMenu_Calcolo::Calcola();
    EXPECT_TRUE(m.Season_Abilitato);
    EXPECT_EQ(m.Season_Da, stagioni_test::D24(5, 1));
    EXPECT_EQ(m.Season_A, stagioni_test::D24(8, 31));
    // Both end days count: 31 in May, 30 in June, 31 in July and 31 in August make 123.
    EXPECT_EQ(m.Season_Testo, u"Stagionale (123 giorni)\n01/05/2024 - 31/08/2024"_s);
}

TEST_F(DateMenu, TheObservedPeriodDayRangeOfTheSeasons) {
    // The outputs start at 1 so that the zeros checked after the failed call prove that it writes
    // them, and doesn't merely leave the variables as they were.
    TDateTime da = 1, a = 1;
    int32_t n = 1;
    EXPECT_FALSE(TObservedPeriodDayRange::GetObservedPeriodDayRange(da, a, n));
    EXPECT_EQ(da, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(n, 0);
    const auto progetto = stagioni_test::Progetto();
    ASSERT_TRUE(TObservedPeriodDayRange::GetObservedPeriodDayRange(da, a, n, progetto.get()));
    EXPECT_EQ(da, stagioni_test::D24(5, 1));
    EXPECT_EQ(a, stagioni_test::D24(8, 31));
    EXPECT_EQ(n, 123);
}

// ---------------------------------------------------------------------------------------------
// Calendar model of the observed period and the seasons' range

TEST(CalendarPeriodModel, OneDayASpanOrAnError) {
    // A half-day period still counts as one day in the calendar model, and its portion is carried
    // over unchanged.
    const TPeriodoDiOsservazione_SingoloGiorno pom(G(2024, 7, 10), P::SoloPomeriggio);
    auto m = TCalendarPeriodModelHelper::CreatePeriodAsCalendarModel(&pom);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetDataDa(), G(2024, 7, 10));
    EXPECT_EQ(m->GetNumeroDiGiorni(), 1);
    EXPECT_EQ(int(m->GetPorzioneSingoloGiorno()), int(P::SoloPomeriggio));
    // Times inside the end days must not change the model. The start at 0.6 of 10 July and the end
    // at 0.2 of 16 July fall back to their dates, and the count is 16 - 10 + 1 = 7 even though the
    // first morning is excluded.
    const TPeriodoDiOsservazione_PiuGiorni span(G(2024, 7, 10) + 0.6, false, G(2024, 7, 16) + 0.2, true);
    m = TCalendarPeriodModelHelper::CreatePeriodAsCalendarModel(&span);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetDataDa(), G(2024, 7, 10));
    EXPECT_EQ(m->GetDataA(), G(2024, 7, 16));
    EXPECT_EQ(m->GetNumeroDiGiorni(), 7);
    // A null period is an error with a fixed text, not an empty model. The cast to void discards
    // the returned model, as only the error matters here.
    EXPECT_EQ(calvexa_test::ErrorOf([] { (void)TCalendarPeriodModelHelper::CreatePeriodAsCalendarModel(nullptr); }),
              u"[CreatePeriodAsCalendarModel] Argument is null: UIObservationPeriod."_s);
}

// The result tells which dates were given back: true for those of the seasons, false for anything
// else. A period from 1 April to 31 October reaches past the seasons at both ends, so its own
// dates are returned with false.
TEST(SeasonsWiderRange, InsideCoveringAndMissing) {
    const TPeriodoDiOsservazione_PiuGiorni stagioni(G(2024, 5, 1), true, G(2024, 9, 30), true);
    const TPeriodoDiOsservazione_PiuGiorni dentro(G(2024, 7, 1), true, G(2024, 7, 7), true);
    const TPeriodoDiOsservazione_PiuGiorni copre(G(2024, 4, 1), true, G(2024, 10, 31), true);
    TDateTime da = 0, a = 0;
    EXPECT_TRUE(TSeasonDatesRangeOrWider::GetWiderDatesRange(&stagioni, &dentro, da, a));
    EXPECT_EQ(da, G(2024, 5, 1));
    EXPECT_EQ(a, G(2024, 9, 30));
    EXPECT_FALSE(TSeasonDatesRangeOrWider::GetWiderDatesRange(&stagioni, &copre, da, a));
    EXPECT_EQ(da, G(2024, 4, 1));
    EXPECT_EQ(a, G(2024, 10, 31));
    // The two null cases aren't symmetrical. Without a period the seasons are still returned, but
    // without seasons the call fails and zeroes both dates, even though a valid period was passed.
    EXPECT_TRUE(TSeasonDatesRangeOrWider::GetWiderDatesRange(&stagioni, nullptr, da, a));
    EXPECT_EQ(da, G(2024, 5, 1));
    EXPECT_FALSE(TSeasonDatesRangeOrWider::GetWiderDatesRange(nullptr, &dentro, da, a));
    EXPECT_EQ(da, 0);
    EXPECT_EQ(a, 0);
}

TEST(CapturedStatus, KeepsThePeriodOfTheMomentOfCapture) {
    // Ownership of the period moves into the captured status, which is itself held by a shared
    // pointer. Copying the parameters shares that status, so resetting the original's pointer
    // drops one reference and the copy's period lives on.
    auto periodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(G(2024, 7, 10), P::TuttoIlGiorno);
    TFastSetBookingNoShowParams p;
    p.CapturedStatus = std::make_shared<TCapturedStatus>(std::move(periodo));
    p.BookingID = u"{B1}"_s;
    p.ObservedDate = G(2024, 7, 10);
    const TFastSetBookingNoShowParams copia = p;  // a task's own copy
    p.CapturedStatus.reset();
    ASSERT_TRUE(copia.CapturedStatus->GetUIObservationPeriodRef());
    EXPECT_EQ(copia.CapturedStatus->GetUIObservationPeriodRef()->Risolvi().DataOraDa, G(2024, 7, 10));
}

// ---------------------------------------------------------------------------------------------
// Caption

TEST(BeachWindowCaption, PartsByBeachOperatorAndDevice) {
    // The steps build on one another: fields set for one caption stay set for the next, so their
    // order matters. Each step changes just what the new part depends on.
    TStatoSpiaggia_Titolo_Dati d;
    d.NomeApplicazione = u"Calvexa"_s;
    // With no beach present, the translated text 947 takes the place of the beach name, and an
    // empty operator adds no part and no separator.
    EXPECT_EQ(TStatoSpiaggia_Titolo::Componi(d), u"Calvexa  /  "_s + TTraduci::Id(947));
    EXPECT_EQ(TTraduci::Id(947), u"Stato spiaggia"_s);
    d.SpiaggiaPresente = true;
    d.NomeSpiaggia = u"Spiaggia nord"_s;
    d.Operatore = u"Anna"_s;
    EXPECT_EQ(TStatoSpiaggia_Titolo::Componi(d), u"Calvexa  /  Spiaggia nord  /  Utente: Anna"_s);
    // Local data: the device's authorisation is not part of it.
    d.AutorizzazioneLetta = true;
    d.FirmaValida = true;
    d.DeviceName = u"Cassa 1"_s;
    d.DeviceBookingCode = u"C1"_s;
    EXPECT_EQ(TStatoSpiaggia_Titolo::Componi(d), u"Calvexa  /  Spiaggia nord  /  Utente: Anna"_s);
    // This flag alone brings in the device parts, as the authorisation fields were already filled
    // for the caption before.
    d.ModalitaServer = true;
    EXPECT_EQ(TStatoSpiaggia_Titolo::Componi(d),
              u"Calvexa  /  Spiaggia nord  /  Utente: Anna  /  Dispositivo di rete: Cassa 1  /  Codice prenotazioni: C1"_s);
    // The device name and booking code are still filled in. A signature that doesn't hold must
    // replace both with a single notice and not show them.
    d.FirmaValida = false;  // a tampered file
    EXPECT_EQ(TStatoSpiaggia_Titolo::Componi(d), u"Calvexa  /  Spiaggia nord  /  Utente: Anna  /  Autorizzazione non valida"_s);
    // The signature flag is still false here, yet its notice disappears: whether the authorisation
    // was read is decided before whether it is valid.
    d.AutorizzazioneLetta = false;  // unreadable: no device part
    EXPECT_EQ(TStatoSpiaggia_Titolo::Componi(d), u"Calvexa  /  Spiaggia nord  /  Utente: Anna"_s);
}

// ---------------------------------------------------------------------------------------------
// Copy check

namespace {

// A small beach state for the copy check that needs no window. It answers from one period and one
// booking list, and leaves the occupation of each spot to the real occupation class.
class TStatoSelezione_Finestra : public IStatoSpiaggia_PerSelezione {
public:
    TStatoSelezione_Finestra(const TPeriodoDiOsservazione& a_periodo, const TElencoDi_Prenotazione& a_list)
        : FPeriodo(a_periodo), FList(a_list), FOcc(&a_periodo, &a_list, 0, QString()) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return &FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return &FList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_s,
                                                                            const QString& a_ns) const override {
        // The list is handed over again at each query, and the caller owns the object returned.
        return FOcc.OttieniInformazioniSuCella(a_cellaId, &FList, a_s, a_ns);
    }

private:
    // Period and list are held by reference and their addresses are also given to FOcc, so both
    // must outlive this object. In the test they are locals declared before it, hence destroyed
    // after it.
    const TPeriodoDiOsservazione& FPeriodo;
    const TElencoDi_Prenotazione& FList;
    TStatoOccupazioneCelle_PiuGiorni FOcc;
};

}  // namespace

class CopyCheck : public prenotazione_test::PrenotazioneTest {};

// The codes tell why copying is refused: 1 for no selection, 2 for more than one spot, 3 for a
// spot with no free day in the period, and 0 when it is allowed. The starting value -1 shows that
// the first call sets the code itself.
TEST_F(CopyCheck, CodesOneTwoThree) {
    using prenotazione_test::D;
    int32_t codice = -1;
    EXPECT_FALSE(TCopia_Controllo::PuoiEseguire(nullptr, codice));
    EXPECT_EQ(codice, 1);
    EXPECT_EQ(TCopia_Controllo::Messaggio(codice), u"Non è possibile eseguire la funziona copia (1)."_s);

    TElencoDi_Prenotazione list;
    // The booking covers 1 to 5 July on {A1}, exactly the observed days, so that spot is full and
    // {A2} is empty. It is added before the state is built, because the state's constructor passes
    // the list on to FOcc.
    list.Add(prenotazione_test::Prenotazione(D(7, 1), D(7, 5), {u"{A1}"}));
    const TPeriodoDiOsservazione_PiuGiorni cinque(D(7, 1), true, D(7, 5), true);
    const TStatoSelezione_Finestra stato(cinque, list);
    TStatoPO_PiuCelle_UnGiorno due;
    // One of these two spots is free and the other full, and the answer is still 2: the number of
    // spots is checked before their occupation.
    due.Crea_PerBarraGiorniLiberiSuCella(&cinque, {u"{A1}"_s, u"{A2}"_s}, &stato, nullptr, nullptr);
    EXPECT_FALSE(TCopia_Controllo::PuoiEseguire(&due, codice));
    EXPECT_EQ(codice, 2);
    TStatoPO_PiuCelle_UnGiorno piena;  // busy every observed day
    piena.Crea_PerBarraGiorniLiberiSuCella(&cinque, {u"{A1}"_s}, &stato, nullptr, nullptr);
    EXPECT_FALSE(TCopia_Controllo::PuoiEseguire(&piena, codice));
    EXPECT_EQ(codice, 3);
    TStatoPO_PiuCelle_UnGiorno libera;
    libera.Crea_PerBarraGiorniLiberiSuCella(&cinque, {u"{A2}"_s}, &stato, nullptr, nullptr);
    EXPECT_TRUE(TCopia_Controllo::PuoiEseguire(&libera, codice));
    EXPECT_EQ(codice, 0);
}

// ---------------------------------------------------------------------------------------------
// Spot rectangles, centring and highlights

namespace {

// Position and size are in metres. The converter's scale factor, 30 pixels per metre in these
// tests, turns them into pixels.
std::unique_ptr<TCellaNelSettore> Cella(float a_x, float a_y, float a_w, float a_h) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->Layout_PosX = a_x;
    c->Layout_PosY = a_y;
    c->Layout_Larghezza = a_w;
    c->Layout_Altezza = a_h;
    return c;
}

// Fills in by hand the conversion result that the viewer would supply, so that the geometry can be
// checked without a control on screen. The result is marked as valid, and fields not set here keep
// their initial values.
TouchXY_to_CanvasXY_Result Viewer(float a_zoom, float a_canvasScale, float a_offX, float a_offY) {
    TouchXY_to_CanvasXY_Result t;
    t.RisultatoValido = true;
    t.Zoom = a_zoom;
    t.BitmapCanvasScale = a_canvasScale;
    t.ImageControlOffsetX = a_offX;
    t.ImageControlOffsetY = a_offY;
    return t;
}

}  // namespace

// A round trip: spot in metres to callout rectangle, centre of the rectangle to a tap, tap back to
// metres. The spot starts at (10, 4) and measures 2.5 by 2, so its centre, and the point expected
// back, is (11.25, 5).
TEST(MapSpotGeometry, ATapInTheCalloutRectangleFindsTheSpotAtScreenScaleOneAndTwo) {
    const auto cella = Cella(10, 4, 2.5, 2);
    const TCellaNelSettore& c = *cella;
    for (float scala : {1.0f, 2.0f}) {
        for (float zoom : {0.5f, 2.0f}) {
            SCOPED_TRACE(QStringLiteral("scale %1 zoom %2").arg(scala).arg(zoom).toStdString());
            TConvertitore_Metri_Pixels_Nuovo conv;
            conv.FFattoreDiScala_Metri_Pixels = 30;
            conv.FDeviceScale = scala;
            // The viewer scrolled to (140, 60), its image 8 and 5 points in.
            const TouchXY_to_CanvasXY_Result v = Viewer(zoom, scala, 8, 5);
            const QRectF r = TBeachView_MappaGeometria::Cella_RettangoloCallout(conv, v, c, scala);
            // The screen scale is divided out and multiplied in again, so the expected width
            // depends on the zoom alone: 75 pixels become 37.5 at zoom 0.5 and 150 at zoom 2.
            const double atteso = 2.5 * 30 / scala * scala * zoom;
            EXPECT_NEAR(r.width(), atteso, 0.5);
            // The tap back through the viewer's conversion lands on the spot's centre.
            TImageViewer_Stato stato;
            // This state must agree with the viewer result above in zoom, canvas scale and image
            // offset (8, 5), or the way back would undo a different transformation from the one
            // applied.
            stato.BitmapPresente = true;
            stato.BitmapWidth = 4000;
            stato.BitmapHeight = 4000;
            stato.BitmapCanvasScale = scala;
            stato.VPX = 140;
            stato.VPY = 60;
            stato.Zoom = zoom;
            stato.ImageControlPresente = true;
            stato.ImageControlX = 8;
            stato.ImageControlY = 5;
            const QPointF centro = r.center();
            // The rectangle is in the coordinates of the scrolled content, while a touch is
            // measured from the visible corner. The scroll position (140, 60) is therefore
            // subtracted first.
            const TouchXY_to_CanvasXY_Result tap =
                TTouchXYHelper::TouchXY_to_CanvasXY(&stato, float(centro.x() - 140), float(centro.y() - 60));
            QPointF metri;
            // An assertion, because the metres checked below have a meaning only if the conversion
            // succeeds.
            ASSERT_TRUE(TTouchXYHelper::GetTouchPosInMeters(tap, &conv, metri));
            EXPECT_NEAR(metri.x(), 11.25, 0.1);
            EXPECT_NEAR(metri.y(), 5.0, 0.1);
        }
    }
}

TEST(MapSpotGeometry, CentringSquareHasAMinimumOf12AndTheViewportCentresIt) {
    TConvertitore_Metri_Pixels_Nuovo conv;
    conv.FFattoreDiScala_Metri_Pixels = 30;
    conv.FDeviceScale = 1;
    // 0.2 m at zoom 0.5: 3 pixels, so the square takes 12.
    const QRectF s = TBeachView_MappaGeometria::Cella_RettangoloCentratura(conv, Viewer(0.5, 1, 0, 0), *Cella(10, 10, 0.2, 0.2));
    EXPECT_DOUBLE_EQ(s.width(), 12);
    EXPECT_DOUBLE_EQ(s.height(), 12);
    // The square grows around the spot's own centre: 10 m plus half of 0.2 m is 10.1 m, times 30
    // pixels and zoom 0.5 is 151.5.
    EXPECT_NEAR(s.center().x(), 10.1 * 15, 1e-6);
    // Here 2 by 1 metres at zoom 2 give 120 by 60 pixels, and the square takes the longer side.
    const QRectF g = TBeachView_MappaGeometria::Cella_RettangoloCentratura(conv, Viewer(2, 1, 0, 0), *Cella(10, 10, 2, 1));
    EXPECT_DOUBLE_EQ(g.width(), 120);
    EXPECT_DOUBLE_EQ(g.height(), 120);
    const QPointF vp = TBeachView_MappaGeometria::Viewport_PerCentrare(QRectF(500, 300, 20, 20), 400, 200);
    EXPECT_EQ(vp, QPointF(300, 200));
    // Alignment goes to steps of 1 / scale: 10.26 * 2 = 20.52, taken to 21, then halved to 10.5. A
    // scale of 0 returns the value untouched, which avoids a division by zero.
    EXPECT_FLOAT_EQ(TBeachView_MappaGeometria::Allinea(10.26f, 2), 10.5f);
    EXPECT_FLOAT_EQ(TBeachView_MappaGeometria::Allinea(10.26f, 0), 10.26f);
}

class ColourHighlight : public prenotazione_test::PrenotazioneTest {};

// Over 1 to 3 July, {A1} is booked on the first day only and {A2} from the last day on, so
// touching a single day is enough. {A3} has the colour but starts on the 5th, and {A4} has the
// days but another colour.
TEST_F(ColourHighlight, EverySpotOfTheColourOnAnyOfThreeDays) {
    using prenotazione_test::D;
    TElencoDi_Prenotazione list;
    auto gialla1 = prenotazione_test::Prenotazione(D(7, 1), D(7, 1), {u"{A1}"});
    gialla1->Id = u"{G1}"_s;
    gialla1->ColorId = 1;
    auto gialla2 = prenotazione_test::Prenotazione(D(7, 3), D(7, 8), {u"{A2}"});
    gialla2->Id = u"{G2}"_s;
    gialla2->ColorId = 1;
    auto fuori = prenotazione_test::Prenotazione(D(7, 5), D(7, 8), {u"{A3}"});
    fuori->Id = u"{G3}"_s;
    fuori->ColorId = 1;
    auto blu = prenotazione_test::Prenotazione(D(7, 1), D(7, 3), {u"{A4}"});
    blu->Id = u"{B1}"_s;
    blu->ColorId = 2;
    // The list takes ownership and leaves these pointers empty, so ids and colours have to be set
    // before this point.
    list.Add(std::move(gialla1));
    list.Add(std::move(gialla2));
    list.Add(std::move(fuori));
    list.Add(std::move(blu));
    QStringList sl = TBeachView_Evidenzia::SpotIds_PerColore(&list, 1, Giorni(D(7, 1), D(7, 3)));
    // Sorted so that the comparison doesn't depend on the order in which the spots are found.
    sl.sort();
    EXPECT_EQ(sl, (QStringList{u"{A1}"_s, u"{A2}"_s}));
    // One day: only that day.
    EXPECT_EQ(TBeachView_Evidenzia::SpotIds_PerColore(&list, 1, UnGiorno(D(7, 1))), QStringList{u"{A1}"_s});
    // A period result that was never filled in selects nothing, rather than every spot of the
    // colour.
    EXPECT_TRUE(TBeachView_Evidenzia::SpotIds_PerColore(&list, 1, TPeriodoDiOsservazione_Risolvi_Result{}).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Direct booking commands

class DirectBookingCommands : public prenotazione_test::PrenotazioneTest {};

TEST_F(DirectBookingCommands, EmailTextStateAndMenu) {
    // The expected texts use Italian forms, such as the decimal comma in 25,00.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    using prenotazione_test::D;
    auto b = prenotazione_test::Prenotazione(D(7, 10), D(7, 10), {u"{A1}"});
    b->OspiteNome = u"Mario Rossi"_s;
    b->SetOspiteTelefono(u"+39 333 1234567"_s);
    b->Codice = u"P-12"_s;
    b->Pagato = false;
    b->TotaleResiduo = Currency(25);
    // Whole texts are compared, blank lines included. A stay of one day gives a single "giorno"
    // line, and an unpaid booking adds the amount still due.
    EXPECT_EQ(TBookingDirectCmd::EmailTesto(*b), u"Spett. Mario Rossi\n\nTelefono: +39 333 1234567\n\nPrenotazione P-12\n\n"
                                                 u"  giorno: 10/07/2024\n\n  da pagare: 25,00 €\n\n"_s);
    // TotaleResiduo is still 25 here, yet the payment line must go: the paid flag decides, not the
    // amount. The emptied phone number takes its whole line away as well, and the three-day stay
    // switches to arrival and departure.
    b->Pagato = true;
    b->SetOspiteTelefono(QString());
    b->ImpostaPermanenza(D(7, 10), true, D(7, 12), true);
    EXPECT_EQ(TBookingDirectCmd::EmailTesto(*b),
              u"Spett. Mario Rossi\n\nPrenotazione P-12\n\n  arrivo: 10/07/2024, partenza: 12/07/2024\n\n"_s);
    EXPECT_EQ(TBookingDirectCmd::StatoTesto(TPOTipo_Enum::POTipo_Occupazione), u"In corso"_s);
    EXPECT_EQ(TBookingDirectCmd::StatoTesto(TPOTipo_Enum::POTipo_Prenotazione_InAttesa), u"Da confermare"_s);
    EXPECT_EQ(TBookingDirectCmd::StatoTesto(TPOTipo_Enum::POTipo_NON_SPECIFICATO), u"Prenotazione"_s);
    EXPECT_TRUE(TBookingDirectCmd::PuoiAnnullare(b.get()));
    // The state is forced so that one booking can serve for several cases. Once cancelled it can't
    // be cancelled again, but it can still be deleted.
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    EXPECT_FALSE(TBookingDirectCmd::PuoiAnnullare(b.get()));
    EXPECT_TRUE(TBookingDirectCmd::PuoiEliminare(b.get()));
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione_Terminata);
    EXPECT_FALSE(TBookingDirectCmd::PuoiAnnullare(b.get()));
    // Both checks accept a null booking and answer no, so a caller with nothing selected needs no
    // test of its own.
    EXPECT_FALSE(TBookingDirectCmd::PuoiAnnullare(nullptr));
    EXPECT_FALSE(TBookingDirectCmd::PuoiEliminare(nullptr));
}

}  // namespace BeachView_FinestraRegole_Test_detail
