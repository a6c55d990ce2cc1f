/*
 * Turns a list of account movements into a semicolon-separated text, a file, or the rows and
 * columns of a printed list. CreateCSV builds the text in FCSV and SaveToFile writes whatever it
 * last built, so the first must be called before the second. The print side is split in two: the
 * factory describes the columns, and the adapter supplies each cell's text by column id, so the
 * ids in both must agree.
 */
#include "App/Pagamenti/Payments_ExportHelper_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>

#include "Modelli/Pagamenti/ContoMovimento_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace Payments_ExportHelper_Unit_detail {

// Each value is quoted, so a semicolon or line break inside it stays in its field. Inner quotes
// are doubled: Bar "Sole" is written as "Bar ""Sole""" and a semicolon.
void Campo(QString& a_out, const QString& a_value) {
    a_out += u'"';
    if (a_value.contains(u'"')) {
        QString v = a_value;
        a_out += v.replace(u"\""_s, u"\"\""_s);
    } else {
        a_out += a_value;
    }
    a_out += u"\";"_s;
}

void FineRiga(QString& a_out) {
    // Removes the separator left by the last field. A semicolon belonging to a value is not at
    // risk, since Campo closes the quotes after it.
    if (a_out.endsWith(u';')) a_out.chop(1);
    a_out += u'\n';
}

}  // namespace Payments_ExportHelper_Unit_detail

QString TPayments_ExportHelper::SuggestFileName(const QList<const TContoMovimento*>&, const TPayments_ExportOptions*) {
    return u"Pagamenti.csv"_s;
}

void TPayments_ExportHelper::CreateCSV(const QList<const TContoMovimento*>& a_movimenti, const TPayments_ExportOptions*) {
    using namespace Payments_ExportHelper_Unit_detail;
    // Cleared before the empty check, so an empty list leaves no text at all, not even the
    // headings, rather than the previous export.
    FCSV.clear();
    if (a_movimenti.isEmpty()) return;
    // These headings and the Campo calls in the loop are matched only by position: a column added
    // or moved in one must be changed in the other.
    for (const char16_t* h : {u"#", u"Prenotazione_Codice", u"Prenotazione_OspiteNome", u"Prenotazione_OspiteTelefono",
                              u"Prenotazione_OspiteEMail", u"OperazioneDataOraRegistrazione", u"OperazioneCliente",
                              u"OperazioneNumero", u"OperazioneRiferimentoFattura", u"DataOraOperazione", u"Causale",
                              u"ValoreAcquisti", u"ValorePagamenti"})
        Campo(FCSV, QString::fromUtf16(h));
    FineRiga(FCSV);
    int n = 0;
    for (const TContoMovimento* m : a_movimenti) {
        // A null entry is skipped before the counter moves, so the row numbers have no gaps.
        if (!m) continue;
        Campo(FCSV, QString::number(++n));
        Campo(FCSV, m->BookingCode);
        Campo(FCSV, m->BookingGuestName);
        Campo(FCSV, m->BookingGuestTel);
        Campo(FCSV, m->BookingGuestEMail);
        Campo(FCSV, DateTimeToStr(m->DateTimeRegistrazione));
        Campo(FCSV, m->CustomerName);
        Campo(FCSV, QString::number(m->BookingPaymentNum));
        Campo(FCSV, QString::number(m->BookingPaymentInvoiceNum));
        Campo(FCSV, DateTimeToStr(m->OperationDateTime));
        Campo(FCSV, m->Causale);
        Campo(FCSV, Format(u"%m"_s, {m->ValoreAcquisti}));
        Campo(FCSV, Format(u"%m"_s, {m->ValorePagamenti}));
        FineRiga(FCSV);
    }
}

bool TPayments_ExportHelper::SaveToFile(const QString& a_path, QString& a_errore) const {
    return TPayments_FileWriter::Scrivi(a_path, TPayments_FileWriter::Utf16LeConBom(FCSV), a_errore);
}

