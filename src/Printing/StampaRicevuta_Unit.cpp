/*
 * Turns a booking's purchase or one of its payments into a printed sheet. The public methods draw
 * a number when one is wanted, prepare a text resolver and hand it to a TRun together with a
 * template function. Esegui sets up the printer and opens the job, then StampaDocumento,
 * StampaBanda and StampaElementi draw it from the outside in. Layout measures are centimetres and
 * millimetres and become pixels through the run's TPrinterInfo, which must exist before any
 * drawing. The page provider outlives a run and sits behind a mutex. A true result can still carry
 * a warning in the error text.
 */
#include "Printing/StampaRicevuta_Unit.h"

#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <mutex>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/Stampa_Ricevuta/Stampa_RisolviTesto_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaRicevuta_Unit_detail {

// The room between a frame's lines and its text.
constexpr float kPaddingCm = 0.1f;

// A line whose last words are pushed to the right with a run of blanks, as the column titles
// above the rows are: its two parts, for the two ends of the box.
bool RigaIncolonnata(const QString& a_text, QString& a_left, QString& a_right) {
    // Eight blanks is the threshold: "Voce", ten blanks, "Importo" gives "Voce" and "Importo",
    // while seven blanks leave the text whole. The first group is greedy, so with several long
    // runs the split falls at the last one. Text with words on two lines does not match, and then
    // both outputs stay untouched.
    static const QRegularExpression riga(u"^([^\\n]*\\S) {8,}(\\S[^\\n]*)$"_s);
    const QRegularExpressionMatch m = riga.match(a_text);
    if (!m.hasMatch()) return false;
    a_left = m.captured(1);
    a_right = m.captured(2).trimmed();
    return true;
}

// A static inside the function is built on first use, and thread-safely, so the lock works even
// when another static object installs a provider during start-up.
std::mutex& ProviderLock() {
    static std::mutex m;
    return m;
}
// Hands out a bare reference, so the caller must hold ProviderLock() for as long as it reads or
// assigns through it.
TStampa_Dispositivo::TProvider& Provider() {
    static TStampa_Dispositivo::TProvider p;
    return p;
}

// Starts with a line break because it is appended to a finished sentence in the two text builders
// below.
const QString kComeImpostare =
    u"\nPer impostare il formato di stampa:\nNel menu principale dell'applicazione, selezionare \"Altro\", quindi premere il pulsante \"Formato stampa per ricevuta\"."_s;

// The texts in which the two printers differ.
struct TTesti {
    // Steers more than wording: in Esegui it also moves the driver check to the front, gives the
    // "do not print" mode a message, sets the job title and makes unreadable DPI an exception.
    bool Pagamento = false;
    // Used by the public methods before a run starts; Esegui itself takes the configuration as
    // present.
    QString ConfigurazioneAssente;
    // A notice and not a failure: it goes out through the error text while the print carries on
    // and may return true.
    QString Predefinite;
    QString DialogoAnnullato;
    QString NessunaStampante;
};

TTesti TestiRicevuta() {
    return {false, u"Configurazione di stampa assente."_s,
            u"La ricevuta è stata stampata utilizzando delle impostazioni predefinite."_s + kComeImpostare,
            u"Non è possibile stampare la ricevuta perché è stata annullata la finestra di configurazione della stampante."_s,
            u"Non è possibile stampare la ricevuta perché non è stata trovata una stampante."_s};
}

TTesti TestiPagamento() {
    return {true, u"Configurazione di stampa assente!"_s,
            u"La ricevuta di pagamento è stata stampata utilizzando delle impostazioni predefinite."_s + kComeImpostare,
            u"Non è possibile stampare la ricevuta di pagamento perché è stata annullata la finestra di configurazione della stampante."_s,
            u"Non è possibile stampare la ricevuta di pagamento perché non è stata trovata una stampante."_s};
}

// The next receipt number. Empty with a reason: the numbering refused; empty without one: the
// receipt prints unnumbered.
QString NumeroRicevuta(QString& a_errore) {
    // Cleared first, so that a reason found afterwards comes from this call. A missing repository
    // or numbering gives an empty number with no reason, which callers accept and print without a
    // number.
    a_errore.clear();
    TClientSideRepositoryFactory factory;
    const auto repo = factory.CreateClientSideRepository();
    const auto numbering = repo ? repo->GetTicketNumberingRepository() : nullptr;
    return numbering ? numbering->GetNextNumber_WithReason(a_errore) : QString();
}

