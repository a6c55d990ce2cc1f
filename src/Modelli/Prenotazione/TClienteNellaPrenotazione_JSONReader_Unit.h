#pragma once
// Reads the "cliente" object of a booking document back into the customer kept inside the
// booking. One shared reader serves every thread; its message list is guarded.

#include <QString>
#include <QStringList>
#include <mutex>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TCliente_NellaPrenotazione;
class TJSONObject;

class TClienteNellaPrenotazione_JSONReader : public TQBX_Json_ReaderBase {
public:
    TClienteNellaPrenotazione_JSONReader();
    ~TClienteNellaPrenotazione_JSONReader() override;

    // The shared reader, made on first use (safely from any thread), kept until the end.
    static TClienteNellaPrenotazione_JSONReader* GetInstance();

    // With "cliente" in a_jo: fills a_model from it, true when that read succeeded. A value that
    // cannot be read (a "cliente" that is no object, an "fgm" or "imp" that is no integer) adds
    // "[TClienteNellaPrenotazione_JSONReader] <error>" to the messages (and to a_errore) and
    // answers false, the customer kept as far as it read. Without "cliente": false, the model
    // unchanged.
    [[nodiscard]] bool ReadSub_in_Model(const TJSONObject* a_jo, TCliente_NellaPrenotazione* a_model,
                                        QString* a_errore = nullptr);
    // Fills a_model from a customer object: every key that can be read, then raises for the first
    // value that could not be (its field left as it was).
    bool Read_in_Model(const TJSONObject* a_jo, TCliente_NellaPrenotazione* a_model);
    // A text of ModelToString in either shape: under "cliente" or the bare object. Not JSON:
    // false, the model unchanged; neither shape readable: false and the model cleared.
    [[nodiscard]] bool String_in_Model(const QString& a_text, TCliente_NellaPrenotazione* a_model);

    // The messages so far (a copy, taken under the lock).
    QStringList MessagesSnapshot() const;

private:
    void AddMessageLocked(const QString& a_text);
    mutable std::mutex FLock;
};
