#pragma once
// Booking and payment receipts on a page printer. A receipt is drawn on a paged paint device that
// the screens provide (the system printer); tests provide a PDF file. Receipt numbers come from
// the receipt numbering repository of the data location (this device or the LAN server), drawn
// only once the device is ready, so a printer that cannot start consumes no number. Runs of one
// printer are serialised; they may run on any thread (the booking is read, never changed).

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class TPrenotazione;

// The page device a receipt is drawn on. The provider answers null with the reason when no
// printer can be used; without a provider installed, no printer is configured.
struct TStampa_Dispositivo {
    using TProvider = std::function<std::unique_ptr<QPagedPaintDevice>(const QString& a_titolo, QString& a_errore)>;
    TStampa_Dispositivo() = delete;
    static void Install(TProvider a_provider);
    static std::unique_ptr<QPagedPaintDevice> Crea(const QString& a_titolo, QString& a_errore);
};

// The receipt page configuration file ("printReceiptCfg.json" of the "Cfg" folder).
struct TStampaRicevuta_Cfg_LocalFileHelper {
    TStampaRicevuta_Cfg_LocalFileHelper() = delete;
    static QString FilePathAndName();
    static bool FileExists();
};

struct TStampaRicevuta_Cfg_Factory {
    TStampaRicevuta_Cfg_Factory() = delete;
    // The configuration allows printing from the add-booking wizard: its file exists.
    static bool AggiungiPO_PuoiStampare();
};

enum class TPrintPaymentReceipt_Mode : int32_t {
    pprm_PrintNum = 0,
    pprm_PrintNum_Totals = 1,
    pprm_PrintNoNum = 2,
    pprm_PrintNoNum_Totals = 3,
};

// The booking receipt: the rows of one purchase (or of all of them for -1) and the totals.
class TStampaRicevuta {
public:
    static TStampaRicevuta& Instance();
    [[nodiscard]] bool Stampa(const TPrenotazione* a_po, int32_t a_acquistoNum, bool a_numerata, bool a_demo,
                              QString& a_errore);
};

// The receipt of one payment; modes 0 to 3 (numbered or not, with or without the totals).
class TStampaRicevuta_perPagamento {
public:
    static TStampaRicevuta_perPagamento& Instance();
    [[nodiscard]] bool Stampa_RicevutaDiPagamento(const TPrenotazione* a_po, int32_t a_pagamentoNum, int32_t a_modo,
                                                  bool a_demo, QString& a_errore);
};