// One print run: everything it uses is its own.
class TRun {
public:
    // The texts are copied, so a temporary may be passed, but the resolver is kept by reference
    // and must outlive the run. Both callers declare it before the run for that reason.
    TRun(const TTesti& a_testi, IStampa_RisolviTesto& a_resolver) : FTesti(a_testi), FResolver(a_resolver) {}

    using TTemplate = std::function<std::unique_ptr<TRicevuta_ModelloDiStampa>(
        TStampaRicevutaComeEnum, const TCfgPrint_PageLayout*, const TGrigliaArredi_Stampa_Margin*)>;

    // The template function is called once for each document on the sheet, with that document's
    // margins. False with an empty text means that the configuration says not to print.
    bool Esegui(IPrintReceiptOptionsAndLayouts* a_cfg, bool a_demo, const TTemplate& a_template, QString& AErrorText);

private:
    void StampaDocumento(TRicevuta_ModelloDiStampa* a_doc);
    float StampaBanda(TRicevuta_ModelloDiStampa* a_doc, int a_index, TPE_OrizontalBand* a_band);
    void StampaElementi(TRicevuta_ModelloDiStampa* a_doc, TPE_OrizontalBand* a_band, float a_top, float a_h, int32_t a_row);
    QRectF Align(const QRectF& r) const { return TPrinterHelper::RectF_AlignToPixel(FPrinter.get(), r); }

    TTesti FTesti;
    IStampa_RisolviTesto& FResolver;
    // Created in Esegui and used by the drawing methods, which rely on its job being open.
    std::unique_ptr<TPrinter> FPrinter;
    // Converts centimetres to pixels. Built after BeginDoc, once orientation and DPI are settled;
    // the drawing methods dereference it unchecked.
    std::unique_ptr<TPrinterInfo> FInfo;
    TPrinterPageSize FSheet = TPrinterPageSize::pps_NotSpecified;
    // The printable area in pixels for the document being drawn, worked out afresh for each one.
    TPrintableArea FArea;
    // Both in centimetres. FUsed counts the height taken by the bands so far, while FTop is
    // measured from the sheet's edge and includes the top margin: with a 1.0 margin and a first
    // band of 2.5 they become 2.5 and 3.5.
    float FUsed = 0, FTop = 0;
    // Purchase rows that found no room in the document drawn last; StampaDocumento sets it back to
    // zero.
    int32_t FRigheNonStampate = 0;
};

