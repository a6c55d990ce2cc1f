/*
 * Moves JSON between disk, bytes, text and the TJSONValue document model, and gives writers and
 * readers their rules for single members. Reading goes from file bytes through decoding or parsing
 * to JSONValue_to_ModelList; writing fills a tree with the Add... methods and ends in the commit
 * of a QSaveFile. The file helpers at the top throw, and most methods that use them turn the
 * exception into false, null or empty text, some leaving a message in FErrors. Conversions such as
 * ReadInt64 let EConvertError out to the caller. The writer's FScrivi... flags are shared state
 * that decides whether empty or zero values are written.
 */
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cxxabi.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// DecodeFileText skips this mark and SaveJSONToFile puts it in front of its text; String_to_File
// writes without it.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QString UnknownExceptionText() { return u"Unknown exception"_s; }

// Text of file bytes: UTF-16 after its byte-order mark, otherwise UTF-8 (its mark skipped).
// Invalid sequences are refused rather than replaced, so that a damaged file is never read,
// and later saved, with its characters silently changed.
QString DecodeFileText(const QByteArray& a_bytes) {
    QStringConverter::Encoding enc = QStringConverter::Utf8;
    QByteArrayView body(a_bytes);
    // The marks are compared as raw bytes and cut off before decoding: FF FE 41 00 leaves the body
    // 41 00, which is "A" in UTF-16LE. Without a mark the bytes are taken as UTF-8.
    if (body.startsWith("\xFF\xFE")) {
        enc = QStringConverter::Utf16LE;
        body = body.sliced(2);
    } else if (body.startsWith("\xFE\xFF")) {
        enc = QStringConverter::Utf16BE;
        body = body.sliced(2);
    } else if (body.startsWith(kUtf8Bom)) {
        body = body.sliced(3);
    }
    // A UTF-16 unit takes two bytes, so a body of 5 bytes ends in half a unit and is refused
    // before it is decoded.
    if (enc != QStringConverter::Utf8 && body.size() % 2 != 0) throw Exception(u"Invalid UTF-16 text"_s);
    // Stateless makes a sequence cut off at the end of the data an error instead of a state kept
    // for a next call. ConvertInitialBom keeps a second U+FEFF as text, since the file's own mark
    // is already gone.
    QStringDecoder decoder(enc, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // decode() returns a lazy object and the work is done in its conversion to QString. With
    // "auto" here, hasError() below would be asked before anything had been decoded.
    QString text = decoder.decode(body);
    if (decoder.hasError())
        throw Exception(enc == QStringConverter::Utf8 ? u"Invalid UTF-8 text"_s : u"Invalid UTF-16 text"_s);
    return text;
}

// Throws with the device's own message. readAll() cannot report a failure in its result, hence the
// check of error() afterwards; an empty file is no error and gives an empty array.
QByteArray ReadAllBytes(const QString& a_path) {
    QFile f(a_path);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(f.errorString());
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) throw Exception(f.errorString());
    return bytes;
}

// The file is replaced in one step: a crash leaves the old file whole.
void WriteFileAtomically(const QString& a_path, const QByteArray& a_bytes) {
    QSaveFile f(a_path);
    if (!f.open(QIODevice::WriteOnly)) throw Exception(f.errorString() + u" (\""_s + a_path + u"\")"_s);
    if (f.write(a_bytes) != a_bytes.size()) {
        // The message is taken first because cancelWriting() records an error of its own.
        const QString error = f.errorString();
        f.cancelWriting();
        throw Exception(error + u" (\""_s + a_path + u"\")"_s);
    }
    // The bytes went to a temporary file until now; commit() puts it in the place of the target.
    // On the paths that throw earlier the target keeps its old content.
    if (!f.commit()) throw Exception(f.errorString() + u" (\""_s + a_path + u"\")"_s);
}

// Makes the missing parents too, and succeeds when the folder is already there. A bare name such
// as "a.json" resolves to the current folder.
void CreateFolderOf(const QString& a_path) {
    const QString folder = QFileInfo(a_path).absolutePath();
    if (!QDir().mkpath(folder)) throw Exception(u"Cannot create the folder \""_s + folder + u"\""_s);
}

