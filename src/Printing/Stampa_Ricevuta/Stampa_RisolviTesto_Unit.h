#pragma once
// The six receipt templates (booking or purchase, payment; A4, A5, A6) and the two resolvers
// that turn every placeholder tag of their elements into the text printed for one booking.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Printing/PrintGeometry_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"

class IPrintReceiptOptionsAndLayouts;
class TCfgPrint_PageLayout;
class TPOS_Acquisto;
class TPrenotazione;
class TPrenotazione_Pagamento;

// An amount as money in the locale's form; in the A6 form without the currency symbol.
QString Ricevuta_AmountText(Currency a_value, bool a_senzaSimbolo);

struct TRicevuta_ModelloDiStampa_Factory {
    TRicevuta_ModelloDiStampa_Factory() = delete;
    static std::unique_ptr<TRicevuta_ModelloDiStampa> Create_Standard_A4(const TCfgPrint_PageLayout* a_pageLayout,
                                                                         const TGrigliaArredi_Stampa_Margin* a_margin);
    static std::unique_ptr<TRicevuta_ModelloDiStampa> Create_Standard_A5(const TCfgPrint_PageLayout* a_pageLayout,
                                                                         const TGrigliaArredi_Stampa_Margin* a_margin);
    static std::unique_ptr<TRicevuta_ModelloDiStampa> Create_Standard_A6(const TCfgPrint_PageLayout* a_pageLayout,
                                                                         const TGrigliaArredi_Stampa_Margin* a_margin);
};

struct TRicevutaDiPagamento_ModelloDiStampa_Factory {
    TRicevutaDiPagamento_ModelloDiStampa_Factory() = delete;
    static std::unique_ptr<TRicevuta_ModelloDiStampa> Create_Standard_A4(const TCfgPrint_PageLayout* a_pageLayout,
                                                                         const TGrigliaArredi_Stampa_Margin* a_margin,
                                                                         bool APrintTotals);
    static std::unique_ptr<TRicevuta_ModelloDiStampa> Create_Standard_A5(const TCfgPrint_PageLayout* a_pageLayout,
                                                                         const TGrigliaArredi_Stampa_Margin* a_margin,
                                                                         bool APrintTotals);
    static std::unique_ptr<TRicevuta_ModelloDiStampa> Create_Standard_A6(const TCfgPrint_PageLayout* a_pageLayout,
                                                                         const TGrigliaArredi_Stampa_Margin* a_margin,
                                                                         bool APrintTotals);
};

// What both resolvers answer to the printers.
class IStampa_RisolviTesto {
public:
    virtual ~IStampa_RisolviTesto() = default;
    virtual QString GetTextValue(const TRicevuta_ModelloDiStampa* a_model, const QString& a_tag, int32_t a_rowIndexBase1) = 0;
    virtual int32_t Get_POS_RowsCount() const = 0;
    virtual void Clear() = 0;
};

class TStampa_RisolviTesto final : public IStampa_RisolviTesto {
public:
    // The booking is read until Clear; the caller keeps it alive meanwhile.
    void Prepara(const TPrenotazione* a_po, int32_t a_acquistoNumProgressivo, const QString& a_ricevutaFiscaleNumero,
                 const IPrintReceiptOptionsAndLayouts* APrintCfg);
    QString GetTextValue(const TRicevuta_ModelloDiStampa* a_model, const QString& a_tag, int32_t a_rowIndexBase1) override;
    int32_t Get_POS_RowsCount() const override;
    void Clear() override;

private:
    const TAcquisti_RowModel* Riga(int32_t a_rowIndexBase1) const;
    // After a spot row bought for another spot or other days than the booking holds now: "; ora: "
    // and where and when it holds it ("; ora: rimosso dalla prenotazione" when nothing does).
    QString PostoOra(const TAcquisti_RowModel* a_riga) const;

    const TPrenotazione* FPO_Weak = nullptr;
    const TPOS_Acquisto* FPOSAcquisto_Weak = nullptr;
    TAcquisti_RowModelList_CalcolaTotaliResult FPOS_Totali;
    QString FRow_Price;
    QString FRicevutaFiscaleNumero;
    QList<TAcquisti_RowModel*> FAcquistoRigheArray;
    QString FIntestazioneDelDocumento;
};

class TStampa_RicevutaDiPagamento_RisolviTesto final : public IStampa_RisolviTesto {
public:
    void Prepara_perRicevutaDiPagamento(const TPrenotazione* ABooking, int32_t APayment_Num,
                                        const QString& ARicevutaFiscaleNumero, const IPrintReceiptOptionsAndLayouts* ACfg);
    QString GetTextValue(const TRicevuta_ModelloDiStampa* a_model, const QString& a_tag, int32_t a_rowIndexBase1) override;
    int32_t Get_POS_RowsCount() const override;
    void Clear() override;

private:
    const TPrenotazione* FPO_Weak = nullptr;
    const TPrenotazione_Pagamento* FPayment_Weak = nullptr;
    int32_t FPaymentNum = 0;
    QString FRow_Price;
    QString FRicevutaFiscaleNumero;
    QString FIntestazioneDelDocumento;
};

// The texts both resolvers share.
struct TStampa_RisolviTesto_Comune {
    TStampa_RisolviTesto_Comune() = delete;
    static QString DocumentNumberDate(const TPrenotazione* a_po, const QString& a_numero, const QString& a_titolo);
    static QString Customer(const TPrenotazione* a_po);
};
