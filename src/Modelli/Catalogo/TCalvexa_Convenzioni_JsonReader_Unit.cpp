#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Modelli/Catalogo/TDatiDemo_Convenzioni_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The percentage as the file's double times 10000, rounded to the nearest unit (ties to even).
Currency ReadPercentuale(const TJSONObject* a_jo, const QString& a_name) {
    const double value = TQBX_Json_ReaderBase::ReadDouble(a_jo, a_name);
    const double scaled = value * double(Currency::kScale);
    // 2^63 is the first double beyond the int64 range.
    if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0)
        throw EConvertError(u"'"_s + QString::number(value) + u"' is not a valid currency value"_s);
    return Currency::FromRaw(int64_t(std::nearbyint(scaled)));
}

int32_t TCalvexa_Convenzioni_JsonReader_ReadInt32(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t value = TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw EConvertError(u"'"_s + QString::number(value) + u"' is not a valid integer value"_s);
    return int32_t(value);
}

TDateTime ReadDay(const TJSONObject* a_jo, const QString& a_name) {
    return std::trunc(TQBX_Json_ReaderBase::ReadDateTime(a_jo, a_name, true));
}

}  // namespace

TCalvexa_Convenzioni_JsonReader::TCalvexa_Convenzioni_JsonReader() { SetNomeOggetto(u"Convenzioni"_s); }
TCalvexa_Convenzioni_JsonReader::~TCalvexa_Convenzioni_JsonReader() = default;

std::unique_ptr<TConvenzioni> TCalvexa_Convenzioni_JsonReader::CreaDaFile(const QString& a_fileName) {
    QByteArray bytes;
    if (!ReadFile_AsBytes(a_fileName, bytes)) return nullptr;
    try {
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(bytes);
        if (!jv) return nullptr;
        return ReadArray(jv->AsArray());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TConvenzioni> TCalvexa_Convenzioni_JsonReader::CreaDaStringa(const QString& a_text) {
    try {
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        if (!jv) return nullptr;
        return ReadArray(jv->AsArray());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TConvenzioni> TCalvexa_Convenzioni_JsonReader::ReadArray(const TJSONArray* a_ja) {
    if (!a_ja) return nullptr;
    try {
        auto list = std::make_unique<TConvenzioni>();
        list->Clear();
        for (const TJSONValue* el : *a_ja) {
            const TJSONObject* jo = el->AsObject();
            if (!jo) return nullptr;
            auto item = std::make_unique<TConvenzione>();
            ReadItem(jo, item.get());
            (void)list->Add(std::move(item));
        }
        return list;
    } catch (...) {
        return nullptr;
    }
}

void TCalvexa_Convenzioni_JsonReader::ReadItem(const TJSONObject* a_jo, TConvenzione* a_model) {
    a_model->SetConvenzioneId(ReadString(a_jo, u"ConvenzioneId"_s));
    a_model->SetNome(ReadString(a_jo, u"ConvenzioneNome"_s));
    a_model->SetCodice(ReadString(a_jo, u"ConvenzioneCodice"_s));
    a_model->SetDescrizione(ReadString(a_jo, u"ConvenzioneDescrizione"_s));
    a_model->SetPerc(ReadPercentuale(a_jo, u"convenzionePerc"_s));
    a_model->SetTelefono(ReadString(a_jo, u"ConvenzioneTelefono"_s));
    a_model->SetEMail(ReadString(a_jo, u"ConvenzioneEMail"_s));
    a_model->SetColore(uint32_t(ReadUInt64(a_jo, u"ConvenzioneColore"_s) & 0xFFFFFFFFu));
    a_model->SetDataDa(ReadDay(a_jo, u"ConvenzioneDataDa"_s));
    a_model->SetDataA(ReadDay(a_jo, u"ConvenzioneDataA"_s));
    a_model->SetImageName(TQBX_PathHelper::RisolviPercorso(ReadString(a_jo, u"ConvenzioneImageName"_s)));
    const QString base64 = ReadString(a_jo, u"ConvenzioneImageBmp"_s);
    if (!base64.isEmpty()) {
        const QByteArray bytes = TBitmapBase64Serializer::Base64StringToBytes(base64);
        if (!bytes.isEmpty()) a_model->SetBackgroundBitmapAsBytes(bytes);
    }
    a_model->SetStato(TCalvexa_Convenzioni_JsonReader_ReadInt32(a_jo, u"ConvenzioneStato"_s));
    a_model->SetPartitaIVA(ReadString(a_jo, u"ConvenzionePartitaIVA"_s));
    a_model->SetCodiceFiscale(ReadString(a_jo, u"ConvenzioneCodiceFiscale"_s));
    a_model->SetNote(ReadString(a_jo, u"ConvenzioneNote"_s));

    // Older files carry the discount only in the description ("10%").
    if (a_model->Perc().IsZero()) {
        QString text = a_model->Descrizione().trimmed();
        text.remove(QLatin1Char('%'));
        Currency perc;
        if (POS_Calcoli_Helper::TryTextToPercentualeEx(text, true, perc) && perc > Currency(0) &&
            perc <= Currency(100)) {
            a_model->SetPerc(perc);
            a_model->SetDescrizione(QString());
        }
    }
}

std::unique_ptr<TConvenzioni> TCalvexa_Convenzioni_JsonReader::Carica(const QString& a_fileName) {
    TCalvexa_Convenzioni_JsonReader reader;
    return reader.CreaDaFile(a_fileName);
}

std::unique_ptr<TConvenzioni> TCalvexa_Convenzioni_JsonReader::Carica() { return Carica(GetFilePathAndName()); }

std::unique_ptr<TConvenzioni> TCalvexa_Convenzioni_JsonReader::Leggi(const QString& a_text) {
    TCalvexa_Convenzioni_JsonReader reader;
    return reader.CreaDaStringa(a_text);
}

std::unique_ptr<TConvenzioni> TCalvexa_Convenzioni_JsonReader::Carica_o_Defaults() {
    std::unique_ptr<TConvenzioni> list = Carica();
    if (!list) list = TDatiDemo_Convenzioni::CreaConvenzioniDEMO();
    return list;
}

QString TCalvexa_Convenzioni_JsonReader::GetFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false);
}

bool TCalvexa_Convenzioni_JsonReader::FileLocaleEsiste() {
    const QString path = GetFilePathAndName();
    return !path.isEmpty() && QFileInfo::exists(path);
}

std::unique_ptr<TConvenzioni> TCalvexa_Convenzioni_JsonReader::CaricaPerAvvio(bool* a_fileNonLeggibile,
                                                                              QString* a_messaggio) {
    if (a_fileNonLeggibile) *a_fileNonLeggibile = false;
    if (a_messaggio) a_messaggio->clear();
    QString path;
    try {
        path = GetFilePathAndName();
        std::unique_ptr<TConvenzioni> list = Carica(path);
        if (list) return list;
    } catch (...) {
    }
    auto demo = TDatiDemo_Convenzioni::CreaConvenzioniDEMO();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        // A damaged or foreign file is kept for a person to look at.
        if (a_fileNonLeggibile) *a_fileNonLeggibile = true;
        if (a_messaggio)
            *a_messaggio =
                Format(u"Il file \"Convenzioni\" \"%s\" non può essere letto: non è stato modificato."_s, {path});
        return demo;
    }
    try {
        (void)TCalvexa_Convenzioni_JsonWriter::Salva(demo.get());
    } catch (const std::exception& e) {
        if (a_messaggio) *a_messaggio = ExceptionMessageText(e);
    }
    return demo;
}