// Being noreturn, it lets the Read... methods end in this call without a return value. ReadInt64
// on the text "abc" gives: 'abc' is not a valid integer value.
[[noreturn]] void RaiseConvert(const QString& a_text, const QString& a_what) {
    throw EConvertError(u"'"_s + a_text + u"' is not a valid "_s + a_what);
}

// An optional sign and decimal digits, blanks around allowed.
bool ParseIntegerText(const QString& a_text, int64_t& a_value) {
    const QString t = a_text.trimmed();
    if (t.isEmpty()) return false;
    // Index of the first digit: 1 after a sign, otherwise 0. For "-" alone it equals the length,
    // so a sign without digits is refused.
    qsizetype i = (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
    if (i >= t.size()) return false;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t[k] < u'0' || t[k] > u'9') return false;
    bool ok = false;
    // The digits are checked by now, so what can still fail is the range: 9223372036854775808 is
    // one too many for int64_t and gives false.
    a_value = t.toLongLong(&ok, 10);
    return ok;
}

// Takes no sign at all, so "+5" is refused here although ParseIntegerText accepts it.
bool ParseUnsignedText(const QString& a_text, uint64_t& a_value) {
    const QString t = a_text.trimmed();
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    bool ok = false;
    a_value = t.toULongLong(&ok, 10);
    return ok;
}

