#pragma once
// A small fixed project of four seasons for the season tests, and a clock fixed on a day of
// that season year. The seasons (2024):
//   "Bassa"  1 May - 30 June     green
//   "Media"  1 July - 31 July    orange
//   (gap 1 - 9 August)
//   "Alta"   10 August - 31 August   red
//   "Coda"   from 1 September, open end   blue

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <memory>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

namespace stagioni_test {

inline TDateTime D(int a_year, int a_month, int a_day) { return DateTimeCore::EncodeDate(a_year, a_month, a_day); }
inline TDateTime D24(int a_month, int a_day) { return D(2024, a_month, a_day); }

inline std::unique_ptr<TStagione> Stagione(const QString& a_id, const QString& a_nome, TDateTime a_da, TDateTime a_a,
                                           uint32_t a_colore = 0xFF000000u) {
    auto s = std::make_unique<TStagione>();
    s->SetStagioneId(a_id);
    s->SetNome(a_nome);
    s->SetDataDa(a_da);
    s->SetDataA(a_a);
    s->SetColore(a_colore);
    return s;
}

inline std::unique_ptr<TStagioni> Progetto() {
    auto list = std::make_unique<TStagioni>();
    EXPECT_TRUE(
        list->Add(Stagione(QStringLiteral("{B}"), QStringLiteral("Bassa"), D24(5, 1), D24(6, 30), 0xFF90EE90u)));
    EXPECT_TRUE(
        list->Add(Stagione(QStringLiteral("{M}"), QStringLiteral("Media"), D24(7, 1), D24(7, 31), 0xFFFFA500u)));
    EXPECT_TRUE(
        list->Add(Stagione(QStringLiteral("{A}"), QStringLiteral("Alta"), D24(8, 10), D24(8, 31), 0xFFFF0000u)));
    EXPECT_TRUE(list->Add(Stagione(QStringLiteral("{C}"), QStringLiteral("Coda"), D24(9, 1), 0, 0xFF0000FFu)));
    list->SetModificato(false);
    return list;
}

// Fixes the clock (15 June 2024, 10:00 unless told otherwise) and removes any application
// seasons; both are put back afterwards.
class FixedClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 15, 10, 0, 0, 0));
        TStagioniApplicazione::SetAccessor(nullptr);
    }
    void TearDown() override {
        TStagioniApplicazione::SetAccessor(nullptr);
        TClock::SetFixedNow(0);
    }
    static void SetToday(TDateTime a_day) { TClock::SetFixedNow(a_day + 10.0 / 24.0); }
    // The application's seasons are this list for the rest of the test.
    static void SetApplicationSeasons(const TStagioni* a_list) {
        const std::shared_ptr<const TStagioni> borrowed(a_list, [](const TStagioni*) {});
        TStagioniApplicazione::SetAccessor([borrowed] { return borrowed; });
    }
};

}  // namespace stagioni_test
