// The spot moves of the observed day: today's and tonight's, the moves left out, the sections,
// the day filter, the text filter and the texts of the list.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../ElenchiDelGiorno_Fixture.h"
#include "Modelli/Elenchi/SpotDisplacement_ListVM_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

namespace SpotDisplacement_ListVM_Test_detail {

using namespace Qt::StringLiterals;
using namespace prenotazione_test;
using ElenchiDelGiorno_Fixture::Booking;
using ElenchiDelGiorno_Fixture::ElenchiTest;
using ElenchiDelGiorno_Fixture::NoShow;
using T = TPOTipo_Enum;
using DF = TSpotDisplacementList_DateFilter;

// Fills FGiorno with six bookings, of which only three moves belong to 10 July. The order of the
// calls in SetUp matters: ids follow the position in the list, so Zeta is {M1} and Beta is {M6},
// and the tests look them up by these ids.
class SpotMoves : public ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        // Today (10 July): Zeta moves from A1 to A2; tonight Alfa moves from A3 to A4.
        Mossa(Ospite(u"Zeta Zorro"_s, T::POTipo_Occupazione, {u"{A1}"_s}), 1, u"{A1}"_s, D(7, 9), u"{A2}"_s, D(7, 10));
        Mossa(Ospite(u"Alfa Anna"_s, T::POTipo_Occupazione, {u"{A3}"_s}), 1, u"{A3}"_s, D(7, 10), u"{A4}"_s, D(7, 11));
        // Left out: done, cancelled, not on the beach today (a no-show), and a move of another day.
        Mossa(Ospite(u"Fatto"_s, T::POTipo_Prenotazione, {u"{A5}"_s}), 1, u"{A5}"_s, D(7, 9), u"{A6}"_s, D(7, 10), true);
        Mossa(Ospite(u"Annullata"_s, T::POTipo_Prenotazione_Annullata, {u"{A7}"_s}), 1, u"{A7}"_s, D(7, 9), u"{A8}"_s, D(7, 10));
        TPrenotazione* assente = Ospite(u"Assente"_s, T::POTipo_Prenotazione, {u"{A9}"_s});
        // Absent on 10 July only. Without this no-show, the move from A9 to A10 would be listed
        // for tonight like Alfa's.
        NoShow(assente, u"{A9}"_s, D(7, 10), D(7, 10));
        Mossa(assente, 1, u"{A9}"_s, D(7, 10), u"{A10}"_s, D(7, 11));
        // Two moves on one booking: the first ended on 6 July and is left out, the second reaches
        // A13 today. They are told apart by their number.
        TPrenotazione* due = Ospite(u"Beta Bruno"_s, T::POTipo_Prenotazione, {u"{A11}"_s});
        Mossa(due, 1, u"{A11}"_s, D(7, 5), u"{A12}"_s, D(7, 6));
        Mossa(due, 2, u"{A12}"_s, D(7, 9), u"{A13}"_s, D(7, 10));
    }
    // Adds a guest staying from 8 to 14 July, so the whole stay covers the observed day and the
    // next. FGiorno owns the booking; the returned pointer only serves to attach moves and
    // no-shows to it.
    TPrenotazione* Ospite(const QString& a_nome, T a_stato, const QStringList& a_celle) {
        auto b = Booking(u"M"_s + QString::number(FGiorno.Count() + 1), a_nome, D(7, 8), D(7, 14), a_celle);
        b->ImpostaStato_Force(a_stato);
        // The raw pointer has to be taken before the move below, which leaves b empty.
        TPrenotazione* p = b.get();
        FGiorno.Add(std::move(b));
        return p;
    }
    // a_ultimo is the last day on the old spot and a_primo the first on the new one. A first day
    // of 10 July makes it a move of today; a last day of 10 July and a first day of the 11th make
    // it tonight's, listed under tomorrow.
    static void Mossa(TPrenotazione* a_b, int32_t a_num, const QString& a_da, TDateTime a_ultimo, const QString& a_a, TDateTime a_primo,
                      bool a_fatto = false) {
        auto m = std::make_unique<TBooking_Spot_Displacement>();
        m->SpostamentoNum = a_num;
        m->Da_SpotId = a_da;
        m->Da_LastDate = a_ultimo;
        m->A_SpotId = a_a;
        m->A_FirstDate = a_primo;
        // Hide marks a move as done. A move already done when the list is created does not get
        // into it, as with the guest Fatto.
        m->Hide = a_fatto;
        a_b->SpotDisplacementList_CreateIfNecessary()->Add(std::move(m));
    }
    // Flattens each row into one string so that whole lists can be compared: "# " marks a heading,
    // the tick a row with the done button, and "(fatto)" a move carried out.
    static QStringList Testi(const QList<TSpotDisplacement_Riga>& a_righe) {
        QStringList out;
        for (const TSpotDisplacement_Riga& r : a_righe)
            out << (r.Header ? u"# "_s : QString()) + r.Testo + (r.Pulsante ? u" \u2713"_s : QString()) + (r.Eseguito ? u" (fatto)"_s : QString());
        return out;
    }
    TElencoDi_Prenotazione FGiorno;
};

