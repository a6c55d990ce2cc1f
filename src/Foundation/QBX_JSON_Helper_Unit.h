#pragma once
// Bases of every JSON reader and writer of the program: how texts and files become JSON values
// and model lists, which members a writer leaves out, how each kind of value is written and
// read back, and how failures are collected as messages instead of raised.
//
// A reader's result is a std::unique_ptr<TObject> (QBX_ModelBase_Unit.h): usually a model
// list, sometimes another object; OwnedCast<TRisorse>(std::move(result)) gives the real type.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class TJSONValue;
class TJSONObject;
class TJSONArray;

// Builds one model from one JSON object of an array; null skips it.
using TReadJsonObjectArrayCallback =
    std::function<std::unique_ptr<TModel_Base>(TModelList_Base* a_modelList, const TJSONObject* a_jo)>;
// Builds the JSON object of one model; null skips it.
using TWriteJsonModelArrayCallback =
    std::function<std::unique_ptr<TJSONObject>(const TModelList_Base* a_modelList, const TModel_Base* a_model)>;

class TQBX_JsonRWBase : public TObject {
public:
    TQBX_JsonRWBase();
    ~TQBX_JsonRWBase() override;
    TQBX_JsonRWBase(const TQBX_JsonRWBase&) = delete;
    TQBX_JsonRWBase& operator=(const TQBX_JsonRWBase&) = delete;

    // The class name used in messages ("[%s].%s ERR! %s."): the dynamic type's own name,
    // without namespaces. A descendant may override it.
    virtual QString ClassName() const;

    // The hook that turns a parsed value (null for a text that was not JSON) into the
    // reader's result, owned by the caller. The base answers null.
    virtual std::unique_ptr<TObject> JSONValue_to_ModelList(const TJSONValue* a_jv, TObject* a_userData);

    void SetNomeOggetto(const QString& a_name) { FDisplayName = a_name; }
    const QString& NomeOggetto() const { return FDisplayName; }

    void AddMessage(const QString& a_text);
    int ErrorsCount() const { return FErrorsCount; }
    // The messages in the order they were added; as one text, one message per line.
    const QStringList& Messages() const { return FErrors; }
    QString ErrorsText() const;

    // Parse, hand to the hook, free the parsed value. Never raise: any exception gives null.
    std::unique_ptr<TObject> Bytes_to_ModelList(const QByteArray& a_bytesArray, TObject* a_userData);
    std::unique_ptr<TObject> String_to_ModelList(const QString& a_text, TObject* a_userData);
    // ReadFile_AsString, then String_to_ModelList; null with the reason in the messages.
    std::unique_ptr<TObject> File_to_ModelList(const QString& a_filePathAndName, TObject* a_userData);
    // The text as UTF-8 without byte-order mark, replacing the file atomically. False when the
    // path is empty or the write fails; the folder must exist.
    [[nodiscard]] static bool String_to_File(const QString& a_text, const QString& a_filePathAndName);
    // The whole text of a file (UTF-8, or UTF-8 / UTF-16 after their byte-order mark). False
    // with a message for an empty path, a missing file or a read error.
    [[nodiscard]] bool ReadFile_AsString(const QString& a_name, const QString& a_filePathAndName, QString& a_text);
    // The bytes of a project file that a list reader reads: false for an empty path or a path
    // that is not a file (message "Il file "<NomeOggetto>" "<path>" non esiste.") and for a read
    // error (message "Impossibile leggere il file "<NomeOggetto>" "<path>". <reason>").
    [[nodiscard]] bool ReadFile_AsBytes(const QString& a_filePathAndName, QByteArray& a_bytes);
    // Replaces the file in one step with the bytes (a crash leaves the old file whole), with
    // a_creaCartelle after creating the missing folders. Raises Exception with the reason.
    static void WriteFile_Atomically(const QString& a_filePathAndName, const QByteArray& a_bytes, bool a_creaCartelle);
    // The same without raising, for exports whose callers word the message: false with the file
    // system's reason (the system's own text where Qt would say "Unknown error"); the folder
    // must exist, and on a failure an earlier file stays whole.
    [[nodiscard]] static bool WriteFile_Atomically(const QString& a_filePathAndName, const QByteArray& a_bytes,
                                                   QString& a_reason);

private:
    QString FDisplayName;
    QStringList FErrors;
    int FErrorsCount = 0;
};

