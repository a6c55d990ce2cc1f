/*
 * Numbers and labels the cells of a grid in a chosen direction and writes the result into beach
 * sectors. GeneraSequenzaDiOrdinamento is the core: it lays out a row-by-row array holding each
 * cell's number and optional code. The example texts and the single-sector helper build such a
 * sequence themselves, while the multi-sector helper is handed one. Grid indexes here are
 * zero-based, whereas cell lookups in a sector take one-based rows and columns.
 */
#include "Modelli/Topologia/OrdinamentoCelle_Unit.h"

#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace OrdinamentoCelle_Unit {

using O = TOrdinamentoElementiInGriglia;

// The nine labels of the three-by-three example, top row first.
QStringList EsempioEtichette(O a_value) {
    switch (a_value) {
        case O::ColonneAZ_Righe19: return {u"A1"_s, u"B1"_s, u"C1"_s, u"A2"_s, u"B2"_s, u"C2"_s, u"A3"_s, u"B3"_s, u"C3"_s};
        case O::ColonneZA_Righe19: return {u"C1"_s, u"B1"_s, u"A1"_s, u"C2"_s, u"B2"_s, u"A2"_s, u"C3"_s, u"B3"_s, u"A3"_s};
        case O::FilaListino_PostoNellaFila:
            return {u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"22"_s, u"23"_s, u"31"_s, u"32"_s, u"33"_s};
        default: break;
    }
    // The numbered directions: the example is the sequence of the direction on 3 x 3.
    const int v = int(a_value);
    // Values outside 5 to 12 that have no fixed labels give an empty list, which Esempio turns
    // into an empty text.
    if (v < 5 || v > 12) return {};
    const auto seq = TOrdinamentoElementiInGrigliaHelper::GeneraSequenzaDiOrdinamento(a_value, 3, 3, 1);
    QStringList l;
    for (const TSequendaDiOrdinamentoItem& it : seq->FSequenzaArray) l << QString::number(it.SequenzaNumeroBase1);
    return l;
}

QString Esempio(O a_value, bool a_prefisso) {
    const QStringList e = EsempioEtichette(a_value);
    if (e.size() != 9) return {};
    const int v = int(a_value);
    // Two-character labels two blanks apart, one-digit numbers three; wider with the prefix.
    int spazi = (v <= 4) ? 2 : 3;
    if (a_prefisso) spazi = (v <= 3) ? 3 : (v == 4 ? 2 : 4);
    const QString sep(spazi, u' ');
    const QString pre = a_prefisso ? u"%0:s"_s : QString();
    QStringList righe;
    for (int r = 0; r < 3; ++r) {
        QStringList celle;
        for (int c = 0; c < 3; ++c) celle << pre + e[r * 3 + c];
        righe << celle.join(sep);
    }
    return righe.join(u'\n');
}

// S is the offset before the first number; r and c are zero-based. Values 2 to 8 count along rows
// and 9 to 12 along columns; C - c or C - 1 - c mirrors left to right, and R - 1 - r or R - r
// starts from the bottom. On 2 rows by 3 columns with S 0, the top left cell gets 1 for value 5, 3
// for 6, 4 for 7, 6 for 8, 1 for 9, 5 for 10, 2 for 11 and 6 for 12.
int32_t NumeroPerDirezione(int a_v, int32_t S, int32_t R, int32_t C, int32_t r, int32_t c) {
    switch (a_v) {
        case 2: case 4: case 5: return S + r * C + c + 1;
        case 3: case 6: return S + r * C + (C - c);
        case 7: return S + (R - 1 - r) * C + c + 1;
        case 8: return S + (R - 1 - r) * C + (C - c);
        case 9: return S + c * R + r + 1;
        case 10: return S + (C - 1 - c) * R + r + 1;
        case 11: return S + c * R + (R - r);
        case 12: return S + (C - 1 - c) * R + (R - r);
        default: return 0;
    }
}

}  // namespace OrdinamentoCelle_Unit

// -------------------------------------------------------------------------------------------------

TSequendaDiOrdinamentoResult::TSequendaDiOrdinamentoResult(int32_t a_rows, int32_t a_columns,
                                                           std::vector<TSequendaDiOrdinamentoItem> a_items)
    : FRowsCount(a_rows), FColumnsCount(a_columns), FSequenzaArray(std::move(a_items)) {}

