/*
 * Holds the cells of one beach's grid and writes them out as an HTML table on disk. The Add
 * methods all go through Aggiungi, which stores the item and notes its position in a row-by-column
 * index, and Find answers from that index where it can. SaveHtml drives the output: it refuses an
 * empty model, has a builder write the page cell by cell through Find, then saves the text. Fill
 * the model first, since the page shows it as it is at that moment.
 */
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"

using namespace Qt::StringLiterals;
using K = TGrigliaArredi_Model_Item_Kind_Enum;

// The three flags are worked out from a_kind once, here, so exactly one is true for each enum
// value. Code that changes FKind later must change them too, because Cella looks at the flags.
TGrigliaArredi_Model_Item::TGrigliaArredi_Model_Item(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, K a_kind,
                                                     QString a_text_cell, QString a_text_resources, QString a_text_guest,
                                                     QString a_text_date)
    : FRowIndexBase0(a_rowIndexBase0),
      FColumnIndexBase0(a_columnIndexBase0),
      FKind(a_kind),
      FIsEmptySlot(a_kind == K::gamik_EmptySlot),
      FIsFree(a_kind == K::gamik_Free),
      FIsOccupaid(a_kind == K::gamik_Occupaid),
      FTextCell(std::move(a_text_cell)),
      FTextResources(std::move(a_text_resources)),
      FTextGuest(std::move(a_text_guest)),
      FTextDate(std::move(a_text_date)) {}

TGrigliaArredi_Model_List::TGrigliaArredi_Model_List(QString a_title, TDateTime a_date, QString a_spiaggiaId,
                                                     QString ABeachCodeAndName, int32_t a_rowsCount, int32_t a_columnsCount)
    : FTitle(std::move(a_title)),
      FDate(a_date),
      FBeachId(std::move(a_spiaggiaId)),
      FBeachCodeAndName(std::move(ABeachCodeAndName)),
      FRowsCount(a_rowsCount),
      FColumnsCount(a_columnsCount) {
    // One index entry per cell, -1 meaning no item. The product is taken in 64 bits because 70,000
    // x 70,000 would overflow int32_t. Above 4,000,000 cells, or with a count of zero or less,
    // FIndice stays empty, which Find takes as the sign to scan the items.
    if (a_rowsCount > 0 && a_columnsCount > 0 && int64_t(a_rowsCount) * a_columnsCount <= 4'000'000)
        FIndice.assign(size_t(a_rowsCount) * size_t(a_columnsCount), -1);
}

bool TGrigliaArredi_Model_List::IsEmpty() const {
    return DateTimeCore::DateOf(FDate) == 0 || FRowsCount <= 0 || FColumnsCount <= 0 || FItems.empty();
}

namespace GrigliaArredi_Model_Unit_detail {
// Takes ownership of the item and keeps it even when its place is outside the table or already
// taken; such an item is only left out of the index.
void Aggiungi(std::vector<std::unique_ptr<TGrigliaArredi_Model_Item>>& a_items, std::vector<int32_t>& a_indice, int32_t a_colonne,
              std::unique_ptr<TGrigliaArredi_Model_Item> a_item) {
    const int32_t r = a_item->FRowIndexBase0, c = a_item->FColumnIndexBase0;
    // The column needs its own check because a wrong one can still give a valid position: with 10
    // columns, row 2 column 10 gives 30, which is row 3 column 0. A row that is too large falls
    // past the end of the index and is caught below.
    if (!a_indice.empty() && r >= 0 && c >= 0 && c < a_colonne) {
        const size_t i = size_t(r) * size_t(a_colonne) + size_t(c);
        // The size before push_back is the position the new item is about to take, so this has to
        // come first. An entry already set is left alone, so the first item added at a place is
        // the one Find returns.
        if (i < a_indice.size() && a_indice[i] < 0) a_indice[i] = int32_t(a_items.size());
    }
    a_items.push_back(std::move(a_item));
}
}  // namespace GrigliaArredi_Model_Unit_detail

void TGrigliaArredi_Model_List::AddEmptySlot(int32_t a_r, int32_t a_c) {
    GrigliaArredi_Model_Unit_detail::Aggiungi(
        FItems, FIndice, FColumnsCount,
        std::make_unique<TGrigliaArredi_Model_Item>(a_r, a_c, K::gamik_EmptySlot, QString(), QString(), QString(), QString()));
}

void TGrigliaArredi_Model_List::AddFreeSlot(int32_t a_r, int32_t a_c, const QString& a_text_cell) {
    GrigliaArredi_Model_Unit_detail::Aggiungi(
        FItems, FIndice, FColumnsCount,
        std::make_unique<TGrigliaArredi_Model_Item>(a_r, a_c, K::gamik_Free, a_text_cell, QString(), QString(), QString()));
}

