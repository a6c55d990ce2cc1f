#pragma once
// Reads "topologia.json" (the beaches, their sectors, the sectors' regular layouts and their
// spots) into a new topology. A damaged sector or spot list makes the whole file unreadable, so
// that a half-read topology is never used (and later saved) in place of the stored one; the
// reasons are kept as the reader's messages.

#include <QString>
#include <QStringList>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Base/TCaricaFileLocale_Esito_Unit.h"

class ILogFileController;
class TJSONObject;
class TTopologia;
class TSpiaggia;
class TSettore;
class TCellaNelSettore;

// What loading a topology file gave, for a caller that has to tell the user.
struct TTopologia_CaricaFile_Risultato {
    std::unique_ptr<TTopologia> Topologia;  // null unless Esito is read
    TCaricaFileLocale_Esito Esito;          // read, missing or not readable, with the reason
    QStringList Messaggi;                   // the reader's messages (warnings too, for a file read)
    bool Letta() const { return Esito.Letto(); }
};

class TCalvexa_Topologia_JsonReader : public TQBX_Json_ReaderBase {
public:
    TCalvexa_Topologia_JsonReader();
    ~TCalvexa_Topologia_JsonReader() override;

    // A new topology from the file's bytes (UTF-8, a byte-order mark allowed); null when the
    // text is not a readable topology. Raises Exception when the file cannot be read.
    std::unique_ptr<TTopologia> CreaTopologiaDaFile(const QString& a_fileName);
    // The same from a JSON text; never raises.
    std::unique_ptr<TTopologia> CreaTopologiaDaStringa(const QString& a_json);
    // One reader per call; its messages go with it.
    static std::unique_ptr<TTopologia> CaricaTopologiaDaFile(const QString& a_fileName);
    static std::unique_ptr<TTopologia> LeggiTopologia(const QString& a_json);
    // Never raises: a missing, unreadable or damaged file gives no topology with the reason
    // and the reader's messages, written as one line to a_log (the project log when null).
    // The file itself is never touched.
    static TTopologia_CaricaFile_Risultato CaricaTopologiaDaFile_ConEsito(
        const QString& a_fileName, std::shared_ptr<ILogFileController> a_log = nullptr);

    std::unique_ptr<TObject> JSONValue_to_ModelList(const TJSONValue* a_jv, TObject* a_userData) override;

private:
    std::unique_ptr<TTopologia> LeggiTopologiaDaOggetto(const TJSONObject* a_jo);
    std::unique_ptr<TSpiaggia> LeggiSpiaggia(const TJSONObject* a_jo);
    void LeggiSettori(const TJSONObject* a_jo, TSpiaggia* a_spiaggia);
    // a_grigliaEditor: the beach was drawn with the grid editor, whose grid bounds its spots'
    // rows and columns.
    std::unique_ptr<TSettore> LeggiSettore(const TJSONObject* a_jo, bool a_grigliaEditor);
    void LeggiCelle(const TJSONObject* a_jo, TSettore* a_settore, bool a_grigliaEditor);
    std::unique_ptr<TCellaNelSettore> LeggiCella(const TJSONObject* a_jo, bool a_grigliaEditor);
    void ControllaIdDuplicati(const TTopologia* a_topologia);
};
