#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

using namespace Qt::StringLiterals;

namespace TListino_GrigliaPrezzi_Test_detail {
using RigaUdM = TListino_GrigliaPrezzi_Riga_UdM_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using CellaUdM = TListino_GrigliaPrezzi_Cella_UdM_Enum;

Currency TListino_GrigliaPrezzi_Test_Eur(int64_t a_centesimi) { return Currency::FromRaw(a_centesimi * 100); }

// Column values in order, each a single value.
TListino_GrigliaPrezzi GrigliaConColonne(ColonnaUdM a_udm, std::initializer_list<int32_t> a_valori,
                                         int32_t a_righe = 1) {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{G}"_s);
    g.SetColonne_UdM(a_udm);
    g.ImpostaNumeroDiColonneRighe(int32_t(a_valori.size()), a_righe);
    int32_t i = 0;
    for (int32_t v : a_valori) g.ImpostaColonna_RINOMINA(i++, v, 0, QString());
    return g;
}

std::string TListino_GrigliaPrezzi_Test_ExceptionMessage(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message().toStdString();
    }
    return "(no exception)";
}

class TFonteTitoliFinta : public IListino_GrigliaPrezzi_FonteTitoli {
public:
    bool TrovaStagione(const QString& a_stagioneId, QString& a_nome, QString& a_dataDaA_Short) const override {
        if (a_stagioneId != u"{LUGLIO}"_s) return false;
        a_nome = u"Luglio"_s;
        a_dataDaA_Short = u"01/07 - 31/07"_s;
        return true;
    }
    bool TrovaSettore(const QString& a_settoreId, QString& a_nomeOCodice) const override {
        if (a_settoreId != u"{SETTORE}"_s) return false;
        a_nomeOCodice = u"Settore A"_s;
        return true;
    }
};

// Installs the fake source for one test and removes it afterwards.
class FonteTitoliInstallata {
public:
    FonteTitoliInstallata() { TListino_GrigliaPrezzi::ImpostaFonteTitoli(std::make_shared<TFonteTitoliFinta>()); }
    ~FonteTitoliInstallata() { TListino_GrigliaPrezzi::ImpostaFonteTitoli(nullptr); }
};