// A number written with "." (no group separators, no "inf"/"nan").
bool ParseDecimalText(const QString& a_text, double& a_value) {
    const QString t = a_text.trimmed();
    if (t.isEmpty()) return false;
    for (QChar c : t) {
        const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E';
        if (!allowed) return false;
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    // A value beyond the range of a double, such as 1e999, is refused. On a refusal a_value keeps
    // what it held.
    if (!ok || !std::isfinite(d)) return false;
    a_value = d;
    return true;
}

// Treats a null object like one without the member, so the readers below need a single null test
// for both.
const TJSONValue* Member(const TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? a_jo->GetValue(a_name) : nullptr;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// TQBX_JsonRWBase

TQBX_JsonRWBase::TQBX_JsonRWBase() = default;
TQBX_JsonRWBase::~TQBX_JsonRWBase() = default;

// Gives the runtime class without its namespaces, for use in messages: in "app::TFoo" the last
// "::" is at 3, and the text from 5 on is "TFoo". If demangling fails, the mangled name is used.
QString TQBX_JsonRWBase::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    // __cxa_demangle allocates its result with malloc, so it is released with free, and only after
    // its text has been copied into name. A null pointer is allowed here.
    std::free(demangled);
    const qsizetype sep = name.lastIndexOf(u"::"_s);
    if (sep >= 0) name = name.mid(sep + 2);
    return name;
}

// Bytes_to_ModelList, String_to_ModelList and File_to_ModelList hand their parsed value to this
// method. This base form builds no model and returns null.
std::unique_ptr<TObject> TQBX_JsonRWBase::JSONValue_to_ModelList(const TJSONValue* a_jv, TObject* a_userData) {
    Q_UNUSED(a_jv);
    Q_UNUSED(a_userData);
    return nullptr;
}

void TQBX_JsonRWBase::AddMessage(const QString& a_text) {
    FErrors.append(a_text);
    ++FErrorsCount;
}

// Each message is ended by a line feed, the last one included: "a" and "b" give "a\nb\n".
QString TQBX_JsonRWBase::ErrorsText() const {
    QString out;
    for (const QString& line : FErrors) {
        out += line;
        out += QLatin1Char('\n');
    }
    return out;
}

// The parsed tree belongs to this call and is destroyed on return, so the model list must not keep
// pointers into it. An exception from parsing or from the conversion becomes null, and no message
// is added here.
std::unique_ptr<TObject> TQBX_JsonRWBase::Bytes_to_ModelList(const QByteArray& a_bytesArray, TObject* a_userData) {
    try {
        std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_bytesArray);
        return JSONValue_to_ModelList(jv.get(), a_userData);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TObject> TQBX_JsonRWBase::String_to_ModelList(const QString& a_text, TObject* a_userData) {
    try {
        std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        return JSONValue_to_ModelList(jv.get(), a_userData);
    } catch (...) {
        return nullptr;
    }
}

// A failed read leaves its message in FErrors through ReadFile_AsString; an exception while
// parsing or converting gives null without one.
std::unique_ptr<TObject> TQBX_JsonRWBase::File_to_ModelList(const QString& a_filePathAndName, TObject* a_userData) {
    QString text;
    if (!ReadFile_AsString(FDisplayName, a_filePathAndName, text)) return nullptr;
    return String_to_ModelList(text, a_userData);
}

// Writes UTF-8 without a byte-order mark. It does not create the folder, so a path into a missing
// folder gives false.
bool TQBX_JsonRWBase::String_to_File(const QString& a_text, const QString& a_filePathAndName) {
    if (a_filePathAndName.isEmpty()) return false;
    try {
        WriteFileAtomically(a_filePathAndName, a_text.toUtf8());
        return true;
    } catch (...) {
        return false;
    }
}

// The text is cleared before the first check, so a false result leaves it empty and never with the
// content of an earlier file. A folder's path counts as not found, because isFile() is asked
// rather than mere existence.
bool TQBX_JsonRWBase::ReadFile_AsString(const QString& a_name, const QString& a_filePathAndName, QString& a_text) {
    a_text.clear();
    if (a_filePathAndName.trimmed().isEmpty()) {
        AddMessage(Format(u"[ReadFile_AsString] [File \"%s\"] Il parametro \"Percorso e nome del file\" è vuoto."_s,
                          {a_name}));
        return false;
    }
    try {
        if (QFileInfo(a_filePathAndName).isFile()) {
            a_text = DecodeFileText(ReadAllBytes(a_filePathAndName));
            return true;
        }
        AddMessage(Format(u"[ReadFile_AsString] [File \"%s\"] Il file non è stato trovato in \"%s\" (%d caratteri)."_s,
                          {a_name, a_filePathAndName, int(a_filePathAndName.size())}));
        return false;
    } catch (const std::exception& e) {
        a_text.clear();
        AddMessage(Format(u"[ReadFile_AsString] [File \"%s\"] Errore di lettura \"%s\". Nome: \"%s\" (%d caratteri)."_s,
                          {a_name, ExceptionMessageText(e), a_filePathAndName, int(a_filePathAndName.size())}));
        return false;
    }
}

// Gives the bytes as they are on disk, byte-order mark included; no decoding takes place.
bool TQBX_JsonRWBase::ReadFile_AsBytes(const QString& a_filePathAndName, QByteArray& a_bytes) {
    a_bytes.clear();
    if (a_filePathAndName.isEmpty() || !QFileInfo(a_filePathAndName).isFile()) {
        AddMessage(Format(u"Il file \"%s\" \"%s\" non esiste."_s, {FDisplayName, a_filePathAndName}));
        return false;
    }
    try {
        a_bytes = ReadAllBytes(a_filePathAndName);
        return true;
    } catch (const std::exception& e) {
        a_bytes.clear();
        AddMessage(Format(u"Impossibile leggere il file \"%s\" \"%s\". %s"_s,
                          {FDisplayName, a_filePathAndName, ExceptionMessageText(e)}));
        return false;
    }
}

// This overload lets the exception reach the caller. The folder has to exist before the file is
// opened, since the temporary file is created beside the target.
void TQBX_JsonRWBase::WriteFile_Atomically(const QString& a_filePathAndName, const QByteArray& a_bytes,
                                           bool a_creaCartelle) {
    if (a_creaCartelle) CreateFolderOf(a_filePathAndName);
    WriteFileAtomically(a_filePathAndName, a_bytes);
}

bool TQBX_JsonRWBase::WriteFile_Atomically(const QString& a_filePathAndName, const QByteArray& a_bytes,
                                           QString& a_reason) {
    a_reason.clear();
    QSaveFile f(a_filePathAndName);
    // errno is copied before any other call can change it. The system's message is preferred, and
    // Qt's text is used when the failed step left errno at 0.
    auto fail = [&] {
        const int err = errno;
        a_reason = err != 0 ? QString::fromLocal8Bit(std::strerror(err)) : f.errorString();
        return false;
    };
    // A successful call does not reset errno, so it is zeroed before each step; otherwise an old
    // value could be reported as the reason of this failure.
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) return fail();
    errno = 0;
    if (f.write(a_bytes) != a_bytes.size()) {
        // Called for a_reason alone, and before cancelWriting(), which would replace the error
        // being reported.
        fail();
        f.cancelWriting();
        return false;
    }
    errno = 0;
    if (!f.commit()) return fail();
    return true;
}

// -------------------------------------------------------------------------------------------------
// TQBX_JsonWriterBase

TQBX_JsonWriterBase::TQBX_JsonWriterBase() = default;
TQBX_JsonWriterBase::~TQBX_JsonWriterBase() = default;

void TQBX_JsonWriterBase::ImpostaTutteLeOpzioniDiRisparmio() {
    FScriviStringaAncheSeVuota = false;
    FScriviBoolAncheSeFalse = false;
    FScriviIntegerAncheSeZero = false;
    FScriviDateTimeAncheSeZero = false;
}

// There is one saved set, not a stack. A second call before RipristinaOpzioniDiRisparmio
// overwrites the first set, so save and restore pairs cannot be nested.
void TQBX_JsonWriterBase::SalvaOpzioniDiRisparmio() {
    FSalva_ScriviStringaAncheSeVuota = FScriviStringaAncheSeVuota;
    FSalva_ScriviBoolAncheSeFalse = FScriviBoolAncheSeFalse;
    FSalva_ScriviIntegerAncheSeZero = FScriviIntegerAncheSeZero;
    FSalva_ScriviDateTimeAncheSeZero = FScriviDateTimeAncheSeZero;
}

void TQBX_JsonWriterBase::RipristinaOpzioniDiRisparmio() {
    FScriviStringaAncheSeVuota = FSalva_ScriviStringaAncheSeVuota;
    FScriviBoolAncheSeFalse = FSalva_ScriviBoolAncheSeFalse;
    FScriviIntegerAncheSeZero = FSalva_ScriviIntegerAncheSeZero;
    FScriviDateTimeAncheSeZero = FSalva_ScriviDateTimeAncheSeZero;
}

// An empty text is left out unless FScriviStringaAncheSeVuota is set. ReadString returns an empty
// text for a missing member, so it reads back the same.
void TQBX_JsonWriterBase::AddString(TJSONObject* a_jo, const QString& a_name, const QString& a_text) const {
    if (!a_jo) return;
    if (a_text.isEmpty() && !FScriviStringaAncheSeVuota) return;
    a_jo->AddPair(a_name, a_text);
}

void TQBX_JsonWriterBase::AddStringValue(TJSONObject* a_jo, const QString& a_name, const QString& a_text) const {
    AddString(a_jo, a_name, a_text);
}

// Leaves out empty texts whatever the flags say, unlike AddString.
void TQBX_JsonWriterBase::AddStringIfNotEmpty(TJSONObject* a_jo, const QString& a_name, const QString& a_text) const {
    if (!a_jo || a_text.isEmpty()) return;
    a_jo->AddPair(a_name, a_text);
}

void TQBX_JsonWriterBase::AddInteger(TJSONObject* a_jo, const QString& a_name, int32_t a_value) const {
    if (!a_jo) return;
    if (a_value == 0 && !FScriviIntegerAncheSeZero) return;
    a_jo->AddPair(a_name, a_value);
}

void TQBX_JsonWriterBase::AddIntegerValue(TJSONObject* a_jo, const QString& a_name, int32_t a_value) const {
    AddInteger(a_jo, a_name, a_value);
}

// Zero is written here whatever FScriviIntegerAncheSeZero says; AddInteger is the one that follows
// the flag.
void TQBX_JsonWriterBase::AddInt64(TJSONObject* a_jo, const QString& a_name, int64_t a_value) const {
    if (!a_jo) return;
    a_jo->AddPair(a_name, a_value);
}

// The float is widened first, so the text is made from the double: 0.1f goes on as about
// 0.10000000149.
void TQBX_JsonWriterBase::AddSingle(TJSONObject* a_jo, const QString& a_name, float a_value) const {
    AddDouble(a_jo, a_name, double(a_value));
}

void TQBX_JsonWriterBase::AddDouble(TJSONObject* a_jo, const QString& a_name, double a_value) const {
    // JSON has no form for NaN or infinity, so the pair is left out and ReadDouble later gives 0
    // for the missing member.
    if (!a_jo || !std::isfinite(a_value)) return;
    a_jo->AddPair(a_name, TJSONNumber::FromText(DoubleToJSONText(a_value)));
}

void TQBX_JsonWriterBase::AddCurrency(TJSONObject* a_jo, const QString& a_name, Currency a_value) const {
    if (!a_jo) return;
    a_jo->AddPair(a_name, TJSONNumber::FromText(CurrencyToJSONText(a_value)));
}

// True is written as the number 1 and false as no pair. JSONObject_GetBoolean reads both forms
// back: 1 as true, a missing member as false.
void TQBX_JsonWriterBase::AddBoolean(TJSONObject* a_jo, const QString& a_name, bool a_value) const {
    if (!a_jo || !a_value) return;
    a_jo->AddPair(a_name, 1);
}

// With FScriviDateTimeAncheSeZero set, a zero date is written as an empty text, because
// DateTimeToText returns that for 0. ReadDateTime turns the empty text back into 0.
void TQBX_JsonWriterBase::AddDateTime(TJSONObject* a_jo, const QString& a_name, TDateTime a_value) const {
    if (!a_jo) return;
    if (a_value == 0 && !FScriviDateTimeAncheSeZero) return;
    a_jo->AddPair(a_name, DateTimeToText(a_value));
}

// The number is stored as a JSON string; ReadUInt64 accepts that as well as a plain number.
void TQBX_JsonWriterBase::AddUnsignedAsText(TJSONObject* a_jo, const QString& a_name, uint32_t a_value) const {
    if (!a_jo) return;
    a_jo->AddPair(a_name, UnsignedToText(a_value));
}

// Empty items are dropped, and a list with nothing left writes no pair rather than an empty array:
// {"", ""} leaves the object unchanged.
void TQBX_JsonWriterBase::AddStringArray(TJSONObject* a_jo, const QString& a_name, const QStringList& a_items) const {
    if (!a_jo) return;
    auto ja = std::make_unique<TJSONArray>();
    for (const QString& s : a_items)
        if (!s.isEmpty()) ja->Add(s);
    if (ja->Count() == 0) return;
    a_jo->AddPair(a_name, std::move(ja));
}

// With a_keepEmpty the items keep their positions: {"a", "", "b"} gives three elements instead of
// two. A list without items still writes no pair.
void TQBX_JsonWriterBase::AddStringArrayEx(TJSONObject* a_jo, const QString& a_name, const QStringList& a_items,
                                           bool a_keepEmpty) const {
    if (!a_jo || a_name.isEmpty()) return;
    auto ja = std::make_unique<TJSONArray>();
    for (const QString& s : a_items)
        if (a_keepEmpty || !s.isEmpty()) ja->Add(s);
    if (ja->Count() == 0) return;
    a_jo->AddPair(a_name, std::move(ja));
}

QString TQBX_JsonWriterBase::DateTimeToText(TDateTime a_value) {
    if (a_value == 0) return QString();
    return DateTimeCore::DateTimeToISO8601UTCText(a_value);
}

QString TQBX_JsonWriterBase::UnsignedToText(uint32_t a_value) { return QString::number(a_value); }

// Makes a whole number recognisable as a floating-point one: 5 becomes "5.0". A text with an
// exponent is left alone, since "1E20.0" would not be valid JSON.
QString TQBX_JsonWriterBase::DoubleToJSONText(double a_value) {
    QString t = TJSONNumber(a_value).Text();
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('E')) && !t.contains(QLatin1Char('e'))) t += u".0"_s;
    return t;
}

