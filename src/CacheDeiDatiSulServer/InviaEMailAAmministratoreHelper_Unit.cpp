/*
 * Opens the system's mail program on an address, which the operator may first be asked for.
 * InviaEMail puts the question through an installed function and returns; the later answer goes on
 * to InviaEMailSenzaConferma, which, like ApriAppEMail_o_ShowMessage, ends in ApriMailTo. The
 * installed function and the flag of an open question are shared by the whole process, so
 * ImpostaChiediIndirizzo has to run before InviaEMail can ask anything.
 */
#include "CacheDeiDatiSulServer/InviaEMailAAmministratoreHelper_Unit.h"

#include <QUrl>
#include <exception>

#include "Modelli/Base/SendEMail_Data_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Foundation/Traduci_Unit.h"

namespace InviaEMailAAmministratoreHelper_Unit_detail {

// Read and written on the main thread only.
bool g_dialogoAperto = false;

// Built at the first call, so it can be used whatever the order in which static objects are
// initialised; empty until a function is installed.
TInviaEMailAAmministratoreHelper::TChiediIndirizzo& Chiedi() {
    static TInviaEMailAAmministratoreHelper::TChiediIndirizzo s_chiedi;
    return s_chiedi;
}

// Without a dialog service the message is dropped silently.
void Mostra(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

}  // namespace InviaEMailAAmministratoreHelper_Unit_detail

namespace IEA_D = InviaEMailAAmministratoreHelper_Unit_detail;

void TInviaEMailAAmministratoreHelper::ImpostaChiediIndirizzo(TChiediIndirizzo a_chiedi) {
    IEA_D::Chiedi() = std::move(a_chiedi);
}

bool TInviaEMailAAmministratoreHelper::InvioInCorso() { return IEA_D::g_dialogoAperto; }

void TInviaEMailAAmministratoreHelper::InviaEMail(const QString& a_testo) {
    try {
        if (IEA_D::g_dialogoAperto) {
            IEA_D::Mostra(TTraduci::Id(729));
            return;
        }
        // A copy, so a question under way is unaffected if another function is installed
        // meanwhile.
        const TChiediIndirizzo chiedi = IEA_D::Chiedi();
        if (!chiedi) return;
        // Set before asking: a function that answers at once, inside the call, clears it
        // afterwards and not too early.
        IEA_D::g_dialogoAperto = true;
        QString admin;
        (void)TCfgRepository::Read_AdminEMail(admin);
        // The text is captured by value because the caller's string may be gone when the answer
        // comes. The installed function must call back on a cancel too, or the flag stays set and
        // later calls just show text 729.
        chiedi(TTraduci::Id(732), TTraduci::Id(733), admin, [a_testo](bool a_positiva, const QString& a_indirizzo) {
            try {
                if (a_positiva && !a_indirizzo.trimmed().isEmpty()) InviaEMailSenzaConferma(a_indirizzo.trimmed(), a_testo);
            } catch (...) {
            }
            // Outside the inner try, so a refusal, a blank address or a failed send also closes
            // the question.
            IEA_D::g_dialogoAperto = false;
        });
    } catch (...) {
        IEA_D::g_dialogoAperto = false;
    }
}

void TInviaEMailAAmministratoreHelper::InviaEMailSenzaConferma(const QString& a_indirizzo, const QString& a_testo) {
    try {
        if (a_indirizzo.trimmed().isEmpty()) {
            IEA_D::Mostra(TTraduci::Id(730));
            return;
        }
        TSendEMail_Data data;
        data.Recipient = a_indirizzo;
        data.Subject = Format(TTraduci::Id(731), {DateTimeToStr(TClock::Now())});
        data.Content = a_testo;
        (void)ApriMailTo(data.Recipient);
    } catch (...) {
        // Nothing is shown: the mail program simply does not open.
    }
}

bool TInviaEMailAAmministratoreHelper::ApriAppEMail_o_ShowMessage(const QString& a_indirizzo, const QString& a_oggetto,
                                                                   const QString& a_allegato, const QString& a_testo) {
    try {
        // Spaces alone count as empty.
        if (a_indirizzo.trimmed().isEmpty()) {
            IEA_D::Mostra(TTraduci::Id(730));
            return false;
        }
        TSendEMail_Data data;
        data.Recipient = a_indirizzo;
        data.Subject = a_oggetto;
        data.Content = a_testo;
        data.Attachment = a_allegato;
        return ApriMailTo(data.Recipient);
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

QUrl TInviaEMailAAmministratoreHelper::MailtoUrl(const QString& a_indirizzo) { return TDefaultBrowser::MailtoUrl(a_indirizzo); }

bool TInviaEMailAAmministratoreHelper::ApriMailTo(const QString& a_indirizzo) {
    try {
        return TDefaultBrowser::OpenMailto(a_indirizzo);
    } catch (...) {
        return false;
    }
}