// Runs the whole job: mode, layout, printer, paper, orientation, then the drawing between BeginDoc
// and EndDoc. a_cfg must not be null, which both callers check. AErrorText must arrive empty,
// because some paths leave it as it is.
bool TRun::Esegui(IPrintReceiptOptionsAndLayouts* a_cfg, bool a_demo, const TTemplate& a_template, QString& AErrorText) {
    using M = TStampaRicevutaComeEnum;
    using O = TCfgPrint_PrinterOrientationEnum;
    const M mode = a_cfg->GetPrintAs();
    // A payment receipt looks for the driver before anything else, so a missing driver is reported
    // even when the mode is set not to print.
    if (FTesti.Pagamento) {
        FPrinter = TPrinter::Create();
        if (!FPrinter) {
            AErrorText = u"Driver di stampa assente."_s;
            return false;
        }
    }
    // For a booking receipt this is a quiet refusal: false, with the text left empty, lets the
    // caller tell a chosen "do not print" from an error.
    if (mode == M::src_NonStampare) {
        if (FTesti.Pagamento)
            AErrorText = u"Non è possibile stampare la ricevuta di pagamento perché non è impostato il formato di stampa."_s +
                         u"\nNel menu principale dell'applicazione, selezionare \"Altro\", quindi premere il pulsante \"Formato stampa per ricevuta\"."_s;
        return false;
    }
    // A mode no screen offers (a configuration made in code): said, not raised from the paper size.
    if (uint8_t(mode) > uint8_t(M::src_DueCopie_A6portrait_In_A5landscape)) {
        AErrorText = Format(u"La modalità di stampa %d non esiste: scegliere il formato predefinito nella configurazione di stampa della "
                            u"ricevuta."_s,
                            {int(mode)});
        return false;
    }
    FSheet = TStampaRicevutaComeEnum_Helper::PrintAs_to_PaperSizeEnum(mode);
    const TCfgPrint_PageLayout* found = a_cfg->FindLayout(mode);
    // The default layout is added to the caller's configuration object, not just used here, so the
    // next print with that object finds it and gives no notice.
    if (!found) {
        a_cfg->AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(mode));
        found = a_cfg->FindLayout(mode);
        AErrorText = FTesti.Predefinite;
    }
    // The run works on its own copy, so changes to the configuration while the dialog is open or
    // the page is drawn cannot reach it.
    const std::unique_ptr<TCfgPrint_PageLayout> layout = found->DeepClone();
    // A payment run already has its printer from the check at the top.
    if (!FPrinter) FPrinter = TPrinter::Create();
    if (!FPrinter) {
        AErrorText = u"Non è possibile stampare perché non è stato installato il Driver di stampa."_s;
        return false;
    }
    TPrinter* p = FPrinter.get();
    // The reasons for a failed selection are dropped on purpose: what counts is whether a printer
    // is active afterwards, and without one the dialog below lets the operator pick.
    QString ignored;
    if (!layout->FDeviceName.isEmpty())
        (void)TPrinterHelper::SetActivePrinter_ByDeviceName(p, layout->FDeviceName, ignored);
    else
        (void)TPrinterHelper::SelectDefaultPrinter(p, ignored);
    TPrinterHelper::SelectFirstDPIIndex(p);
    const QString errPagina = u"Errore: Impossibile impostare la dimensione della pagina."_s;
    // Set before the dialog so that it opens on the right paper. Without an active printer there
    // is nothing to set yet, and the call further down does it.
    if (p->ActivePrinter() && !TPrinterHelper::SetPageSize_Temporary(p, FSheet)) {
        AErrorText = errPagina;
        return false;
    }
    // A fixed orientation is set here for the dialog and again after it, so the layout has the
    // last word over what the operator picks there.
    if (layout->FPrinterOrientation == O::cp_po_Portrait) p->Orientation = TPrinterOrientation::poPortrait;
    if (layout->FPrinterOrientation == O::cp_po_Landscape) p->Orientation = TPrinterOrientation::poLandscape;
    // Opens when the layout asks for it, or when no printer could be selected. Cancelling ends the
    // run before any job exists, so there is nothing to abort.
    if (!p->ActivePrinter() || layout->FShowPrintDialog) {
        if (!TPrinterLayer::ExecuteDialog(*p)) {
            AErrorText = FTesti.DialogoAnnullato;
            return false;
        }
        if (!p->ActivePrinter()) {
            AErrorText = FTesti.NessunaStampante;
            return false;
        }
    }
    // The dialog may have switched to a printer whose resolution has not been chosen yet, shown by
    // a negative index.
    if (p->ActivePrinter()->DPIIndex < 0) TPrinterHelper::SelectFirstDPIIndex(p);
    // Repeated because the printer may have changed in the dialog, and the size set earlier
    // belonged to the previous one.
    if (!TPrinterHelper::SetPageSize_Temporary(p, FSheet)) {
        AErrorText = errPagina;
        return false;
    }
    // The documents of the mode, the orientation, the copies and the turn.
    std::unique_ptr<TRicevuta_ModelloDiStampa> first = a_template(mode, layout.get(), &layout->FMarginA);
    // A4 mode gets its second copy from the printer's copy count; the other modes draw a second
    // document, with the B margins, beside the first on the same sheet.
    std::unique_ptr<TRicevuta_ModelloDiStampa> second;
    if (mode != M::src_UnaCopia_A4portrait) second = a_template(mode, layout.get(), &layout->FMarginB);
    const O o = layout->FPrinterOrientation;
    // With an automatic orientation the mode decides: one A4 is portrait and two A5 on an A4 are
    // landscape. The A6 mode is left alone here and may be turned through the angle below.
    const bool auto_ = o == O::cp_po_NonSpecificato || o == O::cp_po_Automatico_RuotaASinistra || o == O::cp_po_Automatico_RuotaADestra;
    if (mode == M::src_UnaCopia_A4portrait && auto_) p->Orientation = TPrinterOrientation::poPortrait;
    if (mode == M::src_DueCopie_A5portrait_In_A4landscape && auto_) p->Orientation = TPrinterOrientation::poLandscape;
    if (o == O::cp_po_Portrait) p->Orientation = TPrinterOrientation::poPortrait;
    if (o == O::cp_po_Landscape) p->Orientation = TPrinterOrientation::poLandscape;
    // A real A4 receipt comes out twice and a demo once. Modes that already hold two documents on
    // the sheet must stay at 1, or four receipts would come out.
    p->Copies = mode == M::src_UnaCopia_A4portrait ? (a_demo ? 1 : 2) : 1;
    const float offset = mode == M::src_UnaCopia_A4portrait ? 0.0f : layout->FOffsetX_cm;
    int32_t angle = 0;
    // Turns the drawing only if the layout asks for automatic rotation and the device does not
    // suit A5 landscape: -90 degrees to the left, 90 to the right. A fixed or unspecified
    // orientation keeps the angle at 0.
    if (mode == M::src_DueCopie_A6portrait_In_A5landscape &&
        (o == O::cp_po_Automatico_RuotaASinistra || o == O::cp_po_Automatico_RuotaADestra) &&
        A5_OrientamentoNonCompatibile(p, layout->FDeviceName, nullptr))
        angle = o == O::cp_po_Automatico_RuotaASinistra ? -90 : 90;
    p->Title = FTesti.Pagamento ? u"Ricevuta di pagamento"_s : u"Ricevuta"_s;

    QString reason;
    // From a successful BeginDoc onwards each path has to close the job with EndDoc or Abort.
    if (!p->BeginDoc(reason)) {
        AErrorText = reason.isEmpty() ? u"Printer.Canvas.BeginScene() failed."_s : reason;
        return false;
    }
    bool result = false;
    try {
        // Done before the first drawing call, so that both documents are turned alike.
        if (angle != 0) TPrinterHelper::Rotate(p, angle);
        int32_t x = 0, y = 0;
        // Without the resolution no measure can be converted. The payment run throws and goes
        // through the catch below; the booking run sets its text and falls to the Abort after the
        // block.
        if (!TPrinterHelper::ActivePrinter_ReadDPI(p, FSheet, x, y)) {
            if (FTesti.Pagamento) throw Exception(u"CreatePrinterInfo(): ActivePrinter_ReadDPI() failed"_s);
            AErrorText = u"Non è possibile stampare la ricevuta perché il driver della stampante non restituisce informazioni sufficienti."_s;
        } else {
            FInfo = std::make_unique<TPrinterInfo>(p->Orientation, p->PageWidth(), p->PageHeight(), x, y);
            StampaDocumento(first.get());
            // Read before the second document is drawn, because StampaDocumento resets the count.
            // It also keeps the warning at the rows of one copy instead of adding up both.
            const int32_t nonStampate = FRigheNonStampate;
            if (second) {
                first.reset();
                // Shifts the whole second document to the right: the page area, the images and the
                // elements all start from this offset.
                second->FPage.OffsetX_cm = offset;
                StampaDocumento(second.get());
            }
            if (nonStampate > 0) {
                // Keeps the notice about the default layout, if there is one, and adds this
                // warning below it. The print still counts as done.
                if (!AErrorText.isEmpty()) AErrorText += u"\n\n"_s;
                AErrorText += Format(u"Attenzione: %d righe dell'acquisto non sono state stampate per mancanza di spazio nella pagina."_s,
                                     {nonStampate});
            }
            result = true;
        }
    } catch (...) {
        // The job is dropped and the resolver emptied before the exception travels on to the
        // public method, which turns it into text.
        p->Abort();
        FResolver.Clear();
        throw;
    }
    if (result) {
        // Only EndDoc confirms the print. If it fails, its reason replaces any notice or warning
        // gathered so far.
        if (QString motivo; !p->EndDoc(&motivo)) {
            AErrorText = motivo.isEmpty() ? u"La stampa non è stata completata."_s : motivo;
            result = false;
        }
    } else {
        p->Abort();
    }
    FResolver.Clear();
    return result;
}