class TQBX_JsonWriterBase : public TQBX_JsonRWBase {
public:
    // All four saving options True: everything is written.
    TQBX_JsonWriterBase();
    ~TQBX_JsonWriterBase() override;

    bool ScriviStringaAncheSeVuota() const { return FScriviStringaAncheSeVuota; }
    void SetScriviStringaAncheSeVuota(bool a_value) { FScriviStringaAncheSeVuota = a_value; }
    // Kept, saved and restored with the others; AddBoolean does not consult it.
    bool ScriviBoolAncheSeFalse() const { return FScriviBoolAncheSeFalse; }
    void SetScriviBoolAncheSeFalse(bool a_value) { FScriviBoolAncheSeFalse = a_value; }
    bool ScriviIntegerAncheSeZero() const { return FScriviIntegerAncheSeZero; }
    void SetScriviIntegerAncheSeZero(bool a_value) { FScriviIntegerAncheSeZero = a_value; }
    bool ScriviDateTimeAncheSeZero() const { return FScriviDateTimeAncheSeZero; }
    void SetScriviDateTimeAncheSeZero(bool a_value) { FScriviDateTimeAncheSeZero = a_value; }

    // All four options False: empty strings, zero integers and zero date-times are left out.
    void ImpostaTutteLeOpzioniDiRisparmio();
    // One saved copy of the four options (no stack).
    void SalvaOpzioniDiRisparmio();
    void RipristinaOpzioniDiRisparmio();

    // Member writers: each appends one member at the end of a_jo (nothing when a_jo is null).
    // No member writer writes the JSON null: a missing value is a member left out.
    void AddString(TJSONObject* a_jo, const QString& a_name, const QString& a_text) const;
    void AddStringValue(TJSONObject* a_jo, const QString& a_name, const QString& a_text) const;
    void AddStringIfNotEmpty(TJSONObject* a_jo, const QString& a_name, const QString& a_text) const;
    void AddInteger(TJSONObject* a_jo, const QString& a_name, int32_t a_value) const;
    void AddIntegerValue(TJSONObject* a_jo, const QString& a_name, int32_t a_value) const;
    void AddInt64(TJSONObject* a_jo, const QString& a_name, int64_t a_value) const;
    // Widened to double, then as AddDouble.
    void AddSingle(TJSONObject* a_jo, const QString& a_name, float a_value) const;
    // Shortest text that reads back as the same double (at most 17 significant digits), "."
    // as separator, ".0" appended when there is neither point nor exponent (12 -> 12.0).
    // NaN and infinities, which JSON cannot hold, leave the member out.
    void AddDouble(TJSONObject* a_jo, const QString& a_name, double a_value) const;
    // Exact, always with a decimal point: 12 -> 12.0, 0 -> 0.0, 12.5 -> 12.5.
    void AddCurrency(TJSONObject* a_jo, const QString& a_name, Currency a_value) const;
    // The number 1 for True; nothing for False, whatever the options.
    void AddBoolean(TJSONObject* a_jo, const QString& a_name, bool a_value) const;
    // DateTimeToText of the value; a zero date-time is left out unless
    // ScriviDateTimeAncheSeZero, then it is written as "".
    void AddDateTime(TJSONObject* a_jo, const QString& a_name, TDateTime a_value) const;
    // The 32-bit pattern as an unsigned decimal string (-1 -> "4294967295").
    void AddUnsignedAsText(TJSONObject* a_jo, const QString& a_name, uint32_t a_value) const;
    // The non-empty items; no member when none remains.
    void AddStringArray(TJSONObject* a_jo, const QString& a_name, const QStringList& a_items) const;
    // The items, empty ones only with a_keepEmpty; no member for a null object, an empty
    // name or when no item remains.
    void AddStringArrayEx(TJSONObject* a_jo, const QString& a_name, const QStringList& a_items, bool a_keepEmpty) const;