const TSequendaDiOrdinamentoItem& TSequendaDiOrdinamentoResult::GetItemAt(int32_t a_row, int32_t a_column) const {
    if (a_row < 0 || a_row >= FRowsCount || a_column < 0 || a_column >= FColumnsCount) throw Exception(ErrorMessageText());
    const size_t i = size_t(a_row) * size_t(FColumnsCount) + size_t(a_column);
    // The constructor takes any array, so one shorter than rows times columns is stopped here
    // rather than read past its end.
    if (i >= FSequenzaArray.size()) throw Exception(ErrorMessageText());
    return FSequenzaArray[i];
}

int32_t TSequendaDiOrdinamentoResult::GetSequenzaNumeroAt(int32_t a_row, int32_t a_column) const {
    return GetItemAt(a_row, a_column).SequenzaNumeroBase1;
}

QString TSequendaDiOrdinamentoResult::GetSequenzaCodiceOrSequenzaNumeroAt(int32_t a_row, int32_t a_column) const {
    const TSequendaDiOrdinamentoItem& it = GetItemAt(a_row, a_column);
    // A code wins over the number; directions 5 to 12 carry no code, so they show the plain
    // number.
    return it.SequenzaCodice.isEmpty() ? QString::number(it.SequenzaNumeroBase1) : it.SequenzaCodice;
}

QString TOrdinamentoElementiInGrigliaHelper::ToDisplayText(TOrdinamentoElementiInGriglia a_value) {
    static const std::pair<int, int> kTesti[] = {{0, 1064}, {1, 1065},  {2, 1066},  {3, 1067},  {4, 2911},
                                                 {5, 1068}, {6, 1069},  {7, 1070},  {8, 1071},  {9, 1072},
                                                 {10, 1073}, {11, 1074}, {12, 1075}};
    for (const auto& [v, id] : kTesti)
        if (v == int(a_value)) return TTraduci::Id(id);
    return {};
}

QString TOrdinamentoElementiInGrigliaHelper::ToMultilineExampleText(TOrdinamentoElementiInGriglia a_value) {
    return OrdinamentoCelle_Unit::Esempio(a_value, false);
}

QString TOrdinamentoElementiInGrigliaHelper::ToMultilineExampleText_Prefisso(TOrdinamentoElementiInGriglia a_value,
                                                                             const QString& a_prefisso) {
    const QString t = OrdinamentoCelle_Unit::Esempio(a_value, true);
    if (!t.contains(u'%')) return t;
    return Format(t, {a_prefisso});
}

bool TOrdinamentoElementiInGrigliaHelper::ContieneCodiceAlfanumerico(TOrdinamentoElementiInGriglia a_value) {
    return a_value == TOrdinamentoElementiInGriglia::ColonneAZ_Righe19 || a_value == TOrdinamentoElementiInGriglia::ColonneZA_Righe19;
}

bool TOrdinamentoElementiInGrigliaHelper::DaDestraASinistra(TOrdinamentoElementiInGriglia a_value) {
    const int v = int(a_value);
    if (v > 12) throw Exception(ErrorMessageText());
    // These are the values whose formula in NumeroPerDirezione subtracts c from the column count,
    // so a new mirrored direction must be added in both places.
    return v == 3 || v == 6 || v == 8 || v == 10 || v == 12;
}

QStringList TOrdinamentoElementiInGrigliaHelper::GeneraElencoDiPrefissoAlfanumericoAZ(int32_t a_count, bool a_lowerCase,
                                                                                     bool a_ascending) {
    if (a_count < 0) throw Exception(ErrorMessageText());
    const QString alfabeto = a_lowerCase ? u"abcdefghijklmnopqrstuvwxyz"_s : u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    QStringList l;
    l.reserve(a_count);
    for (int32_t i = 0; i < a_count; ++i) {
        // Indexes 0 to 25 give a single letter; beyond that the quotient supplies what goes in
        // front. Index 26 has q 1 and becomes AA, 27 becomes AB, and 52 has q 2 and becomes BA.
        int32_t q = i / 26;
        QString label;
        while (q > 0) {
            label += alfabeto.at((q - 1) % 26);
            q -= 26;
        }
        label += alfabeto.at(i % 26);
        l << label;
    }
    if (!a_ascending) std::reverse(l.begin(), l.end());
    return l;
}

