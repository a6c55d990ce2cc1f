/*
 * Builds the page models of booking and payment receipts as stacks of bands holding %TAG% texts,
 * and turns those tags into the words and amounts of one booking. A factory call picks the paper
 * size and yields the model; separately, a resolver is prepared with a booking, gives its row
 * count, and then answers GetTextValue tag by tag, with a row number from 1 for the item rows. The
 * resolvers keep plain pointers to the booking, so it must outlive their use, until Clear or the
 * next preparation. The price of a row is computed while its %POS_ITEM% tag is resolved and merely
 * handed out by %POS_ITEM_PRICE%, so the item must be asked for first.
 */
#include "Printing/Stampa_Ricevuta/Stampa_RisolviTesto_Unit.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include "Modelli/Cassa/TAcquisti_RowViewModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Printing/Ricevuta_PostiAttuali_Unit.h"
#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// Formats with the money format, then cuts the locale's currency symbol out of the finished text.
// With "€" as the symbol, "12,50 €" becomes "12,50 " and the trim drops the space left behind. A
// locale without a symbol just has its text trimmed.
QString Ricevuta_AmountText(Currency a_value, bool a_senzaSimbolo) {
    QString t = Format(u"%m"_s, {a_value});
    if (a_senzaSimbolo) {
        const QString symbol = QLocale().currencySymbol();
        if (!symbol.isEmpty()) t.remove(symbol);
        t = t.trimmed();
    }
    return t;
}

