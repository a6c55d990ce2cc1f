/*
 * Turns a booking into a calendar event and its QR text, and fills itself back from such a text.
 * Writing packs the code into the event title and the spot count with a few labels into the
 * location, then hands the event to the parser. Reading clears first and undoes the same packing,
 * so the wording of title and location must stay in step on both sides. The labels have to be
 * sized by SetNumeriDiPosti before Posti_Add fills them from the front.
 */
#include "Model/QRCode_CalendarEvent_Calvexa_Data_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Model/QRCode_CalendarEvent_Data_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

void TQRCode_CalendarEvent_Calvexa_Data::Clear() {
    FCodice.clear();
    FDataOraDa = 0;
    FDataOraA = 0;
    FIngressoModo = 0;
    FNumeroDiAdulti = 0;
    FNumeroDiMinori = 0;
    FNumeriDiPosti = 0;
    FPosti_Index = 0;
    FPosti.clear();
}

// A negative count becomes 0. Shrinking drops labels from the end and growing keeps the present
// ones. FPosti_Index is not moved, so after a shrink to or below it Posti_Add raises.
void TQRCode_CalendarEvent_Calvexa_Data::SetNumeriDiPosti(int32_t a_value) {
    FNumeriDiPosti = std::max(0, a_value);
    while (FPosti.size() > FNumeriDiPosti) FPosti.removeLast();
    while (FPosti.size() < FNumeriDiPosti) FPosti.append(QString());
}

void TQRCode_CalendarEvent_Calvexa_Data::Posti_Add(const QString& a_value) {
    if (FPosti_Index >= FPosti.size()) throw Exception(u"Error Message"_s);
    FPosti[FPosti_Index] = a_value;
    ++FPosti_Index;
}

std::unique_ptr<TQRCode_CalendarEvent_Data> TQRCode_CalendarEvent_Calvexa_Data::ToQRCodeCalendarEvent() const {
    auto e = std::make_unique<TQRCode_CalendarEvent_Data>();
    e->EventTitle = TTraduci::Id(691) + u" "_s + FCodice;
    e->AllDayEvent = false;
    e->StartDate = FDataOraDa;
    e->EndDate = FDataOraA;
    e->IsUTC = false;
    QString spots = FNumeriDiPosti == 1 ? TTraduci::Id(618) : Format(TTraduci::Id(619), {FNumeriDiPosti});
    spots += u": "_s;
    int written = 0;
    QString ending = u"."_s;
    for (const QString& p : FPosti) {
        if (p.trimmed().isEmpty()) continue;
        if (written > 0) spots += u","_s;
        spots += p;
        // Blank labels are skipped and the third one written ends the list: A1, blank, A2, A3, A4
        // give "A1,A2,A3...", while A1 and A2 alone give "A1,A2.".
        if (++written == 3) {
            ending = u"..."_s;
            break;
        }
    }
    e->Location = spots + ending;
    return e;
}

QString TQRCode_CalendarEvent_Calvexa_Data::ToQRCodeString() const {
    const auto e = ToQRCodeCalendarEvent();
    return TQRCode_CalendarEvent_Parser::ToQRCodeString(e.get());
}

bool TQRCode_CalendarEvent_Calvexa_Data::FromQRCodeString(const QString& a_text) {
    Clear();
    try {
        const auto e = TQRCode_CalendarEvent_Parser::FromQRCodeString(a_text);
        if (!e) return false;
        QString code = e->EventTitle;
        code.remove(TTraduci::Id(691), Qt::CaseSensitive);
        code.remove(u"reservation"_s, Qt::CaseSensitive);
        code.remove(u"CX "_s, Qt::CaseSensitive);
        FCodice = code.trimmed();
        // The parser marks the events it reads as UTC, while the fields here hold local time.
        FDataOraDa = e->IsUTC ? DateTimeCore::UTCToLocal(e->StartDate) : e->StartDate;
        FDataOraA = e->IsUTC ? DateTimeCore::UTCToLocal(e->EndDate) : e->EndDate;
        const qsizetype colon = e->Location.indexOf(u':');
        if (colon >= 0) {
            QString count = e->Location.left(colon);
            count.remove(TTraduci::Id(621));  // "posti" before "posto": neither is a part of the other
            count.remove(TTraduci::Id(620));
            bool ok = false;
            const int n = count.trimmed().toInt(&ok);
            if (ok && n > 0) {
                // Tested before the labels are sized, so that a count from outside cannot build a
                // huge list.
                if (n > kMaxPosti) {
                    Clear();
                    return false;
                }
                SetNumeriDiPosti(n);
                QString rest = e->Location.mid(colon + 1).trimmed();
                // The longer ending goes first: taking one full stop off "..." would leave two
                // behind.
                if (rest.endsWith(u"..."_s)) rest.chop(3);
                if (rest.endsWith(u"."_s)) rest.chop(1);
                for (const QString& piece : rest.split(u',', Qt::SkipEmptyParts)) {
                    // A count of 5 with three labels leaves the last two entries empty; a count of
                    // 2 with three labels ends here.
                    if (FPosti_Index >= FPosti.size()) {
                        Clear();
                        return false;
                    }
                    Posti_Add(piece);
                }
            }
        }
        return true;
    } catch (...) {
        Clear();
        return false;
    }
}

// FPosti_Index takes no part. A booking read from its own pass can differ from its source, as the
// pass holds at most three labels and none of FIngressoModo, FNumeroDiAdulti and FNumeroDiMinori.
bool TQRCode_CalendarEvent_Calvexa_Data::UgualeA(const TQRCode_CalendarEvent_Calvexa_Data* a_altro) const {
    return a_altro && FCodice == a_altro->FCodice && FDataOraDa == a_altro->FDataOraDa && FDataOraA == a_altro->FDataOraA &&
           FIngressoModo == a_altro->FIngressoModo && FNumeroDiAdulti == a_altro->FNumeroDiAdulti &&
           FNumeroDiMinori == a_altro->FNumeroDiMinori && FNumeriDiPosti == a_altro->FNumeriDiPosti &&
           FPosti == a_altro->FPosti;
}
