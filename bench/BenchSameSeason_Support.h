// What the same-season import benches share: the bookings of this season that an earlier
// installation holds, and the floor of their import, the converted rows inserted bare under one
// transaction.
#pragma once

#include <sqlite3.h>

#include <QString>
#include <QUuid>
#include <cmath>
#include <memory>
#include <vector>

#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

// Five bookings a spot of a beach of a_spots spots, each of one to three neighbouring spots for one
// to ten days, as many guest names as spots, made in 2023 for 2024. They are laid out spot after
// spot in ten rounds eleven days apart, so that no spot is held twice on a day.
inline std::vector<std::unique_ptr<TPrenotazione>> BenchSameSeason_Bookings(int a_spots) {
    std::vector<std::unique_ptr<TPrenotazione>> out;
    const int count = 5 * a_spots;
    int spot = 0, round = 0;
    for (int i = 0; i < count; ++i) {
        const int spots = 1 + i % 3;
        if (spot + spots > a_spots) {
            spot = 0;
            ++round;
        }
        auto b = std::make_unique<TPrenotazione>();
        b->Id = TQBX_GUIDHelper::NewGUID_AsString();
        b->Codice = QStringLiteral("P%1").arg(i);
        const TDateTime da = DateTimeCore::EncodeDate(2024, 5, 15) + 11 * round + i % 2;
        const TDateTime a = da + i % 10;
        b->ImpostaStato_Force(i % 4 == 0 ? TPOTipo_Enum::POTipo_Occupazione : TPOTipo_Enum::POTipo_Prenotazione);
        b->ImpostaPermanenza(da, true, a, true);
        b->OspiteNome = QStringLiteral("Ospite %1").arg(i % a_spots);
        b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
        b->TotaleAdulti = 1 + i % 4;
        b->TotaleDaPagare = Currency(25 * (1 + i % 10));
        b->DataOraDiCreazione = DateTimeCore::EncodeDate(2023, 9, 1);
        for (int p = 0; p < spots; ++p) {
            auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
            pss->CellaId = QStringLiteral("{CELL-%1}").arg(spot + p);
            pss->SpiaggiaId = QStringLiteral("{S1}");
            pss->DataDa = da;
            pss->DataA = a;
            b->PosizioniSullaSpiaggia()->Add(std::move(pss));
        }
        spot += spots;
        out.push_back(std::move(b));
    }
    return out;
}

// The rows the bookings become, made before any floor is timed.
inline std::vector<std::unique_ptr<TDBRec_PO>> BenchSameSeason_Rows(
    const std::vector<std::unique_ptr<TPrenotazione>>& a_bookings) {
    std::vector<std::unique_ptr<TDBRec_PO>> rows;
    rows.reserve(a_bookings.size());
    for (const auto& b : a_bookings) {
        rows.push_back(TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b));
        rows.back()->DataOraCreazione = b->DataOraDiCreazione;
        rows.back()->ClientRowState = 1;
    }
    return rows;
}

// The floor of an import: the rows inserted into the database file a_file under one
// transaction, by one statement prepared once and bound column by column, every column the
// program writes (NULL where it writes none). False when a row is refused.
inline bool BenchSameSeason_BareInsert(const QString& a_file, const std::vector<std::unique_ptr<TDBRec_PO>>& a_rows) {
    TSQLiteConnection conn({QStringLiteral("Database=") + a_file});
    conn.Open();
    sqlite3* db = conn.Handle();
    sqlite3_stmt* st = nullptr;
    const char* sql =
        "INSERT INTO PO (POId, DataOraCreazione, CreataSorgente, CreataDa, DataOraUltimaModifica, NumeroDiModifiche, "
        "ModificatoDa, ClientRowState, Codice, Stato, DataOraU, DataOraDaM, DataOraAP, DataOraDa, DataOraA, "
        "ContractType, TotGG, DOIn, DOOut, PacchettoId, ClienteId, OspiteNome, OspiteTipo, TotAdulti, TotMinori, "
        "TotBambini, OspiteFlag, ContoId, ListinoId, TotDaPagare, TotPagato, TotResiduo, Pagato, Dati, DatiUlteriori) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
        "?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?34, ?35)";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const auto text = [&](int a_n, const QString& a_value, bool a_nullWhenEmpty) {
        if (a_nullWhenEmpty && a_value.isEmpty()) {
            sqlite3_bind_null(st, a_n);
            return;
        }
        const QByteArray u = a_value.toUtf8();
        sqlite3_bind_text(st, a_n, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    };
    const auto date = [&](int a_n, TDateTime a_value, bool a_nullWhenNone) {
        if (a_nullWhenNone && std::trunc(a_value) == 0)
            sqlite3_bind_null(st, a_n);
        else
            text(a_n, SQLiteValues::DateTimeToText(a_value), false);
    };
    const auto guid = [&](int a_n, const QUuid& a_value, bool a_nullWhenNone) {
        if (a_nullWhenNone && a_value.isNull()) {
            sqlite3_bind_null(st, a_n);
            return;
        }
        const QByteArray b = a_value.toRfc4122();
        sqlite3_bind_blob(st, a_n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    for (const auto& row : a_rows) {
        if (!ok) break;
        const TDBRec_PO& r = *row;
        guid(1, r.POId, false);
        date(2, r.DataOraCreazione, false);
        sqlite3_bind_int(st, 3, r.CreataSorgente);
        text(4, r.CreataDa, true);
        date(5, r.DataOraUltimaModifica, true);
        sqlite3_bind_int(st, 6, r.NumeroDiModifiche);
        text(7, r.ModificatoDa, true);
        sqlite3_bind_int(st, 8, r.ClientRowState);
        text(9, r.Codice, false);
        sqlite3_bind_int(st, 10, r.Stato);
        sqlite3_bind_int(st, 11, r.UsaDataOraA);
        sqlite3_bind_int(st, 12, r.DataOraDa_IncludeMattina);
        sqlite3_bind_int(st, 13, r.DataOraA_IncludePomeriggio);
        date(14, r.DataOraDa, false);
        date(15, r.DataOraA, false);
        sqlite3_bind_int(st, 16, r.ContractType);
        sqlite3_bind_int(st, 17, r.TotGG);
        date(18, r.DOIn, true);
        date(19, r.DOOut, true);
        guid(20, r.PacchettoId, true);
        guid(21, r.ClienteId, true);
        text(22, r.OspiteNome, true);
        sqlite3_bind_int(st, 23, r.OspiteTipo);
        sqlite3_bind_int(st, 24, r.TotAdulti);
        sqlite3_bind_int(st, 25, r.TotMinori);
        sqlite3_bind_int(st, 26, r.TotBambini);
        sqlite3_bind_int(st, 27, r.OspiteFlag);
        guid(28, r.ContoId, true);
        guid(29, r.ListinoId, true);
        sqlite3_bind_double(st, 30, r.TotDaPagare.ToDouble());
        sqlite3_bind_double(st, 31, r.TotPagato.ToDouble());
        sqlite3_bind_double(st, 32, r.TotResiduo.ToDouble());
        sqlite3_bind_int(st, 33, r.Pagato);
        text(34, r.Dati, false);
        text(35, r.DatiUlteriori, false);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    conn.Close();
    return ok;
}
