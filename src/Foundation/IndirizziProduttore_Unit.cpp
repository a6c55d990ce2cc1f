/*
 * Holds one process-wide set of texts behind one mutex. Each public getter and setter passes a
 * pointer to a field to Leggi or Scrivi, which take the lock, reach the single TIndirizzi object
 * and copy the text out or in. Each call locks on its own, so two getters in a row may see values
 * from before and after another thread's write.
 */
#include "Foundation/IndirizziProduttore_Unit.h"

#include <QMutex>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace {

// The member initialisers are the defaults: a freshly built object is what the program starts with
// and what RipristinaPredefiniti assigns back. A new field therefore needs its default here, or a
// reset leaves it empty.
struct TIndirizzi {
    QString SitoWeb = TIndirizziProduttore::SitoWeb_Predefinito();
    QString EMailAssistenza = TIndirizziProduttore::EMailAssistenza_Predefinito();
    QString GuidaInLinea = TIndirizziProduttore::GuidaInLinea_Predefinito();
    QString ControlloAggiornamenti = TIndirizziProduttore::ControlloAggiornamenti_Predefinito();
    QString PaginaPrivacy = u"https://www.example.com/privacy"_s;
    QString PaginaRichiestaSupporto = u"https://www.example.com/supporto"_s;
    QString PaginaX;
    QString PaginaFacebook;
    QString NomeSviluppatore = u"Il team di sviluppo di Calvexa"_s;
};

// Worker threads build messages with these texts while the main thread may load the settings.
QMutex& Lock() {
    static QMutex s_lock;
    return s_lock;
}

// Call only with Lock() held, since the reference gives direct access to the shared fields. The
// first call builds the object while that lock is held.
TIndirizzi& Indirizzi() {
    static TIndirizzi s_indirizzi;
    return s_indirizzi;
}

// Returns by value: the copy is made before the locker releases the mutex, so a later write does
// not change the text the caller holds.
QString Leggi(QString TIndirizzi::*a_campo) {
    QMutexLocker locker(&Lock());
    return Indirizzi().*a_campo;
}

void Scrivi(QString TIndirizzi::*a_campo, const QString& a_valore) {
    QMutexLocker locker(&Lock());
    Indirizzi().*a_campo = a_valore;
}

}  // namespace

// The four default functions return constants and must not take the lock. TIndirizzi's
// initialisers call them while Lock() is already held, and this mutex is not recursive, so going
// through Leggi here would deadlock.
QString TIndirizziProduttore::SitoWeb_Predefinito() { return u"https://www.example.com"_s; }
QString TIndirizziProduttore::EMailAssistenza_Predefinito() { return u"support@example.com"_s; }
QString TIndirizziProduttore::GuidaInLinea_Predefinito() { return u"https://www.example.com/guida"_s; }
QString TIndirizziProduttore::ControlloAggiornamenti_Predefinito() {
    return u"https://www.example.com/aggiornamenti"_s;
}

QString TIndirizziProduttore::SitoWeb() { return Leggi(&TIndirizzi::SitoWeb); }
void TIndirizziProduttore::SetSitoWeb(const QString& a_valore) { Scrivi(&TIndirizzi::SitoWeb, a_valore); }

QString TIndirizziProduttore::EMailAssistenza() { return Leggi(&TIndirizzi::EMailAssistenza); }
void TIndirizziProduttore::SetEMailAssistenza(const QString& a_valore) {
    Scrivi(&TIndirizzi::EMailAssistenza, a_valore);
}

QString TIndirizziProduttore::GuidaInLinea() { return Leggi(&TIndirizzi::GuidaInLinea); }
void TIndirizziProduttore::SetGuidaInLinea(const QString& a_valore) { Scrivi(&TIndirizzi::GuidaInLinea, a_valore); }

QString TIndirizziProduttore::ControlloAggiornamenti() { return Leggi(&TIndirizzi::ControlloAggiornamenti); }
void TIndirizziProduttore::SetControlloAggiornamenti(const QString& a_valore) {
    Scrivi(&TIndirizzi::ControlloAggiornamenti, a_valore);
}

QString TIndirizziProduttore::PaginaPrivacy() { return Leggi(&TIndirizzi::PaginaPrivacy); }
void TIndirizziProduttore::SetPaginaPrivacy(const QString& a_valore) { Scrivi(&TIndirizzi::PaginaPrivacy, a_valore); }

QString TIndirizziProduttore::PaginaRichiestaSupporto() { return Leggi(&TIndirizzi::PaginaRichiestaSupporto); }
void TIndirizziProduttore::SetPaginaRichiestaSupporto(const QString& a_valore) {
    Scrivi(&TIndirizzi::PaginaRichiestaSupporto, a_valore);
}

QString TIndirizziProduttore::PaginaX() { return Leggi(&TIndirizzi::PaginaX); }
void TIndirizziProduttore::SetPaginaX(const QString& a_valore) { Scrivi(&TIndirizzi::PaginaX, a_valore); }

QString TIndirizziProduttore::PaginaFacebook() { return Leggi(&TIndirizzi::PaginaFacebook); }
void TIndirizziProduttore::SetPaginaFacebook(const QString& a_valore) { Scrivi(&TIndirizzi::PaginaFacebook, a_valore); }

QString TIndirizziProduttore::NomeSviluppatore() { return Leggi(&TIndirizzi::NomeSviluppatore); }
void TIndirizziProduttore::SetNomeSviluppatore(const QString& a_valore) {
    Scrivi(&TIndirizzi::NomeSviluppatore, a_valore);
}

void TIndirizziProduttore::RipristinaPredefiniti() {
    QMutexLocker locker(&Lock());
    // The whole object is replaced under one lock, so no reader finds some fields reset and others
    // not. This also resets the fields without a default function of their own: the privacy and
    // support pages and the developer's name return to their literals, the two social pages to
    // empty.
    Indirizzi() = TIndirizzi();
}
