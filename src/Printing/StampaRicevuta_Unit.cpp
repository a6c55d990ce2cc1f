#include "StampaRicevuta_Unit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <mutex>

#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "ClientSideRepositoryFactory_Unit.h"
#include "FormatDateTime_Unit.h"
#include "Format_Unit.h"
#include "Prenotazione/TAcquisti_RowModel_Unit.h"
#include "TAppFileHelper_Unit.h"
#include "TClientRepositoryService_TicketNumbering_Unit.h"
#include "Prenotazione/TPOS_Acquisti_Unit.h"
#include "Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaRicevuta_Unit_detail {

std::mutex& ProviderLock() {
    static std::mutex m;
    return m;
}
TStampa_Dispositivo::TProvider& Provider() {
    static TStampa_Dispositivo::TProvider p;
    return p;
}

// One column of text lines down an A5 page, a new page when the column is full.
class TPaginaRicevuta {
public:
    TPaginaRicevuta(QPainter& a_painter, QPagedPaintDevice& a_device) : FP(a_painter), FDevice(a_device) {
        const double dpi = a_device.logicalDpiY() > 0 ? a_device.logicalDpiY() : 72;
        FMargin = dpi * 0.6;  // 1.5 cm
        FWidth = a_device.width() - 2 * FMargin;
        FBottom = a_device.height() - FMargin;
        FY = FMargin;
    }
    void Riga(const QString& a_left, const QString& a_right = QString(), double a_pt = 10, bool a_bold = false) {
        QFont f(u"Liberation Sans"_s);
        f.setPointSizeF(a_pt);
        f.setBold(a_bold);
        FP.setFont(f);
        const QFontMetricsF fm(f, &FDevice);
        const double rightW = a_right.isEmpty() ? 0 : fm.horizontalAdvance(a_right) + fm.averageCharWidth() * 2;
        const QRectF box(FMargin, 0, FWidth - rightW, 1e6);
        const QRectF need = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, a_left);
        const double h = std::max(need.height(), fm.height()) + fm.height() * 0.25;
        if (FY + h > FBottom) {
            FDevice.newPage();
            FY = FMargin;
        }
        FP.drawText(QRectF(FMargin, FY, FWidth - rightW, h), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, a_left);
        if (!a_right.isEmpty())
            FP.drawText(QRectF(FMargin, FY, FWidth, h), Qt::AlignRight | Qt::AlignTop, a_right);
        FY += h;
    }
    void Linea() {
        FY += 4;
        FP.drawLine(QPointF(FMargin, FY), QPointF(FMargin + FWidth, FY));
        FY += 8;
    }

private:
    QPainter& FP;
    QPagedPaintDevice& FDevice;
    double FMargin = 0, FWidth = 0, FBottom = 0, FY = 0;
};

// The device ready to draw on, a painter begun on it: false with the reason otherwise.
bool ApriDispositivo(const QString& a_titolo, std::unique_ptr<QPagedPaintDevice>& a_device, QPainter& a_painter,
                     QString& a_errore) {
    a_device = TStampa_Dispositivo::Crea(a_titolo, a_errore);
    if (!a_device) {
        if (a_errore.isEmpty()) a_errore = u"Driver di stampa assente."_s;
        return false;
    }
    a_device->setPageSize(QPageSize(QPageSize::A5));
    if (!a_painter.begin(a_device.get())) {
        a_errore = u"Impossibile avviare la stampa sulla stampante."_s;
        return false;
    }
    return true;
}

// The next receipt number of the data location; "" with the reason when none could be had.
QString NumeroRicevuta(QString& a_errore) {
    QString numero;
    try {
        TClientSideRepositoryFactory factory;
        const auto repo = factory.CreateClientSideRepository();
        const auto numbering = repo ? repo->GetTicketNumberingRepository() : nullptr;
        if (numbering) numero = numbering->GetNextNumber_WithReason(a_errore);
    } catch (const std::exception& e) {
        a_errore = QString::fromUtf8(e.what());
    }
    if (numero.isEmpty() && a_errore.isEmpty()) a_errore = u"Impossibile ottenere il numero della ricevuta."_s;
    return numero;
}

