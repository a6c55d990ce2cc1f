#pragma once
// Booking and payment receipts on a page printer, laid out by the receipt templates and drawn
// band by band through the printer layer (TPrinterHelper_Unit.h). Every run owns its resolver,
// documents, copy of the layout, printer object and job, so two receipts may print at once from
// any threads; the print dialog alone goes to the main thread. Numbered receipts take their
// number from the data location's numbering before anything is printed.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"

class QPagedPaintDevice;
class TPrenotazione;

// A page provider that the screens may install for printouts drawn straight on a device; with
// no printer layer installed it also stands for a single default printer.
struct TStampa_Dispositivo {
    using TProvider = std::function<std::unique_ptr<QPagedPaintDevice>(const QString& a_titolo, QString& a_errore)>;
    TStampa_Dispositivo() = delete;
    static void Install(TProvider a_provider);
    static bool Installato();
    static std::unique_ptr<QPagedPaintDevice> Crea(const QString& a_titolo, QString& a_errore);
};

enum class TPrintPaymentReceipt_Mode : int32_t {
    pprm_PrintNum = 0,
    pprm_PrintNum_Totals = 1,
    pprm_PrintNoNum = 2,
    pprm_PrintNoNum_Totals = 3,
};

// The receipt of a booking's purchase (a_acquistoNumProgressivo below 1: the last one).
class TStampaRicevuta {
public:
    static TStampaRicevuta& Instance();
    // With the configuration of the file (or its defaults).
    [[nodiscard]] bool Stampa(const TPrenotazione* a_po, int32_t a_acquistoNumProgressivo, bool a_usaNumerazione,
                              bool a_demo, QString& AErrorText);
    [[nodiscard]] bool Stampa(IPrintReceiptOptionsAndLayouts* a_printCfg, const TPrenotazione* a_po,
                              int32_t a_acquistoNumProgressivo, bool a_usaNumerazione, bool a_demo, QString& AErrorText);
};

// The receipt of one payment; APrintMode is a TPrintPaymentReceipt_Mode value.
class TStampaRicevuta_perPagamento {
public:
    static TStampaRicevuta_perPagamento& Instance();
    [[nodiscard]] bool Stampa_RicevutaDiPagamento(const TPrenotazione* a_po, int32_t APayment_Num, int32_t APrintMode,
                                                  bool a_demo, QString& AErrorText);
    [[nodiscard]] bool Stampa_RicevutaDiPagamento(IPrintReceiptOptionsAndLayouts* a_printCfg, const TPrenotazione* a_po,
                                                  int32_t APayment_Num, int32_t APrintMode, bool a_demo,
                                                  QString& AErrorText);
};