QString TQBX_JsonWriterBase::CurrencyToJSONText(Currency a_value) {
    // The separator is passed explicitly because JSON accepts nothing but a point, whatever the
    // user's locale.
    QString t = a_value.ToString(QLatin1Char('.'));
    if (!t.contains(QLatin1Char('.'))) t += u".0"_s;
    return t;
}

// A null list gives null, while a list without models gives an empty array, so the two cases stay
// distinct. The callback may return null to leave a model out.
std::unique_ptr<TJSONArray> TQBX_JsonWriterBase::ListToJsonArray(const TModelList_Base* a_modelList,
                                                                 const TWriteJsonModelArrayCallback& a_callback) const {
    if (!a_modelList) return nullptr;
    auto ja = std::make_unique<TJSONArray>();
    for (const TModel_Base* m : a_modelList->SelectAll_ForJSONWriter()) {
        if (!m) continue;
        std::unique_ptr<TJSONObject> jo = a_callback(a_modelList, m);
        if (jo) ja->Add(std::move(jo));
    }
    return ja;
}

bool TQBX_JsonWriterBase::WriteToFileAsUTF8(const QString& a_filePathAndName, const TJSONValue* a_json) {
    if (a_filePathAndName.isEmpty() || !a_json) return false;
    const auto fail = [&](const QString& a_message) {
        AddMessage(Format(u"[%s].%s ERR! %s."_s, {ClassName(), u"WriteToFileAsUTF8()"_s, a_message}));
        return false;
    };
    try {
        CreateFolderOf(a_filePathAndName);
        // ToJSONBytes() runs before the file is opened, so an exception while the text is made
        // leaves the old file untouched. Folders created on the line above remain even if the
        // writing fails.
        WriteFileAtomically(a_filePathAndName, a_json->ToJSONBytes());
        return true;
    } catch (const std::exception& e) {
        return fail(ExceptionMessageText(e));
    } catch (...) {
        return fail(UnknownExceptionText());
    }
}

