#include <gtest/gtest.h>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/ConvenzioniRiepilogo_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ConvenzioniRiepilogo_Test_detail {

using DateTimeCore::EncodeDate;

std::unique_ptr<TPrenotazione> Booking(const QString& a_conv, int a_adults, int a_minors, TDateTime a_from, bool a_fromMorning,
                                       TDateTime a_to, bool a_toAfternoon, const QString& a_guest) {
    auto po = std::make_unique<TPrenotazione>();
    po->SetListinoId(a_conv);
    po->TotaleAdulti = a_adults;
    po->TotaleMinori = a_minors;
    po->OspiteNome = a_guest;
    po->ImpostaPermanenza(a_from, a_fromMorning, a_to, a_toAfternoon);
    return po;
}

std::unique_ptr<TConvenzione> Agreement(const QString& a_id, const QString& a_name) {
    auto c = std::make_unique<TConvenzione>();
    c->SetConvenzioneId(a_id);
    c->SetNome(a_name);
    return c;
}

TEST(AgreementsSummary, GroupsByAgreementWithHalfDaysAndUnnamed) {
    calvexa_test::EnsureApp();
    const TDateTime d1 = EncodeDate(2025, 7, 1);
    TElencoDi_Prenotazione pos;
    pos.Add(Booking(u"{A}"_s, 2, 1, d1 + 2, true, d1 + 4, true, u"Zeta"_s));     // 3 days
    pos.Add(Booking(u"{B}"_s, 1, 0, d1, true, d1, true, u"Solo"_s));             // 1 day
    pos.Add(Booking(u"{A}"_s, 1, 0, d1, false, d1 + 1, true, u"Alfa"_s));        // 1.5 days
    pos.Add(Booking(QString(), 5, 5, d1, true, d1 + 9, true, u"Nessuna"_s));     // no agreement
    pos.Add(Booking(u"{GONE}"_s, 3, 0, d1, true, d1, true, u"Vecchio"_s));       // agreement removed
    TConvenzioni convenzioni;
    ASSERT_TRUE(convenzioni.Add(Agreement(u"{A}"_s, u"hotel Mare"_s)));
    ASSERT_TRUE(convenzioni.Add(Agreement(u"{B}"_s, u"Camping"_s)));

    TConvenzioniRiepilogo model;
    const QList<TConvenzioneRiepilogo*> out = model.Aggiorna(&pos, &convenzioni);
    ASSERT_EQ(out.size(), 3);
    QStringList names;
    for (const auto* cr : out) names << cr->ConvenzioneDisplayText;
    EXPECT_EQ(names, (QStringList{u"Camping"_s, u"hotel Mare"_s, u"SENZA NOME"_s}));

    const TConvenzioneRiepilogo* a = out[1];
    EXPECT_EQ(a->ConvenzioneId, u"{A}"_s);
    EXPECT_EQ(a->NumeroDiPO, 2);
    EXPECT_EQ(a->NumeroDiAdulti, 3);
    EXPECT_EQ(a->NumeroDiMinori, 1);
    EXPECT_DOUBLE_EQ(a->NumeroEquivalenteDiGG, 4.5);
    // By start date, then guest name.
    const auto items = a->PO_ToArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->OspiteNome, u"Alfa"_s);
    EXPECT_EQ(items[1]->OspiteNome, u"Zeta"_s);
    EXPECT_EQ(model.Trova_CR_ViewModelId(a->ViewModelId), a);
    EXPECT_EQ(model.Trova_CR_ViewModelId(-5), nullptr);
    EXPECT_EQ(out[2]->NumeroDiAdulti, 3);

    EXPECT_TRUE(model.Aggiorna(nullptr, &convenzioni).isEmpty());
}

TEST(AgreementsSummary, SameStartOrdersByGuestName) {
    calvexa_test::EnsureApp();
    const TDateTime d1 = EncodeDate(2025, 7, 1);
    TElencoDi_Prenotazione pos;
    pos.Add(Booking(u"{A}"_s, 1, 0, d1, true, d1 + 5, true, u"Marco"_s));
    pos.Add(Booking(u"{A}"_s, 1, 0, d1, true, d1 + 1, true, u"Carlo"_s));
    pos.Add(Booking(u"{A}"_s, 1, 0, d1 - 3, true, d1 + 9, true, u"Zoe"_s));
    TConvenzioniRiepilogo model;
    const auto out = model.Aggiorna(&pos, nullptr);
    ASSERT_EQ(out.size(), 1);
    const auto items = out[0]->PO_ToArray();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->OspiteNome, u"Zoe"_s);
    EXPECT_EQ(items[1]->OspiteNome, u"Carlo"_s);
    EXPECT_EQ(items[2]->OspiteNome, u"Marco"_s);
}

}  // namespace ConvenzioniRiepilogo_Test_detail
