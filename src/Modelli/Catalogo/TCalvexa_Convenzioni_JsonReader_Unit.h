#pragma once
// The reader of the project's agreements file "convenzioni.json" (a bare JSON array, one
// object per agreement), and the start-up load of the agreements.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TConvenzioni;
class TConvenzione;
class TJSONArray;

class TCalvexa_Convenzioni_JsonReader : public TQBX_Json_ReaderBase {
public:
    TCalvexa_Convenzioni_JsonReader();
    ~TCalvexa_Convenzioni_JsonReader() override;

    // The list, or null: a missing or unreadable file (noted in the messages), a text that is
    // not JSON, a root that is not an array, an element that is not an object or a value that
    // cannot be converted. Never raises.
    std::unique_ptr<TConvenzioni> CreaDaFile(const QString& a_fileName);
    std::unique_ptr<TConvenzioni> CreaDaStringa(const QString& a_text);

    static std::unique_ptr<TConvenzioni> Carica(const QString& a_fileName);
    // The project's "convenzioni.json" (no folder is created).
    static std::unique_ptr<TConvenzioni> Carica();
    static std::unique_ptr<TConvenzioni> Leggi(const QString& a_text);
    // Carica, or the demo agreements (not saved); never null.
    static std::unique_ptr<TConvenzioni> Carica_o_Defaults();

    // The path of the project's file and whether a file is there.
    static QString GetFilePathAndName();
    static bool FileLocaleEsiste();

    // The start-up load: the file's list; when there is no file, the demo agreements, saved at
    // once (a failed save is noted in a_messaggio and the demo list is kept). A file that exists
    // but gives no list is never overwritten: the demo agreements stand in for it in memory
    // only, a_fileNonLeggibile is set and a_messaggio says why. Never null, never raises.
    static std::unique_ptr<TConvenzioni> CaricaPerAvvio(bool* a_fileNonLeggibile = nullptr,
                                                        QString* a_messaggio = nullptr);

private:
    std::unique_ptr<TConvenzioni> ReadArray(const TJSONArray* a_ja);
    static void ReadItem(const TJSONObject* a_jo, TConvenzione* a_model);
};
