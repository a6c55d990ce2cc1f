/*
 * Lays out a list on A4 pages and prints it, taking the look from a TPrintListModel and the rows
 * from a data adapter. DrawList opens the document, turns the columns into rectangles in
 * centimetres, widens them to suit the texts and then runs the same page loop twice: once to count
 * the pages, once to draw them. Both passes share the row counters and must advance alike, or the
 * page total in the footer would be wrong. The adapter is therefore asked for the same rows
 * several times and must answer consistently. TPrintList_Printer::Print runs all this on a paint
 * device supplied by the caller, dressed up as a printer.
 */
#include "Printing/PrintListModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QPageLayout>
#include <QPageSize>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// The list keeps ownership; the returned pointer is for filling in the new column and stays valid
// while the list grows.
TPrint_ColumnDefinition* TPrint_ColumnDefinition_List::Add() {
    FItems.push_back(std::make_unique<TPrint_ColumnDefinition>());
    return FItems.back().get();
}

void TPrint_ColumnDefinition_List::Add(std::unique_ptr<TPrint_ColumnDefinition> a_column) {
    if (a_column) FItems.push_back(std::move(a_column));
}

// Ids should be unique: with duplicates the first column is found, and its texts and settings are
// used for the others too.
TPrint_ColumnDefinition* TPrint_ColumnDefinition_List::Find_ByColumnId(int32_t a_id) const {
    for (const auto& c : FItems)
        if (c->FColumnId_b1 == a_id) return c.get();
    return nullptr;
}

// The order of insertion is the order from left to right on paper; FPosition_b0 is not used for
// sorting.
std::vector<TPrint_ColumnDefinition*> TPrint_ColumnDefinition_List::ToArray() const {
    std::vector<TPrint_ColumnDefinition*> r;
    for (const auto& c : FItems) r.push_back(c.get());
    return r;
}

void TPrintListModel::Clear() {
    FPrinter.Clear();
    FPage.Clear();
    FHeaderMode = TPrintList_HeaderMode_Enum::pl_hm_None;
    FHeaderHeight_cm = 0;
    FGroupHeader_RowHeight_cm = 0;
    FRowHeight_cm = 0;
    FAlternateRowBackgroundColors = false;
    FPageNumber_PrintBottom = false;
    FColumns.Clear();
}

// The default leaves the settings alone. DrawPage calls this for sub rows, handing over a copy
// that an adapter may restyle.
void TPrintList_DataAdapter_Base::PrepareDataRowTextSettings(int32_t, int32_t, TPrint_TextSettings&) {}

QString PrintList_DateToText(TDateTime a_date) {
    // The time of day is dropped first, so a value holding just a time prints blank too.
    return int64_t(DateTimeCore::DateOf(a_date)) == 0 ? QString() : DateToStr(a_date);
}

// Blank for exactly 0 alone: unlike PrintList_DateToText, a time without a date is printed.
QString PrintList_DateTimeToText(TDateTime a_dateTime) { return a_dateTime == 0 ? QString() : DateTimeToStr(a_dateTime); }

QString PrintList_DaysToText(int32_t a_days) {
    // Zero and negative counts print blank; one day has a text of its own, separate from the
    // plural.
    if (a_days <= 0) return QString();
    if (a_days == 1) return Format(u"1 %s"_s, {TTraduci::Id(2525)});
    return Format(u"%d %s"_s, {a_days, TTraduci::Id(2526)});
}

QString PrintList_BoolToText(bool a_value) { return TTraduci::Id(a_value ? 2581 : 2582); }

// A zero amount prints "0": a blank cell would read as a value not known.
QString PrintList_AmountToText(Currency a_value) { return a_value == Currency() ? u"0"_s : Format(u"%m"_s, {a_value}); }

