/*
 * Turns a catalogue file into a model list and checks single elements on the way. LeggiFile reads
 * the bytes, parses them and passes the result to LeggiDocumento, which hands a valid document to
 * JSONValue_to_ModelList. FUltimoErrore is shared state: LeggiFile empties it before reading, and
 * LeggiDocumento fills it when nothing could be parsed. A refused picture path becomes a message
 * and a damaged price list becomes a reason text, so neither leaves these methods as an exception.
 */
#include "Modelli/Catalogo/Catalogo_JsonReader_Base_Unit.h"

#include <QByteArray>
#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/TListino_JSON_Unit.h"
#include "Modelli/Topologia/TPercorsoImmagineDiProgetto_Unit.h"

using namespace Qt::StringLiterals;

int32_t TCatalogo_JsonReader_Base::ReadInt32(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t value = ReadInt64(a_jo, a_name);
    // The range is checked before the cast, which would otherwise change the number silently:
    // 3000000000 fits in 64 bits but would become -1294967296.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw EConvertError(Format(u"\"%s\": %d is not a 32-bit integer"_s, {a_name, qlonglong(value)}));
    return int32_t(value);
}

bool TCatalogo_JsonReader_Base::LeggiListino(const TJSONValue* a_value, const QString& a_name, TListino_List* a_list,
                                             QString& a_motivo) {
    QString reason;
    try {
        // Another kind of value where the price list belongs is a damaged price list too.
        if (!a_value->IsObject()) throw Exception(a_value->ClassName());
        if (!TListino_JSONReader::GetInstance()->Read_Listino(a_value->AsObject(), a_list, &reason))
            throw Exception(ErrorMessageText());
        return true;
    } catch (const std::exception& e) {
        // The price list reader's own reason is preferred. It is still empty when the value is no
        // object, and then the exception's text is used.
        a_motivo = Format(u"\"%s\": %s"_s, {a_name, reason.isEmpty() ? ExceptionMessageText(e) : reason});
        return false;
    }
}

std::unique_ptr<TObject> TCatalogo_JsonReader_Base::LeggiFile(const QString& a_filePathAndName) {
    FUltimoErrore.clear();
    QByteArray bytes;
    // A null from here leaves FUltimoErrore empty, which tells an unread file from one whose
    // content is not JSON.
    if (!ReadFile_AsBytes(a_filePathAndName, bytes)) return nullptr;
    return LeggiDocumento(TJSONValue::ParseJSONValue(bytes));
}

std::unique_ptr<TObject> TCatalogo_JsonReader_Base::LeggiDocumento(std::unique_ptr<TJSONValue> a_jv) {
    if (!a_jv) {
        FUltimoErrore = u"Il contenuto non è un testo JSON valido."_s;
        return nullptr;
    }
    return JSONValue_to_ModelList(a_jv.get(), nullptr);
}

QString TCatalogo_JsonReader_Base::NomeImmagine(const QString& a_storedImage, const QString& a_id, bool& a_nonAmmesso) {
    a_nonAmmesso = false;
    // An id must be recognised before the path check, because it is not a path. It is kept as the
    // image name and resolved to the bundle picture later.
    if (!TRisorseNote_Helper::ToImageName(a_storedImage).isEmpty()) return a_storedImage;
    QString reason;
    const QString nome = TPercorsoImmagineDiProgetto::RisolviPercorsoLetto(a_storedImage, &reason);
    // The reason decides the refusal, not an empty name.
    if (!reason.isEmpty()) {
        a_nonAmmesso = true;
        AddMessage(Format(u"[%s] %s"_s, {a_id, reason}));
    }
    return nome;
}

bool TCatalogo_JsonReader_Base::Sfondo(const TJSONObject* a_jo, QByteArray& a_bytes) {
    const QString base64 = ReadString(a_jo, u"imageBmp"_s);
    if (base64.isEmpty()) return false;
    a_bytes = TBitmapBase64Serializer::Base64StringToBytes(base64);
    return true;
}

void TCatalogo_JsonReader_Base::NonLeggibile(const std::exception& a_e, TCaricaFileLocale_Esito* a_esito) {
    // Without a_esito the error text is dropped, and CaricaDelProgetto still returns null.
    if (!a_esito) return;
    a_esito->Stato = TCaricaFileLocale_Stato::cfl_FileNonLeggibile;
    a_esito->Messaggio = ExceptionMessageText(a_e);
}
