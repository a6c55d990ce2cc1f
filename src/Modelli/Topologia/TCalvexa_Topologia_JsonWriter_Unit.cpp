#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TJSONObject> ListaContata(std::unique_ptr<TJSONArray> a_items) {
    auto jo = std::make_unique<TJSONObject>();
    jo->AddPair(u"count"_s, a_items->Count());
    jo->AddPair(u"items"_s, std::move(a_items));
    return jo;
}

}  // namespace

TCalvexa_Topologia_JsonWriter::TCalvexa_Topologia_JsonWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
TCalvexa_Topologia_JsonWriter::~TCalvexa_Topologia_JsonWriter() = default;

std::unique_ptr<TJSONObject> TCalvexa_Topologia_JsonWriter::Topologia_to_JSON(const TTopologia* a_topologia) const {
    if (!a_topologia) return nullptr;
    auto jo = std::make_unique<TJSONObject>();
    // Members marked "always" do not consult the saving options.
    jo->AddPair(u"ProgettoUID"_s, a_topologia->ProgettoUID);
    jo->AddPair(u"RevisioneUID"_s, a_topologia->RevisioneUID);
    jo->AddPair(u"Nome"_s, a_topologia->Nome);
    jo->AddPair(u"Descrizione"_s, a_topologia->Descrizione);
    jo->AddPair(u"CreatoDa"_s, a_topologia->CreatoDa);
    jo->AddPair(u"DataOraDiCreazione"_s, DateTimeToText(a_topologia->DataOraDiCreazione));
    jo->AddPair(u"ModificatoDa"_s, a_topologia->ModificatoDa);
    jo->AddPair(u"DataOraDiUltimaModifica"_s, DateTimeToText(a_topologia->DataOraDiUltimaModifica));
    jo->AddPair(u"NumeroDiModifiche"_s, a_topologia->NumeroDiModifiche);
    auto items = std::make_unique<TJSONArray>();
    if (const TElencoDi_Spiaggia* spiagge = a_topologia->Spiagge())
        for (const auto& spiaggia : spiagge->List()) items->Add(Spiaggia_to_JSON(spiaggia.get()));
    jo->AddPair(u"Spiagge"_s, ListaContata(std::move(items)));
    return jo;
}

std::unique_ptr<TJSONObject> TCalvexa_Topologia_JsonWriter::Spiaggia_to_JSON(const TSpiaggia* a_spiaggia) const {
    auto jo = std::make_unique<TJSONObject>();
    jo->AddPair(u"Id"_s, a_spiaggia->Id);
    jo->AddPair(u"Nome"_s, a_spiaggia->Nome);
    jo->AddPair(u"Codice"_s, a_spiaggia->Codice);
    jo->AddPair(u"posizioneOrdinale"_s, a_spiaggia->PosizioneOrdinale);
    jo->AddPair(u"BackgroundImageMode"_s, a_spiaggia->BackgroundImageMode);
    if (a_spiaggia->BackgroundColor != 0)
        AddUnsignedAsText(jo.get(), u"backgroundColor"_s, a_spiaggia->BackgroundColor);
    AddStringIfNotEmpty(jo.get(), u"ImmagineDiSfondoPercorsoENome"_s,
                        TQBX_PathHelper::ToRelativePath(a_spiaggia->ImmagineDiSfondoPercorsoENome));
    const QByteArray bytes = a_spiaggia->GetBackgroundBitmapAsBytes();
    if (!bytes.isEmpty())
        AddStringIfNotEmpty(jo.get(), u"sfondoBitmap"_s, TBitmapBase64Serializer::BytesToBase64String(bytes));
    AddUnsignedAsText(jo.get(), u"Colore"_s, a_spiaggia->Colore);
    AddSingle(jo.get(), u"Larghezza"_s, a_spiaggia->Larghezza);
    AddSingle(jo.get(), u"Altezza"_s, a_spiaggia->Altezza);
    AddInteger(jo.get(), u"VersioneEditor"_s, a_spiaggia->VersioneEditor);
    AddInteger(jo.get(), u"Rows"_s, a_spiaggia->Rows);
    AddInteger(jo.get(), u"Columns"_s, a_spiaggia->Columns);
    AddInteger(jo.get(), u"GridFirstRow"_s, a_spiaggia->GridFirstRow);
    AddInteger(jo.get(), u"GridFirstColumn"_s, a_spiaggia->GridFirstColumn);
    AddInteger(jo.get(), u"GridRows"_s, a_spiaggia->GridRows);
    AddInteger(jo.get(), u"GridColumns"_s, a_spiaggia->GridColumns);
    auto items = std::make_unique<TJSONArray>();
    for (const auto& settore : a_spiaggia->Settori()->ReadOnlyList()) items->Add(Settore_to_JSON(settore.get()));
    jo->AddPair(u"Settori"_s, ListaContata(std::move(items)));
    return jo;
}