TEST(TListino_GrigliaPrezzi, SizingMakesEmptyCellsInRowMajorOrder) {
    TListino_GrigliaPrezzi g;
    g.ImpostaNumeroDiColonneRighe(3, 2);
    EXPECT_EQ(g.Righe_Numero(), 2);
    EXPECT_EQ(g.Colonne_Numero(), 3);
    ASSERT_EQ(g.Items_Count(), 6);
    const int attese[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (int k = 0; k < 6; ++k) {
        const TListino_GrigliaPrezzi_ItemRec& c = g.Items()[size_t(k)];
        EXPECT_EQ(c.RigaBase0, attese[k][0]) << k;
        EXPECT_EQ(c.ColonnaBase0, attese[k][1]) << k;
        EXPECT_FALSE(c.Esiste) << k;
        EXPECT_EQ(c.Prezzo, Currency()) << k;
    }
    for (int32_t r = 0; r < 2; ++r) EXPECT_EQ(g.Righe_Array()[size_t(r)].RowIndexBase0, r);
    for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(g.Colonne_Array()[size_t(c)].ColumnIndexBase0, c);

    g.ImpostaNumeroDiColonneRighe(-1, 2);
    EXPECT_EQ(g.Righe_Numero(), 2);
    EXPECT_EQ(g.Colonne_Numero(), 0);
    EXPECT_EQ(g.Items_Count(), 0);
}

TEST(TListino_GrigliaPrezzi, SizingResetsTextsAndColumnValuesButKeepsRanges) {
    TListino_GrigliaPrezzi g;
    g.ImpostaNumeroDiColonneRighe(2, 2);
    g.ImpostaRiga(1, u"{S}"_s, 3, 5, u"Fronte mare"_s);
    g.ImpostaColonna_RINOMINA(1, 8, 14, u"Settimana"_s);
    ASSERT_TRUE(g.ScriviCella(1, 1, true, TListino_GrigliaPrezzi_Test_Eur(1250)));

    g.ImpostaNumeroDiColonneRighe(3, 3);
    QString id, testo;
    int32_t da = -9, a = -9;
    ASSERT_TRUE(g.LeggiRiga(1, id, da, a, testo));
    EXPECT_EQ(id, QString());
    EXPECT_EQ(testo, QString());
    EXPECT_EQ(da, 3);
    EXPECT_EQ(a, 5);
    ASSERT_TRUE(g.LeggiRiga(2, id, da, a, testo));
    EXPECT_EQ(da, 0);
    int32_t v = -9, vB = -9;
    ASSERT_TRUE(g.LeggiColonna_RINOMINA(1, v, vB, testo));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(vB, 14);
    EXPECT_EQ(testo, QString());
    bool esiste = true;
    Currency prezzo;
    ASSERT_TRUE(g.LeggiCella(1, 1, esiste, prezzo));
    EXPECT_FALSE(esiste);
}

TEST(TListino_GrigliaPrezzi, SizesAboveTheBoundsAreTakenAsTheBounds) {
    TListino_GrigliaPrezzi g;
    g.ImpostaNumeroDiColonneRighe(1'000'000, 1'000'000);
    EXPECT_EQ(g.Righe_Numero(), TListino_GrigliaPrezzi::kMaxRighe);
    EXPECT_EQ(g.Colonne_Numero(), TListino_GrigliaPrezzi::kMaxColonne);
    EXPECT_EQ(g.Items_Count(), TListino_GrigliaPrezzi::kMaxRighe * TListino_GrigliaPrezzi::kMaxColonne);
    EXPECT_THROW(g.AggiungiColonna(0), Exception);
    EXPECT_EQ(g.Colonne_Numero(), TListino_GrigliaPrezzi::kMaxColonne);
}

TEST(TListino_GrigliaPrezzi, PositionsOutsideTheGridAreRefusedAndReadEmpty) {
    TListino_GrigliaPrezzi g;
    g.ImpostaNumeroDiColonneRighe(2, 2);
    EXPECT_FALSE(g.ScriviCella(2, 0, true, TListino_GrigliaPrezzi_Test_Eur(100)));
    EXPECT_FALSE(g.ScriviCella(0, -1, true, TListino_GrigliaPrezzi_Test_Eur(100)));
    EXPECT_EQ(g.Items_Count(), 4);
    bool esiste = true;
    Currency prezzo = TListino_GrigliaPrezzi_Test_Eur(5);
    EXPECT_FALSE(g.LeggiCella(0, 2, esiste, prezzo));
    EXPECT_FALSE(esiste);
    EXPECT_EQ(prezzo, Currency());

    g.ImpostaRiga(5, u"{X}"_s, 1, 2, u"x"_s);
    g.ImpostaColonna_RINOMINA(-1, 7, 0, u"x"_s);
    QString id = u"?"_s, testo = u"?"_s;
    int32_t da = 1, a = 1;
    EXPECT_FALSE(g.LeggiRiga(5, id, da, a, testo));
    EXPECT_EQ(id, QString());
    EXPECT_EQ(da, 0);
    EXPECT_TRUE(g.Riga_IsValueEmpty(5));
    EXPECT_EQ(g.GetTitoloPerColonna(2), QString());
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(-1, true), QString());
    EXPECT_EQ(g.FmtValoreCella(9, 9, true, false), QString());
}