// Draws one document: page background and frame first, so that the bands lie on top, then the
// bands from top to bottom. It resets the area and the counters, which lets one run draw two
// documents.
void TRun::StampaDocumento(TRicevuta_ModelloDiStampa* a_doc) {
    const TPrinterPageDescription& pg = a_doc->FPage;
    const TPrinterInfo& i = *FInfo;
    FArea = TPrintableArea();
    FArea.PageStartX = i.H_Cm_to_Pixels(pg.OffsetX_cm + pg.MarginLeft_cm);
    FArea.PageStartY = i.V_Cm_to_Pixels(pg.MarginTop_cm);
    const float pw = TPageSizeEnumHelper::PageSize_to_WidthCm(pg.Size), ph = TPageSizeEnumHelper::PageSize_to_HeightCm(pg.Size);
    if (pg.Size != TPrinterPageSizeEnum::pps_A6) {
        // Each measure is converted on its own and then subtracted, so margins and sheet are
        // rounded separately.
        FArea.PageAvailableWidth = i.H_Cm_to_Pixels(pw) - i.H_Cm_to_Pixels(pg.MarginLeft_cm) - i.H_Cm_to_Pixels(pg.MarginRight_cm);
        FArea.PageAvailableHeight = i.V_Cm_to_Pixels(ph) - i.V_Cm_to_Pixels(pg.MarginTop_cm) - i.V_Cm_to_Pixels(pg.MarginBottom_cm);
    } else {
        FArea.PageAvailableWidth = i.V_Cm_to_Pixels(pw) - i.H_Cm_to_Pixels(pg.MarginLeft_cm) - i.H_Cm_to_Pixels(pg.MarginRight_cm);
        FArea.PageAvailableHeight = i.H_Cm_to_Pixels(ph) - i.V_Cm_to_Pixels(pg.MarginTop_cm) - i.V_Cm_to_Pixels(pg.MarginBottom_cm);
    }
    const QRectF area = Align(FArea.GetPageRectF());
    TFmxPrinting_Draw_Helper::DrawBackground(FPrinter->Canvas(), pg.BackgroundColor, area);
    if (pg.FBox.Visible) TFmxPrinting_Draw_Helper::DrawBox(FPrinter->Canvas(), 0xFF000000u, area);
    FUsed = 0;
    FTop = pg.MarginTop_cm;
    FRigheNonStampate = 0;
    // The index goes along because a repeating band needs to know which bands come after it. A
    // height of 0 leaves both counters where they are.
    for (int b = 0; b < int(a_doc->FBands.size()); ++b) {
        const float h = StampaBanda(a_doc, b, a_doc->FBands[size_t(b)].get());
        FUsed += h;
        FTop += h;
    }
}

