#pragma once
// The "acquisti" array of the booking document: each purchase with its discount, payment
// information, agreement and rows. Empty strings, zero integers and false flags are left out;
// a zero date is written as "" (the date option stays on); money is always written. A discount's
// reason and description share the key "sc" (two members, the number first). A card is written
// only as its last four digits ("an"); no expiry is ever written.
//
// One shared writer serves every thread; it keeps nothing between calls but its options.

#include <QString>

#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class TAcquisti_RowModel;
class TJSONObject;
class TPOS_Acquisti;
class TPOS_Acquisto;

class TPOS_Acquisti_JSONWriter : public TQBX_JsonWriterBase {
public:
    TPOS_Acquisti_JSONWriter();
    ~TPOS_Acquisti_JSONWriter() override;

    // The shared writer, made on first use (safely from any thread), kept until the end.
    static TPOS_Acquisti_JSONWriter* GetInstance();

    // Adds "acquisti": one object per purchase in list order ([] for none or a null model). A
    // purchase paid in a mode without details (other, phone, PayPal) is written as its mode
    // number alone; a mode outside the enumeration raises "Error Message".
    void Write_Acquisti(const TPOS_Acquisti* a_model, TJSONObject* a_jo) const;
    void Write_Acquisto(const TPOS_Acquisto* a_model, TJSONObject* a_jo) const;
    void Write_Acquisto_Item(const TAcquisti_RowModel* a_item, TJSONObject* a_jo) const;
    // Adds "pi"; raises as Write_Acquisti.
    void Write_PagamentoInfo(const TPOS_Acquisto* a_model, TJSONObject* a_jo) const;
    // {"acquisti":[...]}; "" for a null model or when writing fails.
    QString Model_to_String(const TPOS_Acquisti* a_model) const;

private:
    void Write_Sconto(const TSconto_Descrizione_Rec& a_sconto, TJSONObject* a_jo) const;
};
