/*
 * Checks moving one booked spot of a booking to another spot, other days or both. Prenotazione()
 * builds the same starting booking for each case and Topologia() the beach it refers to;
 * MoveSpotTo then changes the booking in place or refuses with a message. Descrivi() writes the
 * whole result as one line, so a case compares spots, displacements, equipment and days together.
 * Today decides which days count as past, so a test whose result depends on it fixes the clock
 * before the move.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "../RootTestSupport.h"
#include "Modelli/Scheda/SpostaDate_e_Posto_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace SpostaDate_e_Posto_Test_detail {

using DateTimeCore::DateOf;
using DateTimeCore::EncodeDate;
using Evento = TPrenotazione_Storia_EventoTipo_Enum;

// Days are added to 1 July instead of being encoded, so numbers outside the month work too: J(0)
// is 30 June.
TDateTime J(int a_day) { return EncodeDate(2024, 7, 1) + (a_day - 1); }
// The last millisecond of a day. The expected texts show it, as "*", where a spot has been
// shortened, while a spot's end that was entered as a plain date stays at midnight.
TDateTime EndOf(int a_day) { return J(a_day) + DateTimeCore::EncodeTime(23, 59, 59, 999); }

// A day as its number counted from 1 July ("-29" is 1 June), "*" after an end at 23:59:59.999
// and "?" after any other time of day.
QString Giorno(TDateTime a_dt, bool a_fine) {
    if (DateOf(a_dt) == 0) return u"0"_s;
    // The first of July must give 1, hence the + 1: 1 June is 30 days earlier, so -30 + 1 = -29.
    QString t = QString::number(int(DateOf(a_dt) - J(1)) + 1);
    const TDateTime ora = a_dt - DateOf(a_dt);
    // The match is exact to the millisecond, so an end at 23:59:59 would show "?". With a_fine
    // false the end-of-day time is marked "?" as well, since a first day is expected at midnight.
    if (a_fine && a_dt == EndOf(int(DateOf(a_dt) - J(1)) + 1))
        t += u'*';
    else if (ora > 0)
        t += u'?';
    return t;
}

// Used for the expected texts and also for the codes of the spots in Topologia(), so {A1} reads A1
// in both.
QString Codice(const QString& a_cella) { return QString(a_cella).remove(u'{').remove(u'}'); }

// Every booked spot ("number:spot first-last", "x" when deleted, the purchase row, "<" the spot
// it was moved from), every displacement, every piece of equipment on a spot and the booking's
// days, as one text.
QString Descrivi(const TPrenotazione& a_po) {
    QStringList posti;
    for (const TPosizioneSullaSpiaggia* p : a_po.PosizioniSullaSpiaggia()->ToArray()) {
        // For example "3:A2 14-15 r1003 <A1" is the third spot added, on A2 for 14 and 15 July, on
        // purchase row 1003 and moved from A1.
        QString t = u"%1:%2 %3-%4"_s.arg(p->NumeroProgressivo).arg(Codice(p->CellaId), Giorno(p->DataDa, false),
                                         Giorno(p->DataA, true));
        if (p->IsDeleted()) t += u" x"_s;
        t += u" r"_s + QString::number(p->AcquistoRiga_NumeroProgressivoDiInserimento);
        if (!p->SpostamentoDaId().isEmpty()) t += u" <"_s + Codice(p->SpostamentoDaId());
        posti << t;
    }
    QStringList spostamenti;
    // The list can be null in a booking without displacements; its section then stays empty and
    // the text shows two separators in a row.
    if (a_po.SpotDisplacementList())
        for (const TBooking_Spot_Displacement* d : a_po.SpotDisplacementList()->ToArray())
            spostamenti << u"%1#%2>%3#%4 %5/%6"_s.arg(Codice(d->Da_SpotId)).arg(d->Da_PSS_Num).arg(Codice(d->A_SpotId))
                               .arg(d->A_PSS_Num)
                               .arg(Giorno(d->Da_LastDate, false), Giorno(d->A_FirstDate, false));
    QStringList attrezzatura;
    for (const auto& r : a_po.Risorse()->ReadOnlyList()) {
        // Removed equipment and equipment tied to no spot is left out, so a sunbed that does not
        // follow a move is simply missing from the expected text.
        if (r->IsDeleted() || r->CellaId.isEmpty()) continue;
        attrezzatura << u"%1#%2 %3-%4"_s.arg(Codice(r->CellaId)).arg(r->PostoNellaPrenotazione_NumeroProgressivo)
                            .arg(Giorno(r->DataDa(), false), Giorno(r->DataA(), true));
    }
    // The booking's last day is written as a bare number, without Giorno, so its time of day does
    // not take part in the comparison.
    return posti.join(u" | "_s) + u" || "_s + spostamenti.join(u" "_s) + u" || "_s + attrezzatura.join(u" "_s) +
           u" || "_s + Giorno(a_po.DataOraDa(), false) + u"-"_s + QString::number(int(DateOf(a_po.DataOraA()) - J(1)) + 1);
}

// Spot {A1} from 10 to 19 July (purchase 1, row 1) with a sunbed for 12 to 17 July; spot {A3}
// from 10 to 12 July with its own sunbed; one earlier history event of group 4.
std::unique_ptr<TPrenotazione> Prenotazione() {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B1}"_s;
    b->Codice = u"P1"_s;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->ImpostaPermanenza(J(10), true, J(19), true);
    // The spots refer to the purchase and to its rows by number. The purchase's number is read
    // back after Add, and the row numbers 1 and 2 are set here, one for each spot.
    auto acquisto = std::make_unique<TPOS_Acquisto>();
    for (int n = 1; n <= 2; ++n) {
        auto riga = std::make_unique<TAcquisti_RowModel>();
        riga->NumeroProgressivoDiInserimento = n;
        acquisto->Add(std::move(riga));
    }
    const int32_t numAcquisto = b->POS_Acquisti()->Add(std::move(acquisto))->NumeroProgressivo;
    // The end is a plain date at midnight, so a spot that no move has touched prints without "*".
    // The numbers 1 and 2 used by the tests follow the order in which the two spots are added
    // below.
    const auto posto = [&](const QString& a_cella, int a_da, int a_a, int32_t a_riga) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->Id = u"{P-"_s + a_cella + u'}';
        p->CellaId = a_cella;
        p->SpiaggiaId = u"{S1}"_s;
        p->DataDa = J(a_da);
        p->DataA = J(a_a);
        p->Acquisto_NumeroProgressivo = numAcquisto;
        p->AcquistoRiga_NumeroProgressivoDiInserimento = a_riga;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    };
    posto(u"{A1}"_s, 10, 19, 1);
    posto(u"{A3}"_s, 10, 12, 2);
    // a_posto has to be the number of the booked spot on a_cella, because equipment is tied to its
    // spot by both. Each sunbed takes the next ordinal so that the two stay distinct.
    const auto lettino = [&](const QString& a_cella, int32_t a_posto, int a_da, int a_a) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->PosizioneOrdinale = b->Risorse()->GetPosizioneOrdinaleMax() + 1;
        r->RisorsaId = u"{LETTINO}"_s;
        r->QtaTotale = 1;
        r->CellaId = a_cella;
        r->PostoNellaPrenotazione_NumeroProgressivo = a_posto;
        r->Gruppo = 1;
        // The end is the last millisecond of the day, unlike that of the spots. The untouched
        // sunbed of A3 therefore reads "10-12*" in every expected text, while the part carried to
        // a new spot reads without "*".
        r->ImpostaDataDa_DataA(J(a_da), EndOf(a_a));
        b->Risorse()->Add_JSONReader(std::move(r));
    };
    lettino(u"{A1}"_s, 1, 12, 17);
    lettino(u"{A3}"_s, 2, 10, 12);
    // Gives the history a highest group of 4, so the events of a move are expected in group 5. The
    // text "prima" lets the tests tell this entry from those the move writes.
    b->EventiAccaduti_Add(Evento::Prenotazione_Storia_EventoTipo_Altro, 4, u"prima"_s, QString());
    return b;
}

// One beach with one sector and three spots. Its id {S1} must match the one in the booking, and an
// id outside the three, such as {ZZ}, counts as not in the project.
std::unique_ptr<TTopologia> Topologia() {
    auto t = std::make_unique<TTopologia>();
    auto s = root_test::Spiaggia(u"{S1}"_s, u"Lido"_s);
    auto settore = root_test::Settore(u"{SA}"_s);
    settore->SettoreCodice = u"A"_s;
    for (const QString& id : {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s}) {
        auto c = root_test::Cella(id, 11, 2);
        c->Codice = Codice(id);
        settore->Add(std::move(c));
    }
    s->Settori()->Add(std::move(settore));
    (void)t->Spiagge()->Add(std::move(s));
    return t;
}

// Fixture for the moves: each test starts with a project holding the beach of Topologia() and with
// Italian as default locale, which the long day names in messages and history need.
class SpostaPosto : public root_test::RootTest {
protected:
    void SetUp() override {
        root_test::RootTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        root_test::ImpostaTopologiaDelProgetto(Topologia());
    }
    void TearDown() override {
        // The fixed time is static, so it is set back to 0 here; otherwise the day chosen by one
        // test would carry over to the next.
        TClock::SetFixedNow(0);
        root_test::RootTest::TearDown();
    }

    // The last day is not given but follows from the count: 13 and 3 mean 13, 14 and 15 July.
    static TCalvexa_Prenotazione_AggiungiPosto_Data_Rec Verso(const QString& a_cella, int a_da, int a_giorni) {
        TCalvexa_Prenotazione_AggiungiPosto_Data_Rec r;
        r.CellaId = a_cella;
        r.DataDa = J(a_da);
        r.Giorni = a_giorni;
        return r;
    }
};

// Source {A1} 10-19 with its sunbed 12-17*; {A3} 10-12 with its own sunbed 10-12*: the latter
// is never touched. Rows of the purchase: 1 and 2, so a row number made anew is 1003.
TEST_F(SpostaPosto, EveryRowOfTheCaseTableWithTodayBeforeInsideAndAfterTheStay) {
    // Riga is the row of the case table and Oggi the day in July on which the move is made. Rows
    // 2, 6, 7 and 10 give different results depending on today; the others repeat one result for
    // each day, to show that today plays no part there.
    struct TCaso {
        const char* Riga;
        int Oggi;
        int Da, Giorni;
        QString Atteso;
    };
    // Row 2 on the 14th: the past days 10 to 13 stay on A1, and 14 and 15 go to A2. The sunbed
    // splits into 12-13 and 14-15, and the displacement reads 13/14, last day there and first day
    // here. On the 10th no day is past, so A1 is deleted whole. A deleted source passes its
    // purchase row 1 on to the new spot; a source that stays makes the new spots take row 1003.
    // Equipment follows only on days it already had: row 8 goes to 7-15 but the sunbed only to
    // 12-15.
    const TCaso casi[] = {
        // 1: the same days elsewhere.
        {"1", 1, 10, 10, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 10-19 r1 <A1 || A1#1>A2#3 19/10 || A3#2 10-12* A2#3 12-17 || 10-19"_s},
        {"1", 14, 10, 10, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 10-19 r1 <A1 || A1#1>A2#3 19/10 || A3#2 10-12* A2#3 12-17 || 10-19"_s},
        {"1", 25, 10, 10, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 10-19 r1 <A1 || A1#1>A2#3 19/10 || A3#2 10-12* A2#3 12-17 || 10-19"_s},
        // 2: the same first day, fewer days.
        {"2", 1, 10, 6, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 10-15 r1 ||  || A3#2 10-12* A2#3 12-15 || 10-15"_s},
        {"2", 10, 10, 6, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 10-15 r1 ||  || A3#2 10-12* A2#3 12-15 || 10-15"_s},
        {"2", 14, 10, 6, u"1:A1 10-13* r1 | 2:A3 10-12 r2 | 3:A2 14-15 r1003 <A1 || A1#1>A2#3 13/14 || A1#1 12-13* A3#2 10-12* A2#3 14-15 || 10-15"_s},
        {"2", 25, 10, 6, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 10-15 r1 ||  || A3#2 10-12* A2#3 12-15 || 10-15"_s},
        // 3: inside the stay.
        {"3", 1, 13, 3, u"1:A1 10-12* r1 | 2:A3 10-12 r2 | 3:A2 13-15 r1003 <A1 | 4:A1 16-19 r1003 || A1#1>A2#3 12/13 || A1#1 12-12* A3#2 10-12* A2#3 13-15 A1#4 16-17 || 10-19"_s},
        {"3", 14, 13, 3, u"1:A1 10-12* r1 | 2:A3 10-12 r2 | 3:A2 13-15 r1003 <A1 | 4:A1 16-19 r1003 || A1#1>A2#3 12/13 || A1#1 12-12* A3#2 10-12* A2#3 13-15 A1#4 16-17 || 10-19"_s},
        {"3", 25, 13, 3, u"1:A1 10-12* r1 | 2:A3 10-12 r2 | 3:A2 13-15 r1003 <A1 | 4:A1 16-19 r1003 || A1#1>A2#3 12/13 || A1#1 12-12* A3#2 10-12* A2#3 13-15 A1#4 16-17 || 10-19"_s},
        // 4: a later first day, the same last day.
        {"4", 1, 15, 5, u"1:A1 10-14* r1 | 2:A3 10-12 r2 | 3:A2 15-19 r1003 <A1 || A1#1>A2#3 14/15 || A1#1 12-14* A3#2 10-12* A2#3 15-17 || 10-19"_s},
        {"4", 14, 15, 5, u"1:A1 10-14* r1 | 2:A3 10-12 r2 | 3:A2 15-19 r1003 <A1 || A1#1>A2#3 14/15 || A1#1 12-14* A3#2 10-12* A2#3 15-17 || 10-19"_s},
        {"4", 25, 15, 5, u"1:A1 10-14* r1 | 2:A3 10-12 r2 | 3:A2 15-19 r1003 <A1 || A1#1>A2#3 14/15 || A1#1 12-14* A3#2 10-12* A2#3 15-17 || 10-19"_s},
        // 5: a later first day, beyond the last day.
        {"5", 1, 15, 8, u"1:A1 10-14* r1 | 2:A3 10-12 r2 | 3:A2 15-22 r1003 <A1 || A1#1>A2#3 14/15 || A1#1 12-14* A3#2 10-12* A2#3 15-17 || 10-22"_s},
        {"5", 14, 15, 8, u"1:A1 10-14* r1 | 2:A3 10-12 r2 | 3:A2 15-22 r1003 <A1 || A1#1>A2#3 14/15 || A1#1 12-14* A3#2 10-12* A2#3 15-17 || 10-22"_s},
        {"5", 25, 15, 8, u"1:A1 10-14* r1 | 2:A3 10-12 r2 | 3:A2 15-22 r1003 <A1 || A1#1>A2#3 14/15 || A1#1 12-14* A3#2 10-12* A2#3 15-17 || 10-22"_s},
        // 6: from the day after the last one.
        {"6", 1, 20, 4, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 20-23 r1 ||  || A3#2 10-12* || 10-23"_s},
        {"6", 10, 20, 4, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 20-23 r1 ||  || A3#2 10-12* || 10-23"_s},
        {"6", 14, 20, 4, u"1:A1 10-13* r1 | 2:A3 10-12 r2 | 3:A2 20-23 r1003 <A1 || A1#1>A2#3 13/20 || A1#1 12-13* A3#2 10-12* || 10-23"_s},
        {"6", 25, 20, 4, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 20-23 r1 ||  || A3#2 10-12* || 10-23"_s},
        // 7: two or more days after the last one.
        {"7", 1, 22, 3, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 22-24 r1 <A1 || A1#1>A2#3 19/22 || A3#2 10-12* || 10-24"_s},
        {"7", 10, 22, 3, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 22-24 r1 <A1 || A1#1>A2#3 19/22 || A3#2 10-12* || 10-24"_s},
        {"7", 14, 22, 3, u"1:A1 10-14* r1 | 2:A3 10-12 r2 | 3:A2 22-24 r1003 <A1 || A1#1>A2#3 14/22 || A1#1 12-14* A3#2 10-12* || 10-24"_s},
        {"7", 25, 22, 3, u"1:A1 10-19 r1 | 2:A3 10-12 r2 | 3:A2 22-24 r1003 <A1 || A1#1>A2#3 19/22 || A1#1 12-17* A3#2 10-12* || 10-24"_s},
        // 8: an earlier first day, a last day inside the stay.
        {"8", 1, 7, 9, u"1:A1 16-19* r1 | 2:A3 10-12 r2 | 3:A2 7-15 r1003 <A1 || A1#1>A2#3 19/7 || A1#1 16-17* A3#2 10-12* A2#3 12-15 || 7-19"_s},
        {"8", 14, 7, 9, u"1:A1 16-19* r1 | 2:A3 10-12 r2 | 3:A2 7-15 r1003 <A1 || A1#1>A2#3 19/7 || A1#1 16-17* A3#2 10-12* A2#3 12-15 || 7-19"_s},
        {"8", 25, 7, 9, u"1:A1 16-19* r1 | 2:A3 10-12 r2 | 3:A2 7-15 r1003 <A1 || A1#1>A2#3 19/7 || A1#1 16-17* A3#2 10-12* A2#3 12-15 || 7-19"_s},
        // 9: over the whole stay.
        {"9", 1, 8, 14, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 8-21 r1 <A1 || A1#1>A2#3 19/8 || A3#2 10-12* A2#3 12-17 || 8-21"_s},
        {"9", 14, 8, 14, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 8-21 r1 <A1 || A1#1>A2#3 19/8 || A3#2 10-12* A2#3 12-17 || 8-21"_s},
        {"9", 25, 8, 14, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 8-21 r1 <A1 || A1#1>A2#3 19/8 || A3#2 10-12* A2#3 12-17 || 8-21"_s},
        // 10: before the stay.
        {"10", 1, 1, 5, u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A2 1-5 r1 <A1 || A1#1>A2#3 19/1 || A3#2 10-12* || 1-12"_s},
        {"10", 14, 1, 5, u"1:A1 10-14* r1 | 2:A3 10-12 r2 | 3:A2 1-5 r1003 <A1 || A1#1>A2#3 14/1 || A1#1 12-14* A3#2 10-12* || 1-14"_s},
        {"10", 25, 1, 5, u"1:A1 10-19 r1 | 2:A3 10-12 r2 | 3:A2 1-5 r1003 <A1 || A1#1>A2#3 19/1 || A1#1 12-17* A3#2 10-12* || 1-19"_s},
    };
    // The booking's days in each text span its live spots, A3 included: in row 10 on the 1st, A1
    // is deleted and the new spot holds 1 to 5, so the last day is A3's 12.
    for (const TCaso& c : casi) {
        SCOPED_TRACE(std::string("row ") + c.Riga + ", today " + std::to_string(c.Oggi));
        // A time in the middle of the morning shows that only the date counts: Oggi() has to
        // return midnight of that day.
        TClock::SetFixedNow(J(c.Oggi) + DateTimeCore::EncodeTime(10, 30, 0, 0));
        auto po = Prenotazione();
        TSpostaDate_e_Posto mover;
        EXPECT_EQ(mover.Oggi(), J(c.Oggi));
        // The message starts with a leftover text, so a successful move is seen to clear it and
        // not merely to leave it alone.
        QString errore = u"x"_s;
        ASSERT_TRUE(mover.MoveSpotTo(po.get(), 1, Verso(u"{A2}"_s, c.Da, c.Giorni), errore)) << errore.toStdString();
        EXPECT_TRUE(errore.isEmpty());
        EXPECT_EQ(Descrivi(*po), c.Atteso);
    }
}

// Each refusal has its own message and must leave the booking equal to a copy taken before the
// attempt, so no half-finished move may remain.
TEST_F(SpostaPosto, RefusedMovesLeaveTheBookingAsItWas) {
    struct TCaso {
        const char* Nome;
        int Oggi;
        TPOTipo_Enum Stato;
        int32_t Posto;
        TCalvexa_Prenotazione_AggiungiPosto_Data_Rec Verso;
        QString Messaggio;
    };
    const auto verso = [](const QString& a_cella, int a_da, int a_giorni) { return Verso(a_cella, a_da, a_giorni); };
    // The first day is left at its default while spot and number of days are given, so this record
    // gets past the destination checks and ends among the cases the table does not foresee.
    TCalvexa_Prenotazione_AggiungiPosto_Data_Rec SenzaPrimoGiorno;
    SenzaPrimoGiorno.CellaId = u"{A2}"_s;
    SenzaPrimoGiorno.Giorni = 3;
    const TCaso casi[] = {
        {"cancelled", 1, TPOTipo_Enum::POTipo_Prenotazione_Annullata, 1, verso(u"{A2}"_s, 10, 10),
         u"Non è possibile spostare.\nLa prenotazione è \"Annullata\" o \"Terminata\"."_s},
        {"ended", 1, TPOTipo_Enum::POTipo_Occupazione_Terminata, 1, verso(u"{A2}"_s, 10, 10),
         u"Non è possibile spostare.\nLa prenotazione è \"Annullata\" o \"Terminata\"."_s},
        {"no spot", 1, TPOTipo_Enum::POTipo_Prenotazione, 0, verso(u"{A2}"_s, 10, 10), u"Argument is null: Posto da spostare."_s},
        {"unknown spot", 1, TPOTipo_Enum::POTipo_Prenotazione, 7, verso(u"{A2}"_s, 10, 10),
         u"Errore: Posto sorgente non trovato nella prenotazione."_s},
        {"no destination", 1, TPOTipo_Enum::POTipo_Prenotazione, 1, verso(QString(), 10, 10),
         u"Selezionare il posto di destinazione nell'elenco."_s},
        {"destination not in the project", 1, TPOTipo_Enum::POTipo_Prenotazione, 1, verso(u"{ZZ}"_s, 10, 10),
         u"Errore: Informazioni sul posto assenti."_s},
        // No days: the last day is before the first.
        {"none of the rows", 1, TPOTipo_Enum::POTipo_Prenotazione, 1, verso(u"{A2}"_s, 12, 0),
         u"Non è possibile spostare.\nCaso non previsto."_s},
        {"no first day", 1, TPOTipo_Enum::POTipo_Prenotazione, 1, SenzaPrimoGiorno,
         u"Non è possibile spostare.\nCaso non previsto."_s},
        // Row 2 on day 17 of a stay begun on 10: the chosen days 10-15 are all gone.
        {"chosen days already past", 17, TPOTipo_Enum::POTipo_Prenotazione, 1, verso(u"{A2}"_s, 10, 6),
         u"Non è possibile spostare.\nI giorni scelti sono già trascorsi: i giorni passati restano sul posto di partenza."_s},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TClock::SetFixedNow(J(c.Oggi) + DateTimeCore::EncodeTime(9, 0, 0, 0));
        auto po = Prenotazione();
        po->ImpostaStato_Force(c.Stato);
        // The copy is taken after the state has been forced; taken earlier, it would differ from
        // the booking by that state and not by what the move did.
        const auto prima = po->DeepClone();
        TSpostaDate_e_Posto mover;
        QString errore;
        EXPECT_FALSE(mover.MoveSpotTo(po.get(), c.Posto, c.Verso, errore));
        EXPECT_EQ(errore, c.Messaggio);
        EXPECT_TRUE(po->IsEqualTo(prima.get()));
    }
    TSpostaDate_e_Posto mover;
    QString errore;
    // A null booking is answered with false and a message, like the other refusals, so a caller
    // needs no separate path for it.
    EXPECT_FALSE(mover.MoveSpotTo(nullptr, 1, Verso(u"{A2}"_s, 10, 10), errore));
    EXPECT_EQ(errore, u"Argument is null: Booking."_s);
}

// The booking never holds one spot twice on a day: a destination that another of its booked
// spots holds on any of the moved days is refused with the spot and those days, and nothing
// changes; the same spot on days that do not meet is a move like any other.
TEST_F(SpostaPosto, ADestinationTheBookingHoldsOnTheMovedDaysIsRefused) {
    struct TCaso {
        const char* Nome;
        int32_t Posto;
        QString Verso;
        int Da, Giorni;
        QString Messaggio;  // empty: moved
    };
    // The message names only the shared days: 10-19 against A3's 10-12 gives 10 to 12, and 12-14
    // against it gives the single day 12, worded with "il". The source itself does not count as a
    // holder, so A1 can be moved to its own days 15 to 22 although it already holds 15 to 19.
    const TCaso casi[] = {
        {"the whole stay onto the other spot", 1, u"{A3}"_s, 10, 10,
         u"Non è possibile spostare.\nIl posto A3 @2 è già di questa prenotazione dal 10/07/2024 al 12/07/2024."_s},
        {"one day in common", 1, u"{A3}"_s, 12, 3,
         u"Non è possibile spostare.\nIl posto A3 @2 è già di questa prenotazione il 12/07/2024."_s},
        {"the other spot onto the first", 2, u"{A1}"_s, 11, 2,
         u"Non è possibile spostare.\nIl posto A1 @2 è già di questa prenotazione dal 11/07/2024 al 12/07/2024."_s},
        {"after the other spot's days", 1, u"{A3}"_s, 13, 3, QString()},
        {"its own spot, later days", 1, u"{A1}"_s, 15, 8, QString()},
        {"another spot", 1, u"{A2}"_s, 10, 10, QString()},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TClock::SetFixedNow(J(1) + DateTimeCore::EncodeTime(9, 0, 0, 0));
        auto po = Prenotazione();
        const auto prima = po->DeepClone();
        TSpostaDate_e_Posto mover;
        QString errore;
        // An empty expected message stands for success, so the same field decides the result, the
        // text and whether the booking must be unchanged.
        EXPECT_EQ(mover.MoveSpotTo(po.get(), c.Posto, Verso(c.Verso, c.Da, c.Giorni), errore), c.Messaggio.isEmpty());
        EXPECT_EQ(errore, c.Messaggio);
        if (!c.Messaggio.isEmpty()) EXPECT_TRUE(po->IsEqualTo(prima.get()));
        // Whatever happened, no spot is held twice on a day by live booked spots.
        for (int g = 1; g <= 31; ++g) {
            QStringList tenuti;
            for (const TPosizioneSullaSpiaggia* p : po->PosizioniSullaSpiaggia()->ToArray())
                if (!p->IsDeleted() && p->ContieneData(J(g))) tenuti << p->CellaId;
            // A set drops repeated ids, so equal sizes mean that no spot occurs twice on that day.
            // Deleted spots are skipped above because a source moved whole still carries its old
            // days.
            EXPECT_EQ(tenuti.size(), QSet<QString>(tenuti.begin(), tenuti.end()).size()) << g;
        }
    }
}

// The history has to show one move as one group: all its events share a number, and their order is
// fixed, with the source first, then the added spots, then the booking's days if they changed.
TEST_F(SpostaPosto, EveryEventOfOneMoveSharesTheNextGroupNumber) {
    struct TCaso {
        int Oggi, Da, Giorni;
        QList<Evento> Eventi;
    };
    const TCaso casi[] = {
        // Row 3: the source changed, two spots added, the booking's days unchanged.
        {1, 13, 3,
         {Evento::Prenotazione_Storia_EventoTipo_ModificateDateVecchioOmbrellone_PerSposta,
          Evento::Prenotazione_Storia_EventoTipo_AggiuntoOmbrellone_PerSposta,
          Evento::Prenotazione_Storia_EventoTipo_AggiuntoOmbrellone_PerSposta}},
        // Row 9: the source removed, one added, the booking's days changed.
        {1, 8, 14,
         {Evento::Prenotazione_Storia_EventoTipo_EliminaOmbrellone_PerSposta,
          Evento::Prenotazione_Storia_EventoTipo_AggiuntoOmbrellone_PerSposta,
          Evento::Prenotazione_Storia_EventoTipo_ModificaDate}},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Da);
        TClock::SetFixedNow(J(c.Oggi) + DateTimeCore::EncodeTime(9, 0, 0, 0));
        auto po = Prenotazione();
        // Booked spots have a group numbering of their own, apart from that of the events. The
        // next number is read before the move, because the move itself raises the maximum.
        const int32_t gruppoPosti = po->PosizioniSullaSpiaggia()->GetMax_GroupNum() + 1;
        TSpostaDate_e_Posto mover;
        QString errore;
        ASSERT_TRUE(mover.MoveSpotTo(po.get(), 1, Verso(u"{A2}"_s, c.Da, c.Giorni), errore));
        QList<Evento> eventi;
        for (const TPrenotazione_Storia_Item* e : po->EventiAccaduti()->ToArray()) {
            if (e->Descrizione == u"prima"_s) continue;
            // The earlier event is in group 4, so the next group is 4 + 1 = 5.
            EXPECT_EQ(e->EventsGroupNumber, 5) << e->Descrizione.toStdString();
            eventi << e->EventoTipo;
        }
        EXPECT_EQ(eventi, c.Eventi);
        const TPosizioneSullaSpiaggia* sorgente = po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1);
        EXPECT_EQ(sorgente->GroupNum, gruppoPosti);
        // The source takes the new group number whether it is shortened or deleted, but refers
        // back to it only when deleted, as in the case of 8 July. The added spot stays in group 0.
        EXPECT_EQ(sorgente->GroupNumRef, sorgente->IsDeleted() ? gruppoPosti : 0);
        EXPECT_EQ(po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(3)->GroupNum, 0);
    }
}

TEST_F(SpostaPosto, TheHistoryTextsNameTheSpotsAndTheDays) {
    TClock::SetFixedNow(J(1) + DateTimeCore::EncodeTime(9, 0, 0, 0));
    const QString rif = u" Rif. altri posti: 1."_s;
    // A spot with nothing but its id is enough to obtain the name the history uses. Checking that
    // it is not empty keeps the comparison below from passing without a name in the sentence.
    TPosizioneSullaSpiaggia a1;
    a1.CellaId = u"{A1}"_s;
    const QString nomeA1 = a1.RisolviNome();
    EXPECT_FALSE(nomeA1.isEmpty());
    struct TCaso {
        int Da, Giorni;
        QString Primo;
    };
    // The first move takes all ten days, so the source is reported as removed with its old dates.
    // The second takes 13 to 15, so the source now ends on the 12th and the text gives both the
    // old and the new last day.
    const TCaso casi[] = {
        {10, 10,
         u"Il posto sorgente A1 @2 è stato rimosso. Data iniziale: mercoledì 10 luglio 2024, Data finale: venerdì 19 luglio 2024."_s +
             rif},
        {13, 3,
         u"Modificate date al posto "_s + nomeA1 +
             u". Data iniziale: mercoledì 10 luglio 2024 (non modificata), Data finale: modificata da venerdì 19 luglio 2024 a "
             u"venerdì 12 luglio 2024."_s +
             rif},
    };
    for (const TCaso& c : casi) {
        auto po = Prenotazione();
        TSpostaDate_e_Posto mover;
        QString errore;
        ASSERT_TRUE(mover.MoveSpotTo(po.get(), 1, Verso(u"{A2}"_s, c.Da, c.Giorni), errore));
        const QList<TPrenotazione_Storia_Item*> eventi = po->EventiAccaduti()->ToArray();
        // The entry at 0 is the one made by the fixture and the one at 1 is about the source spot,
        // so at least three are needed for the added spot to be there too.
        ASSERT_GE(eventi.size(), 3);
        EXPECT_EQ(eventi[1]->Descrizione, c.Primo);
    }
}

// Midnight and the last millisecond are how whole days are stored at their start and end, so a
// time there would tell the reader nothing. 00:01 and 23:58 lie just inside and are shown.
TEST_F(SpostaPosto, DateTextShowsTheTimeOnlyWhenItIsNotMidnightOrTheLastMinute) {
    struct TCaso {
        TDateTime Dt;
        QString Atteso;
    };
    const TCaso casi[] = {
        {J(10), u"mercoledì 10 luglio 2024"_s},
        {EndOf(10), u"mercoledì 10 luglio 2024"_s},
        {J(10) + DateTimeCore::EncodeTime(23, 58, 0, 0), u"mercoledì 10 luglio 2024 23:58"_s},
        {J(10) + DateTimeCore::EncodeTime(0, 1, 0, 0), u"mercoledì 10 luglio 2024 00:01"_s},
        {J(10) + DateTimeCore::EncodeTime(9, 5, 0, 0), u"mercoledì 10 luglio 2024 09:05"_s},
    };
    for (const TCaso& c : casi) EXPECT_EQ(TSpostaDate_e_Posto::DateText(c.Dt), c.Atteso);
}

TEST_F(SpostaPosto, TheOperatorIsWrittenIntoNewSpotsAndDisplacements) {
    TClock::SetFixedNow(J(1) + DateTimeCore::EncodeTime(9, 0, 0, 0));
    auto po = Prenotazione();
    TSpostaDate_e_Posto mover;
    // The operator is set before the move, because the new spot and the displacement are written
    // with the id during it.
    mover.SetCurrentUserId(u"{OP}"_s);
    QString errore;
    ASSERT_TRUE(mover.MoveSpotTo(po.get(), 1, Verso(u"{A2}"_s, 10, 10), errore));
    const TPosizioneSullaSpiaggia* nuova = po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(3);
    EXPECT_EQ(nuova->CreatoDaUserId(), u"{OP}"_s);
    EXPECT_EQ(nuova->SpiaggiaId, u"{S1}"_s);
    // A new spot gets an id of 32 characters, and the displacement below must point to that same
    // id.
    EXPECT_EQ(nuova->Id.size(), 32);
    // value(0) gives null for an empty list, so a missing displacement stops the test at the next
    // line instead of being read.
    const TBooking_Spot_Displacement* d = po->SpotDisplacementList()->ToArray().value(0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->CreateUserId, u"{OP}"_s);
    EXPECT_EQ(d->BookingId, u"{B1}"_s);
    EXPECT_EQ(d->SourceBookingSpotId, u"{P-{A1}}"_s);
    EXPECT_EQ(d->DestinationBookingSpotId, nuova->Id);
}

// Moving to the same spot and days still deletes the source and adds spot 3 with its purchase row
// and sunbed. Only the displacement is missing, since source and destination are one spot, and the
// day check does not object because the source is not counted against itself.
TEST_F(SpostaPosto, TheSameSpotRecordsNoDisplacement) {
    TClock::SetFixedNow(J(1) + DateTimeCore::EncodeTime(9, 0, 0, 0));
    auto po = Prenotazione();
    TSpostaDate_e_Posto mover;
    QString errore;
    ASSERT_TRUE(mover.MoveSpotTo(po.get(), 1, Verso(u"{A1}"_s, 10, 10), errore));
    EXPECT_EQ(Descrivi(*po), u"1:A1 10-19 x r1 | 2:A3 10-12 r2 | 3:A1 10-19 r1 ||  || A3#2 10-12* A1#3 12-17 || 10-19"_s);
}

}  // namespace SpostaDate_e_Posto_Test_detail
