#pragma once
// A small beach drawn with the grid editor, for the grid printouts and their settings screens:
// "{G}" "Lido Griglia" (code "LG", editor 2), one sector "G" of 2 rows by 3 umbrellas, G1 to G6
// row by row. Another beach of the same shape takes its own id, name, code and place in the
// beaches' order (its cells' ids start with the code).

#include <QString>
#include <memory>

#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

namespace spiaggia_griglia_test {

inline std::unique_ptr<TSpiaggia> SpiaggiaGriglia(const QString& a_id = QStringLiteral("{G}"),
                                                  const QString& a_nome = QStringLiteral("Lido Griglia"),
                                                  const QString& a_codice = QStringLiteral("LG"), int32_t a_posizione = 0) {
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = a_id;
    spiaggia->Nome = a_nome;
    spiaggia->Codice = a_codice;
    spiaggia->PosizioneOrdinale = a_posizione;
    spiaggia->VersioneEditor = 2;
    const QString prefisso = a_id == QStringLiteral("{G}") ? QStringLiteral("G") : a_codice;
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = QStringLiteral("{S%1}").arg(prefisso);
    settore->SettoreCodice = QStringLiteral("G");
    settore->TipoCella = 3;
    for (int i = 0; i < 6; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = QStringLiteral("{%1%2}").arg(prefisso).arg(i + 1);
        c->Codice = QStringLiteral("G%1").arg(i + 1);
        c->Numero = i + 1;
        c->NumeroNelSettore = i + 1;
        c->RigaFisica = i / 3 + 1;
        c->Colonna = i % 3 + 1;
        c->FilaPerListino = c->RigaFisica;
        c->PostoNellaFila = c->Colonna;
        c->Visibile = true;
        c->TipoCella = 11;
        c->Layout_PosX = float(c->Colonna * 3);
        c->Layout_PosY = float(c->RigaFisica * 3);
        c->Layout_Larghezza = 2;
        c->Layout_Altezza = 2;
        settore->Add(std::move(c));
    }
    spiaggia->Settori()->Add(std::move(settore));
    return spiaggia;
}

}  // namespace spiaggia_griglia_test
