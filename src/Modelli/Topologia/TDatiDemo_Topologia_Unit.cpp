#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QFileInfo>
#include <QSizeF>
#include <exception>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The demo beach is laid out as the grid editor saves a beach: one grid sector (kind 3) holding
// every spot, on cells 2 m square, 3 m apart in a row and 4 m apart between rows, the shore on
// grid row 0. A red and a green block of 16 rows by 10 umbrellas with a walkway column between
// them; each spot carries its own kind, its code and number as the numbering gives them ("R1",
// "V1"), its price-list row (the row counted from the sea) and its place in the row, so every
// screen that works on grid beaches sees it as the editor would save it.
constexpr int32_t kGrigliaColonne = 28;
constexpr int32_t kGrigliaRighe = 20;
constexpr int32_t kPrimaColonna = 1;
constexpr int32_t kPrimaRiga = 1;
constexpr int32_t kRighe = 16;
constexpr int32_t kColonneBlocco = 10;
constexpr int32_t kColonneUsate = 2 * kColonneBlocco;
constexpr float kCella = 2.0f;
constexpr float kPassoColonne = 3.0f;
constexpr float kPassoRighe = 4.0f;

struct TBloccoDemo {
    const char16_t* prefisso;
    TIconeArea_Insieme_Enum tipoCella;
    int32_t primaColonna;  // the block's first column, counted from the grid's first used one
};

// The red umbrellas (set 12) and, after the walkway column, the green ones (set 11).
constexpr TBloccoDemo kBlocchiDemo[] = {
    {u"R", 12, 1},
    {u"V", 11, kColonneBlocco + 2},
};

std::unique_ptr<TSettore> CreaSettoreDemo() {
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = TQBX_GUIDHelper::NewGUID_AsString();
    settore->SettoreColore = 0;
    settore->TipoCella = 3;
    settore->PosizioneTestoNellaCella = 4;
    // The regular layout the editor writes for the used area of the grid.
    TSettore_LayoutRegolare* layout = settore->LayoutRegolare();
    layout->Clear();
    layout->CalcolaAutomaticamente = false;
    layout->Colonne = kColonneUsate;
    layout->Righe = kRighe;
    layout->DimensioniDellaCellaFissate = true;
    layout->Cella_Larghezza = kCella;
    layout->Cella_Altezza = kCella;
    layout->DistanzaTraLeRighe = kPassoRighe - kCella;
    layout->DistanzaTraLeColonne = kPassoColonne - kCella;
    layout->Larghezza = float(kColonneUsate) * kCella + float(kColonneUsate - 1) * layout->DistanzaTraLeColonne;
    layout->Altezza = float(kRighe) * kCella + float(kRighe - 1) * layout->DistanzaTraLeRighe;
    // The spots in the order the editor writes them: row by row, from the left.
    for (int32_t r = 1; r <= kRighe; ++r) {
        for (const TBloccoDemo& blocco : kBlocchiDemo) {
            for (int32_t c = 0; c < kColonneBlocco; ++c) {
                auto cella = std::make_unique<TCellaNelSettore>();
                cella->CellaId = TQBX_GUIDHelper::NewGUID_AsString();
                cella->NumeroNelSettore = (r - 1) * kColonneBlocco + c + 1;
                cella->Codice = QString::fromUtf16(blocco.prefisso) + QString::number(cella->NumeroNelSettore);
                cella->TipoCella = blocco.tipoCella;
                cella->FilaPerListino = r;
                cella->RigaFisica = r;
                cella->Colonna = blocco.primaColonna + c;
                // The place in the row counts over both blocks, the walkway left out.
                cella->PostoNellaFila = (blocco.primaColonna == 1 ? 0 : kColonneBlocco) + c + 1;
                cella->Visibile = true;
                cella->Layout_PosX = kCella + kPassoColonne * float(cella->Colonna - 1);
                cella->Layout_PosY = kCella + kPassoRighe * float(r - 1);
                cella->Layout_Larghezza = kCella;
                cella->Layout_Altezza = kCella;
                settore->Celle()->Add(std::move(cella));
            }
        }
    }
    return settore;
}

std::unique_ptr<TTopologia> CreaTopologiaDEMO_Costruita() {
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = TDatiDemo_Topologia::SpiaggiaId_DEMO();
    spiaggia->Nome = u"Spiaggia"_s;
    spiaggia->Codice = u"A"_s;
    spiaggia->Colore = 0;
    spiaggia->VersioneEditor = 2;
    spiaggia->Rows = kRighe;
    spiaggia->Columns = kColonneUsate;
    spiaggia->GridFirstRow = kPrimaRiga;
    spiaggia->GridFirstColumn = kPrimaColonna;
    spiaggia->GridRows = kGrigliaRighe;
    spiaggia->GridColumns = kGrigliaColonne;
    spiaggia->Settori()->Add(CreaSettoreDemo());
    // The size the editor gives a beach it saves: the smallest that holds its spots.
    spiaggia->Larghezza = 0;
    spiaggia->Altezza = 0;
    const QSizeF size = spiaggia->CalcolaDimensioneSpiaggiaMinima();
    spiaggia->Larghezza = float(size.width());
    spiaggia->Altezza = float(size.height());

    auto topologia = std::make_unique<TTopologia>();
    topologia->ProgettoUID = TDatiDemo_Topologia::ProgettoUID_DEMO();
    topologia->DataOraDiCreazione = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
    topologia->DataOraDiUltimaModifica = 0;
    topologia->NumeroDiModifiche = 0;
    (void)topologia->Spiagge()->Add(std::move(spiaggia));
    return topologia;
}

}  // namespace

QString TDatiDemo_Topologia::ProgettoUID_DEMO() { return u"{6A38B165-EE3D-4B2C-B756-E6B455B1BB58}"_s; }

QString TDatiDemo_Topologia::SpiaggiaId_DEMO() { return u"{7B3904B0-062C-49F1-9D23-CD5386D221E5}"_s; }

std::unique_ptr<TTopologia> TDatiDemo_Topologia::CreaTopologiaDEMO() {
    try {
        const QString file =
            TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Bundle_DatiIniziali(), u"topologia.json"_s);
        if (TDOSHelper::FileExists(file))
            if (std::unique_ptr<TTopologia> fabbrica = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(file))
                return fabbrica;
    } catch (const std::exception&) {
        // No factory topology: the built one stands in.
    }
    return CreaTopologiaDEMO_Costruita();
}

bool TDatiDemo_Topologia::SalvaTopologiaDEMO_ComeProgettoDefault(QString* AErrorMessage) {
    if (AErrorMessage) AErrorMessage->clear();
    const auto fail = [&](const QString& a_text) {
        if (AErrorMessage) *AErrorMessage = a_text;
        return false;
    };
    try {
        const QString file = TCalvexaPathHelper::GetFilePathAndName_Topologia();
        if (file.isEmpty()) return fail(u"[Topologia DEMO] ERR! Percorso del file della topologia vuoto."_s);
        // A project file that exists, even one that cannot be read, is the user's: never replaced.
        if (QFileInfo::exists(file)) return fail(Format(u"[Topologia DEMO] Il file esiste già: \"%s\"."_s, {file}));
        const std::unique_ptr<TTopologia> topologia = CreaTopologiaDEMO();
        if (!topologia) return fail(u"[Topologia DEMO] ERR! Nessuna topologia."_s);
        return TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(topologia.get(), file);
    } catch (const Exception& e) {
        return fail(e.Message());
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