TEST(TListino_GrigliaPrezzi, ColumnTitlesFollowUnitValuesAndPosition) {
    struct Caso {
        ColonnaUdM Udm;
        std::vector<std::tuple<int32_t, int32_t, QString>> Colonne;  // Valore, ValoreB, DisplayText
        std::vector<QString> Titoli;
    };
    const Caso casi[] = {
        {ColonnaUdM::l_gp_c_udm_TempoInGiorni,
         {{1, 0, {}}, {2, 0, {}}, {3, 0, {}}, {4, 0, {}}},
         {u"1 gg"_s, u"2 gg"_s, u"3 gg"_s, u"4+ gg"_s}},
        {ColonnaUdM::l_gp_c_udm_TempoInGiorni,
         {{1, 0, {}}, {8, 14, {}}, {15, 0, u"Quindicina"_s}, {2301, 0, {}}},
         {u"1 gg"_s, u"8-14 gg"_s, u"Quindicina"_s, u"Stagionale"_s}},
        {ColonnaUdM::l_gp_c_udm_NonSpecificato, {{1, 0, {}}, {5, 0, {}}, {9, 0, {}}}, {u"1 "_s, u"5 "_s, u"9+ "_s}},
        {ColonnaUdM::l_gp_c_udm_Quantita, {{1, 0, {}}, {2, 5, {}}}, {u"1 pz"_s, u"2-5 pz"_s}},
        {ColonnaUdM::l_gp_c_udm_TempoInOre, {{1, 0, {}}, {3, 0, {}}}, {u"1 h"_s, u"3+ h"_s}},
        {ColonnaUdM::l_gp_c_udm_Speciale,
         {{2101, 0, {}}, {2102, 7, {}}, {2230, 0, {}}, {2805, 0, {}}},
         {u"Mattina"_s, u"Pomeriggio"_s, u"30 gg"_s, u"Magg. Sabato"_s}},
        {ColonnaUdM(9), {{1, 0, {}}, {2, 0, u"Due"_s}}, {u"Err: UdM 9 non implementata."_s, u"Due"_s}},
    };
    for (const Caso& caso : casi) {
        TListino_GrigliaPrezzi g;
        g.SetColonne_UdM(caso.Udm);
        g.ImpostaNumeroDiColonneRighe(int32_t(caso.Colonne.size()), 1);
        for (size_t i = 0; i < caso.Colonne.size(); ++i) {
            const auto& [v, vB, t] = caso.Colonne[i];
            g.ImpostaColonna_RINOMINA(int32_t(i), v, vB, t);
        }
        for (size_t i = 0; i < caso.Titoli.size(); ++i)
            EXPECT_EQ(g.GetTitoloPerColonna(int32_t(i)), caso.Titoli[i]) << int(caso.Udm) << " column " << i;
    }
}

TEST(TListino_GrigliaPrezzi, RowTitlesFollowTheRowUnit) {
    TListino_GrigliaPrezzi file;
    file.SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    file.ImpostaNumeroDiColonneRighe(1, 5);
    file.ImpostaRiga(0, {}, 3, 0, {});
    file.ImpostaRiga(1, {}, 4, 6, {});
    file.ImpostaRiga(2, {}, -1, 0, {});
    file.ImpostaRiga(3, {}, -1, 0, u"Nessuna"_s);
    file.ImpostaRiga(4, {}, 7, 7, u"Prima fila"_s);
    EXPECT_EQ(file.GetTitoloPerRiga_InFunzioneDiUdM(0, true), u"Fila 3"_s);
    EXPECT_EQ(file.GetTitoloPerRiga_InFunzioneDiUdM(1, true), u"File 4 - 6"_s);
    EXPECT_EQ(file.GetTitoloPerRiga_InFunzioneDiUdM(2, true), QString());
    EXPECT_EQ(file.GetTitoloPerRiga_InFunzioneDiUdM(3, true), u"Nessuna"_s);
    EXPECT_EQ(file.GetTitoloPerRiga_InFunzioneDiUdM(4, true), u"Prima fila"_s);
    EXPECT_EQ(file.GetTitoloPerRiga(4), u"Riga 5"_s);

    TListino_GrigliaPrezzi altro;
    altro.ImpostaNumeroDiColonneRighe(1, 2);
    EXPECT_EQ(altro.GetTitoloPerRiga_InFunzioneDiUdM(1, true), u"Riga 2"_s);
}

TEST(TListino_GrigliaPrezzi, SeasonRowsAreTitledFromTheInstalledSource) {
    TListino_GrigliaPrezzi g;
    g.SetRighe_UdM(RigaUdM::l_gp_r_udm_Stagioni);
    g.ImpostaNumeroDiColonneRighe(1, 4);
    g.ImpostaRiga(0, u"{LUGLIO}"_s, 0, 0, {});
    g.ImpostaRiga(1, u"{LUGLIO}"_s, 0, 0, u"Alta"_s);
    g.ImpostaRiga(2, u"{SETTORE}"_s, 0, 0, {});
    g.ImpostaRiga(3, u"{IGNOTA}"_s, 0, 0, {});

    // Without a source the rows fall back to their own texts.
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(0, true), u"Riga 1"_s);
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(1, true), u"Alta"_s);

    const FonteTitoliInstallata fonte;
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(0, true), u"Luglio\n01/07 - 31/07"_s);
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(1, true), u"Luglio\n01/07 - 31/07"_s);
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(1, false), u"Alta"_s);
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(0, false), u"Riga 1"_s);
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(2, true), u"Settore A"_s);
    EXPECT_EQ(g.GetTitoloPerRiga_InFunzioneDiUdM(3, true), u"Riga 4"_s);
}