// -------------------------------------------------------------------------------------------------
// TQBX_Json_ReaderBase

TQBX_Json_ReaderBase::TQBX_Json_ReaderBase() = default;
TQBX_Json_ReaderBase::~TQBX_Json_ReaderBase() = default;
TQBX_Json_ReaderHelper::~TQBX_Json_ReaderHelper() = default;

const TJSONObject* TQBX_Json_ReaderBase::GetObject(const TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? a_jo->GetObject(a_name) : nullptr;
}

TJSONObject* TQBX_Json_ReaderBase::GetObject(TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? a_jo->GetObject(a_name) : nullptr;
}

const TJSONArray* TQBX_Json_ReaderBase::GetArray(const TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? a_jo->GetArray(a_name) : nullptr;
}

TJSONArray* TQBX_Json_ReaderBase::GetArray(TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? a_jo->GetArray(a_name) : nullptr;
}

// A JSON null has "null" as its Value(), and it is read as empty text. The string "null" cannot be
// told from it here and is read as empty too; ReadValueAsText keeps both.
QString TQBX_Json_ReaderBase::ReadString(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v) return QString();
    const QString text = v->Value();
    if (text == u"null"_s) return QString();
    return text;
}

QString TQBX_Json_ReaderBase::ReadValueAsText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    return v ? v->Value() : QString();
}