namespace Stampa_RisolviTesto_Unit_detail {

// The measures that differ between paper sizes. D and P describe the same right-hand strip in two
// units (3.0 cm and 30 mm, 2.4 cm and 24 mm): change them together, or the left and right texts of
// a row overlap or leave a gap.
struct TVariante {
    TPrinterPageSizeEnum Size;
    float Small, Large;  // band heights, cm
    float D;             // cm taken from the left part
    int32_t P;           // mm of the right part
};

// A size other than A4 and A5 falls to the A6 measures, and the returned Size says A6 too, so the
// model and the IsA6 test agree with the measures used.
TVariante Variante(TPrinterPageSizeEnum a_size) {
    switch (a_size) {
        case TPrinterPageSizeEnum::pps_A4: return {a_size, 1.0f, 3.2f, 3.0f, 30};
        case TPrinterPageSizeEnum::pps_A5: return {a_size, 0.8f, 2.0f, 2.4f, 24};
        default: return {TPrinterPageSizeEnum::pps_A6, 0.6f, 1.6f, 2.4f, 24};
    }
}

// Starts a model with its page and the picture band, which comes first even when it stays hidden.
// The margins are set here, before the bands that follow, because Riga reads the page's available
// width while it builds a row. A null margin or layout leaves the model's own initial values.
std::unique_ptr<TRicevuta_ModelloDiStampa> Inizia(const TVariante& v, const TCfgPrint_PageLayout* a_layout,
                                                  const TGrigliaArredi_Stampa_Margin* a_margin) {
    auto m = std::make_unique<TRicevuta_ModelloDiStampa>();
    m->FPage.Size = v.Size;
    if (a_margin) {
        m->FPage.MarginLeft_cm = a_margin->MarginLeft_cm;
        m->FPage.MarginRight_cm = a_margin->MarginRight_cm;
        m->FPage.MarginTop_cm = a_margin->MarginTop_cm;
        m->FPage.MarginBottom_cm = a_margin->MarginBottom_cm;
    }
    m->FPage.FBox.Visible = true;
    TPE_OrizontalBand* img = m->AddBand();
    img->FBox.Visible = false;
    if (a_layout) {
        const TCfgPrint_ImageBand& ib = a_layout->FImageBand;
        img->FHeight_cm = ib.BandHeight_cm;
        img->FPaddingLeft_cm = ib.MarginLeft_cm;
        img->FPaddingRight_cm = ib.MarginRight_cm;
        img->FPaddingTop_cm = ib.MarginTop_cm;
        img->FPaddingBottom_cm = ib.MarginBottom_cm;
        img->FImageName = ib.ImagePathAndFileName;
    }
    // The file is looked for when the model is built: with no name, or a name that is not an
    // existing file, the band stays in the model but hidden.
    img->FVisible = !img->FImageName.isEmpty() && QFileInfo(img->FImageName).isFile();
    return m;
}

// Adds a band with a single text starting from the left edge. The bold flag is set afterwards on
// the item found again by its tag, so the tag also serves as the item's key within the band.
void Intestazione(TRicevuta_ModelloDiStampa* m, float h, const QString& tag, bool bold = false, uint32_t bg = 0) {
    TPE_OrizontalBand* b = m->AddBand();
    b->FHeight_cm = h;
    b->FBackgroundColor = bg;
    b->Add(TElementoDaStampare::CreateLeft_FromZero(0, tag, 0, true));
    if (bold)
        if (TElementoDaStampare* e = b->FindItemByText(tag)) e->FontBold = true;
}

// Adds a band split in two: the left text takes the available width less D, the right one the last
// P millimetres. On A4 with 19 cm available, the left part is (19 - 3) * 10 = 160 mm and the right
// part 30 mm. The band is returned so that the caller can mark it as repeating.
TPE_OrizontalBand* Riga(TRicevuta_ModelloDiStampa* m, const TVariante& v, float h, const QString& left,
                        const QString& right, bool bold = false, uint32_t bg = 0) {
    const float w = m->FPage.GetAvailableWidthCm();
    TPE_OrizontalBand* b = m->AddBand();
    b->FHeight_cm = h;
    b->FBackgroundColor = bg;
    // The width is in centimetres and the item wants whole millimetres, hence the factor 10 and
    // the rounding.
    b->Add(TElementoDaStampare::CreateLeft_FromX(0, PrintRound((double(w) - double(v.D)) * 10), left, 0, true));
    b->Add(TElementoDaStampare::CreateRight(v.P, 0, right, 0, true));
    if (bold) {
        if (TElementoDaStampare* e = b->FindItemByText(left)) e->FontBold = true;
        if (TElementoDaStampare* e = b->FindItemByText(right)) e->FontBold = true;
    }
    return b;
}

// Puts together the booking receipt: headings, the item row, then the totals. The bands are added
// in the order they have on the page.
std::unique_ptr<TRicevuta_ModelloDiStampa> Ricevuta(TPrinterPageSizeEnum a_size, const TCfgPrint_PageLayout* a_layout,
                                                    const TGrigliaArredi_Stampa_Margin* a_margin) {
    const TVariante v = Variante(a_size);
    auto m = Inizia(v, a_layout, a_margin);
    Intestazione(m.get(), v.Small, u"%DOCUMENT_NUMBER_DATE%"_s);
    Intestazione(m.get(), v.Large, u"%CUSTOMER%"_s);
    Intestazione(m.get(), v.Small, u"%BOOKING_NUMBER_DATE%"_s);
    Intestazione(m.get(), v.Small, u"%POS_ITEMS_COLUMNS_NAME%"_s, true, 0xFFF8F8F8u);
    // The one band marked as repeating, for the purchase rows. Its left tag is added before its
    // right one, the order in which the resolver needs them, since the item fills in the price.
    Riga(m.get(), v, v.Small, u"%POS_ITEM%"_s, u"%POS_ITEM_PRICE%"_s)->FRipeti = true;
    // The small page condenses the five total rows into two lines. Each is one right-hand text as
    // wide as the page allows, and its tag resolves to labels and amounts together.
    if (a_size == TPrinterPageSizeEnum::pps_A6) {
        const int32_t w = PrintRound(double(m->FPage.GetAvailableWidthCm()) * 10);
        for (const QString& tag : {u"%A6_SCONTO_E_TOTALE%"_s, u"%A6_VERSATO_E_RESIDUO%"_s}) {
            TPE_OrizontalBand* b = m->AddBand();
            b->FHeight_cm = v.Small;
            b->FBackgroundColor = 0xFFFAFAFAu;
            b->Add(TElementoDaStampare::CreateRight(w, 0, tag, 0, true));
        }
        return m;
    }
    Riga(m.get(), v, v.Small, u"%TOTALE_PRIMA_DELLO_SCONTO%"_s, u"%TOTALE_PRIMA_DELLO_SCONTO_VALORE%"_s, true, 0xFFFAFAFAu);
    Riga(m.get(), v, v.Small, u"%TOTALE_SCONTO%"_s, u"%TOTALE_SCONTO_VALORE%"_s);
    Riga(m.get(), v, v.Small, u"%TOTALE_DOPO_LO_SCONTO%"_s, u"%TOTALE_DOPO_LO_SCONTO_VALORE%"_s);
    Riga(m.get(), v, v.Small, u"%TOTALE_ANTICIPO%"_s, u"%TOTALE_ANTICIPO_VALORE%"_s);
    Riga(m.get(), v, v.Small, u"%TOTALE_RIMANE_DA_PAGARE%"_s, u"%TOTALE_RIMANE_DA_PAGARE_VALORE%"_s, true, 0xFFFAFAFAu);
    return m;
}

// The payment receipt shares the measures and headings of the booking receipt but has no bold or
// shaded bands. It has no subtotal or discount row, and A6 uses the same two-part rows as the
// larger sizes. Without a_totali the page ends at the payment's own rows.
std::unique_ptr<TRicevuta_ModelloDiStampa> Pagamento(TPrinterPageSizeEnum a_size, const TCfgPrint_PageLayout* a_layout,
                                                     const TGrigliaArredi_Stampa_Margin* a_margin, bool a_totali) {
    const TVariante v = Variante(a_size);
    auto m = Inizia(v, a_layout, a_margin);
    Intestazione(m.get(), v.Small, u"%DOCUMENT_NUMBER_DATE%"_s);
    Intestazione(m.get(), v.Large, u"%CUSTOMER%"_s);
    Intestazione(m.get(), v.Small, u"%BOOKING_NUMBER_DATE%"_s);
    Intestazione(m.get(), v.Small, u"%POS_ITEMS_COLUMNS_NAME%"_s);
    Riga(m.get(), v, v.Small, u"%POS_ITEM%"_s, u"%POS_ITEM_PRICE%"_s)->FRipeti = true;
    if (a_totali) {
        Riga(m.get(), v, v.Small, u"%TOTALE_DOPO_LO_SCONTO%"_s, u"%TOTALE_DOPO_LO_SCONTO_VALORE%"_s);
        Riga(m.get(), v, v.Small, u"%TOTALE_ANTICIPO%"_s, u"%TOTALE_ANTICIPO_VALORE%"_s);
        Riga(m.get(), v, v.Small, u"%TOTALE_RIMANE_DA_PAGARE%"_s, u"%TOTALE_RIMANE_DA_PAGARE_VALORE%"_s);
    }
    return m;
}

// A null model counts as not A6, so amounts then keep their currency symbol.
bool IsA6(const TRicevuta_ModelloDiStampa* a_model) {
    return a_model && a_model->FPage.Size == TPrinterPageSizeEnum::pps_A6;
}

// The locale's short date; empty for no date.
QString DataTesto(TDateTime a_value) { return a_value == 0 ? QString() : DateToStr(a_value); }

// Day and month without the year or leading zeros: the fifth of August gives "5/8".
QString GiornoMese(TDateTime a_value) {
    int y = 0, mo = 0, d = 0;
    DateTimeCore::DecodeDate(a_value, y, mo, d);
    return Format(u"%d/%d"_s, {d, mo});
}

// The label of a spot in the receipts' booking line ("V 13"), and a booked spot's entry there:
// the label, a separator and its days as they are now.
class TPostiDellaRicevuta {
public:
    // Takes hold of the current data once and keeps it for the object's life, so the labels of one
    // list come from the same topology and the raw pointers found in it stay valid.
    TPostiDellaRicevuta() : FDati(TCalvexa_TieniDati::Dati()) {}
    // Gives an empty text when there is no data or the spot is not in the topology; the entry
    // built by Voce then begins with its separator.
    QString Etichetta(const QString& a_cellaId) const {
        const TTopologia* topo = FDati ? FDati->Topologia.get() : nullptr;
        TSpiaggia* s = nullptr;
        TSettore* se = nullptr;
        TCellaNelSettore* c = nullptr;
        if (topo && topo->TrovaCella(a_cellaId, s, se, c) && s && se && c)
            return c->GetDisplayText_CodiceSettore_e_NumeroNelSettore(s, se);
        return QString();
    }
    // Needs a spot that is not null. With the separator ") " and a stay from 5 to 12 August the
    // result is "V 13) 5/8 - 12/8".
    QString Voce(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_p, const QString& a_separatore) const {
        TDateTime da = 0, a = 0;
        TRicevuta_PostiAttuali::Giorni(a_po, a_p, da, a);
        return Etichetta(a_p->CellaId) + a_separatore + GiornoMese(da) + u" - "_s + GiornoMese(a);
    }

private:
    std::shared_ptr<const TCalvexa_Dati> FDati;
};

// Takes the title from the layout of the print mode in use. "Ricevuta" stands in only when there
// is no configuration or no layout for that mode; a layout with an empty title gives an empty
// title.
QString TitoloDelLayout(const IPrintReceiptOptionsAndLayouts* a_cfg, bool a_pagamenti) {
    if (a_cfg)
        if (const TCfgPrint_PageLayout* l = a_cfg->FindLayout(a_cfg->GetPrintAs()))
            return a_pagamenti ? l->FIntestazioneDelDocumento_Pagamenti : l->FIntestazioneDelDocumento;
    return u"Ricevuta"_s;
}

}  // namespace Stampa_RisolviTesto_Unit_detail