TEST(TListino_GrigliaPrezzi, CellTitleJoinsColumnAndRowTitles) {
    TListino_GrigliaPrezzi g = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 6}, 2);
    g.SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    g.ImpostaRiga(0, {}, 1, 2, {});
    g.ImpostaRiga(1, {}, -1, 0, {});
    EXPECT_EQ(g.GetTitoloPerCella(0, 1), u"6+ gg  |  File 1 - 2"_s);
    EXPECT_EQ(g.GetTitoloPerCella(1, 0), u"1 gg"_s);  // a row without value and text adds nothing
}

TEST(TListino_GrigliaPrezzi, AddingAColumnMovesCellsAlong) {
    TListino_GrigliaPrezzi g;
    g.ImpostaNumeroDiColonneRighe(2, 3);
    g.ImpostaColonna_RINOMINA(0, 1, 0, u"A"_s);
    g.ImpostaColonna_RINOMINA(1, 2, 0, u"B"_s);
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 2; ++c) ASSERT_TRUE(g.ScriviCella(r, c, true, TListino_GrigliaPrezzi_Test_Eur(100 * (10 * r + c + 1))));

    EXPECT_EQ(g.AggiungiColonna(0), 0);
    EXPECT_EQ(g.Colonne_Numero(), 3);
    EXPECT_EQ(g.Items_Count(), 9);
    int32_t v = -1, vB = -1;
    QString t;
    ASSERT_TRUE(g.LeggiColonna_RINOMINA(0, v, vB, t));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(vB, 0);
    EXPECT_EQ(t, QString());
    ASSERT_TRUE(g.LeggiColonna_RINOMINA(2, v, vB, t));
    EXPECT_EQ(t, u"B"_s);
    for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(g.Colonne_Array()[size_t(c)].ColumnIndexBase0, c);
    for (int32_t r = 0; r < 3; ++r) {
        bool esiste = true;
        Currency p;
        ASSERT_TRUE(g.LeggiCella(r, 0, esiste, p));
        EXPECT_FALSE(esiste);
        ASSERT_TRUE(g.LeggiCella(r, 1, esiste, p));
        EXPECT_EQ(p, TListino_GrigliaPrezzi_Test_Eur(100 * (10 * r + 1)));
        ASSERT_TRUE(g.LeggiCella(r, 2, esiste, p));
        EXPECT_EQ(p, TListino_GrigliaPrezzi_Test_Eur(100 * (10 * r + 2)));
    }
    // Cells stay in row-major order with their coordinates.
    for (int32_t k = 0; k < 9; ++k) {
        EXPECT_EQ(g.Items()[size_t(k)].RigaBase0, k / 3);
        EXPECT_EQ(g.Items()[size_t(k)].ColonnaBase0, k % 3);
    }

    EXPECT_EQ(g.AggiungiColonna(g.Colonne_Numero()), 3);  // at the end
    EXPECT_EQ(g.AggiungiColonna(-4), 0);                  // below 0: first
    EXPECT_EQ(g.Colonne_Numero(), 5);
    EXPECT_EQ(TListino_GrigliaPrezzi_Test_ExceptionMessage([&] { g.AggiungiColonna(6); }), "Error Message");
    EXPECT_EQ(g.Colonne_Numero(), 5);
}

