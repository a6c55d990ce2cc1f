// A beach as the grid editor draws it, for the benches that open or edit one: a_cols x a_rows
// cells, all visible, in two sectors of half the rows each (umbrellas above, cabins below), every
// cell numbered in reading order, 2 m elements every 3 m across and 4 m down.
#pragma once

#include <QString>
#include <memory>

#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

// a_risorsaId, when given, is the resource of every cell.
inline std::unique_ptr<TSpiaggia> BenchGridBeach(const QString& a_id, int a_cols, int a_rows,
                                                 const QString& a_risorsaId = {}) {
    auto s = std::make_unique<TSpiaggia>();
    s->Id = a_id;
    s->Codice = QStringLiteral("G");
    s->Nome = QStringLiteral("Grande");
    s->VersioneEditor = 2;
    s->GridColumns = a_cols;
    s->GridRows = a_rows;
    for (int k = 0; k < 2; ++k) {
        auto settore = std::make_unique<TSettore>();
        settore->SettoreId = TQBX_GUIDHelper::NewGUID_AsString();
        settore->TipoCella = k == 0 ? 11 : 401;
        for (int r = k * a_rows / 2; r < (k + 1) * a_rows / 2; ++r)
            for (int c = 0; c < a_cols; ++c) {
                auto cella = std::make_unique<TCellaNelSettore>();
                cella->CellaId = TQBX_GUIDHelper::NewGUID_AsString();
                cella->Visibile = true;
                cella->Colonna = c + 1;
                cella->RigaFisica = r + 1;
                cella->NumeroNelSettore = r * a_cols + c + 1;
                cella->Codice = QString::number(r * a_cols + c + 1);
                cella->FilaPerListino = r + 1;
                if (!a_risorsaId.isEmpty()) cella->RisorsaId = a_risorsaId;
                cella->Layout_PosX = 2.0f + 3.0f * float(c);
                cella->Layout_PosY = 2.0f + 4.0f * float(r);
                cella->Layout_Larghezza = cella->Layout_Altezza = 2.0f;
                settore->Add(std::move(cella));
            }
        s->Settori()->Add(std::move(settore));
    }
    return s;
}