using namespace Stampa_RisolviTesto_Unit_detail;

// The three sizes differ only in the size passed on; the layout gives the picture band and the
// margin is given apart, so two copies on a sheet can have different margins.
std::unique_ptr<TRicevuta_ModelloDiStampa> TRicevuta_ModelloDiStampa_Factory::Create_Standard_A4(
    const TCfgPrint_PageLayout* a_pageLayout, const TGrigliaArredi_Stampa_Margin* a_margin) {
    return Ricevuta(TPrinterPageSizeEnum::pps_A4, a_pageLayout, a_margin);
}
std::unique_ptr<TRicevuta_ModelloDiStampa> TRicevuta_ModelloDiStampa_Factory::Create_Standard_A5(
    const TCfgPrint_PageLayout* a_pageLayout, const TGrigliaArredi_Stampa_Margin* a_margin) {
    return Ricevuta(TPrinterPageSizeEnum::pps_A5, a_pageLayout, a_margin);
}
std::unique_ptr<TRicevuta_ModelloDiStampa> TRicevuta_ModelloDiStampa_Factory::Create_Standard_A6(
    const TCfgPrint_PageLayout* a_pageLayout, const TGrigliaArredi_Stampa_Margin* a_margin) {
    return Ricevuta(TPrinterPageSizeEnum::pps_A6, a_pageLayout, a_margin);
}
// APrintTotals adds the three rows of the booking's total, the paid amount and the remainder.
std::unique_ptr<TRicevuta_ModelloDiStampa> TRicevutaDiPagamento_ModelloDiStampa_Factory::Create_Standard_A4(
    const TCfgPrint_PageLayout* a_pageLayout, const TGrigliaArredi_Stampa_Margin* a_margin, bool APrintTotals) {
    return Pagamento(TPrinterPageSizeEnum::pps_A4, a_pageLayout, a_margin, APrintTotals);
}
std::unique_ptr<TRicevuta_ModelloDiStampa> TRicevutaDiPagamento_ModelloDiStampa_Factory::Create_Standard_A5(
    const TCfgPrint_PageLayout* a_pageLayout, const TGrigliaArredi_Stampa_Margin* a_margin, bool APrintTotals) {
    return Pagamento(TPrinterPageSizeEnum::pps_A5, a_pageLayout, a_margin, APrintTotals);
}
std::unique_ptr<TRicevuta_ModelloDiStampa> TRicevutaDiPagamento_ModelloDiStampa_Factory::Create_Standard_A6(
    const TCfgPrint_PageLayout* a_pageLayout, const TGrigliaArredi_Stampa_Margin* a_margin, bool APrintTotals) {
    return Pagamento(TPrinterPageSizeEnum::pps_A6, a_pageLayout, a_margin, APrintTotals);
}