// A missing member is 0, but a member of an unsuitable kind raises: JSON null fails with 'null' is
// not a valid integer value. A string such as " 42 " is accepted, blanks around it included.
int64_t TQBX_Json_ReaderBase::ReadInt64(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v) return 0;
    if (const TJSONNumber* n = v->AsNumber()) return n->AsInt64();
    int64_t value = 0;
    if (v->IsString() && ParseIntegerText(v->Value(), value)) return value;
    RaiseConvert(v->Value(), u"integer value"_s);
}

double TQBX_Json_ReaderBase::ReadDouble(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v) return 0;
    if (const TJSONNumber* n = v->AsNumber()) return n->AsDouble();
    double value = 0;
    if (v->IsString() && ParseDecimalText(v->Value(), value)) return value;
    RaiseConvert(v->Value(), u"floating point value"_s);
}

float TQBX_Json_ReaderBase::ReadSingle(const TJSONObject* a_jo, const QString& a_name) {
    return float(ReadDouble(a_jo, a_name));
}

uint64_t TQBX_Json_ReaderBase::ReadUInt64(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v) return 0;
    const QString text = v->Value();
    // Blank text counts as zero here, where ReadInt64 raises for it. Objects and arrays also have
    // an empty Value(), so they give 0 as well.
    if (text.trimmed().isEmpty()) return 0;
    uint64_t value = 0;
    if (const TJSONNumber* n = v->AsNumber()) {
        // A number that does not fit, such as -1, does not return here and ends in the
        // RaiseConvert below.
        if (n->TryAsUInt64(value)) return value;
    } else if (v->IsString() && ParseUnsignedText(text, value)) {
        return value;
    }
    RaiseConvert(text, u"unsigned integer value"_s);
}

Currency TQBX_Json_ReaderBase::ReadCurrency(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v) return Currency();
    if (const TJSONNumber* n = v->AsNumber()) return n->AsCurrency();
    Currency value;
    if (v->IsString()) {
        double check = 0;  // the same text forms ReadDouble accepts, read exactly
        // The double serves as a check of the form alone; the result comes from the text itself,
        // so it is not rounded through binary.
        if (ParseDecimalText(v->Value(), check) && Currency::TryParse(v->Value(), value, QLatin1Char('.')))
            return value;
    }
    RaiseConvert(v->Value(), u"currency value"_s);
}