// Sets the common look of the day lists. Columns and the left and right margins are left as they
// are, and the title text is emptied, so a caller must set its title after this call.
void PrintList_GiornoComune(TPrintListModel* m) {
    auto ts = [](TPrint_TextSettings& s, uint32_t bg, uint32_t fg, float size) {
        // Starting from fresh settings drops whatever border, bold or wrapping the model carried
        // before.
        s = TPrint_TextSettings();
        s.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
        s.FHAlign = TPrint_TextAlign_H_Enum::pta_h_Center;
        s.FBackgroundColor = bg;
        s.FForegroundColor = fg;
        s.FFontSize = size;
    };
    m->FPage.FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait;
    m->FPage.FMargin.MarginTop_cm = 2.5f;
    // The footer starts 0.2 cm below the printable area and is one row high, so it needs 1.2 of
    // these 2.5 cm.
    m->FPage.FMargin.MarginBottom_cm = 2.5f;
    m->FHeaderMode = TPrintList_HeaderMode_Enum::pl_hm_AllPages;
    m->FHeaderHeight_cm = 1.2f;
    // On A4 portrait the margins leave 24.7 cm and the header takes 1.2, so 23 rows of 1 cm fit on
    // a page without group headers.
    m->FRowHeight_cm = 1.0f;
    m->FAlternateRowBackgroundColors = true;
    m->FGroupHeader_RowHeight_cm = 1.6f;
    ts(m->FGroupHeader_TextSettings, 0xFFF4F4F4u, 0xFF333333u, 15);
    m->FPageTitle_Print = true;
    m->FPageTitle_Text.clear();
    m->FPageTitle_StartY = 0.5f;
    ts(m->FPageTitle_TextSettings, 0, 0xFF444444u, 13);
    m->FPageNumber_PrintBottom = true;
    ts(m->FPageNumber_TextSettings, 0, 0xFF444444u, 12);
}

// ---- column layout

std::unique_ptr<TPrintList_CanvasPositions> TPrintList_CanvasPositions_Factory::Generate(const TPrinterInfo*,
                                                                                      const TPrintListModel* a_model,
                                                                                      TPrinterOrientation a_printerOrientation) {
    auto p = std::make_unique<TPrintList_CanvasPositions>();
    // Without a model the result has no columns and an empty area.
    if (!a_model) return p;
    // The printer's orientation is passed both as default and as current, so a model that
    // specifies none follows the printer.
    const TPrinterOrientation o = TGrigliaArredi_Stampa_PrinterOrientationEnum_Helper::ToPrinterOrientation(
        a_model->FPage.FOrientation, a_printerOrientation, &a_printerOrientation);
    const TGrigliaArredi_Stampa_Margin& m = a_model->FPage.FMargin;
    p->FPrintableArea.Prepare(TPrinterPageSizeEnum::pps_A4, o, m.MarginLeft_cm, m.MarginTop_cm, m.MarginRight_cm,
                              m.MarginBottom_cm);
    p->FRowStartX = p->FPrintableArea.PageStartX_Cm;
    p->FRowWidth = p->FPrintableArea.PageAvailableWidth_Cm;
    p->FHeaderMode = a_model->FHeaderMode;
    float x = p->FPrintableArea.PageStartX_Cm;
    const float right = p->FPrintableArea.PageStartX_Cm + p->FPrintableArea.PageAvailableWidth_Cm;
    // Columns are placed from left to right until the width runs out. With 21 cm available,
    // columns of 8, 8, 8 and 4 become 8, 8 and 5, and the fourth is left out.
    for (const TPrint_ColumnDefinition* c : a_model->FColumns.ToArray()) {
        if (x >= right) break;
        float w = c->FWidth_cm;
        if (x + w > right) w = right - x;
        // A column without width is skipped and takes no room.
        if (w <= 0) continue;
        // A header is added just when its column is, so both lists match index by index;
        // ApplyWidths relies on that.
        if (a_model->FHeaderMode != TPrintList_HeaderMode_Enum::pl_hm_None)
            p->FHeaders.push_back(
                std::make_unique<TPrintList_ColumnRect>(c->FColumnId_b1, c->FPosition_b0, x, w, a_model->FHeaderHeight_cm));
        p->FColumns.push_back(std::make_unique<TPrintList_ColumnRect>(c->FColumnId_b1, c->FPosition_b0, x, w, a_model->FRowHeight_cm));
        x += w;
    }
    return p;
}

