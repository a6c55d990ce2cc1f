#include "Topologia/TDatiDemo_Topologia_Unit.h"
#include "DateTimeCore_Unit.h"

#include <QFileInfo>
#include <exception>

#include "DosUtils_Unit.h"
#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "Base/TCalvexa_Date_Helper_Unit.h"
#include "Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "TQBX_GUIDHelper_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

struct TSettoreDemo {
    const char16_t* nome;
    const char16_t* codice;
    uint32_t colore;
    TIconeArea_Insieme_Enum tipoCella;
    float posX;
    float posY;
    float layoutAltezza;
    int32_t righe;
    float cellaAltezza;
};

// The red and the green block of 16 rows by 10 columns of umbrellas.
constexpr TSettoreDemo kSettoriDemo[] = {
    {u"Gruppo rosso", u"R", 0xFFFF0000u, 12, 2, 1, 28, 16, 2},
    {u"Gruppo verde", u"V", 0xFF008000u, 11, 45, 1, 28, 16, 2},
};

std::unique_ptr<TSettore> CreaSettoreDemo(const TSettoreDemo& a_def) {
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = TQBX_GUIDHelper::NewGUID_AsString();
    settore->SettoreNome = QString::fromUtf16(a_def.nome);
    settore->SettoreCodice = QString::fromUtf16(a_def.codice);
    settore->SettoreColore = a_def.colore;
    settore->TipoCella = a_def.tipoCella;
    settore->PosizioneTestoNellaCella = 4;
    settore->PosizioneX = a_def.posX;
    settore->PosizioneY = a_def.posY;
    TSettore_LayoutRegolare* layout = settore->LayoutRegolare();
    layout->Larghezza = 25;
    layout->Altezza = a_def.layoutAltezza;
    layout->Colonne = 10;
    layout->Righe = a_def.righe;
    layout->Cella_Larghezza = layout->Larghezza / float(layout->Colonne);
    layout->Cella_Altezza = a_def.cellaAltezza;
    layout->DistanzaTraLeColonne = 1;
    layout->DistanzaTraLeRighe = layout->Altezza / float(layout->Righe);
    (void)settore->GeneraCelle();
    return settore;
}

std::unique_ptr<TTopologia> CreaTopologiaDEMO_Costruita() {
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = TDatiDemo_Topologia::SpiaggiaId_DEMO();
    spiaggia->Nome = u"Spiaggia"_s;
    spiaggia->Codice = u"A"_s;
    spiaggia->Colore = 0;
    spiaggia->Larghezza = 180;
    spiaggia->Altezza = 100;
    for (const TSettoreDemo& def : kSettoriDemo) spiaggia->Settori()->Add(CreaSettoreDemo(def));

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