// ---- shared texts

QString TStampa_RisolviTesto_Comune::DocumentNumberDate(const TPrenotazione* a_po, const QString& a_numero,
                                                        const QString& a_titolo) {
    // Without a receipt number the line describes the booking itself: its code and its creation
    // time, turned from UTC to local time, with an extra wording for a booking on hold. With
    // neither number nor booking it is empty.
    if (a_numero.isEmpty()) {
        if (!a_po) return QString();
        QString t = TTraduci::Id(2822);
        if (a_po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_InAttesa) t += TTraduci::Id(2823);
        return t + a_po->Codice + TTraduci::Id(2824) + UTCToLocalDateTimeText(a_po->DataOraDiCreazione) + u'.';
    }
    QString t = a_titolo;
    if (!t.isEmpty()) t += u' ';
    // With a number, the date is the clock's at the moment of the call, not the booking's. Title
    // "Ricevuta" and number "12" give "Ricevuta n. 12 del " and the present date and time; an
    // empty title leaves no leading space.
    return t + Format(u"n. %s del %s"_s, {a_numero, DateTimeToStr(TClock::Now())});
}

QString TStampa_RisolviTesto_Comune::Customer(const TPrenotazione* a_po) {
    if (!a_po) return QString();
    QString t = (a_po->OspiteNome.isEmpty() ? TTraduci::Id(2826) : a_po->OspiteNome) + u'\n';
    if (const TCliente_NellaPrenotazione* c = a_po->ClienteNellaPO_SeCreato())
        for (const QString& r : {c->IndirizzoR1, c->IndirizzoR2, c->IndirizzoR3})
            if (!r.isEmpty()) t += r + u'\n';
    return t;
}

// ---- booking resolver

void TStampa_RisolviTesto::Prepara(const TPrenotazione* a_po, int32_t a_acquistoNumProgressivo,
                                   const QString& a_ricevutaFiscaleNumero, const IPrintReceiptOptionsAndLayouts* APrintCfg) {
    // Loads everything the tags need from one purchase. Rows and totals are taken here once, so a
    // purchase changed later needs a new call before it is printed.
    FRicevutaFiscaleNumero = a_ricevutaFiscaleNumero;
    FPO_Weak = a_po;
    FPOSAcquisto_Weak = nullptr;
    if (a_po && a_po->POS_Acquisti()) {
        // A number below 1 asks for the purchase with the highest number. If that is still not
        // above 0, no purchase is chosen and the row count is 0.
        const int32_t num = a_acquistoNumProgressivo < 1 ? a_po->POS_Acquisti()->GetMaxNumeroProgressivo() : a_acquistoNumProgressivo;
        if (num > 0) FPOSAcquisto_Weak = a_po->POS_Acquisti()->Find_ByNumeroProgressivo(num);
    }
    FAcquistoRigheArray.clear();
    if (FPOSAcquisto_Weak) FAcquistoRigheArray = TPOS_DocEdit_RowViewModel_Factory::CreateSorted(FPOSAcquisto_Weak->ToArray());
    // Emptied first, so that a booking without a purchase does not show the totals of the one
    // prepared before.
    FPOS_Totali.Pulisci();
    if (FPOSAcquisto_Weak) FPOS_Totali = FPOSAcquisto_Weak->CalcolaTotali();
    FIntestazioneDelDocumento = TitoloDelLayout(APrintCfg, false);
}