// Gives columns that are too narrow for their texts the unused width first, then width that other
// columns can spare. With widths 4, 6, 5, needs 6, 3, 5 and a total of 16, the first column lacks
// 2: 1 is unused and 1 comes from the second, giving 6, 5, 5.
std::vector<float> TPrintList_CanvasPositions_Factory::FitWidths(const std::vector<float>& a_widths, const std::vector<float>& a_needs,
                                                                 float a_total) {
    std::vector<float> w = a_widths;
    // Without one need for each column the widths are returned untouched.
    if (a_needs.size() != w.size()) return w;
    double deficit = 0, slack = 0, used = 0;
    std::vector<size_t> lacking;
    for (size_t i = 0; i < w.size(); ++i) {
        if (a_needs[i] > w[i]) lacking.push_back(i);
        deficit += std::max(0.0f, a_needs[i] - w[i]);
        slack += std::max(0.0f, w[i] - a_needs[i]);
        used += w[i];
    }
    // When no column lacks room the widths stay as designed; unused width is not shared out.
    if (deficit <= 0) return w;
    const double unused = std::max(0.0, double(a_total) - used);
    double supply = std::min(deficit, unused + slack);
    // The part that must come from roomy columns. It cannot exceed the slack, so the loop below,
    // which takes from them in proportion, never pushes a column under its own need.
    const double fromSlack = std::max(0.0, supply - unused);
    for (size_t i = 0; i < w.size(); ++i)
        if (slack > 0 && w[i] > a_needs[i]) w[i] = float(w[i] - (w[i] - a_needs[i]) * fromSlack / slack);
    // The columns that lack least are served whole first: as many columns as can have all their
    // room get it, and one very long text, to be made smaller anyway, takes what is left.
    std::stable_sort(lacking.begin(), lacking.end(),
                     [&](size_t a, size_t b) { return a_needs[a] - a_widths[a] < a_needs[b] - a_widths[b]; });
    // With 3 cm to give and columns lacking 1 and 5, the first gets its 1 and the second the
    // remaining 2. These columns were not shrunk above, so adding to their original widths is
    // right.
    for (const size_t i : lacking) {
        const double given = std::min(double(a_needs[i] - a_widths[i]), supply);
        w[i] = float(a_widths[i] + given);
        supply -= given;
    }
    return w;
}

// Places the cells again side by side from the row's start, with the same widths for columns and
// headers so that titles stay above their data. Without headers the second list is simply empty.
void TPrintList_CanvasPositions_Factory::ApplyWidths(TPrintList_CanvasPositions& a_positions, const std::vector<float>& a_widths) {
    for (TPrintList_ColumnRect_List* list : {&a_positions.FColumns, &a_positions.FHeaders}) {
        float x = a_positions.FRowStartX;
        for (size_t i = 0; i < list->size() && i < a_widths.size(); ++i) {
            (*list)[i]->FCell_StartX_cm = x;
            (*list)[i]->FCell_Width_cm = a_widths[i];
            x += a_widths[i];
        }
    }
}

// ---- printing

namespace PrintListModel_Unit_detail {

// Anything but left or right is centred.
TTextAlign H(TPrint_TextAlign_H_Enum a) {
    return a == TPrint_TextAlign_H_Enum::pta_h_Left ? TTextAlign::Leading
           : a == TPrint_TextAlign_H_Enum::pta_h_Right ? TTextAlign::Trailing
                                                       : TTextAlign::Center;
}
// TTextAlign serves both directions: vertically, Leading means top and Trailing means bottom.
TTextAlign V(TPrint_TextAlign_V_Enum a) {
    return a == TPrint_TextAlign_V_Enum::pta_v_Top ? TTextAlign::Leading
           : a == TPrint_TextAlign_V_Enum::pta_v_Bottom ? TTextAlign::Trailing
                                                        : TTextAlign::Center;
}

}  // namespace PrintListModel_Unit_detail

using namespace PrintListModel_Unit_detail;

// Draws one cell given in centimetres: background, outline, then text, so that the text ends up on
// top. It needs FPrinter and FInfo, which DrawList sets before the page loops.
void TPrintList_Fmx_Printer::Text(const QRectF& a_cm, const QString& a_text, const TPrint_TextSettings& s) {
    const QRectF r = TPrinterHelper::RectF_AlignToPixel(FPrinter, FInfo->RectCm_to_RectPixels(a_cm));
    TFmxPrinting_Draw_Helper::DrawBackground(FPrinter->Canvas(), s.FBackgroundColor, r);
    TFmxPrinting_Draw_Helper::DrawBox(FPrinter->Canvas(), s.FPerimeterColor, r);
    // The text keeps off the cell's sides, so that it never touches the next cell's.
    const float pad = a_cm.width() > 4 * kCellPadding_cm ? kCellPadding_cm : 0;
    // Background and outline cover the whole cell and just the text is inset. A cell no wider than
    // four paddings gets no inset, which would cost it half its width or more.
    const QRectF t = TPrinterHelper::RectF_AlignToPixel(FPrinter, FInfo->RectCm_to_RectPixels(a_cm.adjusted(pad, 0, -pad, 0)));
    TFmxPrinting_Draw_Helper::DrawText(FPrinter, TPrinterPageSize::pps_A4, t, a_text, 0, 0, s.FForegroundColor, QString(), s.FFontSize,
                                       s.FBold, false, s.FWordWrap, H(s.FHAlign), V(s.FVAlign));
}