TEST(TListino_GrigliaPrezzi, DeletingAColumnRemovesItsCells) {
    TListino_GrigliaPrezzi vuota;
    EXPECT_EQ(TListino_GrigliaPrezzi_Test_ExceptionMessage([&] { vuota.EliminaColonna(0); }), "Error Message");

    TListino_GrigliaPrezzi g = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 3}, 2);
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 3; ++c) ASSERT_TRUE(g.ScriviCella(r, c, true, TListino_GrigliaPrezzi_Test_Eur(100 * (10 * r + c))));
    EXPECT_EQ(TListino_GrigliaPrezzi_Test_ExceptionMessage([&] { g.EliminaColonna(3); }), "Error Message");
    EXPECT_EQ(TListino_GrigliaPrezzi_Test_ExceptionMessage([&] { g.EliminaColonna(-1); }), "Error Message");

    g.EliminaColonna(1);
    EXPECT_EQ(g.Colonne_Numero(), 2);
    EXPECT_EQ(g.Items_Count(), 4);
    EXPECT_EQ(g.Colonne_Array()[1].Valore, 3);
    EXPECT_EQ(g.Colonne_Array()[1].ColumnIndexBase0, 1);
    bool esiste = false;
    Currency p;
    ASSERT_TRUE(g.LeggiCella(1, 1, esiste, p));
    EXPECT_EQ(p, TListino_GrigliaPrezzi_Test_Eur(1200));
    ASSERT_TRUE(g.LeggiCella(1, 0, esiste, p));
    EXPECT_EQ(p, TListino_GrigliaPrezzi_Test_Eur(1000));
}

TEST(TListino_GrigliaPrezzi, ZeroPriceIsAValueButAnEmptyColumnForTheEditor) {
    TListino_GrigliaPrezzi g = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 3}, 2);
    ASSERT_TRUE(g.ScriviCella(0, 0, true, Currency()));
    ASSERT_TRUE(g.ScriviCella(1, 0, true, Currency()));
    ASSERT_TRUE(g.ScriviCella(0, 1, true, TListino_GrigliaPrezzi_Test_Eur(50)));
    ASSERT_TRUE(g.ScriviCella(1, 2, false, TListino_GrigliaPrezzi_Test_Eur(999)));  // a value without Esiste is no value
    bool esiste = false;
    Currency p = TListino_GrigliaPrezzi_Test_Eur(1);
    ASSERT_TRUE(g.LeggiCella(0, 0, esiste, p));
    EXPECT_TRUE(esiste);
    EXPECT_EQ(p, Currency());

    EXPECT_TRUE(g.DeterminaSeTutteLeCelleNellaColonnaSonoVuote(0));
    EXPECT_FALSE(g.DeterminaSeTutteLeCelleNellaColonnaSonoVuote(1));
    EXPECT_TRUE(g.DeterminaSeTutteLeCelleNellaColonnaSonoVuote(2));
    EXPECT_FALSE(g.DeterminaSeTutteLeCelleNellaColonnaSonoVuote(3));  // no cell there
    int32_t usate = -1, vuote = -1;
    g.DeterminaNumeroDiColonneVuote(usate, vuote);
    EXPECT_EQ(usate, 1);
    EXPECT_EQ(vuote, 2);

    TListino_GrigliaPrezzi senzaRighe = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1}, 0);
    EXPECT_TRUE(senzaRighe.DeterminaSeTutteLeCelleNellaColonnaSonoVuote(0));

    g.PulisciValori();
    for (const auto& c : g.Items()) {
        EXPECT_FALSE(c.Esiste);
        EXPECT_EQ(c.Prezzo, Currency());
    }
}

TEST(TListino_GrigliaPrezzi, IsEmptyNeedsAnIdAndRowsOrColumns) {
    TListino_GrigliaPrezzi g;
    EXPECT_TRUE(g.IsEmpty());
    g.SetGrigliaPrezziId(u"{G}"_s);
    EXPECT_TRUE(g.IsEmpty());
    g.ImpostaNumeroDiColonneRighe(0, 2);
    EXPECT_FALSE(g.IsEmpty());
    g.SetGrigliaPrezziId(QString());
    EXPECT_TRUE(g.IsEmpty());
}

