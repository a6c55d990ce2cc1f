#pragma once
// Opens the system's mail program on a new message to an address, as a "mailto:" link built as
// one URL (the address cannot add headers or a body). The subject, the attachment and the text
// are taken but not part of that link: the operator attaches the file in the mail program.

#include <QString>
#include <functional>

class QUrl;

struct TInviaEMailAAmministratoreHelper {
    TInviaEMailAAmministratoreHelper() = delete;

    // Asks for one address (a caption, a field label, a proposed value) and answers later through
    // the callback: whether the answer was positive, and the address entered. The screens install
    // one; without it nothing is asked.
    using TRispostaIndirizzo = std::function<void(bool a_positiva, const QString& a_indirizzo)>;
    using TChiediIndirizzo = std::function<void(const QString& a_caption, const QString& a_etichetta,
                                                const QString& a_proposto, TRispostaIndirizzo a_risposta)>;
    static void ImpostaChiediIndirizzo(TChiediIndirizzo a_chiedi);

    // Asks for the address (proposing the administrator's one of "cfg.ini") and sends a_testo to
    // it; while the question is open a second call only shows text 729.
    static void InviaEMail(const QString& a_testo);
    // Whether the question of InviaEMail is open.
    static bool InvioInCorso();
    // An empty address shows text 730; otherwise the mail program opens for it. Never raises.
    static void InviaEMailSenzaConferma(const QString& a_indirizzo, const QString& a_testo);
    // An empty address shows text 730 and answers false; otherwise true when the system took
    // the link. Never raises.
    [[nodiscard]] static bool ApriAppEMail_o_ShowMessage(const QString& a_indirizzo, const QString& a_oggetto,
                                                         const QString& a_allegato, const QString& a_testo);
    // The "mailto:" link of an address, percent-encoded as UTF-8; invalid for an empty address
    // or one without "@".
    static QUrl MailtoUrl(const QString& a_indirizzo);
    // Hands the link of the address to the system's program for such links; false when the
    // address is not usable or the system refused.
    [[nodiscard]] static bool ApriMailTo(const QString& a_indirizzo);
};