    // "yyyy-mm-ddThh:nn:ss.zzzZ" of the value as it is (no zone conversion); "" for 0.
    static QString DateTimeToText(TDateTime a_value);
    static QString UnsignedToText(uint32_t a_value);
    // The texts AddDouble and AddCurrency write.
    static QString DoubleToJSONText(double a_value);
    static QString CurrencyToJSONText(Currency a_value);

    // Null for a null list; otherwise a new array with the callback's object of every model
    // of SelectAll_ForJSONWriter, in order, skipping null models and null objects.
    std::unique_ptr<TJSONArray> ListToJsonArray(const TModelList_Base* a_modelList,
                                                const TWriteJsonModelArrayCallback& a_callback) const;

    // Compact ASCII JSON, UTF-8 without byte-order mark, missing folders created, the file
    // replaced atomically. False at once for an empty path or a null value; False with a
    // message when a step fails.
    [[nodiscard]] bool WriteToFileAsUTF8(const QString& a_filePathAndName, const TJSONValue* a_json);

private:
    bool FScriviStringaAncheSeVuota = true;
    bool FScriviBoolAncheSeFalse = true;
    bool FScriviIntegerAncheSeZero = true;
    bool FScriviDateTimeAncheSeZero = true;
    bool FSalva_ScriviStringaAncheSeVuota = true;
    bool FSalva_ScriviBoolAncheSeFalse = true;
    bool FSalva_ScriviIntegerAncheSeZero = true;
    bool FSalva_ScriviDateTimeAncheSeZero = true;
};

// Member readers: the member is the first of that exact, case-sensitive name; "missing" means
// no member of that name (or a null object). The typed readers raise EConvertError for a
// value they cannot convert.
class TQBX_Json_ReaderBase : public TQBX_JsonRWBase {
public:
    TQBX_Json_ReaderBase();
    ~TQBX_Json_ReaderBase() override;

    // The member when it is an object (an array); null when missing or of another kind.
    static const TJSONObject* GetObject(const TJSONObject* a_jo, const QString& a_name);
    static TJSONObject* GetObject(TJSONObject* a_jo, const QString& a_name);
    static const TJSONArray* GetArray(const TJSONObject* a_jo, const QString& a_name);
    static TJSONArray* GetArray(TJSONObject* a_jo, const QString& a_name);

    // The member's text: a string's text, a number's text, "true"/"false"; "" for a missing
    // member, the JSON null, the string "null", an object or an array.
    static QString ReadString(const TJSONObject* a_jo, const QString& a_name);
    // The member's text unfiltered (the JSON null gives "null"); "" when missing.
    static QString ReadValueAsText(const TJSONObject* a_jo, const QString& a_name);
    // 0 when missing; a number of whole value or a string holding an integer; else raises.
    static int64_t ReadInt64(const TJSONObject* a_jo, const QString& a_name);
    // 0 when missing; a number or a string holding a number written with "."; else raises.
    static double ReadDouble(const TJSONObject* a_jo, const QString& a_name);
    static float ReadSingle(const TJSONObject* a_jo, const QString& a_name);
    // 0 when missing or blank; else an unsigned integer (what AddUnsignedAsText writes).
    static uint64_t ReadUInt64(const TJSONObject* a_jo, const QString& a_name);
    // Money, exact to the ten-thousandth from the number's own text (further decimals round
    // half to even). 0 when missing. ReadCurrency also takes a string holding a number written
    // with "."; ReadCurrencyStrict refuses anything but a JSON number.
    static Currency ReadCurrency(const TJSONObject* a_jo, const QString& a_name);
    static Currency ReadCurrencyStrict(const TJSONObject* a_jo, const QString& a_name);
    // Only a string member is read: another kind, "" or "null" give 0; an invalid ISO 8601
    // text raises. With a_returnUTC the instant the text states in UTC, else in local time.
    static TDateTime ReadDateTime(const TJSONObject* a_jo, const QString& a_name, bool a_returnUTC);