// Accepts JSON numbers alone: the string "12.50", which ReadCurrency takes, raises here. A missing
// member is still zero.
Currency TQBX_Json_ReaderBase::ReadCurrencyStrict(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v) return Currency();
    if (const TJSONNumber* n = v->AsNumber()) return n->AsCurrency();
    RaiseConvert(v->Value(), u"currency value"_s);
}

// A member that is not a string gives 0 without an error, as do an empty text and the text "null".
// Any other text is passed to ISO8601ToDate.
TDateTime TQBX_Json_ReaderBase::ReadDateTime(const TJSONObject* a_jo, const QString& a_name, bool a_returnUTC) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v || !v->IsString()) return 0;
    const QString text = v->Value();
    if (text.isEmpty() || text == u"null"_s) return 0;
    return DateTimeCore::ISO8601ToDate(text, a_returnUTC);
}

bool TQBX_Json_ReaderBase::ReadStringArrayIntoList(const TJSONObject* a_jo, const QString& a_name,
                                                   bool a_allowDuplicates, QStringList& a_list,
                                                   Qt::CaseSensitivity a_listCase) {
    // The list is added to, not cleared, and duplicates are sought among its earlier entries too.
    // With case ignored, a list holding "Rome" and an array ["rome", "Oslo"] end as "Rome",
    // "Oslo". False means that there is no such array; an empty array gives true.
    if (!a_jo || a_name.isEmpty()) return false;
    const TJSONArray* ja = a_jo->GetArray(a_name);
    if (!ja) return false;
    try {
        for (const TJSONValue* el : *ja) {
            // Null elements are skipped, while empty strings are kept and numbers are added as
            // their text.
            if (el->IsNull()) continue;
            const QString text = el->Value();
            if (a_allowDuplicates || !a_list.contains(text, a_listCase)) a_list.append(text);
        }
        return true;
    } catch (...) {
        return false;
    }
}

QStringList TQBX_Json_ReaderBase::ReadStringList(const TJSONObject* a_jo, const QString& a_name,
                                                 bool a_allowDuplicates) {
    // Names differing in case alone count as duplicates: ["A", "a"] gives "A" when duplicates are
    // not allowed. A missing array gives an empty list.
    QStringList list;
    (void)ReadStringArrayIntoList(a_jo, a_name, a_allowDuplicates, list, Qt::CaseInsensitive);
    return list;
}

bool TQBX_Json_ReaderBase::ReadJsonObjectArray(const TJSONArray* a_ja, TModelList_Base* a_modelList,
                                               const TReadJsonObjectArrayCallback& a_callback) {
    const auto fail = [&](const QString& a_message) {
        AddMessage(Format(u"[%s].%s ERR! %s."_s, {ClassName(), u"ReadJsonObjectArray()"_s, a_message}));
        return false;
    };
    try {
        // Thrown inside the try so that a null list is reported through fail() like the other
        // errors.
        if (!a_modelList) throw Exception(u"Argument is null: a_modelList"_s);
        // Cleared before the array is tested, so a missing array leaves an empty list and still
        // counts as success. If the callback throws later, the models added before it stay in the
        // list although the result is false.
        a_modelList->Clear();
        if (!a_ja) return true;
        for (const TJSONValue* el : *a_ja) {
            // Only objects are stored here; anything else is not a model and is skipped.
            const TJSONObject* jo = el->AsObject();
            if (!jo) continue;
            std::unique_ptr<TModel_Base> model = a_callback(a_modelList, jo);
            if (model) (void)a_modelList->Add(std::move(model));  // a refused model is freed here
        }
        return true;
    } catch (const std::exception& e) {
        return fail(ExceptionMessageText(e));
    } catch (...) {
        return fail(UnknownExceptionText());
    }
}

std::unique_ptr<TJSONValue> TQBX_Json_ReaderBase::FileReadAllBytes_ParseJSONValue(const QString& a_fileName) {
    if (a_fileName.isEmpty()) return nullptr;
    try {
        if (!QFileInfo(a_fileName).isFile()) return nullptr;
        const QByteArray bytes = ReadAllBytes(a_fileName);
        // UTF-16 has to be decoded to a QString before parsing; other bytes go to the parser
        // directly, without a detour through UTF-16.
        if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
            return TJSONValue::ParseJSONValue(DecodeFileText(bytes));
        return TJSONValue::ParseJSONValue(bytes);
    } catch (...) {
        return nullptr;
    }
}

