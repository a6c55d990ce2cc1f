#pragma once
// An earlier season's imported files for the tests of the lists that read them: the bookings of
// 2023 (and one of 2024) and the 2023 project (the test project's topology, packages, resources
// and agreements) written where a names provider says.
//   {P1} "Rossi Mario"  10-12 July 2023, 2 adults and 3 children, spot {A1}, package {PK}
//   {P2} no guest name  10-11 July 2023
//   {P3} "Bianchi Anna" 10 July 2023 from 10:00 to 18:00 (one day), 2 adults and 1 minor
//   {P4} "Verdi Luca"   1-3 July 2024

#include <QString>
#include "Foundation/DateTimeCore_Unit.h"
#include <memory>

#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionLocalJSONFileNames_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

namespace imported_test {

using prenotazione_test::D;
using prenotazione_test::DT;

inline std::unique_ptr<TElencoDi_Prenotazione> PrenotazioniPrecedenti() {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    auto add = [&](const char16_t* a_id, const char16_t* a_nome, TDateTime a_da, TDateTime a_a, int a_adulti, int a_minori,
                   int a_bambini) {
        auto b = prenotazione_test::Prenotazione(DateTimeCore::DateOf(a_da), DateTimeCore::DateOf(a_a));
        b->Ripristina_Permanenza(true, a_da, true, a_a, true);
        b->Id = QString::fromUtf16(a_id);
        b->OspiteNome = QString::fromUtf16(a_nome);
        b->TotaleAdulti = a_adulti;
        b->TotaleMinori = a_minori;
        b->TotaleBambini = a_bambini;
        list->Add(std::move(b));
    };
    add(u"{P1}", u"Rossi Mario", D(7, 10, 2023), D(7, 12, 2023), 2, 0, 3);
    add(u"{P2}", u"", D(7, 10, 2023), D(7, 11, 2023), 0, 0, 0);
    add(u"{P3}", u"Bianchi Anna", DT(7, 10, 10, 0, 2023), DT(7, 10, 18, 0, 2023), 2, 1, 3);
    add(u"{P4}", u"Verdi Luca", D(7, 1), D(7, 3), 1, 0, 0);
    TPrenotazione* p1 = list->Find(QStringLiteral("{P1}"));
    p1->PacchettoId = QStringLiteral("{PK}");
    p1->SetOspiteTelefono(QStringLiteral("333 1"));
    return list;
}

// Writes the files; the project ones only with a_progetto.
inline bool ScriviFilePrecedenti(const IImportPrevVersionLocalJSONFileNames& a_nomi, bool a_progetto = true) {
    const auto list = PrenotazioniPrecedenti();
    if (!TCalvexa_Prenotazione_JsonWriter::SalvaFileLocale(list.get(), a_nomi.GetFilePathAndName_DatiJSON())) return false;
    if (!a_progetto) return true;
    TCalvexa& root = TCalvexa::Instance();
    return TTempDocumentsFolder::WriteFile(a_nomi.GetFilePathAndName_TopologiaJSON(),
                                           TCalvexa_Topologia_JsonWriter::ScriviTopologia(prenotazione_test::TopologiaDiProva().get()).toUtf8()) &&
           TTempDocumentsFolder::WriteFile(a_nomi.GetFilePathAndName_PacchettiJSON(),
                                           TCalvexa_Pacchetti_JsonWriter::Scrivi(root.Pacchetti()).toUtf8()) &&
           TTempDocumentsFolder::WriteFile(a_nomi.GetFilePathAndName_RisorseJSON(),
                                           TCalvexa_Risorse_JsonWriter::Scrivi(root.Risorse()).toUtf8()) &&
           TTempDocumentsFolder::WriteFile(a_nomi.GetFilePathAndName_ConvenzioniJSON(),
                                           TCalvexa_Convenzioni_JsonWriter::Scrivi(root.Convenzioni()).toUtf8());
}

}  // namespace imported_test
