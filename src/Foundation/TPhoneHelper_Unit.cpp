/*
 * Checks a telephone number, then either opens it as a system address or lets CanCall decide. Both
 * ways start with NumeroPulito, whose empty result means no call. ChiediConferma puts the question
 * and the failure message around Call; Call_Or_ShowMessage works alone and reports only through
 * its result.
 */
#include "Foundation/TPhoneHelper_Unit.h"

#include <QDesktopServices>
#include <QUrl>
#include <exception>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
bool IsCarattereTelefonico(QChar a_c) {
    return a_c.isDigit() || QStringView(u"+-().*#/").contains(a_c);
}
}  // namespace

// One unwanted character refuses the whole number instead of being dropped: "055 12-34" gives
// "05512-34", "055 12a" gives an empty text. isDigit also accepts digits of other scripts, so the
// limit of 127 is needed to keep them out.
QString TPhoneHelper::NumeroPulito(const QString& a_number) {
    QString numero = a_number;
    numero.remove(u' ');
    for (const QChar c : numero)
        if (!IsCarattereTelefonico(c) || c.unicode() > 127) return QString();
    return numero;
}

bool TPhoneHelper::Call_Or_ShowMessage(const QString& a_name, const QString& a_number) {
    try {
        const QString numero = NumeroPulito(a_number);
        if (numero.isEmpty()) return false;
        QUrl url;
        url.setScheme(u"facetime"_s);
        // DecodedMode takes the characters literally, so a # stays in the path instead of starting
        // a fragment.
        url.setPath(numero, QUrl::DecodedMode);
        if (!url.isValid()) return false;
        return QDesktopServices::openUrl(url);
    } catch (const std::exception&) {
        return false;
    }
}

TPhoneCarriereInfo TPhoneHelper::GetCarrierInfo() { return {}; }

bool TPhoneHelper::CanCall() {
    // A desk computer has no phone dialer service; the answer does not change during the run.
    static const bool canCall = false;
    return canCall;
}

bool TPhoneHelper::Call(const QString& a_number) {
    // Without a dialer service no number can be called.
    return !NumeroPulito(a_number).isEmpty() && CanCall();
}

void TPhoneHelper::ChiediConferma(const QString& a_name, const QString& a_number) {
    const auto dialog = TDialogService::Get();
    if (!dialog) return;
    const QString domanda = a_name.isEmpty() ? Format(TTraduci::Id(2559), {a_number})
                                             : Format(TTraduci::Id(2560), {a_number, a_name});
    if (!dialog->ChiediSiNo(domanda)) return;
    // CanCall answers false, so a Yes ends with this message.
    if (!Call(a_number)) dialog->MostraMessaggio(Format(TTraduci::Id(1062), {a_number}));
}