// -------------------------------------------------------------------------------------------------
// Free helpers

bool IsEmptyJSONText(const QString& a_text) {
    // Blanks are removed at the ends only, so "{ }" is not taken as empty, and neither is "[]".
    const QString t = a_text.trimmed();
    return t.isEmpty() || t == u"{}"_s || t == u"null"_s || t == u"{null}"_s;
}

void JSONObject_AddStringIfNotEmpty(TJSONObject* a_jo, const QString& a_name, const QString& a_text) {
    if (a_jo && !a_text.isEmpty()) a_jo->AddPair(a_name, a_text);
}

void JSONObject_AddIntegerIfNotZero(TJSONObject* a_jo, const QString& a_name, int32_t a_value) {
    if (a_jo && a_value != 0) a_jo->AddPair(a_name, a_value);
}

// Passes the boolean true, where AddBoolean of the writer passes the number 1;
// JSONObject_GetBoolean understands both.
void JSONObject_AddTrueFlag(TJSONObject* a_jo, const QString& a_name, bool a_flag) {
    if (a_jo && a_flag) a_jo->AddPair(a_name, true);
}

bool JSONObject_IsNumber(const TJSONObject* a_jo, const QString& a_name) {
    if (!a_jo || a_name.isEmpty()) return false;
    const TJSONValue* v = a_jo->GetValue(a_name);
    return v && v->IsNumber();
}

// Booleans, null, objects and arrays give empty text. Unlike ReadString, this returns the string
// "null" unchanged.
QString JSONObject_GetString(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (v && (v->IsString() || v->IsNumber())) return v->Value();
    return QString();
}

// Never raises a conversion error: a missing member, the string "5" and a number that TryAsInt
// refuses give 0.
int32_t JSONObject_GetInteger(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    int32_t value = 0;
    if (v && v->IsNumber() && v->AsNumber()->TryAsInt(value)) return value;
    return 0;
}

bool JSONObject_GetBoolean(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v) return false;
    if (v->IsTrue()) return true;
    if (const TJSONNumber* n = v->AsNumber()) {
        int64_t value = 0;
        // Of the numbers, 1 alone is true; 2 and -1 are false, and so are strings such as "true".
        return n->TryAsInt64(value) && value == 1;
    }
    return false;
}

// A null object or a missing member gives null, but a member of another kind, JSON null included,
// throws with its class name. An empty name throws only when there is an object to search.
const TJSONObject* JSONObject_GetObject(const TJSONObject* a_jo, const QString& a_name) {
    if (!a_jo) return nullptr;
    if (a_name.isEmpty()) throw Exception(u"GetObject() Argument is null: \"Name\"."_s);
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v) return nullptr;
    if (!v->IsObject()) throw Exception(Format(u"GetObject() \"Name\" is \"%s\"."_s, {v->ClassName()}));
    return v->AsObject();
}

// -------------------------------------------------------------------------------------------------
// JSON file reader-writer service

IJSONFileReaderWriter::~IJSONFileReaderWriter() = default;

TIJSONFileReaderWriter::TIJSONFileReaderWriter() = default;
TIJSONFileReaderWriter::~TIJSONFileReaderWriter() = default;

// The text is written with a UTF-8 mark in front, which LoadJSONFromFile skips again. The folder
// is created when missing.
bool TIJSONFileReaderWriter::SaveJSONToFile(const QString& AJSON, const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty()) return false;
    try {
        CreateFolderOf(AFilePathAndName);
        WriteFileAtomically(AFilePathAndName, kUtf8Bom + AJSON.toUtf8());
        return true;
    } catch (...) {
        return false;
    }
}

// Empty text stands for an empty path, a missing file, a failed read, invalid characters and an
// empty file alike; the caller cannot tell them apart.
QString TIJSONFileReaderWriter::LoadJSONFromFile(const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty()) return QString();
    try {
        if (!QFileInfo(AFilePathAndName).isFile()) return QString();
        return DecodeFileText(ReadAllBytes(AFilePathAndName));
    } catch (...) {
        return QString();
    }
}
