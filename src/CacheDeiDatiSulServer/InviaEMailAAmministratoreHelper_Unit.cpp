#include "InviaEMailAAmministratoreHelper_Unit.h"

#include <exception>

#include "DialogService_Unit.h"
#include "OpenInternetDefaultBrowser_Unit.h"
#include "Traduci_Unit.h"

bool TInviaEMailAAmministratoreHelper::ApriAppEMail_o_ShowMessage(const QString& a_indirizzo, const QString&,
                                                                   const QString&, const QString&) {
    try {
        if (a_indirizzo.trimmed().isEmpty()) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(TTraduci::Id(730));
            return false;
        }
        return TDefaultBrowser::OpenMailto(a_indirizzo);
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}