// Returns the height in centimetres that the band takes from the page. Zero means that it is
// skipped and the next band moves up into its place.
float TRun::StampaBanda(TRicevuta_ModelloDiStampa* a_doc, int a_index, TPE_OrizontalBand* a_band) {
    if (!a_band->FVisible) return 0;
    // An image band with next to no height counts as switched off and is not even given a
    // background.
    if (!a_band->FImageName.isEmpty() && a_band->FHeight_cm <= 0.1f) return 0;
    const TPrinterPageDescription& pg = a_doc->FPage;
    const TPrinterInfo& i = *FInfo;
    float h = a_band->FHeight_cm;
    // A repeating band takes what the others leave: with 27.7 cm available, 6.0 used above and 5.2
    // needed below, it gets 16.5. Its own FHeight_cm is then the height of one row.
    if (a_band->FRipeti) h = pg.GetAvailableHeightCm() - FUsed - a_doc->CalcolaAltezzaCmDelleBandeSuccessiveA(a_index);
    const QRectF rect = Align(QRectF(FArea.PageStartX, i.V_Cm_to_Pixels(FTop), FArea.PageAvailableWidth, i.V_Cm_to_Pixels(h)));
    TFmxPrinting_Draw_Helper::DrawBackground(FPrinter->Canvas(), a_band->FBackgroundColor, rect);
    if (a_band->FBox.Visible) TFmxPrinting_Draw_Helper::DrawBox(FPrinter->Canvas(), 0xFF000000u, rect);
    // An image band holds nothing but its image. If the file is missing or unreadable, the height
    // is returned all the same, so the bands below do not move.
    if (!a_band->FImageName.isEmpty()) {
        if (QFileInfo(a_band->FImageName).isFile()) {
            const QImage img(a_band->FImageName);
            const float avail = pg.GetAvailableWidthCm();
            const QRectF r = Align(QRectF(i.H_Cm_to_Pixels(pg.OffsetX_cm + pg.MarginLeft_cm + a_band->FPaddingLeft_cm),
                                          i.V_Cm_to_Pixels(FTop + a_band->FPaddingTop_cm),
                                          i.H_Cm_to_Pixels(avail - (a_band->FPaddingLeft_cm + a_band->FPaddingRight_cm)),
                                          i.V_Cm_to_Pixels(h - (a_band->FPaddingTop_cm + a_band->FPaddingBottom_cm))));
            if (!img.isNull() && FPrinter->Canvas()) FPrinter->Canvas()->drawImage(r, img);
        }
        return h;
    }
    // Row 0 tells the resolver that the text belongs to no purchase row; real rows start at 1.
    if (!a_band->FRipeti) {
        StampaElementi(a_doc, a_band, FTop, h, 0);
        return h;
    }
    const int32_t count = FResolver.Get_POS_RowsCount();
    // A band without a row height still has to advance, or all its rows would be printed over each
    // other.
    const float step = a_band->FHeight_cm > 0 ? a_band->FHeight_cm : 0.8f;
    float top = FTop, room = h;
    for (int32_t row = 1; row <= count; ++row) {
        StampaElementi(a_doc, a_band, top, a_band->FHeight_cm, row);
        top += step;
        room -= step;
        // Checked after each row, so the first is drawn whatever the room. With 3.0 cm, a step of
        // 0.8 and five rows, 0.6 cm is left after the third: the loop stops and reports two rows
        // missing.
        if (row < count && step > room) {
            FRigheNonStampate = count - row;
            break;
        }
    }
    // The reserved height and not the height of the rows, so the bands that follow keep their
    // place even for a purchase with one row.
    return h;
}