TEST(TListino_GrigliaPrezzi, RegisteringAColumnKeepsValuesIncreasing) {
    TListino_GrigliaPrezzi due;
    due.ImpostaNumeroDiColonneRighe(2, 1);
    due.ImpostaColonna_RINOMINA(0, 5, 9, {});
    due.ImpostaColonna_RINOMINA(1, 12, 0, {});
    TListino_GrigliaPrezzi tre = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 5, 10});
    TListino_GrigliaPrezzi nessuna;

    const struct {
        const TListino_GrigliaPrezzi* G;
        int32_t Colonna;
        int32_t Valore;
        bool Atteso;
        QString Testo;
    } casi[] = {
        {&due, 1, 9, false, u"Il valore deve essere maggiore del valore nella colonna precedente (9)."_s},
        {&due, 1, 10, true, {}},
        {&due, 0, 11, true, {}},
        {&due, 0, 12, false, u"Il valore deve essere minore del valore nella colonna successiva (12)."_s},
        {&tre, 1, 7, true, {}},
        {&tre, 1, 1, false, u"Il valore deve essere maggiore del valore nella colonna precedente (1)."_s},
        {&tre, 1, 10, false, u"Il valore deve essere minore del valore nella colonna successiva (10)."_s},
        {&tre, -1, 3, false, {}},
        {&tre, 3, 30, false, {}},
        {&nessuna, 0, 3, false, {}},
    };
    for (const auto& c : casi) {
        QString testo = u"?"_s;
        EXPECT_EQ(c.G->PuoiRegistrareColonna(c.Colonna, c.Valore, testo), c.Atteso) << c.Colonna << " " << c.Valore;
        EXPECT_EQ(testo, c.Testo) << c.Colonna << " " << c.Valore;
    }

    QString testo;
    EXPECT_FALSE(tre.PuoiRegistrareColonna_DueValori(1, 1, 4, testo));
    EXPECT_EQ(testo, u"Il valore \"min\" deve essere maggiore del valore nella colonna precedente (1)."_s);
    EXPECT_FALSE(tre.PuoiRegistrareColonna_DueValori(1, 2, 10, testo));
    EXPECT_EQ(testo, u"Il valore \"max\" deve essere minore del valore nella colonna successiva (10)."_s);
    EXPECT_TRUE(tre.PuoiRegistrareColonna_DueValori(1, 2, 9, testo));
    EXPECT_EQ(testo, QString());
    EXPECT_TRUE(tre.PuoiRegistrareColonna_DueValori(1, 8, 3, testo));  // min and max are not compared
}

TEST(TListino_GrigliaPrezzi, HeaderTextsAreFoundWithoutRegardToCase) {
    TListino_GrigliaPrezzi g;
    g.ImpostaNumeroDiColonneRighe(2, 2);
    g.ImpostaRiga_DisplayText(0, u"Fronte Mare"_s);
    g.ImpostaColonna_DisplayText(1, u"Settimana"_s);
    EXPECT_TRUE(g.RowHeader_DisplayTextExists(u"fronte mare"_s, 1));
    EXPECT_FALSE(g.RowHeader_DisplayTextExists(u"fronte mare"_s, 0));
    EXPECT_TRUE(g.ColumnHeader_DisplayTextExists(u"SETTIMANA"_s, 0));
    EXPECT_FALSE(g.ColumnHeader_DisplayTextExists(u"SETTIMANA"_s, 1));
}