// Measures the header and data texts and redistributes the column widths before any page is laid
// out. It must run after BeginDoc, since it needs the device behind the canvas; without one the
// designed widths stay.
void TPrintList_Fmx_Printer::FitColumnsToTexts(TPrintList_CanvasPositions& a_positions) {
    const QPaintDevice* device = FPrinter && FPrinter->Canvas() ? FPrinter->Canvas()->device() : nullptr;
    if (!device || a_positions.FColumns.empty() || device->logicalDpiX() <= 0) return;
    // At 300 dpi one centimetre is 118.1 pixels, so a text 236 pixels wide needs about 2 cm plus
    // the padding.
    const double pixelsPerCm = device->logicalDpiX() / 2.54;
    const auto need = [&](const QString& a_text, const TPrint_TextSettings& a_s) {
        if (a_text.trimmed().isEmpty()) return 0.0f;
        // The metrics are tied to the printing device, so the widths come out in its pixels and
        // not in the screen's.
        const QFontMetricsF fm(TFmxPrinting_Draw_Helper::Font(QString(), a_s.FFontSize, a_s.FBold, false), device);
        // A wrapped text needs room for its longest word, another for its longest line.
        static const QRegularExpression blanks(u"\\s+"_s);
        const QStringList parts = a_s.FWordWrap ? a_text.split(blanks, Qt::SkipEmptyParts) : a_text.split(u'\n');
        double w = 0;
        for (const QString& p : parts) w = std::max(w, fm.horizontalAdvance(p));
        // Adds the padding that Text takes off at both sides.
        return float(w / pixelsPerCm) + 2 * kCellPadding_cm;
    };
    std::vector<float> widths, needs;
    std::vector<const TPrint_ColumnDefinition*> columns;
    const bool headers = a_positions.FHeaderMode != TPrintList_HeaderMode_Enum::pl_hm_None;
    for (const auto& r : a_positions.FColumns) {
        const TPrint_ColumnDefinition* c = FModel->FColumns.Find_ByColumnId(r->FColumnId_b1);
        columns.push_back(c);
        widths.push_back(r->FCell_Width_cm);
        // Header texts count just when headers are printed; a column id unknown to the model needs
        // nothing.
        needs.push_back(c && headers ? need(c->FHeader.FText, c->FHeader.FTextSettings) : 0.0f);
    }
    const int32_t count = FDataAdapter_Weak->GetDataRowCount();
    for (int32_t row = 0; row < count; ++row) {
        const TPrintList_RowType_Enum kind = FDataAdapter_Weak->GetDataRowType(row);
        // Group headers and sub rows are drawn across the whole row, so their texts must not widen
        // a column.
        if (kind != TPrintList_RowType_Enum::prt_RigaDati && kind != TPrintList_RowType_Enum::prt_NonSpecificato) continue;
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i])
                needs[i] = std::max(needs[i], need(FDataAdapter_Weak->GetDataRowText(row, columns[i]->FColumnId_b1), columns[i]->FTextSettings));
    }
    TPrintList_CanvasPositions_Factory::ApplyWidths(
        a_positions, TPrintList_CanvasPositions_Factory::FitWidths(widths, needs, a_positions.FRowWidth));
}

// Fills a strip without outline or text; used for the row stripes and for the line that follows
// sub rows.
void TPrintList_Fmx_Printer::Band(const QRectF& a_cm, uint32_t a_color) {
    TFmxPrinting_Draw_Helper::DrawBackground(FPrinter->Canvas(), a_color,
                                             TPrinterHelper::RectF_AlignToPixel(FPrinter, FInfo->RectCm_to_RectPixels(a_cm)));
}

