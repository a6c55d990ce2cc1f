/*
 * Covers the customer list: the texts of the sort keys, the filter that decides whether a booking
 * is shown, and the controller that sorts, counts and finds bookings. Filter cases come from a
 * table, each run on a new booking and a new filter. The controller tests hand over raw pointers
 * with SetArray, call OrderBy and read the order back; the controller remembers the last key,
 * which affects later calls. The summary that feeds the filter is built from the same controller.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "../PrenotazioneTestSupport.h"

using namespace Qt::StringLiterals;

namespace ClientiElenco_Filtro_Test_detail {

using namespace prenotazione_test;

namespace {

using K = TClientiElenco_OrderBy_Enum;

class ClientiElenco : public PrenotazioneTest {
protected:
    // The base set-up runs first, so the Italian locale set here is the one in force when the test
    // body starts. The default locale is shared by the whole process.
    void SetUp() override {
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // A booking of a_days whole days from 1 July, with a guest name.
    std::unique_ptr<TPrenotazione> B(const QString& a_nome, int a_days = 3, const char* a_acquisti = "0",
                                     const char* a_residuo = "0", int a_flag = 0) {
        // The day count doubles as the last day of July, so 3 gives 1 to 3 July and values must
        // stay between 1 and 31.
        auto b = Prenotazione(D(7, 1), D(7, a_days));
        // The id derives from the name, so two bookings with the same name also share an id.
        b->Id = u"{ID-"_s + a_nome + u"}"_s;
        b->OspiteNome = a_nome;
        // Amounts come in as text, which lets the cases state cents exactly, as in "49.99".
        b->TotaleDaPagare = C(a_acquisti);
        b->TotaleResiduo = C(a_residuo);
        b->OspiteFlag = a_flag;
        return b;
    }
    // Each pointer is dereferenced, so use it only on arrays without null entries.
    static QStringList Nomi(const QList<TPrenotazione*>& a_array) {
        QStringList out;
        for (const TPrenotazione* b : a_array) out.append(b->OspiteNome);
        return out;
    }
};

TEST_F(ClientiElenco, OrderByDisplayTextsAndOutOfRange) {
    EXPECT_EQ(TClientiElenco_OrderBy_Enum_Helper::ToDisplayText(K::ce_ob_NonSpecificato), u"Nessuno"_s);
    EXPECT_EQ(TClientiElenco_OrderBy_Enum_Helper::ToDisplayText(K::ce_ob_Nome), u"Nome"_s);
    EXPECT_EQ(TClientiElenco_OrderBy_Enum_Helper::ToDisplayText(K::ce_ob_DataPrenotazione), u"Data prenotazione"_s);
    EXPECT_EQ(TClientiElenco_OrderBy_Enum_Helper::ToDisplayText(K::ce_ob_TotaleAcquisti), u"Acquisti"_s);
    EXPECT_EQ(TClientiElenco_OrderBy_Enum_Helper::ToDisplayText(K::ce_ob_TotaleDaPagare), u"Residuo"_s);
    // A value without a text gives an empty string rather than an exception.
    EXPECT_EQ(TClientiElenco_OrderBy_Enum_Helper::ToDisplayText(TClientiElenco_OrderBy_Enum(5)), QString());
}

// One row per case: the booking, the filter, the answer.
struct TFiltroCase {
    const char* Name;
    const char16_t* Nome;
    int Days;
    const char* Acquisti;
    const char* Residuo;
    // A bit mask: 18 is 16 + 2, and 30 is 16 + 8 + 4 + 2, which lacks bit 1.
    int Flag;
    bool Placeholder;
    // Changes a filter that starts from its defaults; an empty function tests the defaults
    // themselves.
    std::function<void(TClientiElenco_Filtro&)> Set;
    bool Passes;
};

TEST_F(ClientiElenco, FilterTable) {
    // A booking is daily when it lasts one day and has no guest name, or when it carries the
    // placeholder id. Daily bookings are hidden unless MostraAncheGiornalieri is set. The minimum
    // for purchases, residual and days is inclusive: 50 passes a limit of 50, 49.99 does not.
    const TFiltroCase cases[] = {
        {"ClearedShowsNamed", u"Rossi", 3, "0", "0", 0, false, [](auto&) {}, true},
        {"OneDayNamedIsNotDaily", u"Rossi", 1, "0", "0", 0, false, [](auto&) {}, true},
        {"OneDayWithoutNameIsDaily", u"", 1, "0", "0", 0, false, [](auto&) {}, false},
        {"OneDayWithoutNameWithDaily", u"", 1, "0", "0", 0, false, [](auto& f) { f.MostraAncheGiornalieri = true; },
         true},
        {"ManyDaysWithoutNameIsNotDaily", u"", 4, "0", "0", 0, false, [](auto&) {}, true},
        {"PlaceholderIsDailyWhateverItsDays", u"3 ospiti generici", 5, "0", "0", 0, true, [](auto&) {}, false},
        {"PlaceholderWithDaily", u"3 ospiti generici", 5, "0", "0", 0, true,
         [](auto& f) { f.MostraAncheGiornalieri = true; }, true},
        {"TextInCapitalsFindsLowerCase", u"Müller Anna", 3, "0", "0", 0, false,
         [](auto& f) { f.Testo = u"MÜLL"_s; }, true},
        {"TextOnlyInPhoneFindsNothing", u"Rossi", 3, "0", "0", 0, false, [](auto& f) { f.Testo = u"333"_s; }, false},
        {"PurchasesExactlyMet", u"Rossi", 3, "50", "0", 0, false, [](auto& f) { f.Acquisti = C("50"); }, true},
        {"PurchasesOneCentBelow", u"Rossi", 3, "49.99", "0", 0, false, [](auto& f) { f.Acquisti = C("50"); }, false},
        {"ResidualExactlyMet", u"Rossi", 3, "0", "20", 0, false, [](auto& f) { f.DaPagare = C("20"); }, true},
        {"ResidualOneCentBelow", u"Rossi", 3, "0", "19.99", 0, false, [](auto& f) { f.DaPagare = C("20"); }, false},
        {"DaysExactlyMet", u"Rossi", 3, "0", "0", 0, false, [](auto& f) { f.Giorni = 3; }, true},
        {"DaysOneBelow", u"Rossi", 2, "0", "0", 0, false, [](auto& f) { f.Giorni = 3; }, false},
        {"LoyalAndAnimalsOn18", u"Rossi", 3, "0", "0", 18, false,
         [](auto& f) {
             // Ticking two flags asks for both at once: 18 has both bits and passes.
             f.FlagLeale = true;
             f.FlagAnimali = true;
         },
         true},
        {"LoyalAndAnimalsOn2", u"Rossi", 3, "0", "0", 2, false,
         [](auto& f) {
             // 2 carries just one of the two bits, so the same filter refuses it.
             f.FlagLeale = true;
             f.FlagAnimali = true;
         },
         false},
        {"ReportedNeedsBit1", u"Rossi", 3, "0", "0", 30, false, [](auto& f) { f.FlagSegnalato = true; }, false},
    };
    for (const TFiltroCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto b = B(QString::fromUtf16(c.Nome), c.Days, c.Acquisti, c.Residuo, c.Flag);
        // Every booking gets a phone number, so that the search for "333" has something it must
        // not find.
        b->SetOspiteTelefono(u"333 1234567"_s);
        // The placeholder rows have a name and five days, so without this id they would not count
        // as daily.
        if (c.Placeholder) b->Id = QString::fromUtf16(kClientiElenco_OspitiGenerici_Id);
        TClientiElenco_Filtro f;
        c.Set(f);
        EXPECT_EQ(f.PuoiMostrare(b.get()), c.Passes);
    }
    TClientiElenco_Filtro f;
    EXPECT_FALSE(f.PuoiMostrare(nullptr));
}

TEST_F(ClientiElenco, NotSpecifiedSortsByNameAndRecordsName) {
    auto c = B(u"Conti"_s), a = B(u"Amato"_s), b = B(u"Bruno"_s);
    TPO_Array_Controller ctl;
    ctl.SetArray({c.get(), a.get(), b.get()});
    // An unspecified key sorts by name, and the key recorded is the name, not the unspecified one.
    ctl.OrderBy(K::ce_ob_NonSpecificato);
    EXPECT_EQ(Nomi(ctl.PO_Array()), QStringList({u"Amato"_s, u"Bruno"_s, u"Conti"_s}));
    EXPECT_EQ(ctl.UltimoOrdinamento(), K::ce_ob_Nome);
    // Already sorted by name: a new array given alone keeps its order.
    ctl.SetArray({c.get(), b.get(), a.get()});
    // SetArray leaves the recorded key alone, so OrderBy sees the key it already has and does not
    // sort. To have a replacement array sorted by the same key, call ClearArray before SetArray.
    ctl.OrderBy(K::ce_ob_Nome);
    EXPECT_EQ(Nomi(ctl.PO_Array()), QStringList({u"Conti"_s, u"Bruno"_s, u"Amato"_s}));
    // After ClearArray the same key sorts again.
    ctl.ClearArray();
    EXPECT_FALSE(ctl.PO_Array_Impostato());
    ctl.SetArray({c.get(), b.get(), a.get()});
    ctl.OrderBy(K::ce_ob_Nome);
    EXPECT_EQ(Nomi(ctl.PO_Array()), QStringList({u"Amato"_s, u"Bruno"_s, u"Conti"_s}));
}

TEST_F(ClientiElenco, SameNameSortsByFirstDay) {
    auto late = B(u"Rossi"_s), early = B(u"Rossi"_s);
    late->ImpostaPermanenza(D(7, 5), true, D(7, 6), true);
    TPO_Array_Controller ctl;
    // The later stay goes in first, so the test fails if equal names simply keep their order.
    ctl.SetArray({late.get(), early.get()});
    ctl.OrderBy(K::ce_ob_Nome);
    EXPECT_EQ(ctl.PO_Array(), QList<TPrenotazione*>({early.get(), late.get()}));
}

TEST_F(ClientiElenco, ResidualTiesUnderOneUnitFallBackToName) {
    // 5.00 and 5.40 tie (difference under one unit) and go by name; 5.00 comes before 6.20.
    auto r500 = B(u"Zeta"_s, 3, "0", "5.00"), r540 = B(u"Alfa"_s, 3, "0", "5.40"), r620 = B(u"Beta"_s, 3, "0", "6.20");
    TPO_Array_Controller ctl;
    ctl.SetArray({r620.get(), r500.get(), r540.get()});
    ctl.OrderBy(K::ce_ob_TotaleDaPagare);
    const QList<TPrenotazione*> out = ctl.PO_Array();
    ASSERT_EQ(out.size(), 3);
    // 5.40 is also within one unit of 6.20, so Alfa ties with both others and precedes them by
    // name. 5.00 and 6.20 are 1.20 apart, so there the amount decides, although Beta comes before
    // Zeta.
    EXPECT_LT(out.indexOf(r540.get()), out.indexOf(r500.get()));
    EXPECT_LT(out.indexOf(r500.get()), out.indexOf(r620.get()));
}

TEST_F(ClientiElenco, PurchasesCompareWholeUnits) {
    // 10.90 and 10.10 tie and go by name; 10.90 comes before 11.00.
    auto a = B(u"Zeta"_s, 3, "10.90"), b = B(u"Alfa"_s, 3, "10.10"), c = B(u"Beta"_s, 3, "11.00");
    TPO_Array_Controller ctl;
    ctl.SetArray({c.get(), a.get(), b.get()});
    ctl.OrderBy(K::ce_ob_TotaleAcquisti);
    // The cents are dropped before comparing, unlike the residual key, which looks at the
    // difference. 10.90 and 11.00 are only 0.10 apart, yet they compare as 10 and 11; as a tie,
    // Beta would come before Zeta.
    EXPECT_EQ(Nomi(ctl.PO_Array()), QStringList({u"Alfa"_s, u"Zeta"_s, u"Beta"_s}));
}

TEST_F(ClientiElenco, ToleratesManyNearResidualsWithoutLosingEntries) {
    // A non-transitive key over many entries: every booking is still there once.
    std::vector<std::unique_ptr<TPrenotazione>> keep;
    QList<TPrenotazione*> array;
    for (int i = 0; i < 500; ++i) {
        keep.push_back(B(QString::number(i % 37), 3, "0", "0"));
        // 7919 and 40000 share no factor, so the 500 amounts all differ, while names repeat every
        // 37 entries. Near ties then form chains where the first ties with the second and the
        // second with the third, but not the first with the third. std::sort requires a consistent
        // order, so such a key needs a sort that tolerates this.
        keep.back()->TotaleResiduo = Currency::FromRaw(int64_t((i * 7919) % 40000));
        array.append(keep.back().get());
    }
    TPO_Array_Controller ctl;
    ctl.SetArray(array);
    ctl.OrderBy(K::ce_ob_TotaleDaPagare);
    QList<TPrenotazione*> sorted = ctl.PO_Array();
    // Ordering both lists by address leaves only their contents to compare: a lost or doubled
    // booking would show.
    std::sort(sorted.begin(), sorted.end());
    std::sort(array.begin(), array.end());
    EXPECT_EQ(sorted, array);
}

TEST_F(ClientiElenco, ThresholdCountsAndSummarySkipNullEntries) {
    auto a = B(u"A"_s, 3, "30", "10"), b = B(u"B"_s, 5, "50", "0"), c = B(u"C"_s, 1, "70", "25");
    auto paid = B(u"P"_s, 2, "90", "40");
    paid->Pagato = true;
    auto placeholder = B(u"2 ospiti generici"_s, 1, "5", "5");
    placeholder->Id = QString::fromUtf16(kClientiElenco_OspitiGenerici_Id);
    TPO_Array_Controller ctl;
    ctl.SetArray({a.get(), nullptr, b.get(), c.get(), nullptr, paid.get(), placeholder.get()});

    // Booking b, with exactly 50, counts along with c (70) and the paid one (90); one cent more
    // drops b.
    EXPECT_EQ(ctl.GetNumeroDiPO_ValoreAcquisti_UgualeOMaggioreDi(C("50")), 3);
    EXPECT_EQ(ctl.GetNumeroDiPO_ValoreAcquisti_UgualeOMaggioreDi(C("50.01")), 2);
    // Residual: never the paid one, whatever its amount; zero counts every unpaid one.
    EXPECT_EQ(ctl.GetNumeroDiPO_ValoreResiduo_UgualeOMaggioreDi(C("0")), 4);
    // a (10) and c (25) reach the limit; the paid booking's 40 is ignored.
    EXPECT_EQ(ctl.GetNumeroDiPO_ValoreResiduo_UgualeOMaggioreDi(C("10")), 2);
    EXPECT_EQ(ctl.GetNumeroDiPO_ValoreResiduo_UgualeOMaggioreDi(C("40")), 0);
    // a lasts 3 days and b 5. With a limit of 1 all five bookings count, and the two null entries
    // do not.
    EXPECT_EQ(ctl.GetNumeroDiPO_GG_UgualeOMaggioreDi(3), 2);
    EXPECT_EQ(ctl.GetNumeroDiPO_GG_UgualeOMaggioreDi(1), 5);

    EXPECT_EQ(ctl.Find_Id(u"{ID-B}"_s), b.get());
    // Ids are matched with case, and no match gives null.
    EXPECT_EQ(ctl.Find_Id(u"{id-b}"_s), nullptr);
    EXPECT_EQ(ctl.Find_ViewModelId(c->ViewModelId()), c.get());
    EXPECT_EQ(ctl.Find_ViewModelId(-5), nullptr);

    TClientiElenco_Filtro_Input s = TPO_Array_Helper::CreaDatiPerFiltroElencoClienti(&ctl);
    EXPECT_EQ(s.NumeroDiPO, 5);
    EXPECT_EQ(s.NumeroDiClienti, 5);
    EXPECT_EQ(s.MassimoValoreAcquisti, C("90"));
    // The maximum includes the paid booking's 40, unlike the residual counts above, which leave it
    // out.
    EXPECT_EQ(s.MassimoValoreDaPagare, C("40"));
    EXPECT_EQ(s.MassimoNumeroDiGGPO, 5);
    // OrderBy has not been called on this controller, so there is no key to report.
    EXPECT_EQ(s.OrderBy, K::ce_ob_NonSpecificato);
    EXPECT_FALSE(s.MostraAncheGiornalieri);

    // Without a controller the summary is still returned, with a count of zero.
    TClientiElenco_Filtro_Input none = TPO_Array_Helper::CreaDatiPerFiltroElencoClienti(nullptr);
    EXPECT_EQ(none.NumeroDiPO, 0);
}

TEST_F(ClientiElenco, SummaryCarriesTheLastSortKey) {
    auto a = B(u"A"_s);
    TPO_Array_Controller ctl;
    ctl.SetArray({a.get()});
    // The key is recorded even though a single booking leaves nothing to reorder.
    ctl.OrderBy(K::ce_ob_DataPrenotazione);
    EXPECT_EQ(TPO_Array_Helper::CreaDatiPerFiltroElencoClienti(&ctl).OrderBy, K::ce_ob_DataPrenotazione);
}

}  // namespace

}  // namespace ClientiElenco_Filtro_Test_detail
