#include "StampaRicevuta_Numerazione_Unit.h"

#include <QFile>
#include <QtGlobal>
#include <cmath>
#include <mutex>

#include "Format_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

// ---- model

void TStampaRicevuta_Numerazione::Clear() {
    LastWrite_DTUTC = 0;
    Prefisso.clear();
    ProssimoNumero = 0;
    Suffisso.clear();
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione::DeepClone() const {
    auto copy = std::make_unique<TStampaRicevuta_Numerazione>();
    copy->DeepCopy(this);
    return copy;
}

void TStampaRicevuta_Numerazione::DeepCopy(const TStampaRicevuta_Numerazione* ASource) {
    if (!ASource) return;
    LastWrite_DTUTC = ASource->LastWrite_DTUTC;
    Prefisso = ASource->Prefisso;
    ProssimoNumero = ASource->ProssimoNumero;
    Suffisso = ASource->Suffisso;
}

QString TStampaRicevuta_Numerazione::GetNext() { return GetNext(TClock::NowUTC()); }

QString TStampaRicevuta_Numerazione::GetNext(TDateTime ANowUTC) {
    // Local calendar days, the days receipts are dated with (not UTC days, which would carry
    // the count past local midnight); a gap of several days restarts as well as a night does.
    if (LastWrite_DTUTC != 0 &&
        std::floor(DateTimeCore::UTCToLocal(LastWrite_DTUTC)) < std::floor(DateTimeCore::UTCToLocal(ANowUTC)))
        ProssimoNumero = 1;
    const QString result = Format(u"%s%d%s"_s, {Prefisso, ProssimoNumero, Suffisso});
    ++ProssimoNumero;
    return result;
}

// ---- factory

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_Factory::CreateDefault() {
    auto model = std::make_unique<TStampaRicevuta_Numerazione>();
    model->ProssimoNumero = 1;
    return model;
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_Factory::LoadFromFile_or_Default() {
    bool exists = false;
    std::unique_ptr<TStampaRicevuta_Numerazione> model = TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(exists);
    return model ? std::move(model) : CreateDefault();
}

// ---- JSON

TStampaRicevuta_Numerazione_JSONWriter::TStampaRicevuta_Numerazione_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

QString TStampaRicevuta_Numerazione_JSONWriter::Obj_to_String(const TStampaRicevuta_Numerazione* a_model) const {
    if (!a_model) return QString();
    try {
        auto inner = std::make_unique<TJSONObject>();
        if (a_model->LastWrite_DTUTC != 0)
            AddString(inner.get(), u"lastWriteDateTime"_s, DateTimeCore::DateTimeToISO8601UTCText(a_model->LastWrite_DTUTC));
        AddString(inner.get(), u"prefix"_s, a_model->Prefisso);
        AddInteger(inner.get(), u"next_number"_s, a_model->ProssimoNumero);
        AddString(inner.get(), u"suffix"_s, a_model->Suffisso);
        TJSONObject root;
        root.AddPair(u"receiptNum"_s, std::move(inner));
        return root.ToJSON();
    } catch (...) {
        return QString();
    }
}

QString TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(const TStampaRicevuta_Numerazione* ACfg) {
    const TStampaRicevuta_Numerazione_JSONWriter writer;
    return writer.Obj_to_String(ACfg);
}

bool TStampaRicevuta_Numerazione_JSONReader::String_in_Obj(const QString& a_text, TStampaRicevuta_Numerazione* a_model) {
    Q_ASSERT_X(a_model, "TStampaRicevuta_Numerazione_JSONReader::String_in_Obj", "Model is null");
    if (!a_model) return false;
    a_model->Clear();
    if (IsEmptyJSONText(a_text)) return true;
    try {
        const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
        if (!root) return false;
        const TJSONObject* jo = GetObject(root.get(), u"receiptNum"_s);
        if (!jo) jo = root.get();
        a_model->LastWrite_DTUTC = ReadDateTime(jo, u"lastWriteDateTime"_s, true);
        a_model->Prefisso = ReadString(jo, u"prefix"_s);
        a_model->ProssimoNumero = int32_t(ReadInt64(jo, u"next_number"_s));
        a_model->Suffisso = ReadString(jo, u"suffix"_s);
        return true;
    } catch (const std::exception&) {
        a_model->Clear();
        return false;
    }
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_JSONReader::String_to_Obj(const QString& a_text) {
    auto model = std::make_unique<TStampaRicevuta_Numerazione>();
    if (!String_in_Obj(a_text, model.get())) return nullptr;
    return model;
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_JSONReader::JSONText_to_Obj(
    const QString& AJSONText) {
    if (AJSONText.trimmed().isEmpty()) return nullptr;
    try {
        TStampaRicevuta_Numerazione_JSONReader reader;
        return reader.String_to_Obj(AJSONText);
    } catch (...) {
        return nullptr;
    }
}

// ---- local file

namespace {
std::recursive_mutex& FileLock() {
    static std::recursive_mutex s_lock;
    return s_lock;
}
}  // namespace

QString TStampaRicevuta_Numerazione_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaRicevutaNumerazione_JSON);
}

bool TStampaRicevuta_Numerazione_LocalFileHelper::FileExists() { return QFile::exists(FilePathAndName()); }

bool TStampaRicevuta_Numerazione_LocalFileHelper::DeleteFile() {
    const QString file = FilePathAndName();
    return !QFile::exists(file) || QFile::remove(file);
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(bool& a_exists) {
    const QString file = FilePathAndName();
    a_exists = QFile::exists(file);
    if (!a_exists) return nullptr;
    try {
        TStampaRicevuta_Numerazione_JSONReader reader;
        QString text;
        if (!reader.ReadFile_AsString(u"printReceiptNum"_s, file, text)) return nullptr;
        return reader.String_to_Obj(text);
    } catch (...) {
        return nullptr;
    }
}

bool TStampaRicevuta_Numerazione_LocalFileHelper::SaveToFile(TStampaRicevuta_Numerazione* a_obj) {
    if (!a_obj) return false;
    try {
        a_obj->LastWrite_DTUTC = TClock::NowUTC();
        const QString text = TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(a_obj);
        if (text.isEmpty()) return false;
        TQBX_JsonRWBase::WriteFile_Atomically(FilePathAndName(), QByteArray("\xEF\xBB\xBF") + text.toUtf8(), true);
        return true;
    } catch (...) {
        return false;
    }
}

void TStampaRicevuta_Numerazione_LocalFileHelper::Lock() { FileLock().lock(); }

void TStampaRicevuta_Numerazione_LocalFileHelper::Unlock() { FileLock().unlock(); }