TEST_F(SpotMoves, TodaysMovesHaveTheDoneButtonAndTonightsComeUnderTomorrow) {
    auto list = SpotDisplacementList_CreateFromBookingList(&FGiorno, D(7, 10));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->FObservedDate, D(7, 10));
    // Within a section the guests come in order of name: Beta is first although Zeta was added
    // before.
    EXPECT_EQ(Testi(TSpotDisplacement_Testi::Righe(list.get(), DF::sdldf_All, QString())),
              (QStringList{u"# Oggi mer 10 lug 2024"_s, u"Beta Bruno \u2713"_s, u"Zeta Zorro \u2713"_s, u"# Domani gio 11 lug 2024"_s,
                           u"Alfa Anna"_s}));
    const TSpotDisplacement_Item_ViewModel* zeta = nullptr;
    // The item found belongs to the list, so the pointer is good only while the list lives.
    for (const TSpotDisplacement_Item_ViewModel* i : list->ToArray(TSpotDisplacement_ListVM_OrderBy::spvmob_None))
        if (i->GuestName == u"Zeta Zorro"_s) zeta = i;
    ASSERT_TRUE(zeta);
    EXPECT_FALSE(zeta->SpostaDomani);
    EXPECT_EQ(zeta->Da_SpotCode, u"1"_s);
    EXPECT_EQ(zeta->A_SpotCode, u"2"_s);
    EXPECT_EQ(TSpotDisplacement_Testi::Dettaglio(*zeta),
              u"DA Ombrellone 1\n   ultimo giorno: 09/07/2024 incluso\nA Ombrellone 2\n  primo giorno: 10/07/2024"_s);
    // The second move of a booking is found by its number; the running ids are the process's own.
    const TSpotDisplacement_Item_ViewModel* seconda = list->Find(u"{M6}"_s, 2);
    ASSERT_TRUE(seconda);
    EXPECT_EQ(list->Find_byViewModelId(seconda->ViewModelId()), seconda);
    // The first move of {M6} was of another day and never entered the list, so looking for it
    // gives null.
    EXPECT_EQ(list->Find(u"{M6}"_s, 1), nullptr);
    EXPECT_EQ(list->Find_byViewModelId(0), nullptr);
    // Without bookings to read there is no list at all, which differs from an empty list.
    EXPECT_FALSE(SpotDisplacementList_CreateFromBookingList(nullptr, D(7, 10)));
}

