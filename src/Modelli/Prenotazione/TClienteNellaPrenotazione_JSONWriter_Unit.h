#pragma once
// The customer kept inside a booking as the "cliente" object of the booking document: every
// text left out when empty, the numbers when 0, the flags when false. One shared writer serves
// every thread; it keeps nothing between calls but its options.

#include <QString>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TCliente_NellaPrenotazione;
class TJSONObject;

class TClienteNellaPrenotazione_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Empty strings, zero integers and false flags left out (a zero date would still be written).
    TClienteNellaPrenotazione_JSONWriter();
    ~TClienteNellaPrenotazione_JSONWriter() override;

    // The shared writer, made on first use (safely from any thread), kept until the end.
    static TClienteNellaPrenotazione_JSONWriter* GetInstance();

    // Adds "cliente" with the customer object to a_jo, also when the object is empty; true.
    // Nothing for a null object; an empty customer for a null model.
    bool AddPairTo(TJSONObject* a_jo, const TCliente_NellaPrenotazione* a_model) const;
    // The customer keys into a_jo itself; true.
    bool Write(TJSONObject* a_jo, const TCliente_NellaPrenotazione* a_model) const;
    // a_sub: {"cliente":{...}}; otherwise the bare customer object.
    QString ModelToString(const TCliente_NellaPrenotazione* a_model, bool a_sub) const;
};