std::unique_ptr<TJSONObject> TCalvexa_Topologia_JsonWriter::Settore_to_JSON(const TSettore* a_settore) const {
    auto jo = std::make_unique<TJSONObject>();
    AddString(jo.get(), u"Id"_s, a_settore->SettoreId);
    AddString(jo.get(), u"Nome"_s, a_settore->SettoreNome);
    AddString(jo.get(), u"Codice"_s, a_settore->SettoreCodice);
    AddUnsignedAsText(jo.get(), u"Colore"_s, a_settore->SettoreColore);
    AddInteger(jo.get(), u"tipoCella"_s, a_settore->TipoCella);
    AddInteger(jo.get(), u"posizioneTestoNellaCella"_s, a_settore->PosizioneTestoNellaCella);
    AddBoolean(jo.get(), u"perimeterVisible"_s, a_settore->PerimeterVisible);
    AddBoolean(jo.get(), u"backgroundVisible"_s, a_settore->BackgroundVisible);
    AddSingle(jo.get(), u"backgroundOpacity"_s, a_settore->BackgroundOpacity);
    AddInteger(jo.get(), u"filaLOffs"_s, a_settore->FilaLogica_Offset);
    AddInteger(jo.get(), u"colonnaLOffs"_s, a_settore->ColonnaLogica_Offset);
    AddSingle(jo.get(), u"PosX"_s, a_settore->PosizioneX);
    AddSingle(jo.get(), u"PosY"_s, a_settore->PosizioneY);

    const TSettore_LayoutRegolare* layout = a_settore->LayoutRegolare();
    auto lr = std::make_unique<TJSONObject>();
    AddInteger(lr.get(), u"righe"_s, layout->Righe);
    AddInteger(lr.get(), u"colonne"_s, layout->Colonne);
    AddBoolean(lr.get(), u"auto"_s, layout->CalcolaAutomaticamente);
    AddSingle(lr.get(), u"larghezza"_s, layout->Larghezza);
    AddSingle(lr.get(), u"altezza"_s, layout->Altezza);
    AddBoolean(lr.get(), u"cellaUsaDim"_s, layout->DimensioniDellaCellaFissate);
    AddSingle(lr.get(), u"cellaLarghezza"_s, layout->Cella_Larghezza);
    AddSingle(lr.get(), u"cellaAltezza"_s, layout->Cella_Altezza);
    AddSingle(lr.get(), u"cellaDistTraRighe"_s, layout->DistanzaTraLeRighe);
    AddSingle(lr.get(), u"cellaDistTraColonne"_s, layout->DistanzaTraLeColonne);
    jo->AddPair(u"LayoutRegolare"_s, std::move(lr));

    auto items = std::make_unique<TJSONArray>();
    for (const auto& cella : a_settore->Celle()->List()) items->Add(Cella_to_JSON(cella.get()));
    jo->AddPair(u"Celle"_s, ListaContata(std::move(items)));
    return jo;
}

std::unique_ptr<TJSONObject> TCalvexa_Topologia_JsonWriter::Cella_to_JSON(const TCellaNelSettore* a_cella) const {
    auto jo = std::make_unique<TJSONObject>();
    AddString(jo.get(), u"cellaId"_s, a_cella->CellaId);
    AddString(jo.get(), u"codice"_s, a_cella->Codice);
    AddString(jo.get(), u"risorsaId"_s, a_cella->RisorsaId);
    AddInteger(jo.get(), u"num"_s, a_cella->Numero);
    AddInteger(jo.get(), u"numRel"_s, a_cella->NumeroNelSettore);
    AddInteger(jo.get(), u"filaPL"_s, a_cella->FilaPerListino);
    AddInteger(jo.get(), u"riga"_s, a_cella->RigaFisica);
    AddInteger(jo.get(), u"colonna"_s, a_cella->Colonna);
    AddInteger(jo.get(), u"postoNellaFilaNum"_s, a_cella->PostoNellaFila);
    AddBoolean(jo.get(), u"visibile"_s, a_cella->Visibile);
    AddSingle(jo.get(), u"px"_s, a_cella->Layout_PosX);
    AddSingle(jo.get(), u"py"_s, a_cella->Layout_PosY);
    AddSingle(jo.get(), u"sw"_s, a_cella->Layout_Larghezza);
    AddSingle(jo.get(), u"sh"_s, a_cella->Layout_Altezza);
    AddSingle(jo.get(), u"la"_s, a_cella->Layout_Angolo);
    AddInteger(jo.get(), u"tipo"_s, a_cella->TipoCella);
    AddString(jo.get(), u"desc"_s, a_cella->Descrizione);
    AddString(jo.get(), u"ppreid"_s, a_cella->PacchettoPredefinitoId);
    AddInteger(jo.get(), u"sogliao"_s, a_cella->SogliaOccupazione);
    if (const QStringList* altri = a_cella->AggiungiAnche()) AddStringArray(jo.get(), u"add_spotIds"_s, *altri);
    return jo;
}

QString TCalvexa_Topologia_JsonWriter::ScriviTopologia(const TTopologia* a_topologia) {
    TCalvexa_Topologia_JsonWriter writer;
    const std::unique_ptr<TJSONObject> jo = writer.Topologia_to_JSON(a_topologia);
    return jo ? jo->ToJSON() : QString();
}

bool TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(const TTopologia* a_topologia, const QString& a_fileName) {
    if (!a_topologia) return false;
    TCalvexa_Topologia_JsonWriter writer;
    const std::unique_ptr<TJSONObject> jo = writer.Topologia_to_JSON(a_topologia);
    (void)TDOSHelper::CreateDirectory_HaveFilePathAndName(a_fileName);
    if (!writer.WriteToFileAsUTF8(a_fileName, jo.get())) {
        const QString reason = writer.ErrorsText();
        throw Exception(reason.isEmpty() ? Format(u"[%s].%s ERR! \"%s\"."_s,
                                                  {writer.ClassName(), u"SalvaTopologiaInFile()"_s, a_fileName})
                                         : reason);
    }
    return true;
}
