#pragma once
// The account of a booking's customer as a ledger: one debit row per purchase and one credit row
// per payment or refund, each pointing back to what it comes from. The ledger is never stored:
// it is rebuilt from the booking each time it is shown, and it keeps no balance of its own (the
// booking's totals hold that). Its JSON text form is one object with the array "categories".

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONArray;
class TJSONObject;
class TPOS_Acquisto;
class TPrenotazione;
class TPrenotazione_Pagamento;

// Ordinals are written in the JSON: never reorder.
enum class TContoCorrente_Model_RowKind_Enum : uint8_t {
    rs_NonSpecificato = 0,
    rs_Debit = 1,
    rs_Payment = 2,
    rs_Credit = 3,
    rs_Reset = 4,
};

struct TContoCorrente_Model_RowKind_EnumHelper {
    TContoCorrente_Model_RowKind_EnumHelper() = delete;
    // "Error Message" for a value outside the enumeration.
    static QString ToDisplayText(TContoCorrente_Model_RowKind_Enum a_kind);
};

enum class TContoCorrente_Model_OrderBy_Enum : uint8_t {
    lvrob_NonSpecificato = 0,
    lvrob_OrdinalPosition_Date = 1,
    lvrob_Date = 2,
    lvrob_DateDESC = 3,
};

class TContoCorrente_Model_Row {
public:
    void CreaPrimaryKey_SeNecessario();
    void ImpostaDataOraDiCreazione();
    void ImpostaDataOraDiUltimaModifica();
    void Set_OperationDateTime_Now();
    std::unique_ptr<TContoCorrente_Model_Row> DeepClone() const;
    void DeepCopyFrom(const TContoCorrente_Model_Row* a_source);
    // The group texts equal after trimming and lower-casing both.
    bool CompareName(const QString& a_name) const;

    QString FId;
    int32_t FOrdinalPosition = 0;
    TDateTime FDataOraCreazioneUTC = 0;
    TDateTime FDataOraUltimaModificaUTC = 0;
    TContoCorrente_Model_RowKind_Enum FRowKind = TContoCorrente_Model_RowKind_Enum::rs_NonSpecificato;
    TDateTime FOperationDateTimeUTC = 0;
    Currency FDare;
    Currency FAvere;  // negative for a refund
    QString FCategoryDisplayText;
    QString FDescription;
    uint32_t FColor = 0;
    QString FImageName;
    QString FSourceRef_PurchaseId;  // the purchase number as decimal text
    QString FSourceRef_PaymentId;
    int32_t FSourceRef_PaymentNum = 0;
};

class TContoCorrente_Model_List {
public:
    TContoCorrente_Model_List();
    ~TContoCorrente_Model_List();
    TContoCorrente_Model_List(const TContoCorrente_Model_List&) = delete;
    TContoCorrente_Model_List& operator=(const TContoCorrente_Model_List&) = delete;

    void Clear();
    int Count() const { return int(FItems.size()); }
    // Nothing for null; the list takes the row.
    void Add(std::unique_ptr<TContoCorrente_Model_Row> a_row);
    void Delete(const QString& a_id);
    TContoCorrente_Model_Row* Find(const QString& a_id) const;
    TContoCorrente_Model_Row* Find_byOrdinalPosition(int32_t a_n) const;
    TContoCorrente_Model_Row* Find_byName(const QString& a_name, const QString& a_excludeId) const;
    TContoCorrente_Model_Row* GetFirst() const;
    void DeepCopyFrom(const TContoCorrente_Model_List* a_source);
    // A new row with a new id and created now; not added.
    static std::unique_ptr<TContoCorrente_Model_Row> CreateModel();
    // 1, 2, 3 ... in lvrob_Date order.
    void RecalculateOrdinalPosition();
    QList<TContoCorrente_Model_Row*> Select() const;
    QList<TContoCorrente_Model_Row*> SelectAll_ForJSONWriter() const { return Select(); }
    // A sorted copy; date-times compared to the millisecond.
    QList<TContoCorrente_Model_Row*> ToArray(TContoCorrente_Model_OrderBy_Enum a_order) const;
    void CaricaBitmap() {}

private:
    std::vector<std::unique_ptr<TContoCorrente_Model_Row>> FItems;
};

struct TContoCorrente_Model_Factory {
    TContoCorrente_Model_Factory() = delete;
    // The ledger of a booking; null for no booking.
    static std::unique_ptr<TContoCorrente_Model_List> CreateCC(const TPrenotazione* a_booking);
    static std::unique_ptr<TContoCorrente_Model_Row> CreaRigaAcquisto(const TPrenotazione* a_booking,
                                                                      const TPOS_Acquisto* a_purchase, bool a_first,
                                                                      Currency a_amount);
    static std::unique_ptr<TContoCorrente_Model_Row> CreaRigaPagamento(const TPrenotazione* a_booking,
                                                                       const TPrenotazione_Pagamento* a_payment);
    // The number of the purchase a payment pays; 0 or less for none.
    static int32_t TrovaAcquistoDelPagamento(const TPrenotazione* a_booking, const TPrenotazione_Pagamento* a_payment);
};

class TContoCorrente_Model_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Saving options on: empty texts, zero numbers and zero dates are left out.
    TContoCorrente_Model_JSONWriter();
    static TContoCorrente_Model_JSONWriter& GetInstance();

    void Write_Utente(TJSONObject* a_jo, const TContoCorrente_Model_Row* a_row) const;
    void Write_UtentiArray(TJSONObject* a_jo, const QString& a_name, const TContoCorrente_Model_List* a_list) const;
    void Write_Utenti(TJSONObject* a_jo, const TContoCorrente_Model_List* a_list) const;
    std::unique_ptr<TJSONObject> ToJSONObject(const TContoCorrente_Model_List* a_list) const;
    bool ToJSON(const TContoCorrente_Model_List* a_list, QString& a_text) const;
    // False on any failure.
    [[nodiscard]] bool WriteToFile(const QString& a_path, const TContoCorrente_Model_List* a_list);
};

class TContoCorrente_Model_JSONReader : public TQBX_Json_ReaderBase {
public:
    static TContoCorrente_Model_JSONReader& GetInstance();

    void Read_Utente_InModel(const TJSONObject* a_jo, TContoCorrente_Model_Row* a_row) const;
    void Read_UtenteArray_InModel(const TJSONArray* a_ja, TContoCorrente_Model_List* a_list) const;
    void Read_Utenti_InModel(const TJSONObject* a_jo, TContoCorrente_Model_List* a_list) const;
    // Null on any failure.
    std::unique_ptr<TContoCorrente_Model_List> Read_Utenti_CreateModel(const TJSONObject* a_jo) const;
    // Null when the text is not JSON (or does not read).
    std::unique_ptr<TContoCorrente_Model_List> String_to_Obj(const QString& a_text) const;
    // Null for an empty path; null with the reason on a failure.
    std::unique_ptr<TContoCorrente_Model_List> LoadFromFile(const QString& a_path, QString& a_error) const;
};
