#pragma once
// Between the booking and its row of the bookings table: the columns carry what the program
// filters on, the document in Dati carries the whole booking.

#include <QByteArray>
#include <memory>

class TCalvexa_Prenotazione_JsonReader_Scorta;
class TDBRec_PO;
class TPrenotazione;

struct TPrenotazione_RepEmbedded_Conversione {
    TPrenotazione_RepEmbedded_Conversione() = delete;

    // The row of the booking, with its document. An id that is not a GUID raises the
    // conversion error.
    static std::unique_ptr<TDBRec_PO> Model_to_Record(const TPrenotazione& a_booking);
    // The booking of a row: columns, then the document over them, then DatiUlteriori. The
    // modification count and time are the row's own (they guard the next update). A document
    // that cannot be read whole (or is no JSON at all) leaves the booking with what could be read
    // over the columns and with its damage mark (TPrenotazione::IsDanneggiata): never an
    // exception, never a booking that a save could write over its document.
    static std::unique_ptr<TPrenotazione> Record_to_Model(const TDBRec_PO& a_rec);
    // The same (the selections of many rows call it).
    static std::unique_ptr<TPrenotazione> Record_to_Model_Tolerant(const TDBRec_PO& a_rec);
    // The same with the document given as the column's UTF-8 text (a_rec.Dati not read): read
    // once, without turning it into UTF-16 and back. A selection of many rows passes one stock
    // for all of them (buffers and repeated ids kept from row to row).
    static std::unique_ptr<TPrenotazione> Record_to_Model_Tolerant(const TDBRec_PO& a_rec, const QByteArray& a_datiUtf8,
                                                                   TCalvexa_Prenotazione_JsonReader_Scorta* a_scorta = nullptr);
};
