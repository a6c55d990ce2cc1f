#pragma once
// The complete price list of the season, "listino.json" in its "Dati" folder: an id, a year
// text, a name, a description and the definition of the price-list rows of every beach (the
// logical sectors):
//   {"id":"{..}","yearDisplayText":"2024","name":"..","description":"..","rowsDefinition":{..}}
// The four texts are left out when empty; "rowsDefinition" is always written.

#include <QString>
#include <memory>
#include <mutex>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Base/TCaricaFileLocale_Esito_Unit.h"

class TJSONObject;
class TSettoreLogico_List_List;

class TListino_Completo {
public:
    // Empty texts and an empty rows definition.
    TListino_Completo();
    ~TListino_Completo();
    TListino_Completo(const TListino_Completo&) = delete;
    TListino_Completo& operator=(const TListino_Completo&) = delete;

    QString Id;
    QString Anno;
    QString Nome;
    QString Description;
    TSettoreLogico_List_List* ModelloFileLogiche() { return FModelloFileLogiche.get(); }
    const TSettoreLogico_List_List* ModelloFileLogiche() const { return FModelloFileLogiche.get(); }

    // Empties the four texts and the rows definition.
    void Clear();
    // Clear, then, for a source, its texts and a copy of its rows definition.
    void DeepCopyFrom(const TListino_Completo* a_source);
    // Nothing to load: the document has no pictures.
    void CaricaBitmap() {}

private:
    std::unique_ptr<TSettoreLogico_List_List> FModelloFileLogiche;
};

class TListinoCompleto_JSONReader : public TQBX_Json_ReaderBase {
public:
    TListinoCompleto_JSONReader();
    ~TListinoCompleto_JSONReader() override;
    // The process-wide reader, made on first use; usable from any thread.
    static TListinoCompleto_JSONReader* GetInstance();

    // The texts (a missing one reads empty) and, when present, the rows definition added to the
    // model's. Raises EConvertError for a rows definition that is not an object or cannot be
    // read, so that a damaged file is never taken for a shorter one.
    void Read_SettoreLogico_List_List(const TJSONObject* a_jo, TListino_Completo* a_model) const;
    // A new document, or null when reading raises.
    std::unique_ptr<TListino_Completo> Read_CreateModel(const TJSONObject* a_jo) const;
    // Read_CreateModel of the parsed text; null for a text that is not a JSON object.
    std::unique_ptr<TListino_Completo> String_to_Obj(const QString& a_text) const;
    // The document of a file; null for an empty path or a missing file (with an empty
    // a_errorText), and for a file that is not JSON or cannot be read (with the reason).
    std::unique_ptr<TListino_Completo> LoadFromFile(const QString& a_filePathAndName, QString& a_errorText) const;
};

class TListinoCompleto_JSONWriter : public TQBX_JsonWriterBase {
public:
    // The saving options on.
    TListinoCompleto_JSONWriter();
    ~TListinoCompleto_JSONWriter() override;
    static TListinoCompleto_JSONWriter* GetInstance();

    void Write_SettoreLogico_List_List(TJSONObject* a_jo, const TListino_Completo* a_model) const;
    // The compact ASCII text of the document; true.
    bool ToJSON(const TListino_Completo* a_model, QString& a_text) const;
    // Writes the document, creating the folders; false on any failure. Calls from several
    // threads are serialised.
    [[nodiscard]] bool WriteToFile(const QString& a_filePathAndName, const TListino_Completo* a_model);

private:
    std::mutex FMutex;
};

struct TListinoCompleto_Repository {
    TListinoCompleto_Repository() = delete;
    // "listino.json" in the season's "Dati" folder (not created here).
    static QString GetLocalFilePathAndName();
    // The document of that file, or null. a_esito (optional) tells a missing file from one that
    // is there but cannot be read (damaged JSON or rows definition), with the reason.
    static std::unique_ptr<TListino_Completo> ReadFromLocalFile(TCaricaFileLocale_Esito* a_esito = nullptr);
    [[nodiscard]] static bool WriteToLocalFile(const TListino_Completo* a_listino);
};

// A "listino.json" that is there but cannot be read is never replaced by a default document:
// nothing here writes the file, and Read_or_Default hands out no default for such a file, so
// that an editor cannot save defaults over it.
struct TListinoCompletoFactory {
    TListinoCompletoFactory() = delete;
    static std::unique_ptr<TListino_Completo> Read(TCaricaFileLocale_Esito* a_esito = nullptr);
    // The document of the file; CreateDefault when the file is missing; null when the file is
    // there but cannot be read (a_esito, optional, says why: the caller shows or logs it).
    static std::unique_ptr<TListino_Completo> Read_or_Default(TCaricaFileLocale_Esito* a_esito = nullptr);
    // A new id, empty texts, and the default rows of the topology's beaches (raises as
    // TSettoreLogicoFactory::CreateDefault_ReadFromFiles does). Not written to the file.
    static std::unique_ptr<TListino_Completo> CreateDefault();
};
