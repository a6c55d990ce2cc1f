/*
 * Keeps the help view's texts in one record shared by the whole process: getters return copies,
 * and a setter changes what later readers get until the defaults are restored or the process ends.
 */
#include "Aiuto_Indirizzi_Unit.h"

using namespace Qt::StringLiterals;

namespace Aiuto_Indirizzi_Unit_detail {

// The member initialisers are the defaults, so a freshly built record is the default set; X and
// Facebook start empty.
struct TValori {
    QString Privacy = u"https://www.example.com/privacy"_s;
    QString RichiestaSupporto = u"https://www.example.com/supporto"_s;
    QString X;
    QString Facebook;
    QString Sviluppatore = u"Il team di sviluppo di Calvexa"_s;
};

// Built on the first call, so it is ready even for code running during static initialisation.
TValori& Valori() {
    static TValori s_valori;
    return s_valori;
}

}  // namespace Aiuto_Indirizzi_Unit_detail

namespace AI_D = Aiuto_Indirizzi_Unit_detail;

QString TAiuto_Indirizzi::PaginaPrivacy() { return AI_D::Valori().Privacy; }
void TAiuto_Indirizzi::SetPaginaPrivacy(const QString& a_valore) { AI_D::Valori().Privacy = a_valore; }
QString TAiuto_Indirizzi::PaginaRichiestaSupporto() { return AI_D::Valori().RichiestaSupporto; }
void TAiuto_Indirizzi::SetPaginaRichiestaSupporto(const QString& a_valore) { AI_D::Valori().RichiestaSupporto = a_valore; }
QString TAiuto_Indirizzi::PaginaX() { return AI_D::Valori().X; }
void TAiuto_Indirizzi::SetPaginaX(const QString& a_valore) { AI_D::Valori().X = a_valore; }
QString TAiuto_Indirizzi::PaginaFacebook() { return AI_D::Valori().Facebook; }
void TAiuto_Indirizzi::SetPaginaFacebook(const QString& a_valore) { AI_D::Valori().Facebook = a_valore; }
QString TAiuto_Indirizzi::NomeSviluppatore() { return AI_D::Valori().Sviluppatore; }
void TAiuto_Indirizzi::SetNomeSviluppatore(const QString& a_valore) { AI_D::Valori().Sviluppatore = a_valore; }

// Assigning a fresh record also resets fields added later.
void TAiuto_Indirizzi::RipristinaPredefiniti() { AI_D::Valori() = AI_D::TValori(); }
