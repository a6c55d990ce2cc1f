/*
 * Exercises the panel that changes the dates of a spot or of a resource. A test opens it with
 * ApriPosto or ApriRisorsa, which sets the limits, moves the first and last day by steppers or
 * calendar, and then saves with Salva or Chiudi(true). Saving a spot also moves the resources
 * bound to it, adjusts the booking and writes linked history events. First days are kept at
 * midnight and last days normally at the final millisecond of the day, so expected values use Fine
 * for an end, or DateOf where the day alone matters.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Scheda/PrenotazioneScheda_ModificaDate_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace ModificaDate_Test_detail {

using DateTimeCore::DateOf;
using DateTimeCore::EncodeTime;
using Kind = TCfg_SelectDateFromCalendar_DateKind;
// The last millisecond of a July day: Fine(15) is 15 July 23:59:59.999, whereas D(7, 15) is its
// midnight.
TDateTime Fine(int a_d) { return D(7, a_d) + EncodeTime(23, 59, 59, 999); }
// Uses the program's own date formatting, so the expected texts do not depend on one date format.
QString G(int a_d) { return DateToStr(D(7, a_d)); }

// The booking of the spot 10 to 15 July on {A1}; a day list of {A1} from a_da to a_a with 7 and
// 17 July busy, the other days free.
std::unique_ptr<TAggiungiGG_Day_List> GiorniLiberi(int a_da, int a_a) {
    auto l = std::make_unique<TAggiungiGG_Day_List>(u"{A1}"_s, D(7, a_da), D(7, a_a));
    for (int g = a_da; g <= a_a; ++g) {
        // The spot's own days, 10 to 15 July, are entered as occupied as well. The busy days 7 and
        // 17 then leave 8 and 9 free before the spot and 16 free after it.
        if (g == 7 || g == 17 || (g >= 10 && g <= 15))
            l->AddOccupaid(D(7, g), u"{A1}"_s);
        else
            l->AddFree(D(7, g), u"{A1}"_s);
    }
    return l;
}

class ModificaDate : public PrenotazioneTest {
protected:
    // One test calls this again for each of its cases, so it has to rebuild the booking and the
    // spot completely.
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FPO = Prenotazione(D(7, 10), D(7, 15), {});
        // The spot covers the same days as the booking, so moving it beyond either end affects the
        // booking's dates too.
        FPO->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 10), Fine(15)));
        FPSS = FPO->PosizioniSullaSpiaggia()->List().front().get();
    }
    std::unique_ptr<TPrenotazione> FPO;
    // Points into the list of FPO and is valid for that booking only; it must be read again
    // whenever FPO is replaced.
    TPosizioneSullaSpiaggia* FPSS = nullptr;
};

TEST_F(ModificaDate, SpotLimitsFollowTheFreeDaysOfTheDayList) {
    struct Caso {
        const char* nome;
        int listaDa, listaA;  // 0: no day list
        int min, max;
    } casi[] = {
        {"8 and 9 free, 16 free", 1, 31, 8, 16},
        {"observed only from 10 July", 10, 31, 10, 16},
        {"no day list: shortening only", 0, 0, 10, 15},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A start of 0 gives a null list. Otherwise the list is declared before the panel and so
        // outlives it.
        auto lista = c.listaDa ? GiorniLiberi(c.listaDa, c.listaA) : nullptr;
        TModificaDate_Pannello p;
        p.ApriPosto(FPO.get(), FPSS, lista.get());
        // The free days next to the spot widen the limits: 10 goes back to 8 and 15 forward to 16.
        // A list that starts on 10 July knows nothing of the days before, so the minimum stays at
        // 10; without a list both old days remain the limits.
        EXPECT_EQ(DateOf(p.Limiti().FDataEsternaMin), D(7, c.min));
        EXPECT_EQ(DateOf(p.Limiti().FDataEsternaMax), D(7, c.max));
        EXPECT_EQ(p.TestoDataDa_Info(), u"minimo "_s + G(c.min));
        EXPECT_EQ(p.TestoDataA_Info(), u"massimo "_s + G(c.max));
    }
}

TEST_F(ModificaDate, SteppersStopAtTheBoundsAndMoveAOneDaySpan) {
    auto lista = GiorniLiberi(1, 31);
    TModificaDate_Pannello p;
    p.ApriPosto(FPO.get(), FPSS, lista.get());
    EXPECT_TRUE(p.DataDa_Meno());
    EXPECT_TRUE(p.DataDa_Meno());
    // The steps went from 10 to 9 to 8 July. A refused step returns false and leaves the date as
    // it was.
    EXPECT_FALSE(p.DataDa_Meno());  // 8 July is the minimum
    EXPECT_EQ(p.DataDa_Nuova(), D(7, 8));
    EXPECT_TRUE(p.DataA_Piu());
    EXPECT_FALSE(p.DataA_Piu());  // 16 July is the maximum
    // 8 to 16 July is 9 days with both ends counted. The range passes the booking's 10 to 15 July,
    // hence the second line, and the count differs from the former 6, hence the third.
    EXPECT_EQ(p.TestoNumeroDiGG_Nuovo(),
              u"9 gg\nVerranno modificate le date della prenotazione.\nGli importi degli acquisti non vengono ricalcolati."_s);
    // down to one day, then the span moves as a block
    while (p.DataA_Meno() && p.DataA_Nuova() > p.DataDa_Nuova()) {
    }
    // Eight steps take the last day from 16 to 8 July. The loop stops as soon as the two days are
    // equal, so the span is exactly one day.
    EXPECT_EQ(p.DataDa_Nuova(), p.DataA_Nuova());
    // Just the first three characters are compared, because notes follow the count.
    EXPECT_EQ(p.TestoNumeroDiGG_Nuovo().left(3), u"1 g"_s);
    const TDateTime giorno = p.DataDa_Nuova();
    EXPECT_TRUE(p.DataDa_Piu());
    // With one day left, the first day cannot move forward alone without passing the last, so both
    // move together, from 8 to 9 July.
    EXPECT_EQ(p.DataDa_Nuova(), giorno + 1);
    EXPECT_EQ(p.DataA_Nuova(), giorno + 1);

    // the resource panel's first-day plus on one day does nothing
    TPrenotazione_Risorsa r;
    r.ImpostaDataDa_DataA(D(7, 12), Fine(12));
    TModificaDate_Pannello pr;
    pr.ApriRisorsa(FPO.get(), &r);
    EXPECT_FALSE(pr.DataDa_Piu());
    EXPECT_EQ(pr.TestoNumeroDiGG_Nuovo(), u"1 g"_s);
}

// The purchases are not priced again for the new days: the days text says so whenever the
// number of days changes, and only then.
TEST_F(ModificaDate, ADifferentNumberOfDaysSaysTheAmountsAreNotRecalculated) {
    const QString nota = u"Gli importi degli acquisti non vengono ricalcolati."_s;
    // The range goes from 10-15 (6 days) to 10-16 (7), then 10-14 (5), then 9-14 (6 again).
    auto lista = GiorniLiberi(1, 31);
    TModificaDate_Pannello p;
    p.ApriPosto(FPO.get(), FPSS, lista.get());
    EXPECT_EQ(p.TestoNumeroDiGG_Nuovo(), u"6 gg"_s);  // as it was
    ASSERT_TRUE(p.DataA_Piu());
    EXPECT_EQ(p.TestoNumeroDiGG_Nuovo(), u"7 gg\nVerranno modificate le date della prenotazione.\n"_s + nota);
    ASSERT_TRUE(p.DataA_Meno());
    ASSERT_TRUE(p.DataA_Meno());
    // No line about the booking's dates here: 10 to 14 July stays within the booking, unlike 10 to
    // 16 before.
    EXPECT_EQ(p.TestoNumeroDiGG_Nuovo(), u"5 gg\n"_s + nota);
    ASSERT_TRUE(p.DataDa_Meno());  // the same five days plus one earlier: six again
    // The range is no longer the original one, but its length is. The note depends on the number
    // of days, so it is gone; other lines may still be present, which is why the whole text is not
    // compared.
    EXPECT_FALSE(p.TestoNumeroDiGG_Nuovo().contains(nota)) << p.TestoNumeroDiGG_Nuovo().toStdString();
}

TEST_F(ModificaDate, CalendarRefusesDaysOutsideTheBoundsAndCrossings) {
    auto lista = GiorniLiberi(1, 31);
    TModificaDate_Pannello p;
    p.ApriPosto(FPO.get(), FPSS, lista.get());
    // The first two cases lie outside the limits of 8 and 16 July. The next two lie within them
    // but would put the last day before the first, or the first after the last. An empty string
    // means that the choice was accepted.
    struct Caso {
        Kind kind;
        int giorno;
        QString atteso;
    } casi[] = {
        {Kind::csdfcdk_DateStart, 7, u"La data non può essere precedente a "_s + G(8) + u"."_s},
        {Kind::csdfcdk_DateEnd, 17, u"La data non può essere successiva a "_s + G(16) + u"."_s},
        {Kind::csdfcdk_DateEnd, 9, u"La data non può essere precedente a "_s + G(10) + u" (data iniziale della prenotazione)."_s},
        {Kind::csdfcdk_DateStart, 16, u"La data non può essere successiva a "_s + G(15) + u" (data finale della prenotazione)."_s},
        {Kind::csdfcdk_DateEnd, 16, QString()},
    };
    // The order matters: the accepted choice moves the last day to 16 July, and had it run
    // earlier, a first day of 16 July would no longer cross it.
    for (const Caso& c : casi) EXPECT_EQ(p.ScegliDaCalendario(c.kind, D(7, c.giorno)), c.atteso) << c.giorno;
    // The last day comes from the one accepted choice; the four refused ones changed neither date.
    EXPECT_EQ(p.DataA_Nuova(), D(7, 16));
    EXPECT_EQ(p.DataDa_Nuova(), D(7, 10));
    // The calendar note still gives the dates from when the panel was opened, not the newly chosen
    // last day.
    EXPECT_TRUE(p.InfoCalendario(Kind::csdfcdk_DateEnd).startsWith(u"Date precedente: Da "_s + G(10) + u" a "_s + G(15) + u"."_s));
}

TEST_F(ModificaDate, SavingASpotWritesSpotResourcesThenBookingUnderOneNumber) {
    auto lista = GiorniLiberi(1, 31);
    // a sunbed from the spot's first day to 12 July, bound to the spot
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    r->PosizioneOrdinale = 1;
    r->RisorsaId = u"{SDR}"_s;
    r->CellaId = u"{A1}"_s;
    // This number is what binds the sunbed to the spot, so that saving the spot considers it.
    r->PostoNellaPrenotazione_NumeroProgressivo = FPSS->NumeroProgressivo;
    r->TempoGG = 3;
    r->ImpostaDataDa_DataA(D(7, 10), Fine(12));
    FPO->Risorse()->Add_JSONReader(std::move(r));
    // Counted just before the panel is used, so that mid(prima) later yields the events of this
    // save alone.
    const int prima = FPO->EventiAccaduti_Count();

    TModificaDate_Pannello p;
    p.ApriPosto(FPO.get(), FPSS, lista.get());
    ASSERT_TRUE(p.DataDa_Meno());
    ASSERT_TRUE(p.DataA_Piu());
    const TModificaDateOmbrellone_Risultato esito = p.Salva();
    EXPECT_TRUE(esito.Save);
    // The result carries the old and the new range as plain days, without the time of day.
    EXPECT_EQ(esito.Old_DateStart, D(7, 10));
    EXPECT_EQ(esito.New_DateEnd, D(7, 16));
    EXPECT_FALSE(p.Salva().Save);  // once per opening

    EXPECT_EQ(FPSS->DataDa, D(7, 9));
    EXPECT_EQ(FPSS->DataA, Fine(16));
    const TPrenotazione_Risorsa* sdraio = FPO->Risorse()->Find_byOrdinalPosition(1);
    // The first day was the same as the spot's old one, 10 July, so it follows to 9 July.
    EXPECT_EQ(sdraio->DataDa(), D(7, 9));
    EXPECT_EQ(sdraio->DataA(), Fine(12));  // its last day was not the spot's
    // Following the spot moves the date but leaves TempoGG at its former value.
    EXPECT_EQ(sdraio->TempoGG, 3);
    // The booking grows with its spot, from 10-15 to 9-16 July.
    EXPECT_EQ(DateOf(FPO->DataOraDa()), D(7, 9));
    EXPECT_EQ(DateOf(FPO->DataOraA()), D(7, 16));

    const QList<TPrenotazione_Storia_Item*> eventi = FPO->EventiAccaduti()->ToArray().mid(prima);
    // One event each for the spot, the sunbed and the booking, in that order.
    ASSERT_EQ(eventi.size(), 3);
    // The number that ties the events together is the position of the first one in the history:
    // with 2 earlier events it would be 3.
    const int g = prima + 1;
    EXPECT_EQ(eventi[0]->EventoTipo, TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaDateOmbrellone);
    // The spot's event opens the group. Its own field stays 0 and the number appears in its text,
    // whereas the booking's event holds it in the field.
    EXPECT_EQ(eventi[0]->EventsGroupNumber, 0);
    EXPECT_TRUE(eventi[0]->Descrizione.startsWith(u"[%1] "_s.arg(g))) << eventi[0]->Descrizione.toStdString();
    // Both ends count: 10 to 15 July is 6 days, 9 to 16 July is 8.
    EXPECT_TRUE(eventi[0]->Descrizione.endsWith(G(10) + u"-"_s + G(15) + u" 6 gg a "_s + G(9) + u"-"_s + G(16) + u" 8 gg."_s));
    EXPECT_EQ(eventi[1]->EventoTipo, TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaDateRisorsa);
    // Only the first day is named, since the last one did not change.
    EXPECT_EQ(eventi[1]->Descrizione, u"[%1] Sdraio DA: %2 > %3."_s.arg(g).arg(G(10), G(9)));
    EXPECT_EQ(eventi[2]->EventoTipo, TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaDate);
    EXPECT_EQ(eventi[2]->EventsGroupNumber, g);
}

// A resource on the spot's last day follows it to 00:00 of the new last day; one with days of its
// own elsewhere stays.
TEST_F(ModificaDate, ResourcesFollowTheSpotOnlyOnItsOldDays) {
    // The expected ends are full date-times because the hour tells the cases apart: a last day
    // that followed is at midnight of the 14th, an untouched one is still at Fine(13). A null
    // testo means that no event is expected for the resource.
    struct Caso {
        const char* nome;
        int da, a;        // the resource's own days
        TDateTime daAtteso, aAtteso;
        const char* testo;  // after "[g] Sdraio "
    } casi[] = {
        {"both ends", 10, 15, D(7, 11), D(7, 14), "DA+A"},
        {"last day only", 12, 15, D(7, 12), D(7, 14), "A"},
        {"neither", 12, 13, D(7, 12), Fine(13), nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case needs the spot back on 10 to 15 July and a booking without the previous
        // resource; this also renews FPSS.
        SetUp();
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->PosizioneOrdinale = 1;
        r->RisorsaId = u"{SDR}"_s;
        r->CellaId = u"{A1}"_s;
        r->PostoNellaPrenotazione_NumeroProgressivo = FPSS->NumeroProgressivo;
        r->ImpostaDataDa_DataA(D(7, c.da), Fine(c.a));
        FPO->Risorse()->Add_JSONReader(std::move(r));
        TModificaDate_Pannello p;
        // Without a day list the spot can only be shortened, which is enough for 11 to 14 July.
        p.ApriPosto(FPO.get(), FPSS, nullptr);
        ASSERT_TRUE(p.ScegliDaCalendario(Kind::csdfcdk_DateStart, D(7, 11)).isEmpty());
        ASSERT_TRUE(p.ScegliDaCalendario(Kind::csdfcdk_DateEnd, D(7, 14)).isEmpty());
        const int prima = FPO->EventiAccaduti_Count();
        ASSERT_TRUE(p.Salva().Save);
        const TPrenotazione_Risorsa* s = FPO->Risorse()->Find_byOrdinalPosition(1);
        EXPECT_EQ(s->DataDa(), c.daAtteso);
        EXPECT_EQ(s->DataA(), c.aAtteso);
        // The spot's own end keeps the last millisecond of the day, even where the resource's end
        // was set to midnight.
        EXPECT_EQ(FPSS->DataA, Fine(14));
        const QList<TPrenotazione_Storia_Item*> eventi = FPO->EventiAccaduti()->ToArray().mid(prima);
        // The resource's event stands between those of the spot and the booking, hence index 1.
        // Its text lists just the ends that moved.
        if (c.testo) {
            ASSERT_EQ(eventi.size(), 3);
            const QString da = u"DA: "_s + G(10) + u" > "_s + G(11);
            const QString a = u"A: "_s + G(15) + u" > "_s + G(14);
            const QString atteso = QString::fromUtf8(c.testo) == u"A"_s ? a : da + u", "_s + a;
            EXPECT_EQ(eventi[1]->Descrizione, u"[%1] Sdraio "_s.arg(prima + 1) + atteso + u'.');
        } else {
            EXPECT_EQ(eventi.size(), 2);  // the spot and the booking
        }
    }
}

TEST_F(ModificaDate, ResourceLimitsByBookingStateAndItsSave) {
    FPO = Prenotazione(D(7, 10), D(7, 20), {u"{A1}"});
    // It has no dates of its own, so the panel starts from the booking's range, 10 to 20 July.
    TPrenotazione_Risorsa r;
    r.RisorsaId = u"{SDR}"_s;
    TModificaDate_Pannello p;
    p.ApriRisorsa(FPO.get(), &r);
    EXPECT_EQ(p.TestoDataDa_Info(), u"fino a "_s + G(10));
    EXPECT_EQ(p.TestoDataA_Info(), u"fino a "_s + G(20));
    EXPECT_TRUE(p.Chiudi(true));
    EXPECT_EQ(DateOf(r.DataDa()), D(7, 10));
    EXPECT_EQ(r.DataA(), Fine(20));
    // Saving the resource itself does set the length: 10 to 20 July is 11 days with both ends
    // counted.
    EXPECT_EQ(r.TempoGG, 11);
    const TPrenotazione_Storia_Item* e = FPO->EventiAccaduti()->ToArray().last();
    // Old and new range read the same, because a resource without dates is described with the
    // booking's days.
    EXPECT_EQ(e->Descrizione, u"Sdraio da %1-%2 (11 gg) a %1-%2 (11 gg)."_s.arg(G(10), G(20)));

    // an occupation that arrived on the 12th: the first day cannot go before it
    FPO->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
    // The arrival has an hour, but the limit is compared by day: 12 July instead of the booking's
    // 10.
    FPO->ArrivatoDataOra = D(7, 12) + EncodeTime(9, 0, 0, 0);
    TPrenotazione_Risorsa r2;
    // The same panel is opened again for another resource, and each opening can be saved anew.
    p.ApriRisorsa(FPO.get(), &r2);
    EXPECT_EQ(DateOf(p.Limiti().FDataEsternaMin), D(7, 12));
    // Ends by itself: on a resource the step back returns false once the last day has reached the
    // first, here 12 July.
    while (p.DataA_Meno()) {
    }
    // The whole text is compared, so no note about amounts follows for a resource although its
    // last day was moved.
    EXPECT_EQ(p.TestoNumeroDiGG_Nuovo(), u"1 g"_s);
    EXPECT_TRUE(p.Chiudi(true));
    EXPECT_EQ(r2.TempoGG, 1);

    // an ended occupation: the first day is fixed, the last may still change
    FPO->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione_Terminata);
    TPrenotazione_Risorsa r3;
    p.ApriRisorsa(FPO.get(), &r3);
    EXPECT_FALSE(p.PuoiModificareDataDa());
    // Tapping a date that cannot be changed returns the reason; an empty string, as for the last
    // day below, means that it may be edited.
    EXPECT_EQ(p.TapDataDa(), u"Non è possibile modificare la data iniziale."_s);
    EXPECT_EQ(p.TapDataA(), QString());
    // a removed resource: nothing changes, "Salva" still reports true
    TPrenotazione_Risorsa r4;
    r4.RimossaDT = D(7, 11);
    p.ApriRisorsa(FPO.get(), &r4);
    EXPECT_EQ(p.TapDataA(), u"Non è possibile modificare le date."_s);
    EXPECT_TRUE(p.Chiudi(true));
    // The last day is still zero, so the true returned by Chiudi does not tell that dates were
    // written.
    EXPECT_EQ(r4.DataA(), 0);
}

}  // namespace ModificaDate_Test_detail