void TGrigliaArredi_Model_List::AddOccupaidSlot(int32_t a_r, int32_t a_c, const QString& a_text_cell, const QString& a_text_resources,
                                                const QString& a_text_guest, const QString& a_text_date) {
    GrigliaArredi_Model_Unit_detail::Aggiungi(
        FItems, FIndice, FColumnsCount,
        std::make_unique<TGrigliaArredi_Model_Item>(a_r, a_c, K::gamik_Occupaid, a_text_cell, a_text_resources, a_text_guest, a_text_date));
}

const TGrigliaArredi_Model_Item* TGrigliaArredi_Model_List::Find(int32_t a_r, int32_t a_c) const {
    if (!FIndice.empty()) {
        if (a_r < 0 || a_c < 0 || a_c >= FColumnsCount) {
            // Outside the table: only a linear look finds it.
        } else {
            const size_t i = size_t(a_r) * size_t(FColumnsCount) + size_t(a_c);
            // Inside the table the index decides alone: -1 means no item, without a scan.
            // Positions depend on FColumnsCount as it was at construction, so that public field
            // must not change once the index exists.
            if (i < FIndice.size()) return FIndice[i] < 0 ? nullptr : FItems[size_t(FIndice[i])].get();
        }
    }
    // Reached without an index, or for a place outside the table, where an item may be stored but
    // not indexed. Scanning in the order added keeps the first of several items the winner here
    // too.
    for (const auto& it : FItems)
        if (it->FRowIndexBase0 == a_r && it->FColumnIndexBase0 == a_c) return it.get();
    return nullptr;
}

QList<const TGrigliaArredi_Model_Item*> TGrigliaArredi_Model_List::ToArray() const {
    QList<const TGrigliaArredi_Model_Item*> out;
    out.reserve(int(FItems.size()));
    for (const auto& it : FItems) out << it.get();
    // The sort is stable so that items sharing a row and column stay in the order they were added.
    // The pointers still belong to the model and are valid only while it keeps its items.
    std::stable_sort(out.begin(), out.end(), [](const TGrigliaArredi_Model_Item* a, const TGrigliaArredi_Model_Item* b) {
        return a->FRowIndexBase0 != b->FRowIndexBase0 ? a->FRowIndexBase0 < b->FRowIndexBase0
                                                      : a->FColumnIndexBase0 < b->FColumnIndexBase0;
    });
    return out;
}

// ---------------------------------------------------------------------------------------------
// HTML page

namespace GrigliaArredi_Model_Unit_detail {
QString Escape(const QString& a_text) {
    QString s;
    s.reserve(a_text.size());
    for (const QChar ch : a_text) {
        switch (ch.unicode()) {
            case u'"': s += u"&quot;"_s; break;
            case u'&': s += u"&amp;"_s; break;
            case u'<': s += u"&lt;"_s; break;
            case u'>': s += u"&gt;"_s; break;
            default: s += ch;
        }
    }
    return s;
}
}  // namespace GrigliaArredi_Model_Unit_detail

TGrigliaArredi_HtmlBuilder::TGrigliaArredi_HtmlBuilder(Currency a_cellContent_FontSize) {
    Currency v = a_cellContent_FontSize;
    if (v < Currency::FromInt64(7)) v = Currency::FromInt64(7);
    if (v > Currency::FromInt64(40)) v = Currency::FromInt64(40);
    FCellContent_FontSize = v;
    // A whole size is written without decimals, 12 as 12px, any other with two, 12.5 as 12.50px.
    // QString::number writes a decimal point whatever the locale, as CSS requires.
    if (v.Frac() == Currency())
        FCellContent_FontSize_Px = QString::number(v.Trunc()) + u"px"_s;
    else
        FCellContent_FontSize_Px = QString::number(v.ToDouble(), 'f', 2) + u"px"_s;
}

// A place without an item and an empty slot come out the same: a pale border and no text. Their
// breaks and spans are still written, so the inner structure of a cell does not vary. A free spot
// shows just its cell text; only an occupied one fills the other three parts.
void TGrigliaArredi_HtmlBuilder::Cella(const TGrigliaArredi_Model_Item* a_item) {
    using GrigliaArredi_Model_Unit_detail::Escape;
    const bool occupato = a_item && a_item->FIsOccupaid;
    const bool libero = a_item && a_item->FIsFree;
    FSB += (a_item && (libero || occupato)) ? u"<td>"_s : u"<td style=\"border: 1px solid #EEEEEE;\">"_s;
    FSB += u"<span class=\"table_content\" style=\""_s + (occupato ? u"color:red;"_s : u"color:green;"_s) + u"font-size:"_s +
           FCellContent_FontSize_Px + u";\">"_s;
    if (a_item && (libero || occupato)) FSB += Escape(a_item->FTextCell);
    FSB += u"<br><span style=\"font-weight: bold; height: 36px; display: inline-block; vertical-align: top;\">"_s;
    if (occupato) FSB += Escape(a_item->FTextResources);
    FSB += u"</span><br><span style=\"white-space: nowrap;\">"_s;
    if (occupato) FSB += Escape(a_item->FTextGuest);
    FSB += u"</span><br><span style=\"white-space: nowrap;\">"_s;
    if (occupato) FSB += Escape(a_item->FTextDate);
    FSB += u"</span></span></td>"_s;
}

