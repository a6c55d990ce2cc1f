/*
 * Turns the rows on show into CSV bytes and saves them. SaveToFile calls Bytes, which fills a
 * fresh builder through Prepare and reads its text back with ToString. Prepare adds one line of 28
 * fields per data row and WriteHeaderRow supplies the 28 matching titles, so both lists must
 * change together. The rows are only read here, and nothing needs them once the bytes exist.
 * Exceptions raised while the text is built pass through to the caller; only a failed write comes
 * back as false.
 */
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_Export_Unit.h"


#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_Date_Spot_Resources_Export_Unit {

namespace {

QString LongDate(TDateTime a_date) { return FormatDateTime(u"dddd d mmmm yyyy"_s, a_date); }

// An unspecified kind gives an empty cell. The switch has no default branch, so a value outside
// the five falls out of it and raises instead of exporting a wrong text.
QString DayKindText(TBooking_Slot_DayKind a_kind) {
    switch (a_kind) {
        case TBooking_Slot_DayKind::bsdk_NotSpecified:
            return {};
        case TBooking_Slot_DayKind::bsdk_FirstDay:
            return u"Primo giorno"_s;
        case TBooking_Slot_DayKind::bsdk_Presence:
            return u"Presenza"_s;
        case TBooking_Slot_DayKind::bsdk_LastDay:
            return u"Ultimo giorno"_s;
        case TBooking_Slot_DayKind::bsdk_FirstDay_and_LastDay:
            return u"Primo e Ultimo giorno"_s;
    }
    throw Exception(u"Error Message"_s);
}

}  // namespace

// FSortedArray copies the row pointers, not the rows, so the rows must stay alive during the call.
// Lines come out in the order of the array; no sorting happens here.
void TSpotsResources_CSV_Builder::Prepare(const TGrid_Date_Spot_Resources_RowArray& ARows) {
    FSortedArray = ARows;
    FBeachNameCache.Clear();
    // Lives until the method ends, so it spans all the beach name lookups of the loop.
    const TCalvexa_TieniDati tieni;
    for (const TGrid_Date_Spot_Resources_RowVM* r : FSortedArray) {
        if (!r) continue;
        // The kinds are compared by their ordinal, with total as the highest accepted. The kinds
        // up to total that are not data are skipped by the next test; a higher one stops the whole
        // export.
        if (r->RowKind > TGrid_Date_Spot_Resources_RowKind::gdsrrk_Total) throw Exception(u"Error Message"_s);
        if (r->RowKind != TGrid_Date_Spot_Resources_RowKind::gdsrrk_Data) continue;
        const QString dayKind = DayKindText(r->ObservedDayKind);  // may raise: before the line starts
        AddField(LongDate(r->Date));
        AddField(FBeachNameCache.GetBeachName(r->BeachId));
        AddField(r->SlotDisplayText);
        AddField(r->SlotShortDisplayText);
        AddField(r->SlotCodeOrNumber);
        // A price list row of 0 or less becomes an empty cell, not "0"; a row of 3 becomes "3".
        AddField(r->SpotPriceListRow > 0 ? QString::number(r->SpotPriceListRow) : QString());
        AddField(r->SlotKind_DisplayText);
        AddField(r->SlotPacketName);
        AddField(r->ResourcesDisplayText);
        AddField(r->BookingCode);
        AddField(TPOTipo_Helper::ToDisplayText(r->BookingState));
        AddField(r->BookingGuestName);
        AddField(r->BookingGuestTel);
        AddField(r->BookingGuestEMail);
        AddField(r->BookingGuestRequests);
        AddField(LongDate(r->SlotDateStart));
        AddField(LongDate(r->SlotDateEnd));
        AddField(QString::number(r->SlotDateDays));
        AddField(r->SlotDateDisplayText);
        AddField(r->SlotDateShortDisplayText);
        AddField(QString::number(r->SlotDays_NOfM_N));
        AddField(QString::number(r->SlotDays_NOfM_M));
        AddField(dayKind);
        // These five texts come from the row's equipment differences, so those must be set on the
        // rows before the export.
        AddField(r->EquipmentDifferences_ResourcesCode_All());
        AddField(r->EquipmentDifferences_ResourcesCode_Diff());
        AddField(r->EquipmentDifferences_DateKind_AsDisplayText());
        AddField(r->EquipmentDifferences_EquipmentsChanged_AsDisplayText());
        AddField(r->EquipmentDifferences_BookingChanged_AsDisplayText());
        EndRow();
        // Counts data rows only: null entries and total rows have left the loop before this point.
        ++FDataRowCount;
    }
}

// The titles pair with the AddField calls of Prepare by position alone: "n" is the 21st title and
// SlotDays_NOfM_N the 21st field. Nothing checks this, so a column added, moved or removed in one
// place shifts the titles against the values unless the other follows.
void TSpotsResources_CSV_Builder::WriteHeaderRow() {
    static const char16_t* const kHeaders[] = {u"Data",
                                               u"Spiaggia",
                                               u"Tipo + Codice + Fila listino",
                                               u"Tipo corto + Codice + Fila listino",
                                               u"Codice",
                                               u"Fila listino",
                                               u"Tipo",
                                               u"Pacchetto",
                                               u"Allestimenti",
                                               u"Codice prenotazione",
                                               u"Stato prenotazione",
                                               u"Ospite nome",
                                               u"Telefono",
                                               u"Email",
                                               u"Richieste",
                                               u"Data iniziale al posto",
                                               u"Data finale al posto",
                                               u"Giorni al posto",
                                               u"Giorno n di m",
                                               u"n di m",
                                               u"n",
                                               u"m",
                                               u"Tipo giorno",
                                               u"Codice Allestimenti (Tutte)",
                                               u"Codice Allestimenti (Differenze)",
                                               u"Tipo giorno (Numerico)",
                                               u"Cambia Allestimenti?",
                                               u"Cambia Prenotazione?"};
    for (const char16_t* h : kHeaders) AddField(QString::fromUtf16(h));
    EndRow();
}

}  // namespace Grid_Date_Spot_Resources_Export_Unit

QByteArray TGrid_Date_Spot_Resources_Export::Bytes(const TGrid_Date_Spot_Resources_RowArray& ARows) {
    Grid_Date_Spot_Resources_Export_Unit::TSpotsResources_CSV_Builder b;
    b.Prepare(ARows);
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding and show accented letters correctly.
    return QByteArray("\xEF\xBB\xBF", 3) + b.ToString().toUtf8();
}

bool TGrid_Date_Spot_Resources_Export::SaveToFile(std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> AOwner,
                                                  const TGrid_Date_Spot_Resources_RowArray& ARows, const QString& APath,
                                                  QString& AErrorText) {
    // Cleared first, so a text left from an earlier attempt does not survive a success.
    AErrorText.clear();
    const QByteArray bytes = Bytes(ARows);
    // The bytes no longer depend on the rows, so this share of them is given up before the slow
    // disk write. If it was the last one the rows are destroyed here: ARows must not be read below
    // this line.
    AOwner.reset();
    // Whole or not at all: the earlier file stays as it was on a failure.
    QString reason;
    if (TQBX_JsonRWBase::WriteFile_Atomically(APath, bytes, reason)) return true;
    // The message joins the path and the reason given by the writer, ready to be shown.
    AErrorText = Format(u"Impossibile scrivere il file %s: %s"_s, {APath, reason});
    return false;
}
