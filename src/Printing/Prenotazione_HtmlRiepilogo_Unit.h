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
};
