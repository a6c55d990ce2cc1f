#pragma once
// The detailed summary of a booking as an HTML page (guest, stay, spots, purchases with their
// rows, payments and totals), and its print on a paged device. Every text from the booking is
// escaped.

#include <QString>

class QPagedPaintDevice;
class TPrenotazione;

struct TPrenotazione_HtmlRiepilogo {
    TPrenotazione_HtmlRiepilogo() = delete;
    static QString Html(const TPrenotazione* a_po);
    // The page on the device; false with the reason when it cannot print.
    [[nodiscard]] static bool Stampa(const QString& a_html, QPagedPaintDevice* a_device, QString& a_errore);
    // The page on the printer the operator chooses in the print dialog (a printer or a PDF file);
    // false with the reason, "La stampa è stata annullata." when the dialog is closed. Callable
    // from a pool task: the dialog goes to the main thread.
    [[nodiscard]] static bool StampaSullaStampante(const QString& a_html, QString& a_errore);
};
