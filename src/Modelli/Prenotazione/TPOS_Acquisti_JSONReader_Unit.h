#pragma once
// Reads the "acquisti" array of a booking document back into the booking's purchases. Every
// value that cannot be read raises and no purchase is added: the booking reader then marks the
// booking as damaged, so that no purchase, row or payment is silently dropped by a later save.
// The shared reader keeps no state.

#include <QString>
#include <memory>

#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class TAcquisti_RowModel;
class TJSONObject;
class TPOS_Acquisti;
class TPOS_Acquisto;

class TPOS_Acquisti_JSONReader : public TQBX_Json_ReaderBase {
public:
    TPOS_Acquisti_JSONReader();
    ~TPOS_Acquisti_JSONReader() override;

    // The shared reader, made on first use (safely from any thread), kept until the end.
    static TPOS_Acquisti_JSONReader* GetInstance();

    // -1 without "acquisti" (a_model unchanged); otherwise the purchases read and added to those
    // a_model holds. Raises for an "acquisti" that is no array, an element that is no object and
    // every value that cannot be read; then nothing has been added.
    int ReadArray(const TJSONObject* a_jo, TPOS_Acquisti* a_model) const;
    void ReadIn(const TJSONObject* a_jo, TPOS_Acquisto* a_model) const;
    std::unique_ptr<TAcquisti_RowModel> Read_Acquisto_Item(const TJSONObject* a_jo) const;
    void Read_Acquisto_Items(const TJSONObject* a_jo, TPOS_Acquisto* a_model) const;
    // False when "pi" is missing (unchanged) or its mode's part is missing (the mode is set);
    // raises for a mode above 7. Other, phone and PayPal carry no details: the mode alone.
    bool Read_PagamentoInfo(const TJSONObject* a_jo, TPOS_Acquisto* a_model) const;
    // A new list from a text holding "acquisti"; null when it is no JSON object or reading fails.
    std::unique_ptr<TPOS_Acquisti> String_to_Model(const QString& a_text) const;

private:
    static void Read_Sconto(const TJSONObject* a_jo, TSconto_Descrizione_Rec& a_sconto);
};