// Draws a band's elements for one row. a_top and a_h are centimetres, while element positions and
// sizes are millimetres, hence the divisions by 10.
void TRun::StampaElementi(TRicevuta_ModelloDiStampa* a_doc, TPE_OrizontalBand* a_band, float a_top, float a_h,
                          int32_t a_row) {
    const TPrinterPageDescription& pg = a_doc->FPage;
    const TPrinterInfo& i = *FInfo;
    const float x0 = pg.OffsetX_cm + pg.MarginLeft_cm;
    const float avail = pg.GetAvailableWidthCm();
    for (const auto& e : a_band->FItems) {
        // A zero width means the full printable width, and a zero height below means the height of
        // the band or row.
        const float w = e->W_MM == 0 ? avail : float(e->W_MM) / 10.0f;
        const float hh = e->H_MM == 0 ? a_h : float(e->H_MM) / 10.0f;
        // A right-aligned element is placed against the right margin and its X_MM is ignored:
        // starting at 1.0 with 19.0 available, a width of 3.0 puts its left edge at 17.0.
        const int32_t left = e->HAlign == TTextAlign::Trailing ? i.H_Cm_to_Pixels(x0 + avail - w)
                                                               : i.H_Cm_to_Pixels(x0 + float(e->X_MM) / 10.0f);
        const QRectF r = Align(QRectF(left, i.V_Cm_to_Pixels(a_top + float(e->Y_MM) / 10.0f), i.H_Cm_to_Pixels(w), i.V_Cm_to_Pixels(hh)));
        TFmxPrinting_Draw_Helper::DrawBackground(FPrinter->Canvas(), e->BackgroundColor, r);
        if (e->FBox.Visible) TFmxPrinting_Draw_Helper::DrawBox(FPrinter->Canvas(), 0xFF000000u, r);
        const QString text = FResolver.GetTextValue(a_doc, e->Text, a_row);
        // The nearest size that is set wins: element, band, then document. With none of them, A6
        // pages use 12 and the others 14.
        float size = e->FontSize > 0 ? e->FontSize
                     : a_band->FFontSize > 0 ? a_band->FFontSize
                     : a_doc->FFontSize > 0 ? a_doc->FFontSize
                     : pg.Size == TPrinterPageSizeEnum::pps_A6 ? 12.0f
                                                              : 14.0f;
        // Inside a frame the text keeps off its lines.
        const double pad = e->FBox.Visible && r.width() > 4 * i.H_Cm_to_Pixels(kPaddingCm) ? i.H_Cm_to_Pixels(kPaddingCm) : 0;
        // Only the sides are drawn in. A framed box no wider than four paddings gets none, since
        // the padding would eat up much of its text.
        const QRectF t = r.adjusted(pad, 0, -pad, 0);
        QString testoSinistra, testoDestra;
        // Both parts are drawn on one line, without wrapping and whatever the element's own
        // alignment.
        if (RigaIncolonnata(text, testoSinistra, testoDestra)) {
            // Its last words end where the amounts below end, the first stay where they are.
            const QFontMetricsF fm(TFmxPrinting_Draw_Helper::Font(u"Arial"_s, size, e->FontBold, false), FPrinter->Canvas()->device());
            // The right part gets its natural width but at most half the box, so a long title
            // cannot push out the left one. In a box of 400 with a right part of 90 and a gap of
            // 12, the left part keeps 298.
            const double w = std::min(t.width() / 2, fm.horizontalAdvance(testoDestra));
            const double gap = i.H_Cm_to_Pixels(kPaddingCm);
            TFmxPrinting_Draw_Helper::DrawText(FPrinter.get(), FSheet, QRectF(t.left(), t.top(), std::max(0.0, t.width() - w - gap), t.height()),
                                               testoSinistra, 0, 0, e->Color, u"Arial"_s, size, e->FontBold, false, false, TTextAlign::Leading,
                                               e->VAlign);
            TFmxPrinting_Draw_Helper::DrawText(FPrinter.get(), FSheet, QRectF(t.right() - w, t.top(), w, t.height()), testoDestra, 0, 0,
                                               e->Color, u"Arial"_s, size, e->FontBold, false, false, TTextAlign::Trailing, e->VAlign);
            continue;
        }
        TFmxPrinting_Draw_Helper::DrawText(FPrinter.get(), FSheet, t, text, 0, 0, e->Color, u"Arial"_s, size, e->FontBold, false,
                                           e->WordWrap, e->HAlign, e->VAlign);
    }
}