std::unique_ptr<TSequendaDiOrdinamentoResult> TOrdinamentoElementiInGrigliaHelper::GeneraSequenzaDiOrdinamento(
    TOrdinamentoElementiInGriglia a_value, int32_t a_rows, int32_t a_columns, int32_t a_start) {
    const int32_t R = std::max(a_rows, 0), C = std::max(a_columns, 0);
    // Starts 0 and 1 mean the same. S is one less than the first number, so a start of 5 gives S 4
    // and numbers that begin at 5.
    int32_t S = std::max(a_start, 0);
    if (S >= 1) S -= 1;
    const int v = int(a_value);
    // These two values have no sequence. Callers must expect the null result, which
    // CreaSequenza_ImpostaOrdinamento treats as nothing to do.
    if (v == 0 || v == 1) return nullptr;
    if (v > 12 || v < 0) throw Exception(ErrorMessageText());
    QStringList etichette;
    if (v == 2) etichette = GeneraElencoDiPrefissoAlfanumericoAZ(C, false, true);
    if (v == 3) etichette = GeneraElencoDiPrefissoAlfanumericoAZ(C, false, false);
    std::vector<TSequendaDiOrdinamentoItem> items;
    items.reserve(size_t(R) * size_t(C));
    for (int32_t r = 0; r < R; ++r)
        for (int32_t c = 0; c < C; ++c) {
            TSequendaDiOrdinamentoItem it;
            it.RowIndexBase0 = r;
            it.ColumnIndexBase0 = c;
            it.NumeroProgressivoBase1 = S + r * C + c + 1;
            it.SequenzaNumeroBase1 = OrdinamentoCelle_Unit::NumeroPerDirezione(v, S, R, C, r, c);
            // The start shifts the row part of the code: for value 2 with a start of 5, the second
            // column of the first row reads B5. Value 4 ignores the start and joins row and
            // column, so that cell reads 12.
            if (v == 2 || v == 3) it.SequenzaCodice = etichette.at(c) + QString::number(S + r + 1);
            else if (v == 4) it.SequenzaCodice = QString::number(r + 1) + QString::number(c + 1);
            items.push_back(std::move(it));
        }
    return std::make_unique<TSequendaDiOrdinamentoResult>(R, C, std::move(items));
}

QString TOrdinamento_ImpostaNumero_Modo_Helper::ToDisplayText(TOrdinamento_ImpostaNumero_Modo a_value) {
    switch (a_value) {
        case TOrdinamento_ImpostaNumero_Modo::oinm_No: return TTraduci::Id(1090);
        case TOrdinamento_ImpostaNumero_Modo::oinm_Si_NumeroAbs: return TTraduci::Id(1091);
        case TOrdinamento_ImpostaNumero_Modo::oinm_Si_NumeroRel: return TTraduci::Id(1092);
        default: return {};
    }
}

bool TOrdinamentoUnSettore_Helper::CreaSequenza_ImpostaOrdinamento(TSettore* a_settore,
                                                                   TOrdinamentoElementiInGriglia a_value, int32_t a_start,
                                                                   TOrdinamento_ImpostaNumero_Modo a_modo,
                                                                   bool a_impostaCodici) {
    if (!a_settore) return false;
    const int32_t start = std::max(a_start, 0);
    int32_t R = 0, C = 0;
    a_settore->Celle()->DeterminaNumeroDiRigheEColonne_SoloCelleVisibili(R, C);
    if (R <= 0 || C <= 0) return false;
    const auto seq = TOrdinamentoElementiInGrigliaHelper::GeneraSequenzaDiOrdinamento(a_value, R, C, start);
    // True although no cell is touched: false is kept for a missing sector or an empty grid.
    if (!seq) return true;
    for (int32_t r = 0; r < R; ++r)
        for (int32_t c = 0; c < C; ++c) {
            TCellaNelSettore* cella = a_settore->Celle()->TrovaCella_perRigaColonna(r + 1, c + 1);
            if (!cella) continue;
            const TSequendaDiOrdinamentoItem& it = seq->GetItemAt(r, c);
            // An invisible cell still uses up its place in the sequence: with value 5, a start of
            // 1 and the middle of three cells hidden, the first row gets 1, 0, 3.
            const int32_t numero = cella->Visibile ? it.SequenzaNumeroBase1 : 0;
            // Any other mode leaves both number fields as they were; the code is governed
            // separately by a_impostaCodici.
            if (a_modo == TOrdinamento_ImpostaNumero_Modo::oinm_Si_NumeroAbs) cella->Numero = numero;
            else if (a_modo == TOrdinamento_ImpostaNumero_Modo::oinm_Si_NumeroRel) cella->NumeroNelSettore = numero;
            if (a_impostaCodici)
                cella->Codice = cella->Visibile ? (it.SequenzaCodice.isEmpty() ? QString::number(it.SequenzaNumeroBase1)
                                                                               : it.SequenzaCodice)
                                                : QString();
        }
    return true;
}