TEST_F(SpotMoves, TheDayFilterAndTheTextFilterChooseTheRows) {
    auto list = SpotDisplacementList_CreateFromBookingList(&FGiorno, D(7, 10));
    // One choice of day and text with the rows it should leave. An empty Testo filters nothing
    // out.
    struct TCaso {
        DF Filtro;
        const char16_t* Testo;
        QStringList Attese;
    };
    // A heading appears only with at least one row under it: "zorro" matches only today's move, so
    // asking for tomorrow gives no rows and no heading. Case is ignored, since "zorro" finds "Zeta
    // Zorro".
    const TCaso casi[] = {
        {DF::sdldf_Today, u"", {u"# Oggi mer 10 lug 2024"_s, u"Beta Bruno \u2713"_s, u"Zeta Zorro \u2713"_s}},
        {DF::sdldf_Tomorrow, u"", {u"# Domani gio 11 lug 2024"_s, u"Alfa Anna"_s}},
        // The code of the spot left (A3 reads "3") and of the spot reached (A13 reads "13").
        {DF::sdldf_All, u"3", {u"# Oggi mer 10 lug 2024"_s, u"Beta Bruno \u2713"_s, u"# Domani gio 11 lug 2024"_s, u"Alfa Anna"_s}},
        {DF::sdldf_All, u"zorro", {u"# Oggi mer 10 lug 2024"_s, u"Zeta Zorro \u2713"_s}},
        {DF::sdldf_Tomorrow, u"zorro", {}},
    };
    for (const TCaso& c : casi) {
        // Names the text and the day filter in a failure, because all cases share the same check.
        SCOPED_TRACE(QString::fromUtf16(c.Testo).toStdString() + " " + std::to_string(int(c.Filtro)));
        EXPECT_EQ(Testi(TSpotDisplacement_Testi::Righe(list.get(), c.Filtro, QString::fromUtf16(c.Testo))), c.Attese);
    }
}

TEST_F(SpotMoves, MovesMarkedDoneStayStruckUntilTheirSectionIsAllDone) {
    auto list = SpotDisplacementList_CreateFromBookingList(&FGiorno, D(7, 10));
    // Marks the item of a list already built. It stays in view, its button replaced by the done
    // mark, because Beta's move in the same section is still open.
    list->Find(u"{M1}"_s, 1)->Hide = true;
    EXPECT_EQ(Testi(TSpotDisplacement_Testi::Righe(list.get(), DF::sdldf_Today, QString())),
              (QStringList{u"# Oggi mer 10 lug 2024"_s, u"Beta Bruno \u2713"_s, u"Zeta Zorro (fatto)"_s}));
    list->Find(u"{M6}"_s, 2)->Hide = true;
    // With both of today's moves done the section goes as a whole, heading included. Righe works
    // out the rows anew at each call, so no refresh is needed in between.
    EXPECT_TRUE(TSpotDisplacement_Testi::Righe(list.get(), DF::sdldf_Today, QString()).isEmpty());
}

TEST_F(SpotMoves, AnotherDayReadsItsDatesOnTheButtonsAndTheTitles) {
    // The three places are both days, the observed day and the day after, in the same order for
    // the labels and the hints.
    QString testi[3], hint[3];
    TSpotDisplacement_Testi::PulsantiGiorno(D(7, 10), testi, hint);
    EXPECT_EQ((QStringList{testi[0], testi[1], testi[2]}), (QStringList{u"Tutti"_s, u"Oggi"_s, u"Domani"_s}));
    EXPECT_EQ(hint[0], u"Visualizza gli spostamenti di oggi e domani"_s);
    // The words for today and tomorrow give way to dates when another day is observed: 12 July is
    // the observed day and 13 July the one after.
    TSpotDisplacement_Testi::PulsantiGiorno(D(7, 12), testi, hint);
    EXPECT_EQ((QStringList{testi[0], testi[1], testi[2]}), (QStringList{u"Tutti"_s, u"12 lug"_s, u"13 lug"_s}));
    EXPECT_EQ(hint[0], u"Visualizza gli spostamenti di ven 12 lug 2024 e sab 13 lug 2024"_s);
    EXPECT_EQ(hint[2], u"Visualizza gli spostamenti di sab 13 lug 2024"_s);
    EXPECT_EQ(TSpotDisplacement_Testi::TitoloSezione(D(7, 12), false), u"ven 12 lug 2024"_s);
    // The flag asks for the section of the following day, so the title reads the 13th although the
    // 12th is passed.
    EXPECT_EQ(TSpotDisplacement_Testi::TitoloSezione(D(7, 12), true), u"sab 13 lug 2024"_s);

    using P = TSpotDisplacement_Placeholder;
    // False gives the placeholder for a list not loaded, which is kept apart from the one for an
    // empty list.
    EXPECT_EQ(TSpotDisplacement_Testi::Segnaposto(false, QString()), P::NotLoaded);
    EXPECT_EQ(TSpotDisplacement_Testi::Segnaposto_Sottotitolo(P::Empty),
              u"L'elenco degli spostamenti è vuoto.\n\nQui verranno visualizzati gli spostamenti."_s);
}

}  // namespace SpotDisplacement_ListVM_Test_detail
