/*
 * Turns a booking into the text of its QR pass by filling a calendar-event object and letting that
 * object serialise itself. ConAcapo is a separate step on such a text.
 */
#include "Model/TQRCode_Draw_Helper_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Model/QRCode_CalendarEvent_Calvexa_Data_Unit.h"
#include "Model/QRCode_CalendarEvent_Data_Unit.h"

using namespace Qt::StringLiterals;

QString TQRCode_Draw_Helper::CreateContentData(const TPrenotazione* a_po) {
    if (!a_po) return QString();
    TQRCode_CalendarEvent_Calvexa_Data d;
    d.FCodice = a_po->Codice;
    d.FDataOraDa = a_po->DataOraDa();
    d.FDataOraA = a_po->DataOraA();
    d.FIngressoModo = 0;
    d.FNumeroDiAdulti = a_po->TotaleAdulti;
    d.FNumeroDiMinori = a_po->TotaleMinori;
    QList<const TPosizioneSullaSpiaggia*> spots;
    if (const auto* list = a_po->PosizioniSullaSpiaggia())
        for (const TPosizioneSullaSpiaggia* p : list->ToArray())
            if (p && !p->IsDeleted()) spots.append(p);
    // The count covers all spots that aren't deleted, while the loop below adds labels for three
    // at most: five spots give a count of 5 and three labels.
    d.SetNumeriDiPosti(int32_t(spots.size()));
    // Sector "A", row 2 and column 14 give the label "A2.14".
    for (int i = 0; i < spots.size() && i < 3; ++i)
        d.Posti_Add(Format(u"%s%d.%d"_s, {spots[i]->SettoreCodice, spots[i]->Riga, spots[i]->Colonna}));
    return d.ToQRCodeString();
}

QString TQRCode_Draw_Helper::ConAcapo(const QString& a_text) {
    QString t = a_text;
    return t.replace(TQRCode_CalendarEvent_Parser::kSeparator, u"\n"_s);
}
