#pragma once
// The booked-spots table PO_POSS: spots of a booking as rows of their own, each tied to its row
// of PO and removed with it (the connections enforce foreign keys). The booking's own spots
// travel inside its document; this table is kept in the schema and the template.

#include <QString>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TSQLiteConnection;

class TDBRec_PO_Posizione {
public:
    // All fields equal; SCod and Ospite without regard to the case of ASCII letters.
    [[nodiscard]] bool IsEqual(const TDBRec_PO_Posizione& a_other) const;
    // The missing fields, one per line ("Primary key", "Foreign key", "Area", "Cella",
    // "Codice", "Riga", "Colonna", "NumR", "NumA"); empty when nothing is missing.
    QString Validate() const;

    QUuid PO_POSS_Id;
    QUuid ParentPOId;
    QUuid AreaId;
    QUuid CellaId;
    QString SCod;
    int32_t Riga = 0;
    int32_t Colonna = 0;
    int32_t NumR = 0;
    int32_t NumA = 0;
    TDateTime DtIn = 0;
    TDateTime DtOut = 0;
    QString Ospite;
    int32_t NumAdulti = 0;
    int32_t NumMinori = 0;
};

using TDBRec_PO_Posizione_List = std::vector<std::unique_ptr<TDBRec_PO_Posizione>>;

struct TRepository_PO_Posizione {
    TRepository_PO_Posizione() = delete;

    using TErrorHook = std::function<void(const QString&)>;
    // Receives the "[PO_POSS] <operation> ERR! ..." texts; nothing by default.
    static void SetErrorHook(TErrorHook a_hook);

    [[nodiscard]] static bool TableExists(TSQLiteConnection& a_conn);
    [[nodiscard]] static bool CreateTable(TSQLiteConnection& a_conn, bool a_transazione);
    // True at once when the table is missing.
    [[nodiscard]] static bool DropTable(TSQLiteConnection& a_conn, bool a_transazione);
    // Rows; -1 when the query gives no value. Database errors reach the caller.
    static int32_t Count(TSQLiteConnection& a_conn);
    static int Count(const TDBRec_PO_Posizione_List* a_list);
    [[nodiscard]] static bool Exists(TSQLiteConnection& a_conn, const QUuid& a_id);
    // The spots of one booking (an empty list when none); null on failure.
    static std::unique_ptr<TDBRec_PO_Posizione_List> SelectAll(TSQLiteConnection& a_conn, const QUuid& a_parentPOId);
    static std::unique_ptr<TDBRec_PO_Posizione> Select(TSQLiteConnection& a_conn, const QUuid& a_id);
    // A new id when empty; raises with the validation text; false on a database error.
    [[nodiscard]] static bool Insert(TSQLiteConnection& a_conn, TDBRec_PO_Posizione& a_rec);
    [[nodiscard]] static bool Update(TSQLiteConnection& a_conn, const TDBRec_PO_Posizione& a_rec);
    [[nodiscard]] static bool Delete(TSQLiteConnection& a_conn, const QUuid& a_id);
};
