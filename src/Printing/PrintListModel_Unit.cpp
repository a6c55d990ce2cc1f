#include "PrintListModel_Unit.h"
#include "DateTimeCore_Unit.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "FormatDateTime_Unit.h"
#include "Format_Unit.h"
#include "Traduci_Unit.h"

using namespace Qt::StringLiterals;

TPrint_ColumnDefinition* TPrint_ColumnDefinition_List::Add() {
    FItems.push_back(std::make_unique<TPrint_ColumnDefinition>());
    return FItems.back().get();
}

void TPrintListModel::Clear() { *this = TPrintListModel(); }

void TPrintList_DataAdapter_Base::PrepareDataRowTextSettings(int32_t, int32_t, TPrint_TextSettings&) {}

QString PrintList_DateToText(TDateTime a_date) {
    return int64_t(DateTimeCore::DateOf(a_date)) == 0 ? QString() : DateToStr(a_date);
}

QString PrintList_DateTimeToText(TDateTime a_dateTime) { return a_dateTime == 0 ? QString() : DateTimeToStr(a_dateTime); }

QString PrintList_DaysToText(int32_t a_days) {
    if (a_days <= 0) return QString();
    if (a_days == 1) return Format(u"1 %s"_s, {TTraduci::Id(2525)});
    return Format(u"%d %s"_s, {a_days, TTraduci::Id(2526)});
}

QString PrintList_BoolToText(bool a_value) { return TTraduci::Id(a_value ? 2581 : 2582); }

QString PrintList_AmountToText(Currency a_value) { return a_value == Currency() ? u"0"_s : Format(u"%m"_s, {a_value}); }

namespace PrintListModel_Unit_detail {

QColor Argb(uint32_t a_value) { return QColor::fromRgba(a_value); }

int Flags(const TPrint_TextSettings& a_s) {
    int f = 0;
    switch (a_s.FHAlign) {
        case TPrint_TextAlign_H_Enum::pta_h_Left: f |= Qt::AlignLeft; break;
        case TPrint_TextAlign_H_Enum::pta_h_Center: f |= Qt::AlignHCenter; break;
        case TPrint_TextAlign_H_Enum::pta_h_Right: f |= Qt::AlignRight; break;
    }
    switch (a_s.FVAlign) {
        case TPrint_TextAlign_V_Enum::pta_v_Top: f |= Qt::AlignTop; break;
        case TPrint_TextAlign_V_Enum::pta_v_Middle: f |= Qt::AlignVCenter; break;
        case TPrint_TextAlign_V_Enum::pta_v_Bottom: f |= Qt::AlignBottom; break;
    }
    if (a_s.FWordWrap) f |= Qt::TextWordWrap;
    return f;
}

void Cell(QPainter& a_p, const QRectF& a_r, const QString& a_text, const TPrint_TextSettings& a_s, uint32_t a_rowBack) {
    const uint32_t back = a_s.FBackgroundColor ? a_s.FBackgroundColor : a_rowBack;
    if (back) a_p.fillRect(a_r, Argb(back));
    if (a_s.FPerimeterColor) {
        a_p.setPen(QPen(Argb(a_s.FPerimeterColor), 0));
        a_p.drawRect(a_r);
    }
    QFont f(u"Liberation Sans"_s);
    f.setPointSizeF(a_s.FFontSize > 0 ? a_s.FFontSize : 10);
    f.setBold(a_s.FBold);
    a_p.setFont(f);
    a_p.setPen(Argb(a_s.FForegroundColor ? a_s.FForegroundColor : 0xFF000000u));
    const double inset = a_r.height() * 0.1;
    a_p.drawText(a_r.adjusted(inset, 0, -inset, 0), Flags(a_s), a_text);
}

}  // namespace PrintListModel_Unit_detail

bool TPrintList_Printer::Print(const TPrintListModel* a_model, TPrintList_DataAdapter_Base* a_adapter,
                               QPagedPaintDevice* a_device, QString& a_errore) {
    using namespace PrintListModel_Unit_detail;
    a_errore.clear();
    if (!a_model || !a_adapter || !a_device) {
        a_errore = u"Stampa dell'elenco: dati o stampante assenti."_s;
        return false;
    }
    const auto& m = *a_model;
    QPageLayout layout = a_device->pageLayout();
    if (m.FPage.FOrientation == TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape)
        layout.setOrientation(QPageLayout::Landscape);
    else if (m.FPage.FOrientation == TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait)
        layout.setOrientation(QPageLayout::Portrait);
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(QMarginsF(m.FPage.FMargin.MarginLeft_cm * 10, m.FPage.FMargin.MarginTop_cm * 10,
                                m.FPage.FMargin.MarginRight_cm * 10, m.FPage.FMargin.MarginBottom_cm * 10));
    if (!a_device->setPageLayout(layout)) {
        a_errore = u"Errore: Impossibile impostare la dimensione della pagina."_s;
        return false;
    }
    QPainter p;
    if (!p.begin(a_device)) {
        a_errore = u"Impossibile avviare la stampa sulla stampante."_s;
        return false;
    }
    const double dpcm = a_device->logicalDpiX() / 2.54;
    const double pageH = a_device->height();
    std::vector<const TPrint_ColumnDefinition*> cols;
    for (int i = 0; i < m.FColumns.Count(); ++i) cols.push_back(m.FColumns.Item(i));
    std::stable_sort(cols.begin(), cols.end(), [](auto a, auto b) { return a->FPosition_b0 < b->FPosition_b0; });
    const double headerH = m.FHeaderHeight_cm * dpcm, rowH = m.FRowHeight_cm * dpcm;
    double y = 0;
    bool firstPage = true;
    auto headers = [&] {
        if (m.FHeaderMode == TPrintList_HeaderMode_Enum::pl_hm_None) return;
        if (m.FHeaderMode == TPrintList_HeaderMode_Enum::pl_hm_FirstPage && !firstPage) return;
        double x = 0;
        for (const auto* c : cols) {
            const double w = c->FWidth_cm * dpcm;
            Cell(p, QRectF(x, y, w, headerH), c->FHeader.FText, c->FHeader.FTextSettings, 0);
            x += w;
        }
        y += headerH;
    };
    headers();
    const int32_t count = a_adapter->GetDataRowCount();
    for (int32_t row = 0; row < count; ++row) {
        if (y + rowH > pageH) {
            a_device->newPage();
            firstPage = false;
            y = 0;
            headers();
        }
        const uint32_t back = m.FAlternateRowBackgroundColors && row % 2 == 1 ? 0xFFF0F0F0u : 0;
        double x = 0;
        for (const auto* c : cols) {
            const double w = c->FWidth_cm * dpcm;
            TPrint_TextSettings s = c->FTextSettings;
            a_adapter->PrepareDataRowTextSettings(row, c->FColumnId_b1, s);
            Cell(p, QRectF(x, y, w, rowH), a_adapter->GetDataRowText(row, c->FColumnId_b1), s, back);
            x += w;
        }
        y += rowH;
    }
    if (!p.end()) {
        a_errore = u"La stampa non è stata completata."_s;
        return false;
    }
    return true;
}