// Lets go of the booking and its rows; afterwards the row count is 0 and the tags for customer,
// spots and items give empty texts. The document title stays until the next Prepara replaces it.
void TStampa_RisolviTesto::Clear() {
    FAcquistoRigheArray.clear();
    FPO_Weak = nullptr;
    FPOSAcquisto_Weak = nullptr;
    FPOS_Totali.Pulisci();
    FRicevutaFiscaleNumero.clear();
    FRow_Price.clear();
}

// Counts by the same test as Riga (not null, not deleted), so that each number from 1 to this
// count finds a row. Change the two together.
int32_t TStampa_RisolviTesto::Get_POS_RowsCount() const {
    if (!FPOSAcquisto_Weak) return 0;
    int32_t n = 0;
    for (const TAcquisti_RowModel* r : FAcquistoRigheArray)
        if (r && !r->IsDeleted) ++n;
    return n;
}

// The number runs over the rows that are not deleted: with A, a deleted B and C, number 2 gives C.
// A number outside the range gives null.
const TAcquisti_RowModel* TStampa_RisolviTesto::Riga(int32_t a_rowIndexBase1) const {
    if (!FPOSAcquisto_Weak || a_rowIndexBase1 < 1) return nullptr;
    int32_t n = 0;
    for (const TAcquisti_RowModel* r : FAcquistoRigheArray)
        if (r && !r->IsDeleted && ++n == a_rowIndexBase1) return r;
    return nullptr;
}

// The note added to a spot's row when the booking has changed since the purchase, such as "; ora:
// V 14 5/8 - 12/8". Rows of other kinds get none.
QString TStampa_RisolviTesto::PostoOra(const TAcquisti_RowModel* a_riga) const {
    if (!a_riga || a_riga->ModelType != TModelTypes::Posto) return QString();
    bool noto = false;
    const QList<const TPosizioneSullaSpiaggia*> ora =
        TRicevuta_PostiAttuali::DellaRiga(FPO_Weak, FPOSAcquisto_Weak, a_riga, noto);
    // This test must come before the one on the empty list: an empty list means a removed spot
    // only when the row's present state is known.
    if (!noto || TRicevuta_PostiAttuali::ComeAcquistata(FPO_Weak, FPOSAcquisto_Weak, a_riga, ora)) return QString();
    if (ora.isEmpty()) return u"; ora: rimosso dalla prenotazione"_s;
    const TPostiDellaRicevuta posti;
    QStringList entries;
    for (const TPosizioneSullaSpiaggia* p : ora) entries << posti.Voce(FPO_Weak, p, u" "_s);
    return u"; ora: "_s + entries.join(u", "_s);
}