// Places as many rows as fit from a_row on and returns the index of the first row left over. With
// a_draw false nothing is painted, yet y and the row counters move as in a real page; a new step
// that takes up height must do so outside the a_draw tests.
int32_t TPrintList_Fmx_Printer::DrawPage(int32_t a_page, int32_t a_row, bool a_draw) {
    using K = TPrintList_RowType_Enum;
    const TPrintListModel& m = *FModel;
    const TPrintableAreaCm_Rec& a = FPos->FPrintableArea;
    if (a_draw && m.FPageTitle_Print)
        Text(QRectF(a.PageStartX_Cm, m.FPageTitle_StartY > 0 ? m.FPageTitle_StartY : 0.5f, a.PageAvailableWidth_Cm, a.PageStartY_Cm),
             m.FPageTitle_Text, m.FPageTitle_TextSettings);
    int32_t row = std::max(a_row, 0);
    float y = a.PageStartY_Cm;
    const float bottom = a.PageStartY_Cm + a.PageAvailableHeight_Cm;
    if (FPos->FHeaderMode == TPrintList_HeaderMode_Enum::pl_hm_AllPages ||
        (FPos->FHeaderMode == TPrintList_HeaderMode_Enum::pl_hm_FirstPage && a_page == 0)) {
        if (a_draw)
            for (const auto& h : FPos->FHeaders)
                if (const TPrint_ColumnDefinition* c = m.FColumns.Find_ByColumnId(h->FColumnId_b1))
                    Text(h->GetRectCm(y), c->FHeader.FText, c->FHeader.FTextSettings);
        // The height is reserved in the counting pass too.
        y += m.FHeaderHeight_cm;
    }
    const int32_t count = FDataAdapter_Weak->GetDataRowCount();
    while (row < count && !(y + m.FRowHeight_cm > bottom)) {
        const K kind = FDataAdapter_Weak->GetDataRowType(row);
        // The loop condition tests the ordinary row height, so a taller group header needs a check
        // of its own: with 1.2 cm left, a header of 1.6 moves to the next page. Leaving before the
        // kinds are updated keeps FCurrentRowKind at the last row really placed.
        if (kind == K::prt_IntestazioneDiGruppo && y + m.FGroupHeader_RowHeight_cm > bottom) break;
        FPreviousRowKind = FCurrentRowKind;
        FCurrentRowKind = kind;
        switch (kind) {
            case K::prt_IntestazioneDiGruppo:
                if (a_draw)
                    Text(QRectF(a.PageStartX_Cm, y, a.PageAvailableWidth_Cm, m.FGroupHeader_RowHeight_cm),
                         FDataAdapter_Weak->GetDataRowText(row, kPrintList_GroupHeaderColumnId), m.FGroupHeader_TextSettings);
                y += m.FGroupHeader_RowHeight_cm;
                break;
            case K::prt_RigaDati:
            case K::prt_NonSpecificato:
                // Counts data rows across pages, so the stripes on every second row go on over a
                // page break.
                ++FRigaDatiCount;
                if (a_draw) {
                    if (m.FAlternateRowBackgroundColors && FRigaDatiCount % 2 == 0)
                        Band(QRectF(FPos->FRowStartX, y, FPos->FRowWidth, m.FRowHeight_cm), 0x44CCCCCCu);
                    // A thin black line closes a run of sub rows. The previous kind is carried
                    // over from the page before, so the line also appears at the top of a new
                    // page.
                    if (FPreviousRowKind == K::prt_RigaDati_Sub)
                        Band(QRectF(FPos->FRowStartX, y, FPos->FRowWidth, 0.05f), 0xFF000000u);
                    for (const auto& r : FPos->FColumns)
                        if (const TPrint_ColumnDefinition* c = m.FColumns.Find_ByColumnId(r->FColumnId_b1))
                            Text(r->GetRectCm(y), FDataAdapter_Weak->GetDataRowText(row, r->FColumnId_b1), c->FTextSettings);
                }
                y += m.FRowHeight_cm;
                break;
            case K::prt_RigaDati_Sub:
                if (a_draw) {
                    // The counter is not raised for a sub row, so it shares the stripe of the data
                    // row above it.
                    if (m.FAlternateRowBackgroundColors && FRigaDatiCount % 2 == 0)
                        Band(QRectF(FPos->FRowStartX, y, FPos->FRowWidth, m.FRowHeight_cm), 0x44CCCCCCu);
                    // Sub rows borrow the style of the column with id 1; without that column the
                    // row stays blank but still takes its height.
                    if (const TPrint_ColumnDefinition* c = m.FColumns.Find_ByColumnId(1)) {
                        // The adapter may change the settings, so it works on a copy and the
                        // model's column keeps its style for the following rows.
                        const std::unique_ptr<TPrint_TextSettings> s = c->FTextSettings.DeepClone();
                        FDataAdapter_Weak->PrepareDataRowTextSettings(row, kPrintList_SubRowColumnId, *s);
                        Text(QRectF(a.PageStartX_Cm, y, a.PageAvailableWidth_Cm, m.FRowHeight_cm),
                             FDataAdapter_Weak->GetDataRowText(row, kPrintList_SubRowColumnId), *s);
                    }
                }
                y += m.FRowHeight_cm;
                break;
            // Such a row is consumed without drawing and without taking height.
            case K::prt_NomiDelleColonne: break;
        }
        ++row;
    }
    if (a_draw && m.FPageNumber_PrintBottom) {
        const QString now = DateTimeToStr(TClock::Now());
        // Pages count from 0 inside and from 1 on paper. The total is known in the printing pass,
        // because DrawList stores it after the counting pass.
        const QString t = FPageCount > 0 ? Format(u" Pagina %d di %d  |  Stampato il %s "_s, {a_page + 1, FPageCount, now})
                                         : Format(u" Pagina %d   |  Stampato il %s "_s, {a_page + 1, now});
        Text(QRectF(a.PageStartX_Cm, bottom + 0.2f, a.PageAvailableWidth_Cm, m.FRowHeight_cm), t, m.FPageNumber_TextSettings);
    }
    return row;
}

