#pragma once
// Between the booking and its row of the bookings table: the columns carry what the program
// filters on, the document in Dati carries the whole booking.

#include <QByteArray>
#include <memory>

class TDBRec_PO;
class TPrenotazione;

struct TPrenotazione_RepEmbedded_Conversione {
    TPrenotazione_RepEmbedded_Conversione() = delete;

    // The row of the booking, with its document. An id that is not a GUID raises the
    // conversion error.
    static std::unique_ptr<TDBRec_PO> Model_to_Record(const TPrenotazione& a_booking);
    // The booking of a row: columns, then the document over them, then DatiUlteriori. The
    // modification count and time are the row's own (they guard the next update). A document
    // that cannot be read raises "Repository_Prenotazione_Model.Record_to_Model pjr.FromString()".
    static std::unique_ptr<TPrenotazione> Record_to_Model(const TDBRec_PO& a_rec);
    // The same, but a document that cannot be read leaves the booking with the columns alone.
    static std::unique_ptr<TPrenotazione> Record_to_Model_Tolerant(const TDBRec_PO& a_rec);
    // The same with the document given as the column's UTF-8 text (a_rec.Dati not read): read
    // once, without turning it into UTF-16 and back.
    static std::unique_ptr<TPrenotazione> Record_to_Model_Tolerant(const TDBRec_PO& a_rec, const QByteArray& a_datiUtf8);
};