TEST(TListino_GrigliaPrezzi, CopiesAndComparesEveryField) {
    TListino_GrigliaPrezzi a = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2}, 2);
    a.SetDescrizione(u"Base"_s);
    a.SetPrezzo_IVAId(u"{iva}"_s);
    a.SetSpiaggiaId(u"{Sp}"_s);
    a.SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    a.SetCelle_UdM(CellaUdM::l_gp_cella_udm_PrezzoConIVA);
    a.ImpostaRiga(0, u"{m}"_s, 1, 2, u"Prima"_s);
    ASSERT_TRUE(a.ScriviCella(1, 1, true, TListino_GrigliaPrezzi_Test_Eur(1234)));

    TListino_GrigliaPrezzi b;
    b.DeepCopyFrom(&a);
    EXPECT_TRUE(b.IsEqualTo(&a));
    EXPECT_FALSE(b.IsEqualTo(nullptr));

    b.SetGrigliaPrezziId(u"{g}"_s);
    b.SetDescrizione(u"BASE"_s);
    b.SetPrezzo_IVAId(u"{IVA}"_s);
    b.ImpostaRiga(0, u"{M}"_s, 1, 2, u"PRIMA"_s);
    EXPECT_TRUE(b.IsEqualTo(&a));  // texts without regard to case

    b.SetSpiaggiaId(u"{SP}"_s);
    EXPECT_FALSE(b.IsEqualTo(&a));  // the beach id exactly
    b.SetSpiaggiaId(u"{Sp}"_s);
    ASSERT_TRUE(b.ScriviCella(1, 1, true, TListino_GrigliaPrezzi_Test_Eur(1235)));
    EXPECT_FALSE(b.IsEqualTo(&a));
    ASSERT_TRUE(b.ScriviCella(1, 1, false, TListino_GrigliaPrezzi_Test_Eur(1234)));
    EXPECT_FALSE(b.IsEqualTo(&a));
    ASSERT_TRUE(b.ScriviCella(1, 1, true, TListino_GrigliaPrezzi_Test_Eur(1234)));
    b.ImpostaColonna_RINOMINA(1, 2, 3, {});
    EXPECT_FALSE(b.IsEqualTo(&a));

    b.DeepCopyFrom(nullptr);
    EXPECT_EQ(b.GrigliaPrezziId(), QString());
    EXPECT_EQ(b.Righe_Numero(), 0);
    EXPECT_EQ(b.Items_Count(), 0);

    // A column added by the editor compares equal to the same grid built directly.
    TListino_GrigliaPrezzi editata = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 3}, 2);
    ASSERT_TRUE(editata.ScriviCella(1, 1, true, TListino_GrigliaPrezzi_Test_Eur(300)));
    editata.ImpostaColonna_RINOMINA(editata.AggiungiColonna(1), 2, 0, {});
    TListino_GrigliaPrezzi diretta = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 3}, 2);
    ASSERT_TRUE(diretta.ScriviCella(1, 2, true, TListino_GrigliaPrezzi_Test_Eur(300)));
    EXPECT_TRUE(editata.IsEqualTo(&diretta));
}

TEST(TListino_GrigliaPrezzi, ClearReturnsToTheCreatedState) {
    TListino_GrigliaPrezzi g = GrigliaConColonne(ColonnaUdM::l_gp_c_udm_Speciale, {2101}, 1);
    g.SetDescrizione(u"x"_s);
    g.SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    g.SetCelle_UdM(CellaUdM::l_gp_cella_udm_Quantita);
    g.SetPrezzo_IVAId(u"i"_s);
    g.SetSpiaggiaId(u"s"_s);
    g.Clear();
    const TListino_GrigliaPrezzi nuova;
    EXPECT_TRUE(g.IsEqualTo(&nuova));
    EXPECT_EQ(g.Righe_UdM(), RigaUdM::l_gp_r_udm_NonSpecificato);
    EXPECT_EQ(g.Colonne_UdM(), ColonnaUdM::l_gp_c_udm_NonSpecificato);
    EXPECT_EQ(g.Celle_UdM(), CellaUdM::l_gp_cella_udm_NonSpecificato);
}

TEST(TListino_GrigliaPrezzi, LegendFollowsColumnAndCellUnits) {
    const struct {
        ColonnaUdM Colonne;
        CellaUdM Celle;
        QString Legenda;
    } casi[] = {
        {ColonnaUdM::l_gp_c_udm_Quantita, CellaUdM::l_gp_cella_udm_Percentuale, u"Quantità"_s},
        {ColonnaUdM::l_gp_c_udm_TempoInOre, CellaUdM::l_gp_cella_udm_PrezzoConIVA, u"Prezzo per ora"_s},
        {ColonnaUdM::l_gp_c_udm_Speciale, CellaUdM::l_gp_cella_udm_PrezzoSenzaIVA,
         u"Prezzo per il periodo specificato"_s},
        {ColonnaUdM::l_gp_c_udm_TempoInGiorni, CellaUdM::l_gp_cella_udm_NonSpecificato, u"Prezzo al giorno"_s},
        {ColonnaUdM::l_gp_c_udm_NonSpecificato, CellaUdM::l_gp_cella_udm_PrezzoConIVA, u"Prezzo al giorno"_s},
        {ColonnaUdM::l_gp_c_udm_TempoInGiorni, CellaUdM::l_gp_cella_udm_Percentuale, u"Percentuale"_s},
        {ColonnaUdM::l_gp_c_udm_Speciale, CellaUdM::l_gp_cella_udm_Quantita, u"Quantità"_s},
        {ColonnaUdM(7), CellaUdM::l_gp_cella_udm_Percentuale, QString()},
    };
    for (const auto& c : casi) {
        TListino_GrigliaPrezzi g;
        g.SetColonne_UdM(c.Colonne);
        g.SetCelle_UdM(c.Celle);
        EXPECT_EQ(g.GetLegendaContenutoCella(), c.Legenda) << int(c.Colonne) << " " << int(c.Celle);
    }
}