// Runs all pages, drawing them or just counting them. With no rows it reports 0 pages and returns
// true.
bool TPrintList_Fmx_Printer::PageLoop(bool a_print, int32_t& a_pages) {
    // Both passes must start from the same state, or stripes and separator lines would depend on
    // the counting pass.
    FRigaDatiCount = 0;
    FPreviousRowKind = FCurrentRowKind = TPrintList_RowType_Enum::prt_NonSpecificato;
    const int32_t count = FDataAdapter_Weak->GetDataRowCount();
    int32_t page = 0, row = 0;
    a_pages = 0;
    while (row < count) {
        // The first page comes with the opened document, so a new one is asked for from the second
        // on.
        if (a_print && page > 0 && !FPrinter->NewPage()) return false;
        const int32_t next = DrawPage(page, row, a_print);
        a_pages = page + 1;
        // A page that places no row would repeat for ever.
        if (next <= row) return false;
        row = next;
        if (row < count) ++page;
    }
    return true;
}

// The order matters: orientation, BeginDoc, measurements, counting pass, printing pass, EndDoc. A
// false result puts its reason in AErrorText when that is given.
bool TPrintList_Fmx_Printer::DrawList(TPrinter* APrinter, const TPrintListModel* a_model,
                                      TPrintList_DataAdapter_Base* a_adapter, QString* AErrorText) {
    auto fail = [&](const QString& a_text) {
        if (AErrorText) *AErrorText = a_text;
        return false;
    };
    if (AErrorText) AErrorText->clear();
    if (!APrinter || !a_model || !a_adapter) return fail(u"Stampa dell'elenco: dati o stampante assenti."_s);
    FPrinter = APrinter;
    FModel = a_model;
    FDataAdapter_Weak = a_adapter;
    // Marks the total as unknown until the counting pass has finished.
    FPageCount = -1;
    // Kept so that the caller's printer gets its orientation back after EndDoc, or after the Abort
    // that follows a failed page loop.
    const TPrinterOrientation prima = APrinter->Orientation;
    TPrinterHelper::SetPrinterOrientarion(APrinter, a_model->FPage.FOrientation);
    QString reason;
    if (!APrinter->BeginDoc(reason))
        return fail(reason.isEmpty() ? u"Non è possibile iniziare la stampa dell'elenco."_s : reason);
    std::unique_ptr<TPrinterInfo> info;
    std::unique_ptr<TPrintList_CanvasPositions> pos;
    bool ok = false;
    try {
        // Needs the opened document. The area is then laid out with the orientation the printer
        // really has, not the one the model asked for.
        info = TPrinterInfo::CreateFromActivePrinter(APrinter, TPrinterPageSize::pps_A4);
        pos = TPrintList_CanvasPositions_Factory::Generate(info.get(), a_model, APrinter->Orientation);
        FitColumnsToTexts(*pos);
        FInfo = info.get();
        FPos = pos.get();
        int32_t pages = 0;
        ok = PageLoop(false, pages);
        if (ok) {
            FPageCount = pages;
            ok = PageLoop(true, pages);
        }
    } catch (...) {
        // Both point into objects local to this call and would dangle afterwards. The document is
        // aborted before the exception goes on to the caller.
        FInfo = nullptr;
        FPos = nullptr;
        APrinter->Abort();
        throw;
    }
    FInfo = nullptr;
    FPos = nullptr;
    if (!ok) {
        APrinter->Abort();
        APrinter->Orientation = prima;
        return fail(u"Non è possibile stampare l'elenco: una riga è più alta della pagina."_s);
    }
    QString motivo;
    const bool ended = APrinter->EndDoc(&motivo);
    APrinter->Orientation = prima;
    if (!ended) return fail(motivo.isEmpty() ? u"La stampa non è stata completata."_s : motivo);
    return true;
}