// Not const in effect: %POS_ITEM% stores the row's price for the tag that follows. The row number
// matters to that tag alone.
QString TStampa_RisolviTesto::GetTextValue(const TRicevuta_ModelloDiStampa* a_model, const QString& a_tag,
                                           int32_t a_rowIndexBase1) {
    const bool a6 = IsA6(a_model);
    const bool ok = FPOS_Totali.RisultatoOK;
    // Amounts stay empty when the totals could not be computed. In val the symbol is dropped on
    // A6, where the column is narrow; conSimbolo keeps it for the A6 summary lines, which have no
    // column heading.
    const auto val = [&](Currency c) { return ok ? Ricevuta_AmountText(c, a6) : QString(); };
    const auto conSimbolo = [&](Currency c) { return ok ? Ricevuta_AmountText(c, false) : QString(); };
    if (a_tag == u"%DOCUMENT_NUMBER_DATE%")
        return TStampa_RisolviTesto_Comune::DocumentNumberDate(FPO_Weak, FRicevutaFiscaleNumero, FIntestazioneDelDocumento);
    if (a_tag == u"%CUSTOMER%") return TStampa_RisolviTesto_Comune::Customer(FPO_Weak);
    if (a_tag == u"%BOOKING_NUMBER_DATE%") {
        if (!FPO_Weak || !FPOSAcquisto_Weak) return QString();
        // One object for the whole list, so every label comes from the same data.
        const TPostiDellaRicevuta posti;
        QStringList entries;
        // The booking's spots and days as they are now; a row of which nothing is known, as bought.
        for (const TAcquisti_RowModel* r : FPOSAcquisto_Weak->SelectCells(TModelTypes::Posto)) {
            bool noto = false;
            const QList<const TPosizioneSullaSpiaggia*> ora =
                TRicevuta_PostiAttuali::DellaRiga(FPO_Weak, FPOSAcquisto_Weak, r, noto);
            // A known row lists the spots it has now, perhaps none: a spot removed from the
            // booking adds no entry and does not fall back to the purchased days.
            if (noto) {
                for (const TPosizioneSullaSpiaggia* p : ora) entries << posti.Voce(FPO_Weak, p, u") "_s);
                continue;
            }
            // The row's cell comes first, then its model id; a row with neither is left out,
            // having nothing to look up.
            const QString id = r->CellaId.isEmpty() ? r->ModelId : r->CellaId;
            if (id.isEmpty()) continue;
            // The first day counts as one of the days bought, hence the minus 1: 7 days from 5
            // August give "5/8 - 11/8".
            entries << posti.Etichetta(id) + u") "_s + GiornoMese(r->DataDa) + u" - "_s +
                           GiornoMese(r->DataDa + r->TempoAcquistato.Giorni - 1);
        }
        return entries.join(u", "_s);
    }
    if (a_tag == u"%POS_ITEMS_COLUMNS_NAME%") {
        // The whole heading is one text, and the run of spaces pushes the price title to the
        // right, with a width chosen per page size. Changing the words or the font shifts it. On
        // A6 the "€" is left out, though the amounts below carry no symbol there. No model, no
        // heading.
        const QString base = u"    Q.tà        Attrezzature/Servizi"_s;
        switch (a_model ? a_model->FPage.Size : TPrinterPageSizeEnum::pps_NonSpecificato) {
            case TPrinterPageSizeEnum::pps_A4: return base + QString(104, u' ') + u"Prezzo €"_s;
            case TPrinterPageSizeEnum::pps_A5: return base + QString(65, u' ') + u"Prezzo €"_s;
            case TPrinterPageSizeEnum::pps_A6: return base + QString(37, u' ') + u"Prezzo"_s;
            default: return QString();
        }
    }
    if (a_tag == u"%POS_ITEM%") {
        // Cleared before any return, so a missing row or a package does not show the price of the
        // row before.
        FRow_Price.clear();
        const TAcquisti_RowModel* r = Riga(a_rowIndexBase1);
        if (!r) return QString();
        // A package prints its name alone, indented and without a price.
        if (r->ModelType == TModelTypes::Pacchetto) return u"    "_s + r->Nome;
        const TAcquisti_RowModel_CalcoloRisultato p = r->CalcolaPrezzoTotaleDiRiga();
        // A price that cannot be computed is replaced by a translated text, not by a zero.
        FRow_Price = p.RisultatoValido ? Ricevuta_AmountText(p.TotaleConIVA, a6) : TTraduci::Id(2449);
        return r->ToDisplayText_Quantita_X_TempoAcquistato() + u"  "_s + r->Nome + PostoOra(r);
    }
    if (a_tag == u"%POS_ITEM_PRICE%") return FRow_Price;
    if (a_tag == u"%TOTALE_PRIMA_DELLO_SCONTO%") return u"Subtotale"_s;
    if (a_tag == u"%TOTALE_SCONTO%") return u"Sconto"_s;
    if (a_tag == u"%TOTALE_DOPO_LO_SCONTO%") return u"Totale"_s;
    if (a_tag == u"%TOTALE_ANTICIPO%") return u"Versato"_s;
    if (a_tag == u"%TOTALE_RIMANE_DA_PAGARE%") return u"Da pagare"_s;
    if (a_tag == u"%TOTALE_PRIMA_DELLO_SCONTO_VALORE%") return val(FPOS_Totali.UndiscountedTotal);
    // The agreement's discount and the final one are added: 10 and 5 show as 15. The A6 line below
    // keeps them apart.
    if (a_tag == u"%TOTALE_SCONTO_VALORE%") return val(FPOS_Totali.Convenzione_Valore + FPOS_Totali.ScontoAllaFine);
    if (a_tag == u"%TOTALE_DOPO_LO_SCONTO_VALORE%") return val(FPOS_Totali.Grandtotal);
    if (a_tag == u"%TOTALE_ANTICIPO_VALORE%") return val(FPOS_Totali.Versato);
    if (a_tag == u"%TOTALE_RIMANE_DA_PAGARE_VALORE%") return val(FPOS_Totali.Bilancio);
    if (a_tag == u"%A6_SCONTO_E_TOTALE%") {
        // Names only the discounts that are not zero. An agreement of 10, a final discount of 5
        // and a total of 85 read as "Conv -10", "Sconto -5" and "Totale: 85", each amount in money
        // format; with no discount only the total remains.
        const Currency conv = FPOS_Totali.Convenzione_Valore, fine = FPOS_Totali.ScontoAllaFine;
        if (conv == Currency() && fine == Currency()) return Format(u"Totale: %s"_s, {conSimbolo(FPOS_Totali.Grandtotal)});
        QString t;
        if (conv != Currency()) t += Format(u"Conv -%s"_s, {conSimbolo(conv)});
        if (fine != Currency()) {
            if (!t.isEmpty()) t += u"  "_s;
            t += Format(u"Sconto -%s"_s, {conSimbolo(fine)});
        }
        return t + Format(u"   Totale: %s"_s, {conSimbolo(FPOS_Totali.Grandtotal)});
    }
    if (a_tag == u"%A6_VERSATO_E_RESIDUO%") {
        // The paid amount is left out when it is zero, and only what is due is printed.
        if (FPOS_Totali.Versato != Currency())
            return Format(u"Versato: %s   Da pagare: %s"_s, {conSimbolo(FPOS_Totali.Versato), conSimbolo(FPOS_Totali.Bilancio)});
        return Format(u"Da pagare: %s"_s, {conSimbolo(FPOS_Totali.Bilancio)});
    }
    // A text that is no known tag comes back as it is, so fixed wording can be put in a model. A
    // misspelt tag would be printed literally.
    return a_tag;
}

