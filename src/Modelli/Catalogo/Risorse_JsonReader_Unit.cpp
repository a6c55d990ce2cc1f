#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"

#include <QFileInfo>
#include <exception>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// An old misspelling of the diving resource, fixed on reading.
QString CorreggiNome(const QString& a_text) {
    return a_text.compare(u"IMMESIONI"_s, Qt::CaseInsensitive) == 0 ? u"Immersioni"_s : a_text;
}

}  // namespace

TCalvexa_Risorse_JsonReader::TCalvexa_Risorse_JsonReader() { SetNomeOggetto(u"Risorse"_s); }
TCalvexa_Risorse_JsonReader::~TCalvexa_Risorse_JsonReader() = default;

std::unique_ptr<TRisorse> TCalvexa_Risorse_JsonReader::CreaDaFile(const QString& a_fileName) {
    return OwnedCast<TRisorse>(LeggiFile(a_fileName));
}

std::unique_ptr<TRisorse> TCalvexa_Risorse_JsonReader::CreaDaStringa(const QString& a_text) {
    FUltimoErrore.clear();
    return OwnedCast<TRisorse>(LeggiDocumento(TJSONValue::ParseJSONValue(a_text)));
}

std::unique_ptr<TObject> TCalvexa_Risorse_JsonReader::JSONValue_to_ModelList(const TJSONValue* a_jv,
                                                                             TObject* a_userData) {
    Q_UNUSED(a_userData);
    if (!a_jv) return nullptr;
    try {
        const TJSONArray* ja = a_jv->AsArray();
        if (!ja) {
            const TJSONObject* root = a_jv->AsObject();
            ja = root ? root->GetArray(u"risorse"_s) : nullptr;
            if (!ja) {
                FUltimoErrore =
                    root ? u"Manca l'elenco \"risorse\"."_s : Format(u"Il documento è un %s."_s, {a_jv->ClassName()});
                throw Exception(ErrorMessageText());
            }
        }
        auto list = std::make_unique<TRisorse>();
        list->Clear();
        int position = 0;
        for (const TJSONValue* element : *ja) {
            ++position;
            const TJSONObject* jo = element->AsObject();
            if (!jo) {
                FUltimoErrore = Format(u"L'elemento %d di \"risorse\" è un %s."_s, {position, element->ClassName()});
                throw Exception(ErrorMessageText());
            }
            try {
                (void)list->Add(LeggiRisorsa(jo));
            } catch (const std::exception& e) {
                FUltimoErrore = Format(u"L'elemento %d di \"risorse\": %s"_s, {position, ExceptionMessageText(e)});
                throw;
            }
        }
        return list;
    } catch (const std::exception& e) {
        if (FUltimoErrore.isEmpty()) FUltimoErrore = ExceptionMessageText(e);
        return nullptr;
    }
}

std::unique_ptr<TRisorsa> TCalvexa_Risorse_JsonReader::LeggiRisorsa(const TJSONObject* a_jo) {
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(ReadString(a_jo, u"risorsaId"_s));
    r->SetNome(CorreggiNome(ReadString(a_jo, u"nome"_s)));
    r->SetNomePlurale(CorreggiNome(ReadString(a_jo, u"nomePlurale"_s)));
    r->SetCodice(ReadString(a_jo, u"codice"_s));
    r->SetDescrizione(ReadString(a_jo, u"descrizione"_s));
    r->SetCategoria(ReadString(a_jo, u"categoria"_s));
    r->SetColore(uint32_t(ReadUInt64(a_jo, u"colore"_s)));
    r->SetQuantita(ReadInt32(a_jo, u"qta"_s));

    LeggiImmagine(a_jo, ReadString(a_jo, u"imageName"_s), r->RisorsaId(), *r);

    if (const TJSONObject* priceList = GetObject(a_jo, u"priceList"_s)) {
        // A damaged price list makes the file unreadable rather than an empty list that the next
        // save would write over the prices.
        QString motivo;
        if (!LeggiListino(priceList, u"priceList"_s, r->PrezzoNuovo(), motivo)) throw Exception(motivo);
    }
    r->SetNomeMoltoCortoPerElenco(ReadString(a_jo, u"listShortName"_s));
    return r;
}

std::unique_ptr<TRisorse> TCalvexa_Risorse_JsonReader::CaricaFileLocale(const QString& a_fileName,
                                                                        TCaricaFileLocale_Esito* a_esito) {
    TCalvexa_Risorse_JsonReader reader;
    const bool exists = !a_fileName.isEmpty() && QFileInfo::exists(a_fileName);
    std::unique_ptr<TRisorse> list = reader.CreaDaFile(a_fileName);
    if (a_esito)
        *a_esito = TCaricaFileLocale_Esito::DellaLettura(a_fileName, reader.NomeOggetto(), exists, list != nullptr,
                                                         reader.Messages(), reader.UltimoErrore());
    return list;
}

std::unique_ptr<TRisorse> TCalvexa_Risorse_JsonReader::CaricaFileLocale(TCaricaFileLocale_Esito* a_esito) {
    return CaricaDelProgetto<TRisorse>(
        [a_esito] { return CaricaFileLocale(TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false), a_esito); },
        a_esito);
}

std::unique_ptr<TRisorse> TCalvexa_Risorse_JsonReader::Leggi(const QString& a_text) {
    TCalvexa_Risorse_JsonReader reader;
    return reader.CreaDaStringa(a_text);
}