void TOrdinamentoPiuSettori_DescrizioneGriglia::Add(int32_t a_riga, int32_t a_colonna, TSettore* a_settore) {
    auto it = std::make_unique<TOrdinamentoPiuSettori_DescrizioneGriglia_Item>();
    it->FRigaBase0 = a_riga;
    it->FColonnaBase0 = a_colonna;
    it->FSettore = a_settore;
    FItems.push_back(std::move(it));
    // The size follows the highest index seen, so positions may be added in any order and may
    // leave holes, which TrovaSettore reports as null.
    if (FRighe < a_riga + 1) FRighe = a_riga + 1;
    if (FColonne < a_colonna + 1) FColonne = a_colonna + 1;
}

TSettore* TOrdinamentoPiuSettori_DescrizioneGriglia::TrovaSettore(int32_t a_riga, int32_t a_colonna) const {
    for (const auto& it : FItems)
        if (it->FRigaBase0 == a_riga && it->FColonnaBase0 == a_colonna) return it->FSettore;
    return nullptr;
}

// Treats the sectors as one large grid, with ro and co as the top left corner of the current
// sector. A 2 by 3 sector beside a 3 by 4 one puts the second at column 3 and the next row of
// sectors at row 3. The sequence must cover the places used, because GetSequenzaNumeroAt throws
// outside it, after earlier cells have already been changed.
void TOrdinamentoPiuSettori_Helper::ApplicaOrdinamentoACelle(const TOrdinamentoPiuSettori_DescrizioneGriglia* a_descrizione,
                                                             const TSequendaDiOrdinamentoResult* a_sequenza) {
    if (!a_descrizione || !a_sequenza) return;
    int32_t ro = 0;
    for (int32_t i = 0; i < a_descrizione->FRighe; ++i) {
        int32_t co = 0, altezza = 0;
        for (int32_t j = 0; j < a_descrizione->FColonne; ++j) {
            TSettore* settore = a_descrizione->TrovaSettore(i, j);
            if (!settore) continue;
            int32_t R = 0, C = 0;
            settore->Celle()->DeterminaNumeroDiRigheEColonne_SoloCelleVisibili(R, C);
            for (int32_t r = 0; r < R; ++r) {
                // Moves on only for visible cells, so gaps close up to the left: if cells 1 and 3
                // of a row are visible, they take sequence columns co and co + 1.
                int32_t colonna = co;
                for (int32_t c = 1; c <= C; ++c) {
                    TCellaNelSettore* cella = settore->Celle()->TrovaCella_perRigaColonna(r + 1, c);
                    if (!cella || !cella->Visibile) continue;
                    cella->Numero = a_sequenza->GetSequenzaNumeroAt(ro + r, colonna);
                    cella->Codice = a_sequenza->GetSequenzaCodiceOrSequenzaNumeroAt(ro + r, colonna);
                    ++colonna;
                }
            }
            // Advances by the full width even where a row had gaps, so the next sector starts at
            // the same column on all its rows.
            co += C;
            altezza = std::max(altezza, R);
        }
        // The tallest sector sets the step, so a shorter neighbour leaves sequence rows unused.
        ro += altezza;
    }
}