QByteArray TPayments_FileWriter::Utf16LeConBom(const QString& a_text) {
    // The length is given explicitly, and the two bytes are the UTF-16 little-endian byte order
    // mark.
    QByteArray out("\xFF\xFE", 2);
    out.reserve(2 + a_text.size() * 2);
    for (const QChar c : a_text) {
        // Low byte first: the euro sign, U+20AC, is written as AC 20. A character beyond the
        // 16-bit range is already two units in QString, and each is written in turn.
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

QByteArray TPayments_FileWriter::Utf8ConBom(const QString& a_text) { return QByteArray("\xEF\xBB\xBF") + a_text.toUtf8(); }

bool TPayments_FileWriter::Scrivi(const QString& a_path, const QByteArray& a_bytes, QString& a_errore) {
    a_errore.clear();
    // Only the error text uses this form; the write gets the path as it was passed.
    const QString shown = QDir::toNativeSeparators(a_path);
    if (a_path.isEmpty()) {
        a_errore = u"File di destinazione non specificato."_s;
        return false;
    }
    QString reason;
    if (TQBX_JsonRWBase::WriteFile_Atomically(a_path, a_bytes, reason)) return true;
    // Both values go into a single arg call, so a "%2" inside the path is not taken for the
    // placeholder of the reason.
    a_errore = u"Impossibile scrivere il file \"%1\": %2"_s.arg(shown, reason);
    return false;
}

// The list holds plain pointers, so the movements must stay alive as long as the adapter is used.
// The row count is fixed here.
TPrintList_Payments_DataAdapter::TPrintList_Payments_DataAdapter(const QList<const TContoMovimento*>& a_movimenti)
    : FArray(a_movimenti), FCount(int32_t(a_movimenti.size())) {}

QString TPrintList_Payments_DataAdapter::GetDataRowText(int32_t a_row, int32_t a_columnId) {
    // A null entry throws here, while the CSV skips it, so lists meant for printing must have
    // none.
    if (a_row < 0 || a_row >= FCount || !FArray[a_row]) throw Exception(u"Error Message"_s);
    const TContoMovimento& m = *FArray[a_row];
    switch (a_columnId) {
        case 1: return PrintList_DateTimeToText(m.DateTimeRegistrazione);
        case 3: return m.BookingCode;
        case 4: return m.BookingGuestName;
        case 5: return m.BookingGuestTel;
        case 6: return m.BookingGuestEMail;
        case 8: return PrintList_DateTimeToText(m.OperationDateTime);
        case 9: return m.Causale;
        case 10: return PrintList_AmountToText(m.ValoreAcquisti);
        case 11: return PrintList_AmountToText(m.ValorePagamenti);
        case 13: return QString::number(m.BookingPaymentNum);
        case 14: return m.CustomerName;
        case 15: return m.CustomerName.isEmpty() ? m.BookingGuestName : m.CustomerName;
        // The first name that is not empty wins: customer, then guest, then the booking code,
        // which keeps the guest column filled for a movement without names.
        case 16:
            if (!m.CustomerName.isEmpty()) return m.CustomerName;
            if (!m.BookingGuestName.isEmpty()) return m.BookingGuestName;
            return m.BookingCode;
        case 17: return PrintList_DateToText(DateTimeCore::DateOf(m.OperationDateTime));
        // These three ids are refused with an exception, while an id unknown to the switch gives
        // an empty cell.
        case 2:
        case 7:
        case 12: throw Exception(u"Error Message"_s);
        default: return QString();
    }
}

std::unique_ptr<TPrintListModel> TPrintList_Payments_Description_Factory::CreateDescription() {
    auto m = std::make_unique<TPrintListModel>();
    m->Clear();
    PrintList_GiornoComune(m.get());
    // Set after the common settings, so these margins are the ones that stand.
    m->FPage.FMargin.MarginLeft_cm = 1.8f;
    m->FPage.FMargin.MarginRight_cm = 1.8f;
    using H = TPrint_TextAlign_H_Enum;
    struct TCol {
        int32_t Id;
        const char16_t* Header;
        float Width;
        H Align;
    };
    // Each id must have a case in GetDataRowText. The widths add up to 17.4 cm, and with two
    // margins of 1.8 cm they fill 21 cm, the width of an upright A4 sheet; widening one column
    // means narrowing another.
    const TCol cols[] = {{16, u"Ospite", 4.0f, H::pta_h_Left},     {3, u"Codice", 3.3f, H::pta_h_Left},
                         {17, u"Data op.", 2.0f, H::pta_h_Center}, {9, u"Causale", 3.3f, H::pta_h_Center},
                         {10, u"Acquisti", 2.4f, H::pta_h_Right},  {11, u"Pagamenti", 2.4f, H::pta_h_Right}};
    int32_t pos = 0;
    for (const TCol& c : cols) {
        TPrint_ColumnDefinition* d = m->FColumns.Add();
        d->FColumnId_b1 = c.Id;
        // Positions count from 0 in array order, so moving an entry in the array moves the printed
        // column.
        d->FPosition_b0 = pos++;
        d->FWidth_cm = c.Width;
        d->FTextSettings.FHAlign = c.Align;
        d->FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
        d->FHeader.FText = QString::fromUtf16(c.Header);
        d->FHeader.FTextSettings.FBold = true;
        // Headings are centred whatever the alignment of the values below them.
        d->FHeader.FTextSettings.FHAlign = H::pta_h_Center;
        d->FHeader.FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
    }
    return m;
}