// ---- a device of the caller's

namespace PrintListModel_Unit_detail {

// A print job on a paint device that belongs to the caller. Finish and Abort do nothing: closing
// the device is the caller's business, and pages painted before an abort stay on it.
class TJob_Device final : public IPrintJob {
public:
    explicit TJob_Device(QPagedPaintDevice* a_device) : FDevice(a_device) {}
    QPagedPaintDevice* Device() override { return FDevice; }
    bool NewPage() override { return FDevice->newPage(); }
    bool Finish(QString&) override { return true; }
    void Abort() override {}

private:
    QPagedPaintDevice* FDevice;
};

// Presents the caller's device as a system with a single default printer, so that DrawList needs
// no separate path for it. The device is borrowed and must outlive the printing.
class TLayer_Device final : public IPrinterLayer {
public:
    explicit TLayer_Device(QPagedPaintDevice* a_device) : FDevice(a_device) {}
    QList<TPrinterLayer_Printer> Printers() override {
        TPrinterLayer_Printer d;
        d.Name = u"Dispositivo"_s;
        d.IsDefault = true;
        // The device's own resolution is the single one offered, so the selection in Print cannot
        // pick another.
        d.Resolutions = {{FDevice->logicalDpiX(), FDevice->logicalDpiY()}};
        return {d};
    }
    std::unique_ptr<IPrintJob> OpenJob(const TPrintJobRequest& r, QString&) override {
        // The layout is set before the job is returned, and so before painting starts. Its margins
        // are zero because the model's margins are already part of the cell positions.
        FDevice->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                           r.Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                           : QPageLayout::Portrait,
                                           QMarginsF()));
        return std::make_unique<TJob_Device>(FDevice);
    }

private:
    QPagedPaintDevice* FDevice;
};

}  // namespace PrintListModel_Unit_detail

// Prints on a device of the caller's, such as a PDF writer. An exception derived from
// std::exception becomes a false result with its text in a_errore.
bool TPrintList_Printer::Print(const TPrintListModel* a_model, TPrintList_DataAdapter_Base* a_adapter,
                               QPagedPaintDevice* a_device, QString& a_errore) {
    a_errore.clear();
    if (!a_model || !a_adapter || !a_device) {
        a_errore = u"Stampa dell'elenco: dati o stampante assenti."_s;
        return false;
    }
    TPrinter printer(std::make_shared<TLayer_Device>(a_device));
    QString ignored;
    (void)TPrinterHelper::SelectDefaultPrinter(&printer, ignored);
    // The printer must be chosen first, since the resolutions belong to it.
    TPrinterHelper::SelectFirstDPIIndex(&printer);
    try {
        TPrintList_Fmx_Printer p;
        return p.DrawList(&printer, a_model, a_adapter, &a_errore);
    } catch (const std::exception& e) {
        a_errore = QString::fromUtf8(e.what());
        return false;
    }
}
