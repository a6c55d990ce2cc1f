#pragma once
// A small fixed project for the price tests: four seasons of 2024 without gaps,
//   "Bassa"  1 May - 30 June    {B}
//   "Luglio" 1 - 31 July        {L}
//   "Agosto" 1 - 31 August      {A}
//   "Coda"   1 - 15 September   {C}
// installed as the application's seasons for one test, and a few grids: rows of price-list
// rows by days ("File x Giorni"), rows of price-list rows by blocks and half days ("File x Date"),
// rows of seasons by days.

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

namespace prezzi_test {

inline TDateTime D(int a_month, int a_day, int a_year = 2024) {
    return DateTimeCore::EncodeDate(a_year, a_month, a_day);
}

// Amounts written as text, so that every case shows the figures it pins.
inline Currency C(const char* a_text) {
    Currency v;
    EXPECT_TRUE(Currency::TryParse(QString::fromLatin1(a_text), v)) << a_text;
    return v;
}

inline std::unique_ptr<TStagione> Stagione(const QString& a_id, const QString& a_nome, TDateTime a_da, TDateTime a_a) {
    auto s = std::make_unique<TStagione>();
    s->SetStagioneId(a_id);
    s->SetNome(a_nome);
    s->SetDataDa(a_da);
    s->SetDataA(a_a);
    return s;
}

struct TStagioneDef {
    const char16_t* Id;
    const char16_t* Nome;
    TDateTime Da;
    TDateTime A;
};

inline std::unique_ptr<TStagioni> Stagioni(std::initializer_list<TStagioneDef> a_defs) {
    auto list = std::make_unique<TStagioni>();
    for (const TStagioneDef& d : a_defs)
        EXPECT_TRUE(list->Add(Stagione(QString::fromUtf16(d.Id), QString::fromUtf16(d.Nome), d.Da, d.A)));
    return list;
}

inline std::unique_ptr<TStagioni> QuattroStagioni() {
    return Stagioni({{u"{B}", u"Bassa", D(5, 1), D(6, 30)},
                     {u"{L}", u"Luglio", D(7, 1), D(7, 31)},
                     {u"{A}", u"Agosto", D(8, 1), D(8, 31)},
                     {u"{C}", u"Coda", D(9, 1), D(9, 15)}});
}

// The application's seasons are a list of the test for its whole length; the clock is fixed on
// 15 June 2024. Both are put back afterwards.
class PrezziTest : public ::testing::Test {
protected:
    void SetUp() override {
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 15, 10, 0, 0, 0));
        UsaStagioni(QuattroStagioni());
    }
    void TearDown() override {
        TStagioniApplicazione::SetAccessor(nullptr);
        TClock::SetFixedNow(0);
    }
    void UsaStagioni(std::unique_ptr<TStagioni> a_list) {
        std::shared_ptr<const TStagioni> shared(std::move(a_list));
        TStagioniApplicazione::SetAccessor([shared] { return shared; });
    }
};

// A grid of price-list rows (one range per row) by columns, each row's cells given in column
// order; an "empty" entry (Vuota) leaves the cell without value.
struct TCella {
    bool Esiste;
    Currency Prezzo;
};
inline TCella P(const char* a_text) { return {true, C(a_text)}; }
inline const TCella Vuota{false, Currency()};

inline TListino_GrigliaPrezzi GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum a_colonne,
                                          const std::vector<int32_t>& a_valori,
                                          const std::vector<std::pair<int32_t, int32_t>>& a_file,
                                          const std::vector<std::vector<TCella>>& a_celle,
                                          const QString& a_descrizione = QString()) {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(QStringLiteral("{G}"));
    g.SetDescrizione(a_descrizione);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g.SetColonne_UdM(a_colonne);
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g.ImpostaNumeroDiColonneRighe(int32_t(a_valori.size()), int32_t(a_file.size()));
    for (size_t c = 0; c < a_valori.size(); ++c) g.ImpostaColonna_RINOMINA(int32_t(c), a_valori[c], 0, QString());
    for (size_t r = 0; r < a_file.size(); ++r) {
        g.ImpostaRiga(int32_t(r), QString(), a_file[r].first, a_file[r].second, QString());
        for (size_t c = 0; c < a_celle[r].size(); ++c)
            EXPECT_TRUE(g.ScriviCella(int32_t(r), int32_t(c), a_celle[r][c].Esiste, a_celle[r][c].Prezzo));
    }
    return g;
}

namespace K = TListino_GrigliaPrezzi_Codici;

// The default columns of a dates grid.
inline std::vector<int32_t> ColonneDate() {
    return {K::kMattina,    K::kPomeriggio, K::kBlocco1gg,  K::kBlocco7gg,
            K::kBlocco14gg, K::kBlocco15gg, K::kBlocco21gg, K::kBlocco30gg};
}

// A price list whose items (one per season id given) hold the two grids.
inline std::unique_ptr<TListino_List> Listino(TListino_List_QualeGrigliaUsare_Enum a_quale,
                                              std::initializer_list<const char16_t*> a_stagioni,
                                              const TListino_GrigliaPrezzi& a_giorni,
                                              const TListino_GrigliaPrezzi& a_date, bool a_dateUsata = true) {
    auto l = std::make_unique<TListino_List>();
    l->SetListinoId(QStringLiteral("{LST}"));
    l->SetAbilitato(true);
    l->SetListinoNome(QStringLiteral("Ombrellone"));
    l->SetQualeGrigliaUsareEnum(a_quale);
    for (const char16_t* s : a_stagioni) {
        TListino_Item* item =
            l->AddOrUpdate(QString(), QString::fromUtf16(s), true, true, &a_giorni, true, a_dateUsata, &a_date);
        EXPECT_NE(item, nullptr);
    }
    return l;
}

}  // namespace prezzi_test