    // The texts of the array's non-null elements, appended in order; without duplicates a
    // text is appended only when a_list does not hold it yet (compared with a_listCase).
    // False (nothing appended) for a null object, an empty name, a missing member or a member
    // that is not an array.
    [[nodiscard]] static bool ReadStringArrayIntoList(const TJSONObject* a_jo, const QString& a_name,
                                                      bool a_allowDuplicates, QStringList& a_list,
                                                      Qt::CaseSensitivity a_listCase = Qt::CaseInsensitive);
    // A new list filled by ReadStringArrayIntoList, duplicates found without regard to case.
    static QStringList ReadStringList(const TJSONObject* a_jo, const QString& a_name, bool a_allowDuplicates);

    // Clears the list, then adds the callback's model of every object element in order
    // (null and non-object elements are skipped). True; False with a message when something
    // raises (the models added so far stay).
    [[nodiscard]] bool ReadJsonObjectArray(const TJSONArray* a_ja, TModelList_Base* a_modelList,
                                           const TReadJsonObjectArrayCallback& a_callback);

    // The parsed content of the file, owned by the caller; null for an empty name, a missing
    // or unreadable file, or a text that is not JSON. Never raises.
    static std::unique_ptr<TJSONValue> FileReadAllBytes_ParseJSONValue(const QString& a_fileName);
};

class TQBX_Json_ReaderHelper : public TQBX_Json_ReaderBase {
public:
    ~TQBX_Json_ReaderHelper() override;
};

// True for a text that, without surrounding white space, is empty, "{}", "null" or "{null}"
// (case-sensitive).
[[nodiscard]] bool IsEmptyJSONText(const QString& a_text);

// JSON object access helpers of the configuration serialisers.
void JSONObject_AddStringIfNotEmpty(TJSONObject* a_jo, const QString& a_name, const QString& a_text);
void JSONObject_AddIntegerIfNotZero(TJSONObject* a_jo, const QString& a_name, int32_t a_value);
void JSONObject_AddTrueFlag(TJSONObject* a_jo, const QString& a_name, bool a_flag);  // the literal true
bool JSONObject_IsNumber(const TJSONObject* a_jo, const QString& a_name);
// The text of a string or number member; "" otherwise.
QString JSONObject_GetString(const TJSONObject* a_jo, const QString& a_name);
// The value of a number member holding a whole 32-bit value; 0 otherwise.
int32_t JSONObject_GetInteger(const TJSONObject* a_jo, const QString& a_name);
// true/false members as they are; a number member is True exactly when it equals 1.
bool JSONObject_GetBoolean(const TJSONObject* a_jo, const QString& a_name);
// Null for a null object or a missing member; raises Exception for an empty name or a member
// that is not an object.
const TJSONObject* JSONObject_GetObject(const TJSONObject* a_jo, const QString& a_name);

// The JSON file reader-writer service of the service registry.
class IJSONFileReaderWriter {
public:
    virtual ~IJSONFileReaderWriter();
    // The text as UTF-8 with a byte-order mark, missing folders created, the file replaced
    // atomically; False on any failure.
    [[nodiscard]] virtual bool SaveJSONToFile(const QString& AJSON, const QString& AFilePathAndName) = 0;
    // The text of the file (a byte-order mark skipped); "" for an empty name, a missing file
    // or a read failure.
    virtual QString LoadJSONFromFile(const QString& AFilePathAndName) = 0;
};

class TIJSONFileReaderWriter : public IJSONFileReaderWriter {
public:
    TIJSONFileReaderWriter();
    ~TIJSONFileReaderWriter() override;
    [[nodiscard]] bool SaveJSONToFile(const QString& AJSON, const QString& AFilePathAndName) override;
    QString LoadJSONFromFile(const QString& AFilePathAndName) override;
};
