#pragma once
// Opens the system's mail program on a new message to an address, as a "mailto:" link built as
// one URL (the address cannot add headers or a body). The subject, the attachment and the text
// are taken but not part of that link: the operator attaches the file in the mail program.

#include <QString>

struct TInviaEMailAAmministratoreHelper {
    TInviaEMailAAmministratoreHelper() = delete;

    // An empty address shows text 730 and answers false; otherwise true when the system took
    // the link. Never raises.
    [[nodiscard]] static bool ApriAppEMail_o_ShowMessage(const QString& a_indirizzo, const QString& a_oggetto,
                                                         const QString& a_allegato, const QString& a_testo);
};
