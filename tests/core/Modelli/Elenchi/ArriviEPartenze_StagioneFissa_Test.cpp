// The bookings grid's lines over the fixed season, for one observed day and for three: each
// group's lines are its bookings in the situation (one line each, in guest order), with the
// texts of the day column, the stay and the spots as the grid shows them.
#include <gtest/gtest.h>

#include <QLocale>

#include "../StagioneFissaTestSupport.h"
#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"

using namespace Qt::StringLiterals;

namespace ArriviEPartenze_StagioneFissa_Test_detail {
namespace {

using namespace stagione_fissa_test;
using Col = TArriviEPartenze_Grid_Column;

class GrigliaArriviStagione : public StagioneFissaTest {
protected:
    void SetUp() override {
        StagioneFissaTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // The lines as the view builds them: the group's bookings in guest order, the period observed.
    static std::unique_ptr<TRiepilogoTotaliPerCliente_List> Righe(const TSituazioneArriviEPartenze& s, TVista_Enum g,
                                                                  TDateTime a_da, TDateTime a_a) {
        TRiepilogoTotaliPerCliente_Filter f;
        f.SetObservedDateStart(a_da);
        f.SetObservedDateEnd(a_a);
        if (a_a == 0) f.SetObservedDayForSlots(a_da);
        auto l = std::make_unique<TRiepilogoTotaliPerCliente_List>();
        l->CreaRiepilogoPrenotazione(s.GetBookings_forView(g, TBookingsArrivalState_OrderBy::basob_GuestName), nullptr, &f, nullptr);
        return l;
    }
    static QStringList Colonna(const TRiepilogoTotaliPerCliente_List& l, Col c) {
        QStringList out;
        for (const auto* x : l.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare, true))
            out << (c == Col::scGuestName ? x->PO_Id : TArriviEPartenze_Grid_Texts::Cell(*x, c, true));
        return out;
    }
    QList<TPrenotazione*> Tutte() const {
        return FList.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
    }
};

TEST_F(GrigliaArriviStagione, EachGroupsLinesAreItsBookingsForOneDayAndForThreeDays) {
    for (auto [da, a] : {std::pair{G(10), TDateTime(0)}, std::pair{G(10), G(12)}}) {
        SCOPED_TRACE(a == 0 ? "one day" : "three days");
        TSituazioneArriviEPartenze s;
        s.Prepara(da, a, QString(), true, true, false, Tutte());
        for (TVista_Enum g : TArriviEPartenze_Summary::Groups()) {
            SCOPED_TRACE(int(g));
            QStringList attesi;
            for (const TPrenotazione* po : s.GetBookings_forView(g, TBookingsArrivalState_OrderBy::basob_GuestName)) attesi << po->Id;
            const auto l = Righe(s, g, da, a);
            // One line a booking, even where the group's count takes a booking twice.
            EXPECT_EQ(Colonna(*l, Col::scGuestName), attesi);
        }
    }
}

TEST_F(GrigliaArriviStagione, OneDayShowsTheDayOfTheStayAndTheSpotsOfThatDay) {
    TSituazioneArriviEPartenze s;
    s.Prepara(G(10), 0, QString(), true, true, false, Tutte());
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::DayKindHeader(G(10), 0), u"mercoledì 10 luglio 2024"_s);
    const auto arrivi = Righe(s, TVista_Enum::vq_Arrivals, G(10), 0);
    EXPECT_EQ(Colonna(*arrivi, Col::scGuestName), (QStringList{u"B-EXTR"_s, u"B-MATT"_s, u"B-NOSP"_s, u"B-POM"_s}));
    EXPECT_EQ(Colonna(*arrivi, Col::scDayKind), (QStringList{u"Arrivo"_s, u"Arrivo e Partenza"_s, u"Arrivo"_s, u"Arrivo e Partenza"_s}));
    EXPECT_EQ(Colonna(*arrivi, Col::scGG), (QStringList{u"1 di 4"_s, u"1 di 1"_s, u"1 di 3"_s, u"1 di 1"_s}));
    EXPECT_EQ(Colonna(*arrivi, Col::scBookingSpots), (QStringList{u"Ombre L2 @1"_s, u"Ombre P8 @2"_s, QString(), u"Ombre P8 @2"_s}));
    const auto tutti = Righe(s, TVista_Enum::vq_NoFilter, G(10), 0);
    // Two spots on two beaches; a move seen on its new spot; one on hold to be confirmed.
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(*tutti->Find_ByBookingId(Po(u"B-DUE")->Id), Col::scBookingSpots, true),
              u"Ombre P12 @3, Ombre L1 @1"_s);
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(*tutti->Find_ByBookingId(Po(u"B-MOVE")->Id), Col::scBookingSpots, true), u"Ombre P11 @3"_s);
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(*tutti->Find_ByBookingId(Po(u"B-MOVE")->Id), Col::scGG, true), u"5 di 9"_s);
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(*tutti->Find_ByBookingId(Po(u"B-ATT")->Id), Col::scDayKind, true),
              u"[DACONF] Previsto il 10/07/2024"_s);
    EXPECT_EQ(tutti->Find_ByBookingId(Po(u"B-NOSH")->Id), nullptr);  // a no-show on the day is not there
}

TEST_F(GrigliaArriviStagione, ThreeDaysTakeTheNoShowBackAndHaveNoDayByDaySpots) {
    TSituazioneArriviEPartenze s;
    s.Prepara(G(10), G(12), QString(), true, true, false, Tutte());
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::DayKindHeader(G(10), G(12)), u"10/07/2024 - 12/07/2024"_s);
    const auto partenze = Righe(s, TVista_Enum::vq_Departures, G(10), G(12));
    EXPECT_EQ(Colonna(*partenze, Col::scGuestName), (QStringList{u"B-MATT"_s, u"B-NOSH"_s, u"B-POM"_s, u"B-PREN"_s}));
    EXPECT_EQ(Colonna(*partenze, Col::scBookingSpots), QStringList(4, u"-Non disponibile-"_s));
    EXPECT_EQ(Colonna(*partenze, Col::scResources), QStringList(4, u"-Non disponibile-"_s));
    EXPECT_EQ(Colonna(*partenze, Col::scRemainingdays), (QStringList{u"0"_s, u"2"_s, u"0"_s, u"2"_s}));
    EXPECT_EQ(Righe(s, TVista_Enum::vq_NoFilter, G(10), G(12))->Count(), 10);
}

}  // namespace
}  // namespace ArriviEPartenze_StagioneFissa_Test_detail
