#pragma once
// A beach drawn with the grid editor, built the way the editor saves it: three sectors with
// spots in each, hidden spots in the first two, spots carrying fields the editor does not show,
// and spots whose own icon set is 0 or 1 (they take the sector's).

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace GridEditorFixture {

inline const QString kSpiaggiaId = QStringLiteral("{B0000000-0000-0000-0000-000000000001}");
inline const QString kAltraSpiaggiaId = QStringLiteral("{B0000000-0000-0000-0000-000000000002}");
constexpr int kFirstCol = 2;
constexpr int kFirstRow = 1;

inline QString SpotId(int a_n) { return QStringLiteral("{C0000000-0000-0000-0000-%1}").arg(a_n, 12, 10, QChar(u'0')); }

// A visible spot at a grid cell (column and row of the grid, from 0).
inline std::unique_ptr<TCellaNelSettore> Visibile(int a_n, int a_col, int a_row, const QString& a_codice,
                                                  int a_tipo) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = SpotId(a_n);
    c->Codice = a_codice;
    c->NumeroNelSettore = a_n;
    c->Numero = 1000 + a_n;  // the editor never shows it
    c->FilaPerListino = a_row;
    c->PostoNellaFila = a_col;
    c->Colonna = a_col - kFirstCol + 1;
    c->RigaFisica = a_row - kFirstRow + 1;
    c->Visibile = true;
    c->Layout_PosX = 2.0f + 3.0f * float(c->Colonna - 1);
    c->Layout_PosY = 2.0f + 4.0f * float(c->RigaFisica - 1);
    c->Layout_Larghezza = 2.0f;
    c->Layout_Altezza = 2.0f;
    c->TipoCella = a_tipo;
    return c;
}

inline std::unique_ptr<TCellaNelSettore> Nascosta(int a_n) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = SpotId(a_n);
    c->Codice = QStringLiteral("H%1").arg(a_n);
    c->NumeroNelSettore = a_n;
    c->RigaFisica = 1;
    c->Colonna = 1;  // the same place as a visible spot: hidden spots are not on the grid
    c->Visibile = false;
    c->Layout_PosX = 2.0f;
    c->Layout_PosY = 2.0f;
    c->Layout_Larghezza = 2.0f;
    c->Layout_Altezza = 2.0f;
    c->TipoCella = 12;
    c->RisorsaId = QStringLiteral("{R-HIDDEN}");
    return c;
}

// Used columns 2..7 (6), used rows 1, 3 and 4 of a 28 x 20 grid.
inline std::unique_ptr<TTopologia> CreaTopologia() {
    auto topologia = std::make_unique<TTopologia>();
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = kSpiaggiaId;
    spiaggia->Codice = QStringLiteral("L");
    spiaggia->Nome = QStringLiteral("Lido");
    spiaggia->PosizioneOrdinale = 1;
    spiaggia->VersioneEditor = 2;
    spiaggia->GridColumns = 28;
    spiaggia->GridRows = 20;
    spiaggia->GridFirstColumn = kFirstCol;
    spiaggia->GridFirstRow = kFirstRow;
    spiaggia->Columns = 6;
    spiaggia->Rows = 3;  // row 2 is empty: it counts in the spots' rows, not in Rows

    auto s1 = std::make_unique<TSettore>();
    s1->SettoreId = QStringLiteral("{S1}");
    s1->SettoreCodice = QStringLiteral("R");
    s1->TipoCella = 12;
    s1->PosizioneTestoNellaCella = 4;
    {
        auto* l = s1->LayoutRegolare();
        l->Colonne = 6;
        l->Righe = 3;
        l->DimensioniDellaCellaFissate = true;
        l->Cella_Larghezza = 2.0f;
        l->Cella_Altezza = 2.0f;
        l->DistanzaTraLeRighe = 2.0f;
        l->DistanzaTraLeColonne = 1.0f;
        l->Larghezza = 6 * 2.0f + 5 * 1.0f;
        l->Altezza = 3 * 2.0f + 2 * 2.0f;
    }
    s1->Add(Visibile(1, 2, 1, QStringLiteral("R1"), 12));
    s1->Add(Nascosta(2));
    auto r2 = Visibile(3, 3, 1, QStringLiteral("R2"), 0);  // the sector's icon set
    r2->RisorsaId = QStringLiteral("{RESOURCE-1}");
    r2->SogliaOccupazione = 3;
    r2->Descrizione = QStringLiteral("vicino al bar");
    r2->PacchettoPredefinitoId = QStringLiteral("{PKG-1}");
    s1->Add(std::move(r2));
    auto r3 = Visibile(4, 4, 1, QString(), 1);  // 1: the sector's too
    r3->AggiungiAnche_Add(SpotId(1));
    s1->Add(std::move(r3));

    auto s2 = std::make_unique<TSettore>();
    s2->SettoreId = QStringLiteral("{S2}");
    s2->SettoreCodice = QStringLiteral("L");
    s2->TipoCella = 401;
    s2->Add(Visibile(11, 2, 3, QStringLiteral("L1"), 401));
    s2->Add(Visibile(12, 3, 3, QStringLiteral("L2"), 0));
    s2->Add(Nascosta(13));
    s2->Add(Visibile(14, 5, 3, QStringLiteral("L3"), 401));
    s2->Add(Visibile(15, 6, 3, QStringLiteral("L4"), 402));

    auto s3 = std::make_unique<TSettore>();
    s3->SettoreId = QStringLiteral("{S3}");
    s3->TipoCella = 11;
    s3->Add(Visibile(21, 7, 4, QStringLiteral("V1"), 11));
    s3->Add(Visibile(22, 5, 4, QStringLiteral("P1"), 651));
    s3->Add(Visibile(23, 2, 4, QString(), 501));

    spiaggia->Settori()->Add(std::move(s1));
    spiaggia->Settori()->Add(std::move(s2));
    spiaggia->Settori()->Add(std::move(s3));
    spiaggia->Larghezza = 0;
    spiaggia->Altezza = 0;
    const QSizeF size = spiaggia->CalcolaDimensioneSpiaggiaMinima();
    spiaggia->Larghezza = float(size.width());
    spiaggia->Altezza = float(size.height());
    (void)topologia->Spiagge()->Add(std::move(spiaggia));

    auto altra = std::make_unique<TSpiaggia>();
    altra->Id = kAltraSpiaggiaId;
    altra->Codice = QStringLiteral("B");
    altra->Nome = QStringLiteral("Baia");
    altra->VersioneEditor = 1;
    (void)topologia->Spiagge()->Add(std::move(altra));
    return topologia;
}

// Every spot id of a beach, in sector order.
inline QStringList IdsDellaSpiaggia(const TSpiaggia* a_spiaggia) {
    QStringList ids;
    for (const auto& s : a_spiaggia->Settori()->ReadOnlyList())
        for (const auto& c : s->Celle()->List()) ids.append(c->CellaId);
    return ids;
}

}  // namespace GridEditorFixture
