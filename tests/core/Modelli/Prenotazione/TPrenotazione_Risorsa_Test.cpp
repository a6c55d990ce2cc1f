/*
 * Checks the resource lines of a booking and the list that owns them. A line keeps its own name,
 * dates, spot and package id, and falls back to the catalogue, the booked spot or the booking
 * where one is missing. The list creates lines from a package or from a single resource, or takes
 * over lines already built, and then selects and sorts them. Much depends on whether a line is
 * added to a new booking or to an existing one, since that decides if dates, a package id and an
 * added stamp are written. Lines are marked as deleted rather than removed.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrenotazione_Risorsa_Test_detail {
using namespace prenotazione_test;

using TPrenotazione_Risorsa_Test_O = TRisorseNelPacchetto_OrderBy_Enum;
using Src = TSorgenteDellaRisorsa_Enum;

class RisorseDellaPrenotazione : public PrenotazioneTest {
protected:
    // Reads the shared catalogue, so it is usable only once the fixture has filled it.
    static const TRisorsa* R(const char16_t* a_id) { return TCalvexa::Instance().Risorse()->Find(S(a_id)); }
    static const TPacchetto* Pkg() { return TCalvexa::Instance().Pacchetti()->Find(u"{PK}"_s); }
};

TEST_F(RisorseDellaPrenotazione, ShortCodeIsAShortKeptNameElseTheCatalogueCode) {
    TPrenotazione_Risorsa r;
    r.RisorsaId = u"{SDR}"_s;
    r.RisorsaNome = u"Sd"_s;
    EXPECT_EQ(r.RisolviCodiceCorto(), u"Sd"_s);
    r.RisorsaNome = u"Sdraio blu"_s;
    // The longer name is no use as a short code, so the catalogue supplies SDR, while RisolviNome
    // still prefers the name kept on the line.
    EXPECT_EQ(r.RisolviCodiceCorto(), u"SDR"_s);
    EXPECT_EQ(r.RisolviNome(), u"Sdraio blu"_s);
    r.RisorsaNome.clear();
    EXPECT_EQ(r.RisolviNome(), u"Sdraio"_s);
    r.RisorsaId = u"{NONE}"_s;
    r.RisorsaNome = u"Tavolino"_s;
    // With no catalogue entry there is no code to fall back on, and the kept name is used however
    // long it is.
    EXPECT_EQ(r.RisolviCodiceCorto(), u"Tavolino"_s);
    EXPECT_EQ(r.RisolviRisorsa(), nullptr);
}

TEST_F(RisorseDellaPrenotazione, RentalTimeTextShortAndLong) {
    TPrenotazione_Risorsa r;
    // The old content shows that the output is emptied even when the call returns false because
    // there is no duration.
    QString text = u"x"_s;
    EXPECT_FALSE(r.RisolviTempo_GG_e_Ore(true, text));
    EXPECT_TRUE(text.isEmpty());
    r.TempoGG = 1;
    r.TempoOre = 3;
    EXPECT_TRUE(r.RisolviTempo_GG_e_Ore(true, text));
    // The short form writes the number for one day as well, while the long form below uses a fixed
    // text without a number for exactly one day.
    EXPECT_EQ(text, Format(u"%d %s"_s, {1, TTraduci::Id(2525)}) + u" "_s + Format(TTraduci::Id(2772), {3}));
    EXPECT_TRUE(r.RisolviTempo_GG_e_Ore(false, text));
    EXPECT_EQ(text, TTraduci::Id(2769) + u" "_s + Format(TTraduci::Id(2772), {3}));
    r.TempoGG = 4;
    r.TempoOre = 1;
    EXPECT_TRUE(r.RisolviTempo_GG_e_Ore(false, text));
    // Days and hours choose singular or plural separately: 4 days take the numbered text and 1
    // hour the fixed one.
    EXPECT_EQ(text, Format(TTraduci::Id(2770), {4}) + u" "_s + TTraduci::Id(2771));
    // Zero hours drop both the hour part and the space before it.
    r.TempoOre = 0;
    EXPECT_TRUE(r.RisolviTempo_GG_e_Ore(true, text));
    EXPECT_EQ(text, Format(u"%d %s"_s, {4, TTraduci::Id(2526)}));
}

TEST_F(RisorseDellaPrenotazione, DatesFromDaysKeepTheTimeOnlyForToday) {
    TPrenotazione_Risorsa r;
    r.ImpostaDataDa_GG(DT(7, 10, 15, 30), 3);
    EXPECT_EQ(r.DataDa(), DT(7, 10, 15, 30));
    // The start day counts as the first, so 3 days from 10 July end on 12 July, at the last
    // millisecond of that day.
    EXPECT_EQ(r.DataA(), DateTimeCore::EncodeDateTime(2024, 7, 12, 23, 59, 59, 999));
    r.ImpostaDataDa_GG(DT(7, 17, 9, 0), 1);
    // On a day other than today the 9:00 is cut to midnight, so the resource is taken for the
    // whole day.
    EXPECT_EQ(r.DataDa(), D(7, 17));
    EXPECT_EQ(r.DataA(), DateTimeCore::EncodeDateTime(2024, 7, 17, 23, 59, 59, 999));
    EXPECT_TRUE(r.DeterminaSeUsataNelGiorno(D(7, 17)));
    EXPECT_FALSE(r.DeterminaSeUsataNelGiorno(D(7, 18)));
    EXPECT_FALSE(r.DeterminaSeUsataNelGiorno(D(7, 16)));
    // A zero date is no day at all and is answered with false.
    EXPECT_FALSE(r.DeterminaSeUsataNelGiorno(0));
    TPrenotazione_Risorsa always;
    // A line without dates is in use on every day asked for, until Delete stamps it as removed.
    EXPECT_TRUE(always.DeterminaSeUsataNelGiorno(D(1, 1, 2030)));
    always.Delete();
    EXPECT_EQ(always.RimossaDT, kNow);
    EXPECT_FALSE(always.DeterminaSeUsataNelGiorno(D(1, 1, 2030)));
}

TEST_F(RisorseDellaPrenotazione, DatesFallBackToTheBookedSpotThenToTheBooking) {
    auto b = Prenotazione(D(7, 1), D(7, 20), {});
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 5), D(7, 8)));
    TPrenotazione_Risorsa r;
    TDateTime from = 0, to = 0;
    r.RisolviDate(b.get(), from, to);
    EXPECT_EQ(from, D(7, 1));
    EXPECT_EQ(to, D(7, 20));
    // The number ties the line to the booked spot, whose narrower dates now take precedence over
    // those of the booking.
    r.PostoNellaPrenotazione_NumeroProgressivo = 1;
    r.RisolviDate(b.get(), from, to);
    EXPECT_EQ(from, D(7, 5));
    EXPECT_EQ(to, D(7, 8));
    EXPECT_EQ(r.ResolveSpotId(b.get()), u"{A1}"_s);
    // Start and end fall back separately: the line's own 6 July is used, while the zero end still
    // comes from the spot, 8 July.
    r.ImpostaDataDa_DataA(D(7, 6), 0);
    r.RisolviDate(b.get(), from, to);
    EXPECT_EQ(from, D(7, 6));
    EXPECT_EQ(to, D(7, 8));
    r.RisolviDate(nullptr, from, to);
    // With no booking to fall back on, the missing end comes out as 0 instead of keeping the 8
    // July left by the previous call.
    EXPECT_EQ(to, 0);
    EXPECT_EQ(r.GetBookingSpot(nullptr), nullptr);
    // A spot id on the line itself wins over the spot reached through its number.
    r.CellaId = u"{A3}"_s;
    EXPECT_EQ(r.ResolveSpotId(b.get()), u"{A3}"_s);
}

TEST_F(RisorseDellaPrenotazione, PackageLinesOfANewBookingFromItsOwnPackageKeepNoPackageId) {
    TPrenotazione_Risorsa_Elenco list;
    int calls = 0;
    // The booking's package id is passed in another letter case and is still taken as the same
    // package. The callback runs once for each line created.
    list.AddFrom(Pkg(), u"{pk}"_s, 2, D(7, 10), 3, 0, true, [&calls](TPrenotazione_Risorsa*) { ++calls; });
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(list.ElencoModificato());
    for (const auto& r : list.ReadOnlyList()) {
        EXPECT_TRUE(r->PacchettoId.isEmpty());
        EXPECT_EQ(r->Sorgente, Src::SorgenteDellaRisorsa_Pacchetto);
        EXPECT_EQ(r->Gruppo, 1);
        EXPECT_EQ(r->AggiuntaDT, 0);
        // For a new booking no dates are written; only the duration is kept, in TempoGG.
        EXPECT_EQ(r->DataDa(), 0);
        EXPECT_EQ(r->TempoGG, 3);
    }
    // Two packages were asked for and this line comes to 4 pieces, all of them included in the
    // package.
    EXPECT_EQ(list.ReadOnlyList()[1]->QtaTotale, 4);
    EXPECT_EQ(list.ReadOnlyList()[1]->QtaInclusa, 4);
    // Not due to a package of their own: the package comes from the booking.
    const TPrenotazione_Risorsa* line = list.ReadOnlyList()[0].get();
    // This selection goes by the package id stored on the line, which is empty here, so neither
    // line is returned.
    EXPECT_TRUE(list.Select_RisorsePerIlPosto_DovuteAlPacchettoDelPosto_NonEliminate(QString(), 1).isEmpty());
    EXPECT_EQ(line->RisolviPacchetto(QString()), nullptr);
    EXPECT_EQ(line->RisolviPacchetto(u"{PK}"_s), Pkg());

    // Added later to an existing booking: its own package, a new group, today's dates.
    list.AddFrom(Pkg(), u"{PK}"_s, 1, DT(7, 10, 11, 0), 2, 0, false);
    ASSERT_EQ(list.Count(), 4);
    const TPrenotazione_Risorsa* later = list.ReadOnlyList()[2].get();
    EXPECT_EQ(later->PacchettoId, u"{PK}"_s);
    EXPECT_EQ(later->Gruppo, 2);
    // Positions carry on from the lines already there: two exist, so this one is third. The group
    // number likewise goes from 1 to 2.
    EXPECT_EQ(later->PosizioneOrdinale, 3);
    EXPECT_EQ(later->AggiuntaDT, kNow);
    EXPECT_EQ(later->DataDa(), DT(7, 10, 11, 0));
    EXPECT_EQ(later->RisolviPacchetto(QString()), Pkg());
    // A null package adds nothing and is not an error.
    list.AddFrom(nullptr, QString(), 1, 0, 0, 0, false);
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(RisorseDellaPrenotazione, LinesOfASpotTiedToAnotherBookedSpotAreNotSelected) {
    TPrenotazione_Risorsa_Elenco list;
    auto add = [&list](int32_t a_pss, const char16_t* a_pkg) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->CellaId = u"{A1}"_s;
        r->PostoNellaPrenotazione_NumeroProgressivo = a_pss;
        r->PacchettoId = S(a_pkg);
        list.Add_JSONReader(std::move(r));
        // The list holds its lines through smart pointers, so this raw pointer stays valid as more
        // lines are added, for as long as the list keeps the line.
        return list.ReadOnlyList().back().get();
    };
    TPrenotazione_Risorsa* pkgOn2 = add(2, u"{PK}");
    TPrenotazione_Risorsa* pkgOnNone = add(0, u"{PK}");
    TPrenotazione_Risorsa* extraOn2 = add(2, u"");
    TPrenotazione_Risorsa* extraOnNone = add(0, u"");
    using L = QList<TPrenotazione_Risorsa*>;
    // Number 0 means not tied to a booked spot, so such a line fits each number asked for. The
    // line tied to spot 2 is left out for spot 1 although its spot id is the same.
    EXPECT_EQ(list.Select_RisorsePerIlPosto_DovuteAlPacchettoDelPosto_NonEliminate(u"{A1}"_s, 1), L{pkgOnNone});
    EXPECT_EQ(list.Select_RisorsePerIlPosto_DovuteAlPacchettoDelPosto_NonEliminate(u"{A1}"_s, 2),
              (L{pkgOn2, pkgOnNone}));
    EXPECT_EQ(list.Select_RisorsePerIlPosto_NonDovuteAlPacchettoDelPosto_NonEliminate(u"{A1}"_s, 1), L{extraOnNone});
    EXPECT_EQ(list.Select_RisorsePerIlPosto_NonDovuteAlPacchettoDelPosto_NonEliminate(u"{A1}"_s, 2),
              (L{extraOn2, extraOnNone}));
    extraOnNone->Delete();
    EXPECT_EQ(list.Select_RisorsePerIlPosto_NonDovuteAlPacchettoDelPosto_NonEliminate(u"{A1}"_s, 1), L{});
    EXPECT_EQ(list.Select_byCellaId(u"{A2}"_s, TPrenotazione_Risorsa_Test_O::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO), L{});
    // An empty spot id selects all lines, and the one just deleted is among them: this selection
    // does not filter out deletions.
    EXPECT_EQ(list.Select_byCellaId(QString(), TPrenotazione_Risorsa_Test_O::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO).size(), 4);
    // Lines taken in through Add_JSONReader do not count as a change to the list, and neither does
    // deleting a line directly.
    EXPECT_FALSE(list.ElencoModificato());
    // The lines were given no position, yet the third one added answers to 3, so positions follow
    // the order of adding and start at 1.
    EXPECT_EQ(list.Find_byOrdinalPosition(3), extraOn2);
}

TEST_F(RisorseDellaPrenotazione, OneLineByHandGetsItsDatesWhenTyped) {
    TPrenotazione_Risorsa_Elenco list;
    EXPECT_EQ(list.AddFromRisorsa(nullptr, 1, 0, 0, 0, false, nullptr), nullptr);
    TPrenotazione_Risorsa* r = list.AddFromRisorsa(R(u"{SDR}"), 2, D(7, 12), 0, 0, true, nullptr);
    EXPECT_EQ(r->Sorgente, Src::SorgenteDellaRisorsa_Manuale);
    EXPECT_EQ(r->QtaTotale, 2);
    // Without a package nothing is included, so the whole quantity is extra.
    EXPECT_EQ(r->QtaExtra, 2);
    // The 12 July passed in is not stored, because no row says that the user typed the dates.
    EXPECT_EQ(r->DataDa(), 0);
    EXPECT_EQ(r->Gruppo, 0);
    // Unlike AddFrom, this call leaves the changed flag alone.
    EXPECT_FALSE(list.ElencoModificato());
    TAcquisti_RowModel typed;
    // This flag makes the list store the dates: 2 days from 12 July run to the end of 13 July.
    typed.DateDigitateDallUtente = true;
    TPrenotazione_Risorsa* t = list.AddFromRisorsa(R(u"{SDR}"), 1, D(7, 12), 2, 0, true, &typed);
    EXPECT_EQ(t->PosizioneOrdinale, 2);
    EXPECT_EQ(t->DataDa(), D(7, 12));
    EXPECT_EQ(t->DataA(), DateTimeCore::EncodeDateTime(2024, 7, 13, 23, 59, 59, 999));
}

TEST_F(RisorseDellaPrenotazione, SortByPositionThenNameAndOrderZeroKeepsTheList) {
    TPrenotazione_Risorsa_Elenco list;
    auto add = [&list](int32_t a_pos, const char16_t* a_nome) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->PosizioneOrdinale = a_pos;
        r->RisorsaNome = S(a_nome);
        list.Add_JSONReader(std::move(r));
    };
    add(2, u"b");
    add(1, u"z");
    add(2, u"a");
    auto names = [&list](TPrenotazione_Risorsa_Test_O a_order) {
        QString out;
        for (const auto* r : list.RisorseToArray(a_order)) out += r->RisorsaNome;
        return out;
    };
    // z has position 1 and comes first; a and b share position 2 and are put in order by name.
    EXPECT_EQ(names(TPrenotazione_Risorsa_Test_O::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE), u"zab"_s);
    EXPECT_EQ(names(TPrenotazione_Risorsa_Test_O::RisorseNelPacchetto_OrderBy_NOME), u"abz"_s);
    // With no order given the lines come back as they were added.
    EXPECT_EQ(names(TPrenotazione_Risorsa_Test_O::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO), u"bza"_s);
}

TEST_F(RisorseDellaPrenotazione, EqualityCopyAndClear) {
    TPrenotazione_Risorsa a;
    a.RisorsaId = u"{SDR}"_s;
    a.ImpostaDataDa_DataA(D(7, 1), D(7, 2));
    a.PrezzoExtra = C("3.5");
    const auto b = a.DeepClone();
    EXPECT_TRUE(a.IsEqualTo(b.get()));
    // The purchase row number takes part in the comparison, so changing it alone makes the lines
    // differ.
    b->Acquisto_RowCella_NumProgr = 1;
    EXPECT_FALSE(a.IsEqualTo(b.get()));
    EXPECT_FALSE(a.IsEqualTo(nullptr));
    TPrenotazione_Risorsa_Elenco list;
    list.Clear();
    EXPECT_FALSE(list.ElencoModificato());
    // Taking in a line this way leaves the flag false, so the true below is due to Clear.
    list.Add_JSONReader(a.DeepClone());
    list.Clear();
    EXPECT_TRUE(list.ElencoModificato());
    a.SetModified();
    EXPECT_EQ(a.ModificataDT, kNow);
}

}  // namespace
