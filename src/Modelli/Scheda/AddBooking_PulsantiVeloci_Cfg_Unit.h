#pragma once
// The quick buttons of the add-booking flow, beach by beach: package buttons (a package and an
// optional text for the button) and price buttons (an amount), kept in "fast_buttons_cfg.json"
// of the "Cfg" folder. Read whole, edited in memory, written back whole. Main thread only.
//
// A file is never lost: a text that cannot be built is a failed save (the file keeps its bytes),
// the write replaces the file in one step, and a file that exists but does not read is kept as
// "fast_buttons_cfg.json.bak" before the next save replaces it.

#include <QList>
#include <algorithm>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class TPacchetto;

class TPacchetto_SelezioneVeloce_Item {
public:
    TPacchetto_SelezioneVeloce_Item();
    int32_t ViewModelId() const { return FViewModelId; }

    // The project's package of PacchettoId; null when empty or unknown.
    TPacchetto* RisolviPacchetto() const;
    // Its name ("Pacchetto senza nome" when empty), "Pacchetto non trovato!" when not found.
    QString RisolviNomePacchetto() const;
    QString RisolviDisplayText() const;

    QString PacchettoId;  // empty: the button is not used
    int32_t PosizioneOrdinaleB1 = 0;
    QString DisplayText;

private:
    int32_t FViewModelId;
};

class TPrezzo_SelezioneVeloce_Item {
public:
    TPrezzo_SelezioneVeloce_Item();
    int32_t ViewModelId() const { return FViewModelId; }

    int32_t PosizioneOrdinaleB1 = 0;
    Currency Value;         // 0 or less: the button is not used
    int32_t ValueMode = 0;  // kept and written back unchanged

private:
    int32_t FViewModelId;
};

// The buttons of one beach.
template <class T>
class TSelezioneVeloce_List {
public:
    explicit TSelezioneVeloce_List(const QString& a_spiaggiaId) : FSpiaggiaId(a_spiaggiaId) {}
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    int Count() const { return int(FItems.size()); }
    int32_t GetMaxOrdinalPositionB1() const {
        int32_t m = 0;
        for (const auto& i : FItems) m = std::max(m, i->PosizioneOrdinaleB1);
        return m;
    }
    int32_t GetNextOrdinalPositionB1() const {
        const int32_t m = GetMaxOrdinalPositionB1();
        return m <= 0 ? 1 : m + 1;
    }
    // A position below 1 becomes the next free one; positions are not checked for duplicates.
    void Add(std::unique_ptr<T> a_item) {
        if (!a_item) return;
        if (a_item->PosizioneOrdinaleB1 < 1) a_item->PosizioneOrdinaleB1 = GetNextOrdinalPositionB1();
        FItems.push_back(std::move(a_item));
    }
    // By ascending position (the list keeps the buttons).
    QList<T*> ToArray() const;

private:
    std::vector<std::unique_ptr<T>> FItems;
    QString FSpiaggiaId;
};

using TPacchetto_SelezioneVeloce_List = TSelezioneVeloce_List<TPacchetto_SelezioneVeloce_Item>;
using TPrezzo_SelezioneVeloce_List = TSelezioneVeloce_List<TPrezzo_SelezioneVeloce_Item>;

// The per-beach lists, at most one per beach id (compared exactly).
template <class T>
class TSelezioneVeloce_Model {
public:
    using TList = TSelezioneVeloce_List<T>;
    void Clear() { FItems.clear(); }
    QList<TList*> ToArray() const {
        QList<TList*> r;
        for (const auto& l : FItems) r.append(l.get());
        return r;
    }
    TList* FindList(const QString& a_spiaggiaId) const {
        for (const auto& l : FItems)
            if (l->SpiaggiaId() == a_spiaggiaId) return l.get();
        return nullptr;
    }
    // "Error Message" for an empty beach id.
    void Add(const QString& a_spiaggiaId, std::unique_ptr<T> a_item);
    // At least 3 buttons for the beach (new ones unused); the list's count.
    int AssicuraPulsantiPerSpiaggia(const QString& a_spiaggiaId);

private:
    TList* Internal_Lista(const QString& a_spiaggiaId);
    std::vector<std::unique_ptr<TList>> FItems;
};

using TPacchetto_SelezioneVeloce_Model = TSelezioneVeloce_Model<TPacchetto_SelezioneVeloce_Item>;
using TPrezzo_SelezioneVeloce_Model = TSelezioneVeloce_Model<TPrezzo_SelezioneVeloce_Item>;