// ---- payment resolver

void TStampa_RicevutaDiPagamento_RisolviTesto::Prepara_perRicevutaDiPagamento(const TPrenotazione* ABooking,
                                                                              int32_t APayment_Num,
                                                                              const QString& ARicevutaFiscaleNumero,
                                                                              const IPrintReceiptOptionsAndLayouts* ACfg) {
    // Finds the payment by its ordinal position in the booking. When it is not found there are no
    // item rows, but the totals still work, as they come from the booking.
    FPO_Weak = ABooking;
    FPaymentNum = APayment_Num;
    FRicevutaFiscaleNumero = ARicevutaFiscaleNumero;
    FPayment_Weak = nullptr;
    if (ABooking && ABooking->PagamentiList_SeEsiste())
        FPayment_Weak = ABooking->PagamentiList_SeEsiste()->FindBy_PosizioneOrdinale(APayment_Num);
    FIntestazioneDelDocumento = TitoloDelLayout(ACfg, true);
}

void TStampa_RicevutaDiPagamento_RisolviTesto::Clear() {
    FPO_Weak = nullptr;
    FPayment_Weak = nullptr;
    FPaymentNum = 0;
    FRicevutaFiscaleNumero.clear();
    FRow_Price.clear();
}

// The rows are fixed lines about one payment, not purchase rows: amount, date, description and,
// when the payment is tied to a purchase, its number. An empty description still takes its row.
// The count must match the cases under %POS_ITEM%.
int32_t TStampa_RicevutaDiPagamento_RisolviTesto::Get_POS_RowsCount() const {
    if (!FPayment_Weak) return 0;
    return FPayment_Weak->Sorgente_POSAcquisto_NumeroProgressivo > 0 ? 4 : 3;
}