bool TGrigliaArredi_HtmlBuilder::Genera(const TGrigliaArredi_Model_List* a_model) {
    FSB.clear();
    if (!a_model) return false;
    FSB.reserve(qsizetype(a_model->FRowsCount) * a_model->FColumnsCount * 400 + 4096);
    FSB += u"<html><head>"_s;
    FSB += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>Griglia spiaggia</title><style>"_s
           u"body{font-family:'lucida grande',tahoma,verdana,arial,sans-serif;font-size:11px;margin:0;padding:0;}"_s
           u"div.titolo{text-align:center;}"_s
           u".table_content{margin:0px;padding:0px;border:0px;border-collapse:collapse;width:100%;font-family:sans-serif;"_s
           u"font-size:9pt;color:black;white-space:nowrap;width:120px;height:80px;display:block;}"_s
           u".table_content th{padding:0px;border:0px;}.table_content_td{padding:0px;border:0px;white-space:nowrap;}"_s
           u"table.tabellaClienti{border:0px solid #000000;background:white;page-break-inside:auto;}"_s
           u"table.tabellaClienti th{padding:0px;border:1px solid #a0a0a0;}"_s
           u"table.tabellaClienti td{margin:1px;padding:1px;border:1px solid #a0a0a0;width:120px;height:80px;}"_s
           u"tr{page-break-inside:avoid;page-break-after:auto;}"_s
           u"thead{display:table-header-group;background:rgb(248,248,248);margin-top:0px;}"_s
           u"tfoot{display:table-footer-group;}tbody{display:table-row-group;}"_s
           u"</style>"_s;
    FSB += u"<script>function printDiv(divName){var printContents=document.getElementById(divName).innerHTML;"_s
           u"var originalContents=document.body.innerHTML;document.body.innerHTML=printContents;"_s
           u"setTimeout(function(){window.print();},1000);document.body.innerHTML=originalContents;}"_s
           u"function printTable(){alert('Impostare la stampante su A4 Portrait.');document.title='';printDiv('printableArea');}"_s
           u"</script>"_s;
    FSB += u"</head><body><center><div id=\"printableArea\" class=\"contenitore\"><div class='titolo'><h4>"_s +
           GrigliaArredi_Model_Unit_detail::Escape(a_model->FTitle) +
           u"</h4></div><div class='tabella'><table class='tabellaClienti'><tbody>"_s;
    // The loops follow the table's counts and not the items, so gaps are drawn and items outside
    // the table do not appear. With the index each Find is a direct lookup; without it, each cell
    // may scan all the items.
    for (int32_t r = 0; r < a_model->FRowsCount; ++r) {
        FSB += u"<tr>"_s;
        for (int32_t c = 0; c < a_model->FColumnsCount; ++c) Cella(a_model->Find(r, c));
        FSB += u"</tr>"_s;
    }
    FSB += u"</tbody></table></div></div></center></body></html>"_s;
    return true;
}

QString TGrigliaArredi_HtmlFactory::SaveHtml(const TGrigliaArredi_Model_List* a_model, Currency a_cellContent_FontSize,
                                             QString& a_errore) {
    a_errore.clear();
    if (!a_model || a_model->IsEmpty()) {
        a_errore = u"Modello griglia arredi vuoto."_s;
        return QString();
    }
    TGrigliaArredi_HtmlBuilder b(a_cellContent_FontSize);
    if (!b.Genera(a_model)) {
        a_errore = u"Generazione della pagina non riuscita."_s;
        return QString();
    }
    const QString path = TCartellaTemporaneaPrivata::FilePath(u"Grid_Assets.html"_s);
    if (path.isEmpty()) {
        a_errore = u"Cartella temporanea non disponibile: "_s + TCartellaTemporaneaPrivata::Errore();
        return QString();
    }
    QSaveFile f(path);
    // The steps stop at the first failure. QSaveFile replaces the target only in commit, so a
    // failed write leaves an earlier page as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(b.Testo().toUtf8()) < 0 || !f.commit()) {
        a_errore = u"\""_s + path + u"\": "_s + f.errorString();
        return QString();
    }
    return path;
}
