#pragma once
// The server's tables as the REST client reads them: a table of rows (JSON objects, one per
// record, with "ID" and the fields by name) and the bookings record TSQLRecordBooking with its 37
// published fields. The wire form is the one of docs/server-protocol.md.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TJSONArray;
class TJSONObject;
class TJSONValue;

// Rows of a reply, read one by one. The server framework answers a table in one of two forms:
// expanded, an array of row objects; or not expanded, {"fieldCount":n,"values":[the n column
// names, then the rows' values one row after the other],"rowCount":r}, members in any order and
// "rowCount" optional. An empty result may come in either form. A column named "RowID" (any case)
// is read as "ID".
class TSQLTableJSON {
public:
    // Null when the text is neither form, or a non-expanded table whose values do not make whole
    // rows of fieldCount cells or disagree with its rowCount.
    static std::unique_ptr<TSQLTableJSON> FromJSON(const QByteArray& a_json);
    explicit TSQLTableJSON(std::vector<std::unique_ptr<TJSONObject>> a_rows);
    ~TSQLTableJSON();

    int RowCount() const { return int(FRows.size()); }
    const TJSONObject* Row(int a_index) const;
    // The column of a row (name in any case) as an integer (0 when missing or not a whole number,
    // also when the number comes as text) or as text.
    int64_t FieldAsInt64(int a_row, const QString& a_column) const;
    QString FieldAsText(int a_row, const QString& a_column) const;

private:
    std::vector<std::unique_ptr<TJSONObject>> FRows;
};

enum class TOspiteTipo : int32_t { otNonSpecificato = 0, otSingolo = 1, otCoppia = 2, otFamiglia = 3, otGruppo = 4 };

// A record of the server's bookings table. Packed date-times (TTimeLog) are kept as the client's
// 64-bit numbers; variants as QVariant (invalid for null, a text otherwise: an object or array
// member is kept as its JSON text). Members are found by name in any case; "RowID" stands for
// "ID"; numbers may come as text, Booleans as 0/1 or true/false.
class TSQLRecordBooking {
public:
    // The fields of a row; a member of another kind than its field raises EConvertError.
    static std::unique_ptr<TSQLRecordBooking> FromJSONObject(const TJSONObject& a_row);

    int64_t ID = 0;
    int64_t CreateTime = 0;
    int64_t ModTime = 0;
    QVariant DeletedTime;
    QString UID;
    QString Codice;
    int32_t Stato = 0;
    QString RecGruppoUID;
    int32_t RecGruppoNum = 0;
    TOspiteTipo OspiteTipo = TOspiteTipo::otNonSpecificato;
    QString OspiteNome;
    QString OspiteTel;
    QString OspiteEMail;
    QString OspiteIndirizzo;
    int32_t NumAdulti = 0;
    int32_t NumMinori = 0;
    int32_t NumBambini = 0;
    int32_t TotaleGG = 0;
    int32_t TotaleNotti = 0;
    int32_t TotalePosti = 0;
    int64_t ResourceItem = 0;
    int64_t DateTimeStart = 0;
    int64_t DateTimeEnd = 0;
    QVariant Description;
    bool CheckIn = false;
    int64_t CheckInDT = 0;
    bool CheckOut = false;
    int64_t CheckOutDT = 0;
    QString ModalitaDiPagamentoDescrizione;
    Currency TotaleAcquisti;
    Currency TotalePagato;
    Currency TotaleDaPagare;
    bool Pagato = false;
    TDateTime PagatoDT = 0;
    QString PagatoDescrizione;
    QByteArray Data;
    QVariant DataJson;
    QVariant Data2Json;
};