QString TStampa_RicevutaDiPagamento_RisolviTesto::GetTextValue(const TRicevuta_ModelloDiStampa* a_model,
                                                               const QString& a_tag, int32_t a_rowIndexBase1) {
    const bool a6 = IsA6(a_model);
    if (a_tag == u"%DOCUMENT_NUMBER_DATE%")
        return TStampa_RisolviTesto_Comune::DocumentNumberDate(FPO_Weak, FRicevutaFiscaleNumero, FIntestazioneDelDocumento);
    if (a_tag == u"%CUSTOMER%") return TStampa_RisolviTesto_Comune::Customer(FPO_Weak);
    if (a_tag == u"%BOOKING_NUMBER_DATE%") {
        if (!FPO_Weak) return QString();
        QString t;
        // The code is added only beside a receipt number; without one, the document line above
        // already shows it.
        if (!FRicevutaFiscaleNumero.isEmpty() && !FPO_Weak->Codice.isEmpty()) t += FPO_Weak->Codice + u", "_s;
        QStringList spots;
        // Needed for the short A6 labels only. The shared pointer is held through the loop because
        // topo points into it.
        const std::shared_ptr<const TCalvexa_Dati> dati = a6 ? TCalvexa_TieniDati::Dati() : nullptr;
        const TTopologia* topo = dati ? dati->Topologia.get() : nullptr;
        if (const TElencoDi_PosizioneSullaSpiaggia* l = FPO_Weak->PosizioniSullaSpiaggia())
            for (const TPosizioneSullaSpiaggia* p : l->ToArray()) {
                if (!p || p->IsDeleted()) continue;
                if (!a6) {
                    spots << SpotId_ResolveDisplayText(p->CellaId);
                    continue;
                }
                QString s;
                if (const TCellaNelSettore* c = topo ? topo->TrovaCella_SoloCella(p->CellaId) : nullptr) {
                    // On A6 the shortest label is used: the spot's code, else its number within
                    // the sector, else its general number.
                    if (!c->Codice.isEmpty())
                        s = c->Codice;
                    else if (c->NumeroNelSettore >= 1)
                        s = QString::number(c->NumeroNelSettore);
                    else if (c->Numero > 0)
                        s = QString::number(c->Numero);
                }
                spots << s;
            }
        t += spots.join(u',') + u' ';
        // A6 gives bare days, as in "5/8 - 12/8"; the larger sizes introduce the stay with a word
        // and use full dates.
        if (a6)
            t += GiornoMese(FPO_Weak->DataOraDa()) + u" - "_s + GiornoMese(FPO_Weak->DataOraA());
        else
            t += u"Permanenza: "_s + DataTesto(FPO_Weak->DataOraDa()) + u" - "_s + DataTesto(FPO_Weak->DataOraA());
        return t;
    }
    if (a_tag == u"%POS_ITEMS_COLUMNS_NAME%") {
        const TPrinterPageSizeEnum s = a_model ? a_model->FPage.Size : TPrinterPageSizeEnum::pps_NonSpecificato;
        return s == TPrinterPageSizeEnum::pps_NonSpecificato ? QString() : u"Descrizione del pagamento"_s;
    }
    if (a_tag == u"%POS_ITEM%") {
        // Only row 1 sets a price, so clearing here keeps the amount from being repeated beside
        // the rows after it.
        FRow_Price.clear();
        if (!FPayment_Weak) return QString();
        switch (a_rowIndexBase1) {
            case 1:
                FRow_Price = Ricevuta_AmountText(FPayment_Weak->Importo, a6);
                return Format(u"Ricevuto pagamento num. %d"_s, {FPayment_Weak->PosizioneOrdinale});
            case 2: return u"  "_s + Format(u"in data %s"_s, {DateTimeToStr(FPayment_Weak->DataOraOperazione)});
            case 3: {
                if (FPayment_Weak->Descrizione.trimmed().isEmpty()) return QString();
                QStringList lines;
                // Keeps the first two lines that are not blank, indented, and cuts the whole at
                // 160 characters to bound the height of the row. "A", a blank line, "B" and "C"
                // give "A" and "B".
                for (const QString& l : FPayment_Weak->Descrizione.split(u'\n')) {
                    if (l.trimmed().isEmpty()) continue;
                    lines << u"  "_s + l;
                    if (lines.size() == 2) break;
                }
                return lines.join(u'\n').left(160);
            }
            case 4: {
                if (FPayment_Weak->Sorgente_POSAcquisto_NumeroProgressivo <= 0) return QString();
                QString t = u"  "_s;
                const TPOS_Acquisto* a = FPO_Weak && FPO_Weak->POS_Acquisti()
                                             ? FPO_Weak->POS_Acquisti()->Find_ByNumeroProgressivo(
                                                   FPayment_Weak->Sorgente_POSAcquisto_NumeroProgressivo)
                                             : nullptr;
                // The purchase is looked up again by number; if the booking does not have it, the
                // row holds just the indent.
                if (a) t += Format(u"per acquisto num. %d"_s, {a->NumeroProgressivo});
                return t;
            }
            default: return QString();
        }
    }
    if (a_tag == u"%POS_ITEM_PRICE%") return FRow_Price;
    if (a_tag == u"%TOTALE_PRIMA_DELLO_SCONTO%") return u"Subtotale"_s;
    if (a_tag == u"%TOTALE_SCONTO%") return u"Sconto"_s;
    // These two amounts have no meaning for a payment and no band of the payment model asks for
    // them; they are empty so that the tag itself is not printed.
    if (a_tag == u"%TOTALE_PRIMA_DELLO_SCONTO_VALORE%" || a_tag == u"%TOTALE_SCONTO_VALORE%") return QString();
    // The totals are those of the whole booking as it stands, not of this payment, so the label
    // carries today's date.
    if (a_tag == u"%TOTALE_DOPO_LO_SCONTO%") return Format(u"Totale acquisti al %s"_s, {DateToStr(TClock::Today())});
    // A missing booking shows "ERR!" in the totals, so that it cannot be mistaken for a zero
    // amount.
    if (a_tag == u"%TOTALE_DOPO_LO_SCONTO_VALORE%")
        return FPO_Weak ? Ricevuta_AmountText(FPO_Weak->TotaleDaPagare, a6) : u"ERR!"_s;
    if (a_tag == u"%TOTALE_ANTICIPO%") return u"Totale versato"_s;
    if (a_tag == u"%TOTALE_ANTICIPO_VALORE%") return FPO_Weak ? Ricevuta_AmountText(FPO_Weak->TotalePagato, a6) : u"ERR!"_s;
    if (a_tag == u"%TOTALE_RIMANE_DA_PAGARE%") return u"Rimane da pagare"_s;
    if (a_tag == u"%TOTALE_RIMANE_DA_PAGARE_VALORE%") {
        if (!FPO_Weak) return u"ERR!"_s;
        // The paid flag goes before the amount: a booking marked as paid shows "Pagato." whatever
        // its remainder is.
        if (FPO_Weak->Pagato) return u"Pagato."_s;
        return Ricevuta_AmountText(FPO_Weak->TotaleResiduo, a6);
    }
    // Tags of the booking receipt's A6 page. Without this line they would reach the return below
    // and be printed as they are.
    if (a_tag == u"%A6_SCONTO_E_TOTALE%" || a_tag == u"%A6_VERSATO_E_RESIDUO%") return QString();
    return a_tag;
}