TEST(TListino_GrigliaPrezzi, CellValueTextsFollowTheCellUnit) {
    const struct {
        CellaUdM Udm;
        bool Esiste;
        int64_t Raw;
        bool ScriviVuoto;
        bool PerEditazione;
        const char16_t* Testo;
    } casi[] = {
        {CellaUdM::l_gp_cella_udm_Percentuale, true, 100000, false, false, u"10 %"},
        {CellaUdM::l_gp_cella_udm_Percentuale, true, 125000, false, true, u"12,50 %"},
        {CellaUdM::l_gp_cella_udm_Quantita, true, 30000, false, false, u"3"},
        {CellaUdM::l_gp_cella_udm_Quantita, true, 25000, false, false, u"2,50"},
        {CellaUdM::l_gp_cella_udm_PrezzoConIVA, true, 120000, false, false, u"12 €"},
        {CellaUdM::l_gp_cella_udm_PrezzoConIVA, true, 125000, false, false, u"12,50 €"},
        {CellaUdM::l_gp_cella_udm_PrezzoSenzaIVA, true, 125000, false, true, u"12,5"},
        {CellaUdM::l_gp_cella_udm_NonSpecificato, true, 0, false, false, u"0 €"},
        {CellaUdM::l_gp_cella_udm_PrezzoConIVA, false, 125000, true, false, u"vuoto"},
        {CellaUdM::l_gp_cella_udm_Percentuale, false, 0, false, false, u""},
    };
    for (const auto& c : casi) {
        TListino_GrigliaPrezzi g;
        g.SetCelle_UdM(c.Udm);
        g.ImpostaNumeroDiColonneRighe(1, 1);
        ASSERT_TRUE(g.ScriviCella(0, 0, c.Esiste, Currency::FromRaw(c.Raw)));
        EXPECT_EQ(g.FmtValoreCella(c.Esiste, Currency::FromRaw(c.Raw), c.ScriviVuoto, c.PerEditazione),
                  QString::fromUtf16(c.Testo))
            << int(c.Udm) << " " << c.Raw;
        EXPECT_EQ(g.FmtValoreCella(0, 0, c.ScriviVuoto, c.PerEditazione), QString::fromUtf16(c.Testo)) << c.Raw;
    }
}

TEST(TListino_GrigliaPrezzi, UnitNamesIncludeUnknownValues) {
    EXPECT_EQ(GrigliaPrezzi_RigaUdM_ToDisplayText(RigaUdM::l_gp_r_udm_NonSpecificato), u"Non specificato"_s);
    EXPECT_EQ(GrigliaPrezzi_RigaUdM_ToDisplayText(RigaUdM::l_gp_r_udm_Stagioni), u"Stagioni"_s);
    EXPECT_EQ(GrigliaPrezzi_RigaUdM_ToDisplayText(RigaUdM::l_gp_r_udm_Fila), u"File"_s);
    EXPECT_EQ(GrigliaPrezzi_RigaUdM_ToDisplayText(RigaUdM(3)), u"RigaUdM 3"_s);
    const QString colonne[] = {u"Non specificato"_s, u"Quantità"_s, u"Ore"_s, u"Giorni"_s, u"Date"_s};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GrigliaPrezzi_ColonnaUdM_ToDisplayText(ColonnaUdM(i)), colonne[i]);
    EXPECT_EQ(GrigliaPrezzi_ColonnaUdM_ToDisplayText(ColonnaUdM(5)), u"ColonnaUdM 5"_s);
}

}  // namespace