class TAddBooking_PulsantiVeloci_Cfg {
public:
    TAddBooking_PulsantiVeloci_Cfg();
    ~TAddBooking_PulsantiVeloci_Cfg();
    TAddBooking_PulsantiVeloci_Cfg(const TAddBooking_PulsantiVeloci_Cfg&) = delete;
    TAddBooking_PulsantiVeloci_Cfg& operator=(const TAddBooking_PulsantiVeloci_Cfg&) = delete;

    void Clear();
    TPacchetto_SelezioneVeloce_Model* PacketCfg() const { return FPacketCfg.get(); }
    TPrezzo_SelezioneVeloce_Model* PricesCfg() const { return FPricesCfg.get(); }

private:
    std::unique_ptr<TPacchetto_SelezioneVeloce_Model> FPacketCfg;
    std::unique_ptr<TPrezzo_SelezioneVeloce_Model> FPricesCfg;
};

class TPacchetto_SelezioneVeloce_Model_JSONReader : public TQBX_Json_ReaderBase {
public:
    // True when the section and its "items" array were there; raises for a bad member.
    [[nodiscard]] bool ReadFrom(const TJSONObject* a_parent, TPacchetto_SelezioneVeloce_Model* a_model);
};

class TPrezzo_SelezioneVeloce_Model_JSONReader : public TQBX_Json_ReaderBase {
public:
    [[nodiscard]] bool ReadFrom(const TJSONObject* a_parent, TPrezzo_SelezioneVeloce_Model* a_model);
};

class TAddBooking_PulsantiVeloci_Cfg_JSONReader : public TQBX_Json_ReaderBase {
public:
    // Clears, then reads; an empty text is an empty configuration. False for a text that is
    // not JSON, a missing section, an integer written as 3.0, a button of an empty beach id;
    // the reason is in Messages().
    [[nodiscard]] bool String_in_Obj(const QString& a_text, TAddBooking_PulsantiVeloci_Cfg* a_cfg);
    // Null when String_in_Obj fails.
    std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> String_to_Obj(const QString& a_text);
};

class TPacchetto_SelezioneVeloce_Model_JSONWriter : public TQBX_JsonWriterBase {
public:
    void Model_AddToJSONObject(const TPacchetto_SelezioneVeloce_Model* a_model, TJSONObject* a_parent) const;
};

class TPrezzo_SelezioneVeloce_Model_JSONWriter : public TQBX_JsonWriterBase {
public:
    void Model_AddToJSONObject(const TPrezzo_SelezioneVeloce_Model* a_model, TJSONObject* a_parent) const;
};

class TAddBooking_PulsantiVeloci_Cfg_JSONWriter : public TQBX_JsonWriterBase {
public:
    // The whole document, compact and ASCII; "" for null or when anything raises.
    QString Obj_to_String(const TAddBooking_PulsantiVeloci_Cfg* a_cfg) const;
};

// How the last load of the file went.
struct TAddBooking_PulsantiVeloci_Cfg_LoadResult {
    bool FileExists = false;
    // The file exists and did not give a configuration; Message tells why.
    bool ReadFailed = false;
    QString Message;
};

struct TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper {
    TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper() = delete;
    // Builds the text of a configuration: the writer's, or a test's own.
    using TTextBuilder = std::function<QString(const TAddBooking_PulsantiVeloci_Cfg*)>;

    static QString FilePathAndName();
    static QString BackupFilePathAndName();  // "fast_buttons_cfg.json.bak"
    static bool FileExists();
    static bool DeleteFile();
    // The file's configuration, or null (missing, unreadable or rejected file: see a_result).
    static std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> LoadFromFile(TAddBooking_PulsantiVeloci_Cfg_LoadResult& a_result);
    // Replaces the file in one step with the configuration's text. A text that cannot be built
    // writes nothing; with a_keepOldAsBackup the file as it is now is first copied to the
    // backup name. False with the reason in a_error. A null configuration deletes the file.
    [[nodiscard]] static bool SaveToFile(const TAddBooking_PulsantiVeloci_Cfg* a_cfg, bool a_keepOldAsBackup,
                                         QString& a_error, const TTextBuilder& a_builder = {});
};

struct TAddBooking_PulsantiVeloci_Cfg_Factory {
    TAddBooking_PulsantiVeloci_Cfg_Factory() = delete;
    static std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> CreateDefault();
    // The file's configuration, else an empty one (a_result tells which and why).
    static std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> LoadFromFile_or_Default(
        TAddBooking_PulsantiVeloci_Cfg_LoadResult& a_result);
    static std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> LoadFromFile_or_Default();
    [[nodiscard]] static bool WriteToLocalFile(const TAddBooking_PulsantiVeloci_Cfg* a_cfg, bool a_keepOldAsBackup,
                                               QString& a_error);
};