void Intestazione(TPaginaRicevuta& a_page, const QString& a_titolo, const QString& a_numero, const TPrenotazione* a_po) {
    a_page.Riga(a_titolo, QString(), 14, true);
    if (!a_numero.isEmpty()) a_page.Riga(u"Ricevuta num. %1"_s.arg(a_numero), QString(), 11, true);
    a_page.Riga(Format(u"Prenotazione %s del %s"_s, {a_po->Codice, DateToStr(a_po->DataOraDiCreazione)}));
    if (!a_po->OspiteNome.isEmpty()) a_page.Riga(Format(u"Cliente: %s"_s, {a_po->OspiteNome}));
    if (a_po->DataOraDa() != 0)
        a_page.Riga(Format(u"Permanenza: dal %s al %s"_s, {DateToStr(a_po->DataOraDa()), DateToStr(a_po->DataOraA())}));
    a_page.Linea();
}

void Totali(TPaginaRicevuta& a_page, const TPrenotazione* a_po) {
    a_page.Linea();
    a_page.Riga(u"Totale"_s, Format(u"%m"_s, {a_po->TotaleDaPagare}), 10, true);
    a_page.Riga(u"Versato"_s, Format(u"%m"_s, {a_po->TotalePagato}));
    if (a_po->TotaleRimborsi != Currency()) a_page.Riga(u"Rimborsi"_s, Format(u"%m"_s, {a_po->TotaleRimborsi}));
    a_page.Riga(u"Rimane da pagare"_s, Format(u"%m"_s, {a_po->TotaleResiduo}), 10, true);
}

}  // namespace StampaRicevuta_Unit_detail

using namespace StampaRicevuta_Unit_detail;

void TStampa_Dispositivo::Install(TProvider a_provider) {
    std::lock_guard lock(ProviderLock());
    Provider() = std::move(a_provider);
}

std::unique_ptr<QPagedPaintDevice> TStampa_Dispositivo::Crea(const QString& a_titolo, QString& a_errore) {
    TProvider p;
    {
        std::lock_guard lock(ProviderLock());
        p = Provider();
    }
    if (!p) {
        a_errore = u"Nessuna stampante configurata."_s;
        return nullptr;
    }
    try {
        return p(a_titolo, a_errore);
    } catch (const std::exception& e) {
        a_errore = QString::fromUtf8(e.what());
        return nullptr;
    }
}

QString TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaRicevutaCfg_JSON);
}

bool TStampaRicevuta_Cfg_LocalFileHelper::FileExists() { return TAppFileHelper::Exists(TAppFileEnum::af_StampaRicevutaCfg_JSON); }

bool TStampaRicevuta_Cfg_Factory::AggiungiPO_PuoiStampare() { return TStampaRicevuta_Cfg_LocalFileHelper::FileExists(); }

// ---- booking receipt

TStampaRicevuta& TStampaRicevuta::Instance() {
    static TStampaRicevuta instance;
    return instance;
}

