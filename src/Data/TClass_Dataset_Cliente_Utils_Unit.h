#pragma once
// Display texts and people counts of customer records.

#include <QHash>
#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"
#include "Data/ICliente_Unit.h"

struct TClass_Dataset_Cliente_Utils {
    TClass_Dataset_Cliente_Utils() = delete;

    static ICliente_Ptr SelectCliente(int32_t a_clienteId);
    // The first present record with that ClienteId, or null.
    static ICliente_Ptr TrovaClienteId(const ICliente_Array& a_clienti, int32_t a_clienteId);
    static ICliente_Ptr TrovaClienteId(const QHash<int32_t, ICliente_Ptr>& a_clienti, int32_t a_clienteId);

    // A holder: Intestatario; a guest: the name it goes by, else "Surname, Name Second";
    // empty for an absent record.
    static QString FmtCognomeENomeCliente(const ICliente_Ptr& a_cliente);
    static QString FmtCognomeENomeCliente(int32_t a_clienteId);
    // A guest: "<relation>  di  <holder's name>"; empty for a holder or an absent record.
    static QString FmtCapoGruppo(const ICliente_Ptr& a_cliente, const ICliente_Array& a_clienti);
    static QString FmtCapoGruppo(const ICliente_Ptr& a_cliente);
    // The holder's id of a guest, a holder's own id; -1 for an id not above 0 or no record.
    static int32_t DeterminaCapoGruppo(int32_t a_clienteId);
    static void SUM_Importi(int32_t a_clienteID, Currency& a_importoClientiCabine);

    // Counts every present record; true.
    static bool CalcolaTotalePersone(const ICliente_Array& a_clienti, int32_t& a_totale_schede,
                                     int32_t& a_totale_persone, int32_t& a_totale_adulti, int32_t& a_totale_minori,
                                     bool& a_adulti_intederminato, bool& a_minori_intederminato);
    // Counts one record of the array, or its whole group (its holder and the holder's guests);
    // false when the record (or its holder) is not in the array.
    static bool CalcolaTotalePersone(const ICliente_Array& a_clienti, int32_t a_clienteID, bool a_includiGruppo,
                                     int32_t& a_totale_schede, int32_t& a_totale_persone, int32_t& a_totale_adulti,
                                     int32_t& a_totale_minori, bool& a_adulti_intederminato,
                                     bool& a_minori_intederminato);
    // "3 (2 adulti + 1 minore)", "1 adulto", "4 persone"...; empty for an absent argument.
    static QString ColonnaCalcolata_Soggetti(const ICliente_NumeroSoggetti* a_cliente);
};