// The last return serves the A6 mode: Esegui has already turned away the "do not print" mode and
// the values beyond the known ones.
std::unique_ptr<TRicevuta_ModelloDiStampa> TemplateRicevuta(TStampaRicevutaComeEnum m, const TCfgPrint_PageLayout* l,
                                                            const TGrigliaArredi_Stampa_Margin* g) {
    if (m == TStampaRicevutaComeEnum::src_UnaCopia_A4portrait) return TRicevuta_ModelloDiStampa_Factory::Create_Standard_A4(l, g);
    if (m == TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape)
        return TRicevuta_ModelloDiStampa_Factory::Create_Standard_A5(l, g);
    return TRicevuta_ModelloDiStampa_Factory::Create_Standard_A6(l, g);
}

}  // namespace StampaRicevuta_Unit_detail

using namespace StampaRicevuta_Unit_detail;

// Replaces whatever provider was there; an empty function takes it out again, and Installato()
// then answers false.
void TStampa_Dispositivo::Install(TProvider a_provider) {
    std::lock_guard lock(ProviderLock());
    Provider() = std::move(a_provider);
}

bool TStampa_Dispositivo::Installato() {
    std::lock_guard lock(ProviderLock());
    return bool(Provider());
}

// Returns null with a reason when no provider is installed or when it throws; otherwise the
// provider's own result and message pass through unchanged.
std::unique_ptr<QPagedPaintDevice> TStampa_Dispositivo::Crea(const QString& a_titolo, QString& a_errore) {
    TProvider p;
    {
        // Copied under the lock and called outside it: a slow provider holds nobody up, and one
        // that calls Install() itself does not deadlock on the mutex.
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

// ---- booking receipt

TStampaRicevuta& TStampaRicevuta::Instance() {
    // The object has no fields, so sharing it between threads shares no print state.
    static TStampaRicevuta instance;
    return instance;
}

bool TStampaRicevuta::Stampa(const TPrenotazione* a_po, int32_t a_acquistoNumProgressivo, bool a_usaNumerazione,
                             bool a_demo, QString& AErrorText) {
    try {
        // Stays alive in this scope until the print returns, since the overload receives a bare
        // pointer. The catch here covers a failed load; the overload handles its own errors.
        const auto cfg = TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default();
        return Stampa(cfg.get(), a_po, a_acquistoNumProgressivo, a_usaNumerazione, a_demo, AErrorText);
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

bool TStampaRicevuta::Stampa(IPrintReceiptOptionsAndLayouts* a_printCfg, const TPrenotazione* a_po,
                             int32_t a_acquistoNumProgressivo, bool a_usaNumerazione, bool a_demo, QString& AErrorText) {
    AErrorText.clear();
    try {
        // Has to be a named local: it then lasts through the numbering and the print, while an
        // unnamed temporary would end on this very line.
        const TCalvexa_TieniDati tieni;
        QString numero;
        // A demo never draws a number, even when numbering is asked for. An empty number with a
        // reason stops the receipt here, before a printer is touched.
        if (a_usaNumerazione && !a_demo) {
            QString why;
            numero = NumeroRicevuta(why);
            if (numero.isEmpty() && !why.isEmpty()) {
                AErrorText = why;
                return false;
            }
        }
        if (!a_printCfg) {
            AErrorText = TestiRicevuta().ConfigurazioneAssente;
            return false;
        }
        // Declared before the run, which keeps a reference to it, and filled before Esegui asks it
        // for texts and row counts.
        TStampa_RisolviTesto resolver;
        resolver.Prepara(a_po, a_acquistoNumProgressivo, numero, a_printCfg);
        TRun run(TestiRicevuta(), resolver);
        return run.Esegui(a_printCfg, a_demo, TemplateRicevuta, AErrorText);
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

// ---- payment receipt

TStampaRicevuta_perPagamento& TStampaRicevuta_perPagamento::Instance() {
    static TStampaRicevuta_perPagamento instance;
    return instance;
}

bool TStampaRicevuta_perPagamento::Stampa_RicevutaDiPagamento(const TPrenotazione* a_po, int32_t APayment_Num,
                                                              int32_t APrintMode, bool a_demo, QString& AErrorText) {
    AErrorText.clear();
    // Checked before the configuration is loaded, and again in the overload, which can be called
    // directly.
    if (APrintMode < 0 || APrintMode > 3) {
        AErrorText = Format(u"Stampa della ricevuta di pagamento: Modalità di stampa non implementata: %d"_s, {APrintMode});
        return false;
    }
    try {
        const auto cfg = TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default();
        return Stampa_RicevutaDiPagamento(cfg.get(), a_po, APayment_Num, APrintMode, a_demo, AErrorText);
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

bool TStampaRicevuta_perPagamento::Stampa_RicevutaDiPagamento(IPrintReceiptOptionsAndLayouts* a_printCfg,
                                                              const TPrenotazione* a_po, int32_t APayment_Num,
                                                              int32_t APrintMode, bool a_demo, QString& AErrorText) {
    AErrorText.clear();
    using P = TPrintPaymentReceipt_Mode;
    if (APrintMode < 0 || APrintMode > 3) {
        AErrorText = Format(u"Stampa della ricevuta di pagamento: Modalità di stampa non implementata: %d"_s, {APrintMode});
        return false;
    }
    const P mode = P(APrintMode);
    // Two independent choices packed in one value: 0 is number only, 1 number and totals, 2
    // neither, 3 totals only.
    const bool numerata = mode == P::pprm_PrintNum || mode == P::pprm_PrintNum_Totals;
    const bool totali = mode == P::pprm_PrintNum_Totals || mode == P::pprm_PrintNoNum_Totals;
    // No receipt for money that was never taken, and no number drawn for it.
    if (!a_po || !a_po->PagamentiList_SeEsiste() || !a_po->PagamentiList_SeEsiste()->FindBy_PosizioneOrdinale(APayment_Num)) {
        AErrorText = Format(u"Pagamento num. %d non trovato."_s, {APayment_Num});
        return false;
    }
    try {
        const TCalvexa_TieniDati tieni;
        QString numero;
        // Comes after the payment has been found, so a wrong payment number uses up no receipt
        // number.
        if (numerata && !a_demo) {
            QString why;
            numero = NumeroRicevuta(why);
            if (numero.isEmpty() && !why.isEmpty()) {
                AErrorText = why;
                return false;
            }
        }
        if (!a_printCfg) {
            AErrorText = TestiPagamento().ConfigurazioneAssente;
            return false;
        }
        TStampa_RicevutaDiPagamento_RisolviTesto resolver;
        resolver.Prepara_perRicevutaDiPagamento(a_po, APayment_Num, numero, a_printCfg);
        TRun run(TestiPagamento(), resolver);
        // The template signature has no place for the totals, so the lambda carries that choice to
        // the three page formats.
        return run.Esegui(
            a_printCfg, a_demo,
            [totali](TStampaRicevutaComeEnum m, const TCfgPrint_PageLayout* l, const TGrigliaArredi_Stampa_Margin* g) {
                if (m == TStampaRicevutaComeEnum::src_UnaCopia_A4portrait)
                    return TRicevutaDiPagamento_ModelloDiStampa_Factory::Create_Standard_A4(l, g, totali);
                if (m == TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape)
                    return TRicevutaDiPagamento_ModelloDiStampa_Factory::Create_Standard_A5(l, g, totali);
                return TRicevutaDiPagamento_ModelloDiStampa_Factory::Create_Standard_A6(l, g, totali);
            },
            AErrorText);
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}