bool TStampaRicevuta::Stampa(const TPrenotazione* a_po, int32_t a_acquistoNum, bool a_numerata, bool, QString& a_errore) {
    static std::mutex run;
    std::lock_guard lock(run);
    a_errore.clear();
    if (!a_po) {
        a_errore = u"Prenotazione assente."_s;
        return false;
    }
    QList<const TPOS_Acquisto*> acquisti;
    if (const TPOS_Acquisti* all = a_po->POS_Acquisti()) {
        for (const TPOS_Acquisto* a : all->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition))
            if (a && (a_acquistoNum < 0 || a->NumeroProgressivo == a_acquistoNum)) acquisti.append(a);
    }
    if (a_acquistoNum >= 0 && acquisti.isEmpty()) {
        a_errore = Format(u"Acquisto num. %d non trovato."_s, {a_acquistoNum});
        return false;
    }
    std::unique_ptr<QPagedPaintDevice> device;
    QPainter painter;
    if (!ApriDispositivo(u"Ricevuta"_s, device, painter, a_errore)) return false;
    QString numero;
    if (a_numerata) {
        numero = NumeroRicevuta(a_errore);
        if (numero.isEmpty()) {
            painter.end();
            return false;
        }
    }
    TPaginaRicevuta page(painter, *device);
    Intestazione(page, u"RICEVUTA"_s, numero, a_po);
    for (const TPOS_Acquisto* a : acquisti) {
        page.Riga(Format(u"Acquisto num. %d del %s"_s, {a->NumeroProgressivo, DateTimeToStr(a->DataDiCreazione)}),
                  QString(), 10, true);
        for (const TAcquisti_RowModel* r : a->ToArray()) {
            if (!r || r->IsDeleted) continue;
            QString prezzo;
            try {
                prezzo = r->CalcolaPrezzoTotaleDiRiga_AsDisplayText();
            } catch (const std::exception&) {
            }
            page.Riga(r->Nome, prezzo);
        }
    }
    Totali(page, a_po);
    if (!painter.end()) {
        a_errore = u"La stampa non è stata completata."_s;
        return false;
    }
    return true;
}

// ---- payment receipt

TStampaRicevuta_perPagamento& TStampaRicevuta_perPagamento::Instance() {
    static TStampaRicevuta_perPagamento instance;
    return instance;
}

bool TStampaRicevuta_perPagamento::Stampa_RicevutaDiPagamento(const TPrenotazione* a_po, int32_t a_pagamentoNum,
                                                              int32_t a_modo, bool, QString& a_errore) {
    static std::mutex run;
    std::lock_guard lock(run);
    a_errore.clear();
    if (a_modo < 0 || a_modo > 3) {
        a_errore = Format(u"Stampa della ricevuta di pagamento: Modalità di stampa non implementata: %d"_s, {a_modo});
        return false;
    }
    if (!a_po) {
        a_errore = u"Prenotazione assente."_s;
        return false;
    }
    const TPrenotazione_Pagamento* pagamento =
        a_po->PagamentiList_SeEsiste() ? a_po->PagamentiList_SeEsiste()->FindBy_PosizioneOrdinale(a_pagamentoNum) : nullptr;
    if (!pagamento) {
        a_errore = Format(u"Pagamento num. %d non trovato."_s, {a_pagamentoNum});
        return false;
    }
    const auto modo = TPrintPaymentReceipt_Mode(a_modo);
    const bool numerata = modo == TPrintPaymentReceipt_Mode::pprm_PrintNum || modo == TPrintPaymentReceipt_Mode::pprm_PrintNum_Totals;
    const bool totali =
        modo == TPrintPaymentReceipt_Mode::pprm_PrintNum_Totals || modo == TPrintPaymentReceipt_Mode::pprm_PrintNoNum_Totals;

    std::unique_ptr<QPagedPaintDevice> device;
    QPainter painter;
    if (!ApriDispositivo(u"Ricevuta di pagamento"_s, device, painter, a_errore)) return false;
    QString numero;
    if (numerata) {
        numero = NumeroRicevuta(a_errore);
        if (numero.isEmpty()) {
            painter.end();
            return false;
        }
    }
    TPaginaRicevuta page(painter, *device);
    Intestazione(page, u"RICEVUTA DI PAGAMENTO"_s, numero, a_po);
    page.Riga(Format(u"Pagamento num. %d del %s"_s, {pagamento->PosizioneOrdinale, DateTimeToStr(pagamento->DataOraOperazione)}),
              QString(), 10, true);
    if (!pagamento->Descrizione.isEmpty()) page.Riga(pagamento->Descrizione);
    page.Riga(pagamento->RisolviCausale(), Format(u"%m"_s, {pagamento->Importo}), 11, true);
    if (totali) Totali(page, a_po);
    if (!painter.end()) {
        a_errore = u"La stampa non è stata completata."_s;
        return false;
    }
    return true;
}
